// Decoders.h: the two independent barcode readers the scan tests use,
// ZXing-C++ and zbar, each restricted to one symbology.
#pragma once

#include <string>
#include <vector>

#include "render/FontRender.h"

namespace stavewise::fonttest {

enum class Symbology {
    Code128, Code39, Code39FullAscii, Code93, Codabar, Interleaved, EAN13, EAN8, UPCA, UPCE, DataBar, DataBarExpanded
};

// Every text the reader found in the image, in its own words: ZXing's text(),
// zbar's symbol data. `addOn` asks for an EAN/UPC add-on (ZXing then requires
// one and joins it to the main text; zbar reports it as a symbol of its own).
std::vector<std::string> readWithZXing(const GreyImage& image, Symbology symbology, bool addOn);
std::vector<std::string> readWithZbar(const GreyImage& image, Symbology symbology, bool addOn);

// ZXing's reading with the symbology identifier it reports ("]e0" for GS1
// DataBar), each as identifier + text.
std::vector<std::string> readWithZXingIdentified(const GreyImage& image, Symbology symbology);

}  // namespace stavewise::fonttest
