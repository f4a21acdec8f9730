// EanUpcExact.h: what the EAN/UPC symbols would not carry of the data as given
// (stavewise --exact): the digits must be exactly the symbol's count, or that
// count and the check digit the encoder computes. The extended-style option
// changes nothing here.
#pragma once

#include <string_view>

#include "common/Exact.h"
#include "common/Filter.h"
#include "common/KeptPrefix.h"
#include "eanupc/EanUpcCommon.h"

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

class EAN13;
class UPCA;
class EAN8;
class UPCE;
class EXT2;
class EXT5;

// What batch mode keeps of a line too long to hold (KeptPrefix.h): the digits
// the data is fitted to and the check digit it may give (the add-ons have none).
constexpr auto keptPrefixOf(const EAN13*) { return keptPrefix(isDigit, eanupc::EAN13_DIGITS + 1); }
constexpr auto keptPrefixOf(const UPCA*) { return keptPrefix(isDigit, eanupc::UPCA_DIGITS + 1); }
constexpr auto keptPrefixOf(const EAN8*) { return keptPrefix(isDigit, eanupc::EAN8_DIGITS + 1); }
constexpr auto keptPrefixOf(const UPCE*) { return keptPrefix(isDigit, eanupc::UPCE_DIGITS + 1); }
constexpr auto keptPrefixOf(const EXT2*) { return keptPrefix(isDigit, eanupc::EXT2_DIGITS); }
constexpr auto keptPrefixOf(const EXT5*) { return keptPrefix(isDigit, eanupc::EXT5_DIGITS); }

}  // namespace stavewise
