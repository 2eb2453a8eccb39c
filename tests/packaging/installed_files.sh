# Shared by the packaging tests (sourced by bash): the files an install puts under
# its prefix, as paths relative to it, one a line and sorted.
#   installed_files DIST_DIR: the programs, the manual pages, the completion, the
#   copyright, changelog and lintian overrides, and every delivered file but the
#   build folder's locks.
installed_files() {
    local dist=$1 name
    {
        printf '%s\n' bin/dravimol bin/dravimol-dict bin/disknote \
            share/man/man1/dravimol.1.gz share/man/man1/dravimol-dict.1.gz share/man/man1/disknote.1.gz \
            share/bash-completion/completions/dravimol-dict \
            share/doc/dravimol/copyright share/doc/dravimol/changelog.gz share/lintian/overrides/dravimol
        for name in "$dist"/*; do
            [[ $name == *.lck || $name == *.rpl ]] || echo "share/dravimol/${name##*/}"
        done
    } | LC_ALL=C sort
}

# files_under FOLDER: the files under FOLDER, relative to it, sorted.
files_under() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }
