#!/usr/bin/env bash
# In less, on a German text: the point key labels the words on the screen, a label
# opens the window on its word, and the translation chosen goes to the clipboard
# (tmux's buffer here) while less keeps its page as it was.
#   point_key.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
printf 'Das Haus steht am Ende der Strasse.\nDer Hund schlaeft im Garten.\n' >"$work/text.txt"
start_dravimol
wait_for 'Shift+F12 points at any word on the screen' || fail "the banner does not name the point key"
tmux_ set-option -g set-clipboard on
open_setup
keys 5
wait_for 'German-English' || fail "the setup screen did not step to gereng"
leave_setup

type_text 'less text.txt'
keys Enter
wait_for 'Der Hund' || fail "less shows no text"
page=$(screen_text)

keys S-F12
wait_for 'arten.' && ! screen_text | grep -qF 'Garten.' || fail "no hint over Garten"
label=$(screen_text | sed -n 's/.* \([a-z]\)arten\..*/\1/p' | head -1)
[[ -n $label ]] || fail "no one-letter label over Garten"
keys "$label"
wait_for 'dravimol - pop-up dictionary' || fail "the label opened no window"
wait_for '1-Garten' || fail "the window is not on the pointed word"
keys Enter
wait_for '1-garden' || fail "no translations of Garten"
keys 1
wait_for 'Copied to the clipboard' || fail "the window does not say the translation was copied"
keys Escape
wait_gone 'dravimol - pop-up dictionary' || fail "the window stayed"
[[ "$(tmux_ show-buffer)" == garden ]] || fail "tmux's buffer holds \"$(tmux_ show-buffer)\", not garden"
[[ "$(screen_text)" == "$page" ]] || fail "less's page changed"

keys S-F12
wait_for 'arten.' || fail "no hints the second time"
keys Escape
wait_for 'Garten.' || fail "Esc did not take the hints away"
[[ "$(screen_text)" == "$page" ]] || fail "less's page changed after the hints"
keys q
wait_for_prompt || fail "less did not end"
pass "a word less showed was looked up by its label, and its translation copied"
