// EncoderRows.h: the table runner of the encoder class tests. A row names its
// case and gives the data, the option when the class takes one, the font
// string (as characters, or as the code points it is made of) and the text,
// where the text is not the data itself.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/CodePoints.h"
#include "support/EncoderCheck.h"

namespace stavewise::test {

template <class Row, class = void>
struct HasCodePoints : std::false_type {};
template <class Row>
struct HasCodePoints<Row, std::void_t<decltype(Row::codePoints)>> : std::true_type {};

template <class Row, class = void>
struct HasText : std::false_type {};
template <class Row>
struct HasText<Row, std::void_t<decltype(Row::text)>> : std::true_type {};

template <class Row, class = void>
struct HasOption : std::false_type {};
template <class Row>
struct HasOption<Row, std::void_t<decltype(Row::option)>> : std::true_type {};

// A row with an option builds every class with it, except those that take
// none (the add-ons share the EAN/UPC rows).
template <class Encoder, class Row>
Encoder makeEncoder(const Row& row) {
    if constexpr (HasOption<Row>::value && std::is_constructible_v<Encoder, std::string, int>)
        return Encoder(row.data, row.option);
    else
        return Encoder(row.data);
}

template <class Encoder, class Row>
void expectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::string trace = row.name;
        if constexpr (HasOption<Row>::value) trace += " (option " + std::to_string(row.option) + ")";
        SCOPED_TRACE(trace);
        std::string font;
        if constexpr (HasCodePoints<Row>::value)
            font = fromCodePoints(row.codePoints);
        else
            font = row.font;
        if constexpr (HasText<Row>::value)
            expectEncodes(makeEncoder<Encoder>(row), font, row.text);
        else
            expectEncodes(makeEncoder<Encoder>(row), font, row.data);
    }
}

}  // namespace stavewise::test
