#!/usr/bin/python3
"""The Calc add-in in a headless LibreOffice, against the command's bytes.

  calc_test.py functions  the shared corpus through FunctionAccess (STAVEWISE,
                          STAVEWISE.EXACT, STAVEWISE.REASON) and through the
                          service itself, numbers as data and options, the bad
                          values; LibreOffice still alive after them
  calc_test.py sheet      the corpus as formulas in cells of a sheet: recalculated,
                          saved as .ods, reloaded, recalculated, compared
  calc_test.py scan       the template's cell styles on a sheet of every keyword,
                          exported to PDF, rasterized at 300 dpi and decoded

A cell holds Unicode text, and the add-in passes the cell's UTF-8 to the
encoder, so records whose data is not valid UTF-8 cannot be typed into a cell
and are left out (the command takes them as bytes). A saved .ods keeps no
control character but the line feed; the sheet test leaves out the records
that hold others.
Exit status 77 means LibreOffice or python3-uno is missing.
"""
import argparse
import concurrent.futures
import importlib.util
import pathlib
import shutil
import subprocess
import sys
import zipfile

import office
from office import prop

SERVICE = "org.stavewise.calc.Stavewise"
LARGEST_EXACT_INTEGER = 2 ** 53
ADD_IN_CATEGORY = 11  # com.sun.star.sheet.FunctionCategory.ADDIN
# The keywords --gs1 checks (stavewise_keyword_info.gs1_checked).
GS1_CHECKED = {"UCCEAN", "GS1Databar14", "ITF14", "EAN13", "EAN8", "UPCA", "UPCE"}


class Record:
    def __init__(self, record, expected):
        self.keyword, self.raw, self.options = record
        self.hex, verdict = expected.split("\t")
        self.reason = verdict.removeprefix("rejected ") if verdict != "ok" else ""
        try:
            self.data = self.raw.decode("utf-8")
        except UnicodeDecodeError:
            self.data = None

    def __str__(self):
        return f"{self.keyword} {self.raw!r} {self.options}"

    def arguments(self, numbers=False):
        """The call's arguments: options as the command's texts, or as numbers."""
        options = [float(o) if numbers else o for o in self.options]
        return (self.keyword, self.data, *options)

    def numeric_options(self):
        return all(o.strip().lstrip("-").isdigit() for o in self.options)

    def numeric_data(self):
        """Data a number cell carries: digits without a leading zero."""
        return (self.data is not None and self.data.isascii() and self.data.isdigit()
                and not self.data.startswith("0") and int(self.data) <= LARGEST_EXACT_INTEGER)


def corpus(arguments):
    # The corpus as tests/corpus/expected.py, beside it, reads it.
    found = importlib.util.spec_from_file_location("expected", pathlib.Path(arguments.corpus).with_name("expected.py"))
    reader = importlib.util.module_from_spec(found)
    found.loader.exec_module(reader)
    records = list(reader.records(arguments.corpus))
    expected = open(arguments.expected, encoding="ascii").read().splitlines()
    if len(records) != len(expected):
        sys.exit("the corpus and its expected results differ in length")
    return with_gs1_verdicts([Record(record, result) for record, result in zip(records, expected)],
                             arguments.stavewise)


def with_gs1_verdicts(records, stavewise):
    """STAVEWISE.EXACT is `stavewise --exact --gs1`: where --exact accepts the
    data of a keyword the GS1 check covers, its verdict is --gs1's."""
    def verdict(r):
        run = subprocess.run([stavewise, "--gs1", r.keyword.encode(), r.raw, *(o.encode() for o in r.options)],
                             capture_output=True, timeout=30)
        if run.returncode == 4:
            # The refusal is the last line; hints about the arguments may come first.
            r.reason = run.stderr.decode("ascii").rstrip("\n").rsplit("\n", 1)[-1].removeprefix("stavewise: ")
    gs1 = [r for r in records if not r.reason and r.keyword.split("_")[0] in GS1_CHECKED]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(verdict, gs1))
    return records


def command(stavewise, *args):
    """What the command prints, less its final line feed."""
    out = subprocess.run([stavewise, *args], capture_output=True, timeout=30, check=True).stdout
    return out[:-1].decode("utf-8")


class Failures:
    def __init__(self):
        self.lines = []
        self.checked = 0

    def check(self, ok, what):
        self.checked += 1
        if not ok:
            self.lines.append(what)

    def report(self, name):
        for line in self.lines[:30]:
            print("FAIL:", line)
        print(f"{name}: {self.checked - len(self.lines)} passed, {len(self.lines)} failed")
        return 1 if self.lines else 0


def call(access, name, args):
    """The function's text, or the exception Calc's error becomes."""
    try:
        return access.callFunction(name, args)
    except office.IllegalArgumentException as error:
        return error


def hexed(result):
    return result.encode("utf-8").hex() if isinstance(result, str) else repr(result)


def test_functions(office_, records, arguments):
    f = Failures()
    access = office_.create("com.sun.star.sheet.FunctionAccess")
    service = office_.create(SERVICE)
    carried = [r for r in records if r.data is not None]
    for r in carried:
        plain = call(access, "STAVEWISE", r.arguments())
        f.check(hexed(plain) == r.hex, f"STAVEWISE {r}: {hexed(plain)} != {r.hex}")
        exact = call(access, "STAVEWISE.EXACT", r.arguments())
        if r.reason:
            f.check(isinstance(exact, office.IllegalArgumentException), f"STAVEWISE.EXACT {r}: no error but {exact!r}")
            try:
                service.stavewiseExact(*r.arguments(), *[None] * (3 - len(r.options)))
                f.check(False, f"stavewiseExact {r}: no exception")
            except office.IllegalArgumentException as error:
                f.check(error.Message == r.reason, f"stavewiseExact {r}: message {error.Message!r} != {r.reason!r}")
        else:
            f.check(hexed(exact) == r.hex, f"STAVEWISE.EXACT {r}: {hexed(exact)} != {r.hex}")
        reason = call(access, "STAVEWISE.REASON", r.arguments())
        f.check(reason == r.reason, f"STAVEWISE.REASON {r}: {reason!r} != {r.reason!r}")
        if r.options and r.numeric_options():
            numbers = call(access, "STAVEWISE", r.arguments(numbers=True))
            f.check(hexed(numbers) == r.hex, f"STAVEWISE {r} with number options: {hexed(numbers)}")
        if r.numeric_data():
            args = (r.keyword, float(r.data), *r.options)
            number = call(access, "STAVEWISE", args)
            f.check(hexed(number) == r.hex, f"STAVEWISE {r} with number data: {hexed(number)}")
    print(f"corpus: {len(carried)} of {len(records)} records carried by a cell "
          f"({len(records) - len(carried)} hold bytes that are not UTF-8)")

    stavewise = arguments.stavewise
    long_text = "A" * 32767
    # Each row: the call, and the command line it must equal (or None for a
    # Calc error).
    rows = [
        ("the number data as its digits", ("EAN13", 4006381333931.0, 0), ("EAN13", "4006381333931", "0")),
        ("a 15-digit number", ("Code128Auto", 123456789012345.0), ("Code128Auto", "123456789012345")),
        ("a negative number", ("Code128B", -42.0), ("Code128B", "-42")),
        ("an empty text is empty data", ("Code128B", ""), ("Code128B", "")),
        ("an option 1.0 is 1", ("EAN13_ALL", "400638133393", 1.0), ("EAN13_ALL", "400638133393", "1")),
        ("text options read like atoi", ("ITF14", "1234567890123", " 1x", "1"),
         ("ITF14", "1234567890123", " 1x", "1")),
        ("a huge option saturates", ("Code39", "ABC", 1e30), ("Code39", "ABC", "99999999999999999999")),
        ("options not given take defaults", ("ITF14_ALL", "1234567890123"), ("ITF14_ALL", "1234567890123", "0", "0")),
        ("a surplus third option", ("ITF14", "1234567890123", 1, 1, 5), ("ITF14", "1234567890123", "1", "1")),
        ("_ALL is two lines", ("UCCEAN_ALL", "(01)12345678901231(10)ABC", 1),
         ("UCCEAN_ALL", "(01)12345678901231(10)ABC", "1")),
        ("a 32,767-character text", ("Code128B", long_text), ("Code128B", long_text)),
        ("a 32,767-character text, _ALL", ("Codabar_ALL", "1" * 32767), ("Codabar_ALL", "1" * 32767)),
        ("a non-integer data number", ("EAN13", 1.5, 0), None),
        ("a number past 2^53", ("Code128C", 2.0 ** 60), None),
        ("a non-integer option", ("Code39", "ABC", 0.5), None),
        ("an unknown keyword", ("NoSuchCode", "123"), None),
        ("a keyword in the wrong case", ("code128a", "123"), None),
        ("a suffix that is not one of the two", ("Code128A_TXT", "123"), None),
        ("an empty keyword", ("", "123"), None),
        ("a keyword with a NUL", ("EAN13\0", "123", 0), None),
        ("a range as data", ("Code128B", (("a", "b"),)), None),
        ("no data", ("Code128B",), None),
    ]
    for name, args, line in rows:
        got = call(access, "STAVEWISE", args)
        if line is None:
            f.check(isinstance(got, office.IllegalArgumentException), f"{name}: no Calc error but {got!r:.80}")
        else:
            want = command(stavewise, *line)
            f.check(got == want, f"{name}: {got!r:.80} != {want!r:.80}")
    # FunctionAccess turns a boolean into 0 before Calc sees it; the service
    # itself takes booleans as Basic passes them, and the sheet test TRUE().
    for on, option in ((True, "1"), (False, "0")):
        got = service.stavewise("Code39_ALL", "ABC", on, None, None)
        f.check(got == command(stavewise, "Code39_ALL", "ABC", option), f"the boolean {on} as an option: {got!r}")
    f.check(call(access, "STAVEWISE.FONT", ("UPCA_HRT",)) == "Stavewise UPC-A", "STAVEWISE.FONT UPCA_HRT")
    f.check(isinstance(call(access, "STAVEWISE.FONT", ("upca",)), office.IllegalArgumentException),
            "STAVEWISE.FONT of an unknown keyword")
    f.check(call(access, "STAVEWISE.REASON", ("EAN13", "4006381333932", 0)) == command_reason(stavewise),
            "STAVEWISE.REASON of a wrong check digit")
    check_gs1_cases(f, access, pathlib.Path(arguments.corpus).with_name("gs1-cases.tsv"), stavewise)
    check_wizard(f, office_)
    f.check(office_.alive(), "LibreOffice is not alive after the bad values")
    return f.report("calc.functions")


