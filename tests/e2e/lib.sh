# Shared by the end-to-end tests (sourced by bash): dravimol started in a real
# terminal of 80 x 25 (E2E_COLUMNS x E2E_ROWS when set) under tmux, on a tmux server of its own, with a temporary drive
# root and HOME, hosting a bash that reads no rc files and shows a known prompt.
# Sourced by each test, which calls e2e_init PROGRAM_DIR DIST_DIR first; everything,
# the tmux server's socket among it, is removed when the test ends. Waits poll the
# screen against a generous deadline: they check what shows, not how fast it shows.

PROMPT='e2e$ '
PROMPT_MARK='e2e$'  # the prompt as the screen shows it alone: the terminal keeps no trailing blanks
WAIT_SECONDS=${E2E_WAIT_SECONDS:-30}

# e2e_init PROGRAM_DIR DIST_DIR: the temporary drive root with the delivered files,
# HOME, the shell and a bin folder holding dravimol and dravimol-dict.
# Exits 77 (skipped) when tmux is missing.
e2e_init() {
    program_dir=$1
    dist_dir=$2
    command -v tmux >/dev/null 2>&1 || { echo "tmux is missing"; exit 77; }
    work=$(mktemp -d)
    socket="$work/tmux-socket"  # in the temporary folder, so that it goes with it
    trap 'e2e_cleanup' EXIT
    drives="$work/drives"
    mkdir -p "$drives" "$work/home" "$work/bin"
    ln -s "$program_dir/dravimol" "$work/bin/dravimol"
    ln -s "$program_dir/dravimol-dict" "$work/bin/dravimol-dict"
    cat >"$work/bin/e2e-shell" <<EOF
#!/bin/sh
PS1='$PROMPT' exec bash --norc --noprofile "\$@"
EOF
    chmod +x "$work/bin/e2e-shell"
    DRAVIMOL_DRIVES="$drives" "$program_dir/dravimol-dict" install --from "$dist_dir" >"$work/install.txt" 2>&1 ||
        { cat "$work/install.txt"; echo "FAIL: the distribution did not install"; exit 1; }
    settings="$drives/c/dravimol/dravimol.ini"
}

e2e_cleanup() {
    tmux -S "$socket" kill-server >/dev/null 2>&1
    rm -rf "$work"
}

tmux_() { tmux -S "$socket" "$@"; }

screen_text() { tmux_ capture-pane -p -t e2e 2>/dev/null; }

fail() {
    echo "FAIL: $1"
    echo "--- screen:"
    screen_text
    echo "---"
    exit 1
}

# wait_for TEXT: true once the screen shows TEXT somewhere.
wait_for() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        screen_text | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# wait_gone TEXT: true once the screen no longer shows TEXT.
wait_gone() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        screen_text | grep -qF -- "$1" || return 0
        sleep 0.1
    done
    return 1
}

# wait_for_line TEXT: true once some row of the screen is exactly TEXT (trailing
# blanks aside).
wait_for_line() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        screen_text | sed 's/ *$//' | grep -qxF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# keys KEY...: tmux key names (F12, C-F9, Enter, Escape, ...), one press each.
keys() { tmux_ send-keys -t e2e "$@"; }

# type_text TEXT: the characters of TEXT, as typed. (tmux reads a ";" that ends an
# argument as the end of its command, so that one goes escaped.)
type_text() {
    local text=$1
    [[ "$text" == *';' ]] && text="${text%;}\\;"
    tmux_ send-keys -t e2e -l -- "$text"
}

# The last row showing the prompt, trailing blanks aside.
prompt_line() { screen_text | grep -F -- "$PROMPT_MARK" | tail -1 | sed 's/ *$//'; }

# wait_for_prompt: true once the screen shows the shell's prompt.
wait_for_prompt() { wait_for "$PROMPT_MARK"; }

# type_shown TEXT: types TEXT at the prompt and waits until the shell has echoed it,
# so that dravimol finds it on the screen.
type_shown() {
    type_text "$1"
    local deadline=$((SECONDS + WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        [[ "$(prompt_line)" == *"$1" ]] && return 0
        sleep 0.1
    done
    fail "the shell did not echo \"$1\""
}

# raw TEXT: the bytes of TEXT (printf escapes, "\e" for ESC) as the terminal's own.
raw() { tmux_ send-keys -t e2e -H $(printf "$1" | od -An -tx1); }

# start_dravimol [ARGUMENT...]: dravimol in the terminal, its introduction answered;
# returns once the hosted shell shows its prompt. Should dravimol end, the pane says
# so and keeps its last screen for the failure's report. TERMINAL_ANSWER, when set,
# goes in as the terminal's answer to dravimol's queries before the introduction's key.
start_dravimol() {
    env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
        tmux -S "$socket" -f /dev/null new-session -d -s e2e -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" -c "$work" \
        -- env PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        SHELL="$work/bin/e2e-shell" HISTFILE=/dev/null DRAVIMOL_DRIVES="$drives" \
        sh -c 'dravimol "$@"; echo "[dravimol ended with $?]"; sleep 600' sh "$@" || fail "tmux did not start"
    wait_for 'Press any key to go on' || fail "no introduction screen"
    [[ -n ${TERMINAL_ANSWER:-} ]] && raw "$TERMINAL_ANSWER"
    keys Enter
    wait_for_prompt || fail "no prompt of the hosted shell"
}

# The column of the terminal's cursor, counted from 0.
cursor_column() { tmux_ display-message -p -t e2e '#{cursor_x}'; }

# wait_for_cursor COLUMN: true once the cursor stands in that column (blanks typed
# at a line's end show only there).
wait_for_cursor() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        [[ "$(cursor_column)" == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

# choose_casa_for_house: in the window opened on "house", the headword, then its
# first translation; returns once the window is gone.
choose_casa_for_house() {
    wait_for '1-house' || fail "no headwords"
    keys Enter
    wait_for '1-casa' || fail "no translations of house"
    keys 1
    wait_gone 'dravimol - pop-up dictionary' || fail "the window stayed after the choice"
}

# open_setup: the setup key, and its screen shown.
open_setup() {
    keys C-F9
    wait_for 'Settings are saved on leaving' || fail "no setup screen"
}

# leave_setup: Esc, and the setup screen gone (the settings written).
leave_setup() {
    keys Escape
    wait_gone 'Settings are saved on leaving' || fail "the setup screen stayed"
}

# The Active dictionary field of the settings file.
active_dictionary() { grep -a 'Active dictionary' "$settings" | tr -d '\r' | sed 's/.*: *//; s/ *$//'; }

pass() {
    echo "ok: $1"
    exit 0
}
