// EanUpcRows.h: the table runner shared by the EAN/UPC class tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/EncoderCheck.h"
#include "support/Process.h"

namespace stavewise::test {

// All EAN/UPC glyphs are ASCII, so a font string is written as its characters.
struct EanUpcRow {
    const char* name;
    std::string data;
    int extendedStyle;  // ignored by the add-ons, which take no option
    std::string font;
    std::string text;
};

template <class Encoder>
Encoder makeEncoder(const EanUpcRow& row) {
    if constexpr (std::is_constructible_v<Encoder, std::string, int>)
        return Encoder(row.data, row.extendedStyle);
    else
        return Encoder(row.data);
}

template <class Encoder>
void expectRows(const std::vector<EanUpcRow>& rows) {
    for (const EanUpcRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " (option " + std::to_string(row.extendedStyle) + ")");
        expectEncodes(makeEncoder<Encoder>(row), row.font, row.text);
    }
}

}  // namespace stavewise::test