def check_gs1_cases(f, access, table, stavewise):
    """The GS1 check's table, which every host runs: STAVEWISE.REASON gives
    each fault as `stavewise --gs1` does where --exact accepts the data, and
    --exact's reason where it does not; STAVEWISE.EXACT an error for both."""
    for line in table.read_text(encoding="ascii").splitlines():
        if not line or line.startswith("#"):
            continue
        keyword, data, options, fault = line.split("\t")
        args = (keyword, data, *options.split())
        exact = subprocess.run([stavewise, "--exact", *args], capture_output=True, timeout=30)
        want = exact.stderr.decode("ascii").rstrip("\n").removeprefix("stavewise: ")
        if exact.returncode == 0 and fault:
            want = f"{keyword}: {fault}"
        fault = want
        reason = call(access, "STAVEWISE.REASON", args)
        f.check(reason == want, f"STAVEWISE.REASON {args}: {reason!r} != {want!r}")
        exact = call(access, "STAVEWISE.EXACT", args)
        f.check(isinstance(exact, office.IllegalArgumentException) == bool(fault), f"STAVEWISE.EXACT {args}: {exact!r:.80}")


def check_wizard(f, office_):
    """What the Function Wizard shows: every function, described, in the
    Add-In category, with every argument named and described."""
    descriptions = office_.create("com.sun.star.sheet.FunctionDescriptions")
    shown = {}
    for i in range(descriptions.getCount()):
        entry = {p.Name: p.Value for p in descriptions.getByIndex(i)}
        shown[entry["Name"]] = entry
    for name, arguments in (("STAVEWISE", 5), ("STAVEWISE.EXACT", 5), ("STAVEWISE.REASON", 5),
                            ("STAVEWISE.FONT", 1)):
        entry = shown.get(name)
        f.check(entry is not None and entry["Description"] and entry["Category"] == ADD_IN_CATEGORY,
                f"the Function Wizard does not show {name} described in Add-In")
        if entry is None:
            continue
        args = entry["Arguments"]
        f.check(len(args) == arguments and all(a.Name and a.Description for a in args),
                f"{name}: arguments {[(a.Name, a.Description[:20]) for a in args]}")
        # Calc makes every argument of type any optional: the data too.
        f.check(all(a.IsOptional == (i >= 1) for i, a in enumerate(args)), f"{name}: the options are not optional")


def command_reason(stavewise):
    run = subprocess.run([stavewise, "--exact", "EAN13", "4006381333932", "0"], capture_output=True, timeout=30)
    return run.stderr.decode().rstrip("\n").removeprefix("stavewise: ")


def ods_text(text):
    """Text a saved .ods gives back: it drops control characters but the
    line feed, tab included, and turns a carriage return into a line feed."""
    return all(c == "\n" or ord(c) >= 0x20 for c in text)


def fill_sheet(sheet, rows):
    """Each row: keyword, data and options in cells A to E, the formula in F.
    Options that are whole numbers go in as number cells, every other 1 as
    TRUE()."""
    values, formulas, booleans = [], [], []
    for i, r in enumerate(rows):
        options = [float(o) if o.strip().isdigit() else o for o in r.options]
        values.append((r.keyword, r.data, *options, *[""] * (3 - len(options))))
        formulas.append((f"=STAVEWISE({';'.join(f'{c}{i + 1}' for c in 'ABCDE'[:2 + len(options)])})",))
        booleans += [(2 + j, i) for j, o in enumerate(r.options) if o == "1" and i % 2]
    sheet.getCellRangeByPosition(0, 0, 4, len(rows) - 1).setDataArray(tuple(values))
    sheet.getCellRangeByPosition(5, 0, 5, len(rows) - 1).setFormulaArray(tuple(formulas))
    for column, row in booleans:
        sheet.getCellByPosition(column, row).setFormula("=TRUE()")


def compare_sheet(f, sheet, rows, when):
    for i, r in enumerate(rows):
        cell = sheet.getCellByPosition(5, i)
        got = cell.getString()
        f.check(cell.getError() == 0 and hexed(got) == r.hex, f"{when}: row {i + 1} {r}: {hexed(got)} != {r.hex}")


def check_cell_values(f, sheet, row, stavewise):
    """What only a sheet can pass: an empty cell, an error in an argument, a
    boolean cell, a number cell formatted as a date."""
    G, H = f"G{row + 1}", f"H{row + 1}"
    sheet.getCellRangeByName(H).setFormula("=1/0")
    sheet.getCellRangeByName(f"I{row + 1}").setFormula("=NA()")
    sheet.getCellRangeByName(f"J{row + 1}").setFormula("=TRUE()")
    sheet.getCellRangeByName(f"K{row + 1}").setFormula("=DATE(2026;12;21)")
    cases = [  # formula, the command line it equals, or the Calc error it gives
        (f'=STAVEWISE("Code128B";{G})', ("Code128B", "")),
        (f'=STAVEWISE("Code39_ALL";"ABC";{G})', ("Code39_ALL", "ABC", "0")),
        (f'=STAVEWISE("Code39_ALL";"ABC";J{row + 1})', ("Code39_ALL", "ABC", "1")),
        (f'=STAVEWISE("Code128C";K{row + 1})', ("Code128C", "46377")),
        (f'=STAVEWISE("Code128B";{H})', 532),
        (f'=STAVEWISE("Code128B";"x";I{row + 1})', 32767),
        (f'=STAVEWISE({H};"x")', 532),
        (f'=STAVEWISE("Code128B";"x";1.5)', 502),
    ]
    for i, (formula, want) in enumerate(cases):
        cell = sheet.getCellByPosition(12, row + i)  # column M
        cell.setFormula(formula)
        got = cell.getError() or cell.getString()
        if isinstance(want, int):
            f.check(got == want, f"{formula}: {got!r} instead of error {want}")
        else:
            f.check(got == command(stavewise, *want), f"{formula}: {got!r} != stavewise {want}")


def test_sheet(office_, records, arguments):
    f = Failures()
    rows = [r for r in records if r.data is not None and ods_text(r.data)]
    print(f"sheet: {len(rows)} of {len(records)} records ({len(records) - len(rows)} are not UTF-8 or hold "
          "control characters an .ods drops)")
    document = office_.new_sheet()
    sheet = document.Sheets.getByIndex(0)
    fill_sheet(sheet, rows)
    document.calculateAll()
    compare_sheet(f, sheet, rows, "first calculation")
    check_cell_values(f, sheet, len(rows) + 1, arguments.stavewise)
    saved = pathlib.Path(arguments.work).resolve() / "corpus.ods"
    document.storeToURL(saved.as_uri(), (prop("FilterName", "calc8"),))
    document.close(True)
    with zipfile.ZipFile(saved) as ods:
        stored = ods.read("content.xml")
    # Calc writes the name in capitals and reads it in any case.
    f.check(("of:=" + f"{SERVICE}.stavewise(".upper()).encode() in stored, "the .ods does not store the service's name")
    document = office_.load(saved)
    document.calculateAll()
    compare_sheet(f, document.Sheets.getByIndex(0), rows, "after reloading")
    document.close(True)
    f.check(office_.alive(), "LibreOffice is not alive after the sheet")
    return f.report("calc.sheet")


# Each keyword the decoders read: data, options, zbar's and ZXing's names
# for the symbology, and what a scanner must report (Code 39 Full ASCII after
# its shift pairs are undone, GS1 element strings without brackets, DataBar as
# its GTIN-14). Codabar, POSTNET, Modified Plessey, Industrial 2 of 5 and the
# add-ons on their own are read by neither decoder.
SCANNED = [
    ("Code128A", "ABC-123", [], "code128", "Code128", "ABC-123"),
    ("Code128B", "Hello 123", [], "code128", "Code128", "Hello 123"),
    ("Code128C", "12345678", [], "code128", "Code128", "12345678"),
    ("Code128Auto", "AB12345678", [], "code128", "Code128", "AB12345678"),
    ("UCCEAN", "(01)12345678901231", ["1"], "code128", "Code128", "0112345678901231"),
    ("Code39", "CODE-39", ["0"], "code39", "Code39", "CODE-39"),
    ("Code39ASCII", "Full Ascii", ["0"], "code39", "Code39", "Full Ascii"),
    ("Code93", "CODE93", ["1"], "code93", "Code93", "CODE93"),
    ("I2of5", "12345678", ["0"], "i25", "ITF", "12345678"),
    ("ITF14", "1234567890123", ["1", "0"], "i25", "ITF", "12345678901231"),
    ("EAN13", "400638133393", ["0"], "ean13", "EAN-13", "4006381333931"),
    ("UPCA", "03600029145", ["0"], "ean13,upca", "UPC-A", "036000291452"),
    ("EAN8", "9638507", ["0"], "ean8", "EAN-8", "96385074"),
    ("UPCE", "0123456", ["0"], "upce", "UPC-E", "00123457"),
    ("GS1Databar14", "0001234567890", [], "databar", "DataBar", "00012345678905"),
]


def scanned_text(keyword, text):
    """A decoder's text as a scanner in the right mode reports it."""
    if keyword == "Code39ASCII":  # "+A" is "a" in Full ASCII
        text = "".join(c.lower() if i and text[i - 1] == "+" else c for i, c in enumerate(text) if c != "+")
    if keyword == "GS1Databar14":  # zbar puts the AI (01) in front
        text = text.removeprefix("01") if len(text) == 16 else text
    return text


