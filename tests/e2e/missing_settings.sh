#!/usr/bin/env bash
# With no drive holding dravimol.ini and the first start's install refused
# (--no-install), the terminal is given back with the program's message on it, and
# under that one line says how to install the files.
#   missing_settings.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"

empty="$work/empty-drives"
mkdir -p "$empty"
env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
    tmux -S "$socket" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$work" \
    -- env PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" LANG=C.UTF-8 LC_ALL=C.UTF-8 DRAVIMOL_DRIVES="$empty" \
    sh -c 'dravimol --no-install; echo "[dravimol ended with $?]"; sleep 600' || fail "tmux did not start"
wait_for '[dravimol ended with 1]' || fail "dravimol did not end with 1"
[[ "$(tmux_ display-message -p -t e2e '#{alternate_on}')" == 0 ]] || fail "the alternate screen stayed"
# The message, the hint right under it (one line, however many rows), then the end.
shown=$(tmux_ capture-pane -p -J -t e2e | grep -v '^$')
expected=' Error: "dravimol.ini" file is missing!'
[[ "$(sed -n 1p <<<"$shown")" == "$expected" ]] || fail "the message is not the first line"
sed -n 2p <<<"$shown" | grep -qF "'dravimol-dict install'" || fail "no hint under the message"
[[ "$(sed -n 3p <<<"$shown")" == '[dravimol ended with 1]' ]] || fail "more than one line under the message"
pass "the missing settings file is reported with a hint on how to install"
