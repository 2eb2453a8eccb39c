#!/usr/bin/env bash
# A word the dictionary lacks, added from the window with two translations: the
# dictionary tool finds them afterwards, and the window offers them.
#   add_word.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

type_shown 'a zorblat'
keys F12
wait_for 'Not in the dictionary' || fail "the window did not say that the word is missing"
keys F3
wait_for 'F10: go on' || fail "no question whether to add the word"
keys F10
wait_for 'How many' || fail "no question for the number of translations"
type_text '2'
keys Enter
type_text 'zorbla'
keys Enter
type_text 'zorblon'
keys Enter
wait_for '2-zorblat' || fail "the window does not list the added word"
keys Escape
wait_gone 'dravimol - pop-up dictionary' || fail "Esc left the window open"

looked_up=$(DRAVIMOL_DRIVES="$drives" "$work/bin/dravimol-dict" lookup engspa zorblat 2>&1) ||
    fail "dravimol-dict lookup did not find the word: $looked_up"
[[ "$looked_up" == *zorbla* && "$looked_up" == *zorblon* ]] || fail "dravimol-dict lookup printed: $looked_up"

keys F12
wait_for '1-zorblat' || fail "the window does not offer the added word"
keys Enter
wait_for '2-zorblon' || fail "the window does not show the added translations"
keys 2
wait_for_line "${PROMPT}a zorblon" || fail "the added translation was not typed in"
pass "the word added from the window is in the dictionary"
