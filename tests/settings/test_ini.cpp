// The settings file's reader and writer: bytes in and out, names, values,
// numbers, what cannot be decoded or stored, hostile input, and the save.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "base/untCodePage.h"
#include "settings/untIniFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Ansi(std::string_view utf8)
{
    std::string ansi;
    EXPECT_TRUE(Utf8ToAnsi(utf8, ansi)) << utf8;
    return ansi;
}

// The bytes a save gives for input, worked out independently of the parser:
// every LF gets its CR, and a last line without its end gets one.
std::string WithCrLf(std::string_view input)
{
    std::string out;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\n' && (i == 0 || input[i - 1] != '\r'))
            out += '\r';
        out += input[i];
    }
    if (!input.empty() && input.back() != '\n')
        out += "\r\n";
    return out;
}

// A string of bytes that may hold NUL.
template <std::size_t N>
std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FolderListing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}


class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : Old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(Old); }

private:
    mode_t Old;
};

const fs::path FixturePath = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "windows_settings.ini";

// --- Bytes in, bytes out -----------------------------------------------------

TEST(IniBytes, UnchangedFileSavesAsItWasReadApartFromLineEnds)
{
    const std::string inputs[] = {
        "",
        "[Game]\r\nmGamerCard=6\r\n",
        "[Game]\nmGamerCard=6",            // LF only, the last line without its end
        "[A]\r\nx=1\ny=2\r\n",             // mixed ends
        "\n\n",                            // blank lines only
        "; note\r\n\r\n  [ Game ]  after\r\n k = v \t\r\n",
        "lost=1\r\n[A]\r\n",               // a key before any section
        "[open\r\nno equals\r\n=no name\r\n]\r\n",
        "a\rb\r\n",                        // a CR inside a line is part of it
        "x\r",                             // ... and so is one at the very end
        "[A]\r\nk=\x98\r\n",               // a byte with no character
        "[A]\r\nk=1\r\n[a]\r\nk=2\r\n",    // a section twice
        Bytes("[A]\r\nk=\0\0\r\n\0\n"),
    };
    for (const std::string& input : inputs) {
        const TIniFile ini = TIniFile::FromBytes(input);
        const std::string saved = ini.ToBytes();
        EXPECT_EQ(saved, WithCrLf(input)) << testing::PrintToString(input);
        EXPECT_EQ(TIniFile::FromBytes(saved).ToBytes(), saved) << testing::PrintToString(input);
    }
}

TEST(IniBytes, FileOfTheWindowsProgramReadsAndSavesBackWithoutLoss)
{
    const std::string original = ReadBytes(FixturePath);
    ASSERT_GT(original.size(), 500u) << FixturePath;
    ASSERT_NE(original.find("\r\n"), std::string::npos);

    TIniFile ini = TIniFile::Load(FixturePath.string());
    EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", -1), 6);
    EXPECT_FALSE(ini.ReadBool("Game", "AskBreakGame", true));
    EXPECT_EQ(ini.ReadString("Game", "AI1Name", ""), "Бивис");
    EXPECT_EQ(ini.ReadInteger("View", "Table", -1), 32768);
    EXPECT_EQ(ini.ReadInteger("Adv", "MouseStopDelay", -1), 2);
    EXPECT_EQ(ini.ReadString("Score", "Name1", ""), "Вася");
    EXPECT_EQ(ini.ReadString("Score", "Pass1", ""), "ёжик");
    EXPECT_EQ(ini.ReadString("Score", "Name2", ""), "Бивис");
    EXPECT_EQ(ini.ReadString("Score", "Name3", ""), "Батхед");
    EXPECT_EQ(ini.ReadInteger("Score", "Games3", -1), 15);
    EXPECT_EQ(ini.ReadValue("Score", "Name10"), std::optional<std::string>(""));
    EXPECT_EQ(ini.ReadInteger("Окно", "Левый", -1), 120);
    EXPECT_EQ(ini.ToBytes(), original);

    // Writing every key with the value it holds, as a save of unchanged
    // settings does, leaves every byte where it was.
    int written = 0;
    for (const std::string_view section : {"Game", "View", "Animate", "Adv"}) {
        for (const std::string_view key : {"mGamerCard", "ZaRazStart", "HintBySelecting", "AskBreakGame", "DoSort",
                                           "ByMast", "ByDost", "OtdelKozir", "Table", "Ramka", "TopOnStart",
                                           "AnimateMoving", "CadrSec", "MoveVelocity", "AnimatePerevorot",
                                           "mIntTrans", "AnimateSelecting", "SoundEnabled", "AutoOnFly",
                                           "MouseStopDelay", "AutoOnSelfFly"}) {
            if (const auto value = ini.ReadValue(section, key)) {
                ASSERT_TRUE(ini.WriteString(section, key, *value)) << section << "/" << key;
                ++written;
            }
        }
    }
    EXPECT_EQ(written, 21);
    for (int row = 1; row <= 10; ++row) {
        const std::string n = std::to_string(row);
        ASSERT_TRUE(ini.WriteString("Score", "Name" + n, ini.ReadString("Score", "Name" + n, "?")));
        ASSERT_TRUE(ini.WriteString("Score", "Pass" + n, ini.ReadString("Score", "Pass" + n, "?")));
        ini.WriteInteger("Score", "Wins" + n, ini.ReadInteger("Score", "Wins" + n, -1));
        ini.WriteInteger("Score", "Loses" + n, ini.ReadInteger("Score", "Loses" + n, -1));
        ini.WriteInteger("Score", "Games" + n, ini.ReadInteger("Score", "Games" + n, -1));
    }
    EXPECT_EQ(ini.ToBytes(), original);

    TTempFolder folder;
    const fs::path copy = folder.Path / "kavenda3.INI";
    ini.Save(copy.string());
    EXPECT_EQ(ReadBytes(copy), original);
}

// --- Names and values --------------------------------------------------------

