#include "gs1check/Gs1Check.h"

// Built without libzint, NoLibzint.cpp stands in for this file.
#if !defined(STAVEWISE_NO_LIBZINT)

#include <vector>
#include <zint.h>

#include "common/AppendBuffer.h"
#include "common/Filter.h"
#include "common/Option.h"
#include "common/ShownByte.h"
#include "eanupc/EAN13.h"
#include "eanupc/EAN8.h"
#include "eanupc/EanUpcCommon.h"
#include "eanupc/UPCA.h"
#include "eanupc/UPCE.h"
#include "gs1/GS1128Common.h"
#include "gs1/GtinCommon.h"
#include "gs1/UCCEAN.h"
#include "gs1check/Associations.h"
#include "twoof5/ITF14.h"
#include "twoof5/TwoOfFiveCommon.h"
#include "zint/Zint.h"

namespace stavewise::gs1check {

namespace {

using State = Verdict::State;

Verdict invalid(std::string reason) { return {State::Invalid, std::move(reason)}; }

std::string aiName(std::string_view ai) { return "AI (" + std::string(ai) + "): "; }

std::string quoted(unsigned char c) { return "'" + shownByte(c) + "'"; }

bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The element strings' own AIs: two to four digits.
bool aiShaped(std::string_view ai) { return ai.size() >= 2 && ai.size() <= 4 && allDigits(ai); }

// What the element data's text in libzint's message stands for, by the
// message's start: "Invalid month '13'" is "month 13 is not a month".
struct Phrase {
    std::string_view libzint;  // the message up to the quoted value
    std::string_view before;   // our reason: before + value + after
    std::string_view after;
};
constexpr Phrase PHRASES[] = {
    {"Invalid month '", "month ", " is not a month"},
    {"Invalid day '", "day ", " is not a day of that month"},
    {"Invalid hour of day '", "hour ", " is not an hour of the day"},
    {"Invalid minutes in the hour '", "minute ", " is not a minute of the hour"},
    {"Invalid seconds in the minute '", "second ", " is not a second of the minute"},
    {"Unknown country code '", "", " is not an ISO 3166 country code"},
    {"Unknown currency code '", "", " is not an ISO 4217 currency code"},
};

// The character at a position of the data, as "character 14 'A'".
std::string characterAt(std::string_view data, int position) {
    std::string text = "character " + std::to_string(position);
    if (position >= 1 && static_cast<std::size_t>(position) <= data.size())
        text += " " + quoted(static_cast<unsigned char>(data[static_cast<std::size_t>(position) - 1]));
    return text;
}

// A libzint "261" message, "position 3: Invalid month '13'", about data.
std::string elementFault(std::string_view data, std::string_view message) {
    int position = 0;
    constexpr std::string_view POSITION = "position ";
    if (message.substr(0, POSITION.size()) == POSITION) {
        std::size_t i = POSITION.size();
        for (; i < message.size() && isDigit(static_cast<unsigned char>(message[i])); ++i)
            position = position * 10 + (message[i] - '0');
        message.remove_prefix(std::min(message.size(), i + 2));  // and ": "
    }
    if (!message.empty() && message.back() == '\'') {
        for (const Phrase& phrase : PHRASES) {
            if (message.substr(0, phrase.libzint.size()) != phrase.libzint) continue;
            const std::string_view value =
                message.substr(phrase.libzint.size(), message.size() - phrase.libzint.size() - 1);
            return std::string(phrase.before).append(value).append(phrase.after);
        }
    }
    constexpr std::string_view CHECKSUM = "Bad checksum '";  // "Bad checksum '4', expected '3'"
    if (message.substr(0, CHECKSUM.size()) == CHECKSUM && message.size() == CHECKSUM.size() + 16)
        return std::string("check digit ") + message[CHECKSUM.size()] + " given, " + message[CHECKSUM.size() + 14] +
               " computed";
    constexpr std::string_view NON_NUMERIC = "Non-numeric character";
    if (message.substr(0, NON_NUMERIC.size()) == NON_NUMERIC) return characterAt(data, position) + " is not a digit";
    for (std::string_view set : {std::string_view("82"), std::string_view("39")}) {
        if (message.substr(0, 13) == "Invalid CSET " && message.substr(13, 2) == set)
            return characterAt(data, position) + " is not in GS1's character set " + std::string(set);
    }
    // Any other of libzint's faults, in its words.
    std::string text = position > 0 ? characterAt(data, position) + ": " : std::string();
    if (!message.empty()) {
        std::string rest(message);
        if (rest[0] >= 'A' && rest[0] <= 'Z' && !(rest.size() > 1 && rest[1] >= 'A' && rest[1] <= 'Z'))
            rest[0] = static_cast<char>(rest[0] - 'A' + 'a');
        text += rest;
    }
    return text;
}

// The characters an element string of a predefined length has, AI
// included, by the AI's first two digits (the table scanners use to find
// where such an element string ends); 0 for the others.
std::size_t predefinedElementLength(std::string_view ai) {
    if (ai.size() < 2 || !gs1::predefinedLength(ai[0], ai[1])) return 0;
    const int prefix = 10 * (ai[0] - '0') + (ai[1] - '0');
    if (prefix == 0) return 20;
    if (prefix == 4) return 18;
    if (prefix <= 3 || prefix == 41) return 16;
    if (prefix == 20) return 4;
    if (prefix >= 31) return 10;
    return 8;
}

// The digits of the AI itself for a predefined-length prefix.
std::size_t predefinedAiLength(std::string_view prefix) {
    const int value = 10 * (prefix[0] - '0') + (prefix[1] - '0');
    if (value >= 31 && value <= 36) return 4;
    if (value == 41) return 3;
    return 2;
}

// libzint's verdict on one element string, in our words; empty when it is
// valid.
// No AI's data is longer than 90 characters; libzint's GS1-128 encoder
// refuses longer input before it verifies anything.
constexpr std::size_t LONGEST_DATA = 90;

// An element string of a length GS1 does not give its AI.
std::string lengthFault(std::string_view ai, std::string_view data) {
    const std::size_t needed = predefinedElementLength(ai);
    if (needed > ai.size())
        return std::to_string(data.size()) + (data.size() == 1 ? " digit" : " digits") + " given, " +
               std::to_string(needed - ai.size()) + " needed";
    return std::to_string(data.size()) + (data.size() == 1 ? " character" : " characters") +
           ", not a length GS1 allows for it";
}

std::string libzintFault(const zint::Library& library, std::string_view ai, std::string_view data) {
    if (data.size() > LONGEST_DATA) return lengthFault(ai, data);
    zint::Symbol symbol(library, BARCODE_GS1_128, GS1_MODE);
    // Square brackets, so that the data may hold the round ones (which GS1's
    // character set has) without ending the AI.
    std::string element = "[" + std::string(ai) + "]" + std::string(data);
    if (symbol.encode(element) == 0) return {};
    std::string_view text = symbol.errorText();
    // "Error 259: ..." or "Warning 261: ...": the number, or nothing.
    const auto codeOf = [](std::string_view message) {
        const std::size_t space = message.find(' ');
        const std::size_t colon = message.find(": ");
        if (space == std::string_view::npos || colon == std::string_view::npos || colon < space)
            return std::string_view();
        return message.substr(space + 1, colon - space - 1);
    };
    if (codeOf(text) == "344") {
        // GS1-128 holds 60 symbol characters, and saying so (after GS1's
        // rules were read) hides what the reading found; AIs (91) to (99)
        // take 90. A Data Matrix, which holds far more, reads the same rules.
        symbol.reset(BARCODE_DATAMATRIX, GS1_MODE);
        if (symbol.encode(element) == 0) return {};
        text = symbol.errorText();
    }
    const std::string_view code = codeOf(text);
    if (code.empty()) return std::string(text);
    const std::size_t colon = text.find(": ");
    text.remove_prefix(colon + 2);
    if (code == "260") return "not an AI GS1 defines";
    if (code == "259") return lengthFault(ai, data);
    if (code == "261") {
        // "AI (17) position 3: Invalid month '13'"
        const std::size_t after = text.find(") ");
        return elementFault(data, after == std::string_view::npos ? text : text.substr(after + 2));
    }
    return elementFault(data, text);
}

// Faults that libzint would state for the whole data, not for one element
// string, or cannot be given to it: bytes that are no GS1 characters at all,
// and the square brackets that delimit its AIs.
std::string characterFault(std::string_view data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c <= 32 || c >= 127 || c == '[' || c == ']')
            return characterAt(data, static_cast<int>(i + 1)) + " is not in GS1's character set 82";
    }
    return {};
}

