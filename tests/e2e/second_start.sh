#!/usr/bin/env bash
# A second dravimol started in the hosted shell shows its introduction, then says that
# dravimol is resident already, and exits 0; the resident copy works on.
#   second_start.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

type_text 'dravimol'
keys Enter
wait_for 'Press any key to go on' || fail "the second start showed no introduction"
keys Enter
wait_for 'dravimol is already resident in memory.' || fail "no message that dravimol is resident"
# The message ends without a line break, and the shell's prompt follows it there.
wait_for 'resident in memory. e2e$' || fail "no prompt right after the message"
type_text 'echo "code=$?"'
keys Enter
wait_for_line 'code=0' || fail "the second start did not exit 0"

keys C-l
type_shown 'the house'
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the resident copy opened no window"
keys Escape
wait_gone 'dravimol - pop-up dictionary' || fail "Esc left the window open"
pass "the second start found the resident copy"