TEST(IniNames, MatchRegardlessOfLetterCaseInLatinAndCyrillic)
{
    const std::string upper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯҐЄІЇЎЂЃЉЊЌЋЏЅЈ";
    const std::string lower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяґєіїўђѓљњќћџѕј";
    const TIniFile ini = TIniFile::FromBytes(Ansi("[Game]\r\nmGamerCard=6\r\n"
                                                  "[" + upper + "]\r\nКлюч=есть\r\n"
                                                  "[Е]\r\nk=Е\r\n[И]\r\nk=И\r\n[I]\r\nk=Latin\r\n"));
    const std::tuple<std::string, std::string, std::optional<std::string>> cases[] = {
        {"Game", "mGamerCard", "6"},
        {"GAME", "MGAMERCARD", "6"},
        {"game", "mgamercard", "6"},
        {upper, "ключ", "есть"},
        {lower, "КЛЮЧ", "есть"},
        // Letters that only look alike or differ by a mark stay apart.
        {"Ё", "k", std::nullopt},
        {"е", "k", "Е"},
        {"Й", "k", std::nullopt},
        {"и", "k", "И"},
        {"і", "k", std::nullopt},  // Cyrillic і is not Latin I
        {"i", "k", "Latin"},
        // A name must match whole.
        {"Gam", "mGamerCard", std::nullopt},
        {"Game", "mGamerCar", std::nullopt},
        {"Game", "mGamerCard2", std::nullopt},
        {"Game", "日本", std::nullopt},  // cannot be in the file at all
    };
    for (const auto& [section, key, expected] : cases)
        EXPECT_EQ(ini.ReadValue(section, key), expected) << section << "/" << key;
}

TEST(IniNames, BlanksAroundNamesAndValuesDoNotCount)
{
    TIniFile ini = TIniFile::FromBytes("  [ Game ]  ; trailing text\r\n\t Key \t=  \t a b = c \t \r\nEmpty=\r\n");
    EXPECT_EQ(ini.ReadValue("Game", "Key"), std::optional<std::string>("a b = c"));
    EXPECT_EQ(ini.ReadValue(" game\t", " key "), std::optional<std::string>("a b = c"));
    EXPECT_EQ(ini.ReadValue("Game", "Empty"), std::optional<std::string>(""));
    EXPECT_EQ(ini.ReadString("Game", "Empty", "fallback"), "");  // present, though empty
    EXPECT_EQ(ini.ReadString("Game", "Missing", "fallback"), "fallback");
}

TEST(IniNames, FirstOccurrenceIsTheOneReadAndWritten)
{
    TIniFile ini = TIniFile::FromBytes("[A]\r\nk=1\r\nk=2\r\n[B]\r\n[a]\r\nk=3\r\nj=4\r\n");
    EXPECT_EQ(ini.ReadValue("A", "k"), std::optional<std::string>("1"));
    EXPECT_EQ(ini.ReadValue("A", "j"), std::nullopt);  // only in the second [a]
    ASSERT_TRUE(ini.WriteString("a", "K", "5"));
    ASSERT_TRUE(ini.WriteString("A", "j", "6"));
    EXPECT_EQ(ini.ToBytes(), "[A]\r\nk=5\r\nk=2\r\nj=6\r\n[B]\r\n[a]\r\nk=3\r\nj=4\r\n");
}

TEST(IniNames, KeysBeforeAnySectionAreKeptButBelongToNone)
{
    TIniFile ini = TIniFile::FromBytes("mGamerCard=9\r\n[Game]\r\nZaRazStart=2\r\n");
    EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), 6);
    EXPECT_EQ(ini.ReadInteger("Game", "ZaRazStart", 3), 2);
    ini.WriteInteger("Game", "mGamerCard", 7);
    EXPECT_EQ(ini.ToBytes(), "mGamerCard=9\r\n[Game]\r\nZaRazStart=2\r\nmGamerCard=7\r\n");
}

// --- Writing -----------------------------------------------------------------

TEST(IniWrite, ExistingKeyIsReplacedWhereItStands)
{
    // The rewritten line keeps the key's spelling, not the blanks around it.
    TIniFile ini = TIniFile::FromBytes("[Adv]\r\nx=1\r\n  Sound = old value \t\r\ny=2\r\n");
    ASSERT_TRUE(ini.WriteString("adv", "SOUND", "new"));
    EXPECT_EQ(ini.ToBytes(), "[Adv]\r\nx=1\r\nSound=new\r\ny=2\r\n");
    ini.WriteBool("Adv", "x", false);
    ini.WriteInteger("Adv", "y", -2147483647 - 1);
    EXPECT_EQ(ini.ToBytes(), "[Adv]\r\nx=0\r\nSound=new\r\ny=-2147483648\r\n");
    EXPECT_EQ(ini.ReadInteger("Adv", "y", 0), INT_MIN);
}

TEST(IniWrite, NewKeyGoesAfterTheLastKeyOfItsSection)
{
    struct Case {
        std::string input, expected;
    };
    const Case cases[] = {
        // Blank lines and a comment leading into the next section stay there.
        {"[A]\r\nx=1\r\n\r\n; the scores\r\n[B]\r\n", "[A]\r\nx=1\r\nnew=2\r\n\r\n; the scores\r\n[B]\r\n"},
        {"[A]\r\nx=1\r\n; inside\r\nz=3\r\n\r\n", "[A]\r\nx=1\r\n; inside\r\nz=3\r\nnew=2\r\n\r\n"},
        // A section without keys: after its last line that is not blank.
        {"[A]\r\n; about A\r\n\r\n[B]\r\n", "[A]\r\n; about A\r\nnew=2\r\n\r\n[B]\r\n"},
        {"[A]\r\n[B]\r\n", "[A]\r\nnew=2\r\n[B]\r\n"},
        {"[A]\r\n\r\n\r\n", "[A]\r\nnew=2\r\n\r\n\r\n"},
        {"[A]\nx=1", "[A]\r\nx=1\r\nnew=2\r\n"},
        // A line that is no key does not count as one.
        {"[A]\r\nx=1\r\nno equals\r\n", "[A]\r\nx=1\r\nnew=2\r\nno equals\r\n"},
    };
    for (const auto& [input, expected] : cases) {
        TIniFile ini = TIniFile::FromBytes(input);
        ASSERT_TRUE(ini.WriteString("a", "new", "2"));
        EXPECT_EQ(ini.ToBytes(), expected) << testing::PrintToString(input);
        EXPECT_EQ(ini.ReadValue("A", "NEW"), std::optional<std::string>("2"));
    }
}

