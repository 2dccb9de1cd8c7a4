// The engine's texts pass through the translator the window installs; the
// headless tables keep the Russian in which they are written.
#include <gtest/gtest.h>

#include <string>

#include "base/untTexts.h"

namespace {

std::string Shouting(const char* context, const char* source, const char* disambiguation, int n)
{
    return std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-") + "|" +
           std::to_string(n);
}

TEST(Texts, WithoutATranslatorTheSourceStandsWithItsNumber)
{
    SetTranslator(nullptr);
    EXPECT_EQ(Tr("GameLog", "Бито"), "Бито");
    EXPECT_EQ(Tr("GameLog", "%1 забирает %n карты", nullptr, 3), "%1 забирает 3 карты");
    EXPECT_EQ(Tr("GameLog", "%n и %n", nullptr, 12), "12 и 12");
    // Without a number "%n" is left alone.
    EXPECT_EQ(Tr("GameLog", "%n карт"), "%n карт");
}

TEST(Texts, AnInstalledTranslatorAnswersUntilItIsTakenAway)
{
    SetTranslator(&Shouting);
    EXPECT_EQ(Tr("Card", "В", "jack"), "Card|В|jack|-1");
    EXPECT_EQ(Tr("GameLog", "%n карт", nullptr, 5), "GameLog|%n карт|-|5");
    SetTranslator(nullptr);
    EXPECT_EQ(Tr("Card", "В", "jack"), "В");
}

TEST(Texts, ArgumentsTakeTheirPlacesInOnePass)
{
    const struct {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"%1 кроет %2 %3", {"Петя", "♠7", "♠9"}, "Петя кроет ♠7 ♠9"},
        {"%2, %1", {"a", "b"}, "b, a"},
        // A name that looks like a place holder stays as typed.
        {"%1 ходит %2", {"%2", "♥Т"}, "%2 ходит ♥Т"},
        // Places without an argument, and a lone percent sign, stay.
        {"%1 и %3, 100%", {"x"}, "x и %3, 100%"},
        {"%", {}, "%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Arg(c.text, c.args), c.expected);
    }
}

}  // namespace
