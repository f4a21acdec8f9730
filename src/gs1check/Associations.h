// Associations.h: GS1's rules on which element strings go together in one
// symbol (GS1 General Specifications, "Invalid pairs of element strings" and
// "Mandatory association of element strings"). libzint 2.11 checks each
// element string on its own and none of these; this short table holds the
// best-known of them until a libzint that checks them is what CI installs.
#pragma once

#include <string>
#include <string_view>
#include <cstddef>

namespace stavewise::gs1check {

struct ElementString {
    std::string_view ai;
    std::string_view data;
};

// The first association fault of the symbol's element strings, in their
// order, as "AI (17) needs AI (01), (02), (8006) or (8026) with it"; empty
// when there is none.
std::string associationFault(const ElementString* elements, std::size_t count);

}  // namespace stavewise::gs1check