Verdict unavailable(const std::string& error) {
    return {State::Unavailable, std::string(UNAVAILABLE_PREFIX) + error};
}

// Each element string, then how they go together.
Verdict checkElements(const std::vector<ElementString>& elements) {
    std::string error;
    const zint::Library* library = zint::library(&error);
    if (library == nullptr) return unavailable(error);
    for (const ElementString& e : elements) {
        if (!aiShaped(e.ai)) return invalid(aiName(e.ai) + "not an AI GS1 defines");
        if (e.data.empty()) return invalid(aiName(e.ai) + "no data");
        std::string fault = characterFault(e.data);
        if (fault.empty()) fault = libzintFault(*library, e.ai, e.data);
        if (!fault.empty()) return invalid(aiName(e.ai) + fault);
    }
    std::string fault = associationFault(elements.data(), elements.size());
    if (!fault.empty()) return invalid(std::move(fault));
    return {};
}

// A GTIN-14 as element string (01), with "(01)" kept out of the count of
// digits a fault names.
Verdict checkGtin14(std::string_view digits) { return checkElements({{"01", digits}}); }

Verdict wrongLength(std::size_t given, std::size_t needed, bool withCheckDigit) {
    return invalid("AI (01): " + std::to_string(given) + " digits" + (withCheckDigit ? " with the check digit" : "") +
                   ", " + std::to_string(needed) + " needed");
}

