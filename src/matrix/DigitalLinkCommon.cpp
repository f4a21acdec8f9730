#include "matrix/DigitalLinkCommon.h"

#include <vector>

#include "matrix/MatrixCommon.h"

namespace stavewise::matrix {

#if !defined(STAVEWISE_NO_LIBZINT)

namespace {

// The primary keys a Digital Link path may carry, each with its key
// qualifiers in the order they must follow it.
struct PrimaryKey {
    std::string_view ai;
    std::string_view qualifiers[3];
};
constexpr PrimaryKey PRIMARY_KEYS[] = {
    {"01", {"22", "10", "21"}}, {"8006", {"22", "10", "21"}}, {"8010", {"8011"}}, {"414", {"254"}},
    {"415", {"8020"}},          {"417", {"7040"}},            {"8017", {"8019"}}, {"8018", {"8019"}},
    {"00", {}},                 {"253", {}},                  {"255", {}},        {"401", {}},
    {"402", {}},                {"8003", {}},                 {"8004", {}},       {"8013", {}},
};

const PrimaryKey* primaryKey(std::string_view ai) {
    for (const PrimaryKey& key : PRIMARY_KEYS)
        if (key.ai == ai) return &key;
    return nullptr;
}

// Where qualifier ai stands in key's order; -1 when it is none of key's.
int qualifierIndex(const PrimaryKey& key, std::string_view ai) {
    for (int i = 0; i < 3; ++i)
        if (!key.qualifiers[i].empty() && key.qualifiers[i] == ai) return i;
    return -1;
}

struct Element {
    std::string ai;
    std::string value;
};

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void appendEncoded(std::string& out, std::string_view value) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 15]);
        }
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A path segment or query value, percent-decoded; false for a stray '%'.
bool decode(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) return false;
        const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return true;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string bracketed(const std::vector<Element>& elements) {
    std::string text;
    for (const Element& e : elements) text.append("(").append(e.ai).append(")").append(e.value);
    return text;
}

// Whether the URI's scheme is one a Digital Link has; its length.
std::size_t schemeLength(std::string_view data) {
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (data.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            same = same && (data[i] | 0x20) == scheme[i];
        if (same) return scheme.size();
    }
    return 0;
}

Verdict malformed(std::string why) { return refusal("not a GS1 Digital Link URI: " + why); }

// A URI given in full: read into its element strings, in its order.
Verdict readUri(std::string_view uri, std::vector<Element>& elements) {
    const std::size_t scheme = schemeLength(uri);
    for (char c : uri)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return malformed("a URI holds no spaces, control characters or bytes beyond ASCII (percent-encode them)");
    std::string_view rest = uri.substr(scheme);
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::size_t slash = rest.find('/');
    if (slash == 0 || rest.substr(0, slash).find('?') != std::string_view::npos)
        return malformed("no domain after " + std::string(uri.substr(0, scheme)));
    if (slash == std::string_view::npos) return malformed("no path: the primary key, as /01/09506000134352, is missing");
    const std::size_t question = rest.find('?');
    std::string_view path = rest.substr(slash, question == std::string_view::npos ? std::string_view::npos : question - slash);
    const std::string_view query = question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        path.remove_prefix(1);
        const std::size_t next = path.find('/');
        segments.push_back(path.substr(0, next));
        path = next == std::string_view::npos ? std::string_view() : path.substr(next);
    }
    if (!segments.empty() && segments.back().empty()) segments.pop_back();
    // The key is the last pair of segments from which the rest of the path
    // reads as its qualifiers; whatever comes before is the resolver's own path.
    const PrimaryKey* key = nullptr;
    std::size_t keyAt = 0;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const PrimaryKey* candidate = primaryKey(segments[i]);
        if (candidate == nullptr || (segments.size() - i) % 2 != 0) continue;
        key = candidate;
        keyAt = i;
        break;
    }
    if (key == nullptr)
        return malformed("no primary key on the path (/01/ followed by a GTIN, or /00/, /253/, /414/, /8004/ ...)");
    std::string value;
    int last = -1;
    for (std::size_t i = keyAt; i < segments.size(); i += 2) {
        if (i != keyAt) {
            const int at = qualifierIndex(*key, segments[i]);
            if (at < 0)
                return malformed("/" + std::string(segments[i]) + "/ is no key qualifier of (" + std::string(key->ai) +
                                 ") and belongs in the query");
            if (at <= last)
                return malformed("key qualifier /" + std::string(segments[i]) + "/ out of GS1's order after (" +
                                 std::string(key->ai) + ")");
            last = at;
        }
        if (!decode(segments[i + 1], value) || value.empty())
            return malformed("the value of /" + std::string(segments[i]) + "/ is empty or its percent-encoding broken");
        elements.push_back({std::string(segments[i]), value});
    }
    for (std::string_view q = query; !q.empty();) {
        const std::size_t amp = q.find('&');
        const std::string_view pair = q.substr(0, amp);
        q = amp == std::string_view::npos ? std::string_view() : q.substr(amp + 1);
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        // Other parameters (not all digits) are the resolver's and not GS1's.
        if (!allDigits(name)) continue;
        if (equals == std::string_view::npos || !decode(pair.substr(equals + 1), value) || value.empty())
            return malformed("the value of ?" + std::string(name) + "= is empty or its percent-encoding broken");
        elements.push_back({std::string(name), value});
    }
    return {};
}

