#!/usr/bin/env bash
# Writes the seed corpus under fuzz/corpus/<target>/ (checked in; rerun after
# adding seeds here). Each seed is printf's rendering of its bytes.
#
# Encoder targets: the data, then the options (each one byte from the
# interesting values, see consumeOption: 00 is 0, 01 is 1, 02 is 2, 03 is -1),
# then one last byte that picks the class from the target's table (0 = first
# row). Options are read from the end, so with two options the first one read
# (the class's first option) stands last before the class byte.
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

rm -rf corpus/code128 corpus/gs1128 corpus/code39 corpus/discrete corpus/twoof5 corpus/eanupc corpus/databar corpus/dispatcher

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

# gs1128: rows 0 Code128Auto, 1 UCCEAN (option: strict flag).
seed gs1128 auto-mixed 'A12345678B\x00'
seed gs1128 auto-nine-digits '123456789\x00'
seed gs1128 auto-even-digits '1234\x00'
seed gs1128 auto-controls 'A\tB\x1f\x7f\x00'
seed gs1128 auto-limit "$(repeat 'ab12345678' 30)\\x00"
seed gs1128 ucc-sscc '(00)123456789012345675\x01\x01'
seed gs1128 ucc-mixed '(01)12345678901231(10)ABC123\x01\x01'
seed gs1128 ucc-odd-loose '(10)123(21)45\x00\x01'
seed gs1128 ucc-odd-strict '(10)123(21)45\x01\x01'
seed gs1128 ucc-empty-brackets '(01)1()2\x01\x01'
seed gs1128 ucc-nested '((01)5(8001)12\x01\x01'
seed gs1128 ucc-many-pairs "$(repeat '(10)1' 20)\\x01\\x01"

# code39: rows 0 Code39, 1 Code39ASCII, 2 Code93 (option: check digit).
seed code39 c39-check 'CODE 39\x01\x00'
seed code39 c39-dropped 'code*39\xc3\xa9\x00\x00'
seed code39 c39-limit "$(repeat 'AB-1 ' 60)\\x01\\x00"
seed code39 ascii-word 'Code39\x01\x01'
seed code39 ascii-symbols '$%%+/*\t\x00\x7f\x00\x01'
seed code39 c93-test 'TEST93\x01\x02'
seed code39 c93-lower 'a!U\x01\x02'
seed code39 c93-limit "$(repeat 'abc' 100)\\x01\\x02"

# discrete: rows 0 Codabar, 1 ModifiedPlessy (option), 2 POSTNET.
seed discrete codabar 'A40156B\x00'
seed discrete codabar-lower 'a1-2b:$/+.\x00'
seed discrete plessey '1234567\x01\x01'
seed discrete plessey-long '12345678901234567\x00\x01'
seed discrete postnet '12345-6789\x02'
seed discrete postnet-long '123456789012\x02'

# twoof5: rows 0 I2of5 (option), 1 ITF14 (options: bearer last read, so the
# byte before the check option), 2 Industrial2of5 (option).
seed twoof5 i2of5-odd '1234567\x01\x00'
seed twoof5 i2of5-high-pairs '9199\x00\x00'
seed twoof5 i2of5-limit "$(repeat 1234567890 30)\\x01\\x00"
seed twoof5 itf14-rectangle '1540014128876\x01\x01\x01'
seed twoof5 itf14-topbottom '15400141288763\x00\x00\x01'
seed twoof5 industrial '1234567\x01\x02'
seed twoof5 industrial-limit "$(repeat 9876543210 30)\\x01\\x02"

# eanupc: rows 0 EAN13, 1 UPCA, 2 EAN8, 3 UPCE (option: extended style), 4 EXT2, 5 EXT5.
seed eanupc ean13 '400638133393\x01\x00'
seed eanupc ean13-isbn '978-0-306-40615-7\x00\x00'
seed eanupc upca '03600029145\x01\x01'
seed eanupc ean8 '9638507\x00\x02'
seed eanupc upce '654321\x01\x03'
seed eanupc upce-noncanonical '120453\x00\x03'
seed eanupc ext2 '34\x04'
seed eanupc ext5 '52495\x05'

# databar: the only row (option: linkage flag).
seed databar gtin '2001234567890\x00\x00'
seed databar gtin-ai '(01)20012345678909\x00\x00'
seed databar linked '9999999999999\x01\x00'
seed databar wrong-check '12345678901234\x00\x00'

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
seed dispatcher list '--list'
seed dispatcher version '--version'
seed dispatcher sizes '--sizes\x00300'
seed dispatcher sizes-bad '--sizes\x00300dpi'
seed dispatcher sizes-exact '--exact\x00--sizes\x00203'
seed dispatcher batch '--batch\x00EAN13_ALL\x001'
seed dispatcher batch-missing-option '--batch\x00ITF14\x001'
seed dispatcher codabar 'Codabar_ALL\x00A40156B'
seed dispatcher code93 'Code93_ALL\x00TEST93\x001'
seed dispatcher databar 'GS1Databar14_ALL\x00(01)20012345678909'
seed dispatcher upce 'UPCE_ALL\x00654321\x001'
seed dispatcher ext5 'EXT5_ALL\x0052495\x001'
seed dispatcher exact-accepted '--exact\x00Code39_ALL\x00ABC\x001'
seed dispatcher exact-rejected '--exact\x00Code39\x00abc\x000'
seed dispatcher exact-check-digit '--exact\x00EAN13_ALL\x004006381333934\x000'
seed dispatcher exact-gs1 '--exact\x00UCCEAN\x00(10)AB-12()\x001'
seed dispatcher exact-batch '--exact\x00--batch\x00Code128C_ALL'
seed dispatcher gs1 '--gs1\x00UCCEAN\x00(01)09501101530004(17)251399\x001'
seed dispatcher gs1-unbracketed '--gs1\x00UCCEAN_ALL\x00010950110153000317251231\x000'
seed dispatcher gs1-exact-batch '--gs1\x00--exact\x00--batch\x00ITF14_HRT\x001\x000'
seed dispatcher gs1-not-checked '--gs1\x00Code39\x00ABC\x000'
seed dispatcher gs1-twice '--exact\x00--gs1\x00EAN13\x004006381333934\x000\x00--gs1'
seed dispatcher exact-misplaced 'Code39\x00ABC\x000\x00--exact'
seed dispatcher many-arguments "Code128A\\x00ABC$(repeat '\x00x' 300)"