// The digits an encoder reads of the data, up to `most`: the rest it cuts
// off whatever they are, so they are not judged (--exact refuses them).
std::string digitsRead(std::string_view data, std::size_t most) {
    std::string digits;
    for (char c : data)
        if (isDigit(static_cast<unsigned char>(c)) && digits.size() < most) digits.push_back(c);
    return digits;
}

// EAN/UPC data of `body` digits and the check digit: a check digit is given
// when more than body digits are.
Verdict checkRetail(std::string_view data, std::size_t body, std::string_view zeros) {
    const std::string digits = digitsRead(data, body + 1);
    if (digits.size() <= body) return {};
    return checkGtin14(std::string(zeros) + digits);
}

}  // namespace

Verdict checkElementStrings(std::string_view bracketed) {
    std::vector<ElementString> elements;
    std::size_t i = 0;
    while (i < bracketed.size()) {
        const std::size_t close = bracketed.find(')', i);
        if (bracketed[i] != '(' || close == std::string_view::npos) return invalid("malformed element strings");
        const std::size_t next = std::min(bracketed.find('(', close), bracketed.size());
        elements.push_back({bracketed.substr(i + 1, close - i - 1), bracketed.substr(close + 1, next - close - 1)});
        i = next;
    }
    return checkElements(elements);
}

bool passesBesideLibzint(std::string_view bracketed) {
    // More element strings than any symbol carries are left to the whole
    // check.
    constexpr std::size_t MOST = 64;
    ElementString elements[MOST];
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < bracketed.size()) {
        const std::size_t close = bracketed.find(')', i);
        if (bracketed[i] != '(' || close == std::string_view::npos || count == MOST) return false;
        const std::size_t next = std::min(bracketed.find('(', close), bracketed.size());
        const ElementString e{bracketed.substr(i + 1, close - i - 1), bracketed.substr(close + 1, next - close - 1)};
        // libzint finds an AI's data after as many digits as the AI's value
        // has: "(010)" would be AI (10) with data from its ')' on.
        if (!aiShaped(e.ai) || (e.ai.size() > 2 && e.ai[0] == '0')) return false;
        if (e.data.empty() || e.data.find(')') != std::string_view::npos || !characterFault(e.data).empty())
            return false;
        elements[count++] = e;
        i = next;
    }
    return count > 0 && associationFault(elements, count).empty();
}

Verdict checkUnbracketed(std::string_view data) {
    std::string error;
    const zint::Library* library = zint::library(&error);
    if (library == nullptr) return unavailable(error);
    std::vector<ElementString> elements;
    std::size_t i = 0;
    while (i < data.size()) {
        const std::string_view rest = data.substr(i);
        const std::string where = "without brackets, character " + std::to_string(i + 1);
        if (rest.size() < 2)
            return invalid(where + " " + quoted(static_cast<unsigned char>(rest[0])) +
                           " is too short for an AI: bracket the AIs, as (01)09501101530003");
        if (!allDigits(rest.substr(0, 2))) {
            const std::size_t at = allDigits(rest.substr(0, 1)) ? 1 : 0;
            return invalid("without brackets, character " + std::to_string(i + at + 1) + " " +
                           quoted(static_cast<unsigned char>(rest[at])) +
                           " cannot be part of an AI: bracket the AIs, as (01)09501101530003");
        }
        if (const std::size_t length = predefinedElementLength(rest)) {
            const std::size_t aiLength = predefinedAiLength(rest);
            for (std::size_t k = 2; k < aiLength; ++k)
                if (k >= rest.size() || !isDigit(static_cast<unsigned char>(rest[k])))
                    return invalid(k >= rest.size()
                                       ? "without brackets, the data ends inside AI (" + std::string(rest) + "...)"
                                       : "without brackets, character " + std::to_string(i + k + 1) + " " +
                                             quoted(static_cast<unsigned char>(rest[k])) +
                                             " cannot be part of an AI: bracket the AIs, as (01)09501101530003");
            if (rest.size() < aiLength + 1) return invalid(aiName(rest) + "no data");
            elements.push_back({rest.substr(0, aiLength), rest.substr(aiLength, length - aiLength)});
            i += std::min(length, rest.size());
            continue;
        }
        // The AI's own length is not written in the data: it is the one of
        // two, three or four digits that libzint knows, as GS1 makes no AI
        // the start of another. Its data is the rest: nothing marks an end.
        std::size_t aiLength = 0;
        for (std::size_t n = 2; n <= 4 && aiLength == 0 && n <= rest.size() && allDigits(rest.substr(0, n)); ++n) {
            zint::Symbol probe(*library, BARCODE_GS1_128, GS1_MODE);
            if (probe.encode("[" + std::string(rest.substr(0, n)) + "]0") == 0 ||
                probe.errorText().find(" 260: ") == std::string_view::npos)
                aiLength = n;
        }
        if (aiLength == 0) {
            std::string begins;
            for (char c : rest.substr(0, 4)) appendShownByte(begins, static_cast<unsigned char>(c));
            return invalid(where + ": no AI GS1 defines begins " + begins +
                           ", so the data cannot be split into AIs: bracket them, as (01)09501101530003");
        }
        const ElementString element{rest.substr(0, aiLength), rest.substr(aiLength)};
        if (!element.data.empty() && characterFault(element.data).empty()) {
            const std::string fault = libzintFault(*library, element.ai, element.data);
            if (!fault.empty())
                return invalid(aiName(element.ai) + fault + "; without brackets it takes the rest of the data");
        }
        elements.push_back(element);
        break;
    }
    if (elements.empty()) return invalid("no data: the symbol carries no element string");
    return checkElements(elements);
}

