#include "matrix/MatrixCommon.h"

#include <algorithm>
#include <cstddef>

#include "zint/Zint.h"

#if !defined(STAVEWISE_NO_LIBZINT)
#include <zint.h>
static_assert(stavewise::matrix::zintcode::QRCODE == BARCODE_QRCODE);
static_assert(stavewise::matrix::zintcode::MICROQR == BARCODE_MICROQR);
static_assert(stavewise::matrix::zintcode::DATAMATRIX == BARCODE_DATAMATRIX);
static_assert(stavewise::matrix::zintcode::AZTEC == BARCODE_AZTEC);
static_assert(stavewise::matrix::zintcode::PDF417 == BARCODE_PDF417);
static_assert(stavewise::matrix::zintcode::UNICODE_INPUT == UNICODE_MODE);
static_assert(stavewise::matrix::zintcode::GS1_PARENTHESES_INPUT == (GS1_MODE | GS1PARENS_MODE));
#endif

namespace stavewise::matrix {

Verdict refusal(std::string reason) { return {Verdict::State::Invalid, std::move(reason)}; }

Verdict checkGs1Data(std::string_view data) {
    if (data.empty() || data[0] != '(')
        return refusal("GS1 data is element strings with their AIs in brackets, as (01)09506000134352");
    return gs1check::checkElementStrings(data);
}

Verdict optionOutOfRange(std::string_view option, int value, int lowest, int highest) {
    return refusal(std::string(option) + " " + std::to_string(value) + " is not " + std::to_string(lowest) + " to " +
                   std::to_string(highest));
}

#if !defined(STAVEWISE_NO_LIBZINT)

namespace {

// libzint's "Error 569: Input too long for selected symbol size" without its
// number, which means nothing to someone who did not call libzint.
std::string withoutNumber(std::string_view text) {
    const std::size_t colon = text.find(": ");
    if (colon != std::string_view::npos && colon < 16 &&
        (text.substr(0, 6) == "Error " || text.substr(0, 8) == "Warning "))
        text.remove_prefix(colon + 2);
    std::string reason(text);
    // A reason reads on after "KEYWORD: ", as stavewise's own do.
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z' && (reason.size() < 2 || reason[1] < 'A' || reason[1] > 'Z'))
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

bool ascii(std::string_view data) {
    for (char c : data)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

Verdict makeMatrix(const Settings& settings, std::string_view payload, Matrix& matrix) {
    std::string error;
    const zint::Library* library = zint::library(&error);
    if (library == nullptr) return {Verdict::State::Unavailable, "the two-dimensional symbols need libzint: " + error};
    if (payload.empty()) return refusal("no data: the symbol needs at least one character");
    zint::Symbol symbol(*library, settings.symbology, settings.inputMode);
    zint_symbol* raw = symbol.raw();
    if (raw == nullptr) return refusal("out of memory");
    raw->option_1 = settings.option1;
    raw->option_2 = settings.option2;
    raw->option_3 = settings.option3;
    if (settings.utf8Eci && (settings.inputMode & 7) == UNICODE_MODE && !ascii(payload)) raw->eci = 26;
    const int status = symbol.encode(payload);
    if (status != 0 && status != ZINT_WARN_USES_ECI) return refusal(withoutNumber(symbol.errorText()));
    const int rowModules = settings.rowModules;
    matrix.rows = raw->rows * rowModules;
    matrix.columns = raw->width;
    matrix.dark.assign(static_cast<std::size_t>(matrix.rows) * static_cast<std::size_t>(matrix.columns), 0);
    for (int r = 0; r < raw->rows; ++r)
        for (int c = 0; c < raw->width; ++c) {
            const unsigned char set = (raw->encoded_data[r][c >> 3] >> (c & 7)) & 1;
            for (int k = 0; k < rowModules; ++k)
                matrix.dark[static_cast<std::size_t>((r * rowModules + k) * matrix.columns + c)] = set;
        }
    return {};
}

#else

Verdict makeMatrix(const Settings&, std::string_view, Matrix&) {
    return {Verdict::State::Unavailable, "the two-dimensional symbols need libzint: this build of stavewise has none"};
}

#endif

namespace {

// Braille dot bits of the module at (column, row) of a 2 x 4 block.
constexpr unsigned char DOT_BITS[GLYPH_ROWS][GLYPH_COLUMNS] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

int roundUp(int n, int step) { return (n + step - 1) / step * step; }

}  // namespace

void appendFontString(const Matrix& matrix, int quiet, AppendBuffer& font) {
    const int columns = roundUp(matrix.columns + 2 * quiet, GLYPH_COLUMNS);
    const int rows = roundUp(matrix.rows + 2 * quiet, GLYPH_ROWS);
    const auto width = static_cast<std::size_t>(columns);
    // One line of glyphs' module rows, the quiet zone and the padding light
    // in place: each glyph then reads its eight modules with no bounds
    // check, which batch mode pays on every module of every record.
    std::vector<unsigned char> band(GLYPH_ROWS * width);
    const std::size_t lineBytes = width / GLYPH_COLUMNS * GLYPH_BYTES;
    char* out = font.extend(static_cast<std::size_t>(rows / GLYPH_ROWS) * (lineBytes + 1));
    for (int top = 0; top < rows; top += GLYPH_ROWS) {
        if (top != 0) *out++ = '\n';
        std::fill(band.begin(), band.end(), static_cast<unsigned char>(0));
        for (int r = 0; r < GLYPH_ROWS; ++r) {
            const int row = top + r - quiet;
            if (row >= 0 && row < matrix.rows)
                std::copy_n(matrix.dark.begin() + static_cast<std::ptrdiff_t>(row) * matrix.columns, matrix.columns,
                            band.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * width +
                                                                       static_cast<std::size_t>(quiet)));
        }
        for (std::size_t left = 0; left < width; left += GLYPH_COLUMNS) {
            unsigned bits = 0;
            for (std::size_t r = 0; r < GLYPH_ROWS; ++r)
                for (std::size_t c = 0; c < GLYPH_COLUMNS; ++c)
                    bits |= band[r * width + left + c] != 0 ? DOT_BITS[r][c] : 0u;
            // U+2800 + bits in UTF-8: E2, A0-A3, 80-BF.
            *out++ = static_cast<char>(0xE2);
            *out++ = static_cast<char>(0xA0 | (bits >> 6));
            *out++ = static_cast<char>(0x80 | (bits & 0x3F));
        }
    }
    font.commit(out);
}

bool readFontString(std::string_view font, Matrix& matrix) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t feed = font.find('\n', start);
        lines.push_back(font.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start));
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    const std::size_t lineBytes = lines[0].size();
    if (lineBytes == 0 || lineBytes % GLYPH_BYTES != 0) return false;
    matrix.rows = static_cast<int>(lines.size()) * GLYPH_ROWS;
    matrix.columns = static_cast<int>(lineBytes / GLYPH_BYTES) * GLYPH_COLUMNS;
    matrix.dark.assign(static_cast<std::size_t>(matrix.rows) * static_cast<std::size_t>(matrix.columns), 0);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (lines[l].size() != lineBytes) return false;
        for (std::size_t g = 0; g < lineBytes; g += GLYPH_BYTES) {
            const auto b0 = static_cast<unsigned char>(lines[l][g]);
            const auto b1 = static_cast<unsigned char>(lines[l][g + 1]);
            const auto b2 = static_cast<unsigned char>(lines[l][g + 2]);
            if (b0 != 0xE2 || (b1 & 0xFC) != 0xA0 || (b2 & 0xC0) != 0x80) return false;
            const unsigned bits = ((b1 & 3u) << 6) | (b2 & 0x3Fu);
            for (int r = 0; r < GLYPH_ROWS; ++r)
                for (int c = 0; c < GLYPH_COLUMNS; ++c)
                    if ((bits & DOT_BITS[r][c]) != 0) {
                        const std::size_t row = l * GLYPH_ROWS + static_cast<std::size_t>(r);
                        const std::size_t column = g / GLYPH_BYTES * GLYPH_COLUMNS + static_cast<std::size_t>(c);
                        matrix.dark[row * static_cast<std::size_t>(matrix.columns) + column] = 1;
                    }
        }
    }
    return true;
}