def decoded_zbar(image, symbologies, every=False):
    """The first symbol's text; with every, (type, text) of each symbol
    found by any of zbar's readers."""
    # zbar finds UPC-A only through its EAN-13 reader.
    # Otherwise it reports UPC-A and UPC-E as EAN-13.
    enable = [f"-S{s}.enable" for s in (symbologies or "upca,upce").split(",")]
    run = subprocess.run(["zbarimg", "--quiet", *([] if every else ["--raw", "-Sdisable"]), *enable, str(image)],
                         capture_output=True, timeout=60)
    lines = run.stdout.decode("utf-8", "replace").split("\n")
    if every:
        return [tuple(line.split(":", 1)) for line in lines if ":" in line]
    return lines[0]


def decoded_zxing(image, symbology):
    # Debian 12's ZXingReader asserts on a second sighting of the same
    # DataBar after printing the first; its text is still right.
    run = subprocess.run(["ZXingReader", "-noscale", "-format", symbology, str(image)],
                         capture_output=True, timeout=60)
    for line in run.stdout.decode("utf-8", "replace").splitlines():
        if line.startswith("Text:"):
            return line.split(":", 1)[1].strip()[1:-1]
    return ""


def test_scan(office_, records, arguments):
    f = Failures()
    work = pathlib.Path(arguments.work).resolve()
    template = office_.extension / "template" / "Barcodes" / "labels.ots"
    # Paths.xcu puts the template folder where File > New > Templates looks.
    internal = office_.create("com.sun.star.util.PathSettings").getPropertyValue("Template_internal")
    f.check(any(p.endswith(f"/{office.EXTENSION}/template") for p in internal),
            f"the extension's template folder is not a template path: {internal}")
    document = office_.load(template, template=True)
    families = document.StyleFamilies.getByName("CellStyles")
    sheet = document.Sheets.getByIndex(0)
    access = office_.create("com.sun.star.sheet.FunctionAccess")
    # One symbol on each printed page: Debian 12's ZXingReader gives up on
    # images that hold several.
    sheet.getRows().removeByIndex(0, 100)
    for i, (keyword, data, options, *_) in enumerate(SCANNED):
        font = access.callFunction("STAVEWISE.FONT", (keyword,))
        style = "Barcode " + font.removeprefix("Stavewise ")
        f.check(families.hasByName(style) and families.getByName(style).CharFontName == font,
                f"the template has no cell style {style} in {font}")
        cell = sheet.getCellByPosition(2, i)
        cell.setFormula("=STAVEWISE(\"%s\";\"%s\"%s)" % (keyword, data, "".join(";" + o for o in options)))
        cell.CellStyle = style
        sheet.getRows().getByIndex(i).IsStartOfNewPage = i > 0
    document.calculateAll()
    sheet.getColumns().getByIndex(2).OptimalWidth = True
    for i in range(len(SCANNED)):
        sheet.getRows().getByIndex(i).OptimalHeight = True
    area = sheet.getCellRangeByPosition(2, 0, 2, len(SCANNED) - 1).getRangeAddress()
    sheet.setPrintAreas((area,))
    pdf = work / "labels.pdf"
    document.storeToURL(pdf.as_uri(), (prop("FilterName", "calc_pdf_Export"),))
    document.close(True)
    subprocess.run(["pdftoppm", "-r", "300", "-gray", "-png", str(pdf), str(work / "page")], check=True, timeout=300)
    pages = sorted(work.glob("page-*.png"))
    f.check(len(pages) == len(SCANNED), f"{len(pages)} pages for {len(SCANNED)} symbols")
    for page, (keyword, _, _, zbar, zxing, want) in zip(pages, SCANNED):
        got = scanned_text(keyword, decoded_zbar(page, zbar))
        f.check(got == want, f"zbar {keyword} on {page.name}: {got!r} != {want!r}")
        got = scanned_text(keyword, decoded_zxing(page, zxing))
        f.check(got == want, f"ZXing {keyword} on {page.name}: {got!r} != {want!r}")
    f.check(office_.alive(), "LibreOffice is not alive after the export")
    return f.report("calc.scan")


# The label template as a user fills it: twelve rows of mixed keywords typed
# into it (options left empty, so the template's defaults apply), what both
# readers must report for each, and zbar's and ZXing's names.
FILLED = [
    ("Code128B", "Label 123", "code128", "Code128", "Label 123"),
    ("UCCEAN", "(01)12345678901231", "code128", "Code128", "0112345678901231"),
    ("EAN13", "4006381333931", "ean13", "EAN-13", "4006381333931"),
    ("UPCA", "036000291452", "ean13,upca", "UPC-A", "036000291452"),
    ("EAN8", "96385074", "ean8", "EAN-8", "96385074"),
    ("UPCE", "0123457", "upce", "UPC-E", "00123457"),
    ("ITF14", "1234567890123", "i25", "ITF", "12345678901231"),
    ("GS1Databar14", "0001234567890", "databar", "DataBar", "00012345678905"),
    ("Code39", "CODE-39", "code39", "Code39", "CODE-39"),
    ("Code93", "CODE93", "code93", "Code93", "CODE93"),
    ("I2of5", "12345678", "i25", "ITF", "12345678"),
    ("Code128Auto", "AB12345678", "code128", "Code128", "AB12345678"),
]
KEYWORD, DATA, OPTION1, OPTION2, BARCODE, TEXT, CHECK = range(7)
DPI = 300


def pgm(path):
    """A binary PGM as rows of pixels (pdftoppm -gray writes them)."""
    import numpy
    raw = path.read_bytes()
    fields, position = [], 0
    while len(fields) < 4:
        while raw[position:position + 1].isspace():
            position += 1
        end = position
        while not raw[end:end + 1].isspace():
            end += 1
        fields.append(raw[position:end])
        position = end
    width, height = int(fields[1]), int(fields[2])
    return numpy.frombuffer(raw, numpy.uint8, width * height, position + 1).reshape(height, width)


def write_pgm(path, pixels):
    path.write_bytes(b"P5\n%d %d\n255\n" % (pixels.shape[1], pixels.shape[0]) + pixels.tobytes())


def rasterize(pdf, stem):
    for old in pdf.parent.glob(stem + "-*.pgm"):
        old.unlink()
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", str(pdf), str(pdf.parent / stem)], check=True, timeout=300)
    return sorted(pdf.parent.glob(stem + "-*.pgm"))


def px(hundredths_mm):
    return round(hundredths_mm / 2540 * DPI)


def ink_runs(pixels, x0, x1, top=0):
    """The vertical extents of the ink between x0 and x1: blank pixel rows
    split it."""
    rows = (pixels[top:, x0:x1] < 128).any(axis=1).tolist()
    runs, start = [], None
    for y, inked in enumerate(rows + [False]):
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            runs.append((top + start, top + y))
            start = None
    return runs


def apart(runs):
    """Two identical symbols stacked: the ink splits into two equal halves,
    the second below the first. Overlapping or touching symbols merge runs."""
    half = len(runs) // 2
    if not runs or len(runs) % 2:
        return False
    first, second = runs[:half], runs[half:]
    shift = second[0][0] - first[0][0]
    return first[-1][1] < second[0][0] and all(
        abs((b[0] - a[0]) - shift) <= 3 and abs((b[1] - b[0]) - (a[1] - a[0])) <= 3 for a, b in zip(first, second))


def export_pdf(document, path):
    document.storeToURL(path.as_uri(), (prop("FilterName", document.Identifier == "com.sun.star.text.TextDocument"
                                             and "writer_pdf_Export" or "calc_pdf_Export"),))


def barcode_band(document, sheet):
    """Where the Barcode column prints: the first printed column, from the
    page style's left margin."""
    page = document.StyleFamilies.getByName("PageStyles").getByName("Default")
    width = sheet.getColumns().getByIndex(BARCODE).Width
    return px(page.LeftMargin), px(page.LeftMargin + width), px(page.TopMargin)


def type_row(sheet, row, keyword, data):
    sheet.getCellByPosition(KEYWORD, row).setString(keyword)
    sheet.getCellByPosition(DATA, row).setString(data)


def add_rows(sheet, last_formula_row, last_row):
    """What a user does to add rows below the template's: fill the last
    row's formulas down (the fill handle)."""
    import uno
    down = uno.Enum("com.sun.star.sheet.FillDirection", "TO_BOTTOM")
    sheet.getCellRangeByPosition(BARCODE, last_formula_row, CHECK, last_row).fillAuto(down, 1)


def template_rows(sheet):
    """The template's example rows, below the heading."""
    rows = 1
    while sheet.getCellByPosition(KEYWORD, rows).getString():
        rows += 1
    return rows - 1


def check_examples(f, office_, sheet, keywords, stavewise):
    """Every example row: one per font family, its barcode the command's
    with the Keywords sheet's defaults, in the family's cell style, with no
    change to its data."""
    access = office_.create("com.sun.star.sheet.FunctionAccess")
    defaults = {}
    while keywords.getCellByPosition(0, len(defaults) + 1).getString():
        defaults[keywords.getCellByPosition(0, len(defaults) + 1).getString()] = len(defaults) + 1
    fonts = set()
    for row in range(1, template_rows(sheet) + 1):
        keyword, data = (sheet.getCellByPosition(c, row).getString() for c in (KEYWORD, DATA))
        at = defaults[keyword]
        options = [keywords.getCellByPosition(c, at).getString() or "0" for c in (5, 8)]
        if keywords.getCellByPosition(6, at).getString() == str(len(data)):
            options[0] = "1"
        line = [keyword, data, *options]
        f.check(sheet.getCellByPosition(BARCODE, row).getString() == command(stavewise, *line),
                f"example row {row + 1}: {line} is not the command's symbol")
        f.check(sheet.getCellByPosition(CHECK, row).getString() == "", f"example row {row + 1}: changes {line}")
        fonts.add(access.callFunction("STAVEWISE.FONT", (keyword,)))
    f.check(len(fonts) == template_rows(sheet), f"{template_rows(sheet)} example rows for {len(fonts)} fonts")
    return fonts


