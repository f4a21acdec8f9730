#include "gs1check/Associations.h"

// Built without libzint, NoLibzint.cpp stands in for this file.
#if !defined(STAVEWISE_NO_LIBZINT)

#include <algorithm>
#include <array>

namespace stavewise::gs1check {

namespace {

// An AI pattern: its digits, with 'n' for any digit (the "310n" of GS1's
// tables).
bool matches(std::string_view pattern, std::string_view ai) {
    if (pattern.size() != ai.size()) return false;
    for (std::size_t i = 0; i < ai.size(); ++i)
        if (pattern[i] != 'n' && pattern[i] != ai[i]) return false;
    return true;
}

struct Pair {
    std::string_view first;
    std::string_view second;
};

// Element strings that contradict each other: a GTIN of the item itself and
// of the items it contains, a serial number and a third-party controlled
// serial number, a GTIN and the GIAI of a component, the provider's and the
// recipient's service relation number.
constexpr Pair INVALID_PAIRS[] = {
    {"01", "02"}, {"01", "37"}, {"21", "235"}, {"8006", "01"}, {"8006", "37"}, {"8017", "8018"},
};

// An element string that means something only beside one of `needs`.
// Unused places of needs are empty.
struct Requisite {
    std::string_view ai;
    std::array<std::string_view, 4> needs;
};

// What a trade item's attributes (batch, dates) belong to: a GTIN, the GTIN
// of contained items, an ITIP or a GTIN of its pieces.
constexpr std::array<std::string_view, 4> TRADE_ITEM = {"01", "02", "8006", "8026"};

constexpr Requisite REQUISITES[] = {
    {"02", {"37"}},
    {"37", {"02", "8026"}},
    {"10", TRADE_ITEM},
    {"11", TRADE_ITEM},
    {"13", TRADE_ITEM},
    {"15", TRADE_ITEM},
    {"16", TRADE_ITEM},
    {"17", TRADE_ITEM},
    {"21", {"01", "8006"}},
    {"250", {"01"}},
    {"250", {"21"}},
    {"254", {"414"}},
    {"31nn", {"01", "02"}},
    {"32nn", {"01", "02"}},
    {"33nn", {"01", "02"}},
    {"34nn", {"01", "02"}},
    {"35nn", {"01", "02"}},
    {"36nn", {"01", "02"}},
    {"8020", {"415"}},
};

const ElementString* find(const ElementString* elements, std::size_t count, std::string_view pattern) {
    for (std::size_t i = 0; i < count; ++i)
        if (matches(pattern, elements[i].ai)) return &elements[i];
    return nullptr;
}

std::string ai(std::string_view digits) { return "AI (" + std::string(digits) + ")"; }

}  // namespace

std::string associationFault(const ElementString* elements, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (elements[j].ai == elements[i].ai && elements[j].data != elements[i].data)
                return ai(elements[i].ai) + " appears twice with different data";
    for (std::size_t i = 0; i < count; ++i) {
        const ElementString& e = elements[i];
        for (const Pair& pair : INVALID_PAIRS) {
            const std::string_view other = matches(pair.first, e.ai)    ? pair.second
                                           : matches(pair.second, e.ai) ? pair.first
                                                                        : std::string_view();
            if (!other.empty() && find(elements, count, other) != nullptr)
                return ai(e.ai) + " and " + ai(other) + " must not appear together";
        }
        for (const Requisite& rule : REQUISITES) {
            if (!matches(rule.ai, e.ai)) continue;
            const auto end = std::find(rule.needs.begin(), rule.needs.end(), std::string_view());
            const auto present = [&](std::string_view need) { return find(elements, count, need) != nullptr; };
            if (std::any_of(rule.needs.begin(), end, present)) continue;
            std::string fault = ai(e.ai) + " needs AI ";
            for (auto need = rule.needs.begin(); need != end; ++need) {
                if (need != rule.needs.begin()) fault += need + 1 == end ? " or " : ", ";
                fault.append("(").append(*need).append(")");
            }
            return fault + " with it";
        }
    }
    return {};
}

}  // namespace stavewise::gs1check

#endif  // !STAVEWISE_NO_LIBZINT
