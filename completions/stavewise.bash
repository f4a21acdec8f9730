# bash completion for stavewise
#
# Completes the barcode keyword (with its _HRT and _ALL forms) and the long
# options in the first position, and the keyword after --batch. --exact stands
# first and leaves the rest as it was: after it come a keyword or --batch.
# Data, the numeric options and the resolution after --sizes are free text, so
# nothing is offered for them.

_stavewise_keywords() {
    local base
    for base in Codabar Code39 Code39ASCII Code93 Code128A Code128B Code128C \
        Code128Auto EXT2 EXT5 I2of5 Industrial2of5 ModifiedPlessy UPCA UPCE \
        EAN13 EAN8 POSTNET GS1Databar14 ITF14 UCCEAN; do
        printf '%s\n' "$base" "${base}_HRT" "${base}_ALL"
    done
}

_stavewise() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local first=1 words
    COMPREPLY=()
    if ((COMP_CWORD > 1)) && [[ ${COMP_WORDS[1]} == --exact ]]; then
        first=2
    fi

    if ((COMP_CWORD == 1)); then
        words="$(_stavewise_keywords) --batch --exact --help -h --version --list --sizes"
    elif ((COMP_CWORD == first)); then
        words="$(_stavewise_keywords) --batch"
    elif ((COMP_CWORD == first + 1)) && [[ ${COMP_WORDS[first]} == --batch ]]; then
        words=$(_stavewise_keywords)
    else
        return 0
    fi

    # shellcheck disable=SC2207  # the words hold no spaces or glob characters
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}

complete -F _stavewise stavewise