TEST(IniWrite, NewSectionGoesToTheEndOfTheFile)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "[Score]\r\nName1=Вася\r\n"},
        {"[Game]\r\nx=1\r\n\r\n", "[Game]\r\nx=1\r\n\r\n[Score]\r\nName1=Вася\r\n"},
        {"lost=1\n", "lost=1\r\n[Score]\r\nName1=Вася\r\n"},
        {"[Score\r\n", "[Score\r\n[Score]\r\nName1=Вася\r\n"},  // not a header
    };
    for (const auto& [input, expected] : cases) {
        TIniFile ini = TIniFile::FromBytes(input);
        ASSERT_TRUE(ini.WriteString("Score", "Name1", "Вася"));
        EXPECT_EQ(ini.ToBytes(), Ansi(expected)) << testing::PrintToString(input);
        EXPECT_EQ(ini.ReadString("score", "name1", ""), "Вася");
    }
}

TEST(IniWrite, StringsAreStoredAsGivenAndReadBackTrimmed)
{
    TIniFile ini;
    const std::pair<std::string, std::string> cases[] = {
        {"Батхед", "Батхед"},
        {"a=b=c", "a=b=c"},
        {"; not a comment", "; not a comment"},
        {"[x]", "[x]"},
        {" padded\t", "padded"},
        {"", ""},
        {"№ «Ёлка» €", "№ «Ёлка» €"},
    };
    for (const auto& [value, readBack] : cases) {
        ASSERT_TRUE(ini.WriteString("Score", "Pass1", value)) << value;
        EXPECT_EQ(ini.ReadValue("Score", "Pass1"), std::optional<std::string>(readBack)) << value;
        EXPECT_EQ(TIniFile::FromBytes(ini.ToBytes()).ReadValue("Score", "Pass1"),
                  std::optional<std::string>(readBack))
            << value;
    }
    EXPECT_EQ(ini.ToBytes(), Ansi("[Score]\r\nPass1=№ «Ёлка» €\r\n"));
}

TEST(IniWrite, WhatCannotBeStoredIsRefusedAndChangesNothing)
{
    const std::string input = "[Score]\r\nName1=Вася\r\n";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Score", "Name1", "日本"},              // no such characters in Windows-1251
        {"Score", "Name1", "Туз ♠"},
        {"Score", "Name1", "\xC3\x28"},          // not UTF-8
        {"Score", "Name1", "two\nlines"},
        {"Score", "Name1", "cr\rinside"},
        {"Score", "Name1", std::string("nul\0", 4)},
        {"Score", "", "x"},
        {"Score", " \t", "x"},
        {"Score", "a=b", "x"},
        {"Score", ";Name1", "x"},
        {"Score", "[Name1]", "x"},
        {"Score", "Имя日", "x"},
        {"", "Name1", "x"},
        {"Sc]ore", "Name1", "x"},
        {"Score\n", "Name1", "x"},
        {"Новый\xFF", "Name1", "x"},
    };
    for (const auto& [section, key, value] : cases) {
        TIniFile ini = TIniFile::FromBytes(Ansi(input));
        EXPECT_FALSE(ini.WriteString(section, key, value)) << section << "/" << key << "/" << value;
        EXPECT_EQ(ini.ToBytes(), Ansi(input)) << section << "/" << key << "/" << value;
    }
}

// --- Numbers and flags -------------------------------------------------------

TEST(IniNumbers, IntegersAreDecimalWithinThirtyTwoBits)
{
    constexpr int fallback = -99;
    const std::pair<std::string, int> cases[] = {
        {"42", 42},       {" 42 ", 42},           {"\t42\t", 42},          {"-7", -7},
        {"+7", 7},        {"0", 0},               {"-0", 0},               {"007", 7},
        {"2147483647", INT_MAX},                  {"-2147483648", INT_MIN},
        {"00000000000000000000012", 12},
        {"2147483648", fallback},                 {"-2147483649", fallback},
        {"99999999999", fallback},                {"99999999999999999999999", fallback},
        {"abc", fallback}, {"", fallback},        {"0x10", fallback},      {"$10", fallback},
        {"12abc", fallback},                      {"1 2", fallback},       {"- 5", fallback},
        {"+", fallback},   {"-", fallback},       {"--5", fallback},       {"1.5", fallback},
        {"1e3", fallback},
    };
    for (const auto& [text, expected] : cases) {
        const TIniFile ini = TIniFile::FromBytes("[View]\r\nTable=" + text + "\r\n");
        EXPECT_EQ(ini.ReadInteger("View", "Table", fallback), expected) << '"' << text << '"';
        EXPECT_EQ(TIniFile::ParseInteger(text), expected == fallback ? std::nullopt : std::optional<int>(expected))
            << '"' << text << '"';
    }
    EXPECT_EQ(TIniFile().ReadInteger("View", "Table", fallback), fallback);
}

