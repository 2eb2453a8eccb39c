#!/usr/bin/env bash
# A terminal that speaks the kitty keyboard protocol reports Shift and Ctrl pressed by
# themselves: the pop-up key, Left Shift and Ctrl held together, opens the window while
# they are held, as on a PC. The reports go in as raw bytes, as such a terminal sends them.
#   kitty_popup_key.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
TERMINAL_ANSWER='\e[?31u' start_dravimol  # the protocol's flags: this terminal speaks it
screen_text | grep -qF 'the pop-up key is F12' && fail "the banner names the stand-in key on a kitty terminal"

type_shown 'the house'
raw '\e[57441u'     # Left Shift down
raw '\e[57442;2u'   # Ctrl down, Shift held
wait_for 'dravimol - pop-up dictionary' || fail "Left Shift and Ctrl held opened no window"
raw '\e[57442;6:3u' # Ctrl up
raw '\e[57441;2:3u' # Left Shift up
choose_casa_for_house
wait_for_line "${PROMPT}the casa" || fail "the command line does not read \"the casa\""
pass "Left Shift and Ctrl reported by themselves opened the window"
