#!/usr/bin/env bash
# The remove key takes dravimol out of memory: its message shows at the cursor, keys
# then reach bash untouched (the pop-up key among them), and a later dravimol started
# in that shell is resident again.
#   removal.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

type_shown 'the house'
keys C-F10
wait_for 'Parlavox has been removed from memory.' || fail "no removal message"
# The message stays on the screen until bash writes over it.
keys C-u
type_text 'echo still-$((20+22))'
keys Enter
wait_for 'still-42' || fail "bash does not read keys after the removal"

# With no hooks left, the pop-up key is an ordinary key for the program in front.
keys C-l
type_text 'cat -v'
keys Enter
keys F12 Enter
wait_for '^[[24~' || fail "the pop-up key did not reach the program after the removal"
keys C-c
screen_text | grep -qF 'dravimol - pop-up dictionary' && fail "a window opened after the removal"

keys C-l
type_text 'dravimol'
keys Enter
wait_for 'Press any key to go on' || fail "the new start showed no introduction"
keys Enter
wait_for_prompt || fail "no prompt after the new start"
screen_text | grep -qF 'already resident' && fail "the removed copy still answers as resident"
keys C-l
type_shown 'the house'
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the new start opened no window"
pass "removal gave the keys to bash, and dravimol went resident again"