Verdict checkUccean(std::string_view data, const int* options) {
    AppendBuffer font, text;
    UCCEAN(std::string(), options[0]).append(data, font, text);
    const std::string_view carried = text.view();
    const std::size_t open = carried.find('(');
    const bool bracketed = open == 0 && carried.find(')') != std::string_view::npos;
    if (bracketed) return checkElementStrings(carried);
    if (carried.empty() && data.find('(') != std::string_view::npos && data.find(')') != std::string_view::npos)
        return invalid("empty brackets () leave the symbol without data");
    return checkUnbracketed(carried);
}

Verdict checkDataBar14(std::string_view data, const int*) {
    const std::size_t gtin = gs1::databar::GTIN_BODY + 1;
    const std::string digits = digitsRead(gs1::databar::withoutAiPrefix(data), gtin);
    if (digits.size() < gtin) return {};
    return checkGtin14(digits);
}

Verdict checkItf14(std::string_view data, const int* options) {
    // The digits given and the check digit the option adds: a count other
    // than 14 is no GTIN-14, whatever leading 0 the symbol adds to it.
    const std::size_t given = digitsRead(data, twoof5::MAX_DIGITS).size();
    const bool computed = optionOn(options[0]);
    constexpr std::size_t GTIN = 14;
    if (given + (computed ? 1 : 0) != GTIN) return wrongLength(given + (computed ? 1 : 0), GTIN, computed);
    AppendBuffer font, text;
    ITF14(std::string(), options[0], options[1]).append(data, font, text);
    return checkGtin14(text.view());
}

Verdict checkEan13(std::string_view data, const int*) { return checkRetail(data, eanupc::EAN13_DIGITS, "0"); }
Verdict checkEan8(std::string_view data, const int*) { return checkRetail(data, eanupc::EAN8_DIGITS, "000000"); }
Verdict checkUpca(std::string_view data, const int*) { return checkRetail(data, eanupc::UPCA_DIGITS, "00"); }

Verdict checkUpce(std::string_view data, const int*) {
    const std::size_t body = eanupc::UPCE_DIGITS;
    const std::string digits = digitsRead(data, body + 1);
    if (digits.size() <= body) return {};
    // The check digit is the UPC-A number's, so the six digits are expanded
    // to it (number system 0) by their last digit, as UPC-E defines.
    const std::string_view d(digits);
    std::string upca = "0";
    switch (d[5]) {
        case '0':
        case '1':
        case '2':
            upca.append(d.substr(0, 2)).append(1, d[5]).append("0000").append(d.substr(2, 3));
            break;
        case '3':
            upca.append(d.substr(0, 3)).append("00000").append(d.substr(3, 2));
            break;
        case '4':
            upca.append(d.substr(0, 4)).append("00000").append(1, d[4]);
            break;
        default:
            upca.append(d.substr(0, 5)).append("0000").append(1, d[5]);
            break;
    }
    return checkGtin14("00" + upca + digits.back());
}

}  // namespace stavewise::gs1check

#endif  // !STAVEWISE_NO_LIBZINT
