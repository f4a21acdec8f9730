#include "cli/Exact.h"

#include "cli/Messages.h"

namespace stavewise::cli {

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

void report(Output& err, std::string_view recordPrefix, const KeywordRow& row, const exact::Loss& loss) {
    std::string line(EXACT_PREFIX);
    line.append(recordPrefix).append(row.keyword).append(EXACT_SEPARATOR).append(describeLoss(loss));
    err.item(line);
    err.flush();
}

// What the check says of a whole folded line, from what it says of the bytes
// kept: every check reports the first byte its filter drops (after the head)
// before anything else, and of data longer than the symbol carries, the count
// of what was given. The kept bytes have only the head's dropped bytes, and the
// kept bytes hold more than the symbol carries.
exact::Verdict foldedVerdict(exact::Verdict onKept, const FoldedLine& line, std::size_t head) {
    using Kind = exact::Loss::Kind;
    if (onKept && onKept->kind == Kind::Dropped && onKept->position < head) return onKept;
    if (line.dropped != NO_POSITION) {
        exact::Loss loss{Kind::Dropped};
        loss.position = line.dropped;
        loss.byte = line.droppedByte;
        return loss;
    }
    // Nothing dropped: the kept bytes are the line's beginning.
    if (onKept && (onKept->kind == Kind::TooLong || onKept->kind == Kind::WrongLength))
        onKept->count += line.length - line.size;
    return onKept;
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

bool exactAccepts(const KeywordRow& row, std::string_view data, const int* options, Output& err) {
    const exact::Verdict loss = row.exact(data, options);
    if (loss) report(err, {}, row, *loss);
    return !loss;
}

RecordCheck::RecordCheck(const KeywordRow& row, const int* options, Output& err)
    : row_(row), options_(options), err_(err) {}

bool RecordCheck::accepts(std::string_view record) { return judge(row_.exact(record, options_)); }

bool RecordCheck::accepts(const FoldedLine& line, std::size_t head) {
    return judge(foldedVerdict(row_.exact(std::string_view(line.kept, line.size), options_), line, head));
}

bool RecordCheck::judge(const exact::Verdict& loss) {
    ++record_;
    if (!loss) return true;
    rejected_ = true;
    std::string prefix(EXACT_RECORD_PREFIX);
    prefix.append(std::to_string(record_)).append(EXACT_SEPARATOR);
    report(err_, prefix, row_, *loss);
    return false;
}

}  // namespace stavewise::cli
