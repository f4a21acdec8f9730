#include "code39/Code39Common.h"
#include "common/Filter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/AppendBuffer.h"
#include "common/StartupTable.h"
#include "common/UnicodeToUTF8.h"

namespace stavewise::code39 {

std::string filter(std::string_view s) { return keepBytes(s, isSetByte, MAX_DATA); }

std::size_t filterTo(std::string_view s, char* out) { return keepBytesTo(s, isSetByte, MAX_DATA, out); }

char checkCharacter(std::string_view setCharacters) {
    int sum = 0;  // at most 510 full ASCII characters of value 42 or less
    for (char c : setCharacters) sum += value(static_cast<unsigned char>(c));
    return CHARACTERS[static_cast<std::size_t>(sum % CHECK_MODULUS)];
}

void appendFramed(AppendBuffer& out, std::string_view body, std::optional<char> check) {
    char* p = out.extend(body.size() + 3);  // start, check, stop
    *p++ = START_STOP;
    p = std::copy(body.begin(), body.end(), p);
    if (check) *p++ = *check;
    *p++ = START_STOP;
    out.commit(p);
}

std::string filterAscii(std::string_view s, std::size_t limit) { return keepBytes(s, isAscii, limit); }

std::size_t filterAsciiTo(std::string_view s, std::size_t limit, char* out) {
    return keepAsciiTo(s, limit, out);
}

namespace {
// Writes the full ASCII characters of ascii at p (room for two per byte: no
// entry is longer) and returns the end.
char* writeFullAscii(std::string_view ascii, char* p) {
    for (char c : ascii) {
        const MappedBytes& entry = FULL_ASCII_BYTES[static_cast<unsigned char>(c)];
        p[0] = entry.bytes[0];
        p[1] = entry.bytes[1];
        p += entry.length;
    }
    return p;
}
}  // namespace

std::string mapFullAscii(std::string_view ascii) {
    std::string out(2 * ascii.size(), '\0');
    out.resize(static_cast<std::size_t>(writeFullAscii(ascii, out.data()) - out.data()));
    return out;
}

void appendFramedFullAscii(AppendBuffer& out, std::string_view ascii, bool withCheck, std::optional<char>& check) {
    char* const begin = out.extend(2 * ascii.size() + 3);  // start, check, stop
    *begin = START_STOP;
    char* p = writeFullAscii(ascii, begin + 1);
    if (withCheck) {
        check = checkCharacter(std::string_view(begin + 1, static_cast<std::size_t>(p - begin - 1)));
        *p++ = *check;
    }
    *p++ = START_STOP;
    out.commit(p);
}

std::string code93CodePoints(Code93Pair pair) {
    std::string out(1, static_cast<char>(pair.first));
    if (pair.second != 0) out.push_back(static_cast<char>(pair.second));
    return out;
}

namespace {
// Values are weighed in blocks of at most two per byte.
constexpr std::size_t CHECK_BLOCK = 256;
// Both weight cycles repeat every 60 values (20 and 15 divide it), so the
// weights of a block are read from this table from an offset below 60.
constexpr std::size_t WEIGHT_PERIOD = 60;
static_assert(WEIGHT_PERIOD % CODE93_WEIGHT_CYCLE_C == 0 && WEIGHT_PERIOD % CODE93_WEIGHT_CYCLE_K == 0);
// C's weight in the low half, K's in the high half: one multiplication weighs
// a value for both sums. No half overflows into the other: a block sums at
// most 2 * 256 values of at most 46 times a weight of at most 20.
static_assert(2 * CHECK_BLOCK * (CODE93_VALUE_COUNT - 1) * CODE93_WEIGHT_CYCLE_C < (std::uint64_t{1} << 32));
using WeightTable = std::array<std::uint64_t, WEIGHT_PERIOD + 2 * CHECK_BLOCK + 1>;
// C weighs the rightmost value 1, K weighs it 2 (C itself is K's weight 1).
constexpr WeightTable weightTable() {
    WeightTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint64_t c = i % CODE93_WEIGHT_CYCLE_C + 1;
        const std::uint64_t k = (i + 1) % CODE93_WEIGHT_CYCLE_K + 1;
        table[i] = c | k << 32;
    }
    return table;
}
#ifdef STAVEWISE_TABLES_AT_STARTUP
const WeightTable WEIGHTS = madeAtStartup(weightTable);
#else
constexpr WeightTable WEIGHTS = weightTable();
#endif
}  // namespace

