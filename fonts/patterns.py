"""Bar and space patterns of the symbologies, one table per standard.

These tables are the only source of bar geometry for the fonts: every glyph is
built from a row here, so a wrong bar can only come from a wrong row, and each
row can be checked against the standard's own table by eye. Widths are in
modules, written as digit strings like the standards print them; which
element comes first (bar or space) is stated per table.
"""

# ISO/IEC 15417, Code 128 symbol character widths, values 0 to 106, elements
# b s b s b s. Value 106 (Stop) has the 2-module termination bar as a seventh
# element.
CODE128 = (
    "212222", "222122", "222221", "121223", "121322",  # 0
    "131222", "122213", "122312", "132212", "221213",  # 5
    "221312", "231212", "112232", "122132", "122231",  # 10
    "113222", "123122", "123221", "223211", "221132",  # 15
    "221231", "213212", "223112", "312131", "311222",  # 20
    "321122", "321221", "312212", "322112", "322211",  # 25
    "212123", "212321", "232121", "111323", "131123",  # 30
    "131321", "112313", "132113", "132311", "211313",  # 35
    "231113", "231311", "112133", "112331", "132131",  # 40
    "113123", "113321", "133121", "313121", "211331",  # 45
    "231131", "213113", "213311", "213131", "311123",  # 50
    "311321", "331121", "312113", "312311", "332111",  # 55
    "314111", "221411", "431111", "111224", "111422",  # 60
    "121124", "121421", "141122", "141221", "112214",  # 65
    "112412", "122114", "122411", "142112", "142211",  # 70
    "241211", "221114", "413111", "241112", "134111",  # 75
    "111242", "121142", "121241", "114212", "124112",  # 80
    "124211", "411212", "421112", "421211", "212141",  # 85
    "214121", "412121", "111143", "111341", "131141",  # 90
    "114113", "114311", "411113", "411311", "113141",  # 95
    "114131", "311141", "411131", "211412", "211214",  # 100
    "211232", "2331112",                               # 105
)

# ISO/IEC 16388, Code 39: nine elements b s b s b s b s b, 1 = wide.
CODE39 = {
    "0": "000110100", "1": "100100001", "2": "001100001", "3": "101100000",
    "4": "000110001", "5": "100110000", "6": "001110000", "7": "000100101",
    "8": "100100100", "9": "001100100", "A": "100001001", "B": "001001001",
    "C": "101001000", "D": "000011001", "E": "100011000", "F": "001011000",
    "G": "000001101", "H": "100001100", "I": "001001100", "J": "000011100",
    "K": "100000011", "L": "001000011", "M": "101000010", "N": "000010011",
    "O": "100010010", "P": "001010010", "Q": "000000111", "R": "100000110",
    "S": "001000110", "T": "000010110", "U": "110000001", "V": "011000001",
    "W": "111000000", "X": "010010001", "Y": "110010000", "Z": "011010000",
    "-": "010000101", ".": "110000100", " ": "011000100", "$": "010101000",
    "/": "010100010", "+": "010001010", "%": "000101010", "*": "010010100",
}

# AIM USS Code 93, values 0 to 46: six elements b s b s b s, 9 modules.
# Values 0 to 42 are the Code 39 characters in value order, 43 to 46 the
# shifts ($) (%) (/) (+).
CODE93 = (
    "131112", "111213", "111312", "111411", "121113",  # 0
    "121212", "121311", "111114", "131211", "141111",  # 5
    "211113", "211212", "211311", "221112", "221211",  # 10
    "231111", "112113", "112212", "112311", "122112",  # 15
    "132111", "111123", "111222", "111321", "121122",  # 20
    "131121", "212112", "212211", "211122", "211221",  # 25
    "221121", "222111", "112122", "112221", "122121",  # 30
    "123111", "121131", "311112", "311211", "321111",  # 35
    "112131", "113121", "211131", "121221", "312111",  # 40
    "311121", "122211",                                # 45
)
# Start and stop share one pattern; the stop adds a 1-module termination bar.
CODE93_FRAME = "111141"

# Codabar (AIM USS Codabar): seven elements b s b s b s b, 1 = wide.
CODABAR = {
    "0": "0000011", "1": "0000110", "2": "0001001", "3": "1100000",
    "4": "0010010", "5": "1000010", "6": "0100001", "7": "0100100",
    "8": "0110000", "9": "1001000", "-": "0001100", "$": "0011000",
    ":": "1000101", "/": "1010001", ".": "1010100", "+": "0010101",
    "A": "0011010", "B": "0101001", "C": "0001011", "D": "0001110",
}

# 2 of 5 digit patterns (ISO/IEC 16390 and Industrial 2 of 5): five elements,
# 1 = wide, digits 0 to 9.
TWO_OF_FIVE = (
    "00110", "10001", "01001", "11000", "00101",
    "10100", "01100", "00011", "10010", "01010",
)
# Interleaved 2 of 5 frame, as element widths in modules at 3:1, bar first.
I2OF5_START = "1111"
I2OF5_STOP = "311"
# Industrial 2 of 5 frame, bar first.
INDUSTRIAL_START = "313111"
INDUSTRIAL_STOP = "31113"

# MSI / Modified Plessey: a digit is four bits, most significant first; a bit
# is one bar and one space, bar first.
PLESSEY_BIT = {"1": "21", "0": "12"}
PLESSEY_START = "21"
PLESSEY_STOP = "121"

# USPS POSTNET: five bars per digit, 1 = tall.
POSTNET = (
    "11000", "00011", "00101", "00110", "01001",
    "01010", "01100", "10001", "10010", "10100",
)

# ISO/IEC 15420, EAN/UPC number set A (odd parity, here the L set): widths
# s b s b, 7 modules. Set B (even, G) is set A reversed, still space first;
# set C (R) is set A with bars and spaces swapped, so bar first.
EAN_L = (
    "3211", "2221", "2122", "1411", "1132",
    "1231", "1114", "1312", "1213", "3112",
)
# Auxiliary patterns as module strings, 1 = bar module.
EAN_NORMAL_GUARD = "101"
EAN_CENTRE_GUARD = "01010"
UPCE_END_GUARD = "010101"
ADDON_START = "1011"
ADDON_SEPARATOR = "01"


def ean_g(digit):
    """Set B widths of a digit: the L widths in reverse order."""
    return EAN_L[digit][::-1]


def binary_widths(pattern, wide):
    """Element widths of a two-width pattern (1 = wide) at the given ratio."""
    return tuple(wide if bit == "1" else 1 for bit in pattern)


def two_of_five_widths(digit, wide):
    """Element widths of a 2 of 5 digit with the given wide element width."""
    return binary_widths(TWO_OF_FIVE[digit], wide)


def modules_to_widths(modules):
    """Run lengths of a module string (1 = bar), and whether it starts with a bar."""
    runs = []
    for i, module in enumerate(modules):
        if i and module == modules[i - 1]:
            runs[-1] += 1
        else:
            runs.append(1)
    return "".join(str(r) for r in runs), modules[0] == "1"


def plessey_digit_widths(digit):
    """Element widths of a Modified Plessey digit, its four bits from the top."""
    return "".join(PLESSEY_BIT[bit] for bit in format(digit, "04b"))
