#!/usr/bin/env bash
# In bash: "the house", the pop-up key, the headword and its first translation. The
# command line then reads the translation in place of "house", and bash runs it so.
#   bash_translate.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol
wait_for 'the pop-up key is F12 here' || fail "the banner does not name the stand-in key tmux needs"

type_shown 'the house'
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the pop-up key opened no window"
choose_casa_for_house
wait_for_line "${PROMPT}the casa" || fail "the command line does not read \"the casa\""

keys C-a
type_text 'echo '
keys Enter
wait_for_line 'the casa' || fail "bash did not run the line it shows"
pass "the translation replaced the word on bash's command line"