TEST(IniNumbers, FlagsAreAnyIntegerOtherThanZero)
{
    // The expected reading with the fallback false, then with true.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"1", true, true},      {"0", false, false},     {"2", true, true},
        {"-1", true, true},     {" 0 ", false, false},   {"00", false, false},
        {"abc", false, true},   {"", false, true},       {"true", false, true},
        {"99999999999", false, true},
    };
    for (const auto& [text, withFalse, withTrue] : cases) {
        const TIniFile ini = TIniFile::FromBytes("[Adv]\r\nSoundEnabled=" + text + "\r\n");
        EXPECT_EQ(ini.ReadBool("Adv", "SoundEnabled", false), withFalse) << '"' << text << '"';
        EXPECT_EQ(ini.ReadBool("Adv", "SoundEnabled", true), withTrue) << '"' << text << '"';
    }
    TIniFile ini = TIniFile::FromBytes("[Adv]\r\nSoundEnabled=2\r\n");
    ini.WriteBool("Adv", "SoundEnabled", ini.ReadBool("Adv", "SoundEnabled", false));
    ini.WriteBool("Adv", "AutoOnFly", false);
    EXPECT_EQ(ini.ToBytes(), "[Adv]\r\nSoundEnabled=1\r\nAutoOnFly=0\r\n");
}

// --- What cannot be decoded --------------------------------------------------

TEST(IniUndecodable, ValueWithAByteOfNoCharacterReadsAsMissingAndIsKept)
{
    const std::string input =
        Ansi("[Score]\r\nName1=Ва") + "\x98" + Ansi("ся\r\nWins1=1") + "\x98" + Ansi("\r\nName2=Петя\r\n");
    TIniFile ini = TIniFile::FromBytes(input);
    EXPECT_EQ(ini.ReadValue("Score", "Name1"), std::nullopt);
    EXPECT_EQ(ini.ReadString("Score", "Name1", "fallback"), "fallback");
    EXPECT_EQ(ini.ReadInteger("Score", "Wins1", -5), -5);
    EXPECT_EQ(ini.ReadString("Score", "Name2", ""), "Петя");

    ASSERT_TRUE(ini.WriteString("Score", "Name2", "Коля"));
    ASSERT_TRUE(ini.WriteString("Score", "Name3", "Оля"));
    std::string expected = input;
    expected.replace(expected.find(Ansi("Петя")), 4, Ansi("Коля"));
    expected += Ansi("Name3=Оля\r\n");
    EXPECT_EQ(ini.ToBytes(), expected);

    // Once the program writes the key, the line holds what it wrote.
    ASSERT_TRUE(ini.WriteString("Score", "Name1", "Вася"));
    ini.WriteInteger("Score", "Wins1", 4);
    EXPECT_EQ(ini.ReadString("Score", "Name1", ""), "Вася");
    EXPECT_EQ(ini.ReadInteger("Score", "Wins1", -5), 4);
    EXPECT_EQ(ini.ToBytes().find('\x98'), std::string::npos);
}

// --- Hostile input -----------------------------------------------------------

TEST(IniRobust, MalformedFilesGiveTheFallbacks)
{
    // Each input either holds mGamerCard=9 where it can be found or not.
    const std::pair<std::string, int> cases[] = {
        {"mGamerCard=9", 6},                           // no section
        {"[Game\r\nmGamerCard=9", 6},                   // the header never closed
        {"[Game]\r\nmGamerCard 9", 6},                  // no '='
        {"[Game]\r\n;mGamerCard=9", 6},                 // a comment
        {"[Game]\r\n=9\r\n", 6},                        // no name
        {"[Game]\r\nmGamerCard\r\n", 6},
        {"]Game[\r\nmGamerCard=9", 6},
        {"[Game]]\r\nmGamerCard=9", 9},                 // text after the bracket is ignored
        {"[Game\r\n[Game]\r\nmGamerCard=9", 9},
        {"[Game]\r\n[[Game]]\r\nmGamerCard=9", 6},      // that section is "[Game"
        {Bytes("\0\0[Game]\n\0mGamerCard=9\n"), 6},
        {Bytes("\xFF\xFE\n[Game]\n\xFF\n mGamerCard=9\n\0"), 9},
    };
    for (const auto& [input, expected] : cases) {
        const TIniFile ini = TIniFile::FromBytes(input);
        EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), expected) << testing::PrintToString(input);
        EXPECT_EQ(ini.ToBytes(), WithCrLf(input)) << testing::PrintToString(input);
    }
}

TEST(IniRobust, RandomBytesParseAndSaveBackUnchanged)
{
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> byte(0, 255);
    // Mostly random bytes, with the characters that matter to the parser
    // made common so that headers, keys and line ends turn up.
    const char meaningful[] = "[]=;\r\n \t\0";
    std::string input(1 << 20, '\0');
    for (char& c : input)
        c = byte(random) < 64 ? meaningful[byte(random) % (sizeof meaningful - 1)] : static_cast<char>(byte(random));
    TIniFile ini = TIniFile::FromBytes(input);
    EXPECT_TRUE(ini.ToBytes() == WithCrLf(input));  // not EXPECT_EQ: a diff of megabytes takes minutes
    EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), 6);
    ini.WriteInteger("Game", "mGamerCard", 8);
    EXPECT_EQ(TIniFile::FromBytes(ini.ToBytes()).ReadInteger("Game", "mGamerCard", 6), 8);
}

TEST(IniRobust, HugeFilesAreReadWhole)
{
    // One line of 11 MB, and then a key after it.
    const std::size_t longSize = 11u << 20;
    std::string longLine = "[Game]\r\nmGamerCard=" + std::string(longSize, '7') + "\r\nZaRazStart=4";
    TIniFile ini = TIniFile::FromBytes(longLine);
    EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), 6);  // far beyond 32 bits
    const std::string value = ini.ReadValue("Game", "mGamerCard").value_or("");
    EXPECT_EQ(value.size(), longSize);
    EXPECT_EQ(value.find_first_not_of('7'), std::string::npos);
    EXPECT_EQ(ini.ReadInteger("Game", "ZaRazStart", 3), 4);
    longLine.clear();
    longLine.shrink_to_fit();

    // A million short lines (over 10 MB), the key looked for at the end.
    std::string manyLines = "[Score]\n";
    for (int i = 0; i < 1'000'000; ++i)
        manyLines += "Key" + std::to_string(i) + "=value\n";
    manyLines += "Name1=last\n";
    ASSERT_GT(manyLines.size(), 10u << 20);
    ini = TIniFile::FromBytes(manyLines);
    EXPECT_EQ(ini.ReadString("Score", "Name1", ""), "last");
    EXPECT_EQ(ini.ReadString("Score", "Key999999", ""), "value");
    ASSERT_TRUE(ini.WriteString("Score", "Name2", "next"));
    const std::string saved = ini.ToBytes();
    EXPECT_EQ(saved.size(), manyLines.size() + 1'000'002 + std::string("Name2=next\r\n").size());
    EXPECT_EQ(saved.substr(saved.size() - 24), "Name1=last\r\nName2=next\r\n");
}

