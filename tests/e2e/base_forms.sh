#!/usr/bin/env bash
# With daneng active, "huset" (the house) in bash: the pop-up opens on its headword
# "hus" and says so, and the translation chosen replaces "huset". Then, with Hunspell's
# dictionaries looked for in an empty folder, the window is as it always was, and
# dravimol says once, after the terminal is given back, which dictionary it missed.
#   base_forms.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
sed -i 's/^Active dictionary\.: 1 /Active dictionary.: 3 /' "$settings"
[[ $(active_dictionary) == 3 ]] || fail "the settings do not name daneng"
start_dravimol
sleep 1 # Hunspell's Danish dictionary loads in the background from start-up on

type_shown 'echo huset'
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the pop-up key opened no window"
wait_for '1-hus' || fail "the window is not on the headword hus"
wait_for 'huset → hus' || fail "the message row does not name the base form"
keys Enter
wait_for '1-house' || fail "no translations of hus"
keys 1
wait_gone 'dravimol - pop-up dictionary' || fail "the window stayed after the choice"
wait_for_line "${PROMPT}echo house" || fail "the command line does not read \"echo house\""
keys Enter
wait_for_line 'house' || fail "bash did not run the line it shows"
type_shown 'exit'
keys Enter
wait_for '[dravimol ended with 0]' || fail "dravimol did not end with the shell"
tmux_ kill-server

# No Hunspell dictionary: dravimol as it always was.
mkdir -p "$work/no-hunspell"
rm "$work/bin/dravimol"
printf '#!/bin/sh\nDRAVIMOL_HUNSPELL_PATH=%s exec %s "$@"\n' "$work/no-hunspell" "$program_dir/dravimol" \
    >"$work/bin/dravimol"
chmod +x "$work/bin/dravimol"
start_dravimol
type_shown 'echo huset'
keys F12
wait_for 'Not in the dictionary' || fail "without Hunspell's dictionary the window is not as before"
wait_for '1-husejer' || fail "the window does not show the nearest headwords"
keys Escape
wait_gone 'dravimol - pop-up dictionary' || fail "Esc left the window open"
keys C-u
type_shown 'exit'
keys Enter
wait_for '[dravimol ended with 0]' || fail "dravimol did not end with the shell"
notes=$(screen_text | grep -c 'no Hunspell dictionary da_DK')
[[ $notes == 1 ]] || fail "the missing dictionary was said $notes times, not once"
pass "huset opened on hus, its translation replaced it; without Hunspell's dictionary all was as before"
