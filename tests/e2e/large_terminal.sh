#!/usr/bin/env bash
# In a terminal of 200 x 50: vim with a true-colour scheme on a light background
# shows its colours as it wrote them, and the pop-up over a word at column 150
# types its translation there.
#   large_terminal.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
command -v vim >/dev/null || { echo "vim is missing"; exit 77; }
printf 'the house is red\n' >"$work/notes.txt"
E2E_COLUMNS=200 E2E_ROWS=50 start_dravimol

type_text "vim -u NONE -N -c 'set termguicolors' -c 'hi Normal guifg=#202020 guibg=#fdf6e3' notes.txt"
keys Enter
wait_for 'the house is red' || fail "vim shows no text"
keys A
type_text "$(printf ' %.0s' $(seq 129))house"
deadline=$((SECONDS + WAIT_SECONDS))
until [[ "$(tmux_ display-message -p -t e2e '#{cursor_y} #{cursor_x}')" == '0 150' ]]; do
    ((SECONDS < deadline)) || fail "the cursor is not after house in column 150"
    sleep 0.1
done
tmux_ capture-pane -p -e -t e2e | grep -qF $'\e[38;2;32;32;32m\e[48;2;253;246;227mthe house is red' ||
    fail "vim's true colours did not reach the terminal"

keys F12
choose_casa_for_house
wait_for_line "the house is red$(printf ' %.0s' $(seq 129))casa" || fail "casa was not typed in place of house"
keys Escape
type_text ':wq'
keys Enter
wait_for_prompt || fail "vim did not end"
grep -q 'casa$' "$work/notes.txt" || fail "vim did not save the translation"
pass "vim's colours were kept at 200 x 50, and the pop-up worked in column 150"
