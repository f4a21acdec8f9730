#!/usr/bin/python3
"""Regenerate the stavewise barcode fonts from their pattern tables.

    build_fonts.py OUTDIR    write OUTDIR/ttf/*.ttf and OUTDIR/woff2/*.woff2
    build_fonts.py --check   say what is missing to regenerate (exit 77) or nothing

The fonts are kept in the repository, so building and installing stavewise
never needs this script; it is for changing a table. It runs with Debian's
/usr/bin/python3 and needs python3-fonttools, python3-brotli (for WOFF2) and
fonts-ocr-b (the OCR-B digits). This file imports only the standard library
until those are known to be there, so that the build and the tests can ask it
what is missing and say so in one line.
"""

import importlib.util
import os
import sys

# The generator runs on the source tree; it leaves no __pycache__ there.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
OCRB_PATH = "/usr/share/fonts/opentype/ocr-b/OCRB.otf"
# Exit status of --check (and of a build) when something is missing: CTest's
# conventional "skipped".
MISSING = 77


def missing_packages():
    """The Debian packages that regeneration needs and that are not installed."""
    missing = [package for module, package in (("fontTools", "python3-fonttools"),
                                               ("brotli", "python3-brotli"))
               if importlib.util.find_spec(module) is None]
    if not os.path.exists(OCRB_PATH):
        missing.append("fonts-ocr-b")
    return missing


def missing_message(missing):
    return ("cannot regenerate the fonts with %s: %s not installed (apt-get install %s)"
            % (sys.executable, ", ".join(missing), " ".join(missing)))


def build_all(outdir):
    sys.path.insert(0, HERE)
    import fontfile
    import layouts
    from ocrb import OcrbDigits

    for sub in ("ttf", "woff2"):
        os.makedirs(os.path.join(outdir, sub), exist_ok=True)
    digits = OcrbDigits(OCRB_PATH)
    for layout in layouts.all_layouts():
        fontfile.write_font(layout, digits, outdir)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: build_fonts.py OUTDIR | --check\n")
        return 2
    missing = missing_packages()
    if missing:
        print(missing_message(missing))
        return MISSING
    if argv[1] != "--check":
        build_all(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
