// ITF-14: the interleaved encoding with the bearer-bar start/stop pair. The
// example "1540014128876" -> check digit 3 is the GS1 General Specifications
// ITF-14 example (weights 3, 1, ... from the right give 97).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EncoderCheck.h"
#include "support/Process.h"
#include "twoof5/I2of5.h"
#include "twoof5/ITF14.h"

namespace stavewise {
namespace {

struct Row {
    const char* name;
    std::string data;
    int checkDigit;
    int bearerRectangle;
    std::string font;
    std::string text;
};

TEST(ITF14, Symbols) {
    // "15400141288763": pairs 15 40 01 41 28 87 63 -> 47 72 33 73 60 119 95
    const std::string body = "/H!I<w_";
    const std::vector<Row> rows = {
        {"13 digits, top/bottom", "1540014128876", 1, 0, "{" + body + "}", "15400141288763"},
        {"13 digits, rectangle", "1540014128876", 1, 1, "|" + body + "~", "15400141288763"},
        {"bearer 2 is top/bottom", "1540014128876", 1, 2, "{" + body + "}", "15400141288763"},
        {"bearer -1 is top/bottom", "1540014128876", 1, -1, "{" + body + "}", "15400141288763"},
        {"14 digits, check off", "15400141288763", 0, 1, "|" + body + "~", "15400141288763"},
        // 14 is even, so "0" + 14 digits + check 0 (sum 100): 01 54 00 14 12 88
        // 76 30 -> 33 86 32 46 44 120 108 62
        {"14 digits, check on", "15400141288763", 1, 0, "{!V .,xl>}", "0154001412887630"},
        {"empty, rectangle", "", 0, 1, "|~", ""},
        {"empty, top/bottom", "", 0, 0, "{}", ""},
        // not forced to 14 digits: "0123" -> 01 23 -> 33 55
        {"short data kept short", "123", 0, 1, "|!7~", "0123"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        stavewise::test::expectEncodes(ITF14(row.data, row.checkDigit, row.bearerRectangle), row.font, row.text);
    }
}

// Between its start and stop, ITF-14 is plain Interleaved 2 of 5 (including the
// 255-digit limit and the two-byte pairs).
TEST(ITF14, BodyMatchesInterleaved2of5) {
    const std::vector<std::string> samples = {"", "7", "9199", "12-34", std::string(300, '9'), "0123456789"};
    for (const std::string& data : samples) {
        for (int check : {0, 1}) {
            SCOPED_TRACE(data + " check " + std::to_string(check));
            I2of5 plain(data, check);
            ITF14 itf(data, check, 1);
            const std::string plainFont = plain.encode();
            const std::string itfFont = itf.encode();
            EXPECT_EQ(itf.getHumanReadableText(), plain.getHumanReadableText());
            EXPECT_EQ(itfFont.substr(1, itfFont.size() - 2), plainFont.substr(1, plainFont.size() - 2));
        }
    }
}

}  // namespace
}  // namespace stavewise
