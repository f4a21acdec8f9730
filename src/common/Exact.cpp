/*
 * Compares what was given with what a symbol carries and reports the first difference as a Loss,
 * or nothing. Each function fills in just the fields its kind of loss uses; the others keep their
 * defaults.
 */
#include "common/Exact.h"

namespace stavewise::exact {

Verdict tooLong(std::size_t count, std::size_t limit, Unit unit) {
    if (count <= limit) return std::nullopt;
    Loss loss{Loss::Kind::TooLong};
    loss.count = count;
    loss.limit = limit;
    loss.unit = unit;
    return loss;
}

Verdict oddDigits(std::size_t count, bool withCheckDigit) {
    if ((count + (withCheckDigit ? 1 : 0)) % 2 == 0) return std::nullopt;
    Loss loss{Loss::Kind::LeadingZero};
    loss.count = count;
    loss.withCheckDigit = withCheckDigit;
    return loss;
}

Verdict fixedDigits(std::string_view digits, std::string_view carried, bool endsInCheckDigit) {
    const std::size_t needed = carried.size() - (endsInCheckDigit ? 1 : 0);
    // With 13 digits carried, the last a check digit, needed is 12, so 12 or 13 given digits pass
    // and 11 or 14 do not.
    if (digits.size() != needed && !(endsInCheckDigit && digits.size() == needed + 1)) {
        Loss loss{Loss::Kind::WrongLength};
        loss.count = digits.size();
        loss.limit = needed;
        loss.unit = Unit::Digits;
        loss.withCheckDigit = endsInCheckDigit;
        return loss;
    }
    if (digits.substr(0, needed) != carried.substr(0, needed)) {
        Loss loss{Loss::Kind::NotCanonical};
        loss.carried = std::string(carried.substr(0, needed));
        return loss;
    }
    // Reached only when the lengths fit and the digits before agree, so digits[needed] is the
    // given check digit.
    if (digits.size() > needed && digits[needed] != carried[needed]) {
        Loss loss{Loss::Kind::CheckDigit};
        loss.given = digits[needed];
        loss.computed = carried[needed];
        return loss;
    }
    return std::nullopt;
}

}  // namespace stavewise::exact
