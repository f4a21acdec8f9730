"""PDF pages as a scanner sees them: rasterized by pdftoppm at 300 dpi, cut
into one image per symbol (ZXingReader gives up on a page that holds
several), and decoded by zbar and ZXing-C++."""
import os
import shutil
import subprocess

import numpy
import pytest

DPI = 300
TOOLS = {"pdftoppm": "poppler-utils", "zbarimg": "zbar-tools", "ZXingReader": "zxing-cpp-tools"}


def require_tools():
    missing = [package for tool, package in TOOLS.items() if shutil.which(tool) is None]
    if missing:
        pytest.skip("needs " + ", ".join(missing))


def read_pgm(path):
    with open(path, "rb") as image:
        magic, width, height, maximum = image.readline(), *image.readline().split(), image.readline()
        assert magic.strip() == b"P5" and int(maximum) == 255
        return numpy.frombuffer(image.read(), dtype=numpy.uint8).reshape(int(height), int(width))


def write_pgm(path, pixels):
    with open(path, "wb") as image:
        image.write(b"P5\n%d %d\n255\n" % (pixels.shape[1], pixels.shape[0]))
        image.write(numpy.ascontiguousarray(pixels).tobytes())


def rasterize(pdf, directory):
    """The pages of pdf as grey images, 300 pixels to the inch."""
    prefix = os.path.join(directory, "page")
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", pdf, prefix], check=True, timeout=120)
    pages = sorted(name for name in os.listdir(directory) if name.startswith("page") and name.endswith(".pgm"))
    return [read_pgm(os.path.join(directory, name)) for name in pages]


def crop_mm(page, left, top, width, height):
    """The part of page inside a box given in mm from its top left."""
    scale = DPI / 25.4
    return page[round(top * scale):round((top + height) * scale), round(left * scale):round((left + width) * scale)]


def zbar(path):
    """What zbarimg reads in the image, "SYMBOLOGY:text" a line."""
    run = subprocess.run(["zbarimg", "-q", "--nodbus", path], capture_output=True, timeout=60)
    return run.stdout.decode("latin-1").rstrip("\n")


def zxing(path):
    """The bytes ZXingReader reads in the image."""
    run = subprocess.run(["ZXingReader", "-bytes", path], capture_output=True, timeout=60)
    return run.stdout.decode("latin-1")
