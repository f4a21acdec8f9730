// EanUpcExact.h: what the EAN/UPC symbols would not carry of the data as given
// (stavewise --exact): the digits must be exactly the symbol's count, or that
// count and the check digit the encoder computes. The extended-style option
// changes nothing here.
#pragma once

#include <string_view>

#include "common/Exact.h"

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
