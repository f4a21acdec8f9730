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

// Four lanes, each below 256, as the four low bytes.
std::uint64_t packLanes(std::uint64_t x) {
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFu;
    return (x | (x >> 16)) & 0xFFFFFFFFu;
}

// What a set C stretch of `pairs` pairs adds to the check sum besides the
// terms that depend on its weight and digits (see appendShortStretch): Code B's
// 100 (1 + pairs), less the "+ 9" of every pair's lane and the 16 of each
// digit's value as a plain character, at offsets 0..2 pairs - 1.
constexpr long stretchConstant(long pairs) {
    return 100 * (1 + pairs) - 9 * pairs * (pairs - 1) / 2 - 16 * pairs * (2 * pairs - 1);
}

constexpr std::array<long, SHORT_MAX / 2 + 1> STRETCH_CONSTANT = [] {
    std::array<long, SHORT_MAX / 2 + 1> table{};
    for (std::size_t pairs = 0; pairs < table.size(); ++pairs) table[pairs] = stretchConstant(static_cast<long>(pairs));
    return table;
}();

// Up to 16 digits (count, even) of a set C stretch whose first pair is number
// `first`, written at p; sum gains each pair k at weight weight + 1 + k and
// (with the constant above) loses each digit's value as a plain character.
// Reads 16 bytes at digits.
[[gnu::always_inline]] inline char* appendStretchBlock(char* p, const char* digits, std::size_t count, long first,
                                                       long weight, long& sum) {
    constexpr std::uint64_t ZEROS = 0x30 * EACH_BYTE;
    // A byte past the stretch is no digit, so subtracting "0" from it can
    // only borrow from the bytes above it, which the mask clears as well.
    const std::uint64_t keep0 = lowBytes(std::min<std::size_t>(count, 8));
    const std::uint64_t keep1 = lowBytes(count > 8 ? count - 8 : 0);
    const std::uint64_t x0 = (loadLittle(digits) - ZEROS) & keep0;
    const std::uint64_t x1 = (loadLittle(digits + 8) - ZEROS) & keep1;
    const std::uint64_t tens0 = x0 & LANE_LOW_BYTES;
    const std::uint64_t tens1 = x1 & LANE_LOW_BYTES;
    const std::uint64_t units0 = (x0 >> 8) & LANE_LOW_BYTES;
    const std::uint64_t units1 = (x1 >> 8) & LANE_LOW_BYTES;
    const std::uint64_t pairs0 = tens0 * 10 + units0;
    const std::uint64_t pairs1 = tens1 * 10 + units1;
    // Pair values 0..94 are one byte each, value + 32; 95..99 take two.
    const std::size_t pairs = count / 2;
    constexpr std::uint64_t TWO_BYTES = (0x8000 - 95) * EACH_LANE;
    if ((((pairs0 + TWO_BYTES) | (pairs1 + TWO_BYTES)) & LANE_HIGH_BITS) == 0) {
        storeLittle(p, packLanes(pairs0 + 32 * EACH_LANE) | packLanes(pairs1 + 32 * EACH_LANE) << 32);
        p += pairs;
    } else {
        // Every lane is written and the end of the stretch's last pair looked
        // up afterwards, so that no branch depends on the pair count.
        char* ends[8];
        char* q = p;
        for (std::size_t k = 0; k < 8; ++k) {
            q = writeCharacter(q, static_cast<int>(((k < 4 ? pairs0 : pairs1) >> (16 * (k % 4))) & 0xFFFF));
            ends[k] = q;
        }
        p = ends[pairs - 1];
    }
    // Pair k's tens digit moves from weight weight + 2k as a plain character
    // to 10 (weight + 1 + k) in the pair, its units digit from weight + 2k + 1
    // to weight + 1 + k: a gain of (9 weight + 10) tens + k (8 tens - units),
    // taken here as k (8 tens + 9 - units) so that no lane goes negative.
    // Lane i of word w is pair first + 4w + i.
    const std::uint64_t y0 = 8 * tens0 + (keep0 & 9 * EACH_LANE) - units0;
    const std::uint64_t y1 = 8 * tens1 + (keep1 & 9 * EACH_LANE) - units1;
    sum += (9 * weight + 10) * weightedLanes(tens0 + tens1, EACH_LANE) +
           static_cast<long>((y0 * lanes(3, 2, 1, 0) + y1 * lanes(7, 6, 5, 4)) >> 48) +
           first * weightedLanes(y0 + y1, EACH_LANE);
    return p;
}

