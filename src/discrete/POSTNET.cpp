#include "discrete/POSTNET.h"

#include <cstddef>

#include "common/Filter.h"
#include "discrete/DiscreteCommon.h"

namespace stavewise {

namespace {

// ZIP+4 plus the two delivery-point digits: the longest POSTNET data.
constexpr std::size_t MAX_DIGITS = 11;

}  // namespace

POSTNET::POSTNET(std::string data) : data_(std::move(data)) {}

std::string POSTNET::encode() {
    std::string t = keepDigits(data_, MAX_DIGITS);
    t.push_back(generateCheckDigit(t));
    humanReadableText_ = t;
    return discrete::framed(t);
}

std::string POSTNET::getHumanReadableText() const { return humanReadableText_; }

std::string POSTNET::filterInput(std::string data) const { return keepDigits(data); }

int POSTNET::getPOSTNETValue(int c) const { return c - '0'; }

// USPS correction digit: all digits weigh 1, the sum is brought up to a
// multiple of 10.
char POSTNET::generateCheckDigit(std::string digits) const {
    int sum = 0;
    for (char c : digits) sum += getPOSTNETValue(c);
    return discrete::complementDigit(sum);
}

}  // namespace stavewise