TEST(IniRobust, FilesThatCannotBeReadLoadEmpty)
{
    TTempFolder folder;
    const fs::path fifo = folder.Path / "fifo.INI";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteBytes(folder.Path / "empty.INI", "");
    const fs::path paths[] = {folder.Path / "missing.INI", folder.Path, fifo, folder.Path / "empty.INI",
                              "/proc/self/mem"};
    for (const fs::path& path : paths) {
        const TIniFile ini = TIniFile::Load(path.string());  // a FIFO must not be waited on
        EXPECT_EQ(ini.ToBytes(), "") << path;
        EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), 6) << path;
    }
}

TEST(IniRobust, LoadTellsWhetherTheFileWasMissingReadOrUnreadable)
{
    TTempFolder folder;
    WriteBytes(folder.Path / "empty.INI", "");
    WriteBytes(folder.Path / "plain", "not a folder");
    ASSERT_EQ(::mkfifo((folder.Path / "fifo.INI").c_str(), 0600), 0);
    fs::create_directory(folder.Path / "folder.INI");
    fs::create_symlink(folder.Path / "nowhere", folder.Path / "dangling.INI");
    const std::pair<fs::path, TIniSource> cases[] = {
        {folder.Path / "missing.INI", TIniSource::Missing},
        {folder.Path / "dangling.INI", TIniSource::Missing},
        {folder.Path / "plain" / "kavenda3.INI", TIniSource::Missing},
        {folder.Path / "empty.INI", TIniSource::Read},
        {folder.Path / "fifo.INI", TIniSource::Unreadable},
        {folder.Path / "folder.INI", TIniSource::Unreadable},
    };
    for (const auto& [path, expected] : cases) {
        TIniSource source = TIniSource::Read;
        if (expected == TIniSource::Read)
            source = TIniSource::Missing;
        TIniFile::Load(path.string(), &source);
        EXPECT_EQ(static_cast<int>(source), static_cast<int>(expected)) << path;
    }
}

TEST(IniRobust, FilesLargerThanAMebibyteAreNotRead)
{
    // Up to the limit a file is read whole; beyond it not at all, however
    // large (the last one is sparse: 100 MB that take no room).
    TTempFolder folder;
    const std::string head = "[Game]\r\nmGamerCard=8\r\n";
    const std::pair<std::uintmax_t, TIniSource> cases[] = {
        {MaxIniFileSize, TIniSource::Read},
        {MaxIniFileSize + 1, TIniSource::TooLarge},
        {100u << 20, TIniSource::TooLarge},
    };
    for (const auto& [size, expected] : cases) {
        const fs::path path = folder.Path / "kavenda3.INI";
        WriteBytes(path, head);
        fs::resize_file(path, size);  // the rest NUL bytes, which make one opaque line
        TIniSource source = TIniSource::Missing;
        const TIniFile ini = TIniFile::Load(path.string(), &source);
        EXPECT_EQ(static_cast<int>(source), static_cast<int>(expected)) << size;
        EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), expected == TIniSource::Read ? 8 : 6) << size;
    }
}

TEST(IniRobust, ASaveNeverWritesMoreThanTheNextStartReads)
{
    // Lines of "k=" and LF ends, read, then written: CRLF while that fits
    // the limit, LF alone when only that does, nothing beyond it.
    const struct {
        std::size_t lines;
        const char* lineEnd;  // nullptr: the save is refused
    } cases[] = {
        {MaxIniFileSize / 4, "\r\n"},
        {MaxIniFileSize / 4 + 1, "\n"},
        {MaxIniFileSize / 3, "\n"},
        {MaxIniFileSize / 3 + 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string text;
        for (std::size_t i = 0; i < c.lines; ++i)
            text += "k=\n";
        const auto bytes = TIniFile::FromBytes(text).BytesWithinLimit();
        ASSERT_EQ(bytes.has_value(), c.lineEnd != nullptr);
        if (bytes) {
            EXPECT_LE(bytes->size(), MaxIniFileSize);
            EXPECT_EQ(bytes->size(), c.lines * (2 + std::string_view(c.lineEnd).size()));
            EXPECT_EQ(TIniFile::FromBytes(*bytes).ToBytes(), TIniFile::FromBytes(text).ToBytes());
        }
    }
}

// --- Files of other editors --------------------------------------------------

// UTF-16 code units of UTF-8 text (characters of the Basic Multilingual
// Plane only, which is all the tests need), each as two bytes.
std::string Utf16(std::string_view utf8, bool bigEndian)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xE0)
            c = lead & 0x0F, length = 3;
        else if (lead >= 0xC0)
            c = lead & 0x1F, length = 2;
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

