#!/usr/bin/env bash
# Keys that come faster than the shell takes them, as a paste does, all reach bash:
# a line longer than the PC's keyboard buffer arrives whole and in order.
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
pass "a burst of keys reached bash whole"
