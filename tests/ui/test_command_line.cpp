// The command line: --version and --help answer and end the program, in the
// user's language; anything else starts the game as always.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/untCommandLine.h"

namespace {

// Code is empty when the command line asks for nothing, so the program goes on to start the game.
// Text is everything written to the output stream.
struct TAnswer {
    std::optional<int> Code;
    std::string Text;
};

// Runs AnswerCommandLine the way main would: the program name comes first in the argument list,
// and the output goes to a temporary file that is then read back.
TAnswer Answer(std::vector<const char*> arguments, std::string_view language)
{
    // The arguments are taken by value, so putting the program name in front leaves the caller's
    // list as it was.
    arguments.insert(arguments.begin(), "kavenda3");
    std::FILE* out = std::tmpfile();
    EXPECT_NE(out, nullptr);
    TAnswer answer;
    answer.Code = AnswerCommandLine(static_cast<int>(arguments.size()), arguments.data(), language, out);
    // Writing leaves the file position at the end, so it is moved back to the start before
    // reading.
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;)
        answer.Text += static_cast<char>(c);
    std::fclose(out);
    return answer;
}

TEST(CommandLine, VersionAndHelpAnswerAndEndTheProgram)
{
    const TAnswer version = Answer({"--version"}, "ru_RU.UTF-8");
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Text, std::string("kavenda3 ") + KAVENDA_VERSION + "\n");

    // Locales starting with ru, with or without a country or encoding, get Russian help. An empty
    // locale, C and en_GB get English. A Qt option such as -style fusion before --help does not
    // hide it.
    const struct {
        std::vector<const char*> arguments;
        const char* language;
        const char* opening;
    } helps[] = {
        {{"--help"}, "ru_RU.UTF-8", "Использование: kavenda3 [--help] [--version]\n"},
        {{"--help"}, "ru", "Использование: kavenda3"},
        {{"-style", "fusion", "--help"}, "C.UTF-8", "Usage: kavenda3 [--help] [--version]\n"},
        {{"--help"}, "", "Usage: kavenda3"},
        {{"--help"}, "en_GB.UTF-8", "Usage: kavenda3"},
    };
    for (const auto& h : helps) {
        SCOPED_TRACE(h.language);
        const TAnswer help = Answer(h.arguments, h.language);
        EXPECT_EQ(help.Code, 0);
        // rfind with a start position of 0 only matches at the very beginning, so this checks that
        // Text starts with the opening.
        EXPECT_EQ(help.Text.rfind(h.opening, 0), 0u) << help.Text;
        EXPECT_NE(help.Text.find("--version"), std::string::npos);
    }
}

TEST(CommandLine, AnyOtherArgumentStartsTheGameAsAlways)
{
    // Only the exact words --help and --version are answered. -h, --version=2, unknown options, Qt
    // options and no arguments at all give no code and no output.
    for (const std::vector<const char*>& arguments :
         std::vector<std::vector<const char*>>{{}, {"-geometry", "800x600"}, {"--verbose"}, {"-h"}, {"--version=2"}}) {
        const TAnswer answer = Answer(arguments, "ru_RU.UTF-8");
        EXPECT_FALSE(answer.Code.has_value());
        EXPECT_EQ(answer.Text, "");
    }
}

}  // namespace