def test_labels(office_, records, arguments):
    if not (office.PROGRAM / "libcalclo.so").exists():
        office.skip("the mail merge needs LibreOffice's spreadsheet database driver (Debian: libreoffice-base-drivers)")
    f = Failures()
    work = pathlib.Path(arguments.work).resolve()
    # A copy of the installed template, opened as File > New opens it.
    template = work / "labels.ots"
    template.write_bytes((office_.extension / "template" / "Barcodes" / "labels.ots").read_bytes())
    document = office_.load(template, template=True)
    sheet, keywords = document.Sheets.getByName("Labels"), document.Sheets.getByName("Keywords")
    examples = template_rows(sheet)
    families = check_examples(f, office_, sheet, keywords, arguments.stavewise)

    # Twelve rows typed over the example rows, one left blank between them.
    blank = 5
    rows = [r for r in range(1, examples + 1) if r != blank][:len(FILLED)]
    for row in range(1, examples + 1):
        type_row(sheet, row, "", "")
    for row, (keyword, data, *_) in zip(rows, FILLED):
        type_row(sheet, row, keyword, data)
    for row in range(1, examples + 1):
        check = sheet.getCellByPosition(CHECK, row).getString()
        f.check(check == "", f"row {row + 1}: the check column says {check!r}")
    printed = [sheet.getCellByPosition(c, blank).getString() for c in (BARCODE, TEXT, CHECK)]
    f.check(printed == [""] * 3, f"a blank row is not blank: {printed}")
    x0, x1, top = barcode_band(document, sheet)
    heading = px(sheet.getRows().getByIndex(0).Height)
    pdf = work / "filled.pdf"
    export_pdf(document, pdf)
    pages = rasterize(pdf, "filled")
    symbols = []  # (page, its pixels, the symbol's ink rows), in the order of the rows
    for i, page in enumerate(pages):
        pixels = pgm(page)
        runs = ink_runs(pixels, x0, x1, top + heading if i == 0 else 0)
        f.check(runs, f"page {i + 1} of {len(pages)} prints no symbol")
        symbols += [(page, pixels, run) for run in runs]
    # zbar reads each page whole; every symbol once, nothing else.
    found = sorted(zbar_text(*symbol) for page in pages for symbol in decoded_zbar(page, "", every=True))
    want = sorted(w for *_, w in FILLED)
    f.check(found == want, f"zbar on the pages: {found} != {want}")
    f.check(len(symbols) == len(FILLED), f"{len(symbols)} symbols printed for {len(FILLED)} rows")
    for (page, pixels, (y0, y1)), (keyword, data, _, zxing, want) in zip(symbols, FILLED):
        crop = work / f"symbol-{keyword}.pgm"
        write_pgm(crop, numpy_pad(pixels[y0:y1, x0:x1]))
        got = scanned_text(keyword, decoded_zxing(crop, zxing))
        f.check(got == want, f"ZXing {keyword} {data} on {page.name}: {got!r} != {want!r}")
    # The data changed notice, and a keyword that is none.
    # The data changed notice; keywords that are none, or that the sheet
    # does not list, are errors and draw no symbol.
    for keyword, data in (("EAN13", "4006381333932"), ("Code39", "code-39"), ("EAN-13", "4006381333931"),
                          ("EAN13_HRT", "4006381333931")):
        type_row(sheet, blank, keyword, data)
        options = [str(o) for o in template_options(keyword, data)]
        reason = subprocess.run([arguments.stavewise, "--exact", keyword, data, *options], capture_output=True,
                                timeout=30).stderr.decode().rstrip("\n").removeprefix("stavewise: ")
        barcode = sheet.getCellByPosition(BARCODE, blank)
        if keyword in ("EAN-13", "EAN13_HRT"):
            want = "No symbol: the keyword or an option is not valid (see the sheet Keywords)."
            f.check(barcode.getError() != 0, f"{keyword}: the barcode cell is {barcode.getString()!r}, not an error")
        else:
            want = f"{reason}. The symbol carries {command(arguments.stavewise, keyword + '_HRT', data, *options)}."
        got = sheet.getCellByPosition(CHECK, blank).getString()
        f.check(got == want, f"the check column for {keyword} {data}: {got!r} != {want!r}")
    document.close(True)

    check_heights(f, office_, template, families, arguments, work)
    check_writer(f, office_, families, arguments, work)
    check_merge(f, office_, template, arguments, work)
    check_databar(f, office_, template, arguments, work)
    check_stacked_in_writer(f, office_, arguments, work)
    check_stacked_in_calc(f, office_, template, arguments, work)
    check_matrix(f, office_, template, arguments, work)
    check_envelopes(f, office_, template, arguments, work)
    f.check(office_.alive(), "LibreOffice is not alive after the labels")
    return f.report("calc.labels")


def zbar_text(symbology, text):
    """zbar's text as a scanner reports it: DataBar without zbar's (01)."""
    return text[2:] if symbology == "DataBar" and len(text) == 16 else text


def numpy_pad(pixels):
    """The crop with a white border, so the quiet zones are whole."""
    import numpy
    return numpy.pad(pixels, 40, constant_values=255)


# Each font family's symbol, for the stacking checks: a keyword, data and
# options the family draws.
STACKED = {
    "Stavewise Codabar": ("Codabar", "A40156B"), "Stavewise Code 39": ("Code39", "CODE-39"),
    "Stavewise Code 93": ("Code93", "CODE93"), "Stavewise Code 128": ("Code128B", "Label 123"),
    "Stavewise EAN Add-on": ("EXT5", "52495"), "Stavewise Interleaved 2 of 5": ("I2of5", "12345678"),
    "Stavewise Industrial 2 of 5": ("Industrial2of5", "12345"),
    "Stavewise Modified Plessey": ("ModifiedPlessy", "1234"), "Stavewise UPC-A": ("UPCA", "036000291452"),
    "Stavewise EAN": ("EAN13", "4006381333931"), "Stavewise POSTNET": ("POSTNET", "12345"),
    "Stavewise DataBar": ("GS1Databar14", "0001234567890"), "Stavewise ITF-14": ("ITF14", "1234567890123"),
    "Stavewise Intelligent Mail": ("IntelligentMail", "01234567094987654321-01234567891"),
    "Stavewise DataBar Expanded": ("GS1DatabarExpanded", "(01)98898765432106(3103)001750(15)270131"),
    # A GTIN alone: its text line fits the Text column, as the stacking check needs.
    "Stavewise Matrix": ("GS1DigitalLinkQR", "(01)09506000134352"),
}


def check_stacks(f, pdf, x0, x1, tops, families, when):
    """Each page holds two rows or paragraphs of one family's symbol."""
    pages = rasterize(pdf, pdf.stem)
    f.check(len(pages) == len(families), f"{when}: {len(pages)} pages for {len(families)} families")
    for page, family, top in zip(pages, families, tops):
        runs = ink_runs(pgm(page), x0, x1, top)
        f.check(apart(runs), f"{when}: two stacked symbols in {family} touch or overlap ({page.name}: {runs})")


def check_heights(f, office_, template, families, arguments, work):
    """Two rows of each family's symbol, one family to a page, over the
    template's rows and on into rows a user adds below them; in the other
    order too, so that each family is in both; and after Optimal Height."""
    f.check(set(families) == set(STACKED), f"the stacking table misses fonts: {set(families) ^ set(STACKED)}")
    for order in (sorted(families), sorted(families, reverse=True)):
        document = office_.load(template, template=True)
        sheet = document.Sheets.getByName("Labels")
        examples = template_rows(sheet)
        last = 2 * len(order)
        add_rows(sheet, examples, last)
        for i, family in enumerate(order):
            for row in (2 * i + 1, 2 * i + 2):
                type_row(sheet, row, *STACKED[family])
            sheet.getRows().getByIndex(2 * i + 1).IsStartOfNewPage = i > 0
        x0, x1, top = barcode_band(document, sheet)
        tops = [top + px(sheet.getRows().getByIndex(0).Height)] + [top] * (len(order) - 1)
        where = f"Calc, {order[0]} first, rows 2 to {examples + 1} the template's and rows to {last + 1} added"
        pdf = work / f"stacked-{order[0].split()[-1]}.pdf"
        export_pdf(document, pdf)
        check_stacks(f, pdf, x0, x1, tops, order, where)
        rows = sheet.getRows()
        for row in range(last + 1):
            rows.getByIndex(row).OptimalHeight = True
        pdf = work / f"optimal-{order[0].split()[-1]}.pdf"
        export_pdf(document, pdf)
        check_stacks(f, pdf, x0, x1, tops, order, where + ", after Optimal Height")
        document.close(True)


def check_writer(f, office_, families, arguments, work):
    """The same pairs as paragraphs in Writer, single-spaced."""
    import uno
    families = sorted(families)
    document = office_.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (prop("Hidden", True),))
    text = document.Text
    cursor = text.createTextCursor()
    single = uno.createUnoStruct("com.sun.star.style.LineSpacing")
    single.Mode, single.Height = 0, 100  # PROP: 100 %
    page_before = uno.Enum("com.sun.star.style.BreakType", "PAGE_BEFORE")
    access = office_.create("com.sun.star.sheet.FunctionAccess")
    # The template's sizes (its Keywords sheet).
    size = {"Stavewise EAN": 15, "Stavewise UPC-A": 15, "Stavewise EAN Add-on": 15, "Stavewise ITF-14": 24,
            "Stavewise DataBar Expanded": 12.6}
    for i, family in enumerate(families):
        keyword, data = STACKED[family]
        symbol = access.callFunction("STAVEWISE", (keyword, data, *template_options(keyword, data)))
        for j in range(2):
            if i or j:
                text.insertControlCharacter(cursor, 0, False)  # PARAGRAPH_BREAK
            start = cursor.getStart()
            text.insertString(cursor, symbol, False)
            cursor.gotoRange(start, True)
            cursor.CharFontName, cursor.CharHeight = family, size.get(family, 12)
            cursor.ParaLineSpacing, cursor.ParaTopMargin, cursor.ParaBottomMargin = single, 0, 0
            cursor.ParaAdjust = uno.Enum("com.sun.star.style.ParagraphAdjust", "LEFT")
            cursor.BreakType = page_before if i and not j else uno.Enum("com.sun.star.style.BreakType", "NONE")
            cursor.collapseToEnd()
    page = document.StyleFamilies.getByName("PageStyles").getByName("Standard")
    x0, x1 = px(page.LeftMargin), px(page.Width - page.RightMargin)
    pdf = work / "writer.pdf"
    export_pdf(document, pdf)
    document.close(True)
    check_stacks(f, pdf, x0, x1, [0] * len(families), families, "Writer, single spacing")


