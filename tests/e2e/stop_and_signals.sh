#!/usr/bin/env bash
# dravimol started from an interactive bash, as a person starts it: stopped with
# SIGTSTP it gives the terminal back (the main screen, the cursor) and bash takes it;
# `fg` brings the picture back whole and the keys reach the hosted shell again; ended
# by SIGQUIT it gives the terminal back and leaves no channel folder behind.
#   stop_and_signals.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"

OUTER_MARK='outer$'
runtime="$work/run"  # where the resident channel's folder is made
mkdir -p "$runtime"
chmod 700 "$runtime"
env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
    tmux -S "$socket" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$work" \
    -- env PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    SHELL="$work/bin/e2e-shell" HISTFILE=/dev/null DRAVIMOL_DRIVES="$drives" XDG_RUNTIME_DIR="$runtime" \
    PS1="$OUTER_MARK " bash --norc --noprofile -i || fail "tmux did not start"
wait_for "$OUTER_MARK" || fail "no prompt of the outer bash"

pane() { tmux_ display-message -p -t e2e "$1"; }
# wait_for_pane FORMAT VALUE: true once tmux reports VALUE for the pane's FORMAT.
wait_for_pane() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        [[ "$(pane "$1")" == "$2" ]] && return 0
        sleep 0.1
    done
    return 1
}

type_text 'dravimol'
keys Enter
wait_for 'Press any key to go on' || fail "no introduction screen"
keys Enter
wait_for_prompt || fail "no prompt of the hosted shell"
host_pid=$(pgrep -P "$(pane '#{pane_pid}')" -x dravimol) || fail "no dravimol process"
ls "$runtime" | grep -q '^dravimol-' || fail "no channel folder in $runtime"

kill -TSTP "$host_pid"
wait_for 'Stopped' || fail "bash did not see dravimol stop"
wait_for_pane '#{alternate_on}' 0 || fail "the alternate screen stayed while stopped"
[[ "$(pane '#{cursor_flag}')" == 1 ]] || fail "the cursor stayed hidden while stopped"
type_text 'echo outer-$((6*7))'
keys Enter
wait_for_line 'outer-42' || fail "the outer bash does not read keys while dravimol is stopped"

keys C-l
type_text 'fg'
keys Enter
wait_for_prompt || fail "the picture did not come back after fg"
wait_for_pane '#{alternate_on}' 1 || fail "not on the alternate screen after fg"
screen_text | grep -qF 'outer-42' && fail "the outer bash's text stayed in the picture after fg"
type_text 'echo inner-$((6*7))'
keys Enter
wait_for_line 'inner-42' || fail "the hosted shell does not read keys after fg"

kill -QUIT "$host_pid"
wait_for "$OUTER_MARK" || fail "no outer prompt after SIGQUIT"
wait_for_pane '#{alternate_on}' 0 || fail "the alternate screen stayed after SIGQUIT"
[[ "$(pane '#{cursor_flag}')" == 1 ]] || fail "the cursor stayed hidden after SIGQUIT"
type_text 'echo status-$?'
keys Enter
wait_for_line "status-$((128 + 3))" || fail "dravimol did not end by SIGQUIT"
ls "$runtime" | grep -q '^dravimol-' && fail "the channel folder stayed after SIGQUIT: $(ls "$runtime")"
pass "stopped, continued and ended by a signal, the terminal came back each time"
