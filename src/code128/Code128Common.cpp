#include "code128/Code128Common.h"

#include <algorithm>
#include <cstring>

#include "common/UnicodeToUTF8.h"

namespace stavewise::code128 {

int checkCharacterC(std::string_view evenDigits) {
    long sum = START_C;
    long weight = 1;
    for (std::size_t i = 0; i + 1 < evenDigits.size(); i += 2)
        sum += weight++ * pairValue(evenDigits[i], evenDigits[i + 1]);
    return character(static_cast<int>(sum % CHECK_MODULUS));
}

char* writePairs(char* p, std::string_view evenDigits) {
    for (std::size_t i = 0; i + 1 < evenDigits.size(); i += 2)
        p = writeCharacter(p, pairValue(evenDigits[i], evenDigits[i + 1]));
    return p;
}

std::string filterAuto(std::string_view data) { return keepBytes(data, isAscii); }

std::size_t filterAutoTo(std::string_view data, std::size_t limit, char* out) {
    return keepAsciiTo(data, limit, out);
}

std::string addShift(std::string_view data) {
    std::string out;
    out.reserve(data.size() * 2);  // every byte may be a control character
    for (char ch : data) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 32) {
            out.push_back(static_cast<char>(character(SHIFT)));
            out.push_back(static_cast<char>(c + 96));
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

int ScanAhead_8orMore_Numbers(std::string_view s, int position) {
    return position < 0 ? 0 : static_cast<int>(usableDigitRun(s, static_cast<std::size_t>(position)));
}

bool detectAllNumbers(std::string_view s, bool markersAllowed, bool evenRunsOnly) {
    // Data that is not all digits mostly ends in letters (a batch or lot
    // number, a name), so the byte that rules set C out is looked for from the
    // end; the stretch lengths matter only when there is none.
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        const unsigned char c = static_cast<unsigned char>(*it);
        if (!isDigit(c) && !(markersAllowed && c == FNC1_MARKER)) return false;
    }
    if (!evenRunsOnly) return true;
    std::size_t run = 0;
    for (char c : s) {
        if (isDigit(static_cast<unsigned char>(c))) {
            ++run;
        } else {
            if (run % 2 != 0) return false;
            run = 0;
        }
    }
    return run % 2 == 0;
}

std::string getAutoSwitchingAB(std::string_view shifted) {
    std::string out;
    out.reserve(shifted.size() + 2);  // a stretch adds Code C and Code B but halves its digits
    forEachCharacterB(shifted, [&out](int, unsigned codePoint) { out.push_back(static_cast<char>(codePoint)); });
    return out;
}

std::string OptimizeNumbers(std::string_view s, int position, std::string accumulated, int count) {
    // A stretch never reaches past the data, whatever the caller asks.
    const std::size_t from = position < 0 ? s.size() : static_cast<std::size_t>(position);
    const std::size_t available = from < s.size() ? s.size() - from : 0;
    const std::size_t digits = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), available);
    forEachStretchCharacter(s, from, digits,
                            [&accumulated](int, unsigned codePoint) { accumulated.push_back(static_cast<char>(codePoint)); });
    return accumulated;
}

int generateCheckDigit_Code128ABAuto(std::string_view shifted) {
    long sum = START_B;
    long weight = 1;
    forEachCharacterB(shifted, [&](int value, unsigned) { sum += weight++ * value; });
    return character(static_cast<int>(sum % CHECK_MODULUS));
}

int generateCheckDigit_Code128CAuto(std::string_view digitsAndMarkers) {
    long sum = START_C;
    long weight = 1;
    forEachCharacterC(digitsAndMarkers, [&](int value) { sum += weight++ * value; });
    return character(static_cast<int>(sum % CHECK_MODULUS));
}

void appendAutoSymbol(AppendBuffer& out, std::string_view data, bool setC) {
    const int start = setC ? START_C : START_B;
    long sum = start;
    long weight = 1;
    // Worst case per data byte: a lone digit escaped in set C as Code B, digit,
    // Code C (2 + 1 + 2 bytes); in set B a control character as Shift and its
    // set A character (2 + 2). Start, check and stop are two bytes each.
    char* p = out.extend(5 * data.size() + 6);
    p = writeCharacter(p, start);
    // Every value the walks visit on filtered data is 0..102 and drawn by its
    // own glyph, so the value alone says what to write.
    if (setC) {
        forEachCharacterC(data, [&](int value) {
            p = writeCharacter(p, value);
            sum += weight++ * value;
        });
    } else {
        forEachStretchB(
            data,
            [&](const char* bytes, std::size_t count) {
                // Each byte is its own glyph, copied in the loop that sums it:
                // stretches are a few bytes, shorter than a library copy takes
                // to start. The sums stay in registers: the stretch adds
                // weight * (sum of values) + (sum of index * value).
                long values = 0;
                long indexed = 0;
                for (std::size_t k = 0; k < count; ++k) {
                    p[k] = bytes[k];
                    const long value = static_cast<unsigned char>(bytes[k]) - 32;
                    values += value;
                    indexed += static_cast<long>(k) * value;
                }
                p += count;
                sum += weight * values + indexed;
                weight += static_cast<long>(count);
            },
            [&](int value, unsigned) {
                p = writeCharacter(p, value);
                sum += weight++ * value;
            });
    }
    // The sum is positive, so its remainder is a valid check value.
    p = writeCharacter(p, static_cast<int>(sum % CHECK_MODULUS));
    p = writeCharacter(p, STOP);
    out.commit(p);
}

}  // namespace stavewise::code128
