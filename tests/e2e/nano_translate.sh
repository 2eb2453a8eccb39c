#!/usr/bin/env bash
# In nano: a line with "house", translated through the window, then saved: the file
# holds the translation.
#   nano_translate.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
command -v nano >/dev/null 2>&1 || { echo "nano is missing"; exit 77; }
start_dravimol

type_text 'nano -I n.txt'
keys Enter
wait_for 'GNU nano' || fail "nano did not start"
type_text 'a big house'
wait_for 'a big house' || fail "nano did not show the typed line"
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the pop-up key opened no window over nano"
choose_casa_for_house
wait_for_line 'a big casa' || fail "nano's line does not read \"a big casa\""

keys C-o
wait_for 'File Name to Write' || fail "nano asked for no file name"
keys Enter
wait_for 'Wrote 1 line' || fail "nano did not write the file"
keys C-x
wait_for_prompt || fail "nano did not end"
content=$(cat "$work/n.txt")
[[ "$content" == 'a big casa' ]] || fail "the file holds \"$content\""
pass "nano saved the translated line"