TEST(IniEncodings, UnicodeFilesAndOldMacLineEndsAreReadAndWrittenBackAsWindows1251)
{
    // "И" is D0 98 in UTF-8: 0x98 has no character in Windows-1251.
    const std::string text = "[Game]\nmGamerCard=8\n[Score]\nName1=Иван\nName2=Вася №1\n";
    const std::string crlf = Replaced(text, "\n", "\r\n");
    const std::string saved = Replaced(Ansi(Replaced(text, "mGamerCard=8\n", "mGamerCard=8\nZaRazStart=4\n")), "\n", "\r\n");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8", text},
        {"UTF-8 with a byte-order mark, CRLF", "\xEF\xBB\xBF" + crlf},
        {"UTF-16 LE with a byte-order mark", "\xFF\xFE" + Utf16(crlf, false)},
        {"UTF-16 BE with a byte-order mark", "\xFE\xFF" + Utf16(text, true)},
        {"Windows-1251, CR only", Replaced(Ansi(text), "\n", "\r")},
        {"UTF-8, CR only", Replaced(text, "\n", "\r")},
        {"Windows-1251, CRLF", Ansi(crlf)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TIniFile ini = TIniFile::FromBytes(c.bytes);
        EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), 8);
        EXPECT_EQ(ini.ReadString("Score", "Name1", ""), "Иван");
        EXPECT_EQ(ini.ReadString("Score", "Name2", ""), "Вася №1");
        ASSERT_TRUE(ini.WriteString("Game", "ZaRazStart", "4"));
        // One [Game] (a byte-order mark does not hide it), every line back
        // in Windows-1251 with CRLF.
        EXPECT_EQ(ini.ToBytes(), saved);
    }
}

TEST(IniEncodings, CharactersWindows1251LacksReadAsTheyAreAndAreSavedAsQuestionMarks)
{
    // LF, CRLF and the old Macintosh CR: the line is found by its key however
    // it ends, and read as the file has it.
    const struct {
        const char* what;
        std::string lineEnd;
    } cases[] = {{"LF", "\n"}, {"CRLF", "\r\n"}, {"CR", "\r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTempFolder folder;
        const fs::path path = folder.Path / "kavenda3.INI";
        WriteBytes(path, Replaced("[Game]\nmGamerCard=8\n[Score]\nName1= Őrs \nName2=Вася\n", "\n", c.lineEnd));
        TIniFile ini = TIniFile::Load(path.string());
        EXPECT_TRUE(ini.LinesLost());
        EXPECT_EQ(ini.ReadInteger("Game", "mGamerCard", 6), 8);
        EXPECT_EQ(ini.ReadString("Score", "Name1", ""), "Őrs");
        EXPECT_EQ(ini.ReadString("Score", "Name2", ""), "Вася");
        ini.WriteInteger("Game", "mGamerCard", 9);
        ini.Save(path.string());
        EXPECT_EQ(ReadBytes(path), Ansi("[Game]\r\nmGamerCard=9\r\n[Score]\r\nName1= ?rs \r\nName2=Вася\r\n"));
        EXPECT_EQ(FolderListing(folder.Path), std::vector<std::string>{"kavenda3.INI"});
    }
}

// --- Saving ------------------------------------------------------------------

// The file holds the players' password hashes: nobody else reads a new one,
// whatever the umask lets through; a umask that takes from the owner too is
// followed.
TEST(IniSave, NewFileIsItsOwnersAloneWithinTheUmask)
{
    const std::pair<mode_t, mode_t> cases[] = {{022, 0600}, {027, 0600}, {077, 0600}, {0, 0600}, {0277, 0400}};
    for (const auto& [mask, mode] : cases) {
        TTempFolder folder;
        const fs::path path = folder.Path / "kavenda3.INI";
        TIniFile ini;
        ini.WriteInteger("Game", "mGamerCard", 6);
        {
            ScopedUmask umask(mask);
            ini.Save(path.string());
        }
        EXPECT_EQ(ReadBytes(path), "[Game]\r\nmGamerCard=6\r\n");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mask;
        EXPECT_EQ(FolderListing(folder.Path), std::vector<std::string>{"kavenda3.INI"});
    }
}

TEST(IniSave, ReplacesTheOldFileKeepingItsMode)
{
    for (const mode_t mode : {0600, 0664, 0640}) {
        TTempFolder folder;
        const fs::path path = folder.Path / "kavenda3.INI";
        WriteBytes(path, "[Game]\nmGamerCard=6\n; mine\n");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        TIniFile ini = TIniFile::Load(path.string());
        ini.WriteInteger("Game", "mGamerCard", 8);
        ini.Save(path.string());
        EXPECT_EQ(ReadBytes(path), "[Game]\r\nmGamerCard=8\r\n; mine\r\n");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(FolderListing(folder.Path), std::vector<std::string>{"kavenda3.INI"});
    }
}

TEST(IniSave, SymbolicLinkStaysALink)
{
    TTempFolder folder;
    fs::create_directory(folder.Path / "real");
    const fs::path real = folder.Path / "real" / "kavenda3.INI";
    const fs::path link = folder.Path / "kavenda3.INI";
    WriteBytes(real, "[Game]\r\nmGamerCard=6\r\n");
    fs::create_symlink(real, link);
    TIniFile ini = TIniFile::Load(link.string());
    ini.WriteInteger("Game", "mGamerCard", 4);
    ini.Save(link.string());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "[Game]\r\nmGamerCard=4\r\n");
    EXPECT_EQ(FolderListing(folder.Path / "real"), std::vector<std::string>{"kavenda3.INI"});
}

void ExpectSaveFails(const TIniFile& ini, const std::string& path, const std::string& fullPath)
{
    try {
        ini.Save(path);
        ADD_FAILURE() << "saved to " << path;
    } catch (const EIniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + fullPath);
    }
}

constexpr uid_t Nobody = 65534;

// The mode and kind of what a path names, and where it points when it is a link.
struct TEntryState {
    mode_t Mode = 0;
    uid_t Owner = 0;
    std::string Bytes;  // of a regular file
    std::string LinkTo;
    bool operator==(const TEntryState&) const = default;
};

TEntryState EntryState(const fs::path& path)
{
    TEntryState state;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return state;
    state.Mode = st.st_mode;
    state.Owner = st.st_uid;
    if (S_ISREG(st.st_mode))
        state.Bytes = ReadBytes(path);
    if (S_ISLNK(st.st_mode))
        state.LinkTo = fs::read_symlink(path).string();
    return state;
}

