#!/bin/sh
# disknote in a real terminal of 80 x 25 under tmux, on a server of its own in a
# temporary directory: the banner, the notice and the status line show; Esc ends
# the program and the shell's prompt is back.
#   disknote_tmux.sh DISKNOTE
# Exits 77 (skipped) when tmux is missing.
set -u
disknote=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is missing"; exit 77; }

work=$(mktemp -d)
socket="disknote-test-$$"
tmux_() { tmux -L "$socket" "$@"; }
trap 'tmux_ kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $1"
    echo "--- screen:"
    tmux_ capture-pane -p -t test 2>/dev/null
    exit 1
}

# Waits up to 10 s for the screen to contain the text.
wait_for() {
    i=0
    while [ $i -lt 100 ]; do
        tmux_ capture-pane -p -t test 2>/dev/null | grep -qF -- "$1" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

cd "$work" || exit 1
PS1='prompt-is-back$ ' tmux_ -f /dev/null new-session -d -s test -x 80 -y 25 "env PS1='prompt-is-back\$ ' sh -i" || fail "tmux did not start"
wait_for 'prompt-is-back$' || fail "no shell prompt"
tmux_ send-keys -t test "$disknote" Enter

wait_for 'Esc=Quit' || fail "no status line"
screen=$(tmux_ capture-pane -p -t test)
echo "$screen" | head -1 | grep -qF 'disknote  -  the notice of this distribution, from the dravimol project' || fail "no banner on row 0"
echo "$screen" | grep -qF 'make package' || fail "no notice"
echo "$screen" | tail -1 | grep -qE 'Home=Top End=Bottom +0001 +001$' || fail "no line and column numbers"

tmux_ send-keys -t test Right
wait_for '0001         021' || fail "Right did not move the columns"

tmux_ send-keys -t test Escape
wait_for 'prompt-is-back$' || fail "Esc did not give the shell back"
tmux_ capture-pane -p -t test | grep -qF 'Esc=Quit' && fail "the notice stayed on the screen"
tmux_ send-keys -t test 'echo still-$((20+22))' Enter
wait_for 'still-42' || fail "the shell does not read keys"
echo "disknote showed the notice and gave the terminal back"
exit 0
