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

void appendAutoFiltered(std::string_view data, AppendBuffer& font, AppendBuffer& text) {
    char* const filtered = text.extend(std::min(data.size(), MAX_DATA_AB));
    // Data is nearly always plain ASCII, kept whole by one copy.
    const std::size_t kept =
        asciiUpTo(data, MAX_DATA_AB) ? data.copy(filtered, MAX_DATA_AB) : filterAutoTo(data, MAX_DATA_AB, filtered);
    text.commit(filtered + kept);
    const std::string_view t(filtered, kept);
    appendAutoSymbol(font, t, detectAllNumbers(t, /*markersAllowed=*/false, /*evenRunsOnly=*/true));
}

// The set C stretch of `run` digits (even, 8 or more) at byte `at` of short
// data, and the plain bytes after it, written at q, where the plain bytes
// before it end; returns where those after it end if they reach `until`.
// sum, which counted the run's digits as plain characters at weight j + 1 +
// shift, gains what the stretch changes; shift gains the positions it moves
// every later byte by.
template <class Steps>
[[gnu::always_inline]] inline char* appendStretch(char* q, const char* p, std::size_t at, std::size_t run,
                                                  std::size_t until, const typename Steps::Bytes& bytes, long& sum,
                                                  long& shift) {
    const long pairs = static_cast<long>(run / 2);
    // Code C takes the place of the first digit, pair k the next, Code B the
    // one after the last pair. Each digit leaves its plain weight w + d (d =
    // 0..run - 1) and value 16 + digit; the pair blocks move the digits' own
    // values, the rest is here.
    const long weight = static_cast<long>(at) + 1 + shift;
    sum += weight * (CODE_C + CODE_B - 16 * static_cast<long>(run)) + 100 * (1 + pairs) -
           16 * pairs * (2 * pairs - 1);
    q = writeCharacter(q, CODE_C);
    for (std::size_t block = 0; block < run; block += 16) {
        // Pair k's tens digit goes from weight w + 2k to 10 times weight
        // w + 1 + k, its units digit from w + 2k + 1 to w + 1 + k.
        int values[8];
        const std::size_t count = std::min<std::size_t>(run - block, 16);
        char* const end = Steps::appendPairBlock(q, p + at + block, count, static_cast<long>(block / 2),
                                                 9 * weight + 10, sum, values);
        if (end != nullptr) {
            q = end;
        } else {
            for (std::size_t k = 0; k < count / 2; ++k) q = writeCharacter(q, values[k]);
        }
    }
    q = writeCharacter(q, CODE_B);
    const std::size_t after = at + run;
    // Code C, the pairs and Code B take pairs + 2 positions for run bytes,
    // which moves every later byte.
    const long delta = 2 + pairs - static_cast<long>(run);
    sum += delta * bytes.sumFrom(after);
    shift += delta;
    std::memcpy(q, p + after, SHORT_MAX);
    return q + (until - after);
}

// Digits of the set C run at byte at: at least 8, made even so no pair is
// split.
inline std::size_t stretchDigits(std::uint64_t digits, std::size_t at) {
    return static_cast<std::size_t>(__builtin_ctzll(~(digits >> at))) & ~std::size_t{1};
}

// Every set C stretch of short data at `stops`, for data with more than one
// or a long one: kept apart so that the usual records need none of its
// registers.
template <class Steps>
[[gnu::noinline]] char* appendStretches(char* q, const char* p, std::size_t n, std::uint64_t digits,
                                        std::uint64_t stops, const typename Steps::Bytes& bytes, long& sum) {
    long shift = 0;
    std::size_t i = 0;
    do {
        const std::size_t at = static_cast<std::size_t>(__builtin_ctzll(stops));
        stops &= stops - 1;
        const std::size_t run = stretchDigits(digits, at);
        // The plain bytes up to the next stretch, or to the end.
        const std::size_t until = stops != 0 ? static_cast<std::size_t>(__builtin_ctzll(stops)) : n;
        q = appendStretch<Steps>(q + (at - i), p, at, run, until, bytes, sum, shift);
        i = until;
    } while (stops != 0);
    return q;
}

template <class Steps>
[[gnu::always_inline]] inline bool appendShortAuto(const char* p, std::size_t n, AppendBuffer& font,
                                                   AppendBuffer& text, bool withText) {
    if (n > SHORT_MAX) return false;
    const typename Steps::Bytes bytes(p, n);
    if (!bytes.printable()) return false;
    if (withText) {
        char* const kept = text.extend(SHORT_MAX);
        std::memcpy(kept, p, SHORT_MAX);
        text.commit(kept + n);
    }
    const std::uint64_t digits = bytes.digits();
    // One test, not two: the length's parity alone would be a branch that
    // mixed data takes either way at random.
    if (((n % 2) | (digits ^ ((std::uint64_t{1} << n) - 1))) == 0) {
        appendAutoSymbol(font, std::string_view(p, n), /*setC=*/true);
        return true;
    }
    // The check sum as if every byte were a plain character (value byte - 32
    // at weight j + 1), corrected for each set C stretch.
    long sum = START_B + bytes.weightedSum();
    char* q = font.extend(5 * n + 6 + SHORT_MAX);
    q = writeCharacter(q, START_B);
    // Where a run of 8 or more digits starts (bit j of eight: bytes j..j+7
    // are digits) is the only place the plain copy stops.
    std::uint64_t eight = digits & (digits >> 1);
    eight &= eight >> 2;
    eight &= eight >> 4;
    const std::uint64_t stops = eight & ~(eight << 1);
    std::memcpy(q, p, SHORT_MAX);
    if (stops == 0) {
        q += n;
    } else {
        // Most data with a stretch has one, of 16 digits or fewer.
        const std::size_t at = static_cast<std::size_t>(__builtin_ctzll(stops));
        const std::size_t run = stretchDigits(digits, at);
        if ((stops & (stops - 1)) == 0 && run <= 16) {
            long shift = 0;
            q = appendStretch<Steps>(q + at, p, at, run, n, bytes, sum, shift);
        } else {
            q = appendStretches<Steps>(q, p, n, digits, stops, bytes, sum);
        }
    }
    // The sum is positive, so its remainder is a valid check value. Its
    // glyph's length comes from the value rather than the table, so that
    // where the symbol ends is known a load earlier.
    const int check = shortCheckValue(static_cast<std::uint32_t>(sum));
    writeCharacter(q, check);
    q += 1 + (check >= VALUE_US_OR_DEL);
    q = writeCharacter(q, STOP);
    font.commit(q);
    return true;
}

template bool appendShortAuto<ScalarSteps>(const char*, std::size_t, AppendBuffer&, AppendBuffer&, bool);
#if defined(__SSE2__)
template bool appendShortAuto<Sse2Steps>(const char*, std::size_t, AppendBuffer&, AppendBuffer&, bool);
#endif

void appendAutoPadded(std::string_view data, AppendBuffer& font, AppendBuffer& text, bool withText) {
    if (!appendShortAuto<FastSteps>(data.data(), data.size(), font, text, withText))
        appendAutoFiltered(data, font, text);
}

void appendAuto(std::string_view data, AppendBuffer& font, AppendBuffer& text) {
    if (data.size() <= SHORT_MAX) {
        char padded[SHORT_READ] = {};
        data.copy(padded, SHORT_MAX);
        if (appendShortAuto<FastSteps>(padded, data.size(), font, text, /*withText=*/true)) return;
    }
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
