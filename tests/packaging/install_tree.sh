#!/usr/bin/env bash
# make install into a throw-away root: the files of the install list and nothing
# else; the installed dravimol-dict answers --version and a look-up, installing the
# delivered files on its first use; the installed dravimol, started in tmux with a
# fresh HOME, puts them on the drive root itself, says where, and shows its banner.
#   install_tree.sh SOURCE_DIR DIST_DIR VERSION
set -u
source_dir=$1
dist=$2
version=$3
. "$(dirname "$0")/installed_files.sh"
. "$source_dir/tests/e2e/lib.sh"
command -v tmux >/dev/null 2>&1 || { echo "tmux is missing"; exit 77; }
work=$(mktemp -d)
socket="$work/tmux-socket"
trap 'e2e_cleanup' EXIT
prefix=/opt/dravimol
tree="$work/root$prefix"

# The user build as it stands (-o build): the tests do not rebuild what others run.
make -s -C "$source_dir" -o build install DESTDIR="$work/root" PREFIX="$prefix" >"$work/install.txt" 2>&1 ||
    { cat "$work/install.txt"; fail "make install failed"; }
diff <(installed_files "$dist") <(files_under "$tree") >"$work/diff.txt" ||
    { cat "$work/diff.txt"; fail "the installed files are not the install list (< missing, > extra)"; }

for program in dravimol dravimol-dict disknote; do
    [[ "$("$tree/bin/$program" --version)" == "$program $version" ]] || fail "$program --version"
    "$tree/bin/$program" --help | grep -q "^Usage: $program" || fail "$program --help"
done

# dravimol-dict, first used on an empty drive root.
drives="$work/drives"
out=$(DRAVIMOL_DRIVES="$drives" "$tree/bin/dravimol-dict" lookup engspa house 2>"$work/err.txt") ||
    { cat "$work/err.txt"; fail "lookup failed"; }
grep -qx "casa" <<<"$out" || fail "no casa for house: $out"
[[ "$(cat "$work/err.txt")" == "dravimol-dict: first use: installed the delivered files into $drives/c/dravimol" ]] ||
    fail "the first use did not say where it installed: $(cat "$work/err.txt")"

# dravimol started from the installed tree by a person with a fresh HOME.
home="$work/home"
mkdir -p "$home"
cat >"$work/shell" <<SHELL
#!/bin/sh
PS1='$PROMPT' exec bash --norc --noprofile "\$@"
SHELL
chmod +x "$work/shell"
env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
    tmux -S "$socket" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$home" \
    -- env PATH="$tree/bin:/usr/bin:/bin" HOME="$home" LANG=C.UTF-8 LC_ALL=C.UTF-8 SHELL="$work/shell" \
    sh -c 'dravimol; echo "[dravimol ended with $?]"; sleep 600' || fail "tmux did not start"
wait_for 'Press any key to go on' || fail "no introduction screen"
keys Enter
wait_for_prompt || fail "no prompt of the hosted shell"
screen_text | grep -q "F12" || fail "no banner naming the pop-up key"
installed="$home/.local/share/dravimol/drives/c/dravimol"
cmp -s "$dist/dravimol.ini" "$installed/dravimol.ini" || fail "the settings were not installed into $installed"
type_shown exit
keys Enter
wait_for '[dravimol ended with 0]' || fail "dravimol did not end with the shell"
tmux_ capture-pane -p -J -t e2e | grep -qxF "dravimol: first start: the delivered files are now in $installed" ||
    fail "no line saying where the files went"
pass "make install, and the installed programs' first start"
