#!/usr/bin/env bash
# The Russian dictionary chosen in the setup screen, the accent key switches the
# phonetic Russian keyboard on: "privet" typed reaches bash as Cyrillic letters.
#   russian_keyboard.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

open_setup
for _ in 1 2 3 4 5; do keys 5; done
wait_for 'Russian-English' || fail "the setup screen did not step to ruseng"
leave_setup
[[ $(active_dictionary) == 6 ]] || fail "the settings file names dictionary $(active_dictionary)"

# The keyboard switches at the timer tick after the accent key; the letters typed at
# once wait for it, and come out Cyrillic.
keys C-F8
type_text 'privet'
keys Space
wait_for_line "${PROMPT}привет" || fail "bash's line does not read \"привет\""
keys C-F8
type_text 'Mir'
wait_for_line "${PROMPT}привет Mir" || fail "the accent key did not give the Latin keys back"

keys C-a
type_text 'echo '
keys Enter
wait_for_line 'привет Mir' || fail "bash did not get the Cyrillic letters"
pass "the Russian keyboard typed Cyrillic into bash"