// The set C stretch of the run (even, 8 or more) digits at digits, written at
// p: Code C at weight `weight`, the pairs, Code B. sum gains their weighted
// values and loses those of the run's bytes counted as plain set B
// characters at weights weight, weight + 1, ...
inline char* appendShortStretch(char* p, const char* digits, std::size_t run, long weight, long& sum) {
    const long pairs = static_cast<long>(run / 2);
    p = writeCharacter(p, CODE_C);
    sum += weight * (CODE_C + CODE_B - 32 * pairs) + STRETCH_CONSTANT[run / 2];
    p = appendStretchBlock(p, digits, std::min<std::size_t>(run, 16), 0, weight, sum);
    for (std::size_t block = 16; block < run; block += 16)
        p = appendStretchBlock(p, digits + block, std::min<std::size_t>(run - block, 16), static_cast<long>(block / 2),
                               weight, sum);
    return writeCharacter(p, CODE_B);
}

// Short data of up to WORDS words, classified: the data in bytes followed by
// as many spaces, and bit j of digits set where byte j is a digit.
template <std::size_t WORDS>
struct ShortData {
    static constexpr std::size_t LIMIT = 8 * WORDS;
    // A space is printable, no digit and value 0, so the padding needs no
    // mask, and plain stretches may be copied LIMIT bytes at a time and set C
    // stretches read 16 digits at a time from any position in the data.
    char bytes[2 * LIMIT];
    // The first LIMIT bytes again, as aligned words in registers. The text,
    // the check sum and the plain bytes before the first set C stretch are
    // taken from here: reading back bytes just stored at other offsets and
    // widths waits until the stores reach the cache.
    std::uint64_t words[WORDS];
    std::uint64_t digits = 0;
    std::size_t size = 0;
};

// Loads data (at most LIMIT bytes) into d; false if a byte is not printable
// ASCII. Eight-byte words at min(8k, n - 8) cover the data without reading
// past it; they are classified as loaded, and where they overlap they agree.
template <std::size_t WORDS>
bool loadShort(std::string_view data, ShortData<WORDS>& d) {
    const std::size_t n = data.size();
    d.size = n;
    std::memset(d.bytes, ' ', sizeof d.bytes);
    const char* const in = data.data();
    std::uint64_t unprintable = 0;
    const auto classify = [&](std::uint64_t word, std::size_t at) {
        unprintable |= unprintableBytes(word);
        d.digits |= gatherHighBits(asciiDigitBytes(word)) << at;
        return word;
    };
    if (n >= 8) {
        for (std::size_t k = 0; k < d.LIMIT; k += 8) {
            const std::size_t at = std::min(k, n - 8);
            const std::uint64_t read = loadLittle(in + at);
            storeLittle(d.bytes + at, classify(read, at));
            // Word k is the read shifted down to start at byte k, spaces past
            // the data.
            const std::size_t skip = k - at;
            const std::size_t valid = n > k ? std::min<std::size_t>(n - k, 8) : 0;
            d.words[k / 8] = (skip < 8 ? read >> (8 * skip) : 0) | (SPACES & ~lowBytes(valid));
        }
    } else {
        std::uint64_t word = 0;
        const auto byteAt = [in](std::size_t j) { return std::uint64_t{static_cast<unsigned char>(in[j])} << (8 * j); };
        if (n >= 4)
            word = loadLittle32(in) | std::uint64_t{loadLittle32(in + n - 4)} << (8 * (n - 4));
        else if (n > 0)
            word = byteAt(0) | byteAt(n / 2) | byteAt(n - 1);
        word |= SPACES << (8 * n);
        storeLittle(d.bytes, classify(word, 0));
        d.words[0] = word;
        for (std::size_t k = 1; k < WORDS; ++k) d.words[k] = SPACES;
    }
    return unprintable == 0;
}

// The data from byte i on as plain characters, LIMIT bytes of them, at p.
template <std::size_t WORDS>
void copyPlain(char* p, const ShortData<WORDS>& d, std::size_t i) {
    if (i == 0) {
        for (std::size_t k = 0; k < WORDS; ++k) storeLittle(p + 8 * k, d.words[k]);
    } else {
        std::memcpy(p, d.bytes + i, d.LIMIT);
    }
}

