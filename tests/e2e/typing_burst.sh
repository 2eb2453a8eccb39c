#!/usr/bin/env bash
# Keys that come faster than the shell takes them, as a paste does, all reach bash:
# a line longer than the PC's keyboard buffer arrives whole and in order; Esc and a
# key sent together (as a terminal sends Alt) reach bash as its Meta key.
#   typing_burst.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

line='echo the quick brown fox jumps over the lazy dog; echo 1234567890'
type_text "$line"
wait_for_line "${PROMPT}${line}" || fail "bash's line is not the whole line typed"
keys Enter
wait_for_line '1234567890' || fail "bash did not run the whole line"
# ESC . in one write: the PC has no Alt+. keystroke, so it is Esc, then the full stop:
# readline's yank-last-arg puts the last line's last word back.
keys M-.
wait_for_line "${PROMPT}1234567890" || fail "ESC . did not reach bash as Meta-."
pass "a burst of keys reached bash whole"
