#!/usr/bin/env bash
# The bash completion of dravimol-dict: it loads, registers itself, and completes
# commands, options, the dictionaries of the drive root (or of --dir) and FreeDict
# pairs, the last ones from the dravimol-dict being completed.
#   completion.sh SCRIPT DRAVIMOL_DICT
set -u
script=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

bash -n "$script" || fail "bash -n finds a syntax error"
# shellcheck disable=SC1090
. "$script"
complete -p dravimol-dict | grep -q -- "-F _dravimol_dict dravimol-dict$" || fail "not registered: $(complete -p dravimol-dict)"

# A drive root whose install folder is on drive d: and holds two dictionaries; a
# --dir folder with another.
export DRAVIMOL_DRIVES="$work/drives"
mkdir -p "$DRAVIMOL_DRIVES/c/dravimol" "$DRAVIMOL_DRIVES/d/DRAVIMOL" "$work/mine"
touch "$DRAVIMOL_DRIVES/c/dravimol/notthis.ndx"  # no dravimol.ini on c:
touch "$DRAVIMOL_DRIVES/d/DRAVIMOL/Dravimol.ini" "$DRAVIMOL_DRIVES/d/DRAVIMOL/engspa.ndx" \
    "$DRAVIMOL_DRIVES/d/DRAVIMOL/SPAENG.NDX" "$work/mine/words.ndx"

# completes LINE: the completions of the line's last word (an empty last word when
# the line ends in a blank), sorted, on one line.
completes() {
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_WORDS[0]=$tool
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _dravimol_dict
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

# shellcheck disable=SC2016
cases=(
    # line                                  completions
    'dravimol-dict l'                      'lookup'
    'dravimol-dict --'                     '--dir --help --no-install --version'
    'dravimol-dict lookup '                'engspa spaeng'
    'dravimol-dict lookup sp'              'spaeng'
    'dravimol-dict lookup engspa '         ''
    "dravimol-dict --dir $work/mine check " 'words'
    'dravimol-dict check engspa --r'       '--repair'
    'dravimol-dict import --from '         'dictd stardict tsv'
    'dravimol-dict import --from dictd x --na' '--name'
    'dravimol-dict freedict '              'add'
    'dravimol-dict freedict add spa-e'     'spa-eng'
    'dravimol-dict freedict add spa-eng --' '--dir --force --help --name --no-install --version'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    got=$(completes "${cases[i]}")
    [[ $got == "${cases[i + 1]}" ]] || fail "'${cases[i]}' completes to [$got], not [${cases[i + 1]}]"
done
echo "ok"
