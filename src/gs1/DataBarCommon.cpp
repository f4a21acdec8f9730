#include "gs1/DataBarCommon.h"

#include "common/AppendBuffer.h"

namespace stavewise::gs1::databar {

std::array<int, 4> characterValues(std::string_view body, bool linked) {
    std::int64_t v = 0;
    for (std::size_t i = 0; i < GTIN_BODY; ++i) v = v * 10 + (body[i] - '0');
    if (linked) v += 10'000'000'000'000;
    const std::int64_t left = v / PAIR_MODULUS;
    const std::int64_t right = v % PAIR_MODULUS;
    return {static_cast<int>(left / INNER_VALUES), static_cast<int>(left % INNER_VALUES),
            static_cast<int>(right / INNER_VALUES), static_cast<int>(right % INNER_VALUES)};
}

void appendWidthLetters(AppendBuffer& out, const ElementWidths& elements) {
    out.append(elements.letters.data(), elements.size);
}

}  // namespace stavewise::gs1::databar
