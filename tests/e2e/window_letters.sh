#!/usr/bin/env bash
# A word typed into the window in letters the PC's code page lacks is typed as the
# letters the dictionary holds for them: "smør" in the Danish dictionary finds smør,
# which the dictionary holds, as the screen shows it, with ö.
#   window_letters.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

open_setup
keys 5 5
wait_for 'Danish-English' || fail "the setup screen did not step to daneng"
leave_setup

type_shown 'echo 12'
keys F12
wait_for 'Danish-English' || fail "no window"
type_text 'smør'
wait_for 'smör' || fail "the word typed into the window does not show as smör"
keys Enter
wait_for '1-smör' || fail "the browser did not find smør"
keys Escape
pass "a word typed into the window in Danish letters was found"
