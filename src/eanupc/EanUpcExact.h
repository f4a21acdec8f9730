// EanUpcExact.h: what the EAN/UPC symbols would not carry of the data as given
// (stavewise --exact): the digits must be exactly the symbol's count, or that
// count and the check digit the encoder computes. The extended-style option
// changes nothing here.
#pragma once

#include <string_view>

#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "eanupc/EAN13.h"
#include "eanupc/EAN8.h"
#include "eanupc/EXT2.h"
#include "eanupc/EXT5.h"
#include "eanupc/UPCA.h"
#include "eanupc/UPCE.h"

namespace stavewise::eanupc {

exact::Verdict lossEan13(std::string_view data, const int* options);
exact::Verdict lossUpca(std::string_view data, const int* options);
exact::Verdict lossEan8(std::string_view data, const int* options);
// Six digits, or six and the check digit; digits that UPC-E re-expresses in
// the canonical form of the same UPC-A number are not carried as given.
exact::Verdict lossUpce(std::string_view data, const int* options);
// Add-ons have no check digit: exactly two or five digits.
exact::Verdict lossExt2(std::string_view data, const int* options);
exact::Verdict lossExt5(std::string_view data, const int* options);

}  // namespace stavewise::eanupc

namespace stavewise {

// What batch mode keeps of a line too long to hold (KeptPrefix.h): the digits
// the data is fitted to and the check digit it may give (the add-ons have none).
constexpr auto keptPrefixOf(const EAN13*) { return keptPrefix(isDigit, EAN13::DIGITS + 1); }
constexpr auto keptPrefixOf(const UPCA*) { return keptPrefix(isDigit, UPCA::DIGITS + 1); }
constexpr auto keptPrefixOf(const EAN8*) { return keptPrefix(isDigit, EAN8::DIGITS + 1); }
constexpr auto keptPrefixOf(const UPCE*) { return keptPrefix(isDigit, UPCE::DIGITS + 1); }
constexpr auto keptPrefixOf(const EXT2*) { return keptPrefix(isDigit, EXT2::DIGITS); }
constexpr auto keptPrefixOf(const EXT5*) { return keptPrefix(isDigit, EXT5::DIGITS); }

}  // namespace stavewise
