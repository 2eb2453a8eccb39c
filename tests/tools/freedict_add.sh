#!/usr/bin/env bash
# dravimol-dict freedict on a fresh drive root, with the Spanish-English and
# French-English pairs the set-up installs: both added under their own names join
# the dictionary list, and their words are found, those with letters the code page
# lacks (cœur) through the same transliteration as the import.
#   freedict_add.sh DRAVIMOL_DICT
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export DRAVIMOL_DRIVES="$work/drives"
for pair in spa-eng fra-eng; do
    [[ -f /usr/share/dictd/freedict-$pair.index ]] || { echo "dict-freedict-$pair is missing"; exit 77; }
done

"$tool" freedict | grep -qE '^spa-eng +spaeng +installed$' || fail "the list does not show spa-eng installed"
for pair in spa-eng fra-eng; do
    "$tool" freedict add "$pair" >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "freedict add $pair"; }
done
grep -qF "added to the dictionary list of dravimol.ini" "$work/out.txt" || fail "not added to the list: $(cat "$work/out.txt")"
list=$(grep -a -o -E 'spaeng|fraeng' "$DRAVIMOL_DRIVES/c/dravimol/dravimol.ini" | tr '\n' ' ')
[[ $list == "spaeng fraeng " ]] || fail "the settings list holds [$list]"

#     dictionary word    a translation
cases=(spaeng casa house
       spaeng niño child
       fraeng maison house
       fraeng cœur heart)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    out=$("$tool" lookup "${cases[i]}" "${cases[i + 1]}" 2>&1) || fail "lookup ${cases[i]} ${cases[i + 1]}: $out"
    grep -qw "${cases[i + 2]}" <<<"$out" || fail "${cases[i + 1]} in ${cases[i]} gives [$out], not ${cases[i + 2]}"
done
echo "ok"
