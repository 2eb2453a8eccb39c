#!/usr/bin/env bash
# Runs the real dravimol-rig on a script, compares what it prints with the expected
# text, and checks that `shot` writes a PNG of 640 × 400 pixels.
# Usage: run_rig_script.sh DRAVIMOL_RIG SCRIPT EXPECTED
set -u
program="$1"
script="$2"
expected="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The temporary drive root is made in TMPDIR and removed at the end.
mkdir "$out/tmp"
TMPDIR="$out/tmp" "$program" <"$script" >"$out/printed.txt" 2>"$out/errors.txt"
code=$?
[[ $code -eq 0 ]] || fail "exit $code: $(cat "$out/errors.txt")"
diff -u "$expected" "$out/printed.txt" || fail "printed text differs"
[[ -z "$(ls -A "$out/tmp")" ]] || fail "left behind: $(ls -A "$out/tmp")"

echo "shot $out/screen.png" | "$program" 2>"$out/errors.txt" || fail "shot: $(cat "$out/errors.txt")"
# The PNG signature, then the IHDR chunk's width and height as 32-bit big-endian numbers.
header="$(od -An -tx1 -N24 "$out/screen.png" | tr -d ' \n')"
[[ "$header" == 89504e470d0a1a0a0000000d494844520000028000000190 ]] || fail "not a PNG of 640 x 400: $header"

printf 'type a\nfrobnicate\n' | "$program" >/dev/null 2>"$out/errors.txt"
code=$?
[[ $code -eq 2 ]] || fail "unknown command: exit $code"
grep -q "line 2: unknown command 'frobnicate'" "$out/errors.txt" || fail "unknown command: $(cat "$out/errors.txt")"
echo "ok"
