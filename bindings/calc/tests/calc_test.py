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
            r.reason = run.stderr.decode("ascii").rstrip("\n").removeprefix("stavewise: ")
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


def decoded_zbar(image, symbologies):
    # zbar finds UPC-A only through its EAN-13 reader.
    enable = [f"-S{s}.enable" for s in symbologies.split(",")]
    run = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sdisable", *enable, str(image)],
                         capture_output=True, timeout=60)
    return run.stdout.decode("utf-8", "replace").split("\n")[0]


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
    # The template's own sample row, as it opens.
    document.calculateAll()
    sample = [sheet.getCellByPosition(c, 1).getString() for c in range(4)]
    # The formulas give no option: the default, 0.
    want = [sample[0], sample[1], command(arguments.stavewise, *sample[:2], "0"),
            command(arguments.stavewise, sample[0] + "_HRT", sample[1], "0")]
    f.check(sample == want, f"the template's sample row: {sample} != {want}")
    f.check(sheet.getCellByPosition(2, 1).CellStyle == "Barcode EAN", "the template's barcode column style")
    # One symbol on each printed page: Debian 12's ZXingReader gives up on
    # images that hold several.
    sheet.getRows().removeByIndex(0, 10)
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("test", choices=["functions", "sheet", "scan"])
    # --extension: the built .oxt, or a folder of unpacked extensions.
    for option in ("extension", "stavewise", "corpus", "expected", "fonts", "work"):
        parser.add_argument("--" + option, required=True)
    arguments = parser.parse_args()
    records = corpus(arguments)
    office_ = office.Office(office.unpack(arguments.extension, arguments.work), arguments.fonts, arguments.work)
    try:
        office_.kill_after(500)
        test = {"functions": test_functions, "sheet": test_sheet, "scan": test_scan}[arguments.test]
        status = test(office_, records, arguments)
    finally:
        office_.stop()
    sys.exit(status)


if __name__ == "__main__":
    main()
