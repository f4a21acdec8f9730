// ExactReason.h: why --exact rejects a record, as one line of English.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "api/KeywordTable.h"
#include "common/Exact.h"

namespace stavewise::api {

// The texts the reason is made of. Bytes outside printable ASCII are shown as
// \xHH so that the reason stays one line.
inline constexpr std::string_view EXACT_SEPARATOR = ": ";
// "'a' (byte 1) cannot be encoded"
inline constexpr std::string_view EXACT_DROPPED_BYTE = " (byte ";
inline constexpr std::string_view EXACT_DROPPED_SUFFIX = ") cannot be encoded";
// Counts: "1 digit", "300 characters".
inline constexpr std::string_view EXACT_CHARACTER = " character";
inline constexpr std::string_view EXACT_DIGIT = " digit";
inline constexpr std::string_view EXACT_PLURAL = "s";
// "300 characters given, at most 255 fit"
inline constexpr std::string_view EXACT_TOO_LONG = " given, at most ";
inline constexpr std::string_view EXACT_TOO_LONG_SUFFIX = " fit";
// "14 digits given, 12 or 13 needed" and, without a check digit, "3 digits given, 2 needed"
inline constexpr std::string_view EXACT_LENGTH_GIVEN = " given, ";
inline constexpr std::string_view EXACT_LENGTH_OR = " or ";
inline constexpr std::string_view EXACT_LENGTH_SUFFIX = " needed";
// "5 digits, an odd count: the symbol would start with an added 0"
inline constexpr std::string_view EXACT_ODD_COUNT = ", an odd count";
inline constexpr std::string_view EXACT_ODD_WITH_CHECK = " with the check digit";
inline constexpr std::string_view EXACT_ODD_SUFFIX = ": the symbol would start with an added 0";
// "check digit 4 given, 1 computed"
inline constexpr std::string_view EXACT_CHECK_GIVEN = "check digit ";
inline constexpr std::string_view EXACT_CHECK_COMPUTED = " given, ";
inline constexpr std::string_view EXACT_CHECK_SUFFIX = " computed";
// "not in canonical form: the symbol would carry 120450"
inline constexpr std::string_view EXACT_NOT_CANONICAL = "not in canonical form: the symbol would carry ";
inline constexpr std::string_view EXACT_EMPTY_BRACKETS = "empty brackets () leave the symbol without data";

// n in decimal, appended to out in place: std::to_string would make a string
// each time.
void appendNumber(std::string& out, std::size_t n);

// The keyword and the loss: "EAN13: 14 digits given, 12 or 13 needed".
// Batch mode appends it to a line it keeps, so a rejected record costs no
// allocation.
void appendExactReason(std::string& out, const KeywordRow& row, const exact::Loss& loss);
std::string exactReason(const KeywordRow& row, const exact::Loss& loss);

}  // namespace stavewise::api
