#!/usr/bin/python3
"""DataBar Expanded as headless Chromium prints it with the web font: the
fresh-food and coupon symbols of the Calc test, one page to each of its
sizes (12 pt for 300 dpi, `stavewise --sizes 203`'s for 203 dpi), printed to
PDF, rasterized as that test rasterizes Calc's, and each symbol read by
ZXing-C++ as ]e0 and exactly its element strings, and by zbar.

Usage: databar-chromium.py STAVEWISE SOURCE_DIR WORK_DIR
Exits 77 (skipped) when Chromium, pdftoppm or a reader is not installed.
"""
import html
import os
import pathlib
import shutil
import subprocess
import sys

stavewise, source, work = sys.argv[1], pathlib.Path(sys.argv[2]).resolve(), pathlib.Path(sys.argv[3]).resolve()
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

shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
font = (source / "fonts" / "woff2" / "StavewiseDataBarExpanded.woff2").as_uri()
page = ['<!DOCTYPE html><html><head><meta charset="utf-8"><style>',
        "@page { size: A4; margin: 10mm; } body { margin: 0; }",
        f'@font-face {{ font-family: "Stavewise DataBar Expanded"; src: url("{font}") format("woff2"); }}',
        # The bars reach the top of the line; a line first on a page
        # otherwise leaves a dot-high sliver of its top at the foot of the
        # page before (styles.sh says more).
        'p { margin: 0 0 4mm 0; padding-top: 1px; font-family: "Stavewise DataBar Expanded"; white-space: pre; '
        "text-rendering: geometricPrecision; }",
        "</style></head><body>"]
for i, (size, _, _) in enumerate(calc_test.EXPANDED_PRINTS):
    for j, (data, _) in enumerate(calc_test.EXPANDED):
        text = calc_test.command(stavewise, "GS1DatabarExpanded", data)
        brk = "break-before: page; " if i and not j else ""
        page.append(f'<p style="{brk}font-size: {size}pt">{html.escape(text)}</p>')
page.append("</body></html>")
(work / "databar.html").write_text("\n".join(page), encoding="utf-8")
sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
pdf = work / "databar.pdf"
with open(work / "chromium.log", "wb") as log:
    # timeout(1) stops Chromium's whole process group, its helpers too.
    subprocess.run(["timeout", "180", program, "--headless", *sandbox, "--disable-gpu", "--disable-dev-shm-usage", "--no-pdf-header-footer",
                    f"--user-data-dir={work / 'profile'}", f"--print-to-pdf={pdf}", (work / "databar.html").as_uri()],
                   stdout=log, stderr=subprocess.STDOUT, env={**os.environ, "HOME": str(work)})
if not pdf.exists() or pdf.stat().st_size == 0:
    sys.exit("Chromium printed no PDF; see " + str(work / "chromium.log"))

f = calc_test.Failures()
count = len(calc_test.rasterize(pdf, "count"))
f.check(count == len(calc_test.EXPANDED_PRINTS), f"{count} pages printed for {len(calc_test.EXPANDED_PRINTS)}")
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
sys.exit(f.report("fonts.databar.chromium"))