std::optional<Code93Pair> code93CheckCharacters(std::string_view ascii) {
    // Both sums run over the translated code points from the right, so within a
    // shift pair the letter is weighted before its shift character. Weights run
    // 1..20 for C; K starts at weight 2 because C itself is K's rightmost
    // character with weight 1.
    //
    // A byte weighs both of its slots (the second is 0 for a lone character)
    // and moves on by its count, so that no step branches on whether it has a
    // shift character.
    std::uint64_t sumC = 0;
    std::uint64_t sumK = 0;
    std::size_t offset = 0;  // position of the block's first value in the weight cycles
    std::size_t left = ascii.size();
    while (left > 0) {
        const std::size_t take = std::min(left, CHECK_BLOCK);
        std::uint64_t sums = 0;
        std::size_t j = offset;
        for (const char* p = ascii.data() + left; p != ascii.data() + left - take;) {
            const unsigned char c = static_cast<unsigned char>(*--p);
            if (c >= CODE93_BYTES.size()) return std::nullopt;
            const Code93Bytes& t = CODE93_BYTES[c];
            sums += WEIGHTS[j] * static_cast<std::uint64_t>(t.valuesFromRight[0]) +
                    WEIGHTS[j + 1] * static_cast<std::uint64_t>(t.valuesFromRight[1]);
            j += t.count;
        }
        left -= take;
        sumC += sums & 0xFFFFFFFFu;
        sumK += sums >> 32;
        offset = j % WEIGHT_PERIOD;
    }
    const int c = static_cast<int>(sumC % CODE93_MODULUS);
    const int k = static_cast<int>((sumK + static_cast<std::uint64_t>(c)) % CODE93_MODULUS);
    return Code93Pair{static_cast<unsigned char>(code93Character(c)), static_cast<unsigned char>(code93Character(k))};
}

void appendCode93Symbol(AppendBuffer& out, std::string_view ascii, std::optional<Code93Pair> check) {
    // A shift takes two UTF-8 bytes and its letter one; start, stop and each
    // check character take two bytes at most. A character's copy writes four
    // bytes, which the stop's room covers for the last one.
    char* p = out.extend(3 * ascii.size() + 8);
    p = writeUTF8(p, CODE93_START);
    for (char c : ascii) {
        const Code93Bytes& t = CODE93_BYTES[static_cast<unsigned char>(c)];
        std::memcpy(p, t.utf8, 4);
        p += t.length;
    }
    if (check) {
        p = writeUTF8(p, check->first);
        p = writeUTF8(p, check->second);
    }
    p = writeUTF8(p, CODE93_STOP);
    out.commit(p);
}

namespace {
void appendSpelling(AppendBuffer& out, unsigned char codePoint) {
    switch (codePoint) {
        case SHIFT_DOLLAR: out.append("($)"); break;
        case SHIFT_PERCENT: out.append("(%)"); break;
        case SHIFT_SLASH: out.append("(/)"); break;
        case SHIFT_PLUS: out.append("(+)"); break;
        default: out.push_back(static_cast<char>(codePoint));
    }
}
}  // namespace

void appendCode93Text(AppendBuffer& out, std::string_view ascii, std::optional<Code93Pair> check) {
    out.push_back(START_STOP);
    out.append(ascii);
    if (check) {
        appendSpelling(out, check->first);
        appendSpelling(out, check->second);
    }
    out.push_back(START_STOP);
}

}  // namespace stavewise::code39
