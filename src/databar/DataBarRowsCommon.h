// DataBarRowsCommon.h: the DataBar symbols whose modules libzint encodes
// (Expanded, Expanded Stacked, Limited), turned into font text: each row's
// elements named by their widths, as the DataBar-14 encoder names them, and
// the separator rows of a stacked symbol drawn by the glyphs of the row above.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/AppendBuffer.h"
#include "gs1check/Gs1Check.h"
#include "zint/Modules.h"

namespace stavewise::databar {

// libzint's symbologies (BARCODE_*) and input modes; its header is needed
// only where libzint is called.
inline constexpr int ZINT_DBAR_LTD = 30;
inline constexpr int ZINT_DBAR_EXP = 31;
inline constexpr int ZINT_DBAR_EXPSTK = 81;
inline constexpr int ZINT_GS1_PARENS = 2 | 0x10;  // GS1_MODE | GS1PARENS_MODE

// The widest element a glyph draws; a wider light run (a short last row's
// end) is drawn by several glyphs.
inline constexpr int WIDEST = 9;

// ISO/IEC 24724 7.2.8: three separator rows, one module each, lie between
// the rows of a stacked symbol. The fonts draw them under the row above, so a
// line is a row and the separator rows that follow it.
inline constexpr std::size_t SEPARATOR_ROWS = 3;

// Code points of an element whose column has separator modules under it:
// FIRST_SEPARATED + ((separator bits - 1) * 2 + dark) * WIDEST + width - 1,
// where bit k of the separator bits is the module of separator row k. An
// element with none under it is a letter, as in the DataBar-14 font.
inline constexpr unsigned FIRST_SEPARATED = 0x100;
inline constexpr unsigned SEPARATED_GLYPHS = ((1u << SEPARATOR_ROWS) - 1) * 2 * WIDEST;

// Appends one line: modules.rows[row] and, when separated, the separator
// rows after it, as runs of equal columns.
void appendLine(const zint::ModuleRows& modules, std::size_t row, bool separated, AppendBuffer& font);

// The bracketed element strings Expanded carries, "(01)98898765432106(3202)012345",
// judged by the GS1 check (gs1check/Gs1Check.h), which is always on for them.
// encoding is libzint's of the data as the symbol: data it encoded needs only
// the checks libzint does not make, and the element strings are asked of
// libzint one by one only for the reason of a fault.
gs1check::Verdict checkBracketed(std::string_view data, const zint::Encoding& encoding);

// A verdict from libzint's refusal of data that passed the checks before it
// (too long for the symbol), or from its being unavailable.
gs1check::Verdict verdictOf(const zint::Encoding& encoding);

}  // namespace stavewise::databar
