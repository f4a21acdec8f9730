#include "cli/Hints.h"

#include <algorithm>
#include <vector>

#include "api/ExactReason.h"
#include "cli/Messages.h"
#include "common/ShownByte.h"

namespace stavewise::cli {

namespace {

const FlagHelp* findFlag(std::string_view flag) {
    for (const FlagHelp& row : FLAG_HELP)
        if (row.flag == flag) return &row;
    return nullptr;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Levenshtein distance ignoring ASCII case; b is a keyword form, at most a few
// dozen bytes, so one row of b's length is all the memory it needs.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The keyword form nearest to text by edit distance, ignoring case, or empty
// when none is within a third of its length.
std::string nearestKeyword(std::string_view text) {
    std::string best;
    std::size_t bestDistance = 0;
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        for (std::string_view suffix : {std::string_view(), api::SUFFIX_HRT, api::SUFFIX_ALL}) {
            std::string form(api::KEYWORD_TABLE[i].keyword);
            form.append(suffix);
            // A slip is at most a third of the word; the length difference alone
            // rules out most forms, and any argument far longer than a keyword.
            const std::size_t limit = form.size() / 3;
            const std::size_t gap = text.size() > form.size() ? text.size() - form.size() : form.size() - text.size();
            if (gap > limit) continue;
            const std::size_t distance = editDistance(text, form);
            if (distance <= limit && (best.empty() || distance < bestDistance)) {
                best = form;
                bestDistance = distance;
            }
        }
    }
    return best;
}

std::string line(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
    std::string text(HINT_PREFIX);
    text.append(a).append(b).append(c).append(d);
    return text;
}

// "--batch counts only as the first argument, ...: stavewise --batch ..."
std::string misplacedFlagLine(std::string_view flag) {
    const std::string_view after = flag == BATCH_FLAG   ? HINT_AFTER_EXACT
                                   : flag == EXACT_FLAG ? HINT_AFTER_GS1
                                   : flag == GS1_FLAG   ? HINT_AFTER_EXACT_ONLY
                                                        : std::string_view();
    return line(flag, HINT_NOT_FIRST, after, std::string(HINT_LABELS) + synopsis(flag));
}

// The arguments after the data (after the keyword in batch mode), by where
// they stand: an option the keyword reads, one the usage text lists that the
// keyword never reads (EXT2 and EXT5), or one past those.
enum class Place { ReadOption, ListedOnly, Surplus };
// What an argument is: --batch or --exact (misplacedFlagHint speaks for
// them), a plain number (an optional sign and digits, read as written), or
// other text, which is read like atoi and may not mean what it seems to.
enum class Shape { Flag, Number, Text };
enum class Say { Nothing, ReadAs, Ignored };
struct ArgumentRule {
    Place place;
    Shape shape;
    Say say;
};

// When an argument gets a hint. Surplus arguments are where unquoted data
// with spaces ends up, and an option that is not a number is where its second
// word ends up; a call with the arguments the keyword lists, each a number,
// is what was meant and gets none.
constexpr ArgumentRule ARGUMENT_RULES[] = {
    {Place::ReadOption, Shape::Flag, Say::Nothing},   {Place::ReadOption, Shape::Number, Say::Nothing},
    {Place::ReadOption, Shape::Text, Say::ReadAs},    {Place::ListedOnly, Shape::Flag, Say::Nothing},
    {Place::ListedOnly, Shape::Number, Say::Nothing}, {Place::ListedOnly, Shape::Text, Say::Nothing},
    {Place::Surplus, Shape::Flag, Say::Nothing},      {Place::Surplus, Shape::Number, Say::Ignored},
    {Place::Surplus, Shape::Text, Say::Ignored},
};

Say sayFor(Place place, Shape shape) {
    for (const ArgumentRule& rule : ARGUMENT_RULES)
        if (rule.place == place && rule.shape == shape) return rule.say;
    return Say::Nothing;
}

Shape shapeOf(std::string_view argument) {
    if (argument == BATCH_FLAG || argument == EXACT_FLAG || argument == GS1_FLAG) return Shape::Flag;
    std::size_t i = !argument.empty() && (argument[0] == '+' || argument[0] == '-') ? 1 : 0;
    if (i == argument.size()) return Shape::Text;
    for (; i < argument.size(); ++i)
        if (argument[i] < '0' || argument[i] > '9') return Shape::Text;
    return Shape::Number;
}

int listedOptions(const api::KeywordRow& row) {
    int count = 0;
    for (const api::OptionLabel* option : row.listed)
        if (option != nullptr) ++count;
    return count;
}

// "option 'WORLD' is not a number; Code39 read it as CheckDigit 0"
std::string readAsLine(const api::KeywordRow& row, int option, std::string_view argument) {
    std::string text(HINT_PREFIX);
    text.append(HINT_OPTION_QUOTE);
    for (char c : argument.substr(0, HINT_SHOWN_BYTES)) appendShownByte(text, static_cast<unsigned char>(c));
    if (argument.size() > HINT_SHOWN_BYTES) text.append(HINT_SHOWN_CUT);
    text.append(HINT_NOT_A_NUMBER).append(row.keyword).append(HINT_READ_AS);
    text.append(row.listed[static_cast<std::size_t>(option)]->name).append(" ");
    return text.append(std::to_string(api::parseOption(argument)));
}

// "Code39 takes DATA and 1 option, so 2 more arguments were ignored; quote data that holds spaces"
std::string ignoredLine(const api::KeywordRow& row, int listed, int ignored, bool batch) {
    std::string text(HINT_PREFIX);
    if (batch) text.append(BATCH_FLAG).append(" ");
    text.append(row.keyword).append(HINT_TAKES);
    if (!batch) text.append(HINT_DATA);
    if (!batch && listed > 0) text.append(HINT_AND);
    if (listed > 0) {
        text.append(std::to_string(listed)).append(HINT_OPTION);
        if (listed > 1) text.append(HINT_PLURAL);
    } else if (batch) {
        text.append(HINT_NO_OPTION);
    }
    text.append(HINT_SO).append(std::to_string(ignored)).append(HINT_MORE_ARGUMENT);
    if (ignored > 1) text.append(HINT_PLURAL).append(HINT_WERE_IGNORED);
    else text.append(HINT_WAS_IGNORED);
    if (!batch) text.append(HINT_QUOTE_DATA);
    return text;
}

}  // namespace

std::string synopsis(std::string_view flag) {
    const FlagHelp* row = findFlag(flag);
    std::string text(SYNOPSIS_PREFIX);
    text.append(flag);
    if (row) text.append(row->arguments);
    return text;
}

std::string argumentsHint(const api::KeywordRow& row, bool batch) {
    std::string text(HINT_PREFIX);
    if (batch) text.append(BATCH_FLAG).append(" ");
    text.append(row.keyword).append(HINT_TAKES);
    const int options = api::optionsRead(row);
    if (!batch) text.append(HINT_DATA);
    if (options == 0) return text;
    if (!batch) text.append(HINT_AND);
    text.append(std::to_string(options)).append(HINT_OPTION);
    if (options > 1) text.append(HINT_PLURAL);
    return text.append(HINT_LABELS).append(api::optionUsage(row));
}

std::string flagArgumentsHint(std::string_view flag) {
    const FlagHelp* row = findFlag(flag);
    if (!row || row->arguments.empty()) return {};
    return line(flag, HINT_TAKES, row->arguments.substr(1));
}

std::string unknownKeywordHint(std::string_view argument) {
    if (const FlagHelp* flag = findFlag(argument)) {
        if (flag->arguments.empty()) return line(argument, HINT_STANDS_ALONE, synopsis(argument));
        return misplacedFlagLine(argument);
    }
    const std::string nearest = nearestKeyword(argument);
    if (nearest.empty()) return {};
    return line(HINT_DID_YOU_MEAN, nearest, HINT_QUESTION);
}

std::string misplacedFlagHint(int argc, const char* const* argv) {
    // argv[1] and argv[2] are the keyword and the data, or --batch and the
    // keyword: the unknown-keyword hint speaks for a flag in the keyword's
    // place. After a leading --exact or --gs1, either one again has already been
    // refused.
    for (int i = 3; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == BATCH_FLAG || argument == EXACT_FLAG || argument == GS1_FLAG)
            return misplacedFlagLine(argument);
    }
    return {};
}

std::vector<std::string> argumentHints(const api::KeywordRow& row, int argc, const char* const* argv, bool batch) {
    const int read = api::optionsRead(row);
    const int listed = listedOptions(row);
    std::vector<std::string> lines;
    bool ignored = false;
    for (int i = 3; i < argc; ++i) {
        const int option = i - 3;
        const Place place = option < read ? Place::ReadOption : option < listed ? Place::ListedOnly : Place::Surplus;
        switch (sayFor(place, shapeOf(argv[i]))) {
            case Say::ReadAs:
                lines.push_back(readAsLine(row, option, argv[i]));
                break;
            case Say::Ignored:
                ignored = true;
                break;
            case Say::Nothing:
                break;
        }
    }
    if (ignored) lines.push_back(ignoredLine(row, listed, argc - 3 - listed, batch));
    return lines;
}

}  // namespace stavewise::cli
