/*
 * Turns a loss found by an exact check into one line of English, led by the keyword. Text is only
 * appended to the caller's string, so one buffer can serve many records, and exactReason runs the
 * same path on a fresh string. The kind of loss decides which of its fields are read and which
 * fixed texts go around them.
 */
#include "api/ExactReason.h"

#include "common/ShownByte.h"

namespace stavewise::api {

void appendNumber(std::string& out, std::size_t n) {
    // The largest 64-bit value has 20 digits, so 24 are enough.
    char digits[24];
    char* p = digits + sizeof digits;
    // Digits come out lowest first, so they are written backwards from the end: 907 stores 7, 0, 9
    // and leaves p at the 9. Testing after the step lets 0 give "0".
    do *--p = static_cast<char>('0' + n % 10);
    while ((n /= 10) != 0);
    out.append(p, static_cast<std::size_t>(digits + sizeof digits - p));
}

namespace {

void appendCounted(std::string& out, std::size_t count, exact::Unit unit) {
    appendNumber(out, count);
    out.append(unit == exact::Unit::Digits ? EXACT_DIGIT : EXACT_CHARACTER);
    // Zero takes the plural too: "0 digits".
    if (count != 1) out.append(EXACT_PLURAL);
}

// What the loss is: "'a' (byte 1) cannot be encoded", appended to text.
void appendLoss(std::string& text, const exact::Loss& loss) {
    using Kind = exact::Loss::Kind;
    // There is no default: a kind without a case would leave the reason ending after the
    // separator.
    switch (loss.kind) {
        case Kind::Dropped:
            text.push_back('\'');
            appendShownByte(text, loss.byte);
            text.push_back('\'');
            text.append(EXACT_DROPPED_BYTE);
            // Positions count from 0, the text from 1.
            appendNumber(text, loss.position + 1);
            text.append(EXACT_DROPPED_SUFFIX);
            break;
        case Kind::TooLong:
            appendCounted(text, loss.count, loss.unit);
            text.append(EXACT_TOO_LONG);
            appendNumber(text, loss.limit);
            text.append(EXACT_TOO_LONG_SUFFIX);
            break;
        case Kind::WrongLength:
            appendCounted(text, loss.count, exact::Unit::Digits);
            text.append(EXACT_LENGTH_GIVEN);
            appendNumber(text, loss.limit);
            // The limit excludes the check digit: 12 gives "12 or 13 needed".
            if (loss.withCheckDigit) {
                text.append(EXACT_LENGTH_OR);
                appendNumber(text, loss.limit + 1);
            }
            text.append(EXACT_LENGTH_SUFFIX);
            break;
        case Kind::LeadingZero:
            appendCounted(text, loss.count, exact::Unit::Digits);
            text.append(EXACT_ODD_COUNT);
            if (loss.withCheckDigit) text.append(EXACT_ODD_WITH_CHECK);
            text.append(EXACT_ODD_SUFFIX);
            break;
        case Kind::CheckDigit:
            // Both digits are appended as characters, so they must hold '4', not the number 4.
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
}

}  // namespace

void appendExactReason(std::string& out, const KeywordRow& row, const exact::Loss& loss) {
    // What out already holds is kept; clearing it between records is up to the caller.
    out.append(row.keyword).append(EXACT_SEPARATOR);
    appendLoss(out, loss);
}

std::string exactReason(const KeywordRow& row, const exact::Loss& loss) {
    std::string reason;
    appendExactReason(reason, row, loss);
    return reason;
}

}  // namespace stavewise::api
