#!/usr/bin/env bash
# Runs the real dravimol on a fresh drive root and checks its output and exit code.
# Usage: run_dravimol.sh DRAVIMOL DIST_DIR
set -u
program="$1"
dist="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No drive holds the settings file and --no-install refuses the first start's
# install: the program's message, then one line on stderr that says how to install
# the files.
out="$(DRAVIMOL_DRIVES="$root" "$program" --no-install 2>"$root/err.txt"; echo "exit=$?")"
expected="$(printf '\n Error: "dravimol.ini" file is missing!\n\nexit=1')"
[[ "$out" == "$expected" ]] || fail "missing settings: got [$out]"
[[ $(wc -l <"$root/err.txt") -eq 1 ]] || fail "missing settings: stderr is not one line: $(cat "$root/err.txt")"
for named in "$root" "dravimol-dict install" "--no-install"; do
  grep -qF -- "$named" "$root/err.txt" || fail "missing settings: stderr does not name $named: $(cat "$root/err.txt")"
done
[[ -e "$root/c" ]] && fail "--no-install: something was installed: $(ls -R "$root/c")"

# The first start: the delivered files go into c:\dravimol (a user's own engspa
# there stays), one line says where, and start-up goes on to the introduction screen.
first="$root/first"
mkdir -p "$first/c/dravimol"
for ext in ndx sfx rec sbs; do cp "$dist/daneng.$ext" "$first/c/dravimol/engspa.$ext"; done
DRAVIMOL_DRIVES="$first" "$program" </dev/null >"$root/out.txt" 2>&1
code=$?
[[ $code -eq 255 ]] || fail "first start: exit $code, output: $(cat "$root/out.txt")"
[[ "$(head -1 "$root/out.txt")" == "dravimol: first start: the delivered files are now in $first/c/dravimol" ]] ||
  fail "first start: the first line is not where the files went: $(cat "$root/out.txt")"
grep -q "DRAVIMOL - the pop-up bilingual dictionary" "$root/out.txt" || fail "first start: no introduction"
cmp -s "$dist/dravimol.msg" "$first/c/dravimol/dravimol.msg" || fail "first start: the messages were not installed"
cmp -s "$dist/daneng.ndx" "$first/c/dravimol/engspa.ndx" || fail "first start: the user's engspa was replaced"

# The delivered files on drive d: start-up shows the introduction screen; with no
# keyboard to answer its key wait, the machine stops with 255 rather than hang.
mkdir -p "$root/d/dravimol"
cp -r "$dist/." "$root/d/dravimol/"
DRAVIMOL_DRIVES="$root" "$program" </dev/null >"$root/out.txt" 2>&1
code=$?
[[ $code -eq 255 ]] || fail "delivered files: exit $code, output: $(cat "$root/out.txt")"
grep -q "DRAVIMOL - the pop-up bilingual dictionary" "$root/out.txt" || fail "no introduction: $(cat "$root/out.txt")"
grep -qE "dravimol-dict install|first start" "$root/out.txt" && fail "an install or its hint with the files installed: $(cat "$root/out.txt")"
# The settings file is there but cannot be read (as root, read it as nobody).
chmod 000 "$root/d/dravimol/dravimol.ini"
chmod 755 "$root"
as_user=()
[[ $(id -u) -eq 0 ]] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
out="$(DRAVIMOL_DRIVES="$root" "${as_user[@]}" "$program" </dev/null 2>&1; echo "exit=$?")"
expected="$(printf '\n Error: "dravimol.ini" file cannot be read!\n\nexit=1')"
[[ "$out" == "$expected" ]] || fail "unreadable settings: got [$out]"
echo "ok"
