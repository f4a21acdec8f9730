// EanUpcRows.h: the row of the EAN/UPC class tests, run by expectRows.
#pragma once

#include <string>
#include <vector>

#include "support/EncoderRows.h"

namespace stavewise::test {

// All EAN/UPC glyphs are ASCII, so a font string is written as its characters.
struct EanUpcRow {
    const char* name;
    std::string data;
    int option;  // extended style; ignored by the add-ons, which take no option
    std::string font;
    std::string text;
};

template <class Encoder>
void expectRows(const std::vector<EanUpcRow>& rows) {
    expectRows<Encoder, EanUpcRow>(rows);
}

}  // namespace stavewise::test