Verdict appendSymbol(const Settings& settings, std::string_view payload, AppendBuffer& font) {
    Matrix matrix;
    Verdict verdict;
    if (settings.option2 == DATA_MATRIX_RECTANGULAR) {
        Settings size = settings;
        for (size.option2 = DATA_MATRIX_SIZES - 5; size.option2 <= DATA_MATRIX_SIZES; ++size.option2) {
            verdict = makeMatrix(size, payload, matrix);
            if (!verdict || verdict.state == Verdict::State::Unavailable) break;
        }
        if (verdict && verdict.state == Verdict::State::Invalid && verdict.reason.find("too long") != std::string::npos)
            verdict.reason = "input too long for the largest rectangular Data Matrix (16 x 48)";
    } else {
        verdict = makeMatrix(settings, payload, matrix);
    }
    if (!verdict) appendFontString(matrix, settings.quietZone, font);
    return verdict;
}

Verdict encodeSymbol(const Verdict& optionFault, const Settings& settings, std::string_view payload,
                     std::string_view shown, AppendBuffer& font, AppendBuffer& text) {
    if (optionFault) return optionFault;
    Verdict verdict = appendSymbol(settings, payload, font);
    if (!verdict) text.append(shown);
    return verdict;
}

Verdict qrCodeSettings(int eccLevel, int version, Settings& settings) {
    settings.symbology = zintcode::QRCODE;
    settings.inputMode = zintcode::UNICODE_INPUT;
    settings.quietZone = 4;
    if (eccLevel < 0 || eccLevel > 4) return optionOutOfRange("ECC level", eccLevel, 0, 4);
    if (version < 0 || version > 40) return optionOutOfRange("version", version, 0, 40);
    settings.option1 = eccLevel == 0 ? 2 : eccLevel;  // libzint's 1 to 4 are L, M, Q, H
    settings.option2 = version;
    return {};
}

Verdict dataMatrixSettings(int shape, int size, int inputMode, Settings& settings) {
    settings.quietZone = 1;
    settings.inputMode = inputMode;
    settings.symbology = zintcode::DATAMATRIX;
    settings.option3 = 100;  // DM_SQUARE: libzint's automatic size among the square ones

    if (shape < 0 || shape > 1) return optionOutOfRange("shape", shape, 0, 1);
    if (size < 0 || size > DATA_MATRIX_SIZES) return optionOutOfRange("size", size, 0, DATA_MATRIX_SIZES);
    settings.option2 = size != 0 ? size : shape == 1 ? DATA_MATRIX_RECTANGULAR : 0;
    return {};
}

}  // namespace stavewise::matrix
