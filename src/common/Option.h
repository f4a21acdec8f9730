// Option.h: how the encoders read their integer options.
#pragma once

namespace stavewise {

// A check-digit, extended-style or bearer-bar option is on only when it is
// exactly 1; 0, 2, -1 and the 0 that non-numeric text converts to all mean off.
constexpr bool optionOn(int option) { return option == 1; }

}  // namespace stavewise
