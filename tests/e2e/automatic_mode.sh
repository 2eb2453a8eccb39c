#!/usr/bin/env bash
# Automatic mode switched on in the setup screen: a Space after a headword changes
# nothing; a Space after a word the dictionary lacks opens the window on it, and the
# headword chosen replaces it on bash's line, keeping the comma and the blank.
#   automatic_mode.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

open_setup
keys 2
leave_setup
grep -aq 'Automatic mode.*: ON' "$settings" || fail "the settings file does not show automatic mode on"

type_shown 'the'
keys Space
type_shown 'house'
keys Space
type_shown 'hous,'
screen_text | grep -qF 'automatic mode' && fail "a headword opened the window"
keys Space
wait_for 'Not found - choose a replacement' || fail "a word the dictionary lacks opened no window"
wait_for '2-house' || fail "no replacements"
keys Down Enter
wait_gone 'automatic mode' || fail "the window stayed after the choice"
wait_for_line "${PROMPT}the house house," || fail "the line does not read \"the house house,\""
wait_for_cursor $((${#PROMPT} + 17)) || fail "the cursor is not after the blank: $(cursor_column)"
pass "automatic mode replaced the unknown word"
