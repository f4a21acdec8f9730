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
// "stavewise: " [+ "record " N ": "] + keyword + ": " + what the symbol would
// lose. Bytes outside printable ASCII are shown as \xHH so the line stays one.
inline constexpr std::string_view EXACT_FLAG = "--exact";
inline constexpr std::string_view EXACT_PREFIX = "stavewise: ";
inline constexpr std::string_view EXACT_RECORD_PREFIX = "record ";
inline constexpr std::string_view EXACT_SEPARATOR = ": ";
// "'a' (byte 1) cannot be encoded"
inline constexpr std::string_view EXACT_DROPPED_BYTE = " (byte ";
inline constexpr std::string_view EXACT_DROPPED_SUFFIX = ") cannot be encoded";
// Counts: "1 digit", "300 characters".
inline constexpr std::string_view EXACT_CHARACTER = " character";
inline constexpr std::string_view EXACT_DIGIT = " digit";
inline constexpr std::string_view EXACT_PLURAL = "s";
// "300 characters given, at most 255 fit"
inline constexpr std::string_view EXACT_TOO_LONG = " given, at most ";
inline constexpr std::string_view EXACT_TOO_LONG_SUFFIX = " fit";
// "14 digits given, 12 or 13 needed" and, without a check digit, "3 digits given, 2 needed"
inline constexpr std::string_view EXACT_LENGTH_GIVEN = " given, ";
inline constexpr std::string_view EXACT_LENGTH_OR = " or ";
inline constexpr std::string_view EXACT_LENGTH_SUFFIX = " needed";
// "5 digits, an odd count: the symbol would start with an added 0"
inline constexpr std::string_view EXACT_ODD_COUNT = ", an odd count";
inline constexpr std::string_view EXACT_ODD_WITH_CHECK = " with the check digit";
inline constexpr std::string_view EXACT_ODD_SUFFIX = ": the symbol would start with an added 0";
// "check digit 4 given, 1 computed"
inline constexpr std::string_view EXACT_CHECK_GIVEN = "check digit ";
inline constexpr std::string_view EXACT_CHECK_COMPUTED = " given, ";
inline constexpr std::string_view EXACT_CHECK_SUFFIX = " computed";
// "not in canonical form: the symbol would carry 120450"
inline constexpr std::string_view EXACT_NOT_CANONICAL = "not in canonical form: the symbol would carry ";
inline constexpr std::string_view EXACT_EMPTY_BRACKETS = "empty brackets () leave the symbol without data";
// --exact anywhere but first, or twice; one line, usage status, then the
// flag's synopsis.
inline constexpr std::string_view EXACT_MISPLACED = "stavewise: --exact must come first, once: ";

// --version prints this name, a space and the project version.
inline constexpr std::string_view PROGRAM_NAME = "stavewise";

// The command's own flags. --help prints, after the usage text, a heading and
// for each flag "stavewise " + flag + arguments, then its meaning indented;
// hints quote the same synopsis. A flag without arguments stands alone.
inline constexpr std::string_view BATCH_FLAG = "--batch";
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
    {LIST_FLAG, "", "Prints the keywords in the order they are matched, each with its options."},
    {VERSION_FLAG, "", "Prints the version."},
    {HELP_FLAG, "", "Prints this text; -h is the same."},
};
inline constexpr std::string_view HELP_HEADING = "Options:";
inline constexpr std::string_view HELP_INDENT = "    ";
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
// "--batch counts only as the first argument, or straight after --exact: stavewise --batch ..."
inline constexpr std::string_view HINT_NOT_FIRST = " counts only as the first argument";
inline constexpr std::string_view HINT_AFTER_EXACT = ", or straight after --exact";

}  // namespace stavewise::cli
