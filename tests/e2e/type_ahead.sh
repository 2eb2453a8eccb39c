#!/usr/bin/env bash
# Keys typed while a translation is being typed back wait until it is done: they land
# after it, in order, not inside the erase or the typing.
#   type_ahead.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

open_setup
keys 5
wait_for 'German-English' || fail "the setup screen did not step to gereng"
leave_setup

type_shown 'echo Hund Katze'
keys Left Left Left Left Left Left Left
wait_for_cursor 13 || fail "the cursor did not reach the d of Hund"
keys F12
wait_for '1-Hund' || fail "no window on Hund"
keys Enter
wait_for '4-tub' || fail "no translations of Hund"
keys 4
sleep 0.2
type_text XYZ
wait_for_line "${PROMPT}echo tubXYZ Katze" || fail "the keys typed during the type-back did not land after it"
pass "keys typed during a type-back landed after it"
