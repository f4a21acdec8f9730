#include "api/KeywordTable.h"

#include <climits>

#include "code128/Code128A.h"
#include "code128/Code128Auto.h"
#include "code128/Code128B.h"
#include "code128/Code128C.h"
#include "code128/Code128Short.h"
#include "code39/Code39.h"
#include "code39/Code39ASCII.h"
#include "code128/Code128Exact.h"
#include "code39/Code39Exact.h"
#include "databar/DataBarRowsExact.h"
#include "databar/GS1DatabarExpanded.h"
#include "databar/GS1DatabarExpandedStacked.h"
#include "databar/GS1DatabarLimited.h"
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
#include "postal/IntelligentMail.h"
#include "postal/PostalExact.h"
#include "twoof5/I2of5.h"
#include "twoof5/ITF14.h"
#include "twoof5/Industrial2of5.h"
#include "twoof5/TwoOfFiveExact.h"
#include "zint/Modules.h"
#include "zint/Zint.h"
#include "matrix/Aztec.h"
#include "matrix/DataMatrix.h"
#include "matrix/GS1DataMatrix.h"
#include "matrix/GS1DigitalLinkDataMatrix.h"
#include "matrix/GS1DigitalLinkQR.h"
#include "matrix/GS1QRCode.h"
#include "matrix/MatrixExact.h"
#include "matrix/MicroQR.h"
#include "matrix/PDF417.h"
#include "matrix/QRCode.h"

