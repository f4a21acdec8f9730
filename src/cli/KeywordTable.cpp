/*
 * Ties keyword strings to the functions that encode, check and batch-prepare their symbols, in one
 * constant table. A single run goes through a row's encode function, which builds an encoder
 * around the data and runs it once. Batch use calls prepare once, with empty data, and then feeds
 * records to the encoder it returns. The exact function is separate and only reports what would be
 * lost. For a row's two encoding paths to agree, its encode and prepare entries must name the same
 * encoder and the same option indices.
 */
#include "cli/KeywordTable.h"

#include "code128/Code128A.h"
#include "code128/Code128Auto.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"
#include "code128/Code128Short.h"
#include "code39/Code39.h"
#include "code39/Code39ASCII.h"
#include "code128/Code128Exact.h"
#include "code39/Code39Exact.h"
#include "code39/Code93.h"
#include "discrete/Codabar.h"
#include "discrete/ModifiedPlessy.h"
#include "discrete/DiscreteExact.h"
#include "discrete/POSTNET.h"
#include "eanupc/EAN13.h"
#include "eanupc/EAN8.h"
#include "eanupc/EXT2.h"
#include "eanupc/EXT5.h"
#include "eanupc/EanUpcExact.h"
#include "eanupc/UPCA.h"
#include "eanupc/UPCE.h"
#include "gs1/GS1Databar14.h"
#include "gs1/GS1Exact.h"
#include "gs1/UCCEAN.h"
#include "twoof5/I2of5.h"
#include "twoof5/ITF14.h"
#include "twoof5/Industrial2of5.h"
#include "twoof5/TwoOfFiveExact.h"

namespace stavewise::cli {

// Batch records are read in place, so a vector read may run past a short record's end. The buffer
// promises 64 readable bytes from each record's start; a longer SHORT_READ stops the build here.
static_assert(RECORD_READ_AHEAD >= code128::SHORT_READ, "batch records must be readable as far as the short Code 128 walk reads");

namespace {
// Labels are display text only: optionsRead() takes the number of options from minimumArguments,
// so editing a label changes nothing that is read.
constexpr std::string_view CHECK_DIGIT = "<CheckDigit: 0 for Off or 1 for On>";
constexpr std::string_view EXTENDED_STYLE = "<Extended Style: 0 for Off or 1 for On>";
constexpr std::string_view STRICT_GS1 = "<Strict GS1 Compliance: 0 for Off or 1 for On>";
// One string labels two options, in argument order. ITF14 has a minimum of 4, so 4 - 2 = 2 options
// are read, and the indices 0 and 1 pass them on in that order.
constexpr std::string_view ITF_BEARER = "<CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 for Rectangle>";
constexpr std::string_view NO_OPTION = "";
}  // namespace

// Row order is the order of comparison; --list prints it too.
const KeywordRow KEYWORD_TABLE[] = {
    {"Codabar", 2, NO_OPTION, encodeRow<Codabar>, discrete::lossCodabar, prepareRow<Codabar>},
    {"Code39", 3, CHECK_DIGIT, encodeRow<Code39, 0>, code39::lossCode39, prepareRow<Code39, 0>},
    {"Code39ASCII", 3, CHECK_DIGIT, encodeRow<Code39ASCII, 0>, code39::lossFullAscii, prepareRow<Code39ASCII, 0>},
    {"Code93", 3, CHECK_DIGIT, encodeRow<Code93, 0>, code39::lossCode93, prepareRow<Code93, 0>},
    {"Code128A", 2, NO_OPTION, encodeRow<Code128A>, code128::lossA, prepareRow<Code128A>},
    {"Code128B", 2, NO_OPTION, encodeRow<Code128B>, code128::lossB, prepareRow<Code128B>},
    {"Code128C", 2, NO_OPTION, encodeRow<Code128C>, code128::lossC, prepareRow<Code128C>},
    {"Code128Auto", 2, NO_OPTION, encodeRow<Code128Auto>, code128::lossAuto, prepareRow<Code128Auto>},
    {"EXT2", 2, EXTENDED_STYLE, encodeRow<EXT2>, eanupc::lossExt2, prepareRow<EXT2>},
    {"EXT5", 2, EXTENDED_STYLE, encodeRow<EXT5>, eanupc::lossExt5, prepareRow<EXT5>},
    {"I2of5", 3, CHECK_DIGIT, encodeRow<I2of5, 0>, twoof5::lossInterleaved, prepareRow<I2of5, 0>},
    {"Industrial2of5", 3, CHECK_DIGIT, encodeRow<Industrial2of5, 0>, twoof5::lossIndustrial, prepareRow<Industrial2of5, 0>},
    {"ModifiedPlessy", 3, CHECK_DIGIT, encodeRow<ModifiedPlessy, 0>, discrete::lossPlessey, prepareRow<ModifiedPlessy, 0>},
    {"UPCA", 3, EXTENDED_STYLE, encodeRow<UPCA, 0>, eanupc::lossUpca, prepareRow<UPCA, 0>},
    {"UPCE", 3, EXTENDED_STYLE, encodeRow<UPCE, 0>, eanupc::lossUpce, prepareRow<UPCE, 0>},
    {"EAN13", 3, EXTENDED_STYLE, encodeRow<EAN13, 0>, eanupc::lossEan13, prepareRow<EAN13, 0>},
    {"EAN8", 3, EXTENDED_STYLE, encodeRow<EAN8, 0>, eanupc::lossEan8, prepareRow<EAN8, 0>},
    {"POSTNET", 2, NO_OPTION, encodeRow<POSTNET>, discrete::lossPostnet, prepareRow<POSTNET>},
    // The linkage flag marks a composite symbol, which the command never makes.
    {"GS1Databar14", 2, NO_OPTION,
     [](std::string data, const int*, bool withText) {
         // encodeRow can pass only values from options, so this fixed argument needs a lambda. The
         // prepare lambda below must pass the same value, or batch and single runs would differ.
         return runEncoder(GS1Databar14(std::move(data), /*linkageFlag=*/0), withText);
     },
     gs1::lossDataBar14,
     [](const int*) { return RecordEncoder(std::make_shared<const GS1Databar14>(std::string(), /*linkageFlag=*/0)); }},
    {"ITF14", 4, ITF_BEARER, encodeRow<ITF14, 0, 1>, twoof5::lossInterleaved, prepareRow<ITF14, 0, 1>},
    {"UCCEAN", 3, STRICT_GS1, encodeRow<UCCEAN, 0>, gs1::lossUccean, prepareRow<UCCEAN, 0>},
};

// Computed here because the header declares the array without a bound, so sizeof works only where
// the rows are visible. Added rows are counted automatically.
const std::size_t KEYWORD_COUNT = sizeof(KEYWORD_TABLE) / sizeof(KEYWORD_TABLE[0]);

}  // namespace stavewise::cli
