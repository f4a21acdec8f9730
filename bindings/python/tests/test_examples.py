"""The reportlab label sheet and the WeasyPrint page, printed at 300 dpi and
read back: every label is cut out on its own and must be decoded by zbar and
by ZXing-C++ to the data it was made from."""
import os
import subprocess
import sys

import pytest

import scan

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
sys.path.insert(0, EXAMPLES)
import samples  # noqa: E402

# What each decoder reports for each sample label. zbar reports UPC-A and
# UPC-E as their EAN-13 form and keeps Codabar's start and stop letters;
# ZXing drops them. Neither reads Full ASCII pairs back to lower case.
# GS1-128 arrives without its FNC1 characters, DataBar-14 with zbar's (01).
DECODED = {
    "EAN13": ("EAN-13:4006381333931", "4006381333931"),
    "EAN8": ("EAN-8:96385074", "96385074"),
    "UPCA": ("EAN-13:0036000291452", "036000291452"),
    "UPCE": ("EAN-13:0001234000057", "00123457"),
    "Code128Auto": ("CODE-128:Hello 12345678", "Hello 12345678"),
    "Code128A": ("CODE-128:STAVEWISE-1", "STAVEWISE-1"),
    "Code128B": ("CODE-128:Label 42", "Label 42"),
    "Code128C": ("CODE-128:12345678", "12345678"),
    "UCCEAN": ("CODE-128:011234567890123110ABC", "011234567890123110ABC"),
    "Code39": ("CODE-39:CODE 39", "CODE 39"),
    "Code39ASCII": ("CODE-39:A+S+C+I+I", "A+S+C+I+I"),
    "Code93": ("CODE-93:CODE93", "CODE93"),
    "Codabar": ("Codabar:A40156B", "40156"),
    "I2of5": ("I2/5:1234567890", "1234567890"),
    "ITF14": ("I2/5:15400141288763", "15400141288763"),
    "GS1Databar14": ("DataBar:0109501101530003", "09501101530003"),
    "GS1DatabarExpanded": ("DataBar-Exp:01095011015300033103000123", "(01)09501101530003(3103)000123"),
}


def make_label_sheet(pdf):
    import label_sheet
    label_sheet.label_sheet(pdf, samples.LABELS)


def make_web_page(pdf):
    import web_page
    web_page.web_page(pdf, samples.LABELS)


@pytest.mark.parametrize("make", [make_label_sheet, make_web_page], ids=["reportlab", "weasyprint"])
def test_every_label_scans(make, tmp_path):
    scan.require_tools()
    pytest.importorskip("reportlab" if make is make_label_sheet else "weasyprint")
    pdf = str(tmp_path / "labels.pdf")
    make(pdf)
    pages = scan.rasterize(pdf, str(tmp_path))
    assert len(pages) == 1
    wrong = []
    for index, (keyword, _, _) in enumerate(samples.LABELS):
        page, left, top = samples.label_box_mm(index)
        image = str(tmp_path / f"label-{index}.pgm")
        scan.write_pgm(image, scan.crop_mm(pages[page], left, top, *samples.LABEL_MM))
        read = (scan.zbar(image), scan.zxing(image))
        if read != DECODED[keyword]:
            wrong.append(f"{keyword}: zbar and ZXing read {read}, not {DECODED[keyword]}")
    assert not wrong, "\n".join(wrong)


def test_every_keyword_a_decoder_reads_is_on_the_sheet():
    stavewise = pytest.importorskip("stavewise")
    # Debian 12's zbar and ZXing-C++ read none of these; the symbols libzint
    # encodes but DataBar Expanded are checked against libzint instead.
    unread = {"ModifiedPlessy", "POSTNET", "Industrial2of5", "EXT2", "EXT5",
              "IntelligentMail", "GS1DatabarExpandedStacked", "GS1DatabarLimited"}
    # The sheet's labels are one line of font text each; the two-dimensional
    # symbols, several lines in Stavewise Matrix, are not on it yet.
    several_lines = {k for k, info in stavewise.keywords().items() if info.font_family == "Stavewise Matrix"}
    assert {keyword for keyword, _, _ in samples.LABELS} == set(stavewise.keywords()) - unread - several_lines


@pytest.mark.parametrize("script", ["label_sheet.py", "web_page.py"])
def test_example_runs_from_the_command_line(script, tmp_path):
    pytest.importorskip("reportlab" if script == "label_sheet.py" else "weasyprint")
    pdf = tmp_path / "out.pdf"
    subprocess.run([sys.executable, os.path.join(EXAMPLES, script), str(pdf)], check=True, timeout=120)
    assert pdf.read_bytes().startswith(b"%PDF-")
