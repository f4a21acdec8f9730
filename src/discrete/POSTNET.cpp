/*
 * Filters the data to at most eleven digits, closes them with the correction digit and hands both
 * to the shared framing code.
 */
#include "discrete/POSTNET.h"

#include <cstddef>
#include <string_view>

#include "common/Filter.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise {

namespace {

constexpr int digitValue(int c) { return c - '0'; }

// USPS correction digit: all digits weigh 1, the sum is brought up to a
// multiple of 10.
char correctionDigit(std::string_view digits) {
    int sum = 0;
    for (char c : digits) sum += digitValue(c);
    // For 12346 the sum is 16, so the digit is 4.
    return complementDigit(sum);
}

}  // namespace

POSTNET::POSTNET(std::string data) : data_(std::move(data)) {}

std::string POSTNET::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void POSTNET::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // One place beyond the data limit, so the correction digit still fits behind eleven digits.
    char digits[discrete::POSTNET_MAX_DIGITS + 1];
    const std::size_t count = keepBytesTo(data, isDigit, discrete::POSTNET_MAX_DIGITS, digits);
    digits[count] = correctionDigit(std::string_view(digits, count));
    discrete::appendDigits(std::string_view(digits, count + 1), font, text);
}

// Empty until encode() has run, as append() writes only to the caller's buffers.
std::string POSTNET::getHumanReadableText() const { return humanReadableText_; }

std::string POSTNET::filterInput(std::string data) const { return keepDigits(data); }

int POSTNET::getPOSTNETValue(int c) const { return digitValue(c); }

// The string is neither filtered nor cut here, so it must hold digits only.
char POSTNET::generateCheckDigit(std::string digits) const { return correctionDigit(digits); }

}  // namespace stavewise
