#include "common/UnicodeToUTF8.h"

namespace stavewise {

std::string UnicodeToUTF8(unsigned int codePoint) {
    std::string bytes;
    appendUTF8(bytes, codePoint);
    return bytes;
}

}  // namespace stavewise