def template_options(keyword, data):
    """The template's defaults, as docs/calc.md states them."""
    if keyword == "ITF14":
        return (1 if len(data) == 13 else 0, 0)
    if keyword in ("Code93", "ModifiedPlessy", "UPCA", "UPCE", "EAN13", "EAN8"):
        return (1,)
    return (0,) if keyword in ("Code39", "Code39ASCII", "I2of5", "Industrial2of5", "UCCEAN") else ()


# A label sheet as File > New > Labels lays it out: A4, 3 x 7 labels of
# 63.5 x 38.1 mm, in hundredths of a millimetre.
LABEL = {"width": 6350, "height": 3810, "left": 725, "top": 1515, "pitch": 6604, "columns": 3, "rows": 7}
# What each merge sheet holds: one font family to a sheet.
MERGED = {
    "Labels": ("Stavewise EAN", 15, [("EAN13", "4006381333931", "ean13", "EAN-13", "4006381333931"),
                                     ("EAN8", "96385074", "ean8", "EAN-8", "96385074"),
                                     ("UPCE", "0123457", "upce", "UPC-E", "00123457"),
                                     ("EAN13", "9780201379624", "ean13", "EAN-13", "9780201379624")]),
    "Code 128": ("Stavewise Code 128", 12, [("Code128B", "Label 123", "code128", "Code128", "Label 123"),
                                            ("UCCEAN", "(01)12345678901231", "code128", "Code128",
                                             "0112345678901231")]),
}


