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

namespace {

// Word-wide sums work on 16-bit lanes: a lane holds the sum of two byte
// values (at most 2 * 94) or a digit pair (at most 99), and every lane sum
// below stays under 65536, so no lane carries into the next.
constexpr std::uint64_t LANE_LOW_BYTES = 0x00FF00FF00FF00FFu;
constexpr std::uint64_t EACH_LANE = 0x0001000100010001u;
constexpr std::uint64_t LANE_HIGH_BITS = 0x8000800080008000u;
constexpr std::uint64_t SPACES = 0x20 * EACH_BYTE;

// Lane i of a number: x >> 16 * i.
constexpr std::uint64_t lanes(std::uint64_t l0, std::uint64_t l1, std::uint64_t l2, std::uint64_t l3) {
    return l0 | l1 << 16 | l2 << 32 | l3 << 48;
}

// The sum of lane i of x times c(i), for lanes(c(3), c(2), c(1), c(0)): the
// top lane of the product.
long weightedLanes(std::uint64_t x, std::uint64_t reversedWeights) {
    return static_cast<long>((x * reversedWeights) >> 48);
}

// Bytes 2i and 2i + 1 added into lane i.
std::uint64_t bytePairSums(std::uint64_t x) { return (x & LANE_LOW_BYTES) + ((x >> 8) & LANE_LOW_BYTES); }

// The low count bytes (0..8) of a word, in two defined shifts.
std::uint64_t lowBytes(std::size_t count) {
    const unsigned half = 4 * static_cast<unsigned>(count);
    return ~((~std::uint64_t{0} << half) << half);
}

// Four lanes, each below 256, as the four low bytes.
std::uint64_t packLanes(std::uint64_t x) {
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFu;
    return (x | (x >> 16)) & 0xFFFFFFFFu;
}

// The set C stretch of the run even digits at digits (which may be read 16
// bytes past every block of 16), written at p: Code C at weight `weight`, the
// pairs, Code B. sum gains their weighted values and loses those of the run's
// bytes counted as plain set B characters at weights weight, weight + 1, ...
char* appendShortStretch(char* p, const char* digits, std::size_t run, long weight, long& sum) {
    const long pairs = static_cast<long>(run / 2);
    const long length = static_cast<long>(run);
    p = writeCharacter(p, CODE_C);
    // Byte values as plain are digit + 16. Per pair k, its tens digit gains
    // 10 (weight + 1 + k) - (weight + 2k) and its units digit
    // (weight + 1 + k) - (weight + 2k + 1); the sums over k < pairs of 9k
    // (the "+ 9" below, which keeps every lane non-negative) and of the
    // digits' 16 are taken off at once.
    sum += weight * CODE_C + (weight + 1 + pairs) * CODE_B - 9 * pairs * (pairs - 1) / 2 -
           16 * (length * weight + length * (length - 1) / 2);
    constexpr std::uint64_t ZEROS = 0x30 * EACH_BYTE;
    for (std::size_t block = 0; block < run; block += 16) {
        // A byte past the run is no digit, so subtracting "0" from it can only
        // borrow from the bytes above it, which the mask clears as well.
        const std::size_t count = std::min<std::size_t>(run - block, 16);
        const std::uint64_t keep0 = lowBytes(std::min<std::size_t>(count, 8));
        const std::uint64_t keep1 = lowBytes(count > 8 ? count - 8 : 0);
        const std::uint64_t x0 = (loadLittle(digits + block) - ZEROS) & keep0;
        const std::uint64_t x1 = (loadLittle(digits + block + 8) - ZEROS) & keep1;
        const std::uint64_t tens0 = x0 & LANE_LOW_BYTES;
        const std::uint64_t tens1 = x1 & LANE_LOW_BYTES;
        const std::uint64_t units0 = (x0 >> 8) & LANE_LOW_BYTES;
        const std::uint64_t units1 = (x1 >> 8) & LANE_LOW_BYTES;
        const std::uint64_t pairs0 = tens0 * 10 + units0;
        const std::uint64_t pairs1 = tens1 * 10 + units1;
        // Pair values 0..94 are one byte each, value + 32; 95..99 take two.
        const std::size_t blockPairs = count / 2;
        constexpr std::uint64_t TWO_BYTES = (0x8000 - 95) * EACH_LANE;
        if ((((pairs0 + TWO_BYTES) | (pairs1 + TWO_BYTES)) & LANE_HIGH_BITS) == 0) {
            storeLittle(p, packLanes(pairs0 + 32 * EACH_LANE) | packLanes(pairs1 + 32 * EACH_LANE) << 32);
            p += blockPairs;
        } else {
            for (std::size_t k = 0; k < blockPairs; ++k)
                p = writeCharacter(p, static_cast<int>(((k < 4 ? pairs0 : pairs1) >> (16 * (k % 4))) & 0xFFFF));
        }
        // Lane i of word w is pair k = block / 2 + 4w + i: sum gains
        // (9 weight + 10) tens(k) + k (8 tens(k) + 9 - units(k)).
        const long first = static_cast<long>(block / 2);
        const std::uint64_t y0 = 8 * tens0 + (keep0 & 9 * EACH_LANE) - units0;
        const std::uint64_t y1 = 8 * tens1 + (keep1 & 9 * EACH_LANE) - units1;
        sum += (9 * weight + 10) * weightedLanes(tens0 + tens1, EACH_LANE) + weightedLanes(y0, lanes(3, 2, 1, 0)) +
               weightedLanes(y1, lanes(7, 6, 5, 4)) + first * weightedLanes(y0 + y1, EACH_LANE);
    }
    return writeCharacter(p, CODE_B);
}

// The symbol of short data of printable ASCII, also with FNC1 markers where
// markersAllowed (UCCEAN). With text (Code128Auto), the data is copied there
// and data of an even number of digits gets the set C symbol.
template <bool markersAllowed>
bool appendShort(std::string_view data, AppendBuffer& font, AppendBuffer* text) {
    const std::size_t n = data.size();
    if (n > SHORT_MAX) return false;
    // The data, then spaces: a space is printable, no digit and value 0, so
    // the padding needs no mask, and plain stretches may be copied SHORT_MAX
    // bytes at a time and set C stretches read 16 digits at a time from any
    // position in the data. Eight-byte copies at min(8k, n - 8) cover the
    // data without reading past it.
    char bytes[2 * SHORT_MAX];
    std::memset(bytes, ' ', sizeof bytes);
    const char* const in = data.data();
    if (n >= 8) {
        for (std::size_t k = 0; k < SHORT_MAX; k += 8) {
            const std::size_t at = std::min(k, n - 8);
            std::memcpy(bytes + at, in + at, 8);
        }
    } else if (n >= 4) {
        std::memcpy(bytes, in, 4);
        std::memcpy(bytes + n - 4, in + n - 4, 4);
    } else if (n > 0) {
        bytes[0] = in[0];
        bytes[n / 2] = in[n / 2];
        bytes[n - 1] = in[n - 1];
    }
    std::uint64_t words[4];
    std::uint64_t digits = 0;
    std::uint64_t markers = 0;
    std::uint64_t notPrintable = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        std::uint64_t word = loadLittle(bytes + 8 * k);
        if (markersAllowed) {
            // A marker is written as itself but counts, and is copied, as a
            // space: FNC1 is added to the check sum where it stands.
            const std::uint64_t marker = bytesEqual(word, FNC1_MARKER);
            markers |= gatherHighBits(marker) << (8 * k);
            word ^= (marker >> 7) * (FNC1_MARKER ^ ' ');
            storeLittle(bytes + 8 * k, word);
        }
        notPrintable |= ~printableBytes(word);
        digits |= gatherHighBits(asciiDigitBytes(word & ~HIGH_BITS)) << (8 * k);
        words[k] = word;
    }
    if ((notPrintable & HIGH_BITS) != 0) return false;
    if (text != nullptr) {
        char* const kept = text->extend(SHORT_MAX);
        std::memcpy(kept, bytes, SHORT_MAX);
        text->commit(kept + n);
        if (n % 2 == 0 && digits == (std::uint64_t{1} << n) - 1) {
            appendAutoSymbol(font, data, /*setC=*/true);
            return true;
        }
    }