// Element strings as the data gives them, "(01)...(10)...".
Verdict readElementStrings(std::string_view data, std::vector<Element>& elements) {
    std::size_t i = 0;
    while (i < data.size()) {
        const std::size_t close = data.find(')', i);
        if (data[i] != '(' || close == std::string_view::npos)
            return refusal("element strings are written (AI)data, as (01)09506000134352, or give a URI");
        const std::size_t next = std::min(data.find('(', close), data.size());
        elements.push_back({std::string(data.substr(i + 1, close - i - 1)), std::string(data.substr(close + 1, next - close - 1))});
        i = next;
    }
    if (elements.empty()) return refusal("no element strings");
    return {};
}

// The URI of element strings on base, in GS1's order; elements is put in
// that order too.
Verdict buildUri(std::string_view base, std::vector<Element>& elements, std::string& uri) {
    std::size_t keyAt = elements.size();
    for (std::size_t i = 0; i < elements.size() && keyAt == elements.size(); ++i)
        if (primaryKey(elements[i].ai) != nullptr) keyAt = i;
    if (keyAt == elements.size())
        return refusal("no primary key among the element strings (01, 00, 253, 255, 401, 402, 414, 8004 ...)");
    const PrimaryKey& key = *primaryKey(elements[keyAt].ai);
    std::vector<Element> ordered{elements[keyAt]};
    for (std::string_view qualifier : key.qualifiers)
        for (const Element& e : elements)
            if (!qualifier.empty() && e.ai == qualifier) ordered.push_back(e);
    const std::size_t pathCount = ordered.size();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (i != keyAt && qualifierIndex(key, elements[i].ai) < 0) ordered.push_back(elements[i]);
    uri.assign(base);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const Element& e = ordered[i];
        uri.append(i < pathCount ? "/" : i == pathCount ? "?" : "&").append(e.ai).append(i < pathCount ? "/" : "=");
        appendEncoded(uri, e.value);
    }
    elements = std::move(ordered);
    return {};
}

}  // namespace

gs1check::Verdict digitalLink(std::string_view data, DigitalLink& link) {
    std::vector<Element> elements;
    const std::size_t scheme = schemeLength(data);
    const std::size_t elementsAt = scheme != 0 ? data.find("/(", scheme) : 0;
    Verdict verdict;
    if (scheme != 0 && elementsAt == std::string_view::npos) {
        verdict = readUri(data, elements);
        link.uri.assign(data);
    } else {
        std::string_view base = scheme != 0 ? data.substr(0, elementsAt) : DEFAULT_RESOLVER;
        if (scheme != 0 && (base.size() == scheme || base.find_first_of("?#", scheme) != std::string_view::npos))
            return malformed("the domain in front of the element strings is not scheme://domain/path/");
        verdict = readElementStrings(data.substr(scheme != 0 ? elementsAt + 1 : 0), elements);
        if (!verdict) verdict = buildUri(base, elements, link.uri);
    }
    if (verdict) return verdict;
    link.elementStrings = bracketed(elements);
    for (const Element& e : elements) link.bracketInValue |= e.value.find('(') != std::string::npos;
    if (link.bracketInValue) return {};
    return gs1check::checkElementStrings(link.elementStrings);
}

gs1check::Verdict unshown(const DigitalLink& link) {
    if (!link.bracketInValue) return {};
    return refusal("a value holds \"(\" (%28), which its element strings would show as the start of another AI");
}

#else

gs1check::Verdict digitalLink(std::string_view, DigitalLink&) {
    return {gs1check::Verdict::State::Unavailable, "the two-dimensional symbols need libzint: this build of stavewise has none"};
}

gs1check::Verdict unshown(const DigitalLink&) { return {}; }

#endif

}  // namespace stavewise::matrix
