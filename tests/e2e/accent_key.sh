#!/usr/bin/env bash
# The accent key walks the letter left of the cursor through its accents: an "e"
# becomes "é", and an "a", pressed twice, "à"; bash's line shows them.
#   accent_key.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

type_shown 'cafe'
keys C-F8
wait_for_line "${PROMPT}café" || fail "the accent key did not make \"café\""
type_shown ' a'
keys C-F8
wait_for_line "${PROMPT}café á" || fail "the accent key did not make \"á\""
keys C-F8
wait_for_line "${PROMPT}café à" || fail "the second press did not make \"à\""

keys C-a
type_text 'echo '
keys Enter
wait_for_line 'café à' || fail "bash did not get the accented letters"
pass "the accent key changed the letters in bash"
