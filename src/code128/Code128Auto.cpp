#include "code128/Code128Auto.h"

#include "code128/Code128Common.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code128Auto::Code128Auto(std::string data) : data_(std::move(data)) {}

// The filter is called directly: filterInput takes its argument by value and
// would copy the data once more.
std::string Code128Auto::encode() {
    humanReadableText_ = code128::filterAuto(data_);
    if (humanReadableText_.size() > code128::MAX_DATA_AB) humanReadableText_.resize(code128::MAX_DATA_AB);
    // The text is the data itself (bytes below 128 are their own UTF-8), so the
    // symbol is built straight from it.
    return code128::autoSymbol(humanReadableText_, /*setC=*/detectAllNumbers(humanReadableText_) != 0);
}

std::string Code128Auto::getHumanReadableText() const { return humanReadableText_; }

std::string Code128Auto::filterInput(std::string data) const { return code128::filterAuto(data); }

int Code128Auto::detectAllNumbers(std::string s) const {
    return code128::detectAllNumbers(s, /*markersAllowed=*/false, /*evenRunsOnly=*/true) ? 1 : 0;
}

std::string Code128Auto::addShift(std::string s) const { return code128::addShift(s); }

int Code128Auto::ScanAhead_8orMore_Numbers(std::string s, int position) const {
    return code128::ScanAhead_8orMore_Numbers(s, position);
}

std::string Code128Auto::OptimizeNumbers(std::string s, int position, std::string accumulated, int count) const {
    return code128::OptimizeNumbers(s, position, std::move(accumulated), count);
}

std::string Code128Auto::getAutoSwitchingAB(std::string shifted) const { return code128::getAutoSwitchingAB(shifted); }

int Code128Auto::generateCheckDigit_Code128ABAuto(std::string shifted) const {
    return code128::generateCheckDigit_Code128ABAuto(shifted);
}

int Code128Auto::generateCheckDigit_Code128CAuto(std::string evenDigits) const {
    return code128::generateCheckDigit_Code128CAuto(evenDigits);
}

int Code128Auto::getCode128ABValueAuto(int c) const { return code128::valueAuto(c); }

int Code128Auto::getCode128ABCharacterAuto(int value) const { return code128::character(value); }

int Code128Auto::getCode128CCharacterAuto(int value) const { return code128::character(value); }

std::string Code128Auto::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
