// FontFiles.h: where the tests find the fonts, and each font's file and family.
#pragma once

#include <string>

namespace stavewise::fonttest {

#ifdef STAVEWISE_FONT_DIR
inline std::string fontPath(const std::string& file) { return std::string(STAVEWISE_FONT_DIR) + "/" + file; }
#endif

inline constexpr const char* CODE128_FONT = "StavewiseCode128.ttf";
inline constexpr const char* CODE39_FONT = "StavewiseCode39.ttf";
inline constexpr const char* CODE93_FONT = "StavewiseCode93.ttf";
inline constexpr const char* CODABAR_FONT = "StavewiseCodabar.ttf";
inline constexpr const char* PLESSEY_FONT = "StavewisePlessey.ttf";
inline constexpr const char* POSTNET_FONT = "StavewisePOSTNET.ttf";
inline constexpr const char* I2OF5_FONT = "StavewiseI2of5.ttf";
inline constexpr const char* ITF14_FONT = "StavewiseITF14.ttf";
inline constexpr const char* INDUSTRIAL_FONT = "StavewiseIndustrial2of5.ttf";
inline constexpr const char* EAN_FONT = "StavewiseEAN.ttf";
inline constexpr const char* UPCA_FONT = "StavewiseUPCA.ttf";
inline constexpr const char* EAN_BARS_FONT = "StavewiseEANBars.ttf";
inline constexpr const char* UPCA_BARS_FONT = "StavewiseUPCABars.ttf";
inline constexpr const char* ADDON_FONT = "StavewiseEANAddOn.ttf";
inline constexpr const char* DATABAR_FONT = "StavewiseDataBar.ttf";

// The ink-spread variants of a font: its file name with BWR10 or BWR20 before
// the extension, its family with " BWR10" or " BWR20" after it.
inline constexpr int BAR_WIDTH_REDUCTIONS[] = {10, 20};
inline std::string inkSpreadFile(const std::string& file, int percent) {
    return file.substr(0, file.rfind('.')) + "BWR" + std::to_string(percent) + file.substr(file.rfind('.'));
}
inline std::string inkSpreadFamily(const std::string& family, int percent) {
    return family + " BWR" + std::to_string(percent);
}

// Modules to the em: 16 in every font but DataBar's, whose one glyph per
// element wants 14 (see fonts/README.md); the same in every variant.
inline unsigned modulesPerEm(const std::string& file) {
    return file.rfind("StavewiseDataBar", 0) == 0 ? 14 : 16;
}

}  // namespace stavewise::fonttest
