#!/usr/bin/env bash
# Text mode, switched on with the cursor at the start of bash's line: the window opens
# on each word in turn; Esc passes "Red" by, and "House", with one translation, is
# typed back as "Casa".
#   text_mode.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

type_shown 'Red House'
keys Home
open_setup
keys 4
keys Escape
wait_for '1-red' || fail "text mode opened no window on \"Red\""
keys Escape
wait_for '1-house' || fail "text mode did not go on to \"House\""
keys Enter
wait_for_line "${PROMPT}Red Casa" || fail "the line does not read \"Red Casa\""
pass "text mode walked the line"
