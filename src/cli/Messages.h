// Messages.h: every text the command prints of its own.
#pragma once

#include <string_view>

namespace stavewise::cli {

// The usage text is printed as these four items, each followed by a line feed.
// Trailing spaces are part of it: scripts compare it byte for byte.
inline constexpr std::string_view USAGE_GENERAL =
    "\n"
    "General Usage: \n"
    "stavewise <BarcodeType> <BarcodeData> <BarcodeParameters> \n"
    "\n"
    "Specific Usage:\n"
    "stavewise Code39 <BarcodeData> <CheckDigit: 0 for Off or 1 for On> \n"
    "stavewise Code39ASCII <BarcodeData> <CheckDigit: 0 for Off or 1 for On> \n"
    "stavewise Code128Auto <BarcodeData>\n"
    "stavewise Code128A <BarcodeData>\n"
    "stavewise Code128B <BarcodeData>\n"
    "stavewise Code128C <BarcodeData>\n"
    "stavewise UCCEAN <BarcodeData> <Strict GS1 Compliance: 0 for Off or 1 for On>\n"
    "stavewise Code93 <BarcodeData> <CheckDigit: 0 for Off or 1 for On> \n"
    "stavewise Codabar <BarcodeData>\n"
    "stavewise EAN13 <BarcodeData> <Extended Style: 0 for Off or 1 for On> \n"
    "stavewise EAN8 <BarcodeData> <Extended Style: 0 for Off or 1 for On> \n"
    "stavewise UPCA <BarcodeData> <Extended Style: 0 for Off or 1 for On> \n"
    "stavewise UPCE <BarcodeData> <Extended Style: 0 for Off or 1 for On> \n"
    "stavewise EXT2 <BarcodeData> <Extended Style: 0 for Off or 1 for On> \n"
    "stavewise EXT5 <BarcodeData> <Extended Style: 0 for Off or 1 for On> \n"
    "stavewise I2of5 <BarcodeData> <CheckDigit: 0 for Off or 1 for On> \n"
    "stavewise ITF14 <BarcodeData> <CheckDigit: 0 for Off or 1 for On> <ITF: 0 for TopBottom or 1 for Rectangle>\n"
    "stavewise Industrial2of5 <BarcodeData> <CheckDigit: 0 for Off or 1 for On> \n"
    "stavewise ModifiedPlessy <BarcodeData> <CheckDigit: 0 for Off or 1 for On> \n"
    "stavewise POSTNET <BarcodeData> \n"
    "stavewise GS1Databar14 <BarcodeData> \n";
inline constexpr std::string_view USAGE_EXAMPLE =
    "For example,\n"
    "\n"
    "stavewise UCCEAN \"(00)123456789012345675\" 1\n";
inline constexpr std::string_view USAGE_HRT =
    "Others:\n"
    "Replace BarcodeName (e.g. Code128Auto) with BarcodeName_HRT (e.g. Code128Auto_HRT) to generate the Human "
    "Readable Text of the barcode. For example,\n"
    "\n"
    "stavewise Code128Auto_HRT \"12345678\"\n"
    "\n";
inline constexpr std::string_view USAGE_ALL =
    "Replace BarcodeName (e.g. Code128Auto) with BarcodeName_ALL (e.g. Code128Auto_ALL) to generate both the "
    "barcode and the Human Readable Text. For example,\n"
    "\n"
    "stavewise Code128Auto_ALL \"12345678\"\n"
    "\n";

// "Error in number of " + keyword + " inputs.\n", then the item's own line feed.
inline constexpr std::string_view ARGUMENT_COUNT_PREFIX = "Error in number of ";
inline constexpr std::string_view ARGUMENT_COUNT_SUFFIX = " inputs.\n";

// Standard error, one line each.
inline constexpr std::string_view UNKNOWN_KEYWORD_PREFIX = "stavewise: unknown barcode type '";
inline constexpr std::string_view UNKNOWN_KEYWORD_SUFFIX = "'; run 'stavewise --help' for the list";
inline constexpr std::string_view WRITE_ERROR_PREFIX = "stavewise: cannot write standard output: ";
inline constexpr std::string_view READ_ERROR_PREFIX = "stavewise: cannot read standard input: ";

// --exact: a rejected record gets one line on standard error,
// "stavewise: " [+ "record " N ": "] + the reason (api/ExactReason.h).
inline constexpr std::string_view EXACT_FLAG = "--exact";
inline constexpr std::string_view EXACT_PREFIX = "stavewise: ";
inline constexpr std::string_view EXACT_RECORD_PREFIX = "record ";
// --exact or --gs1 anywhere but first (the two in either order), or twice;
// one line, usage status: CHECK_MISPLACED_PREFIX + flag +
// CHECK_MISPLACED_SUFFIX + the flag's synopsis.
inline constexpr std::string_view CHECK_MISPLACED_PREFIX = "stavewise: ";
inline constexpr std::string_view CHECK_MISPLACED_SUFFIX = " must come first, once: ";

// --gs1: data that is not valid GS1 gets one line on standard error,
// "stavewise: " [+ "record " N ": "] + keyword + ": " + the fault
// (gs1check/Gs1Check.h), as --exact's do. With a keyword that carries no GS1
// data: GS1_NOT_CHECKED + the keywords it checks, and the usage status.
inline constexpr std::string_view GS1_FLAG = "--gs1";
inline constexpr std::string_view GS1_NOT_CHECKED = "stavewise: --gs1 checks the GS1 keywords only: ";

// --sizes DPI prints SIZES_HEADING + DPI + " dpi:", a legend line per module
// size ("A: " + families + " (1 module = 1/16 em)"), SIZES_NOTE, an empty line,
// SIZES_COLUMNS followed by a letter per module size, and the rows. Anything
// but one resolution from 1 to the largest gets SIZES_USAGE + the largest +
// ": " + the flag's synopsis on standard error and the usage status.
inline constexpr std::string_view SIZES_HEADING = "Point sizes at which one module is a whole number of dots at ";
inline constexpr std::string_view SIZES_NOTE =
    "The Bars and BWR fonts of a family have the family's sizes; POSTNET's and Intelligent Mail's module is their bar pitch.";
inline constexpr std::string_view SIZES_COLUMNS = "dots/module  X (mm)  X (mil)";
inline constexpr std::string_view SIZES_USAGE = "stavewise: --sizes takes one printer resolution in dots per inch, 1 to ";

// --version prints this name, a space and the project version.
inline constexpr std::string_view PROGRAM_NAME = "stavewise";

// The command's own flags. --help prints, after the usage text, a heading and
// for each flag "stavewise " + flag + arguments, then its meaning indented;
// hints quote the same synopsis. A flag without arguments stands alone.
inline constexpr std::string_view BATCH_FLAG = "--batch";
inline constexpr std::string_view SIZES_FLAG = "--sizes";
inline constexpr std::string_view LIST_FLAG = "--list";
inline constexpr std::string_view VERSION_FLAG = "--version";
inline constexpr std::string_view HELP_FLAG = "--help";
inline constexpr std::string_view HELP_SHORT_FLAG = "-h";
struct FlagHelp {
    std::string_view flag;
    std::string_view arguments;
    std::string_view meaning;
};
inline constexpr FlagHelp FLAG_HELP[] = {
    {BATCH_FLAG, " KEYWORD [OPTIONS] < RECORDS",
     "Each line of standard input is the DATA of one record; prints what a run with it would print."},
    {EXACT_FLAG, " KEYWORD DATA [OPTIONS]",
     "Rejects data the symbol would not carry exactly as given: exit status 3 and a line on standard error. "
     "Before --batch, checks every record."},
    {GS1_FLAG, " KEYWORD DATA [OPTIONS]",
     "Rejects data that is not valid GS1 (UCCEAN, GS1Databar14, ITF14; EAN13, EAN8, UPCA and UPCE with a check "
     "digit given), by the rules of the libzint installed: exit status 4 and a line on standard error. Goes with "
     "--exact; before --batch, checks every record. The DataBar Expanded and Limited keywords check always."},
    {LIST_FLAG, "", "Prints the keywords in the order they are matched, each with its options."},
    {SIZES_FLAG, " DPI",
     "Prints, for a printer of DPI dots per inch, the point sizes at which one module of each font is a whole "
     "number of dots."},
    {VERSION_FLAG, "", "Prints the version."},
    {HELP_FLAG, "", "Prints this text; -h is the same."},
};
inline constexpr std::string_view HELP_HEADING = "Options:";
// --help lists the keywords libzint encodes after the usage text, one
// "stavewise KEYWORD <BarcodeData> [options]" line each from the keyword
// table, under this heading.
inline constexpr std::string_view HELP_LIBZINT_HEADING =
    "Encoded by libzint, which they load when first used; data their symbol cannot carry as given is refused "
    "(exit status 6, or 4 for data that is not valid GS1) with a line on standard error:";
inline constexpr std::string_view HELP_INDENT = "    ";
// After the options: the two-dimensional keywords, which the fixed usage text
// above does not list, each with its options and the one line of what it makes.
inline constexpr std::string_view HELP_MATRIX_HEADING =
    "Two-dimensional symbols (made by libzint; several lines, set in Stavewise Matrix):";
inline constexpr std::string_view HELP_MATRIX_NOTE =
    "Data they cannot carry is refused on standard error with status 6, and nothing is printed.";
inline constexpr std::string_view SYNOPSIS_PREFIX = "stavewise ";

// Hints: one line on standard error after a usage error, saying what to type.
// Standard output and the status stay what scripts have always seen.
inline constexpr std::string_view HINT_PREFIX = "stavewise: ";
// "EAN13 takes DATA and 1 option: <...>", "Code128A takes DATA", in batch
// mode "--batch EAN13 takes 1 option: <...>", and for a flag short of its
// arguments "--batch takes KEYWORD [OPTIONS] < RECORDS".
inline constexpr std::string_view HINT_TAKES = " takes ";
inline constexpr std::string_view HINT_DATA = "DATA";
inline constexpr std::string_view HINT_AND = " and ";
inline constexpr std::string_view HINT_OPTION = " option";
inline constexpr std::string_view HINT_PLURAL = "s";
inline constexpr std::string_view HINT_LABELS = ": ";
// "did you mean Code128B?"
inline constexpr std::string_view HINT_DID_YOU_MEAN = "did you mean ";
inline constexpr std::string_view HINT_QUESTION = "?";
// "--list stands alone: stavewise --list"
inline constexpr std::string_view HINT_STANDS_ALONE = " stands alone: ";
// "--batch counts only as the first argument, or straight after --exact or --gs1: stavewise --batch ...";
// --exact and --gs1 may stand straight after each other.
inline constexpr std::string_view HINT_NOT_FIRST = " counts only as the first argument";
inline constexpr std::string_view HINT_AFTER_EXACT = ", or straight after --exact or --gs1";
inline constexpr std::string_view HINT_AFTER_GS1 = ", or straight after --gs1";
inline constexpr std::string_view HINT_AFTER_EXACT_ONLY = ", or straight after --exact";
// An option the keyword reads whose text is not a plain number (an optional
// sign and digits): "option 'WORLD' is not a number; Code39 read it as
// CheckDigit 0". At most HINT_SHOWN_BYTES of the text are shown, then "...".
inline constexpr std::string_view HINT_OPTION_QUOTE = "option '";
inline constexpr std::string_view HINT_NOT_A_NUMBER = "' is not a number; ";
inline constexpr std::string_view HINT_READ_AS = " read it as ";
inline constexpr std::size_t HINT_SHOWN_BYTES = 32;
inline constexpr std::string_view HINT_SHOWN_CUT = "...";
// Arguments past the data and the options the keyword lists: "Code39 takes
// DATA and 1 option, so 2 more arguments were ignored; quote data that holds
// spaces", in batch mode "--batch Code128Auto takes no option, so 1 more
// argument was ignored".
inline constexpr std::string_view HINT_NO_OPTION = "no option";
inline constexpr std::string_view HINT_SO = ", so ";
inline constexpr std::string_view HINT_MORE_ARGUMENT = " more argument";
inline constexpr std::string_view HINT_WAS_IGNORED = " was ignored";
inline constexpr std::string_view HINT_WERE_IGNORED = " were ignored";
inline constexpr std::string_view HINT_QUOTE_DATA = "; quote data that holds spaces";

}  // namespace stavewise::cli
