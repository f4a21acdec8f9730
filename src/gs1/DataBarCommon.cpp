#include "gs1/DataBarCommon.h"

namespace stavewise::gs1::databar {

std::array<int, 4> characterValues(std::string_view body, bool linked) {
    return characterValues(bodyWords(body.data()), linked);
}

}  // namespace stavewise::gs1::databar