TEST(IniSave, LinksOfOursToRegularFilesOfOursAreFollowedKeepingTheMode)
{
    // A link to a link to the file, one of them relative: the file is
    // replaced, the links stay as they were, and a 0600 file stays 0600.
    TTempFolder folder;
    fs::create_directories(folder.Path / "real" / "deep");
    const fs::path real = folder.Path / "real" / "deep" / "kavenda3.INI";
    WriteBytes(real, "[Game]\r\nmGamerCard=6\r\n");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink("deep/kavenda3.INI", folder.Path / "real" / "middle");
    fs::create_symlink(folder.Path / "real" / "middle", folder.Path / "kavenda3.INI");
    TIniFile ini;
    ini.WriteInteger("Game", "mGamerCard", 4);
    ini.Save((folder.Path / "kavenda3.INI").string());
    EXPECT_EQ(ReadBytes(real), "[Game]\r\nmGamerCard=4\r\n");
    EXPECT_EQ(EntryState(real).Mode, S_IFREG | 0600);
    EXPECT_EQ(fs::read_symlink(folder.Path / "kavenda3.INI"), folder.Path / "real" / "middle");
    EXPECT_EQ(fs::read_symlink(folder.Path / "real" / "middle"), "deep/kavenda3.INI");
    EXPECT_EQ(FolderListing(folder.Path / "real" / "deep"), std::vector<std::string>{"kavenda3.INI"});
}

TEST(IniSave, LinksToAnythingButARegularFileOfOursAreRefused)
{
    // The save fails naming the link, and nothing it points to, directly
    // or through other links, changes in kind, mode, owner or contents.
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        bool needsRoot;
    } cases[] = {
        {"fifo", false},         // a FIFO
        {"device", true},        // a device node like /dev/null (only root may make one)
        {"folder", false},       // a folder
        {"dangling", false},     // a link to nothing
        {"loop", false},         // links pointing at each other
        {"chain-to-fifo", false},  // a link to a link to a FIFO
        {"foreign-link", true},  // a link of another user to a file of ours
        {"foreign-file", true},  // a link of ours to a file of another user
        {"foreign-middle", true},  // of a chain of links, one is another user's
    };
    for (const auto& c : cases) {
        if (c.needsRoot && !root)
            continue;
        TTempFolder folder;
        const fs::path link = folder.Path / "kavenda3.INI";
        const fs::path target = folder.Path / "target";
        const std::string what = c.what;
        WriteBytes(folder.Path / "mine", "[Game]\r\nmGamerCard=6\r\n");
        ASSERT_EQ(::chmod((folder.Path / "mine").c_str(), 0600), 0);
        if (what == "fifo" || what == "chain-to-fifo") {
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        } else if (what == "device") {
            ASSERT_EQ(::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        } else if (what == "folder") {
            fs::create_directory(target);
        } else if (what == "loop") {
            fs::create_symlink(link, target);
        } else if (what == "foreign-link" || what == "foreign-middle") {
            fs::create_symlink(folder.Path / "mine", target);  // ours
        } else if (what == "foreign-file") {
            WriteBytes(target, "[Game]\r\nmGamerCard=6\r\n");
            ASSERT_EQ(::chown(target.c_str(), Nobody, Nobody), 0);
        }
        if (what == "chain-to-fifo" || what == "foreign-middle") {
            fs::create_symlink(target, folder.Path / "middle");
            fs::create_symlink(folder.Path / "middle", link);
            if (what == "foreign-middle") {
                ASSERT_EQ(::lchown((folder.Path / "middle").c_str(), Nobody, Nobody), 0);
            }
        } else {
            fs::create_symlink(target, link);
            if (what == "foreign-link") {
                ASSERT_EQ(::lchown(link.c_str(), Nobody, Nobody), 0);
            }
        }
        const std::vector<std::string> listing = FolderListing(folder.Path);
        std::vector<TEntryState> before;
        for (const std::string& name : listing)
            before.push_back(EntryState(folder.Path / name));

        TIniFile ini;
        ini.WriteInteger("Game", "mGamerCard", 9);
        {
            SCOPED_TRACE(what);
            ExpectSaveFails(ini, link.string(), link.string());
        }
        EXPECT_EQ(FolderListing(folder.Path), listing) << what;
        for (std::size_t i = 0; i < listing.size(); ++i)
            EXPECT_TRUE(EntryState(folder.Path / listing[i]) == before[i]) << what << ": " << listing[i];
    }
}

TEST(IniSave, OnlyARegularFileIsReplaced)
{
    // Special files in the file's own place: the save fails and they stay.
    TTempFolder folder;
    const fs::path fifo = folder.Path / "fifo.INI";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0640), 0);
    std::vector<fs::path> paths{fifo};
    if (::geteuid() == 0) {
        const fs::path device = folder.Path / "device.INI";
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        paths.push_back(device);
    }
    TIniFile ini;
    ini.WriteInteger("Game", "mGamerCard", 9);
    for (const fs::path& path : paths) {
        const TEntryState before = EntryState(path);
        ExpectSaveFails(ini, path.string(), path.string());
        EXPECT_TRUE(EntryState(path) == before) << path;
    }
    EXPECT_EQ(FolderListing(folder.Path).size(), paths.size());
}

TEST(IniSave, FolderThatCannotBeWrittenThrowsNamingTheFile)
{
    // Tests run as root, whom permission bits do not stop; these places
    // cannot take a file whoever asks.
    TTempFolder folder;
    WriteBytes(folder.Path / "plain", "not a folder");
    fs::create_directories(folder.Path / "taken.INI" / "inside");
    const fs::path paths[] = {
        folder.Path / "missing" / "kavenda3.INI",  // no such folder
        folder.Path / "plain" / "kavenda3.INI",    // the "folder" is a file
        folder.Path / "taken.INI",                 // a folder where the file should be
        "/proc/kavenda3.INI",
    };
    TIniFile ini;
    ini.WriteInteger("Game", "mGamerCard", 6);
    for (const fs::path& path : paths)
        ExpectSaveFails(ini, path.string(), path.string());
    EXPECT_EQ(FolderListing(folder.Path), (std::vector<std::string>{"plain", "taken.INI"}));
    EXPECT_EQ(ReadBytes(folder.Path / "plain"), "not a folder");
}

