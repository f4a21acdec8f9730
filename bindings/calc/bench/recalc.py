#!/usr/bin/python3
"""Recalculation time of 100,000 STAVEWISE cells next to 100,000 UPPER cells
on the same data, in one headless LibreOffice: the cost of the add-in call
against Calc's cheapest text function.

Usage: recalc.py STAVEWISE.OXT [ROWS] [--one-thread]
(after a build: build/release/stavewise.oxt). Prints the best of five full
recalculations of each column, and the ratio. Calc may calculate a column of
UPPER on several threads but calls an add-in on one; --one-thread turns
Calc's threaded calculation off, to compare the two on one thread.
"""
import pathlib
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests"))
import office  # noqa: E402

ROUNDS = 5
FONTS = pathlib.Path(__file__).resolve().parents[3] / "fonts" / "ttf"


def best_recalculation(document):
    times = []
    for _ in range(ROUNDS):
        start = time.perf_counter()
        document.calculateAll()
        times.append(time.perf_counter() - start)
    return min(times)


def set_threaded(lo, on):
    provider = lo.create("com.sun.star.configuration.ConfigurationProvider")
    node = office.prop("nodepath", "/org.openoffice.Office.Calc/Formula/Calculation")
    access = provider.createInstanceWithArguments("com.sun.star.configuration.ConfigurationUpdateAccess", (node,))
    access.setPropertyValue("UseThreadedCalculationForFormulaGroups", on)
    access.commitChanges()


def main():
    one_thread = "--one-thread" in sys.argv
    args = [a for a in sys.argv[1:] if a != "--one-thread"]
    oxt = args[0]
    rows = int(args[1]) if len(args) > 1 else 100_000
    with tempfile.TemporaryDirectory() as work:
        lo = office.Office(office.unpack(oxt, work), FONTS, work)
        try:
            down = office.uno.Enum("com.sun.star.sheet.FillDirection", "TO_BOTTOM")
            if one_thread:
                set_threaded(lo, False)
            # Twelve-digit product numbers as text, all different.
            data = tuple((f"{400638133393 + i:012d}",) for i in range(rows))
            results = {}
            # A document of its own for each column: replacing a column's
            # formulas costs far more than a recalculation.
            for name, formula in (("STAVEWISE", '=STAVEWISE("EAN13";A{})'), ("UPPER", "=UPPER(A{})"),
                                  ("STAVEWISE Code128Auto", '=STAVEWISE("Code128Auto";A{})')):
                document = lo.new_sheet()
                sheet = document.Sheets.getByIndex(0)
                sheet.getCellRangeByPosition(0, 0, 0, rows - 1).setDataArray(data)
                # One formula filled down: setFormulaArray takes minutes for
                # this many rows.
                sheet.getCellByPosition(1, 0).setFormula(formula.format(1))
                sheet.getCellRangeByPosition(1, 0, 1, rows - 1).fillAuto(down, 1)
                results[name] = best_recalculation(document)
                document.close(True)
                print(f"{rows} {name} cells: {results[name]:.3f} s", flush=True)
            print(f"STAVEWISE / UPPER: {results['STAVEWISE'] / results['UPPER']:.2f}")
        finally:
            lo.stop()


if __name__ == "__main__":
    main()
