#!/usr/bin/env bash
# A FreeDict pair added with dravimol-dict from the hosted shell while dravimol runs:
# the next opening of the setup screen steps to it, and the pop-up finds a Spanish
# word in it.
#   freedict_setup.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
[[ -f /usr/share/dictd/freedict-spa-eng.index ]] || { echo "dict-freedict-spa-eng is missing"; exit 77; }
start_dravimol

type_shown 'dravimol-dict freedict add spa-eng >added.txt 2>&1; clear'
keys Enter
wait_for_line "$PROMPT_MARK" || fail "the shell did not come back"
grep -qF 'added to the dictionary list' "$work/added.txt" || fail "spa-eng was not added: $(cat "$work/added.txt")"

open_setup
for step in 1 2 3 4 5 6; do keys 5; done  # from engspa past the five others
wait_for 'spaeng' || fail "the setup screen did not step to spaeng"
leave_setup
[[ $(active_dictionary) == 7 ]] || fail "the settings file names dictionary $(active_dictionary)"

type_shown 'la casa'
keys F12
wait_for '1-casa' || fail "no Spanish headwords in the window"
keys Enter
wait_for '1-house' || fail "no English translation of casa"
keys Escape
pass "a FreeDict pair added while dravimol runs is one step away on the setup screen"
