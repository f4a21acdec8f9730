/*
 * Offers the word-based value split as ints for a 13-digit body.
 */
#include "gs1/DataBarCommon.h"

namespace stavewise::gs1::databar {

std::array<int, 4> characterValues(std::string_view body, bool linked) {
    // Thirteen bytes are read whatever body.size() is, so the caller must supply them.
    const std::array<std::size_t, 4> values = characterValues(bodyWords(body.data()), linked);
    return {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
            static_cast<int>(values[3])};
}

}  // namespace stavewise::gs1::databar
