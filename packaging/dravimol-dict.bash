# bash completion for dravimol-dict: its commands and their options, the
# dictionaries of the install folder (or of --dir DIR), and the FreeDict pairs of
# "freedict add".

# The install folder: \dravimol of the first drive, c to z, of the drive root that
# holds dravimol.ini (letter case aside), as dravimol-dict finds it.
_dravimol_dict_install_folder() {
    local root=${DRAVIMOL_DRIVES:-${XDG_DATA_HOME:-$HOME/.local/share}/dravimol/drives} ini
    for ini in "$root"/[c-z]/[dD][rR][aA][vV][iI][mM][oO][lL]/[dD][rR][aA][vV][iI][mM][oO][lL].[iI][nN][iI]; do
        [[ -f $ini ]] && printf '%s\n' "${ini%/*}" && return
    done
}

# The dictionary names of a folder: the files NAME.ndx, in lower case.
_dravimol_dict_names() {
    local file name
    for file in "$1"/*.[nN][dD][xX]; do
        [[ -f $file ]] || continue
        name=${file##*/}
        printf '%s\n' "${name%.*}" | tr '[:upper:]' '[:lower:]'
    done
}

_dravimol_dict() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local global_options="--dir --no-install --help --version"
    local command="" dir="" i word
    local -a arguments=()  # the command's words before the current one, options aside
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --dir) dir=${COMP_WORDS[i + 1]}; ((i++)) ;;
            --from | --name | --headwords-cut-at) ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=$word; else arguments+=("$word"); fi ;;
        esac
    done

    case $prev in
        --dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --name | --headwords-cut-at) return ;;
        --from)
            if [[ $command == install ]]; then COMPREPLY=($(compgen -d -- "$cur"))
            else COMPREPLY=($(compgen -W "dictd stardict tsv" -- "$cur")); fi
            return ;;
    esac
    if [[ $command == import && ${COMP_WORDS[COMP_CWORD - 2]} == --from ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return
    fi

    local options="" words=""
    case $command in
        "") options=$global_options
            words="import install table lookup export check freedict" ;;
        import) options="--from --name --reverse --force --drop-cut-phrases --headwords-cut-at" ;;
        install) options="--force --from" ;;
        table) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- "$cur")); return ;;
        lookup | export | check)
            [[ $command == check ]] && options="--repair"
            if ((${#arguments[@]} == 0)); then
                words=$(_dravimol_dict_names "${dir:-$(_dravimol_dict_install_folder)}")
            fi ;;
        freedict)
            if ((${#arguments[@]} == 0)); then
                options="--pairs"; words="add"
            elif [[ ${arguments[0]} == add && ${#arguments[@]} == 1 ]]; then
                words=$("${COMP_WORDS[0]}" freedict --pairs 2>/dev/null)
            else
                options="--name --force"
            fi ;;
    esac
    if [[ $cur == -* ]]; then
        [[ -n $command ]] && options+=" $global_options"
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -W "$words" -- "$cur"))
    fi
}
complete -F _dravimol_dict dravimol-dict