def label_document(office_, source, table, font, size, path):
    """The README's File > New > Labels: a frame per label holding the
    Barcode field, set in the family's font, and below it the Text field;
    each label after the first begins with a Next record field."""
    import uno
    document = office_.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (prop("Hidden", True),))
    page = document.StyleFamilies.getByName("PageStyles").getByName("Standard")
    page.Width, page.Height = 21000, 29700
    single = uno.createUnoStruct("com.sun.star.style.LineSpacing")
    single.Mode, single.Height = 0, 100
    at_page = uno.Enum("com.sun.star.text.TextContentAnchorType", "AT_PAGE")

    def field(column):
        master = document.createInstance("com.sun.star.text.fieldmaster.Database")
        master.DataBaseName, master.DataTableName, master.DataColumnName = source, table, column
        master.DataCommandType = 0  # TABLE
        content = document.createInstance("com.sun.star.text.TextField.Database")
        content.attachTextFieldMaster(master)
        return content

    for i in range(LABEL["columns"] * LABEL["rows"]):
        frame = document.createInstance("com.sun.star.text.TextFrame")
        frame.AnchorType = at_page
        frame.setPropertyValue("AnchorPageNo", 1)
        size_ = uno.createUnoStruct("com.sun.star.awt.Size", LABEL["width"], LABEL["height"])
        frame.Size = size_
        frame.FrameIsAutomaticHeight = False
        frame.HoriOrient, frame.VertOrient = 0, 0  # NONE: at the positions given
        frame.HoriOrientRelation = frame.VertOrientRelation = 7  # PAGE_FRAME
        frame.HoriOrientPosition = LABEL["left"] + (i % LABEL["columns"]) * LABEL["pitch"]
        frame.VertOrientPosition = LABEL["top"] + (i // LABEL["columns"]) * LABEL["height"]
        no_line = uno.createUnoStruct("com.sun.star.table.BorderLine2")
        for side in ("Left", "Right", "Top", "Bottom"):
            frame.setPropertyValue(side + "Border", no_line)
            frame.setPropertyValue(side + "BorderDistance", 200)
        document.Text.insertTextContent(document.Text.getEnd(), frame, False)
        text = frame.Text
        cursor = text.createTextCursor()
        cursor.ParaLineSpacing, cursor.ParaTopMargin, cursor.ParaBottomMargin = single, 0, 0
        if i:
            nextset = document.createInstance("com.sun.star.text.TextField.DatabaseNextSet")
            nextset.DataBaseName, nextset.DataTableName, nextset.DataCommandType = source, table, 0
            nextset.Condition = "TRUE"
            text.insertTextContent(cursor, nextset, False)
        start = cursor.getEnd()
        text.insertTextContent(cursor, field("Barcode"), False)
        cursor.gotoRange(start, True)
        cursor.CharFontName, cursor.CharHeight = font, size
        cursor.collapseToEnd()
        text.insertControlCharacter(cursor, 0, False)
        cursor.CharFontName, cursor.CharHeight = "DejaVu Sans", 9
        text.insertTextContent(cursor, field("Text"), False)
    document.storeToURL(path.as_uri(), (prop("FilterName", "writer8"),))
    document.close(True)


def check_merge(f, office_, template, arguments, work):
    """The README's mail merge: the filled sheet saved, one font family to a
    sheet; registered as a data source; a label document per sheet merged
    from it. Every label scans as typed, and no digit prints twice."""
    document = office_.load(template, template=True)
    sheets = document.Sheets
    sheets.copyByName("Labels", "Code 128", 1)
    for table, (_, _, rows) in MERGED.items():
        sheet = sheets.getByName(table)
        for row in range(1, template_rows(sheet) + 1):
            type_row(sheet, row, "", "")
        # The rows of other families removed, as a user keeps one family.
        sheet.getRows().removeByIndex(len(rows) + 1, 20)
        for row, (keyword, data, *_) in enumerate(rows, 1):
            type_row(sheet, row, keyword, data)
    register_data_source(office_, document, work, "labels")
    for table, (font, size, rows) in MERGED.items():
        name = table.replace(" ", "")
        labels = work / f"labels-{name}.odt"
        label_document(office_, "labels", table, font, size, labels)
        merge = office_.create("com.sun.star.text.MailMerge")
        for key, value in (("DataSourceName", "labels"), ("Command", table), ("CommandType", 0),
                           ("DocumentURL", labels.as_uri()), ("OutputType", 4)):  # SHELL: the merged document
            merge.setPropertyValue(key, value)
        merged = merge.execute(())
        readable = {}
        frames = merged.TextFrames
        for i in range(frames.getCount()):
            frame = frames.getByIndex(i)
            plain = []
            for paragraph in frame.Text.createEnumeration():
                for portion in paragraph.createEnumeration():
                    if not portion.CharFontName.startswith("Stavewise"):
                        plain.append(portion.getString())
            readable[(frame.HoriOrientPosition, frame.VertOrientPosition)] = "".join(plain)
        pdf = work / f"merged-{name}.pdf"
        export_pdf(merged, pdf)
        merged.close(True)
        pages = rasterize(pdf, pdf.stem)
        f.check(len(pages) == 1, f"merge of {table}: {len(pages)} pages for {len(rows)} labels")
        pixels = pgm(pages[0])
        for i in range(LABEL["columns"] * LABEL["rows"]):
            x = LABEL["left"] + (i % LABEL["columns"]) * LABEL["pitch"]
            y = LABEL["top"] + (i // LABEL["columns"]) * LABEL["height"]
            crop = pixels[px(y):px(y + LABEL["height"]), px(x):px(x + LABEL["width"])]
            text = readable.get((x, y), "")
            if i >= len(rows):
                f.check(not (crop < 128).any() and not text, f"merge of {table}: label {i + 1} is not blank")
                continue
            keyword, data, zbar, zxing, want = rows[i]
            image = work / f"label-{name}-{i + 1}.pgm"
            write_pgm(image, numpy_pad(crop))
            for reader, got in (("zbar", decoded_zbar(image, zbar)), ("ZXing", decoded_zxing(image, zxing))):
                f.check(scanned_text(keyword, got) == want, f"merge of {table}: {reader} label {i + 1}: "
                                                            f"{got!r} != {want!r}")
            # The retail fonts draw the digits; the Text field is empty for them.
            hrt = command(arguments.stavewise, keyword + "_HRT", data, *map(str, template_options(keyword, data)))
            printed = "" if font == "Stavewise EAN" else hrt
            f.check(text == printed, f"merge of {table}: label {i + 1} prints {text!r} beside the symbol, "
                                     f"not {printed!r}")


# DataBar Expanded as fresh food and coupons carry it, typed into the
# template: what ZXing-C++ reports (after the symbology identifier) and what
# zbar reports (the element strings without brackets; each ends in the one AI
# of variable length, so no separator stands between them).
EXPANDED = [
    ("(01)09501101530003(3103)000123", "01095011015300033103000123"),
    ("(01)09501101530003(15)271231(3922)1295", "01095011015300031527123139221295"),
    ("(01)09501101530003(3103)001750(17)270115(3922)0899", "010950110153000331030017501727011539220899"),
    ("(8110)106141416543213500110000310123196000", "8110106141416543213500110000310123196000"),
]
# The template's own size (None) at 300 dpi; `stavewise --sizes 203`'s 2 and
# 3 dots a module at 203 dpi, rasterized without anti-aliasing as a thermal
# head prints.
EXPANDED_PRINTS = [(None, 300, []), (9.93, 203, ["-aa", "no", "-aaVector", "no"]),
                   (14.90, 203, ["-aa", "no", "-aaVector", "no"]), (19.86, 203, ["-aa", "no", "-aaVector", "no"])]
# Calc's 14.90 pt coupon at 203 dpi has bars and spaces a dot or two off
# their 3-dot modules (Calc's glyph positions); Debian 12's ZXing-C++ 1.4
# finds no symbol in it, where zbar reads it and both read it at 9.93 and
# 19.86 pt. It must never read another text.
ZXING_MISSES = {(14.90, "(8110)106141416543213500110000310123196000")}
# Read by no reader Debian 12 has: compared module by module with libzint's
# (zint's symbology numbers), from Calc's print at the template's size and
# from Writer's at 12 pt.
STACKED_CASES = [("GS1DatabarExpandedStacked", "(01)09501101530003(3103)001750(3922)0899(17)270115", s, 81)
                 for s in ("2", "4", "8")]
LIMITED_CASES = [("GS1DatabarLimited", g, None, 30) for g in ("0950110153000", "1999999999999")]
MODULE_DOTS = 1200 * 12 / 72 / 14  # a module at 12 pt, at 1200 dpi


def decoded_zxing_identified(image, symbology):
    """ZXingReader's symbology identifier and text of the symbol."""
    run = subprocess.run(["ZXingReader", "-noscale", "-format", symbology, str(image)],
                         capture_output=True, timeout=60)
    fields = dict(line.split(":", 1) for line in run.stdout.decode("utf-8", "replace").splitlines() if ":" in line)
    return fields.get("Identifier", "").strip() + fields.get("Text", "").strip()[1:-1]


def libzint_rows(symbology, data, columns):
    """libzint's modules (zint --dump, Debian: zint), row by row; the dump
    pads each row with spaces to whole hex digits."""
    if not shutil.which("zint"):
        raise RuntimeError("zint, libzint's command line, is not installed (Debian: zint)")
    run = subprocess.run(["zint", "-b", str(symbology), "--gs1parens", *(["--cols=" + columns] if columns else []),
                          "--dump", "-d", data], capture_output=True, timeout=30, check=True)
    return ["".join(format(int(h, 16), f"0{4 * len(h)}b") for h in line.split()) for line in run.stdout.decode().splitlines()]


def ink_columns(bits):
    """The first and past the last column with ink."""
    import numpy
    columns = numpy.flatnonzero(bits.any(axis=0))
    return columns[0], columns[-1] + 1


def sampled(pixels, first, module, count):
    """The distinct module rows of a symbol, top to bottom: each pixel row
    from FIRST read as runs of ink and space, each run rounded to whole
    modules, COUNT modules a row; a row kept where it holds for a third of
    a module (a row edge may fall a dot apart from glyph to glyph). Writer
    places glyphs at whole twips (1/1440 in): a long row's grid drifts by a
    fraction of a module, and where two bars meet a one-dot gap may open,
    which no printer prints and this reading ignores."""
    import numpy
    start = max(0, round(first))
    rows, last, run = [], None, 0
    for line in pixels[:, start:]:
        edges = numpy.flatnonzero(numpy.diff(line.astype(numpy.int8))) + 1
        bounds = [0, *edges.tolist(), len(line)]
        runs = []  # [ink, dots]; a run under half a module joins the one before
        for a, b in zip(bounds, bounds[1:]):
            if runs and (b - a < module / 2 or runs[-1][0] == bool(line[a])):
                runs[-1][1] += b - a
            else:
                runs.append([bool(line[a]), b - a])
        text = "".join(("1" if ink else "0") * max(1, round(dots / module)) for ink, dots in runs)
        text = (text + "0" * count)[:count]
        run = run + 1 if text == last else 1
        last = text
        if run == max(2, int(module / 3)) and (not rows or rows[-1] != text):
            rows.append(text)
    return rows


def ink_bands(inked, gap=0):
    """Runs of True in INKED, joined across gaps of up to GAP Falses."""
    runs, start, blank = [], None, 0
    for y, ink in enumerate(list(inked) + [False] * (gap + 1)):
        if ink:
            start, blank = (y if start is None else start), 0
        elif start is not None:
            blank += 1
            if blank > gap:
                runs.append((start, y - blank + 1))
                start, blank = None, 0
    return runs


def register_data_source(office_, document, work, name):
    """The spreadsheet saved as WORK/NAME.ods and closed, then what Writer's
    Edit > Exchange Database > Browse does with it: a database file beside it,
    registered under the file's name, for a mail merge to read."""
    ods = work / f"{name}.ods"
    document.storeToURL(ods.as_uri(), (prop("FilterName", "calc8"),))
    document.close(True)
    context = office_.create("com.sun.star.sdb.DatabaseContext")
    source = context.createInstance()
    source.URL = "sdbc:calc:" + ods.as_uri()
    source.DatabaseDocument.storeAsURL((work / f"{name}.odb").as_uri(), ())
    if context.hasByName(name):
        context.revokeObject(name)
    context.registerObject(name, source)


def pbm_at_1200(pdf, page, stem, crop=()):
    """Page `page` of a PDF as pdftoppm draws it at 1200 dpi without
    anti-aliasing, cut to crop (-x, -y, -W, -H) when given: the PBM's path."""
    cut = [str(v) for pair in zip(("-x", "-y", "-W", "-H"), crop) for v in pair]
    subprocess.run(["pdftoppm", "-r", "1200", "-mono", "-aa", "no", "-aaVector", "no",
                    "-f", str(page), "-l", str(page), *cut, "-singlefile", str(pdf), str(stem)],
                   check=True, timeout=120)
    return stem.with_suffix(".pbm")


def read_pbm(path):
    """A PBM from pdftoppm -mono as rows of booleans, True for ink."""
    import numpy
    header = path.read_bytes().split(b"\n", 2)
    width, height = map(int, header[1].split())
    return numpy.unpackbits(numpy.frombuffer(header[2], numpy.uint8)).reshape(height, -1)[:, :width].astype(bool)


def check_modules(f, bits, cases, gap, where, module_dots=MODULE_DOTS):
    """Each symbol in BITS (1200 dpi, one above the other) read back module
    by module: its distinct rows against libzint's, its module module_dots
    wide (12 pt's unless given)."""
    runs = ink_bands(bits.any(axis=1), gap=gap)
    f.check(len(runs) == len(cases), f"{where}: {len(runs)} symbols printed for {len(cases)}")
    for (y0, y1), (keyword, data, segments, symbology) in zip(runs, cases):
        what = f"{keyword} {data} {segments or ''} from {where}"
        wanted = libzint_rows(symbology, data, segments and str(int(segments) // 2))
        ones = [i for r in wanted for i, c in enumerate(r) if c == "1"]
        first, last = ink_columns(bits[y0:y1])
        module = (last - first) / (max(ones) + 1 - min(ones))
        f.check(abs(module - module_dots) < 0.2, f"{what}: {module:.2f} dots a module, not {module_dots:.2f}")
        deduped = [r for i, r in enumerate(wanted) if i == 0 or r != wanted[i - 1]]
        got = sampled(bits[y0:y1], first - min(ones) * module, module, len(wanted[0]))
        f.check(got == deduped, f"{what}: the printed rows are not libzint's:\n" +
                "\n".join(got) + "\nlibzint:\n" + "\n".join(deduped))


def check_stacked_in_writer(f, office_, arguments, work):
    """Expanded Stacked at 12 pt in Writer, single-spaced, a blank line
    between symbols; its lines must stack without a gap."""
    import uno
    document = office_.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (prop("Hidden", True),))
    text = document.Text
    cursor = text.createTextCursor()
    single = uno.createUnoStruct("com.sun.star.style.LineSpacing")
    single.Mode, single.Height = 0, 100
    lines = []
    for keyword, data, segments, _ in STACKED_CASES:
        lines += command(arguments.stavewise, keyword, data, segments).split("\n") + [""]
    for i, line in enumerate(lines):
        if i:
            text.insertControlCharacter(cursor, 0, False)  # PARAGRAPH_BREAK
        start = cursor.getStart()
        text.insertString(cursor, line, False)
        cursor.gotoRange(start, True)
        cursor.CharFontName, cursor.CharHeight = "Stavewise DataBar Expanded", 12
        cursor.ParaLineSpacing, cursor.ParaTopMargin, cursor.ParaBottomMargin = single, 0, 0
        cursor.collapseToEnd()
    pdf = work / "stacked-writer.pdf"
    export_pdf(document, pdf)
    document.close(True)
    stem = work / "stacked-writer"
    check_modules(f, read_pbm(pbm_at_1200(pdf, 1, stem)), STACKED_CASES, 0, "Writer's PDF")


def check_stacked_in_calc(f, office_, template, arguments, work):
    """Expanded Stacked typed into the template's rows, the segments in
    Option 1, after Optimal Height: Calc's PDF at 1200 dpi read back module
    by module against libzint's, the module the style's size."""
    document = office_.load(template, template=True)
    sheet = document.Sheets.getByName("Labels")
    rows = sheet.getRows()
    rows.removeByIndex(len(STACKED_CASES) + 1, template_rows(sheet) - len(STACKED_CASES))
    for row, (keyword, data, segments, _) in enumerate(STACKED_CASES, 1):
        type_row(sheet, row, keyword, data)
        sheet.getCellByPosition(OPTION1, row).setString(segments)
    for row in range(len(STACKED_CASES) + 1):
        rows.getByIndex(row).OptimalHeight = True
    size = document.StyleFamilies.getByName("CellStyles").getByName("Barcode DataBar Expanded").CharHeight
    x0, x1, top = barcode_band(document, sheet)
    below_heading = 4 * (top + px(rows.getByIndex(0).Height))
    pdf = work / "stacked-calc.pdf"
    export_pdf(document, pdf)
    document.close(True)
    stem = work / "stacked-calc"
    bits = read_pbm(pbm_at_1200(pdf, 1, stem))[below_heading:, 4 * x0:4 * x1]
    # Calc places a cell's lines up to 0.05 mm (2 dots) off their pitch. Where
    # one falls lower, a light pixel row can open under the separator rows,
    # whose modules are the complement of the row below: light against light,
    # which no reader sees, but it would split the symbol here.
    check_modules(f, bits, STACKED_CASES, 3, f"Calc's PDF at {size:g} pt", 1200 * size / 72 / 14)


def check_databar(f, office_, template, arguments, work):
    """DataBar Expanded typed into the template's rows, printed by Calc to
    PDF with the cell style at its size and then at the 203 dpi sizes: each
    symbol read by ZXing-C++ as ]e0 and its element strings, and by zbar.
    Limited on a second page, rasterized at 1200 dpi and read back module
    by module against libzint's modules."""
    document = office_.load(template, template=True)
    sheet = document.Sheets.getByName("Labels")
    rows = [("GS1DatabarExpanded", data, None) for data, _ in EXPANDED] + [m[:3] for m in LIMITED_CASES]
    # The rows a user does not need deleted (docs/calc.md: not emptied).
    sheet.getRows().removeByIndex(len(rows) + 1, template_rows(sheet))
    for row, (keyword, data, segments) in enumerate(rows, 1):
        type_row(sheet, row, keyword, data)
        if segments:
            sheet.getCellByPosition(OPTION1, row).setString(segments)
        sheet.getRows().getByIndex(row).IsStartOfNewPage = row == len(EXPANDED) + 1
    area = sheet.getCellRangeByPosition(BARCODE, 0, BARCODE, len(rows)).getRangeAddress()
    sheet.setPrintAreas((area,))
    # A label printer's sizes are set where a user sets them: in the style.
    style = document.StyleFamilies.getByName("CellStyles").getByName("Barcode DataBar Expanded")
    template_size = style.CharHeight
    for size, dpi, antialias in EXPANDED_PRINTS:
        size = size or template_size
        style.CharHeight = size
        document.calculateAll()
        sheet.getColumns().getByIndex(BARCODE).OptimalWidth = True
        for row in range(len(rows) + 1):
            sheet.getRows().getByIndex(row).OptimalHeight = True
        x0, x1, top = barcode_band(document, sheet)
        heading = px(sheet.getRows().getByIndex(0).Height)
        name = f"databar-{size:g}pt".replace(".", "_")
        pdf = work / f"{name}.pdf"
        export_pdf(document, pdf)
        pages = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, timeout=30).stdout.decode()
        f.check("Pages:           2" in pages, f"DataBar at {size} pt: not 2 pages printed: {pages}")
        stem = work / name
        subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", *antialias, "-f", "1", "-l", "1", "-singlefile",
                        str(pdf), str(stem)], check=True, timeout=120)
        pixels = pgm(stem.with_suffix(".pgm"))
        scale = dpi / DPI
        left, right = round(x0 * scale), round(x1 * scale)
        runs = ink_runs(pixels, left, right, round((top + heading) * scale))
        f.check(len(runs) == len(EXPANDED), f"DataBar at {size} pt, {dpi} dpi: {len(runs)} symbols for {len(EXPANDED)}")
        for n, ((y0, y1), (data, zbar)) in enumerate(zip(runs, EXPANDED)):
            crop = work / f"{name}-{n + 1}.pgm"
            write_pgm(crop, numpy_pad(pixels[y0:y1, left:right]))
            where = f"DataBar Expanded {data} at {size} pt, {dpi} dpi"
            got = decoded_zxing_identified(crop, "DataBarExpanded")
            allowed = ("]e0" + data, "") if (size, data) in ZXING_MISSES else ("]e0" + data,)
            f.check(got in allowed, f"{where}: ZXing read {got!r}")
            got = decoded_zbar(crop, "databar-exp")
            f.check(got == zbar, f"{where}: zbar read {got!r}, not {zbar!r}")
        if size != template_size:
            continue
        # The second page (Limited, in the style Barcode DataBar at 12 pt)
        # without anti-aliasing at 1200 dpi: 14.29 dots a module.
        check_modules(f, read_pbm(pbm_at_1200(pdf, 2, stem))[:, x0 * 4:x1 * 4], LIMITED_CASES, 0, "Calc's PDF")
    document.close(True)


