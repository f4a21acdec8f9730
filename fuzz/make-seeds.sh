#!/usr/bin/env bash
# Writes the seed corpus under fuzz/corpus/<target>/ (checked in; rerun after
# adding seeds here). Each seed is printf's rendering of its bytes.
#
# Encoder targets: the data, then the options (each one byte from the
# interesting values, see consumeOption), then one last byte that picks the
# class from the target's table (0 = first row).
# Dispatcher target: the arguments after the program name, separated by NUL.
set -euo pipefail
cd "$(dirname "$0")"

seed() {  # TARGET NAME PRINTF-FORMAT
    mkdir -p "corpus/$1"
    printf -- "$3" >"corpus/$1/$2"
}

repeat() {  # TEXT COUNT
    local out=""
    for ((i = 0; i < $2; i++)); do out+="$1"; done
    printf '%s' "$out"
}

rm -rf corpus/code128 corpus/dispatcher

# code128: rows 0 Code128A, 1 Code128B, 2 Code128C.
seed code128 a-abc 'ABC\x00'
seed code128 a-tab 'A\tB\x00'
seed code128 a-empty '\x00'
seed code128 a-lower 'abc\x00'
seed code128 a-us '\x1f\x00'
seed code128 a-nul '\x00\x00'
seed code128 a-dropped 'A\x7f{|}~\xc3\xa9\x00'
seed code128 a-limit "$(repeat A 300)\\x00"
seed code128 b-code128 'Code 128\x01'
seed code128 b-empty '\x01'
seed code128 b-del '\x7f\x01'
seed code128 b-controls 'A\tB\r\n\x01'
seed code128 b-utf8 '\xc3\xa9\x01'
seed code128 b-limit "$(repeat b 300)\\x01"
seed code128 b-all-bytes "$(for ((c = 1; c < 256; c++)); do printf '\\x%02x' "$c"; done)\\x01"
seed code128 c-odd '12345\x02'
seed code128 c-9899 '9899\x02'
seed code128 c-empty '\x02'
seed code128 c-separator '12-34\x02'
seed code128 c-95 '95\x02'
seed code128 c-254-digits "$(repeat 1234567890 25)1234\\x02"

# dispatcher
seed dispatcher none ''
seed dispatcher help '--help'
seed dispatcher help-short '-h'
seed dispatcher keyword-only 'Code128A'
seed dispatcher plain 'Code128A\x00ABC'
seed dispatcher hrt 'Code128A_HRT\x00ABC'
seed dispatcher all 'Code128A_ALL\x00ABC'
seed dispatcher empty-data 'Code128B_HRT\x00'
seed dispatcher empty-plain 'Code128B\x00'
seed dispatcher set-c 'Code128C_ALL\x0012345'
seed dispatcher surplus 'Code128A\x00ABC\x00extra\x00more'
seed dispatcher wrong-case 'code128a\x00ABC'
seed dispatcher wrong-suffix 'Code128A_hrt\x00ABC'
seed dispatcher control-keyword 'Bad\nName\x1b\x001'
seed dispatcher code39-no-option 'Code39\x00ABC'
seed dispatcher itf14-one-option 'ITF14\x001234\x001'
seed dispatcher itf14 'ITF14\x001234\x001\x000'
seed dispatcher uccean 'UCCEAN\x00(00)123456789012345675\x001'
seed dispatcher ean13 'EAN13_ALL\x00590123412345\x001'
seed dispatcher option-huge 'Code39\x00ABC\x0099999999999999999999'
seed dispatcher option-huge-negative 'Code39\x00ABC\x00-99999999999999999999'
seed dispatcher option-plus 'I2of5\x001234\x00+1'
seed dispatcher option-space 'I2of5\x001234\x00 1'
seed dispatcher option-suffix 'I2of5\x001234\x001x'
seed dispatcher option-empty 'I2of5\x001234\x00'
seed dispatcher high-bytes "Code128B_ALL\\x00$(for ((c = 1; c < 256; c++)); do printf '\\x%02x' "$c"; done)"
seed dispatcher many-arguments "Code128A\\x00ABC$(repeat '\x00x' 300)"