TEST(IniSave, ReadOnlyFileIsNotReplaced)
{
    TTempFolder folder;
    const fs::path path = folder.Path / "kavenda3.INI";
    const std::string old = "[Game]\r\nmGamerCard=6\r\n";
    WriteBytes(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    TIniFile ini = TIniFile::Load(path.string());
    ini.WriteInteger("Game", "mGamerCard", 9);
    if (::geteuid() != 0) {
        ExpectSaveFails(ini, path.string(), path.string());
    } else {
        // Root may write anything, so the save is tried by an ordinary user
        // who owns the folder and the file.
        constexpr uid_t nobody = 65534;
        ASSERT_EQ(::chown(folder.Path.c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(3);
            try {
                ini.Save(path.string());
                ::_exit(1);
            } catch (const EIniWriteError& error) {
                ::_exit(std::string(error.what()) == "Unable to write to " + path.string() ? 0 : 2);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: wrong message, 3: could not become nobody";
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderListing(folder.Path), std::vector<std::string>{"kavenda3.INI"});
}

TEST(IniSave, RelativePathIsNamedInFullInTheMessage)
{
    TTempFolder folder;
    const fs::path oldCwd = fs::current_path();
    fs::current_path(folder.Path);
    TIniFile ini;
    ini.WriteInteger("Game", "mGamerCard", 6);
    ExpectSaveFails(ini, "missing/kavenda3.INI", (folder.Path / "missing" / "kavenda3.INI").string());
    ini.Save("kavenda3.INI");
    fs::current_path(oldCwd);
    EXPECT_EQ(ReadBytes(folder.Path / "kavenda3.INI"), "[Game]\r\nmGamerCard=6\r\n");
}

TEST(IniSave, WriteCutShortLeavesTheOldFileWhole)
{
    // A file size limit stops even root's writes part way, as a full disk
    // would; the signal it raises is ignored so that write() reports it.
    TTempFolder folder;
    const fs::path path = folder.Path / "kavenda3.INI";
    const std::string old = "[Game]\r\nmGamerCard=6\r\n";
    WriteBytes(path, old);
    TIniFile ini = TIniFile::Load(path.string());
    ASSERT_TRUE(ini.WriteString("Game", "AI1Name", std::string(64 * 1024, 'x')));

    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectSaveFails(ini, path.string(), path.string());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderListing(folder.Path), std::vector<std::string>{"kavenda3.INI"});
}

TEST(IniSave, ClearsAwayUnfinishedSavesOfTheFileAndNothingElse)
{
    // A save killed part way leaves its temporary file; the next save of the
    // same file removes it, and keeps everything that might be anyone else's.
    TTempFolder folder;
    const fs::path path = folder.Path / "kavenda3.INI";
    WriteBytes(path, "[Game]\r\nmGamerCard=6\r\n");
    const struct {
        const char* name;
        const char* what;  // "file", "held" (a save holds it), "link", "folder", "linked" (a second name), "foreign"
        bool removed;
    } cases[] = {
        {"kavenda3.INI.saving-Ab3dE9", "file", true},
        {"kavenda3.INI.saving-000000", "file", true},
        {"kavenda3.INI.saving-zzzzzz", "file", true},
        {"kavenda3.INI.saving-held01", "held", false},
        {"kavenda3.INI.saving-link01", "link", false},
        {"kavenda3.INI.saving-dir001", "folder", false},
        {"kavenda3.INI.saving-hard01", "linked", false},
        {"kavenda3.INI.saving-other1", "foreign", false},
        {"kavenda3.INI.backup", "file", false},
        {"kavenda3.INI.Ab3dE9", "file", false},
        {"kavenda3.INI.saving-Ab3dE", "file", false},
        {"kavenda3.INI.saving-Ab3dE9x", "file", false},
        {"kavenda3.INI.saving-Ab3d_9", "file", false},
        {"kavenda3.INI.saving-Ab3d\xD0\x99", "file", false},
        {"kavenda3.ini.saving-Ab3dE9", "file", false},
        {"other.INI.saving-Ab3dE9", "file", false},
        {"saving-Ab3dE9", "file", false},
    };
    fs::create_directory(folder.Path / "elsewhere");
    WriteBytes(folder.Path / "elsewhere" / "target", "pointed at");
    std::vector<std::string> kept{"elsewhere", "kavenda3.INI"};
    int held = -1;
    for (const auto& c : cases) {
        const fs::path entry = folder.Path / c.name;
        const std::string what = c.what;
        if (what == "link") {
            fs::create_symlink(folder.Path / "elsewhere" / "target", entry);
        } else if (what == "folder") {
            fs::create_directory(entry);
        } else {
            WriteBytes(entry, "[Game]\r\nmGam");
            if (what == "held") {
                held = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_EQ(::flock(held, LOCK_EX), 0);
            } else if (what == "linked") {
                fs::create_hard_link(entry, folder.Path / "elsewhere" / "second name");
            } else if (what == "foreign") {
                // Only root can make a file that is someone else's.
                if (::geteuid() != 0)
                    continue;
                ASSERT_EQ(::chown(entry.c_str(), 65534, 65534), 0);
            }
        }
        if (!c.removed)
            kept.push_back(c.name);
    }

    TIniFile ini = TIniFile::Load(path.string());
    ini.WriteInteger("Game", "mGamerCard", 8);
    ini.Save(path.string());
    ::close(held);

    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(FolderListing(folder.Path), kept);
    EXPECT_EQ(ReadBytes(path), "[Game]\r\nmGamerCard=8\r\n");
    EXPECT_EQ(ReadBytes(folder.Path / "elsewhere" / "target"), "pointed at");
    EXPECT_EQ(ReadBytes(folder.Path / "elsewhere" / "second name"), "[Game]\r\nmGam");
}

}  // namespace
