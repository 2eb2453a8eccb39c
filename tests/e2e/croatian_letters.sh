#!/usr/bin/env bash
# With croeng active, Croatian text works both ways through the ten national codes:
# "kuća" typed in bash is read from the screen and found, the window draws the
# Croatian letters, the accent key's ć and č and a headword with č chosen in
# automatic mode reach bash as those letters, and the person's own [ ] { } \ | @ ^ ~
# and backquote still reach bash as they are.
#   croatian_letters.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
sed -i 's/^Active dictionary\.: 1 /Active dictionary.: 5 /' "$settings"
[[ $(active_dictionary) == 5 ]] || fail "the settings do not name croeng"
start_dravimol

# The person's own punctuation, typed on the keyboard, is not a Croatian letter.
type_shown "echo '[a] {b} \\|@^~\`'"
keys Enter
wait_for_line '[a] {b} \|@^~`' || fail "bash did not get the person's own punctuation"

# kuća from the screen: found, and drawn with its ć in the window.
type_shown 'kuća'
keys F12
wait_for 'dravimol - pop-up dictionary' || fail "the pop-up key opened no window"
wait_for '1-kuća' || fail "the window does not show the headword kuća"
keys Enter
wait_for '1-building' || fail "no translations of kuća"
keys Escape
wait_gone 'dravimol - pop-up dictionary' || fail "Esc left the window open"

# The accent key types ć, then č, into bash.
keys C-u
type_shown 'kuc'
keys C-F8
wait_for_line "${PROMPT}kuć" || fail "the accent key did not type ć"
keys C-F8
wait_for_line "${PROMPT}kuč" || fail "the second press did not type č"

# In automatic mode, a headword with č typed back in place of a word the dictionary lacks.
keys C-u
open_setup
keys 2
leave_setup
type_shown 'ključaa'
keys Space
wait_for 'Not found - choose a replacement' || fail "a word croeng lacks opened no window"
wait_for '2-ključan' || fail "no replacements with č"
keys Down Enter
wait_gone 'automatic mode' || fail "the window stayed after the choice"
wait_for_line "${PROMPT}ključan" || fail "bash's line does not read \"ključan\""

keys C-a
type_text 'echo '
keys Enter
wait_for_line 'ključan' || fail "bash did not get the letter č"
pass "Croatian letters went both ways between bash and croeng"
