#!/usr/bin/python3
"""DataBar Expanded as headless Chromium prints it through the npm package's
style sheet (its @font-face rules and the family's class, as a page uses
them): the fresh-food and coupon symbols of the Calc test, one page to each of
its sizes (12 pt for 300 dpi, `stavewise --sizes 203`'s for 203 dpi), printed
to PDF, rasterized as that test rasterizes Calc's, and each symbol read by
ZXing-C++ as ]e0 and exactly its element strings, and by zbar; every page
holds its symbols and nothing more (no sliver of the next page's first line
at its foot). Then Expanded Stacked, on a page to each of two sizes
(Chromium puts every line on a whole CSS pixel: at 12 pt its 42.29 px lines
42 px apart, at 9.93 pt 34.99 px lines 35 apart): at 1200 dpi without
anti-aliasing, no white seam where glyphs or lines meet
(stavewise_hairlines), since Debian 12's readers read no stacked symbol.

Usage: databar-chromium.py STAVEWISE SOURCE_DIR WORK_DIR PACKAGE_DIR HAIRLINES
Exits 77 (skipped) when Chromium, pdftoppm or a reader is not installed.
"""
import html
import os
import pathlib
import shutil
import subprocess
import sys

stavewise, source, work, package, hairlines = sys.argv[1:6]
source, work, package = (pathlib.Path(p).resolve() for p in (source, work, package))
# The cases, sizes and readers are the Calc test's, so both hosts print the same.
sys.path.insert(0, str(source / "bindings" / "calc" / "tests"))
import calc_test  # noqa: E402

program = shutil.which("chromium-headless-shell") or shutil.which("chromium")
missing = [p for p in ("pdftoppm", "ZXingReader", "zbarimg") if not shutil.which(p)]
if not program or missing:
    print(f"skipped: {'chromium' if not program else ' '.join(missing)} not found "
          "(apt-get install chromium-headless-shell poppler-utils zxing-cpp-tools zbar-tools)")
    sys.exit(77)
if subprocess.run([stavewise, "GS1DatabarExpanded", "(01)09501101530003"], capture_output=True).returncode:
    print("skipped: stavewise cannot encode DataBar Expanded here (no libzint: apt-get install libzint2.11)")
    sys.exit(77)
if not (package / "stavewise.css").is_file():
    sys.exit(f"no style sheet in the staged npm package {package}")

# 2 and 4 segments a row, and an odd number of rows: 4, 2 and 3 rows.
STACKED = [("(01)09501101530003(3103)000123", 2), ("(01)09501101530003(3103)000123", 4),
           ("(01)09501101530003(15)271231(3922)1295", 4)]
STACKED_SIZES = [12, 9.93]

shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
page = ['<!DOCTYPE html><html><head><meta charset="utf-8">',
        f'<link rel="stylesheet" href="{(package / "stavewise.css").as_uri()}">',
        "<style>@page { size: A4; margin: 10mm; } body { margin: 0; } "
        "p { margin: 0 0 4mm 0; text-rendering: geometricPrecision; }</style>",
        "</head><body>"]
paragraphs = [(size, calc_test.command(stavewise, "GS1DatabarExpanded", data), i and not j)
              for i, (size, _, _) in enumerate(calc_test.EXPANDED_PRINTS) for j, (data, _) in enumerate(calc_test.EXPANDED)]
paragraphs += [(size, calc_test.command(stavewise, "GS1DatabarExpandedStacked", data, str(segments)), not j)
               for size in STACKED_SIZES for j, (data, segments) in enumerate(STACKED)]
for size, text, new_page in paragraphs:
    brk = "break-before: page; " if new_page else ""
    page.append(f'<p class="stavewise-databarexpanded" style="{brk}font-size: {size}pt">{html.escape(text)}</p>')
page.append("</body></html>")
(work / "databar.html").write_text("\n".join(page), encoding="utf-8")
sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
pdf = work / "databar.pdf"
with open(work / "chromium.log", "wb") as log:
    # timeout(1) stops Chromium's whole process group, its helpers too.
    subprocess.run(["timeout", "180", program, "--headless", *sandbox, "--disable-gpu", "--disable-dev-shm-usage",
                    "--no-pdf-header-footer", "--allow-file-access-from-files", f"--user-data-dir={work / 'profile'}",
                    f"--print-to-pdf={pdf}", (work / "databar.html").as_uri()],
                   stdout=log, stderr=subprocess.STDOUT, env={**os.environ, "HOME": str(work)})
if not pdf.exists() or pdf.stat().st_size == 0:
    sys.exit("Chromium printed no PDF; see " + str(work / "chromium.log"))

f = calc_test.Failures()
count = len(calc_test.rasterize(pdf, "count"))
pages = len(calc_test.EXPANDED_PRINTS) + len(STACKED_SIZES)
f.check(count == pages, f"{count} pages printed for {pages}")
for number, (size, dpi, antialias) in enumerate(calc_test.EXPANDED_PRINTS, 1):
    stem = work / f"page-{number}"
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", *antialias, "-f", str(number), "-l", str(number),
                    "-singlefile", str(pdf), str(stem)], check=True, timeout=120)
    pixels = calc_test.pgm(stem.with_suffix(".pgm"))
    runs = calc_test.ink_bands((pixels < 128).any(axis=1))
    f.check(len(runs) == len(calc_test.EXPANDED), f"{size} pt, {dpi} dpi: {len(runs)} symbols for {len(calc_test.EXPANDED)}")
    for n, ((y0, y1), (data, zbar)) in enumerate(zip(runs, calc_test.EXPANDED), 1):
        crop = work / f"page-{number}-{n}.pgm"
        calc_test.write_pgm(crop, calc_test.numpy_pad(pixels[y0:y1]))
        where = f"DataBar Expanded {data} at {size} pt, {dpi} dpi"
        got = calc_test.decoded_zxing_identified(crop, "DataBarExpanded")
        f.check(got == "]e0" + data, f"{where}: ZXing read {got!r}")
        got = calc_test.decoded_zbar(crop, "databar-exp")
        f.check(got == zbar, f"{where}: zbar read {got!r}, not {zbar!r}")
for number, size in enumerate(STACKED_SIZES, len(calc_test.EXPANDED_PRINTS) + 1):
    stem = work / f"page-{number}"
    # The upper half of the page holds the symbols.
    subprocess.run(["pdftoppm", "-r", "1200", "-mono", "-aa", "no", "-aaVector", "no", "-f", str(number), "-l", str(number),
                    "-H", "8000", "-singlefile", str(pdf), str(stem)], check=True, timeout=120)
    # Under the narrowest space (1 X at 12 pt, 14.3 px) and over the widest seam.
    seams = subprocess.run([hairlines, str(stem.with_suffix(".pbm")), "5", str(len(STACKED)), "whole"],
                           capture_output=True, text=True, timeout=120)
    print(f"Expanded Stacked at {size} pt, 1200 dpi:\n{seams.stdout}", end="")
    f.check(seams.returncode == 0, f"Expanded Stacked at {size} pt, 1200 dpi: {seams.stdout.strip() or seams.stderr}")
sys.exit(f.report("fonts.databar.chromium"))
