// EAN/UPC keywords through the command: exact stdout bytes, stderr and status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CliCase.h"
#include "support/Process.h"

namespace stavewise::test {
namespace {

TEST(EanUpcCli, ArgumentCountErrorWithoutExtendedStyle) {
    const std::vector<std::vector<std::string>> cases = {
        {"EAN13", "400638133393"}, {"EAN13_HRT", "400638133393"}, {"EAN13_ALL", ""},
        {"UPCA", "03600029145"},   {"UPCE_ALL", "654321"},        {"EAN8_HRT", "9638507"},
    };
    for (const std::vector<std::string>& args : cases)
        expectArgumentCountError(args, "<Extended Style: 0 for Off or 1 for On>");
}

TEST(EanUpcCli, Symbols) {
    expectCli({
        // "[0o63wp-dddjdb]" and "4006381333931"
        {{"EAN13_ALL", "400638133393", "0"}, bytes("5B 30 6F 36 33 77 70 2D 64 64 64 6A 64 62 5D 0A") + "4006381333931\n"},
        // atoi: "1x" is 1, so the extended style puts '%' (outside 4) in front
        {{"EAN13", "400638133393", "1x"}, bytes("25 5B 30 6F 36 33 77 70 2D 64 64 64 6A 64 62 5D 0A"), 0,
            "stavewise: option '1x' is not a number; EAN13 read it as Extended Style 1\n"},
        {{"EAN13", "400638133393", "on"}, "[0o63wp-dddjdb]\n", 0,
            "stavewise: option 'on' is not a number; EAN13 read it as Extended Style 0\n"},
        {{"EAN13_HRT", "", "1"}, "0000000000000\n"},
        {{"UPCA_ALL", "03600029145", "1"}, "![A36000-cjbeft]#\n036000291452\n"},
        {{"UPCA", "0 36000 29145 2", "0"}, "[036000-cjbefc]\n"},
        {{"EAN8_ALL", "9638507", "1"}, "[9638-fahe]\n96385074\n"},
        {{"UPCE_ALL", "654321", "1"}, "!{u5s3q1}(\n06543217\n"},
        {{"UPCE_HRT", "120453", "0"}, "01204504\n"},
        // The add-ons read no option: a third argument changes nothing.
        {{"EXT2", "34"}, bytes("3C 72 2B 34 0A")},
        {{"EXT2", "34", "1"}, bytes("3C 72 2B 34 0A")},
        {{"EXT2_ALL", "34", "1", "extra"}, "<r+4\n34\n", 0,
            "stavewise: EXT2 takes DATA and 1 option, so 1 more argument was ignored; quote data that holds spaces\n"},
        {{"EXT5_ALL", "52495"}, "<t+2+s+9+5\n52495\n"},
        {{"EXT5_ALL", "52495", "1"}, "<t+2+s+9+5\n52495\n"},
    });
}

}  // namespace
}  // namespace stavewise::test
