#include "api/ExactReason.h"

namespace stavewise::api {

namespace {

void appendByte(std::string& out, unsigned char c) {
    if (c >= 32 && c < 127) {
        out.push_back(static_cast<char>(c));
        return;
    }
    constexpr std::string_view HEX = "0123456789abcdef";
    out.append("\\x").push_back(HEX[c >> 4]);
    out.push_back(HEX[c & 15]);
}

std::string counted(std::size_t count, exact::Unit unit) {
    std::string text = std::to_string(count);
    text.append(unit == exact::Unit::Digits ? EXACT_DIGIT : EXACT_CHARACTER);
    if (count != 1) text.append(EXACT_PLURAL);
    return text;
}

}  // namespace

std::string describeLoss(const exact::Loss& loss) {
    using Kind = exact::Loss::Kind;
    std::string text;
    switch (loss.kind) {
        case Kind::Dropped:
            text.push_back('\'');
            appendByte(text, loss.byte);
            text.push_back('\'');
            text.append(EXACT_DROPPED_BYTE).append(std::to_string(loss.position + 1)).append(EXACT_DROPPED_SUFFIX);
            break;
        case Kind::TooLong:
            text.append(counted(loss.count, loss.unit))
                .append(EXACT_TOO_LONG)
                .append(std::to_string(loss.limit))
                .append(EXACT_TOO_LONG_SUFFIX);
            break;
        case Kind::WrongLength:
            text.append(counted(loss.count, exact::Unit::Digits))
                .append(EXACT_LENGTH_GIVEN)
                .append(std::to_string(loss.limit));
            if (loss.withCheckDigit) text.append(EXACT_LENGTH_OR).append(std::to_string(loss.limit + 1));
            text.append(EXACT_LENGTH_SUFFIX);
            break;
        case Kind::LeadingZero:
            text.append(counted(loss.count, exact::Unit::Digits)).append(EXACT_ODD_COUNT);
            if (loss.withCheckDigit) text.append(EXACT_ODD_WITH_CHECK);
            text.append(EXACT_ODD_SUFFIX);
            break;
        case Kind::CheckDigit:
            text.append(EXACT_CHECK_GIVEN).append(1, loss.given).append(EXACT_CHECK_COMPUTED);
            text.append(1, loss.computed).append(EXACT_CHECK_SUFFIX);
            break;
        case Kind::NotCanonical:
            text.append(EXACT_NOT_CANONICAL).append(loss.carried);
            break;
        case Kind::EmptyBrackets:
            text.append(EXACT_EMPTY_BRACKETS);
            break;
    }
    return text;
}

std::string exactReason(const KeywordRow& row, const exact::Loss& loss) {
    std::string reason(row.keyword);
    reason.append(EXACT_SEPARATOR).append(describeLoss(loss));
    return reason;
}

}  // namespace stavewise::api
