#include "code39/Code39Exact.h"

#include "code39/Code39Common.h"
#include "common/Filter.h"
#include "common/Option.h"

namespace stavewise::code39 {

// The limit counts data characters in both Code 39 encoders, not the one or two
// table characters each becomes in Full ASCII.
exact::Verdict lossCode39(std::string_view data, const int*) {
    return exact::droppedOrCut(data, isSetByte, MAX_DATA, exact::Unit::Characters);
}

exact::Verdict lossFullAscii(std::string_view data, const int*) {
    return exact::droppedOrCut(data, isAscii, MAX_DATA, exact::Unit::Characters);
}

exact::Verdict lossCode93(std::string_view data, const int* options) {
    return exact::droppedOrCut(data, isAscii, code93MaxData(optionOn(options[0])), exact::Unit::Characters);
}

}  // namespace stavewise::code39
