#include "gs1/UCCEAN.h"

#include "code128/Code128Common.h"
#include "common/Filter.h"
#include "common/UnicodeToUTF8.h"
#include "gs1/GS1128Common.h"

namespace stavewise {

namespace {
constexpr char MARKER = static_cast<char>(code128::FNC1_MARKER);

// Data other than the usual, filtered first. Out of line, so that the usual
// data's way saves no registers for it.
[[gnu::noinline]] std::size_t readFiltered(std::string_view data, bool strict, char* normalised, AppendBuffer& text) {
    char filtered[code128::MAX_DATA_AB];
    return gs1::readElementStrings(keptAscii(data, code128::MAX_DATA_AB, filtered), MARKER, strict, normalised, text);
}
}  // namespace

UCCEAN::UCCEAN(std::string data, int strict) : data_(std::move(data)), strict_(strict) {}

std::string UCCEAN::encode() {
    return encodeThroughAppend(*this, data_, humanReadableText_);
}

void UCCEAN::append(std::string_view data, AppendBuffer& font, AppendBuffer& text) const {
    // The cut data is at most 254 bytes, so its normalised form fits on the stack.
    char buffer[code128::MAX_DATA_AB + gs1::NORMALISED_ROOM];
    // The usual data holds nothing that the filter drops, so it is read as it
    // comes, cut to the limit; only other data is filtered first.
    const std::string_view cut = data.substr(0, code128::MAX_DATA_AB);
    gs1::UsualReading read = gs1::readUsualElementStrings(cut, MARKER, strictOn(), buffer, text);
    if (read.size == gs1::NOT_USUAL) read.size = readFiltered(data, strictOn(), buffer, text);
    const std::string_view normalised(buffer, read.size);
    code128::appendAutoSymbol(font, normalised, /*setC=*/!read.letters && detectAllNumbers(normalised));
}

std::string UCCEAN::getHumanReadableText() const { return humanReadableText_; }

std::string UCCEAN::filterInput(std::string data) const { return code128::filterAuto(data); }

// Unlike the check-digit options, any non-zero strict flag is on: scripts pass
// 2 or -1 and expect strict separators.
bool UCCEAN::strictOn() const { return strict_ != 0; }

// The flag argument reads like strictOn(): any non-zero value is on.
std::string UCCEAN::replaceUCCEAN(std::string data, int marker, int strict) const {
    return gs1::readElementStrings(data, static_cast<char>(marker), /*strict=*/strict != 0).normalised;
}

std::string UCCEAN::replaceUCCEANText(std::string data, int marker, int strict) const {
    return gs1::readElementStrings(data, static_cast<char>(marker), /*strict=*/strict != 0).text;
}

// With strict separators an odd digit stretch is still set C, its last digit
// escaped to set B; without them it sends the data down the set B path.
bool UCCEAN::detectAllNumbers(std::string_view normalised) const {
    return code128::detectAllNumbers(normalised, /*markersAllowed=*/true, /*evenRunsOnly=*/!strictOn());
}

std::string UCCEAN::addShift(std::string s) const { return code128::addShift(s); }

int UCCEAN::ScanAhead_8orMore_Numbers(std::string s, int position) const {
    return code128::ScanAhead_8orMore_Numbers(s, position);
}

std::string UCCEAN::OptimizeNumbers(std::string s, int position, std::string accumulated, int count) const {
    return code128::OptimizeNumbers(s, position, std::move(accumulated), count);
}

std::string UCCEAN::getAutoSwitchingAB(std::string shifted) const { return code128::getAutoSwitchingAB(shifted); }

int UCCEAN::generateCheckDigit_Code128ABAuto(std::string shifted) const {
    return code128::generateCheckDigit_Code128ABAuto(shifted);
}

int UCCEAN::generateCheckDigit_Code128CAuto(std::string normalised) const {
    return code128::generateCheckDigit_Code128CAuto(normalised);
}

int UCCEAN::getCode128ABValueAuto(int c) const { return code128::valueAuto(c); }

int UCCEAN::getCode128ABCharacterAuto(int value) const { return code128::character(value); }

int UCCEAN::getCode128CCharacterAuto(int value) const { return code128::character(value); }

std::string UCCEAN::UnicodeToUTF8(unsigned int codePoint) const { return stavewise::UnicodeToUTF8(codePoint); }

}  // namespace stavewise