// The set B symbol of loaded short data, appended to font.
template <std::size_t WORDS>
void appendShortSymbolB(AppendBuffer& font, const ShortData<WORDS>& d) {
    constexpr std::size_t LIMIT = ShortData<WORDS>::LIMIT;
    const char* const bytes = d.bytes;
    const std::size_t n = d.size;
    // Every byte as a plain character: value byte - 32 at weight j + 1.
    // Lane i of word k holds bytes 8k + 2i and 8k + 2i + 1; the weights of the
    // first of each pair are multiplied in (8k of them after the sum over
    // lanes), and the odd bytes' extra 1 added.
    long sum = START_B;
    {
        std::uint64_t all = 0;
        std::uint64_t byWord = 0;
        std::uint64_t odd = 0;
        for (std::size_t k = 0; k < WORDS; ++k) {
            const std::uint64_t values = d.words[k] - SPACES;
            all += bytePairSums(values);
            byWord += k * bytePairSums(values);
            odd += (values >> 8) & LANE_LOW_BYTES;
        }
        sum += weightedLanes(all, lanes(7, 5, 3, 1)) + weightedLanes(8 * byWord + odd, EACH_LANE);
    }

    char* p = font.extend(5 * n + 6 + LIMIT);
    p = writeCharacter(p, START_B);
    // Where a run of 8 or more digits starts (bit j of eight: bytes j..j+7
    // are digits) is the only place the plain copy stops.
    std::uint64_t eight = d.digits & (d.digits >> 1);
    eight &= eight >> 2;
    eight &= eight >> 4;
    std::uint64_t stops = eight & ~(eight << 1);
    long shift = 0;  // a plain byte j after the stops so far has weight j + 1 + shift
    std::size_t i = 0;
    while (stops != 0) {
        const std::size_t at = static_cast<std::size_t>(__builtin_ctzll(stops));
        stops &= stops - 1;
        copyPlain(p, d, i);
        p += at - i;
        const long weight = static_cast<long>(at) + 1 + shift;
        // The digits' count, at least 8, made even so no pair is split.
        const std::size_t run = static_cast<std::size_t>(__builtin_ctzll(~(d.digits >> at))) & ~std::size_t{1};
        p = appendShortStretch(p, bytes + at, run, weight, sum);
        i = at + run;
        // Code C, the pairs and Code B take run / 2 + 2 positions for run
        // bytes, which moves every later byte.
        const long delta = 2 - static_cast<long>(run / 2);
        std::uint64_t after = 0;
        for (std::size_t k = 0; k < LIMIT; k += 8) after += bytePairSums(loadLittle(bytes + i + k) - SPACES);
        sum += delta * weightedLanes(after, EACH_LANE);
        shift += delta;
    }
    copyPlain(p, d, i);
    p += n - i;
    // The sum is positive, so its remainder is a valid check value.
    p = writeCharacter(p, static_cast<int>(static_cast<unsigned long>(sum) % CHECK_MODULUS));
    p = writeCharacter(p, STOP);
    font.commit(p);
}

// Code128Auto's append() for data of at most WORDS words of printable ASCII:
// the data to text, its symbol (set C for an even number of digits) to font.
// Returns false, having written nothing, for any other data.
template <std::size_t WORDS>
bool appendShortAuto(std::string_view data, AppendBuffer& font, AppendBuffer& text) {
    ShortData<WORDS> d;
    if (data.size() > d.LIMIT || !loadShort(data, d)) return false;
    char* const kept = text.extend(d.LIMIT);
    for (std::size_t k = 0; k < WORDS; ++k) storeLittle(kept + 8 * k, d.words[k]);
    text.commit(kept + data.size());
    // One test, not two: the length's parity alone would be a branch that
    // mixed data takes either way at random.
    if (((data.size() % 2) | (d.digits ^ ((std::uint64_t{1} << data.size()) - 1))) == 0)
        appendAutoSymbol(font, data, /*setC=*/true);
    else
        appendShortSymbolB(font, d);
    return true;
}

// The data cut and filtered into text, then its symbol.
[[gnu::noinline]] void appendAutoFiltered(std::string_view data, AppendBuffer& font, AppendBuffer& text) {
    char* const filtered = text.extend(std::min(data.size(), MAX_DATA_AB));
    // Data is nearly always plain ASCII, kept whole by one copy.
    const std::size_t kept =
        asciiUpTo(data, MAX_DATA_AB) ? data.copy(filtered, MAX_DATA_AB) : filterAutoTo(data, MAX_DATA_AB, filtered);
    text.commit(filtered + kept);
    const std::string_view t(filtered, kept);
    appendAutoSymbol(font, t, detectAllNumbers(t, /*markersAllowed=*/false, /*evenRunsOnly=*/true));
}

}  // namespace

void appendAuto(std::string_view data, AppendBuffer& font, AppendBuffer& text) {
    // Item and lot numbers mostly fit three words; the size class is one
    // branch that such data always takes the same way.
    if (data.size() <= 24 ? appendShortAuto<3>(data, font, text) : appendShortAuto<4>(data, font, text))
        return;
    appendAutoFiltered(data, font, text);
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
