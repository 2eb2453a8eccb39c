#!/usr/bin/env bash
# Runs the real dravimol on a fresh drive root and checks its output and exit code.
# Usage: run_dravimol.sh DRAVIMOL DIST_DIR
set -u
program="$1"
dist="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No drive holds the settings file: the program's message, then one line on stderr
# that says how to install the files.
out="$(DRAVIMOL_DRIVES="$root" "$program" 2>"$root/err.txt"; echo "exit=$?")"
expected="$(printf '\n Error: "dravimol.ini" file is missing!\n\nexit=1')"
[[ "$out" == "$expected" ]] || fail "missing settings: got [$out]"
[[ $(wc -l <"$root/err.txt") -eq 1 ]] || fail "missing settings: stderr is not one line: $(cat "$root/err.txt")"
for named in "$root" "make run" "dravimol-dict install"; do
  grep -qF "$named" "$root/err.txt" || fail "missing settings: stderr does not name $named: $(cat "$root/err.txt")"
done

# The delivered files on drive d: start-up shows the introduction screen; with no
# keyboard to answer its key wait, the machine stops with 255 rather than hang.
mkdir -p "$root/d/dravimol"
cp -r "$dist/." "$root/d/dravimol/"
DRAVIMOL_DRIVES="$root" "$program" </dev/null >"$root/out.txt" 2>&1
code=$?
[[ $code -eq 255 ]] || fail "delivered files: exit $code, output: $(cat "$root/out.txt")"
grep -q "DRAVIMOL - the pop-up bilingual dictionary" "$root/out.txt" || fail "no introduction: $(cat "$root/out.txt")"
grep -qF "make run" "$root/out.txt" && fail "the install hint with the files installed: $(cat "$root/out.txt")"
# The settings file is there but cannot be read (as root, read it as nobody).
chmod 000 "$root/d/dravimol/dravimol.ini"
chmod 755 "$root"
as_user=()
[[ $(id -u) -eq 0 ]] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
out="$(DRAVIMOL_DRIVES="$root" "${as_user[@]}" "$program" </dev/null 2>&1; echo "exit=$?")"
expected="$(printf '\n Error: "dravimol.ini" file cannot be read!\n\nexit=1')"
[[ "$out" == "$expected" ]] || fail "unreadable settings: got [$out]"
echo "ok"
