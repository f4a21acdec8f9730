#include "cli/KeywordTable.h"

#include "code128/Code128A.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"
#include "gs1/GS1Databar14.h"

namespace stavewise::cli {

namespace {
constexpr std::string_view CHECK_DIGIT = "<CheckDigit: 0 for Off or 1 for On>";
constexpr std::string_view EXTENDED_STYLE = "<Extended Style: 0 for Off or 1 for On>";
constexpr std::string_view STRICT_GS1 = "<Strict GS1 Compliance: 0 for Off or 1 for On>";
constexpr std::string_view ITF_BEARER = "<CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 for Rectangle>";
constexpr std::string_view NO_OPTION = "";
}  // namespace

// Row order is the order of comparison; --list prints it too.
const KeywordRow KEYWORD_TABLE[] = {
    // ROW Codabar
    // ROW Code39
    // ROW Code39ASCII
    // ROW Code93
    {"Code128A", 2, NO_OPTION, encodeRow<Code128A>},
    {"Code128B", 2, NO_OPTION, encodeRow<Code128B>},
    {"Code128C", 2, NO_OPTION, encodeRow<Code128C>},
    // ROW Code128Auto
    // ROW EXT2
    // ROW EXT5
    // ROW I2of5
    // ROW Industrial2of5
    // ROW ModifiedPlessy
    // ROW UPCA
    // ROW UPCE
    // ROW EAN13
    // ROW EAN8
    // ROW POSTNET
    // The linkage flag marks a composite symbol, which the command never makes.
    {"GS1Databar14", 2, NO_OPTION,
     [](std::string data, const int*) { return runEncoder(GS1Databar14(std::move(data), /*linkageFlag=*/0)); }},
    // ROW ITF14
    // ROW UCCEAN
};

const std::size_t KEYWORD_COUNT = sizeof(KEYWORD_TABLE) / sizeof(KEYWORD_TABLE[0]);

}  // namespace stavewise::cli
