// MatrixCommon.h: what the two-dimensional symbols share. libzint (through
// src/zint) makes the module matrix; this family turns it into font text for
// Stavewise Matrix, whose glyphs are the Braille patterns U+2800-U+28FF: each
// glyph draws a block of 2 x 4 modules, dot n of the pattern being the module
// Unicode gives it (dots 1-3 and 7 down the left column, 4-6 and 8 down the
// right). One line of glyphs per four module rows, the lines joined by line
// feeds, every line as long, the symbology's quiet zone drawn as light
// modules; a matrix whose size is not a whole number of blocks gets light
// modules after its right and bottom quiet zones.
//
// The symbols never change the data to fit: data a symbol cannot carry, an
// option out of range, and any libzint warning but an ECI it inserts, refuse
// the symbol with the reason (Verdict), and then the font string and the text
// are empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/AppendBuffer.h"
#include "gs1check/Gs1Check.h"

namespace stavewise::matrix {

using gs1check::Verdict;

// libzint's numbers (zint.h, checked against it where it is there), so that
// the classes build without it too.
namespace zintcode {
inline constexpr int QRCODE = 58;
inline constexpr int MICROQR = 97;
inline constexpr int DATAMATRIX = 71;
inline constexpr int AZTEC = 92;
inline constexpr int PDF417 = 55;
inline constexpr int UNICODE_INPUT = 1;
// GS1 element strings with their AIs in parentheses.
inline constexpr int GS1_PARENTHESES_INPUT = 2 | 0x0010;
}  // namespace zintcode

// The block one glyph draws.
inline constexpr int GLYPH_COLUMNS = 2;
inline constexpr int GLYPH_ROWS = 4;
// The light glyph, U+2800: no dot raised. Every glyph's code point is this
// plus its dots' bits.
inline constexpr char32_t LIGHT_GLYPH = 0x2800;
// UTF-8 bytes per glyph.
inline constexpr std::size_t GLYPH_BYTES = 3;

// libzint's symbology and settings for one symbol, and how stavewise draws it.
struct Settings {
    int symbology = 0;
    int inputMode = 0;
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
    // Light modules on every side.
    int quietZone = 0;
    // Module rows each of libzint's rows stands for (PDF417's rows are 3
    // modules high); 1 for a true matrix.
    int rowModules = 1;
    // Data beyond ASCII is marked as UTF-8 (ECI 26), so that every reader
    // gives back exactly the characters given, not a guess of their charset.
    bool utf8Eci = true;
};

// A module matrix, row by row, 1 for dark.
struct Matrix {
    int rows = 0;
    int columns = 0;
    std::vector<unsigned char> dark;
    bool at(int row, int column) const { return dark[static_cast<std::size_t>(row * columns + column)] != 0; }
};

// Encodes payload with libzint into matrix (rows expanded by rowModules, no
// quiet zone). Refuses what libzint refuses or warns about.
Verdict makeMatrix(const Settings& settings, std::string_view payload, Matrix& matrix);

// The font string of a matrix with a quiet zone of `quiet` light modules.
void appendFontString(const Matrix& matrix, int quiet, AppendBuffer& font);

// The module matrix a font string draws, quiet zone and padding included;
// false for bytes that are no font string of this family.
bool readFontString(std::string_view font, Matrix& matrix);

// makeMatrix and appendFontString: the font string of payload, or nothing.
Verdict appendSymbol(const Settings& settings, std::string_view payload, AppendBuffer& font);

// Data Matrix's option2 for "rectangular, the smallest that holds the data":
// libzint picks among square sizes or all, so the rectangular ones (its
// sizes 25 to 30, smallest first) are tried in turn.
inline constexpr int DATA_MATRIX_RECTANGULAR = -1;
inline constexpr int DATA_MATRIX_SIZES = 30;

// One symbol: unless optionFault refuses, the font string of payload to
// font and, once it is made, shown to text. Nothing is appended on a refusal.
Verdict encodeSymbol(const Verdict& optionFault, const Settings& settings, std::string_view payload,
                     std::string_view shown, AppendBuffer& font, AppendBuffer& text);

// Data Matrix's settings from its options: shape 0 square or 1 rectangular,
// size 0 for the smallest of that shape or libzint's size number 1 to 30.
Verdict dataMatrixSettings(int shape, int size, int inputMode, Settings& settings);

// QR Code's settings from its options: ECC level 0 for M, 1 to 4 for L, M,
// Q, H; version 0 for the smallest that holds the data, or 1 to 40.
Verdict qrCodeSettings(int eccLevel, int version, Settings& settings);

// An option outside what it takes, as "ECC level 7 is not 0 to 4".
Verdict optionOutOfRange(std::string_view option, int value, int lowest, int highest);

// Why data is not bracketed element strings that keep GS1's rules, for the
// symbols of element strings; nothing when it is.
Verdict checkGs1Data(std::string_view data);

// A refusal: Invalid with reason.
Verdict refusal(std::string reason);

}  // namespace stavewise::matrix
