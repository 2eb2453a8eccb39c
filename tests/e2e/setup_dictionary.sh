#!/usr/bin/env bash
# The setup screen switches to the next dictionary: the settings file names it
# afterwards, and the pop-up looks words up in it.
#   setup_dictionary.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

[[ $(active_dictionary) == 1 ]] || fail "the delivered settings name dictionary $(active_dictionary)"
open_setup
keys 5
wait_for 'German-English' || fail "the setup screen did not step to gereng"
leave_setup
[[ $(active_dictionary) == 2 ]] || fail "the settings file names dictionary $(active_dictionary)"

type_shown 'das Haus'
keys F12
wait_for 'German-English' || fail "the window does not show the German dictionary"
wait_for '1-Haus' || fail "no German headwords"
keys Escape
wait_gone 'German-English' || fail "Esc left the window open"
pass "the setup screen switched the dictionary"
