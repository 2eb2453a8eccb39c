#!/usr/bin/env bash
# The manual pages of the user build render without a warning from groff and show
# under man -l with their name and sections.
#   man_pages.sh MAN_DIR
set -u
man_dir=$1
fail() { echo "FAIL: $*"; exit 1; }
for page in dravimol dravimol-dict disknote; do
    file="$man_dir/$page.1"
    [[ -f $file ]] || fail "no page $file"
    warnings=$(groff -man -Tutf8 -k -ww -z "$file" 2>&1)
    [[ -z $warnings ]] || fail "groff warns on $page(1): $warnings"
    shown=$(MANWIDTH=80 man -l "$file" 2>&1)
    for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
        grep -qx "$section" <<<"$shown" || fail "$page(1) shows no $section section"
    done
    grep -q "^       $page - " <<<"$shown" || fail "$page(1) does not name itself: $(head -5 <<<"$shown")"
    cmp -s <(gzip -dc "$file.gz") "$file" || fail "$page.1.gz is not the page"
done
# The keys a person looks for first.
grep -q "Ctrl+F9" <(MANWIDTH=80 man -l "$man_dir/dravimol.1") || fail "dravimol(1) does not explain the setup key"
echo "ok"
