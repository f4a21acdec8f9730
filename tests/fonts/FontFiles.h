// FontFiles.h: where the tests find the fonts, and each font's file and family.
#pragma once

#include <cstddef>
#include <string>

#include "stavewise/stavewise.h"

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

// The font the keyword table gives a keyword (without suffix): the one
// source of which font draws what.
inline std::string fontFileOf(const std::string& keyword) {
    const stavewise_keyword_info* info = stavewise_keyword_find(keyword.c_str(), nullptr);
    return info != nullptr ? info->font_file : std::string();
}

// Modules to the em, as the keyword table gives them for the font a file is
// a variant of (the same in every variant: an ink-spread variant's larger em
// keeps its module count). POSTNET's bar pitch is no module grid; it is set
// at 16 like the others.
inline unsigned modulesPerEm(const std::string& file) {
    for (std::size_t i = 0; i < stavewise_keyword_count(); ++i) {
        const stavewise_keyword_info* info = stavewise_keyword_at(i);
        const std::string base = std::string(info->font_file).substr(0, std::string(info->font_file).rfind('.'));
        if (file.rfind(base, 0) != 0 || info->font_units_per_em % info->font_module_units != 0) continue;
        const std::string rest = file.substr(base.size());
        if (rest == ".ttf" || rest.rfind("BWR", 0) == 0 || rest.rfind("Bars", 0) == 0)
            return info->font_units_per_em / info->font_module_units;
    }
    return 16;
}

}  // namespace stavewise::fonttest
