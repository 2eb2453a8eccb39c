#!/usr/bin/env bash
# The Debian package of the user build, in three steps that CTest runs in order:
#   package.sh build USER_BUILD OUT_DIR          makes OUT_DIR/dravimol_<version>_<arch>.deb
#   package.sh lintian OUT_DIR                   lintian finds no error in it
#   package.sh contents OUT_DIR DIST_DIR VERSION its fields, and its files (dpkg -x)
#                                                against the install list; the
#                                                unpacked dravimol-dict looks up a word
set -u
step=$1
fail() { echo "FAIL: $*"; exit 1; }
deb() { ls "$1"/dravimol_*.deb 2>/dev/null | head -1; }

case $step in
build)
    user_build=$2 out=$3
    rm -rf "$out" && mkdir -p "$out"
    cpack --config "$user_build/CPackConfig.cmake" -B "$out" >"$out/cpack.txt" 2>&1 ||
        { cat "$out/cpack.txt"; fail "cpack failed"; }
    [[ -n $(deb "$out") ]] || fail "no package in $out: $(cat "$out/cpack.txt")"
    ;;
lintian)
    package=$(deb "$2")
    [[ -n $package ]] || fail "no package to check"
    command -v lintian >/dev/null || fail "lintian is missing (scripts/setup installs it)"
    report=$(lintian --tag-display-limit 0 "$package" 2>&1 | grep -v 'running with root privileges')
    [[ -n $report ]] && echo "$report"
    grep -q '^E: ' <<<"$report" && fail "lintian reports errors"
    ;;
contents)
    out=$2 dist=$3 version=$4
    . "$(dirname "$0")/installed_files.sh"
    package=$(deb "$out")
    [[ ${package##*/} == "dravimol_${version}_$(dpkg --print-architecture).deb" ]] || fail "package named ${package##*/}"
    field() { dpkg-deb -f "$package" "$1"; }
    [[ $(field Version) == "$version" ]] || fail "Version $(field Version)"
    field Depends | grep -q "libvterm0" || fail "Depends lacks libvterm0: $(field Depends)"
    field Depends | grep -q "dict-freedict" && fail "Depends names FreeDict packages: $(field Depends)"
    field Recommends | grep -q "hunspell-da" || fail "Recommends lacks the Hunspell dictionaries: $(field Recommends)"
    field Suggests | grep -q "dict-freedict-spa-eng" || fail "Suggests lacks the FreeDict pairs: $(field Suggests)"
    [[ -z $(field Suggests | tr ',' '\n' | grep -v "dict-freedict-") ]] || fail "Suggests more than FreeDict: $(field Suggests)"

    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    root="$work/root"
    dpkg -x "$package" "$root"
    diff <(installed_files "$dist") <(files_under "$root/usr") >"$work/diff.txt" ||
        { cat "$work/diff.txt"; fail "the package's files are not the install list (< missing, > extra)"; }
    [[ -z $(find "$root" -mindepth 1 -not -path "$root/usr*") ]] || fail "files outside /usr"
    zcat "$root/usr/share/doc/dravimol/changelog.gz" | head -1 | grep -q "^dravimol ($version)" || fail "changelog"
    grep -q "FreeDict" "$root/usr/share/doc/dravimol/copyright" || fail "the copyright does not cover FreeDict"

    out=$(DRAVIMOL_DRIVES="$work/drives" "$root/usr/bin/dravimol-dict" lookup engspa house 2>"$work/err.txt") ||
        { cat "$work/err.txt"; fail "the unpacked dravimol-dict failed"; }
    grep -qx casa <<<"$out" || fail "the unpacked dravimol-dict gave no casa for house: $out"
    cmp -s "$dist/dravimol.ini" "$work/drives/c/dravimol/dravimol.ini" || fail "the first use installed no settings"
    ;;
*) fail "no step $step" ;;
esac
echo "ok"