# The two-dimensional keywords as a user fills the template's rows with
# them, options in Option 1 and 2: ZXing-C++'s format, the text it must read
# (as bytes) and the symbology identifier. The first is the template's own
# example row; the GS1 DataMatrix ends an AI of variable length with GS where
# another follows, and nowhere else.
GS = "\x1d"
DIGITAL_LINK = "https://id.gs1.org/01/09506000134352/10/ABC?17=271231"
MATRIX = [
    ("GS1DigitalLinkQR", "(01)09506000134352(17)271231(10)ABC", "", "", "QRCode", DIGITAL_LINK, "]Q1"),
    ("GS1DigitalLinkQR", "(01)09506000134352", "", "", "QRCode", "https://id.gs1.org/01/09506000134352", "]Q1"),
    ("GS1DataMatrix", "(01)09506000134352(17)271231(10)ABC", "", "", "DataMatrix",
     "010950600013435217271231" "10ABC", "]d2"),
    ("GS1DataMatrix", "(01)09506000134352(10)ABC123(21)XYZ(17)271231", "", "", "DataMatrix",
     "0109506000134352" "10ABC123" + GS + "21XYZ" + GS + "17271231", "]d2"),
    ("QRCode", "Grüße € 12 日本", "1", "", "QRCode", "Grüße € 12 日本", "]Q1"),
    ("GS1DigitalLinkDataMatrix", "(01)09506000134352(17)271231(10)ABC", "1", "", "DataMatrix", DIGITAL_LINK, "]d1"),
    ("MicroQR", "12345", "", "", "MicroQRCode", "12345", "]Q1"),
    ("Aztec", "BoardingPass12A", "", "", "Aztec", "BoardingPass12A", "]z0"),
    ("PDF417", "ShippingLabel0123456789", "", "", "PDF417", "ShippingLabel0123456789", "]L2"),
]
MATRIX_FONT = "Stavewise Matrix"
# A Braille pattern's bits for its block's modules, row by row, left and
# right (fonts/matrix.py).
BRAILLE_BITS = ((0x01, 0x08), (0x02, 0x10), (0x04, 0x20), (0x40, 0x80))


def decoded_zxing_bytes(image, symbology):
    """ZXingReader's symbology identifier and the bytes it read."""
    run = subprocess.run(["ZXingReader", "-format", symbology, str(image)], capture_output=True, timeout=60)
    fields = dict(line.split(":", 1) for line in run.stdout.decode("utf-8", "replace").splitlines() if ":" in line)
    return fields.get("Identifier", "").strip(), bytes.fromhex(fields.get("Bytes", "").replace(" ", ""))


def braille_modules(font):
    """The modules a Stavewise Matrix font string draws, True for dark."""
    import numpy
    lines = font.split("\n")
    modules = numpy.zeros((4 * len(lines), 2 * max(map(len, lines))), bool)
    for l, line in enumerate(lines):
        for g, glyph in enumerate(line):
            for row, bits in enumerate(BRAILLE_BITS):
                for column, bit in enumerate(bits):
                    modules[4 * l + row, 2 * g + column] = (ord(glyph) - 0x2800) & bit
    return modules


def matrix_bleed(fonts):
    """How far, in modules, the dark modules on a Stavewise Matrix glyph's
    edge reach past it: fonts/matrix.py's BLEED, beside the font files."""
    sys.path.insert(0, str(pathlib.Path(fonts).resolve().parent))
    try:
        import matrix
    finally:
        sys.path.pop(0)
    return float(matrix.BLEED)


def check_matrix_print(f, bits, font, module_dots, bleed, what):
    """A symbol at 1200 dpi without anti-aliasing against its font string's
    modules: square modules of the style's size, and every pixel a sixth of
    a module or more from an edge between dark and light of its module's
    colour. A light seam where two glyphs or two lines meet inside a dark
    area is dark pixels printed light."""
    import numpy
    modules = braille_modules(font)
    rows, columns = numpy.flatnonzero(modules.any(axis=1)), numpy.flatnonzero(modules.any(axis=0))
    modules = modules[rows[0]:rows[-1] + 1, columns[0]:columns[-1] + 1]
    inked_rows, inked_columns = numpy.flatnonzero(bits.any(axis=1)), numpy.flatnonzero(bits.any(axis=0))
    width = (inked_columns[-1] + 1 - inked_columns[0]) / (modules.shape[1] + 2 * bleed)
    height = (inked_rows[-1] + 1 - inked_rows[0]) / (modules.shape[0] + 2 * bleed)
    f.check(abs(width / height - 1) < 0.01 and abs(width / module_dots - 1) < 0.01,
            f"{what}: modules {width:.2f} x {height:.2f} dots, not {module_dots:.2f} square")
    column = numpy.floor((numpy.arange(bits.shape[1]) - inked_columns[0]) / width - bleed).astype(int)
    row = numpy.floor((numpy.arange(bits.shape[0]) - inked_rows[0]) / height - bleed).astype(int)
    across = (column >= 0) & (column < modules.shape[1])
    down = (row >= 0) & (row < modules.shape[0])
    wanted = numpy.zeros(bits.shape, bool)
    wanted[numpy.ix_(down, across)] = modules[numpy.ix_(row[down], column[across])]
    margin = max(2, round(width / 6))
    padded = numpy.pad(wanted, margin)
    uniform = numpy.ones(bits.shape, bool)
    for dy in (0, margin, 2 * margin):
        for dx in (0, margin, 2 * margin):
            uniform &= padded[dy:dy + bits.shape[0], dx:dx + bits.shape[1]] == wanted
    for name, wrong in (("light pixels inside dark modules", uniform & wanted & ~bits),
                        ("dark pixels inside light modules", uniform & ~wanted & bits)):
        y, x = numpy.nonzero(wrong)
        f.check(len(y) == 0, f"{what}: {len(y)} {name}, the first at module row {row[y[0]] if len(y) else 0}, "
                             f"column {column[x[0]] if len(y) else 0}")


