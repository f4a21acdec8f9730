#include "Decoders.h"

// zbar first: ZXing defines macros named like zbar's C++ exception classes.
#include <zbar.h>
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <memory>

// zbar's header puts its C interface in namespace zbar when read as C++.
using namespace zbar;

namespace stavewise::fonttest {

namespace {

ZXing::BarcodeFormat zxingFormat(Symbology symbology) {
    switch (symbology) {
        case Symbology::Code128: return ZXing::BarcodeFormat::Code128;
        case Symbology::Code39:
        case Symbology::Code39FullAscii: return ZXing::BarcodeFormat::Code39;
        case Symbology::Code93: return ZXing::BarcodeFormat::Code93;
        case Symbology::Codabar: return ZXing::BarcodeFormat::Codabar;
        case Symbology::Interleaved: return ZXing::BarcodeFormat::ITF;
        case Symbology::EAN13: return ZXing::BarcodeFormat::EAN13;
        case Symbology::EAN8: return ZXing::BarcodeFormat::EAN8;
        case Symbology::UPCA: return ZXing::BarcodeFormat::UPCA;
        case Symbology::UPCE: return ZXing::BarcodeFormat::UPCE;
        case Symbology::DataBar: return ZXing::BarcodeFormat::DataBar;
        case Symbology::DataBarExpanded: return ZXing::BarcodeFormat::DataBarExpanded;
    }
    return ZXing::BarcodeFormat::None;
}

zbar_symbol_type_t zbarType(Symbology symbology) {
    switch (symbology) {
        case Symbology::Code128: return ZBAR_CODE128;
        case Symbology::Code39:
        case Symbology::Code39FullAscii: return ZBAR_CODE39;
        case Symbology::Code93: return ZBAR_CODE93;
        case Symbology::Codabar: return ZBAR_CODABAR;
        case Symbology::Interleaved: return ZBAR_I25;
        case Symbology::EAN13: return ZBAR_EAN13;
        case Symbology::EAN8: return ZBAR_EAN8;
        case Symbology::UPCA: return ZBAR_UPCA;
        case Symbology::UPCE: return ZBAR_UPCE;
        case Symbology::DataBar: return ZBAR_DATABAR;
        case Symbology::DataBarExpanded: return ZBAR_DATABAR_EXP;
    }
    return ZBAR_NONE;
}

}  // namespace

std::vector<std::string> readWithZXing(const GreyImage& image, Symbology symbology, bool addOn) {
    ZXing::DecodeHints hints;
    hints.setFormats(zxingFormat(symbology));
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    // Full ASCII is a reading mode of Code 39: a plain reader returns the pairs.
    hints.setTryCode39ExtendedMode(symbology == Symbology::Code39FullAscii);
    hints.setReturnCodabarStartEnd(true);
    hints.setEanAddOnSymbol(addOn ? ZXing::EanAddOnSymbol::Require : ZXing::EanAddOnSymbol::Ignore);
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    std::vector<std::string> texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid()) texts.push_back(result.text());
    return texts;
}

std::vector<std::string> readWithZXingIdentified(const GreyImage& image, Symbology symbology) {
    ZXing::DecodeHints hints;
    hints.setFormats(zxingFormat(symbology));
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    std::vector<std::string> texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid()) texts.push_back(result.symbologyIdentifier() + result.text());
    return texts;
}

std::vector<std::string> readWithZbar(const GreyImage& image, Symbology symbology, bool addOn) {
    std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t*)> scanner(zbar_image_scanner_create(),
                                                                                  zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    const zbar_symbol_type_t type = zbarType(symbology);
    zbar_image_scanner_set_config(scanner.get(), type, ZBAR_CFG_ENABLE, 1);
    // zbar's default minimum lengths (6 for Interleaved 2 of 5) reject short
    // symbols that the standards allow.
    zbar_image_scanner_set_config(scanner.get(), type, ZBAR_CFG_MIN_LEN, 1);
    if (symbology == Symbology::UPCA || symbology == Symbology::UPCE || symbology == Symbology::EAN8) {
        // zbar reads these through its EAN-13 decoder.
        zbar_image_scanner_set_config(scanner.get(), ZBAR_EAN13, ZBAR_CFG_ENABLE, 1);
    }
    if (addOn) {
        zbar_image_scanner_set_config(scanner.get(), ZBAR_EAN2, ZBAR_CFG_ENABLE, 1);
        zbar_image_scanner_set_config(scanner.get(), ZBAR_EAN5, ZBAR_CFG_ENABLE, 1);
    }
    std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> zimage(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage.get(), static_cast<unsigned>(image.width), static_cast<unsigned>(image.height));
    zbar_image_set_data(zimage.get(), image.pixels.data(), image.pixels.size(), nullptr);
    std::vector<std::string> texts;
    if (zbar_scan_image(scanner.get(), zimage.get()) <= 0) return texts;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(zimage.get()); symbol;
         symbol = zbar_symbol_next(symbol))
        texts.emplace_back(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
    return texts;
}

}  // namespace stavewise::fonttest
