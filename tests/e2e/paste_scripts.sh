#!/usr/bin/env bash
# A paste of text in many scripts reaches the program byte for byte: letters the PC's
# code page has go through its keyboard, the rest (Cyrillic, Greek, €, curly quotes,
# emoji, CJK, combining marks) waits its turn behind them and reaches the shell as it
# came. `cat > file` in the hosted shell writes exactly the pasted file.
#   paste_scripts.sh PROGRAM_DIR DIST_DIR
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
start_dravimol

pasted="$work/pasted.txt"
cat >"$pasted" <<'TEXT'
echo xøy; rm -r "smør/"; Ærø smørrebrød, Straße, façade, naïve, ¿qué? ¡sí! «x» £5
Čačak šđžćč ŁÓDŹ Győr űő ąę șț — Съешь же ещё этих мягких французских булок
Ξεσκεπάζω την ψυχοφθόρα β μ Ω; €100 “quoted” ‘single’ … ‚low‘ ‹angle›
emoji 😀👍🏽🇩🇰 and CJK 漢字かなカナ한국어; combining é ä ñ o̸; [a]{b}|c~^@`d`\e
TEXT

type_shown 'cat > got.txt'
keys Enter
tmux_ load-buffer "$pasted"
tmux_ paste-buffer -t e2e
wait_for 'combining' || fail "the paste did not show"
keys C-d
wait_for_prompt || fail "cat did not end"
for _ in $(seq 50); do
    cmp -s "$pasted" "$work/got.txt" && pass "the pasted file reached cat byte for byte"
    sleep 0.1
done
diff "$pasted" "$work/got.txt"
fail "cat wrote another file than the one pasted"
