/*
 * Leaves the choice of code sets to the code128 functions. encode() runs append() on the stored
 * data, while append() and appendPadded() touch no member and can serve many records. The
 * remaining methods give access to single steps of the encoding.
 */
#include "code128/Code128Auto.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise {

Code128Auto::Code128Auto(std::string data) : data_(std::move(data)) {}

std::string Code128Auto::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

// The text is the filtered data itself (bytes below 128 are their own UTF-8),
// so the data is filtered straight into it and the symbol built from there.
void Code128Auto::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // Data of up to SHORT_MAX bytes is first copied into a zero-padded array for the short path;
    // longer data, or data that path turns down, is filtered and cut at MAX_DATA_AB.
    code128::appendAuto(data, font, text);
}

void Code128Auto::appendPadded(std::string_view data, AppendBuffer& font, AppendBuffer& text, bool withText) const {
    // Reads the caller's bytes without that copy. If the short path declines, the text is written
    // even without withText, because the symbol is built from it.
    code128::appendAutoPadded(data, font, text, withText);
}

std::string Code128Auto::getHumanReadableText() const { return humanReadableText_; }

std::string Code128Auto::filterInput(std::string data) const { return code128::filterAuto(data); }

int Code128Auto::detectAllNumbers(std::string s) const {
    // Each run must be even: 1234 gives 1 and 123 gives 0. Empty data gives 1.
    return code128::detectAllNumbers(s, /*markersAllowed=*/false, /*evenRunsOnly=*/true) ? 1 : 0;
}

// Byte 1 becomes the Shift character and "a" (1 + 96); the methods taking shifted data expect this
// form.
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
