#!/usr/bin/env bash
# In a terminal of 120 x 40: bash gets every row and column, its colours reach the
# terminal as it wrote them (true colour, bold, underline, ls's), the pop-up opens
# over a word at row 35, column 100 and its translation is typed there; the terminal
# resized to 80 x 25 and back, with the window open and closed, and made too small
# for a moment.
#   whole_terminal.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
E2E_COLUMNS=120 E2E_ROWS=40 start_dravimol

# stty size: "rows columns" of the terminal bash was given.
shell_size_is() {
    keys C-u
    type_text 'stty size'
    keys Enter
    wait_for_line "$1" || fail "bash's terminal is not $1"
    keys C-l
    wait_gone "$1" || fail "the screen was not cleared"
}
shell_size_is '40 120'

type_text "printf '\\e[38;2;255;128;0mORANGE\\e[0m \\e[1;4;34mBLUE\\e[0m\\n'; ls --color=always -d /"
keys Enter
wait_for_line 'ORANGE BLUE' && wait_for_line '/' || fail "the colour lines did not show"
coloured=$(tmux_ capture-pane -p -e -t e2e)
grep -qF $'\e[38;2;255;128;0mORANGE' <<<"$coloured" || fail "true colour did not reach the terminal"
grep -qF $'\e[1;4m\e[34mBLUE' <<<"$coloured" || fail "bold, underline and blue did not reach the terminal"
grep -qF $'\e[1m\e[34m/' <<<"$coloured" || fail "ls's colours did not reach the terminal"

# Row 35 (from 0): 35 lines below the top, and "house" ending in column 100.
keys C-l
type_text 'for i in $(seq 34); do echo; done'
keys Enter
wait_for_prompt
type_shown ": $(printf 'x%.0s' $(seq 87)) house"
[[ "$(tmux_ display-message -p -t e2e '#{cursor_y} #{cursor_x}')" == '35 100' ]] || fail "the word is not at row 35, column 100"
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the pop-up key opened no window"
window_row=$(screen_text | grep -n 'dravimol - pop-up dictionary' | cut -d: -f1)
((window_row > 11 && window_row < 36)) || fail "the window is not over the block around the cursor (row $window_row)"
choose_casa_for_house
wait_for_line "${PROMPT}: $(printf 'x%.0s' $(seq 87)) casa" || fail "the translation was not typed in place of house"

# Resized with the window open: it stays in sight; bash learns each size.
keys F12
wait_for '1-cart' || fail "no window over casa"
tmux_ resize-window -t e2e -x 80 -y 25
sleep 0.5
wait_for '1-cart' || fail "the window left the smaller terminal's picture"
keys Escape
wait_gone 'dravimol - pop-up dictionary' || fail "the window stayed"
shell_size_is '25 80'
tmux_ resize-window -t e2e -x 120 -y 40
shell_size_is '40 120'

tmux_ resize-window -t e2e -x 70 -y 20
wait_for 'dravimol needs a terminal of at least 80 x 25.' || fail "no message on a terminal too small"
tmux_ resize-window -t e2e -x 120 -y 40
wait_gone 'needs a terminal' || fail "the message stayed"
shell_size_is '40 120'
type_shown 'the house'
keys F12
choose_casa_for_house
wait_for_line "${PROMPT}the casa" || fail "no pop-up after the terminal was large enough again"
pass "bash had the whole terminal with its colours, and the pop-up worked around the cursor"
