// --exact through the command: per family, data the symbol carries as given
// (printed exactly as without the flag) and data it would not (nothing on
// standard output, the one line on standard error, status 3).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

struct ExactRow {
    std::vector<std::string> args;  // the run without --exact
    std::string err;                // after "stavewise: "; empty when the data is accepted
};

void expectExact(const std::vector<ExactRow>& rows) {
    std::vector<CliCase> cases;
    for (const ExactRow& row : rows) {
        std::vector<std::string> args{"--exact"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        if (row.err.empty()) {
            // Accepted data prints what the same run without the flag prints.
            const ProcessResult plain = runStavewise(row.args);
            ASSERT_EQ(plain.status, 0) << describe(row.args);
            cases.push_back({args, plain.out, 0});
        } else {
            cases.push_back({args, "", 3, "stavewise: " + row.err + "\n"});
        }
    }
    expectCli(cases);
}

TEST(Exact, Code128) {
    expectExact({
        {{"Code128A", "ABC"}, ""},
        {{"Code128A_ALL", "A\tB"}, ""},  // set A has the control characters
        {{"Code128A", repeat("A", 254)}, ""},
        {{"Code128A", "abc"}, "Code128A: 'a' (byte 1) cannot be encoded"},
        {{"Code128A", "AB\x7f"}, "Code128A: '\\x7f' (byte 3) cannot be encoded"},
        {{"Code128A", repeat("A", 255)}, "Code128A: 255 characters given, at most 254 fit"},
        {{"Code128B_HRT", "Code 128"}, ""},
        {{"Code128B", "A\tB"}, "Code128B: '\\x09' (byte 2) cannot be encoded"},
        {{"Code128B", "Gr\xC3\xBC"}, "Code128B: '\\xc3' (byte 3) cannot be encoded"},
        {{"Code128C", ""}, ""},
        {{"Code128C_ALL", "123456"}, ""},
        {{"Code128C", repeat("12", 126)}, ""},
        // The leading "0" of an odd count would scan as a digit never given.
        {{"Code128C", "12345"}, "Code128C: 5 digits, an odd count: the symbol would start with an added 0"},
        {{"Code128C", "1"}, "Code128C: 1 digit, an odd count: the symbol would start with an added 0"},
        {{"Code128C", "12-34"}, "Code128C: '-' (byte 3) cannot be encoded"},
        {{"Code128C", repeat("1", 253)}, "Code128C: 253 digits, an odd count: the symbol would start with an added 0"},
        {{"Code128C", repeat("1", 254)}, "Code128C: 254 digits given, at most 253 fit"},
        // Code sets, Shift and set C stretches lose nothing.
        {{"Code128Auto_ALL", "Hello\t12345678\x7f"}, ""},
        {{"Code128Auto", "12345"}, ""},
        {{"Code128Auto", repeat("a", 254)}, ""},
        {{"Code128Auto", "caf\xC3\xA9"}, "Code128Auto: '\\xc3' (byte 4) cannot be encoded"},
        {{"Code128Auto", repeat("a", 255)}, "Code128Auto: 255 characters given, at most 254 fit"},
    });
}

TEST(Exact, Code39) {
    expectExact({
        {{"Code39_ALL", "CODE 39", "1"}, ""},
        {{"Code39", repeat("A", 255), "0"}, ""},
        {{"Code39", "abc", "0"}, "Code39: 'a' (byte 1) cannot be encoded"},
        // "*" frames the symbol and is never data.
        {{"Code39", "*ABC*", "0"}, "Code39: '*' (byte 1) cannot be encoded"},
        {{"Code39", "A\nB", "1"}, "Code39: '\\x0a' (byte 2) cannot be encoded"},
        {{"Code39", repeat("A", 256), "0"}, "Code39: 256 characters given, at most 255 fit"},
        {{"Code39ASCII_ALL", "*Code39\t", "1"}, ""},
        {{"Code39ASCII", repeat("a", 255), "1"}, ""},
        {{"Code39ASCII", "\xC3\xA9", "0"}, "Code39ASCII: '\\xc3' (byte 1) cannot be encoded"},
        {{"Code39ASCII", repeat("a", 256), "0"}, "Code39ASCII: 256 characters given, at most 255 fit"},
        {{"Code93_ALL", "TEST93", "1"}, ""},
        {{"Code93", repeat("a", 255), "0"}, ""},
        {{"Code93", repeat("a", 254), "1"}, ""},
        // The check characters take a place of their own.
        {{"Code93", repeat("a", 255), "1"}, "Code93: 255 characters given, at most 254 fit"},
        {{"Code93", repeat("a", 256), "0"}, "Code93: 256 characters given, at most 255 fit"},
        {{"Code93", "ab\xff", "1"}, "Code93: '\\xff' (byte 3) cannot be encoded"},
    });
}

TEST(Exact, Discrete) {
    expectExact({
        {{"Codabar_ALL", "A40156B"}, ""},
        {{"Codabar", "40156"}, ""},  // no start/stop letters given: carried as given all the same
        {{"Codabar", repeat("1", 255)}, ""},
        {{"Codabar", "a1-2b"}, "Codabar: 'a' (byte 1) cannot be encoded"},
        {{"Codabar", repeat("1", 256)}, "Codabar: 256 characters given, at most 255 fit"},
        {{"ModifiedPlessy_ALL", "1234567", "1"}, ""},
        {{"ModifiedPlessy", repeat("1", 16), "0"}, ""},
        {{"ModifiedPlessy", repeat("1", 15), "1"}, ""},
        {{"ModifiedPlessy", repeat("1", 16), "1"}, "ModifiedPlessy: 16 digits given, at most 15 fit"},
        {{"ModifiedPlessy", repeat("1", 17), "0"}, "ModifiedPlessy: 17 digits given, at most 16 fit"},
        {{"ModifiedPlessy", "12 34", "0"}, "ModifiedPlessy: ' ' (byte 3) cannot be encoded"},
        {{"POSTNET_ALL", "12345"}, ""},
        {{"POSTNET", "1234"}, ""},  // not a ZIP length, but carried as given
        {{"POSTNET", "12345678901"}, ""},
        {{"POSTNET", "12345-6789"}, "POSTNET: '-' (byte 6) cannot be encoded"},
        {{"POSTNET", "123456789012"}, "POSTNET: 12 digits given, at most 11 fit"},
    });
}

TEST(Exact, TwoOfFive) {
    expectExact({
        {{"I2of5_ALL", "123456", "0"}, ""},
        {{"I2of5", "1234567", "1"}, ""},
        {{"I2of5", "", "0"}, ""},
        {{"I2of5", repeat("1", 254), "0"}, ""},
        {{"I2of5", repeat("1", 255), "1"}, ""},
        {{"I2of5", "1234567", "0"}, "I2of5: 7 digits, an odd count: the symbol would start with an added 0"},
        {{"I2of5", "123456", "1"},
         "I2of5: 6 digits, an odd count with the check digit: the symbol would start with an added 0"},
        {{"I2of5", "", "1"},
         "I2of5: 0 digits, an odd count with the check digit: the symbol would start with an added 0"},
        {{"I2of5", "12 34", "0"}, "I2of5: ' ' (byte 3) cannot be encoded"},
        {{"I2of5", repeat("1", 256), "0"}, "I2of5: 256 digits given, at most 255 fit"},
        {{"ITF14_ALL", "15400141288763", "0", "1"}, ""},
        {{"ITF14", "1540014128876", "1", "0"}, ""},
        {{"ITF14", "15400141288763", "1", "0"},
         "ITF14: 14 digits, an odd count with the check digit: the symbol would start with an added 0"},
        {{"Industrial2of5_ALL", "1234567", "1"}, ""},
        {{"Industrial2of5", repeat("1", 255), "0"}, ""},
        {{"Industrial2of5", repeat("1", 254), "1"}, ""},
        {{"Industrial2of5", repeat("1", 255), "1"}, "Industrial2of5: 255 digits given, at most 254 fit"},
        {{"Industrial2of5", repeat("1", 256), "0"}, "Industrial2of5: 256 digits given, at most 255 fit"},
        {{"Industrial2of5", "12a", "0"}, "Industrial2of5: 'a' (byte 3) cannot be encoded"},
    });
}

TEST(Exact, EanUpc) {
    expectExact({
        {{"EAN13_ALL", "400638133393", "0"}, ""},
        {{"EAN13", "4006381333931", "1"}, ""},
        // 4 + 3*0 + 0 + 3*6 + 3 + 3*8 + 1 + 3*3 + 3 + 3*3 + 9 + 3*3 = 89: check digit 1
        {{"EAN13", "4006381333934", "0"}, "EAN13: check digit 4 given, 1 computed"},
        {{"EAN13", "5901234123450", "0"}, "EAN13: check digit 0 given, 7 computed"},
        {{"EAN13", "978-0-306-40615-7", "0"}, "EAN13: '-' (byte 4) cannot be encoded"},
        {{"EAN13", "12345678901", "0"}, "EAN13: 11 digits given, 12 or 13 needed"},
        {{"EAN13", "40063813339310", "0"}, "EAN13: 14 digits given, 12 or 13 needed"},
        {{"EAN13", "", "0"}, "EAN13: 0 digits given, 12 or 13 needed"},
        {{"UPCA_ALL", "03600029145", "1"}, ""},
        {{"UPCA", "036000291452", "0"}, ""},
        {{"UPCA", "036000291459", "0"}, "UPCA: check digit 9 given, 2 computed"},
        {{"UPCA", "0 36000 29145 2", "0"}, "UPCA: ' ' (byte 2) cannot be encoded"},
        {{"EAN8_ALL", "9638507", "0"}, ""},
        {{"EAN8", "96385074", "0"}, ""},
        {{"EAN8", "96385070", "0"}, "EAN8: check digit 0 given, 4 computed"},
        {{"EAN8", "1234", "0"}, "EAN8: 4 digits given, 7 or 8 needed"},
        {{"UPCE_ALL", "654321", "1"}, ""},
        {{"UPCE", "6543217", "0"}, ""},
        {{"UPCE", "6543210", "0"}, "UPCE: check digit 0 given, 7 computed"},
        // Re-expressed in the canonical form of the same UPC-A number, so the
        // symbol and its text show other digits.
        {{"UPCE", "120453", "0"}, "UPCE: not in canonical form: the symbol would carry 120450"},
        {{"UPCE", "000005", "0"}, "UPCE: not in canonical form: the symbol would carry 000050"},
        // Number system, six digits, check digit: only the first six would be read.
        {{"UPCE", "01234565", "0"}, "UPCE: 8 digits given, 6 or 7 needed"},
        {{"EXT2_ALL", "34"}, ""},
        {{"EXT2", "5"}, "EXT2: 1 digit given, 2 needed"},
        {{"EXT2", "123"}, "EXT2: 3 digits given, 2 needed"},
        {{"EXT5_ALL", "52495"}, ""},
        {{"EXT5", "1"}, "EXT5: 1 digit given, 5 needed"},
        {{"EXT5", "5249x"}, "EXT5: 'x' (byte 5) cannot be encoded"},
    });
}

TEST(Exact, Gs1) {
    expectExact({
        {{"UCCEAN_ALL", "(01)12345678901231(10)ABC", "1"}, ""},
        {{"UCCEAN", "(00)123456789012345675", "0"}, ""},
        {{"UCCEAN", "ABC 123-", "1"}, ""},  // without brackets the data is carried whole
        {{"UCCEAN", "", "1"}, ""},
        {{"UCCEAN", "(10)" + repeat("1", 250), "0"}, ""},
        {{"UCCEAN", "(10)AB-12", "1"}, "UCCEAN: '-' (byte 7) cannot be encoded"},
        {{"UCCEAN", "x(01)1", "1"}, "UCCEAN: 'x' (byte 1) cannot be encoded"},
        {{"UCCEAN", "( 1 0 )AB", "1"}, "UCCEAN: ' ' (byte 2) cannot be encoded"},
        {{"UCCEAN", "((01)5", "0"}, "UCCEAN: '(' (byte 2) cannot be encoded"},
        {{"UCCEAN", "(01)12(", "0"}, "UCCEAN: '(' (byte 7) cannot be encoded"},
        {{"UCCEAN", "(01)1()2", "0"}, "UCCEAN: empty brackets () leave the symbol without data"},
        {{"UCCEAN", "(01)\xC3\xA9", "0"}, "UCCEAN: '\\xc3' (byte 5) cannot be encoded"},
        {{"UCCEAN", "(10)" + repeat("1", 251), "0"}, "UCCEAN: 255 characters given, at most 254 fit"},
        {{"GS1Databar14_ALL", "2001234567890"}, ""},
        {{"GS1Databar14", "20012345678909"}, ""},
        {{"GS1Databar14", "(01)20012345678909"}, ""},  // the form the text shows
        {{"GS1Databar14", "12345678901234"}, "GS1Databar14: check digit 4 given, 1 computed"},
        {{"GS1Databar14", "123"}, "GS1Databar14: 3 digits given, 13 or 14 needed"},
        {{"GS1Databar14", "(01)0120012345678909"}, "GS1Databar14: 16 digits given, 13 or 14 needed"},
        {{"GS1Databar14", "(02)20012345678909"}, "GS1Databar14: '(' (byte 1) cannot be encoded"},
        {{"GS1Databar14", "(01)2001-234567890"}, "GS1Databar14: '-' (byte 9) cannot be encoded"},
    });
}

TEST(Exact, EveryOutputModeIsSilentOnRejection) {
    for (const char* keyword : {"Code39", "Code39_HRT", "Code39_ALL"}) {
        expectCli({{{"--exact", keyword, "abc", "0"}, "", 3, "stavewise: Code39: 'a' (byte 1) cannot be encoded\n"}});
    }
}

TEST(Exact, WhereTheFlagMayStand) {
    const std::string misplaced =
        "stavewise: --exact must come first, once: stavewise --exact KEYWORD DATA [OPTIONS]\n";
    const std::string usage = readFile(STAVEWISE_FIXTURES "/usage.txt");
    const std::string code39Hint = "stavewise: Code39 takes DATA and 1 option: <CheckDigit: 0 for Off or 1 for On>\n";
    const std::string notFirst =
        "stavewise: --exact counts only as the first argument, or straight after --gs1: "
        "stavewise --exact KEYWORD DATA [OPTIONS]\n";
    expectCli({
        // Too few arguments: what the same command prints without the flag,
        // and a hint at what is missing.
        {{"--exact"}, usage, 2, "stavewise: --exact takes KEYWORD DATA [OPTIONS]\n"},
        {{"--exact", "Code39"}, usage, 2, code39Hint},
        {{"--exact", "Code39", "ABC"}, "Error in number of Code39 inputs.\n\n", 2, code39Hint},
        {{"--exact", "--batch"}, usage, 2, "stavewise: --batch takes KEYWORD [OPTIONS] < RECORDS\n"},
        {{"--exact", "Bogus", "x"}, "", 2, "stavewise: unknown barcode type 'Bogus'; run 'stavewise --help' for the list\n"},
        // Nothing to guard: as without the flag.
        {{"--exact", "--help"}, readFile(STAVEWISE_FIXTURES "/help.txt"), 0},
        // Anywhere else it would be read as a keyword or an option.
        {{"--exact", "--exact", "Code39", "ABC", "0"}, "", 2, misplaced},
        {{"--exact", "Code39", "ABC", "--exact"}, "", 2, misplaced},
        {{"--exact", "--batch", "Code39", "--exact"}, "", 2, misplaced},
        // Without a leading --exact the command is read as it always was: a
        // surplus argument is ignored, and after --batch it is the keyword;
        // standard error says where the flag would count.
        {{"Code39", "ABC", "0", "--exact"}, runStavewise({"Code39", "ABC", "0"}).out, 0, notFirst},
        {{"--batch", "--exact", "Code39", "0"}, "", 2,
         "stavewise: unknown barcode type '--exact'; run 'stavewise --help' for the list\n" + notFirst},
        // The data is never a flag.
        {{"--exact", "Code128B", "--exact"}, runStavewise({"Code128B", "--exact"}).out, 0},
    });
}

}  // namespace
}  // namespace stavewise::test
