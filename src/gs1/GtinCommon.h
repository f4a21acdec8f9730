// GtinCommon.h: the GTIN in DataBar-14 data: the digits the symbol carries and
// the "(01)" the data may begin with, apart from DataBarCommon.h's tables,
// which the exact check does without.
#pragma once

#include <cstddef>
#include <string_view>

namespace stavewise::gs1::databar {

// The symbol carries the GTIN without its check digit: 13 digits.
inline constexpr std::size_t GTIN_BODY = 13;

// Data written as the human-readable text shows it, "(01)" and the GTIN, means
// the GTIN: the AI must not be read as its first two digits.
inline constexpr std::string_view AI_PREFIX = "(01)";
constexpr std::string_view withoutAiPrefix(std::string_view data) {
    return data.substr(0, AI_PREFIX.size()) == AI_PREFIX ? data.substr(AI_PREFIX.size()) : data;
}

}  // namespace stavewise::gs1::databar
