// Conversions between UTF-8, Windows-1251 and the OEM code page 866.
#include <gtest/gtest.h>

#include "base/untCodePage.h"
#include "base/untTypes.h"

namespace {

TEST(CodePage, Utf8ToAnsiRoundTrip)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Player 1", "Player 1"},
        {"Бивис", "\xC1\xE8\xE2\xE8\xF1"},
        {"Ёж", "\xA8\xE6"},
        {"№ «»", "\xB9 \xAB\xBB"},
        {"", ""},
    };
    for (const auto& [utf8, ansi] : cases) {
        std::string out;
        ASSERT_TRUE(Utf8ToAnsi(utf8, out)) << utf8;
        EXPECT_EQ(out, ansi) << utf8;
        std::string back;
        ASSERT_TRUE(AnsiToUtf8(out, back)) << utf8;
        EXPECT_EQ(back, utf8);
    }
}

TEST(CodePage, RefusesWhatWindows1251CannotHold)
{
    std::string out;
    EXPECT_FALSE(Utf8ToAnsi("日本", out));     // not in the code page
    EXPECT_FALSE(Utf8ToAnsi("♠", out));        // nor are the suit symbols
    EXPECT_FALSE(Utf8ToAnsi("\xC3\x28", out)); // malformed UTF-8
    EXPECT_FALSE(Utf8ToAnsi("\xE2\x82", out)); // cut short
    EXPECT_FALSE(Utf8ToAnsi("\xC0\xAF", out)); // overlong form of '/'
    EXPECT_FALSE(AnsiToUtf8("a\x98", out));    // the one undefined byte
}

TEST(CodePage, ToOemConvertsRussianKeepsAsciiAndGlyphs)
{
    EXPECT_EQ(ToOem("Пики"), "\x8F\xA8\xAA\xA8");
    EXPECT_EQ(ToOem("****КОН****"), "****\x8A\x8E\x8D****");
    EXPECT_EQ(ToOem("ёЁ"), "\xF1\xF0");
    const std::string glyphsAndDigits = "\x06\x05\x04\x03" "0123456789";
    EXPECT_EQ(ToOem(glyphsAndDigits), glyphsAndDigits);
    // One byte per character, whatever the character.
    EXPECT_EQ(ToOem(CardShortName(23)), "\x04\x82");
    EXPECT_EQ(ToOem("日"), "?");
}

TEST(CodePage, OemToUtf8ShowsSuitSymbols)
{
    EXPECT_EQ(OemToUtf8("\x06\x05\x04\x03"), "♠♣♦♥");
    EXPECT_EQ(OemToUtf8(ToOem("\x04" "10: Буби >> -5")), "♦10: Буби >> -5");
    EXPECT_EQ(OemToUtf8(""), "");
}

}  // namespace
