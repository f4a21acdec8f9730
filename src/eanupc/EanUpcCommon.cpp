#include "eanupc/EanUpcCommon.h"

#include <algorithm>

namespace stavewise::eanupc {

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

void expandUpceTo(std::string_view d, char* u) {
    // Zero-suppression rules of UPC-E, number system 0, by the last digit d[5].
    auto put = [&u](std::string_view digits) { u = std::copy(digits.begin(), digits.end(), u); };
    put("0");
    switch (d[5]) {
        case '0':
        case '1':
        case '2':  // manufacturer ends in 000, 100 or 200; three product digits
            put(d.substr(0, 2));
            put(d.substr(5, 1));
            put("0000");
            put(d.substr(2, 3));
            break;
        case '3':  // manufacturer ends in 00; two product digits
            put(d.substr(0, 3));
            put("00000");
            put(d.substr(3, 2));
            break;
        case '4':  // manufacturer ends in 0; one product digit
            put(d.substr(0, 4));
            put("00000");
            put(d.substr(4, 1));
            break;
        default:  // product 0000d6
            put(d.substr(0, 5));
            put("0000");
            put(d.substr(5, 1));
            break;
    }
}

std::string expandUpce(std::string_view sixDigits) {
    std::string u(11, '0');
    expandUpceTo(sixDigits, u.data());
    return u;
}

void compressUpcaTo(std::string_view u, char* z) {
    auto put = [&z](std::string_view digits) { z = std::copy(digits.begin(), digits.end(), z); };
    put(u.substr(0, 3));
    if (u[4] == '0' && u[5] == '0' && (u[3] == '0' || u[3] == '1' || u[3] == '2')) {
        put(u.substr(8, 3));
        put(u.substr(3, 1));
    } else if (u[4] == '0' && u[5] == '0') {
        put(u.substr(3, 1));
        put(u.substr(9, 2));
        put("3");
    } else if (u[5] == '0') {
        put(u.substr(3, 2));
        put(u.substr(10, 1));
        put("4");
    } else {
        put(u.substr(3, 3));
        put(u.substr(10, 1));
    }
}

std::string compressUpca(std::string_view elevenDigits) {
    std::string z(7, '0');
    compressUpcaTo(elevenDigits, z.data());
    return z;
}

}  // namespace stavewise::eanupc