namespace stavewise::api {

static_assert(RECORD_READ_AHEAD >= code128::SHORT_READ, "batch records must be readable as far as the short Code 128 walk reads");

namespace {

constexpr OptionLabel CHECK_DIGIT{"CheckDigit", "0 for Off or 1 for On"};
constexpr OptionLabel EXTENDED_STYLE{"Extended Style", "0 for Off or 1 for On"};
constexpr OptionLabel STRICT_GS1{"Strict GS1 Compliance", "0 for Off or 1 for On"};
constexpr OptionLabel ITF_BEARER{"ITF", "0 for TopBottom or 1 for Rectangle"};
constexpr OptionLabel SEGMENTS{"Segments Per Row", "2 to 22, even; 0 for 4"};
// Both entries are null, and a null entry ends the list where optionUsage walks it.
constexpr std::array<const OptionLabel*, 2> NONE{};
// The array keeps the address of the label, so the argument must outlive the table; the
// namespace-scope constants above do, a temporary would not.
constexpr std::array<const OptionLabel*, 2> ONE(const OptionLabel& option) { return {&option, nullptr}; }

// One module is 1/16 em in the fonts drawn on a module grid; DataBar's one
// glyph per element wants 14 modules to the em, and POSTNET's bar pitch is
// 300 units of an 1100-unit em (1/22 in at 12 pt).
constexpr FontInfo gridFont(const char* family, const char* file, bool drawsText) {
    return {family, file, 1024, 64, drawsText};
}
constexpr FontInfo CODE128 = gridFont("Stavewise Code 128", "StavewiseCode128.ttf", false);
constexpr FontInfo CODE39 = gridFont("Stavewise Code 39", "StavewiseCode39.ttf", false);
constexpr FontInfo CODE93 = gridFont("Stavewise Code 93", "StavewiseCode93.ttf", false);
constexpr FontInfo CODABAR = gridFont("Stavewise Codabar", "StavewiseCodabar.ttf", false);
constexpr FontInfo PLESSEY = gridFont("Stavewise Modified Plessey", "StavewisePlessey.ttf", false);
constexpr FontInfo POSTNET_FONT{"Stavewise POSTNET", "StavewisePOSTNET.ttf", 1100, 300, false};
constexpr FontInfo I2OF5 = gridFont("Stavewise Interleaved 2 of 5", "StavewiseI2of5.ttf", false);
constexpr FontInfo ITF14_FONT = gridFont("Stavewise ITF-14", "StavewiseITF14.ttf", false);
constexpr FontInfo INDUSTRIAL = gridFont("Stavewise Industrial 2 of 5", "StavewiseIndustrial2of5.ttf", false);
// UPC-A has a font of its own: its check-digit glyphs are EAN-13's G set and
// UPC-E's start guard. These and the add-ons draw their digits under (or above)
// the bars, as on a product.
constexpr FontInfo EAN = gridFont("Stavewise EAN", "StavewiseEAN.ttf", true);
constexpr FontInfo UPCA_FONT = gridFont("Stavewise UPC-A", "StavewiseUPCA.ttf", true);
constexpr FontInfo ADDON = gridFont("Stavewise EAN Add-on", "StavewiseEANAddOn.ttf", true);
constexpr FontInfo DATABAR{"Stavewise DataBar", "StavewiseDataBar.ttf", 1008, 72, false};
#if !defined(STAVEWISE_NO_LIBZINT)
// The two-dimensional symbols' glyphs draw 2 x 4 modules of 1/8 em each, so
// that 8 to 12 pt gives a module of 0.35 to 0.53 mm.
constexpr FontInfo MATRIX{"Stavewise Matrix", "StavewiseMatrix.ttf", 1024, 128, false};
#endif

// Intelligent Mail's bar pitch is 300 units of an 1100-unit em, as POSTNET's
// (22 bars per inch at 12 pt). DataBar Expanded's rows are a module taller
// than DataBar-14's, with room for the separator rows under them.
constexpr FontInfo IMB_FONT{"Stavewise Intelligent Mail", "StavewiseIntelligentMail.ttf", 1100, 300, false};
constexpr FontInfo DATABAR_EXPANDED{"Stavewise DataBar Expanded", "StavewiseDataBarExpanded.ttf", 1008, 72, false};

// A row's GS1 check, or none. Whether there is one is said, not found by
// comparing the pointer with null: a sanitizer build does not take such a
// comparison as a constant, and the table is one.
struct Gs1Check {
    gs1check::CheckFunction check = nullptr;
    bool given = false;
    constexpr Gs1Check() = default;
    // Implicit, so that a row names its check as it names its other functions.
    constexpr Gs1Check(gs1check::CheckFunction function) : check(function), given(true) {}
};

// Every option defaults to 0, what an option argument without digits reads as.
constexpr KeywordRow row(const char* keyword, int minimumArguments, std::array<const OptionLabel*, 2> listed,
                         const FontInfo& font, EncodeFunction encode, ExactFunction exact, PrepareFunction prepare,
                         Gs1Check gs1 = {}) {
    KeywordRow r{keyword, minimumArguments, listed, {}, encode, exact, prepare, gs1.check};
    r.info.keyword = keyword;
    r.info.option_count = minimumArguments - 2;
    for (int i = 0; i < r.info.option_count; ++i) {
        r.info.option_names[i] = listed[static_cast<std::size_t>(i)]->name;
        r.info.option_help[i] = listed[static_cast<std::size_t>(i)]->help;
    }
    r.info.font_family = font.family;
    r.info.font_file = font.file;
    r.info.font_units_per_em = font.unitsPerEm;
    r.info.font_module_units = font.moduleUnits;
    r.info.font_draws_text = font.drawsText ? 1 : 0;
    r.info.gs1_checked = gs1.given ? 1 : 0;
    return r;
}

// The row of encodeRow and prepareRow: the options it reads are I...
template <class Encoder, int... I>
constexpr KeywordRow classRow(const char* keyword, std::array<const OptionLabel*, 2> listed, const FontInfo& font,
                              ExactFunction exact, Gs1Check gs1 = {}) {
    return row(keyword, 2 + static_cast<int>(sizeof...(I)), listed, font, encodeRow<Encoder, I...>, exact,
               prepareRow<Encoder, I...>, gs1);
}

// The keywords libzint encodes: nothing is fitted, so --exact finds no loss;
// what the symbol cannot carry is refused by the class's own check, always.
exact::Verdict noLoss(std::string_view, const int*) { return std::nullopt; }

#if !defined(STAVEWISE_NO_LIBZINT)
template <class Encoder, int... I>
Refusal refuseRow(std::string_view data, [[maybe_unused]] const int* options) {
    const Encoder encoder(std::string(), options[I]...);
    if constexpr (std::is_same_v<Encoder, IntelligentMail>) {
        std::string fault = encoder.fault(data);
        if (!fault.empty()) return {{gs1check::Verdict::State::Invalid, std::move(fault)}, /*gs1=*/false};
        // The data is right; what is left to fail is loading libzint.
        std::string why;
        if (zint::library(&why) == nullptr)
            return {{gs1check::Verdict::State::Unavailable, std::string(zint::NEEDS_LIBZINT) + why}, false};
        return {};
    } else {
        if (gs1check::Verdict verdict = encoder.check(data)) return {std::move(verdict), /*gs1=*/true};
        return {encoder.fault(data), /*gs1=*/false};
    }
}

// The GS1 check of --gs1, which these keywords run always.
template <class Encoder, int... I>
gs1check::Verdict checkRow(std::string_view data, [[maybe_unused]] const int* options) {
    return Encoder(std::string(), options[I]...).check(data);
}

#else
// Built without libzint, these keywords encode nothing: every record is
// refused as needing it, before their classes would look at the data, so the
// classes are left out of the build (the 1D WebAssembly module, whose glue
// sends these keywords to the zint module, stays under 64 KiB).
Encoded encodeWithoutLibzint(std::string, const int*, bool) { return {}; }
// As a literal, not joined at run time: the 1D module has no room to spare.
constexpr const char* WITHOUT_LIBZINT = "this keyword needs libzint: this build of stavewise has none";
static_assert(std::string_view(WITHOUT_LIBZINT).substr(0, zint::NEEDS_LIBZINT.size()) == zint::NEEDS_LIBZINT);
gs1check::Verdict checkWithoutLibzint(std::string_view, const int*) {
    return {gs1check::Verdict::State::Unavailable, WITHOUT_LIBZINT};
}
Refusal refuseWithoutLibzint(std::string_view data, const int* options) {
    return {checkWithoutLibzint(data, options), false};
}
#endif

// A row whose class refuses data; its check() is also --gs1's, unless the
// class is Intelligent Mail, which carries no GS1 data.
template <class Encoder, int... I>
constexpr KeywordRow refusingRow(const char* keyword, std::array<const OptionLabel*, 2> listed, const FontInfo& font,
                                 bool multiLine = false) {
    Gs1Check gs1;
#if defined(STAVEWISE_NO_LIBZINT)
    if constexpr (!std::is_same_v<Encoder, IntelligentMail>) gs1 = Gs1Check(checkWithoutLibzint);
    // Every record is refused before a record encoder is asked for its bars,
    // so the one prepared is one the build has already, not a class of its own.
    KeywordRow r = row(keyword, 2 + static_cast<int>(sizeof...(I)), listed, font, encodeWithoutLibzint, noLoss,
                       prepareRow<Code128Auto>, gs1);
    r.refuse = refuseWithoutLibzint;
#else
    if constexpr (!std::is_same_v<Encoder, IntelligentMail>) gs1 = Gs1Check(checkRow<Encoder, I...>);
    KeywordRow r = classRow<Encoder, I...>(keyword, listed, font, noLoss, gs1);
    r.refuse = refuseRow<Encoder, I...>;
#endif
    r.multiLine = multiLine;
    r.info.refuses_data = 1;
    r.info.multi_line = multiLine ? 1 : 0;
    return r;
}

#if !defined(STAVEWISE_NO_LIBZINT)
constexpr OptionLabel QR_ECC{"ECC Level", "0 for M, 1 for L, 2 for M, 3 for Q or 4 for H"};
constexpr OptionLabel QR_VERSION{"Version", "0 for automatic or 1 to 40"};
constexpr OptionLabel MICROQR_ECC{"ECC Level", "0 for automatic, 1 for L, 2 for M or 3 for Q"};
constexpr OptionLabel MICROQR_VERSION{"Version", "0 for automatic or 1 to 4 for M1 to M4"};
constexpr OptionLabel DM_SHAPE{"Shape", "0 for Square or 1 for Rectangular"};
constexpr OptionLabel DM_SIZE{"Size", "0 for automatic or 1 to 30"};
constexpr OptionLabel AZTEC_ECC{"Error Correction", "0 for automatic or 1 to 4 for 10, 23, 36 or 50 %"};
constexpr OptionLabel AZTEC_SIZE{"Size", "0 for automatic or 1 to 36"};
constexpr OptionLabel PDF417_ECC{"ECC Level", "0 for automatic or 1 to 9 for levels 0 to 8"};
constexpr OptionLabel PDF417_COLUMNS{"Columns", "0 for automatic or 1 to 30"};

// A two-dimensional row: both options read, the symbol refused for data it
// cannot carry. A GS1 row's --gs1 check is its gs1Fault(), the faults of
// GS1's rules, which its own refusal gives EXIT_NOT_GS1's status too, as
// DataBar Expanded's does: an option out of range and data too long for the
// symbol are the symbol's own faults.
template <class Encoder>
gs1check::Verdict checkMatrix(std::string_view data, const int* options) {
    return Encoder(std::string(), options[0], options[1]).gs1Fault(data);
}
template <class Encoder, bool GS1>
Refusal refuseMatrix(std::string_view data, const int* options) {
    const Encoder encoder(std::string(), options[0], options[1]);
    Refusal refusal{encoder.check(data)};
    if constexpr (GS1) refusal.gs1 = refusal && encoder.optionsValid() && encoder.gs1Fault(data);
    return refusal;
}
template <class Encoder, bool GS1 = false>
constexpr KeywordRow matrixRow(const char* keyword, const OptionLabel& first, const OptionLabel& second) {
    Gs1Check gs1;
    if constexpr (GS1) gs1 = Gs1Check(checkMatrix<Encoder>);
    KeywordRow r = classRow<Encoder, 0, 1>(keyword, {&first, &second}, MATRIX, noLoss, gs1);
    r.refuse = refuseMatrix<Encoder, GS1>;
    r.multiLine = true;
    r.twoDimensional = true;
    r.info.refuses_data = 1;
    r.info.multi_line = 1;
    return r;
}
#endif

// The linkage flag marks a composite symbol, which stavewise never makes.
Encoded encodeDataBar(std::string data, const int*, bool withText) {
    // DataBar cannot use classRow because its second constructor argument is a fixed value and not
    // an option, so the options pointer is left unnamed and unread.
    return runEncoder(GS1Databar14(std::move(data), /*linkageFlag=*/0), withText);
}
// The linkage flag must match the one in encodeDataBar, or batch output would differ from that of
// a single record.
RecordEncoder prepareDataBar(const int*) {
    return RecordEncoder(std::make_shared<const GS1Databar14>(std::string(), /*linkageFlag=*/0));
}

}  // namespace

// Row order is the order of comparison; --list prints it too.
constexpr KeywordRow KEYWORD_TABLE[] = {
    classRow<Codabar>("Codabar", NONE, CODABAR, discrete::lossCodabar),
    classRow<Code39, 0>("Code39", ONE(CHECK_DIGIT), CODE39, code39::lossCode39),
    classRow<Code39ASCII, 0>("Code39ASCII", ONE(CHECK_DIGIT), CODE39, code39::lossFullAscii),
    classRow<Code93, 0>("Code93", ONE(CHECK_DIGIT), CODE93, code39::lossCode93),
    classRow<Code128A>("Code128A", NONE, CODE128, code128::lossA),
    classRow<Code128B>("Code128B", NONE, CODE128, code128::lossB),
    classRow<Code128C>("Code128C", NONE, CODE128, code128::lossC),
    classRow<Code128Auto>("Code128Auto", NONE, CODE128, code128::lossAuto),
    classRow<EXT2>("EXT2", ONE(EXTENDED_STYLE), ADDON, eanupc::lossExt2),
    classRow<EXT5>("EXT5", ONE(EXTENDED_STYLE), ADDON, eanupc::lossExt5),
    classRow<I2of5, 0>("I2of5", ONE(CHECK_DIGIT), I2OF5, twoof5::lossInterleaved),
    classRow<Industrial2of5, 0>("Industrial2of5", ONE(CHECK_DIGIT), INDUSTRIAL, twoof5::lossIndustrial),
    classRow<ModifiedPlessy, 0>("ModifiedPlessy", ONE(CHECK_DIGIT), PLESSEY, discrete::lossPlessey),
    classRow<UPCA, 0>("UPCA", ONE(EXTENDED_STYLE), UPCA_FONT, eanupc::lossUpca, gs1check::checkUpca),
    classRow<UPCE, 0>("UPCE", ONE(EXTENDED_STYLE), EAN, eanupc::lossUpce, gs1check::checkUpce),
    classRow<EAN13, 0>("EAN13", ONE(EXTENDED_STYLE), EAN, eanupc::lossEan13, gs1check::checkEan13),
    classRow<EAN8, 0>("EAN8", ONE(EXTENDED_STYLE), EAN, eanupc::lossEan8, gs1check::checkEan8),
    classRow<POSTNET>("POSTNET", NONE, POSTNET_FONT, discrete::lossPostnet),
    row("GS1Databar14", 2, NONE, DATABAR, encodeDataBar, gs1::lossDataBar14, prepareDataBar,
        gs1check::checkDataBar14),
    classRow<ITF14, 0, 1>("ITF14", {&CHECK_DIGIT, &ITF_BEARER}, ITF14_FONT, twoof5::lossInterleaved,
                           gs1check::checkItf14),
    classRow<UCCEAN, 0>("UCCEAN", ONE(STRICT_GS1), CODE128, gs1::lossUccean, gs1check::checkUccean),
    // Encoded by libzint, loaded when one of these is first used.
    refusingRow<IntelligentMail>("IntelligentMail", NONE, IMB_FONT),
    refusingRow<GS1DatabarExpandedStacked, 0>("GS1DatabarExpandedStacked", ONE(SEGMENTS), DATABAR_EXPANDED,
                                               /*multiLine=*/true),
    refusingRow<GS1DatabarExpanded>("GS1DatabarExpanded", NONE, DATABAR_EXPANDED),
    refusingRow<GS1DatabarLimited>("GS1DatabarLimited", NONE, DATABAR),
#if !defined(STAVEWISE_NO_LIBZINT)
    // The two-dimensional symbols, made by libzint; a build without it (the
    // WebAssembly module of the linear keywords) has none of them.
    matrixRow<QRCode>("QRCode", QR_ECC, QR_VERSION),
    matrixRow<MicroQR>("MicroQR", MICROQR_ECC, MICROQR_VERSION),
    matrixRow<DataMatrix>("DataMatrix", DM_SHAPE, DM_SIZE),
    matrixRow<GS1DataMatrix, true>("GS1DataMatrix", DM_SHAPE, DM_SIZE),
    matrixRow<GS1QRCode, true>("GS1QRCode", QR_ECC, QR_VERSION),
    matrixRow<GS1DigitalLinkQR, true>("GS1DigitalLinkQR", QR_ECC, QR_VERSION),
    matrixRow<GS1DigitalLinkDataMatrix, true>("GS1DigitalLinkDataMatrix", DM_SHAPE, DM_SIZE),
    matrixRow<Aztec>("Aztec", AZTEC_ECC, AZTEC_SIZE),
    matrixRow<PDF417>("PDF417", PDF417_ECC, PDF417_COLUMNS),
#endif
};

// Taken from the array, so a new row is picked up by the search below without further edits. The
// public header states the number 21 in its comments, which would need changing along with the
// table.
const std::size_t KEYWORD_COUNT = sizeof(KEYWORD_TABLE) / sizeof(KEYWORD_TABLE[0]);


// For ITF14 this gives "<CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 for
// Rectangle>"; a keyword without options gives an empty string.
std::string optionUsage(const KeywordRow& row) {
    std::string usage;
    for (const OptionLabel* option : row.listed) {
        if (option == nullptr) break;
        if (!usage.empty()) usage.push_back(' ');
        usage.append("<").append(option->name).append(": ").append(option->help).append(">");
    }
    return usage;
}

namespace {
// Spelled out instead of calling std::isspace, which depends on the locale and is undefined for
// negative char values.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

// The selection points into the static table, so it stays valid for the whole run and nobody has
// to free it.
std::optional<Selection> findKeyword(std::string_view argument) {
    for (std::size_t i = 0; i < KEYWORD_COUNT; ++i) {
        const KeywordRow& row = KEYWORD_TABLE[i];
        // substr clamps its length, so an argument shorter than the keyword simply compares
        // unequal. Past this line the argument is at least as long as the keyword, which keeps the
        // next substr from throwing.
        if (argument.substr(0, row.keyword.size()) != row.keyword) continue;
        std::string_view suffix = argument.substr(row.keyword.size());
        if (suffix.empty()) return Selection{&row, OutputMode::Plain};
        if (suffix == SUFFIX_HRT) return Selection{&row, OutputMode::HumanReadable};
        // An unknown suffix moves on to the next row instead of failing, because one keyword can
        // begin another: "Code39ASCII" matches Code39 first, leaves "ASCII", and is then found at
        // its own row.
        if (suffix == SUFFIX_ALL) return Selection{&row, OutputMode::Both};
    }
    return std::nullopt;
}

int parseOption(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    // At most one sign is taken, so "+-5" stops at the minus and reads as 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = (text[i++] == '-');
    long long value = 0;  // saturates below, so it never needs more than 64 bits
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap is one above INT_MAX, since that value negated is exactly INT_MIN. Capping after
        // every digit keeps the next step below 22 thousand million, however long the text, so the
        // multiplication cannot overflow.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    // "2147483648" reaches the cap and comes back as INT_MAX, while "-2147483648" was negated
    // above and passes through unchanged.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// given may be null when count is 0, as the loop then never reads it.
std::array<int, 2> fillOptions(const KeywordRow& row, const int* given, std::size_t count) {
    std::array<int, 2> options{row.info.option_defaults[0], row.info.option_defaults[1]};
    // Values past the second are ignored. For a row with one option a second value is still
    // copied, but the row's functions are built with index 0 only.
    for (std::size_t i = 0; i < options.size() && i < count; ++i) options[i] = given[i];
    return options;
}

}  // namespace stavewise::api
