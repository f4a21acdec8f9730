"""OCR-B digits for the human-readable characters of the EAN/UPC fonts.

GS1 asks for the digits printed with EAN/UPC symbols to be set in OCR-B. The
outlines come from Debian's fonts-ocr-b (OCRB.otf, cubic CFF curves); they are
converted once to the quadratic curves that TrueType holds and scaled so that
all ten digits together fill the digit height exactly, which keeps every digit
on one baseline and inside its band.
"""

from fontTools.pens.boundsPen import ControlBoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

# Largest distance, in OCR-B font units (1000 per em), between a cubic curve
# and its quadratic replacement: well under a pixel at any size these digits
# are printed.
MAX_ERROR = 0.5


class OcrbDigits:
    """The ten digit outlines, quadratic, with one scale for all of them."""

    def __init__(self, path):
        font = TTFont(path, lazy=True)
        glyph_set = font.getGlyphSet()
        cmap = font.getBestCmap()
        self.outlines = []
        for d in range(10):
            glyph = glyph_set[cmap[ord("0") + d]]
            recording = RecordingPen()
            # CFF outer contours run counter-clockwise, TrueType's clockwise.
            glyph.draw(Cu2QuPen(recording, MAX_ERROR, reverse_direction=True))
            self.outlines.append((recording, glyph.width))
        bounds = ControlBoundsPen(None)
        for recording, _ in self.outlines:
            recording.replay(bounds)
        _, self.y_min, _, self.y_max = bounds.bounds
        # GS1's light-margin indicator is OCR-B's '>', at the digits' scale.
        self.indicator = RecordingPen()
        glyph_set[cmap[ord(">")]].draw(Cu2QuPen(self.indicator, MAX_ERROR, reverse_direction=True))
        indicator_bounds = ControlBoundsPen(None)
        self.indicator.replay(indicator_bounds)
        self.indicator_x_max = indicator_bounds.bounds[2]

    def draw(self, digit, pen, x, y, cell, height):
        """Draw a digit into pen, its OCR-B cell centred in [x, x + cell], from
        y up, at the scale that makes the ten digits together `height` tall."""
        recording, width = self.outlines[digit]
        scale = height / (self.y_max - self.y_min)
        dx = x + (cell - width * scale) / 2
        dy = y - self.y_min * scale
        recording.replay(TransformPen(pen, (scale, 0, 0, scale, dx, dy)))

    def draw_indicator(self, pen, tip, digit_height):
        """Draw OCR-B's '>' into pen at the digits' scale for `digit_height`,
        its rightmost point at x = tip, on the digits' baseline."""
        scale = digit_height / (self.y_max - self.y_min)
        self.indicator.replay(TransformPen(pen, (scale, 0, 0, scale, tip - self.indicator_x_max * scale,
                                                 -self.y_min * scale)))
