# bash completion for stavewise
#
# Completes the barcode keyword (with its _HRT and _ALL forms) and the long
# options in the first position, and the keyword after --batch. --exact and
# --gs1 stand first, either or both once each, and leave the rest as it was:
# after them come a keyword, --batch or the other of the two.
# Data, the numeric options and the resolution after --sizes are free text, so
# nothing is offered for them.

_stavewise_keywords() {
    local base
    for base in Codabar Code39 Code39ASCII Code93 Code128A Code128B Code128C \
        Code128Auto EXT2 EXT5 I2of5 Industrial2of5 ModifiedPlessy UPCA UPCE \
        EAN13 EAN8 POSTNET GS1Databar14 ITF14 UCCEAN \
        IntelligentMail GS1DatabarExpandedStacked GS1DatabarExpanded GS1DatabarLimited \
        QRCode MicroQR DataMatrix GS1DataMatrix GS1QRCode GS1DigitalLinkQR \
        GS1DigitalLinkDataMatrix Aztec PDF417; do
        printf '%s\n' "$base" "${base}_HRT" "${base}_ALL"
    done
}

_stavewise() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local first=1 words checks=" --exact --gs1 "
    COMPREPLY=()
    while ((COMP_CWORD > first)) && [[ $checks == *" ${COMP_WORDS[first]} "* ]]; do
        checks=${checks/" ${COMP_WORDS[first]} "/ }
        first=$((first + 1))
    done

    if ((COMP_CWORD == 1)); then
        words="$(_stavewise_keywords) --batch --exact --gs1 --help -h --version --list --sizes"
    elif ((COMP_CWORD == first)); then
        words="$(_stavewise_keywords) --batch$checks"
    elif ((COMP_CWORD == first + 1)) && [[ ${COMP_WORDS[first]} == --batch ]]; then
        words=$(_stavewise_keywords)
    else
        return 0
    fi

    # shellcheck disable=SC2207  # the words hold no spaces or glob characters
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
}

complete -F _stavewise stavewise