def check_matrix(f, office_, template, arguments, work):
    """The two-dimensional keywords in the template's rows: its example row,
    the rest filled down below it, each row on a page of its own, Optimal
    Height on all; exported to PDF by Calc. At 300 dpi each symbol is read
    by ZXing-C++ to its exact bytes and symbology identifier, the QR Codes
    by zbar too; at 1200 dpi without anti-aliasing its modules are square,
    of the style's size, and without a light seam."""
    import numpy
    document = office_.load(template, template=True)
    sheet = document.Sheets.getByName("Labels")
    access = office_.create("com.sun.star.sheet.FunctionAccess")
    examples = template_rows(sheet)
    example = next(r for r in range(1, examples + 1) if access.callFunction(
        "STAVEWISE.FONT", (sheet.getCellByPosition(KEYWORD, r).getString(),)) == MATRIX_FONT)
    typed = [sheet.getCellByPosition(c, example).getString() for c in (KEYWORD, DATA, OPTION1, OPTION2)]
    f.check(typed == list(MATRIX[0][:4]), f"the template's two-dimensional example is {typed}, not {MATRIX[0][:4]}")
    rows = sheet.getRows()
    for first, count in ((example + 1, examples - example), (1, example - 1)):
        if count:
            rows.removeByIndex(first, count)
    add_rows(sheet, 1, len(MATRIX))
    for row, (keyword, data, option1, option2, *_) in enumerate(MATRIX[1:], 2):
        type_row(sheet, row, keyword, data)
        for c, option in ((OPTION1, option1), (OPTION2, option2)):
            if option:
                sheet.getCellByPosition(c, row).setString(option)
    for row, (keyword, data, option1, option2, *_) in enumerate(MATRIX, 1):
        line = [keyword, data, option1 or "0", option2 or "0"]
        printed = sheet.getCellByPosition(BARCODE, row).getString()
        f.check(printed == command(arguments.stavewise, *line), f"{line}: the Barcode cell is not the command's")
        check = sheet.getCellByPosition(CHECK, row).getString()
        f.check(check == "", f"{line}: the check column says {check!r}")
    for row in range(len(MATRIX) + 1):
        rows.getByIndex(row).IsStartOfNewPage = row > 1
        rows.getByIndex(row).OptimalHeight = True
    size = document.StyleFamilies.getByName("CellStyles").getByName("Barcode Matrix").CharHeight
    module_dots = 1200 * size / 72 / 8  # a module is 1/8 em
    bleed = matrix_bleed(arguments.fonts)
    x0, x1, top = barcode_band(document, sheet)
    heading = px(rows.getByIndex(0).Height)
    fonts = [sheet.getCellByPosition(BARCODE, row).getString() for row in range(1, len(MATRIX) + 1)]
    pdf = work / "matrix.pdf"
    export_pdf(document, pdf)
    document.close(True)
    pages = rasterize(pdf, "matrix")
    f.check(len(pages) == len(MATRIX), f"two-dimensional: {len(pages)} pages for {len(MATRIX)} rows")
    for n, (page, font, (keyword, data, option1, option2, zxing, text, identifier)) in enumerate(
            zip(pages, fonts, MATRIX), 1):
        what = f"{keyword} {data} {option1} {option2} from Calc's PDF"
        pixels = pgm(page)
        first = top + heading if n == 1 else 0
        runs = [(first + a, first + b) for a, b in ink_bands((pixels[first:, x0:x1] < 128).any(axis=1), gap=3)]
        f.check(len(runs) == 1, f"{what}: {len(runs)} symbols in the Barcode column ({page.name}), not 1")
        if not runs:
            continue
        y0, y1 = runs[0]
        # Cut to the symbol: ZXing's Aztec finder looks from the image's centre.
        inked = numpy.flatnonzero((pixels[y0:y1, x0:x1] < 128).any(axis=0))
        left, right = x0 + inked[0], x0 + inked[-1] + 1
        crop = work / f"matrix-symbol-{n}.pgm"
        write_pgm(crop, numpy_pad(pixels[y0:y1, left:right]))
        got = decoded_zxing_bytes(crop, zxing)
        f.check(got == (identifier, text.encode("utf-8")), f"{what}: ZXing read {got}")
        if zxing == "QRCode":
            got = decoded_zbar(crop, "qrcode")
            f.check(got == text, f"{what}: zbar read {got!r}")
        x, y = 4 * left - 40, 4 * y0 - 40
        stem = work / f"matrix-{n}-1200"
        pbm = pbm_at_1200(pdf, n, stem, (x, y, 4 * (right - left) + 80, 4 * (y1 - y0) + 80))
        check_matrix_print(f, read_pbm(pbm), font, module_dots, bleed, what + " at 1200 dpi")


# Envelopes as Writer's mail merge prints them: a #10 envelope's page, the
# Intelligent Mail barcode in the address block above the address lines, in
# Stavewise Intelligent Mail at its nominal 12 pt (22 bars an inch).
ENVELOPE = {"width": 24130, "height": 10480, "left": 10000, "top": 4500}
ENVELOPES = [
    ("01234567094987654321-01234567891", "Ada Lovelace", "12 Analytical Way", "Springfield IL 62701-2345"),
    ("00040123456200800001-987654321", "Grace Hopper", "1 Compiler Court", "Arlington VA 22201-8765"),
    ("53379777234994544928-51135759461", "Alan Turing", "3 Bombe Road", "Dayton OH 45402-1234"),
    ("01234567094987654321-01234", "Edsger Dijkstra", "7 Semaphore Street", "Austin TX 01234"),
    ("40120111574675115924", "Barbara Liskov", "9 Substitution Lane", "Boston MA"),
]
ADDRESS_COLUMNS = ("Name", "Street", "City")


def check_envelopes(f, office_, template, arguments, work):
    """A sheet of addresses with their Intelligent Mail data, merged by
    Writer into an envelope document: one page an envelope, whose barcode,
    rasterized from the PDF at 1200 dpi, has USPS-B-3200's pitch, widths
    and heights, and the bar states libzint gives the data."""
    import uno
    if not arguments.imb_geometry:
        f.check(False, "no --imb-geometry to measure the envelopes' barcodes with")
        return
    document = office_.load(template, template=True)
    sheet = document.Sheets.getByName("Labels")
    for row in range(1, template_rows(sheet) + 1):
        type_row(sheet, row, "", "")
    sheet.getRows().removeByIndex(len(ENVELOPES) + 1, 20)
    for c, heading in enumerate(ADDRESS_COLUMNS, CHECK + 1):
        sheet.getCellByPosition(c, 0).setString(heading)
    for row, (data, *address) in enumerate(ENVELOPES, 1):
        type_row(sheet, row, "IntelligentMail", data)
        for c, line in enumerate(address, CHECK + 1):
            sheet.getCellByPosition(c, row).setString(line)
    register_data_source(office_, document, work, "envelopes")

    envelope = office_.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (prop("Hidden", True),))
    page = envelope.StyleFamilies.getByName("PageStyles").getByName("Standard")
    page.IsLandscape = True
    page.Width, page.Height = ENVELOPE["width"], ENVELOPE["height"]
    page.LeftMargin, page.TopMargin, page.RightMargin, page.BottomMargin = ENVELOPE["left"], ENVELOPE["top"], 1000, 1000
    single = uno.createUnoStruct("com.sun.star.style.LineSpacing")
    single.Mode, single.Height = 0, 100
    text = envelope.Text
    cursor = text.createTextCursor()
    for i, column in enumerate(("Barcode",) + ADDRESS_COLUMNS):
        if i:
            text.insertControlCharacter(cursor, 0, False)
        master = envelope.createInstance("com.sun.star.text.fieldmaster.Database")
        master.DataBaseName, master.DataTableName, master.DataColumnName = "envelopes", "Labels", column
        master.DataCommandType = 0
        field = envelope.createInstance("com.sun.star.text.TextField.Database")
        field.attachTextFieldMaster(master)
        start = cursor.getEnd()
        text.insertTextContent(cursor, field, False)
        cursor.gotoRange(start, True)
        cursor.ParaLineSpacing, cursor.ParaTopMargin = single, 0
        cursor.ParaBottomMargin = 800 if i == 0 else 0
        cursor.CharFontName, cursor.CharHeight = ("Stavewise Intelligent Mail", 12) if i == 0 else ("DejaVu Sans", 10)
        cursor.collapseToEnd()
    main = work / "envelope.odt"
    envelope.storeToURL(main.as_uri(), (prop("FilterName", "writer8"),))
    envelope.close(True)
    merge = office_.create("com.sun.star.text.MailMerge")
    for key, value in (("DataSourceName", "envelopes"), ("Command", "Labels"), ("CommandType", 0),
                       ("DocumentURL", main.as_uri()), ("OutputType", 4)):
        merge.setPropertyValue(key, value)
    merged = merge.execute(())
    pdf = work / "envelopes.pdf"
    export_pdf(merged, pdf)
    merged.close(True)
    pages = rasterize(pdf, "envelopes-count")
    f.check(len(pages) == len(ENVELOPES), f"envelopes: {len(pages)} pages for {len(ENVELOPES)} envelopes")
    # The barcode's line alone: from the top margin to halfway to the address.
    x, y = round(ENVELOPE["left"] / 2540 * 1200) - 60, round(ENVELOPE["top"] / 2540 * 1200) - 30
    width = round((ENVELOPE["width"] - ENVELOPE["left"]) / 2540 * 1200)
    for n, (data, *_) in enumerate(ENVELOPES[:len(pages)], 1):
        bars = command(arguments.stavewise, "IntelligentMail", data)
        dump = libzint_rows(85, data, None)
        # libzint's rows: the ascenders, the tracker, the descenders; a bar every second column.
        states = "".join("TADF"[int(dump[0][2 * b]) + 2 * int(dump[2][2 * b])] for b in range(65))
        f.check(bars == states, f"envelope {n}: the font string {bars} is not libzint's {states}")
        stem = work / f"envelope-{n}"
        pbm = pbm_at_1200(pdf, n, stem, (x, y, width, 480))
        run = subprocess.run([arguments.imb_geometry, str(pbm), "1200", states],
                             capture_output=True, timeout=60)
        f.check(run.returncode == 0, f"envelope {n} ({data}):\n{run.stdout.decode()}{run.stderr.decode()}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("test", choices=["functions", "sheet", "scan", "labels"])
    # --extension: the built .oxt, or a folder of unpacked extensions.
    for option in ("extension", "stavewise", "corpus", "expected", "fonts", "work"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--imb-geometry", help="stavewise_imb_geometry, which measures Intelligent Mail")
    arguments = parser.parse_args()
    records = corpus(arguments)
    office_ = office.Office(office.unpack(arguments.extension, arguments.work), arguments.fonts, arguments.work)
    try:
        office_.kill_after(500)
        test = {"functions": test_functions, "sheet": test_sheet, "scan": test_scan,
                "labels": test_labels}[arguments.test]
        status = test(office_, records, arguments)
    finally:
        office_.stop()
    sys.exit(status)


if __name__ == "__main__":
    main()