    // Every byte as a plain character: value byte - 32 at weight j + 1. Lane i
    // of word k holds bytes 8k + 2i and 8k + 2i + 1; the weights of the first
    // of each pair are multiplied in, and the odd bytes' extra 1 added after.
    long sum = START_B;
    {
        std::uint64_t weighted = 0;
        std::uint64_t odd = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint64_t values = words[k] - SPACES;
            const std::uint64_t w = 8 * k;
            weighted += bytePairSums(values) * lanes(w + 7, w + 5, w + 3, w + 1);
            odd += (values >> 8) & LANE_LOW_BYTES;
        }
        sum += static_cast<long>((weighted + odd * EACH_LANE) >> 48);
    }

    char* p = font.extend(5 * n + 6 + SHORT_MAX);
    p = writeCharacter(p, START_B);
    // Where a run of 8 or more digits starts (bit j of eight: bytes j..j+7
    // are digits) and the markers are the only places the plain copy stops.
    std::uint64_t eight = digits & (digits >> 1);
    eight &= eight >> 2;
    eight &= eight >> 4;
    std::uint64_t stops = (eight & ~(eight << 1)) | markers;
    long shift = 0;  // a plain byte j after the stops so far has weight j + 1 + shift
    std::size_t i = 0;
    while (stops != 0) {
        const std::size_t at = static_cast<std::size_t>(__builtin_ctzll(stops));
        stops &= stops - 1;
        std::memcpy(p, bytes + i, SHORT_MAX);
        p += at - i;
        const long weight = static_cast<long>(at) + 1 + shift;
        if (markersAllowed && ((markers >> at) & 1) != 0) {
            p = writeCharacter(p, FNC1);
            sum += weight * FNC1;
            i = at + 1;
            continue;
        }
        // The digits' count, at least 8, made even so no pair is split.
        const std::size_t run = static_cast<std::size_t>(__builtin_ctzll(~(digits >> at))) & ~std::size_t{1};
        p = appendShortStretch(p, bytes + at, run, weight, sum);
        i = at + run;
        // Code C, the pairs and Code B take run / 2 + 2 positions for run
        // bytes, which moves every later byte.
        const long delta = 2 - static_cast<long>(run / 2);
        std::uint64_t after = 0;
        for (std::size_t k = 0; k < SHORT_MAX; k += 8) after += bytePairSums(loadLittle(bytes + i + k) - SPACES);
        sum += delta * weightedLanes(after, EACH_LANE);
        shift += delta;
    }
    std::memcpy(p, bytes + i, SHORT_MAX);
    p += n - i;
    // The sum is positive, so its remainder is a valid check value.
    p = writeCharacter(p, static_cast<int>(static_cast<unsigned long>(sum) % CHECK_MODULUS));
    p = writeCharacter(p, STOP);
    font.commit(p);
    return true;
}

}  // namespace

bool appendShortAuto(std::string_view data, AppendBuffer& font, AppendBuffer& text) {
    return appendShort</*markersAllowed=*/false>(data, font, &text);
}

void appendAutoSymbol(AppendBuffer& out, std::string_view data, bool setC) {
    if (!setC && appendShort</*markersAllowed=*/true>(data, out, nullptr)) return;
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
