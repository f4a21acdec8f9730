// EncoderCheck.h: the checks every encoder row gets.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/Process.h"

namespace stavewise::test {

// No text before encode(); then the expected font string and text (compared
// as hex, so that control bytes and UTF-8 show in a failure); and the same
// font string and text again from a second encode().
template <class Encoder>
void expectEncodes(Encoder encoder, const std::string& font, const std::string& text) {
    EXPECT_EQ(encoder.getHumanReadableText(), "");
    const std::string first = encoder.encode();
    EXPECT_EQ(hex(first), hex(font)) << first;
    EXPECT_EQ(hex(encoder.getHumanReadableText()), hex(text)) << encoder.getHumanReadableText();
    EXPECT_EQ(encoder.encode(), first) << "encode must be repeatable";
    EXPECT_EQ(encoder.getHumanReadableText(), text) << "so must the text";
}

}  // namespace stavewise::test
