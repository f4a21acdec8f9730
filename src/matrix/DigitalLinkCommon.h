// DigitalLinkCommon.h: GS1 Digital Link URIs (GS1 Digital Link standard 1.x, the
// uncompressed form), shared by the Digital Link keywords of QR Code and
// Data Matrix. The data is either
//   - a URI, "https://id.gs1.org/01/09506000134352/10/ABC?17=271231": carried
//     as given once it is read as a Digital Link (a primary key on its path,
//     then only that key's qualifiers, in GS1's order), its element strings
//     valid GS1; or
//   - element strings, "(01)09506000134352(10)ABC(17)271231", which become
//     the URI on https://id.gs1.org: the primary key and its qualifiers in
//     GS1's order on the path, every other element string a query attribute,
//     in the order given, values percent-encoded as GS1 asks (every byte but
//     A-Z a-z 0-9 - . _ ~). A URI of another domain goes in front, ending in
//     a slash: "https://example.com/shop/(01)09506000134352" is
//     https://example.com/shop/01/09506000134352.
// The human-readable text is the element strings, in the URI's order.
#pragma once

#include <string>
#include <string_view>

#include "gs1check/Gs1Check.h"

namespace stavewise::matrix {

struct DigitalLink {
    std::string uri;
    std::string elementStrings;  // "(01)09506000134352(10)ABC"
    // A value of the URI holds "(" (%28): its element strings would show it
    // as the start of another AI, (10)AB(21)C for a batch "AB(21)C".
    bool bracketInValue = false;
};

inline constexpr std::string_view DEFAULT_RESOLVER = "https://id.gs1.org";

// The link of data, or why it is none or its element strings are not valid
// GS1; a link with a bracket in a value is not checked, as its element
// strings cannot be read back.
gs1check::Verdict digitalLink(std::string_view data, DigitalLink& link);

// Why the symbol of a link is not made, beside GS1's rules: a value its
// human-readable text cannot show.
gs1check::Verdict unshown(const DigitalLink& link);

}  // namespace stavewise::matrix
