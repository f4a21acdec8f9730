#include "eanupc/EanUpcCommon.h"

#include <algorithm>

namespace stavewise::eanupc {

char checkDigit(std::string_view digits, int firstWeight) {
    // Two independent sums (positions 0, 2, 4, ... and 1, 3, 5, ...) weighted
    // once at the end; 64 bits cannot overflow for any string that fits in
    // memory.
    long long first = 0;
    long long second = 0;
    const std::size_t n = digits.size();
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        first += digitValue(digits[i]);
        second += digitValue(digits[i + 1]);
    }
    if (i < n) first += digitValue(digits[i]);
    const long long sum = firstWeight * first + (4 - firstWeight) * second;
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

namespace {

// Every glyph of the family is one byte, so the guarded halves are written in
// place, in one step.
void appendGuarded(AppendBuffer& out, std::string_view left, const std::uint8_t* leftParity, std::string_view right) {
    char* p = out.extend(left.size() + right.size() + 3);
    *p++ = static_cast<char>(LEFT_GUARD);
    for (std::size_t i = 0; i < left.size(); ++i) *p++ = static_cast<char>(glyph(paritySet(leftParity[i]), left[i]));
    *p++ = static_cast<char>(CENTRE_GUARD);
    for (char digit : right) *p++ = static_cast<char>(glyph(SET_R, digit));
    *p++ = static_cast<char>(RIGHT_GUARD);
    out.commit(p);
}

}  // namespace

void appendEan13(AppendBuffer& out, char firstDigit, std::string_view twelveDigits, const Ean13Parity& parity,
                 bool extended) {
    if (extended) appendGlyph(out, SET_OUTSIDE, firstDigit);
    const ParityRow<6>& row = parity[static_cast<std::size_t>(digitValue(firstDigit))];
    appendGuarded(out, twelveDigits.substr(0, 6), row.data(), twelveDigits.substr(6, 6));
}

void appendUpcaExtended(AppendBuffer& out, std::string_view twelveDigits) {
    const char first = twelveDigits[0];
    const char check = twelveDigits[11];
    appendGlyph(out, SET_OUTSIDE, first);
    appendUTF8(out, LEFT_GUARD);
    appendGlyph(out, SET_UPCA_FIRST, first);
    for (char digit : twelveDigits.substr(1, 5)) appendGlyph(out, SET_L, digit);
    appendUTF8(out, CENTRE_GUARD);
    for (char digit : twelveDigits.substr(6, 5)) appendGlyph(out, SET_R, digit);
    appendGlyph(out, SET_UPCA_CHECK, check);
    appendUTF8(out, RIGHT_GUARD);
    appendGlyph(out, SET_OUTSIDE, check);
}

void appendEan8(AppendBuffer& out, std::string_view eightDigits) {
    // EAN-8 has no parity choice: its left half is the all-L row of EAN-13's 0.
    appendGuarded(out, eightDigits.substr(0, 4), EAN13_PARITY[0].data(), eightDigits.substr(4, 4));
}

void appendUpce(AppendBuffer& out, std::string_view eightDigits, const ParityRow<6>& parity, bool extended) {
    if (extended) appendGlyph(out, SET_OUTSIDE, eightDigits[0]);
    appendUTF8(out, UPCE_START_GUARD);
    for (std::size_t j = 0; j < 6; ++j) appendGlyph(out, paritySet(parity[j]), eightDigits[1 + j]);
    appendUTF8(out, UPCE_END_GUARD);
    if (extended) appendGlyph(out, SET_OUTSIDE, eightDigits[7]);
}

int addOnChecksum(std::string_view s) {
    const int odd = digitValue(s[0]) + digitValue(s[2]) + digitValue(s[4]);
    const int even = digitValue(s[1]) + digitValue(s[3]);
    const int sum = 3 * odd + 9 * even;
    return sum % 10;
}

std::string expandUpce(std::string_view d) {
    // Zero-suppression rules of UPC-E, number system 0, by the last digit d[5].
    std::string u;
    u.reserve(11);
    u.push_back('0');
    switch (d[5]) {
        case '0':
        case '1':
        case '2':  // manufacturer ends in 000, 100 or 200; three product digits
            u.append(d.substr(0, 2)).push_back(d[5]);
            u.append("0000").append(d.substr(2, 3));
            break;
        case '3':  // manufacturer ends in 00; two product digits
            u.append(d.substr(0, 3)).append("00000").append(d.substr(3, 2));
            break;
        case '4':  // manufacturer ends in 0; one product digit
            u.append(d.substr(0, 4)).append("00000").push_back(d[4]);
            break;
        default:  // product 0000d6
            u.append(d.substr(0, 5)).append("0000").push_back(d[5]);
            break;
    }
    return u;
}

std::string compressUpca(std::string_view u) {
    std::string z(u.substr(0, 3));
    z.reserve(7);
    if (u[4] == '0' && u[5] == '0' && (u[3] == '0' || u[3] == '1' || u[3] == '2')) {
        z.append(u.substr(8, 3)).push_back(u[3]);
    } else if (u[4] == '0' && u[5] == '0') {
        z.push_back(u[3]);
        z.append(u.substr(9, 2)).push_back('3');
    } else if (u[5] == '0') {
        z.append(u.substr(3, 2)).push_back(u[10]);
        z.push_back('4');
    } else {
        z.append(u.substr(3, 3)).push_back(u[10]);
    }
    return z;
}

}  // namespace stavewise::eanupc
