"""The labels both examples print: one symbol of every keyword that zbar and
ZXing-C++ read, at a size a 300 dpi printer draws well."""

# 12 pt gives a 0.265 mm module in every font but DataBar's; EAN/UPC are
# specified at 0.33 mm (15 pt), and DataBar-14 draws 14 modules to the em.
# Three step aside from a 300 dpi printer's pixel rounding: at 15 pt it takes
# UPC-A and UPC-E past ZXing-C++ 1.4's tolerance in one layout or the other,
# and at 12 pt Codabar past its wide-to-narrow limit (docs/testing.md).
POINT_SIZES = {"EAN13": 15, "EAN8": 15, "UPCA": 14, "UPCE": 14, "GS1Databar14": 14, "Codabar": 10,
               "GS1DatabarExpanded": 10}

LABELS = [
    ("EAN13", "400638133393", [1]),
    ("EAN8", "9638507", [1]),
    ("UPCA", "03600029145", [1]),
    ("UPCE", "0123456", [1]),
    ("Code128Auto", "Hello 12345678", []),
    ("Code128A", "STAVEWISE-1", []),
    ("Code128B", "Label 42", []),
    ("Code128C", "12345678", []),
    ("UCCEAN", "(01)12345678901231(10)ABC", [1]),
    ("Code39", "CODE 39", [0]),
    ("Code39ASCII", "Ascii", [0]),
    ("Code93", "CODE93", [1]),
    ("Codabar", "A40156B", []),
    ("I2of5", "1234567890", [0]),
    ("ITF14", "1540014128876", [1, 0]),
    ("GS1Databar14", "0950110153000", []),
    ("GS1DatabarExpanded", "(01)09501101530003(3103)000123", []),
]

# An A4 sheet of 3 x 7 labels of 70 x 42.4 mm, a common label stock.
PAGE_MM = (210, 297)
COLUMNS, ROWS = 3, 7
LABEL_MM = (70, 42.4)


def label_box_mm(index):
    """(page, left, top) of label index, in mm from the page's top left."""
    page, place = divmod(index, COLUMNS * ROWS)
    row, column = divmod(place, COLUMNS)
    left = (PAGE_MM[0] - COLUMNS * LABEL_MM[0]) / 2 + column * LABEL_MM[0]
    top = (PAGE_MM[1] - ROWS * LABEL_MM[1]) / 2 + row * LABEL_MM[1]
    return page, left, top
