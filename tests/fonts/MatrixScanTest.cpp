// The two-dimensional keywords as their user meets them: the font string set
// in Stavewise Matrix by FreeType, line under line at the font's own line
// pitch and glyph after glyph at its advance (neither rounded to whole
// pixels, as a PDF or a browser places them), each glyph rendered where it
// falls and laid over what is there. ZXing-C++ must read exactly the data
// back, with the symbology identifier of GS1 and the URI of a Digital Link;
// zbar must read the QR Codes too.
#include <gtest/gtest.h>

// zbar first: ZXing defines macros named like zbar's C++ exception classes.
#include <zbar.h>
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FontFiles.h"
#include "render/FontRender.h"
#include "support/Process.h"

namespace stavewise::fonttest {
namespace {

using namespace zbar;

// The symbol's lines at pixelsPerModule, on a little paper around them (the
// font string carries its quiet zone).
GreyImage setMatrix(const FreeType& freeType, const std::string& font, double pixelsPerModule, bool antiAliased) {
    Face face(freeType, fontPath("StavewiseMatrix.ttf"));
    const double ppem = pixelsPerModule * 8;
    FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72);
    const double scale = ppem / face.unitsPerEm();
    const double linePitch = (face.get()->ascender - face.get()->descender) * scale;
    std::vector<std::vector<unsigned>> lines;
    for (std::size_t start = 0;;) {
        const std::size_t feed = font.find('\n', start);
        lines.push_back(decodeUtf8(font.substr(start, feed == std::string::npos ? std::string::npos : feed - start)));
        if (feed == std::string::npos) break;
        start = feed + 1;
    }
    const double advance = 2 * pixelsPerModule;
    const int margin = static_cast<int>(std::ceil(4 * pixelsPerModule)) + 4;
    GreyImage image(static_cast<int>(std::ceil(static_cast<double>(lines[0].size()) * advance)) + 2 * margin,
                    static_cast<int>(std::ceil(static_cast<double>(lines.size()) * linePitch)) + 2 * margin);
    const double ascender = face.get()->ascender * scale;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const double baseline = margin + ascender + static_cast<double>(l) * linePitch;
        for (std::size_t g = 0; g < lines[l].size(); ++g) {
            const double x = margin + static_cast<double>(g) * advance;
            if (FT_Load_Char(face.get(), lines[l][g], FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
                throw FontError("no glyph");
            FT_GlyphSlot slot = face.get()->glyph;
            if (slot->outline.n_contours == 0) continue;
            // The fraction of a pixel goes into the outline; the whole pixels
            // into the bitmap's place.
            const double fx = x - std::floor(x), fy = std::floor(baseline) + 1 - baseline;
            FT_Outline_Translate(&slot->outline, std::lround(fx * 64), std::lround(fy * 64));
            if (FT_Render_Glyph(slot, antiAliased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
                throw FontError("not rendered");
            const FT_Bitmap& bitmap = slot->bitmap;
            const int left = static_cast<int>(std::floor(x)) + slot->bitmap_left;
            const int top = static_cast<int>(std::floor(baseline)) + 1 - slot->bitmap_top;
            for (unsigned r = 0; r < bitmap.rows; ++r)
                for (unsigned c = 0; c < bitmap.width; ++c) {
                    const int px = left + static_cast<int>(c), py = top + static_cast<int>(r);
                    if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                    const unsigned char* row = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
                    const double ink = antiAliased ? row[c] / 255.0 : ((row[c / 8] >> (7 - c % 8)) & 1);
                    // Laid over: coverage does not add up, so a seam stays a seam.
                    std::uint8_t& pixel = image.at(px, py);
                    pixel = static_cast<std::uint8_t>(std::lround(pixel * (1 - ink)));
                }
        }
    }
    return image;
}

struct Read {
    std::string text;
    std::string identifier;
};

std::vector<Read> readWithZXing(const GreyImage& image, ZXing::BarcodeFormat format) {
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    hints.setIsPure(false);
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    std::vector<Read> found;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid()) found.push_back({result.text(), result.symbologyIdentifier()});
    return found;
}

std::vector<std::string> readQrWithZbar(const GreyImage& image) {
    std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t*)> scanner(zbar_image_scanner_create(),
                                                                                  zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> zimage(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage.get(), static_cast<unsigned>(image.width), static_cast<unsigned>(image.height));
    zbar_image_set_data(zimage.get(), image.pixels.data(), image.pixels.size(), nullptr);
    std::vector<std::string> texts;
    if (zbar_scan_image(scanner.get(), zimage.get()) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(zimage.get()); s != nullptr; s = zbar_symbol_next(s))
            texts.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    return texts;
}

struct Case {
    std::vector<std::string> args;  // keyword, data, options
    ZXing::BarcodeFormat format;
    std::string text;        // what ZXing reads
    std::string identifier;  // its symbology identifier; empty for any
};

const std::string GS = "\x1D";

// Sizes, ECC levels, bytes and UTF-8, GS1 with several AIs, Digital Link
// URIs with and without qualifiers and attributes.
const std::vector<Case> CASES = {
    {{"QRCode", "Hello, world", "0", "0"}, ZXing::BarcodeFormat::QRCode, "Hello, world", "]Q1"},
    {{"QRCode", "https://example.com/menu?table=12", "4", "5"}, ZXing::BarcodeFormat::QRCode,
     "https://example.com/menu?table=12", ""},
    {{"QRCode", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC 12 \xE6\x97\xA5\xE6\x9C\xAC", "1", "0"},
     ZXing::BarcodeFormat::QRCode, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC 12 \xE6\x97\xA5\xE6\x9C\xAC", ""},
    {{"QRCode", std::string(300, 'A') + "0123456789", "3", "0"}, ZXing::BarcodeFormat::QRCode,
     std::string(300, 'A') + "0123456789", ""},
    {{"MicroQR", "12345", "0", "0"}, ZXing::BarcodeFormat::MicroQRCode, "12345", ""},
    {{"DataMatrix", "Hello, world", "0", "0"}, ZXing::BarcodeFormat::DataMatrix, "Hello, world", "]d1"},
    {{"DataMatrix", "Label 42", "1", "0"}, ZXing::BarcodeFormat::DataMatrix, "Label 42", ""},
    {{"DataMatrix", "12345678901234567890", "0", "5"}, ZXing::BarcodeFormat::DataMatrix, "12345678901234567890", ""},
    {{"GS1DataMatrix", "(01)09506000134352(17)271231(10)ABC", "0", "0"}, ZXing::BarcodeFormat::DataMatrix,
     "010950600013435217271231" "10ABC", "]d2"},
    {{"GS1DataMatrix", "(01)09506000134352(10)ABC123(21)XYZ(17)271231", "0", "0"}, ZXing::BarcodeFormat::DataMatrix,
     "0109506000134352" "10ABC123" + GS + "21XYZ" + GS + "17271231", "]d2"},
    {{"GS1QRCode", "(01)09506000134352(3103)000750(10)ABC123(21)XYZ", "0", "0"}, ZXing::BarcodeFormat::QRCode,
     "0109506000134352" "3103000750" "10ABC123" + GS + "21XYZ", "]Q3"},
    {{"GS1DigitalLinkQR", "(01)09506000134352", "0", "0"}, ZXing::BarcodeFormat::QRCode,
     "https://id.gs1.org/01/09506000134352", ""},
    {{"GS1DigitalLinkQR", "(01)09506000134352(17)271231(10)ABC/1", "0", "0"}, ZXing::BarcodeFormat::QRCode,
     "https://id.gs1.org/01/09506000134352/10/ABC%2F1?17=271231", ""},
    {{"GS1DigitalLinkQR", "https://example.com/shop/(01)09506000134352(21)12345", "0", "0"},
     ZXing::BarcodeFormat::QRCode, "https://example.com/shop/01/09506000134352/21/12345", ""},
    {{"GS1DigitalLinkDataMatrix", "https://id.gs1.org/01/09506000134352/10/ABC?17=271231", "0", "0"},
     ZXing::BarcodeFormat::DataMatrix, "https://id.gs1.org/01/09506000134352/10/ABC?17=271231", ""},
    {{"Aztec", "Boarding pass 12A", "0", "0"}, ZXing::BarcodeFormat::Aztec, "Boarding pass 12A", ""},
    {{"Aztec", "Gr\xC3\xBC\xC3\x9F" "e", "4", "0"}, ZXing::BarcodeFormat::Aztec, "Gr\xC3\xBC\xC3\x9F" "e", ""},
    {{"PDF417", "Shipping label 0123456789", "0", "0"}, ZXing::BarcodeFormat::PDF417, "Shipping label 0123456789",
     ""},
    {{"PDF417", "ABC", "5", "3"}, ZXing::BarcodeFormat::PDF417, "ABC", ""},
};

TEST(MatrixScan, EveryCaseReadsBackAtWholeAndFractionalPixelsPerModule) {
    const FreeType freeType;
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const test::ProcessResult r = test::runStavewise(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_FALSE(r.out.empty());
        const std::string font = r.out.substr(0, r.out.size() - 1);
        // ZXing's Aztec reader misses 3.5 pixels per module, anti-aliased,
        // where every edge is half a pixel; PDF417 and Aztec get fractions
        // from 4.5, QR Code and Data Matrix from 2.5.
        const bool coarse = c.format == ZXing::BarcodeFormat::PDF417 || c.format == ZXing::BarcodeFormat::Aztec;
        for (double ppm : coarse ? std::vector<double>{2, 3, 4, 4.5, 6.3} : std::vector<double>{2, 3, 4, 2.5, 3.3, 4.7}) {
            for (bool antiAliased : {true, false}) {
                SCOPED_TRACE(std::to_string(ppm) + " pixels per module" + (antiAliased ? "" : ", not anti-aliased"));
                const GreyImage image = setMatrix(freeType, font, ppm, antiAliased);
                const std::vector<Read> read = readWithZXing(image, c.format);
                ASSERT_EQ(read.size(), 1u);
                EXPECT_EQ(test::hex(read[0].text), test::hex(c.text));
                if (!c.identifier.empty()) {
                    EXPECT_EQ(read[0].identifier, c.identifier);
                }
                // zbar wants modules of 3 pixels or more when they come in two sizes.
                if (c.format == ZXing::BarcodeFormat::QRCode && (ppm >= 3 || antiAliased)) {
                    const std::vector<std::string> zbar = readQrWithZbar(image);
                    ASSERT_EQ(zbar.size(), 1u);
                    EXPECT_EQ(test::hex(zbar[0]), test::hex(c.text));
                }
            }
        }
    }
}

}  // namespace
}  // namespace stavewise::fonttest
