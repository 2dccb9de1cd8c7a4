// The options' control values, the settings file, and applying and restoring
// the settings.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/untCodePage.h"
#include "tests/game/EngineFixture.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "players/untPasswords.h"
#include "players/untPlayerName.h"
#include "players/untTop.h"
#include "settings/untIniFile.h"
#include "base/untOptions.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"

namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------------ helpers

// A folder of its own for every test, removed afterwards.

std::string ReadBytes(const std::string& path)
{
    // Binary mode returns CR and NUL bytes exactly as stored, so byte-for-byte comparisons see
    // line ends and stray control bytes; a file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes UTF-8 text with '\n' line ends as the settings file has it:
// Windows-1251 with CRLF.
void WriteIni(const std::string& path, const std::string& utf8)
{
    std::string ansi;
    // ASSERT_TRUE fails the current test when the text holds a character Windows-1251 lacks;
    // inside a void helper it only returns from WriteIni, so the calling test goes on and reports
    // later mismatches too.
    ASSERT_TRUE(Utf8ToAnsi(utf8, ansi));
    std::string crlf;
    // A CR goes before every LF, so "a\nb\n" becomes "a\r\nb\r\n"; a CR already in the text is
    // kept as it stands, which lets a test plant a stray CR inside a value.
    for (const char c : ansi) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    // The stream is a temporary, flushed and closed at the end of the statement, so the file is
    // complete before the next line loads it.
    std::ofstream(path, std::ios::binary) << crlf;
}

// The file as UTF-8 text with '\n' line ends.
std::string ReadIni(const std::string& path)
{
    std::string utf8;
    // EXPECT rather than ASSERT: a failed conversion is reported, but whatever text was produced
    // is still returned to the caller.
    EXPECT_TRUE(AnsiToUtf8(ReadBytes(path), utf8));
    std::string text;
    // Every CR is dropped, not only the ones before an LF, so a CR inside a value vanishes here
    // too; checks that must see such bytes use ReadBytes instead.
    for (const char c : utf8)
        if (c != '\r')
            text += c;
    return text;
}

// The lines of the file: section headers as "[Name]", keys by name alone.
std::vector<std::string> Layout(const std::string& path)
{
    std::vector<std::string> layout;
    std::istringstream lines(ReadIni(path));
    // Blank lines are skipped, a header is kept whole, and a key line is cut at its first '=', so
    // "Wins1=5" gives "Wins1"; a line with no '=' is kept whole because find returns npos.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            layout.push_back(line.front() == '[' ? line : line.substr(0, line.find('=')));
    return layout;
}

// The value of a key as the file holds it; nullopt when it is not there.
std::optional<std::string> FileValue(const std::string& path, const std::string& section, const std::string& key)
{
    // Reads through the program's own ini parser, so the result is what a later load would see,
    // not a raw text search; a missing section or key gives nullopt.
    return TIniFile::Load(path).ReadValue(section, key);
}

// The fifty keys of the player list, record by record.
std::vector<std::string> ScoreKeys()
{
    // The header comes first, then ten records with their keys always in the order Name, Pass,
    // Wins, Loses, Games: 51 entries, with all of row 1 before row 2.
    std::vector<std::string> keys{"[Score]"};
    for (int row = 1; row <= 10; ++row)
        for (const char* prefix : {"Name", "Pass", "Wins", "Loses", "Games"})
            keys.push_back(prefix + std::to_string(row));
    return keys;
}

// Each list is a section header followed by its keys in the order a fresh save writes them; tests
// join them to describe a whole expected file layout.
const std::vector<std::string> GameKeys{"[Game]",         "mGamerCard",   "ZaRazStart",
                                        "HintBySelecting", "AskBreakGame", "AILevel"};
const std::vector<std::string> ViewKeys{"[View]",     "DoSort",     "ByMast",      "ByDost",
                                        "OtdelKozir", "Table",      "Ramka",       "TopOnStart",
                                        "ShowCardCounts", "WindowWidth", "WindowHeight", "WindowMaximized"};
const std::vector<std::string> AnimateKeys{"[Animate]",        "AnimateMoving", "CadrSec", "MoveVelocity",
                                           "AnimatePerevorot", "mIntTrans",     "AnimateSelecting",
                                           "ComputerPause"};
const std::vector<std::string> AdvKeys{"[Adv]",         "SoundEnabled",  "AutoOnFly",
                                       "MouseStopDelay", "AutoOnSelfFly", "ShowHoverCountdown", "Language"};

// The parts are concatenated in argument order and duplicates are kept, so the result mirrors the
// file line for line.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What the window does with the options: apply them, then let the engine
// follow what changed.
void ApplyAndFollow()
{
    // ApplyOptions copies the controls into the settings and returns what changed, including
    // DealingRulesChanged; FollowOptions on the global game then acts on it. The tests show the
    // rule-change question and the window colour come only from that second step.
    CardGame.FollowOptions(ApplyOptions());
}

// Each test gets its own temporary folder holding the settings path, and for the test's length the
// global CardTable points at the fixture's headless table, so the messages, answers and animation
// interval the code sends to the window can be inspected.
class OptionsFile : public ::testing::Test {
protected:
    THeadlessTable table;
    TWindowOps* previousTable = nullptr;
    TTempFolder folder;
    std::string path = folder.File("kavenda3.INI");

    void SetUp() override
    {
        // Settings, the player list, the seats and the controls are global; resetting them here
        // and again in TearDown keeps one test's changes from reaching the next. The old table
        // pointer is saved so TearDown can put it back.
        ResetProgramState();
        previousTable = CardTable;
        CardTable = &table;
    }
    void TearDown() override
    {
        // The pointer is put back before the table member is destroyed, so no global is left
        // pointing at it after the fixture ends.
        CardTable = previousTable;
        ResetProgramState();
    }
};

// -------------------------------------------------------------- key names

TEST(OptionKeys, KeyNameCutsTheTwoLetterPrefix)
{
    // KeyName drops the first two characters whatever they are: "abc" leaves "c", and a name of
    // two characters or fewer gives an empty key.
    const std::pair<const char*, const char*> cases[] = {
        {"semGamerCard", "mGamerCard"}, {"semIntTrans", "mIntTrans"}, {"cbHintBySelecting", "HintBySelecting"},
        {"cdTable", "Table"},           {"rbByDost", "ByDost"},       {"edAI1Name", "AI1Name"},
        {"tsGame", "Game"},             {"tsAdv", "Adv"},             {"abc", "c"},
        {"ab", ""},                     {"a", ""},                    {"", ""},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(KeyName(name), key) << name;
}

// ------------------------------------------------------ the control values

TEST(OptionValuesModel, ANewObjectHoldsWhatTheSettingsHoldAtStart)
{
    // A default-constructed object must already hold the startup values, so TOptionValues{} serves
    // elsewhere as the picture of an untouched dialog.
    const TOptionValues fresh;
    EXPECT_EQ(fresh.semGamerCard.Value(), 6);
    EXPECT_EQ(fresh.seZaRazStart.Value(), 3);
    EXPECT_EQ(fresh.edAI1Name, "Бивис");
    EXPECT_EQ(fresh.edAI2Name, "Батхед");
    EXPECT_TRUE(fresh.cbDoSort && !fresh.rbByMast() && fresh.rbByDost() && fresh.cbOtdelKozir);
    EXPECT_EQ(fresh.cdTable, 128u);
    EXPECT_EQ(fresh.cdRamka, 16711935u);
    EXPECT_EQ(fresh.seCadrSec.Value(), 25);
    EXPECT_EQ(fresh.seMoveVelocity.Value(), 400);
    EXPECT_EQ(fresh.semIntTrans.Value(), 12);
    EXPECT_EQ(fresh.seMouseStopDelay.Value(), 1);
    EXPECT_EQ(fresh.seComputerPause.Value(), 0);
    EXPECT_FALSE(fresh.cbAutoOnSelfFly);
    EXPECT_TRUE(fresh.cbShowCardCounts && fresh.cbShowHoverCountdown);

    // Every other control too: the settings' defaults put into the controls.
    ResetProgramState();
    // A few controls are disturbed after a reset, and RestoreOptions must fill every control back
    // from the settings; comparing the whole object with a fresh one proves the two agree on every
    // default, not only on the fields checked above.
    OptionValues.semGamerCard.SetValue(99);
    OptionValues.cbSoundEnabled = false;
    OptionValues.cbAnimateSelecting = false;
    RestoreOptions();
    EXPECT_EQ(OptionValues, fresh);
    // This test has no fixture, so it resets the global state itself before it ends.
    ResetProgramState();
}

TEST(OptionValuesModel, SpinEditsHaveTheirLimits)
{
    // semGamerCard is the only spin without limits, reported as minimum and maximum 0 with
    // HasLimits false; every other spin has a range it clamps to.
    const struct {
        const char* name;
        int min, max;
        bool limited;
    } cases[] = {
        {"semGamerCard", 0, 0, false}, {"seZaRazStart", 1, 6, true},     {"seCadrSec", 1, 30, true},
        {"seMoveVelocity", 1, 2000, true}, {"semIntTrans", 1, 40, true}, {"seMouseStopDelay", 1, 10, true},
        {"seComputerPause", 0, 1500, true},
    };
    const TOptionValues values;
    for (const auto& c : cases) {
        const TSpinValue& spin = values.Spin(c.name);
        EXPECT_EQ(spin.MinValue(), c.min) << c.name;
        EXPECT_EQ(spin.MaxValue(), c.max) << c.name;
        EXPECT_EQ(spin.HasLimits(), c.limited) << c.name;
        // The pause moves by tenths of a second; every other spin by one.
        EXPECT_EQ(OptionControl(c.name).Step, std::string_view(c.name) == "seComputerPause" ? 100 : 1) << c.name;
    }
}

TEST(OptionValuesModel, ValuesOutsideTheLimitsGoToTheNearerLimit)
{
    const struct {
        const char* name;
        int set, held;
    } cases[] = {
        {"seZaRazStart", 9, 6},           {"seZaRazStart", 0, 1},           {"seZaRazStart", 4, 4},
        {"seZaRazStart", INT_MIN, 1},     {"seCadrSec", 0, 1},              {"seCadrSec", 31, 30},
        {"seCadrSec", 30, 30},            {"seMoveVelocity", 5000, 2000},   {"seMoveVelocity", -7, 1},
        {"seMoveVelocity", 1, 1},         {"seMoveVelocity", 2000, 2000},   {"semIntTrans", 41, 40},
        {"semIntTrans", 0, 1},            {"seMouseStopDelay", 11, 10},     {"seMouseStopDelay", 0, 1},
        {"semGamerCard", 0, 0},           {"semGamerCard", -5, -5},         {"semGamerCard", 20, 20},
        {"semGamerCard", INT_MIN, INT_MIN}, {"semGamerCard", INT_MAX, INT_MAX},
        {"seComputerPause", -100, 0},     {"seComputerPause", 1600, 1500},  {"seComputerPause", 700, 700},
    };
    // A fresh object per case keeps earlier cases apart. Values past a limit become that limit:
    // seZaRazStart set to 9 holds 6 and INT_MIN holds 1, while the unlimited semGamerCard keeps
    // even INT_MIN and INT_MAX.
    for (const auto& c : cases) {
        TOptionValues values;
        values.Spin(c.name).SetValue(c.set);
        EXPECT_EQ(values.Spin(c.name).Value(), c.held) << c.name << " set to " << c.set;
    }
}

TEST(OptionValuesModel, TypedTextIsANumberOrTheLowerLimit)
{
    const struct {
        const char* name;
        const char* text;
        int held;
    } cases[] = {
        {"seZaRazStart", "5", 5},       {"seZaRazStart", " 4 ", 4},        {"seZaRazStart", "+3", 3},
        {"seZaRazStart", "7", 6},       {"seZaRazStart", "-2", 1},         {"seZaRazStart", "abc", 1},
        {"seZaRazStart", "", 1},        {"seZaRazStart", "2a", 1},         {"seZaRazStart", "+-2", 1},
        {"seZaRazStart", "+", 1},       {"seZaRazStart", "99999999999", 1}, {"seMoveVelocity", "1e3", 1},
        {"seMoveVelocity", "0x10", 1},  {"seMoveVelocity", "1 500", 1},    {"seMoveVelocity", "1500", 1500},
        {"semGamerCard", "x", 0},       {"semGamerCard", "-5", -5},        {"semGamerCard", "36", 36},
        {"seCadrSec", "\t12", 12},     {"semGamerCard", "+-2", 0},      {"semGamerCard", "- 2", 0},
    };
    // The cases give the parse rule: surrounding spaces or a tab are trimmed, one leading sign is
    // allowed, then only digits. Anything else, including empty text, "1e3", "0x10", an inner
    // space, "+-2" or a number too big for int, gives the lower limit (0 for semGamerCard); a
    // valid number is then clamped, so "7" holds 6 and "-2" holds 1.
    for (const auto& c : cases) {
        TOptionValues values;
        values.Spin(c.name).SetText(c.text);
        EXPECT_EQ(values.Spin(c.name).Value(), c.held) << c.name << " typed \"" << c.text << '"';
    }
}

TEST(OptionValuesModel, TheSortRadioButtonsExcludeEachOtherOnlyWhenChecked)
{
    // Each step: which button, checked or not, and the pair afterwards.
    const struct {
        const char* button;
        bool checked;
        bool byMast, byDost;
    } steps[] = {
        {"rbByMast", true, true, false},  {"rbByMast", true, true, false},   {"rbByDost", true, false, true},
        {"rbByDost", false, false, false}, {"rbByMast", false, false, false}, {"rbByMast", true, true, false},
        {"rbByDost", false, true, false}, {"rbByMast", false, false, false}, {"rbByDost", true, false, true},
        {"rbByMast", false, false, true},
    };
    // Checking one sort button clears the other, but unchecking one never checks the other, so
    // both may be off. For example, ByMast on gives (true,false), then ByDost on gives
    // (false,true), then ByDost off gives (false,false). Flag reads the same pair by name.
    TOptionValues values;
    for (const auto& step : steps) {
        values.SetFlag(step.button, step.checked);
        EXPECT_EQ(values.rbByMast(), step.byMast) << step.button << ' ' << step.checked;
        EXPECT_EQ(values.rbByDost(), step.byDost) << step.button << ' ' << step.checked;
        EXPECT_EQ(values.Flag("rbByMast"), step.byMast);
        EXPECT_EQ(values.Flag("rbByDost"), step.byDost);
    }
    // The typed setters follow the same rule.
    values.SetByMast(true);
    EXPECT_TRUE(values.rbByMast() && !values.rbByDost());
    values.SetByDost(true);
    EXPECT_TRUE(!values.rbByMast() && values.rbByDost());
    values.SetByDost(false);
    EXPECT_TRUE(!values.rbByMast() && !values.rbByDost());
}

TEST(OptionValuesModel, EveryControlOfTheTableIsReachedByNameAndOnlyThatOne)
{
    // Each check name is paired with a pointer to its member; flipping it by name must change that
    // member and no other, which comparing the whole object with one flipped directly proves.
    const std::pair<const char*, bool TOptionValues::*> checks[] = {
        {"cbHintBySelecting", &TOptionValues::cbHintBySelecting},
        {"cbAskBreakGame", &TOptionValues::cbAskBreakGame},
        {"cbDoSort", &TOptionValues::cbDoSort},
        {"cbOtdelKozir", &TOptionValues::cbOtdelKozir},
        {"cbTopOnStart", &TOptionValues::cbTopOnStart},
        {"cbAnimateMoving", &TOptionValues::cbAnimateMoving},
        {"cbAnimatePerevorot", &TOptionValues::cbAnimatePerevorot},
        {"cbAnimateSelecting", &TOptionValues::cbAnimateSelecting},
        {"cbSoundEnabled", &TOptionValues::cbSoundEnabled},
        {"cbAutoOnFly", &TOptionValues::cbAutoOnFly},
        {"cbAutoOnSelfFly", &TOptionValues::cbAutoOnSelfFly},
        {"cbShowCardCounts", &TOptionValues::cbShowCardCounts},
        {"cbShowHoverCountdown", &TOptionValues::cbShowHoverCountdown},
    };
    const std::pair<const char*, TSpinValue TOptionValues::*> spins[] = {
        {"semGamerCard", &TOptionValues::semGamerCard},     {"seZaRazStart", &TOptionValues::seZaRazStart},
        {"seCadrSec", &TOptionValues::seCadrSec},           {"seMoveVelocity", &TOptionValues::seMoveVelocity},
        {"semIntTrans", &TOptionValues::semIntTrans},       {"seMouseStopDelay", &TOptionValues::seMouseStopDelay},
        {"seComputerPause", &TOptionValues::seComputerPause},
    };
    // The count starts at 2 for rbByMast and rbByDost; the loops add one per check, spin and
    // choice, then four for the text and colour controls, and the sum must equal
    // OptionControls.size(), so a control added to the table without a binding tested here fails.
    int count = 2;  // the two radio buttons, checked above
    for (const auto& [name, member] : checks) {
        TOptionValues values, expected;
        values.SetFlag(name, !(values.*member));
        expected.*member = !(expected.*member);
        EXPECT_EQ(values, expected) << name << " reaches its own member and no other";
        EXPECT_EQ(values.Flag(name), expected.*member) << name;
        EXPECT_EQ(OptionControl(name).Kind, TControlKind::Check) << name;
        ++count;
    }
    for (const auto& [name, member] : spins) {
        TOptionValues values;
        // Spin hands back a reference into the object, checked by address, so a change made
        // through it edits the member itself.
        EXPECT_EQ(&values.Spin(name), &(values.*member)) << name;
        EXPECT_EQ(OptionControl(name).Kind, TControlKind::Spin) << name;
        ++count;
    }
    TOptionValues values;
    for (const auto& [name, member] : {std::pair{"coAILevel", &TOptionValues::coAILevel},
                                       std::pair{"coLanguage", &TOptionValues::coLanguage}}) {
        // The two choice controls are also reached through Spin, so they share the spin's value,
        // limits and clamping.
        EXPECT_EQ(&values.Spin(name), &(values.*member)) << name;
        EXPECT_EQ(OptionControl(name).Kind, TControlKind::Choice) << name;
        ++count;
    }
    EXPECT_EQ(&values.Text("edAI1Name"), &values.edAI1Name);
    EXPECT_EQ(&values.Text("edAI2Name"), &values.edAI2Name);
    EXPECT_EQ(&values.Colour("cdTable"), &values.cdTable);
    EXPECT_EQ(&values.Colour("cdRamka"), &values.cdRamka);
    values.cdRamka = 42;
    // as_const picks the const overloads, which must reach the same member: a value written
    // directly reads back through them.
    EXPECT_EQ(std::as_const(values).Colour("cdRamka"), 42u);
    EXPECT_EQ(&std::as_const(values).Text("edAI2Name"), &values.edAI2Name);
    count += 4;
    EXPECT_EQ(count, static_cast<int>(OptionControls.size())) << "every control of the table is bound";

    // Names of another kind, or of no control at all.
    EXPECT_THROW(values.Spin("cbDoSort"), std::invalid_argument);
    EXPECT_THROW(values.Flag("seCadrSec"), std::invalid_argument);
    EXPECT_THROW(values.SetFlag("edAI1Name", true), std::invalid_argument);
    EXPECT_THROW(values.Text("cdTable"), std::invalid_argument);
    EXPECT_THROW(values.Colour("rbByMast"), std::invalid_argument);
    EXPECT_THROW(OptionControl("seNoSuchThing"), std::invalid_argument);
}

// ----------------------------------------------------------- the file read

TEST_F(OptionsFile, WithoutAFileEverythingKeepsItsDefault)
{
    // A missing file is not an error for LoadOptions: every control keeps its default, every list
    // row up to TopSpareRow stays empty, the human seat stays blank and Spy stays off. Applying
    // then gives the built-in settings: FrameTime 40 from 25 frames per second, and SortMode 4
    // from DoSort, ByDost and OtdelKozir all on.
    LoadOptions(folder.File("missing.INI"));
    EXPECT_EQ(OptionValues, TOptionValues{});
    for (int row = 1; row <= TopSpareRow; ++row)
        EXPECT_TRUE(TopRow(row).IsEmpty()) << row;
    EXPECT_EQ(Seats[0], TGamerStat{});
    EXPECT_FALSE(Spy);

    ApplyAndFollow();
    EXPECT_EQ(mGamerCard, 6);
    EXPECT_EQ(ZaRazStart, 3);
    EXPECT_EQ(SortMode, 4);
    EXPECT_EQ(FrameTime, 40);
    EXPECT_EQ(table.AnimInterval, 40);
    EXPECT_EQ(Table, 128u);
    EXPECT_EQ(Seats[1].Name, "Бивис");
    EXPECT_EQ(Seats[2].Name, "Батхед");
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(OptionsFile, AFreshFileHoldsEveryWrittenKeyInFileOrder)
{
    // Spy is turned on first; the exact text below has no [Debug] section, so a fresh save never
    // writes Spy, even when it is on.
    Spy = true;  // never written, not even when on
    LoadOptions(path);
    ApplyAndFollow();
    SaveOptions(path);

    // The layout check fixes every section and key in write order; the full text check then fixes
    // every value, including the window's default 592 by 434 and an empty Language.
    EXPECT_EQ(Layout(path), Join({GameKeys, ViewKeys, AnimateKeys, AdvKeys, ScoreKeys()}));
    // The computer players enter the empty list at the merge before the
    // write, ordered by name.
    std::string expected =
        "[Game]\nmGamerCard=6\nZaRazStart=3\nHintBySelecting=1\nAskBreakGame=1\nAILevel=1\n"
        "[View]\nDoSort=1\nByMast=0\nByDost=1\nOtdelKozir=1\nTable=128\nRamka=16711935\nTopOnStart=1\n"
        "ShowCardCounts=1\nWindowWidth=592\nWindowHeight=434\nWindowMaximized=0\n"
        "[Animate]\nAnimateMoving=1\nCadrSec=25\nMoveVelocity=400\nAnimatePerevorot=1\nmIntTrans=12\n"
        "AnimateSelecting=1\nComputerPause=0\n"
        "[Adv]\nSoundEnabled=1\nAutoOnFly=1\nMouseStopDelay=1\nAutoOnSelfFly=0\nShowHoverCountdown=1\nLanguage=\n"
        "[Score]\n"
        "Name1=Батхед\nPass1=\nWins1=0\nLoses1=0\nGames1=0\n"
        "Name2=Бивис\nPass2=\nWins2=0\nLoses2=0\nGames2=0\n";
    // Rows 3 to 10 have no player: Name and Pass are written empty and the three counters as 0.
    for (int row = 3; row <= 10; ++row) {
        const std::string n = std::to_string(row);
        expected += "Name" + n + "=\nPass" + n + "=\nWins" + n + "=0\nLoses" + n + "=0\nGames" + n + "=0\n";
    }
    EXPECT_EQ(ReadIni(path), expected);
}

// Every value differs from its default; two players, one with a password.
const char* const FullFile =
    "; a comment the program does not know\n"
    "[Game]\nmGamerCard=-4\nZaRazStart=2\nHintBySelecting=0\nAskBreakGame=0\nAI1Name=Лиса\nAI2Name=Волк\n"
    "[View]\nDoSort=1\nByMast=1\nByDost=0\nOtdelKozir=0\nTable=65280\nRamka=255\nTopOnStart=0\n"
    "ShowCardCounts=0\n"
    "[Animate]\nAnimateMoving=0\nCadrSec=7\nMoveVelocity=1250\nAnimatePerevorot=0\nmIntTrans=40\n"
    "AnimateSelecting=0\nComputerPause=600\n"
    "[Adv]\nSoundEnabled=0\nAutoOnFly=0\nMouseStopDelay=10\nAutoOnSelfFly=1\nShowHoverCountdown=0\n"
    "[Score]\nName1=Вася\nPass1=qwerty\nWins1=5\nLoses1=2\nGames1=9\n"
    "Name2=Бивис\nPass2=\nWins2=3\nLoses2=3\nGames2=6\n"
    "[Debug]\nSpy=1\n"
    "[Extra]\nKey=kept\n";

TEST_F(OptionsFile, EveryKeyIsReadIntoItsControl)
{
    WriteIni(path, FullFile);
    // The state before the load is kept so the not-equal check proves the load changed the global
    // controls, and the equality is not just two defaults matching.
    const TOptionValues before = OptionValues;
    LoadOptions(path);

    TOptionValues expected;
    expected.semGamerCard.SetValue(-4);
    expected.seZaRazStart.SetValue(2);
    expected.cbHintBySelecting = false;
    expected.cbAskBreakGame = false;
    expected.edAI1Name = "Лиса";
    expected.edAI2Name = "Волк";
    // SetByMast(true) also clears ByDost, matching the file's ByMast=1 and ByDost=0.
    expected.SetByMast(true);
    expected.cbOtdelKozir = false;
    expected.cdTable = 65280;
    expected.cdRamka = 255;
    expected.cbTopOnStart = false;
    expected.cbAnimateMoving = false;
    expected.seCadrSec.SetValue(7);
    expected.seMoveVelocity.SetValue(1250);
    expected.cbAnimatePerevorot = false;
    expected.semIntTrans.SetValue(40);
    expected.cbAnimateSelecting = false;
    expected.seComputerPause.SetValue(600);
    expected.cbSoundEnabled = false;
    expected.cbAutoOnFly = false;
    expected.seMouseStopDelay.SetValue(10);
    expected.cbAutoOnSelfFly = true;
    expected.cbShowCardCounts = false;
    expected.cbShowHoverCountdown = false;
    EXPECT_EQ(OptionValues, expected);
    EXPECT_NE(OptionValues, before);

    // Records are read in file order, and a password is read as the file holds it;
    // PlainTextPasswords shows it is hashed only when saved.
    EXPECT_EQ(TopRow(1), (TGamerStat{"Вася", "qwerty", 5, 2, 9}));
    EXPECT_EQ(TopRow(2), (TGamerStat{"Бивис", "", 3, 3, 6}));
    // The seats are looked up under the built-in names because AI1Name is applied only later: the
    // left seat takes row 2's counters, and the right seat, which has no row, starts at zero.
    EXPECT_EQ(Seats[1], TopRow(2)) << "the seats are fetched from the list under the names they bear";
    EXPECT_EQ(Seats[2], (TGamerStat{"Батхед", "", 0, 0, 0}));
    EXPECT_TRUE(Spy);
    // Loading fills the controls and the list only; settings such as mGamerCard and SortMode keep
    // their values until ApplyOptions runs.
    EXPECT_EQ(mGamerCard, 6) << "no setting changes before ApplyOptions";
    EXPECT_EQ(SortMode, 4);
}

TEST_F(OptionsFile, LoadingReplacesEveryRowAndFetchTakesTheFirstOfTwoEqualNames)
{
    // Row 3 is filled beforehand so the load has to clear a row the file never mentions.
    TopRow(3) = TGamerStat{"Старый", "x", 1, 1, 1};
    WriteIni(path, "[Score]\nName1=Бивис\nWins1=1\nGames1=1\nName2=Бивис\nWins2=9\nGames2=9\nName4=Аня\n");
    LoadOptions(path);
    EXPECT_EQ(TopRow(3), TGamerStat{}) << "all five fields of every row are replaced";
    EXPECT_EQ(TopRow(4), (TGamerStat{"Аня", "", 0, 0, 0}));
    // Two rows share a name and the seat takes the first, with Wins 1 and Games 1, not 9; the
    // missing Loses1 reads as 0.
    EXPECT_EQ(Seats[1], (TGamerStat{"Бивис", "", 1, 0, 1}));
}

TEST_F(OptionsFile, LoadSaveLoadGivesTheSameValuesAndTheSameBytes)
{
    WriteIni(path, FullFile);
    LoadOptions(path);
    ApplyAndFollow();
    SaveOptions(path);
    // Bytes, controls, list and seats are all kept after one full load, apply and save cycle, to
    // compare with a second cycle that starts from a reset state.
    const std::string firstBytes = ReadBytes(path);
    const TOptionValues firstValues = OptionValues;
    const TTopList firstRows = TopList;
    const auto firstSeats = Seats;

    ResetProgramState();
    LoadOptions(path);
    ApplyAndFollow();
    EXPECT_EQ(OptionValues, firstValues);
    EXPECT_TRUE(Spy);
    // The seats were merged into the list before the write and are fetched
    // back from it.
    SaveOptions(path);
    // The second save merges the seats into the list again; equal rows, equal seats and identical
    // bytes show that a save followed by a load and another save changes nothing.
    EXPECT_EQ(TopList, firstRows);
    EXPECT_EQ(Seats, firstSeats);
    EXPECT_EQ(ReadBytes(path), firstBytes);

    // What the program does not write stays where it was.
    const std::string text = ReadIni(path);
    // The comment line before the first section, the AI names the program reads but never writes,
    // and the unknown [Debug] and [Extra] sections all keep their places in the text.
    EXPECT_TRUE(text.starts_with("; a comment the program does not know\n[Game]\n")) << text;
    EXPECT_NE(text.find("AI1Name=Лиса\nAI2Name=Волк\n"), std::string::npos);
    EXPECT_NE(text.find("[Debug]\nSpy=1\n[Extra]\nKey=kept\n"), std::string::npos);
}

TEST_F(OptionsFile, AKeyMissingFromTheFileIsAddedAtTheEndOfItsSection)
{
    // The format's rule for a key that is not there yet: it goes to the end
    // of its section; the keys that are there keep their places.
    WriteIni(path, "[Game]\nmGamerCard=8\nHintBySelecting=1\nAskBreakGame=0\n[Adv]\nSoundEnabled=0\n");
    LoadOptions(path);
    // ZaRazStart is not in the file, so its control keeps the default 3, which is what the save
    // writes.
    EXPECT_EQ(OptionValues.seZaRazStart.Value(), 3);
    SaveOptions(path);
    // The keys [Game] held keep their order and the missing ZaRazStart and AILevel follow them;
    // [Adv] stays second, as in the file, with its missing keys added; the sections the file
    // lacked, [View] and [Animate], come after it, and [Score] comes last.
    EXPECT_EQ(Layout(path), Join({{"[Game]", "mGamerCard", "HintBySelecting", "AskBreakGame", "ZaRazStart", "AILevel"},
                                  AdvKeys,
                                  ViewKeys, AnimateKeys, ScoreKeys()}));
    EXPECT_EQ(FileValue(path, "Game", "ZaRazStart"), "3");
    EXPECT_EQ(FileValue(path, "Game", "mGamerCard"), "8");
}

TEST_F(OptionsFile, ValuesOutOfRangeAreBroughtIntoIt)
{
    const struct {
        const char* section;
        const char* key;
        const char* text;
        const char* control;
        int held;
    } cases[] = {
        {"Game", "ZaRazStart", "9", "seZaRazStart", 6},
        {"Game", "ZaRazStart", "0", "seZaRazStart", 1},
        {"Animate", "CadrSec", "0", "seCadrSec", 1},
        {"Animate", "CadrSec", "31", "seCadrSec", 30},
        {"Animate", "MoveVelocity", "5000", "seMoveVelocity", 2000},
        {"Animate", "MoveVelocity", "-3", "seMoveVelocity", 1},
        {"Animate", "mIntTrans", "41", "semIntTrans", 40},
        {"Adv", "MouseStopDelay", "11", "seMouseStopDelay", 10},
        {"Animate", "ComputerPause", "5000", "seComputerPause", 1500},
        {"Animate", "ComputerPause", "-1", "seComputerPause", 0},
        {"Game", "mGamerCard", "0", "semGamerCard", 0},
        {"Game", "mGamerCard", "-5", "semGamerCard", -5},
        {"Game", "mGamerCard", "20", "semGamerCard", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << '=' << c.text);
        ResetProgramState();
        // Each case writes a file of one key. Load clamps it, apply uses it, RestoreOptions reads
        // it back from the setting, and save writes the clamped number, so an out-of-range value
        // is corrected in the file at the first save.
        WriteIni(path, std::string("[") + c.section + "]\n" + c.key + "=" + c.text + "\n");
        LoadOptions(path);
        EXPECT_EQ(OptionValues.Spin(c.control).Value(), c.held);
        // Shown, used and saved as held.
        ApplyAndFollow();
        RestoreOptions();
        EXPECT_EQ(OptionValues.Spin(c.control).Value(), c.held);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, c.section, c.key), std::to_string(c.held));
    }
    // The last case leaves mGamerCard at 20, passed through unchanged because that spin has no
    // limits.
    EXPECT_EQ(mGamerCard, 20) << "the last case: mGamerCard is used unchanged";
}

TEST_F(OptionsFile, TheWindowsSizeAndStateAreReadWithinRangeAndWrittenAfterTheViewOptions)
{
    const struct {
        const char* keys;
        int width, height;
        bool maximized;
        bool remembered;  // the file held a size: the window opens at it
    } cases[] = {
        {"", 592, 434, false, false},  // the first start: the window chooses its size
        {"WindowWidth=1200\nWindowHeight=900\nWindowMaximized=1\n", 1200, 900, true, true},
        {"WindowWidth=100\nWindowHeight=-5\n", 592, 434, false, true},
        {"WindowWidth=99999\nWindowHeight=20000\n", 16384, 16384, false, true},
        {"WindowWidth=wide\nWindowMaximized=yes\n", 592, 434, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ResetProgramState();
        // TopOnStart starts [View] so the window keys have a section to join, and [Extra] shows
        // that a save does not disturb an unknown section after them.
        WriteIni(path, std::string("[View]\nTopOnStart=0\n") + c.keys + "[Extra]\nKey=kept\n");
        LoadOptions(path);
        // A width of 100 or a height of -5 is not raised to a minimum but replaced by the default
        // 592 by 434; 99999 and 20000 are capped at 16384; words give the defaults, and
        // WindowMaximized=yes reads as false. WindowSizeRemembered is true in every case where the
        // file has a window key, even when its value is refused.
        EXPECT_EQ(WindowWidth, c.width);
        EXPECT_EQ(WindowHeight, c.height);
        EXPECT_EQ(WindowMaximized, c.maximized);
        EXPECT_EQ(WindowSizeRemembered, c.remembered);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "View", "WindowWidth"), std::to_string(c.width));
        EXPECT_EQ(FileValue(path, "View", "WindowHeight"), std::to_string(c.height));
        EXPECT_EQ(FileValue(path, "View", "WindowMaximized"), c.maximized ? "1" : "0");
        EXPECT_EQ(FileValue(path, "Extra", "Key"), "kept");
    }
}

TEST_F(OptionsFile, TheGameLogWindowsPlaceIsTakenOnlyWhenItMakesSense)
{
    // A place that cannot be a window's is not taken, and the file keeps the
    // text as it found it, as it keeps every value it does not write.
    const struct {
        const char* value;  // nullptr: no key in the file
        bool taken;
    } cases[] = {
        {nullptr, false},           {"10,-20,300,400", true}, {"10,20,300", false},
        {"10,20,300,400,5", false}, {"10,20,50,400", false},  {"a,b,c,d", false},
        {"10,20,300,99999", false},
        // The extremes of 32 bits and beyond them: refused, never wrapped.
        {"-2147483648,-2147483648,200,200", false}, {"10,-2147483648,200,200", false},
        {"2147483647,2147483647,200,200", false},   {"10,20,2147483647,-2147483648", false},
        {"4294967306,20,300,400", false},           {"10,20,300,4294967696", false},
        {"10,20,-4294966996,400", false},
    };
    // A place is taken only as exactly four integers: three or five numbers, letters, a width of
    // 50 or a height of 99999 are refused, and so are the cases at and past the 32-bit extremes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no key");
        ResetProgramState();
        WriteIni(path, std::string("[View]\nTopOnStart=0\n") + (c.value ? std::string("LogWindow=") + c.value + "\n" : ""));
        LoadOptions(path);
        // LogWindowWidth above zero marks a place as taken; a refused place leaves the width as
        // the reset left it.
        EXPECT_EQ(LogWindowWidth > 0, c.taken);
        if (c.taken) {
            EXPECT_EQ(std::to_string(LogWindowLeft) + "," + std::to_string(LogWindowTop) + "," +
                          std::to_string(LogWindowWidth) + "," + std::to_string(LogWindowHeight),
                      c.value);
        }
        SaveOptions(path);
        // After the save the key holds exactly the text it had, taken or refused, and is still
        // absent when the file had none.
        EXPECT_EQ(FileValue(path, "View", "LogWindow"),
                  c.value ? std::optional<std::string>(c.value) : std::nullopt);
    }
}

// As every number of the dialog: out of range, the nearer level.
TEST_F(OptionsFile, TheComputerPlayersLevelIsReadWithinItsRange)
{
    const struct {
        const char* line;
        int level;
    } cases[] = {
        {"", ailNormal}, {"AILevel=0\n", ailEasy}, {"AILevel=1\n", ailNormal},
        {"AILevel=2\n", ailStrong}, {"AILevel=3\n", ailStrong}, {"AILevel=-1\n", ailEasy},
        {"AILevel=easy\n", ailNormal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ResetProgramState();
        WriteIni(path, std::string("[Game]\nmGamerCard=6\n") + c.line);
        LoadOptions(path);
        // An out-of-range level goes to the nearer end, 3 to ailStrong and -1 to ailEasy; a word
        // or a missing key gives ailNormal. The save writes the level as a number.
        EXPECT_EQ(OptionValues.coAILevel.Value(), c.level);
        ApplyAndFollow();
        EXPECT_EQ(AILevel, c.level);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "Game", "AILevel"), std::to_string(c.level));
    }
}

// The language is kept as a word, "" for the desktop's; a word the program
// does not speak is the desktop's language too.
TEST_F(OptionsFile, TheLanguageIsKeptAsAWord)
{
    const struct {
        const char* line;
        int item;
        const char* language;
    } cases[] = {
        {"", 0, ""},          {"Language=\n", 0, ""},   {"Language=ru\n", 1, "ru"},
        {"Language=en\n", 2, "en"}, {"Language=EN\n", 2, "en"}, {"Language=de\n", 0, ""},
        {"Language=2\n", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ResetProgramState();
        WriteIni(path, std::string("[Adv]\nSoundEnabled=1\n") + c.line);
        LoadOptions(path);
        // Item 0 is the desktop's language, 1 is "ru" and 2 is "en"; "EN" is folded to "en", while
        // an unknown word or a number gives item 0, which is applied and saved as the empty
        // string.
        EXPECT_EQ(OptionValues.coLanguage.Value(), c.item);
        ApplyAndFollow();
        EXPECT_EQ(Language, c.language);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "Adv", "Language"), c.language);
    }
    // Chosen in the dialog, it reaches the setting and the file.
    OptionValues.coLanguage.SetValue(1);
    ApplyAndFollow();
    EXPECT_EQ(Language, "ru");
    SaveOptions(path);
    EXPECT_EQ(FileValue(path, "Adv", "Language"), "ru");
}

TEST_F(OptionsFile, WordsAndMissingKeysReadAsTheCurrentSetting)
{
    // Settings that differ from the defaults, as after an earlier apply.
    mGamerCard = 8;
    HintBySelecting = false;
    Table = 255;
    FrameTime = 100;
    MoveVelocity = 123;
    SortMode = smBySuit;
    Spy = true;
    Seats[2].Name = "Волк";
    WriteIni(path,
             "[Game]\nmGamerCard=много\nHintBySelecting=да\n"
             "[View]\nDoSort=yes\nByMast=x\nByDost=y\nOtdelKozir=z\nTable=red\n"
             "[Animate]\nCadrSec=fast\n"
             "[Score]\nName1=Вася\nWins1=lots\nGames1=3\n"
             "[Debug]\nSpy=on\n");
    // A word where a number belongs keeps what the current setting gives: mGamerCard 8,
    // HintBySelecting off, Table 255, and CadrSec 10 from FrameTime 100 (1000 divided by 100).
    // Words in all four sort keys show smBySuit as RestoreOptions would: sorting on, ByMast
    // checked, trumps not apart. A missing key follows the setting too, so MoveVelocity is 123,
    // while Ramka, never changed, keeps its default.
    LoadOptions(path);
    EXPECT_EQ(OptionValues.semGamerCard.Value(), 8);
    EXPECT_FALSE(OptionValues.cbHintBySelecting);
    EXPECT_TRUE(OptionValues.cbDoSort);
    EXPECT_TRUE(OptionValues.rbByMast());
    EXPECT_FALSE(OptionValues.rbByDost());
    EXPECT_FALSE(OptionValues.cbOtdelKozir);
    EXPECT_EQ(OptionValues.cdTable, 255u);
    EXPECT_EQ(OptionValues.seCadrSec.Value(), 10);
    EXPECT_EQ(OptionValues.seMoveVelocity.Value(), 123) << "missing";
    EXPECT_EQ(OptionValues.cdRamka, 16711935u) << "missing";
    // The missing AI2Name gives the built-in name, not the name the right seat carries.
    EXPECT_EQ(OptionValues.edAI2Name, "Батхед") << "missing: the built-in name, not the seat's";
    // A list row is replaced whole, so Wins1=lots reads as 0 rather than any earlier value; Spy=on
    // leaves the Spy set above in place.
    EXPECT_EQ(TopRow(1), (TGamerStat{"Вася", "", 0, 0, 3}));
    EXPECT_TRUE(Spy);
}

TEST_F(OptionsFile, AnyNonZeroFlagIsTrueAndIsWrittenBackAsOne)
{
    const struct {
        const char* text;
        bool held;
    } cases[] = {{"2", true}, {"-1", true}, {" 1 ", true}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ResetProgramState();
        WriteIni(path, std::string("[Adv]\nSoundEnabled=") + c.text + "\nAutoOnSelfFly=" + c.text + "\n");
        LoadOptions(path);
        // "2", "-1" and " 1 " are all true, only 0 is false, and the save normalises each to "1"
        // or "0".
        EXPECT_EQ(OptionValues.cbSoundEnabled, c.held);
        EXPECT_EQ(OptionValues.cbAutoOnSelfFly, c.held);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "Adv", "SoundEnabled"), c.held ? "1" : "0");
        EXPECT_EQ(FileValue(path, "Adv", "AutoOnSelfFly"), c.held ? "1" : "0");
    }
}

TEST_F(OptionsFile, TheFourViewKeysGiveTheSortMode)
{
    const struct {
        int doSort, byMast, byDost, otdel;
        bool mastChecked, dostChecked;
        int mode;
    } cases[] = {
        {1, 1, 1, 1, false, true, 4},  // ByDost is read last and wins
        {1, 1, 1, 0, false, true, 2},  {1, 0, 0, 1, false, false, 4},  // neither: by rank
        {1, 0, 0, 0, false, false, 2}, {1, 1, 0, 0, true, false, 1},   {1, 1, 0, 1, true, false, 3},
        {1, 0, 1, 0, false, true, 2},  {0, 1, 0, 1, true, false, 0},   {0, 0, 1, 0, false, true, 0},
        {0, 0, 0, 0, false, false, 0},
    };
    // The cases give the mapping: DoSort off gives 0 whatever else is set; otherwise ByMast gives
    // 1, and ByDost or no button gives 2, with 2 added when OtdelKozir is on. For example DoSort
    // 1, ByMast 1, ByDost 0, OtdelKozir 1 gives 1 + 2 = 3. When both buttons are 1, ByDost is read
    // last and clears ByMast.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.doSort << c.byMast << c.byDost << c.otdel);
        ResetProgramState();
        WriteIni(path, "[View]\nDoSort=" + std::to_string(c.doSort) + "\nByMast=" + std::to_string(c.byMast) +
                           "\nByDost=" + std::to_string(c.byDost) + "\nOtdelKozir=" + std::to_string(c.otdel) + "\n");
        LoadOptions(path);
        EXPECT_EQ(OptionValues.cbDoSort, c.doSort == 1);
        EXPECT_EQ(OptionValues.rbByMast(), c.mastChecked);
        EXPECT_EQ(OptionValues.rbByDost(), c.dostChecked);
        EXPECT_EQ(OptionValues.cbOtdelKozir, c.otdel == 1);
        ApplyAndFollow();
        EXPECT_EQ(SortMode, c.mode);
        // The dialog's states are saved as they are, also when sorting is off.
        SaveOptions(path);
        // The radio states are saved as read even when DoSort is off, so the chosen sort order
        // survives sorting being switched off and back on.
        EXPECT_EQ(FileValue(path, "View", "ByMast"), c.mastChecked ? "1" : "0");
        EXPECT_EQ(FileValue(path, "View", "ByDost"), c.dostChecked ? "1" : "0");
    }
}

TEST_F(OptionsFile, FramesPerSecondBecomeTheFrameTimeAndComeBack)
{
    const struct {
        int cadrSec, frameTime;
    } cases[] = {{7, 142}, {25, 40}, {30, 33}, {1, 1000}};
    // FrameTime is 1000 divided by the frame rate, rounded down: 7 gives 142 and 30 gives 33. The
    // way back lands on the same rate, 1000/142 rounding down to 7 and 1000/33 to 30, so a saved
    // rate does not drift between runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cadrSec);
        ResetProgramState();
        // AnimInterval is zeroed so a match afterwards proves the apply set it.
        table.AnimInterval = 0;
        WriteIni(path, "[Animate]\nCadrSec=" + std::to_string(c.cadrSec) + "\n");
        LoadOptions(path);
        ApplyAndFollow();
        EXPECT_EQ(FrameTime, c.frameTime);
        EXPECT_EQ(table.AnimInterval, c.frameTime);
        // The control is moved to a rate that differs from the case, 2 when the case is 1, so
        // RestoreOptions must actually write it back.
        OptionValues.seCadrSec.SetValue(c.cadrSec == 1 ? 2 : 1);
        RestoreOptions();
        EXPECT_EQ(OptionValues.seCadrSec.Value(), c.cadrSec);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "Animate", "CadrSec"), std::to_string(c.cadrSec));
    }
}

// ----------------------------------------------- computer names and Spy

TEST_F(OptionsFile, AI1NameRenamesTheLeftPlayerAndHisRowButIsNeverWritten)
{
    WriteIni(path, "[Game]\nAI1Name=Робот\n[Score]\nName1=Бивис\nWins1=3\nLoses1=1\nGames1=4\n");
    // AI1Name fills the control at once, but the seat is fetched under the built-in name, so it
    // carries that row's three wins.
    LoadOptions(path);
    EXPECT_EQ(OptionValues.edAI1Name, "Робот");
    EXPECT_EQ(OptionValues.edAI2Name, "Батхед") << "missing: the built-in name";
    EXPECT_EQ(Seats[1].Wins, 3) << "fetched under the built-in name, before the rename";

    // Applying renames the left seat and its row in the list, keeping the counters read under the
    // old name.
    ApplyAndFollow();
    EXPECT_EQ(Seats[1], (TGamerStat{"Робот", "", 3, 1, 4}));
    EXPECT_EQ(TopRow(1).Name, "Робот");

    // A name typed in the dialog holds until the program ends; the file
    // keeps its own.
    OptionValues.edAI1Name = "Киборг";
    ApplyAndFollow();
    EXPECT_EQ(Seats[1].Name, "Киборг");
    SaveOptions(path);
    EXPECT_EQ(FileValue(path, "Game", "AI1Name"), "Робот");
    EXPECT_EQ(FileValue(path, "Game", "AI2Name"), std::nullopt);
    EXPECT_EQ(FileValue(path, "Score", "Name1"), "Киборг");
}

// The choice for a computer player renamed in the file: the first start
// carries his built-in name's row over to the new name, every later start
// finds him under the new name, so his games are not lost.
TEST_F(OptionsFile, AComputerPlayerRenamedInTheFileKeepsHisGamesFromStartToStart)
{
    WriteIni(path, "[Game]\nAI1Name=Лиса\n[Score]\nName1=Бивис\nWins1=30\nLoses1=20\nGames1=50\n");
    // Three starts in a row against the same file: the first carries the built-in name's row over
    // to the new name, and later starts find him under it. Each pass adds one won game, so wins go
    // 30, 31, 32 and games 50, 51, 52.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        ResetProgramState();
        LoadOptions(path);
        ApplyAndFollow();
        EXPECT_EQ(Seats[1], (TGamerStat{"Лиса", "", 30 + start, 20, 50 + start}));
        ++Seats[1].Wins, ++Seats[1].Games;  // a game won
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "Score", "Name1"), "Лиса");
        EXPECT_EQ(FileValue(path, "Score", "Wins1"), std::to_string(31 + start));
    }
}

TEST_F(OptionsFile, AComputerPlayerRenamedInTheFileLeavesAnOlderRowOfHisBuiltInNameAlone)
{
    WriteIni(path, "[Game]\nAI1Name=Лиса\n[Score]\nName1=Бивис\nWins1=9\nGames1=9\nName2=Лиса\nWins2=1\nGames2=2\n");
    // A row under the new name already exists, so the seat takes it, with one win in two games;
    // the built-in name's row stays as it was and is not renamed into a second row of the same
    // name.
    LoadOptions(path);
    ApplyAndFollow();
    EXPECT_EQ(Seats[1], (TGamerStat{"Лиса", "", 1, 0, 2}));
    EXPECT_EQ(TopRow(1), (TGamerStat{"Бивис", "", 9, 0, 9})) << "not renamed into a second row of the same name";
}

TEST_F(OptionsFile, AnEmptiedComputerNameStaysEmptyUntilTheNextStart)
{
    // An empty name applies like any other; once the seat has no name, a later name is not applied
    // to it, and RestoreOptions shows that empty name in the control.
    OptionValues.edAI1Name = "";
    ApplyAndFollow();
    EXPECT_EQ(Seats[1].Name, "");
    OptionValues.edAI1Name = "Новый";
    ApplyAndFollow();
    EXPECT_EQ(Seats[1].Name, "") << "a seat without a name cannot be renamed";
    RestoreOptions();
    EXPECT_EQ(OptionValues.edAI1Name, "");
}

TEST_F(OptionsFile, SpyIsReadFromDebugAndNeverWritten)
{
    WriteIni(path, "[Debug]\nSpy=1\n");
    // Spy comes from [Debug]; turning it off and saving leaves the file's line in place, because
    // the program does not write that key.
    LoadOptions(path);
    EXPECT_TRUE(Spy);
    Spy = false;
    SaveOptions(path);
    EXPECT_EQ(FileValue(path, "Debug", "Spy"), "1") << "the program never removes it";

    ResetProgramState();
    WriteIni(path, "[Debug]\nSpy=0\n");
    Spy = true;
    // Spy=0 turns off a Spy that was on before the load, so the key is read both ways.
    LoadOptions(path);
    EXPECT_FALSE(Spy);
}

TEST_F(OptionsFile, AFirstSaveElsewhereKeepsWhatTheShippedCopyHolds)
{
    // An installed copy reads the file beside the executable until the user
    // has one of his own; that first save must carry its other keys over.
    const std::string shipped = folder.File("shipped.INI");
    WriteIni(shipped, "[Game]\nAI1Name=Кузя\n[Debug]\nSpy=1\n[Mine]\nKeep=yes\n");
    LoadOptions(shipped);
    // The second argument names the file whose other lines carry over when path does not exist
    // yet: its AI1Name, [Debug] and unknown section reach the new file next to the program's
    // values, such as mGamerCard 6, while the shipped copy itself gets no new keys.
    SaveOptions(path, shipped);
    EXPECT_EQ(FileValue(path, "Game", "AI1Name"), "Кузя");
    EXPECT_EQ(FileValue(path, "Debug", "Spy"), "1");
    EXPECT_EQ(FileValue(path, "Mine", "Keep"), "yes");
    EXPECT_EQ(FileValue(path, "Game", "mGamerCard"), "6");
    EXPECT_EQ(FileValue(shipped, "Game", "mGamerCard"), std::nullopt) << "the shipped copy is left alone";
}

TEST_F(OptionsFile, ComputerNamesTheFileCannotHoldAreWrittenWithQuestionMarks)
{
    // An emoji, a CR and a cut-off lead byte each become a single '?', while a tab and "№", which
    // Windows-1251 has, are kept.
    const std::pair<std::string, std::string> cases[] = {
        {"Робот🤖", "Робот?"},
        {"Ро\rбот", "Ро?бот"},
        {"Tab\there", "Tab\there"},  // a tab inside a line does no harm
        {"Бот\xD0", "Бот?"},  // cut off in the middle of a character
        {"Бот №1", "Бот №1"},
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(written);
        ResetProgramState();
        OptionValues.edAI1Name = typed;
        ApplyAndFollow();
        SaveOptions(path);
        // The names are gathered from every row and sorted on both sides, because the list is
        // ordered by name and a '?' in place of a character can move a row.
        std::vector<std::string> names;
        for (int row = 1; row <= 10; ++row)
            if (const auto name = FileValue(path, "Score", "Name" + std::to_string(row)); name && !name->empty())
                names.push_back(*name);
        std::vector<std::string> expected{"Батхед", written};
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(Layout(path), Join({GameKeys, ViewKeys, AnimateKeys, AdvKeys, ScoreKeys()}))
            << "the rest of the file is written all the same";
        // The file is removed so each case writes a fresh one and its full layout can be compared
        // again.
        fs::remove(path);
    }
}

// --------------------------------------------------------------- applying

TEST_F(OptionsFile, ApplyCopiesEveryControlIntoTheSettings)
{
    TOptionValues& v = OptionValues;
    v.semGamerCard.SetValue(-2);
    v.seZaRazStart.SetValue(5);
    v.cbHintBySelecting = false;
    v.cbAskBreakGame = false;
    v.edAI1Name = "Лиса";
    v.edAI2Name = "Волк";
    v.SetByMast(true);
    v.cdTable = 0x123456;
    v.cdRamka = 0x654321;
    v.cbTopOnStart = false;
    v.cbAnimateMoving = false;
    v.seCadrSec.SetValue(8);
    v.seMoveVelocity.SetValue(51);
    v.cbAnimatePerevorot = false;
    v.semIntTrans.SetValue(3);
    v.cbAnimateSelecting = false;
    v.seComputerPause.SetValue(300);
    v.cbSoundEnabled = false;
    v.cbAutoOnFly = false;
    v.seMouseStopDelay.SetValue(7);
    v.cbAutoOnSelfFly = true;
    v.cbShowCardCounts = false;
    v.cbShowHoverCountdown = false;
    ApplyAndFollow();

    // SortMode 3 comes from ByMast with DoSort and OtdelKozir still on, and FrameTime 125 from
    // 1000 divided by 8; the window gets the same interval and exactly one table colour when the
    // engine follows.
    EXPECT_EQ(mGamerCard, -2);
    EXPECT_EQ(ZaRazStart, 5);
    EXPECT_FALSE(HintBySelecting);
    EXPECT_FALSE(AskBreakGame);
    EXPECT_EQ(Seats[1].Name, "Лиса");
    EXPECT_EQ(Seats[2].Name, "Волк");
    EXPECT_EQ(SortMode, 3);
    EXPECT_EQ(Table, 0x123456u);
    EXPECT_EQ(Ramka, 0x654321u);
    EXPECT_FALSE(TopOnStart);
    EXPECT_FALSE(AnimateMoving);
    EXPECT_EQ(FrameTime, 125);
    EXPECT_EQ(MoveVelocity, 51);
    EXPECT_FALSE(AnimatePerevorot);
    EXPECT_EQ(mIntTrans, 3);
    EXPECT_FALSE(AnimateSelecting);
    EXPECT_EQ(ComputerPause, 300);
    EXPECT_FALSE(ShowCardCounts);
    EXPECT_FALSE(ShowHoverCountdown);
    EXPECT_FALSE(SoundEnabled);
    EXPECT_FALSE(AutoOnFly);
    EXPECT_EQ(MouseStopDelay, 7);
    EXPECT_TRUE(AutoOnSelfFly);
    EXPECT_EQ(table.AnimInterval, 125);
    EXPECT_EQ(table.TableColorApplied, 1);
    EXPECT_TRUE(table.Messages.empty()) << "no game runs";
}

TEST_F(OptionsFile, ARuleChangeDuringAGameAsksWhetherToStartAgain)
{
    const struct {
        bool running;
        int gamerCard, zaRazStart;
        TModalResult answer;
        bool asked, aborted;
    } cases[] = {
        {false, 8, 3, TModalResult::Yes, false, false},
        {true, 6, 3, TModalResult::Yes, false, false},  // other options may change freely
        {true, 8, 3, TModalResult::Yes, true, true},
        {true, 6, 2, TModalResult::Yes, true, true},
        {true, 6, 2, TModalResult::No, true, false},
        {true, 8, 1, TModalResult::Cancel, true, false},
    };
    // The question comes only while a game runs and mGamerCard or ZaRazStart differs from the
    // setting; a sound change alone does not ask. Yes aborts the game and requests a new one,
    // while No and Cancel keep it going.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.running << ' ' << c.gamerCard << ' ' << c.zaRazStart << ' '
                                        << static_cast<int>(c.answer));
        ResetProgramState();
        table.Messages.clear();
        table.NewGameRequested = false;
        // The headless table hands this queued answer to the one message box the follow step may
        // show.
        table.Answers = {c.answer};
        GameRunning = c.running;
        OptionValues.semGamerCard.SetValue(c.gamerCard);
        OptionValues.seZaRazStart.SetValue(c.zaRazStart);
        OptionValues.cbSoundEnabled = false;
        ApplyAndFollow();

        ASSERT_EQ(table.Messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            // The expected Russian text and caption are compared literally, with CR as the line
            // separator inside the message.
            EXPECT_EQ(table.Messages[0].Text,
                      "Вы внесли изменения в правила игры.\rОни не могут быть применены немедленно.\r"
                      "Прервать текущую партию и начать игру заново?");
            EXPECT_EQ(table.Messages[0].Caption, "Изменение правил игры");
            EXPECT_EQ(table.Messages[0].Icon, TMsgIcon::Question);
            EXPECT_EQ(table.Messages[0].Buttons, TMsgButtons::YesNoCancel);
        }
        EXPECT_EQ(CardGame.Aborted, c.aborted);
        EXPECT_EQ(table.NewGameRequested, c.aborted);
        // Whatever the answer, the new values are the settings now.
        EXPECT_EQ(mGamerCard, c.gamerCard);
        EXPECT_EQ(ZaRazStart, c.zaRazStart);
        EXPECT_FALSE(SoundEnabled);
    }
}

TEST_F(OptionsFile, ApplyingTellsWhetherTheDealingRulesChangedAndLeavesTheGameAlone)
{
    const struct {
        int gamerCard, zaRazStart;
        bool changed;
    } cases[] = {
        {6, 3, false},  // the defaults
        {8, 3, true},
        {6, 2, true},
        {1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gamerCard << ' ' << c.zaRazStart);
        ResetProgramState();
        table.Messages.clear();
        table.TableColorApplied = 0;
        table.NewGameRequested = false;
        GameRunning = true;
        OptionValues.semGamerCard.SetValue(c.gamerCard);
        OptionValues.seZaRazStart.SetValue(c.zaRazStart);
        OptionValues.cbSoundEnabled = false;
        // ApplyOptions alone reports whether the dealing rules differ from the current settings
        // and changes them, but asks nothing, aborts nothing and pushes no colour. Because it
        // compares with the settings it has just set, a second call reports no change.
        EXPECT_EQ(ApplyOptions().DealingRulesChanged, c.changed);
        EXPECT_EQ(mGamerCard, c.gamerCard);
        EXPECT_EQ(ZaRazStart, c.zaRazStart);
        EXPECT_FALSE(SoundEnabled);
        EXPECT_TRUE(table.Messages.empty()) << "the question is the engine's to ask";
        EXPECT_FALSE(CardGame.Aborted);
        EXPECT_FALSE(table.NewGameRequested);
        EXPECT_EQ(table.TableColorApplied, 0) << "the window takes its colour when the engine follows";
        // Applied again, nothing differs any more.
        EXPECT_FALSE(ApplyOptions().DealingRulesChanged);
    }
}

TEST_F(OptionsFile, RestorePutsTheAppliedSettingsBackIntoTheControls)
{
    OptionValues.semGamerCard.SetValue(9);
    OptionValues.edAI2Name = "Волк";
    OptionValues.SetByMast(true);
    OptionValues.cdRamka = 77;
    OptionValues.seMouseStopDelay.SetValue(4);
    // The controls as applied are kept; RestoreOptions must bring the dialog back to exactly this
    // state.
    ApplyAndFollow();
    const TOptionValues applied = OptionValues;

    // Edit every control, then cancel.
    TOptionValues& v = OptionValues;
    v.semGamerCard.SetValue(1);
    v.seZaRazStart.SetValue(1);
    v.cbHintBySelecting = !v.cbHintBySelecting;
    v.cbAskBreakGame = !v.cbAskBreakGame;
    v.edAI1Name = "x";
    v.edAI2Name = "y";
    v.cbDoSort = !v.cbDoSort;
    v.SetByDost(true);
    v.cbOtdelKozir = !v.cbOtdelKozir;
    v.cdTable = 1;
    v.cdRamka = 2;
    v.cbTopOnStart = !v.cbTopOnStart;
    v.cbAnimateMoving = !v.cbAnimateMoving;
    v.seCadrSec.SetValue(3);
    v.seMoveVelocity.SetValue(4);
    v.cbAnimatePerevorot = !v.cbAnimatePerevorot;
    v.semIntTrans.SetValue(5);
    v.cbAnimateSelecting = !v.cbAnimateSelecting;
    v.seComputerPause.SetValue(900);
    v.cbSoundEnabled = !v.cbSoundEnabled;
    v.cbAutoOnFly = !v.cbAutoOnFly;
    v.seMouseStopDelay.SetValue(6);
    v.cbAutoOnSelfFly = !v.cbAutoOnSelfFly;
    v.cbShowCardCounts = !v.cbShowCardCounts;
    v.cbShowHoverCountdown = !v.cbShowHoverCountdown;
    // RestoreOptions fills every control from the settings, undoing all the edits; it only reads
    // the seats, so cancelling renames no one.
    RestoreOptions();
    EXPECT_EQ(OptionValues, applied);
    EXPECT_EQ(Seats[2].Name, "Волк") << "cancelling renames nobody";
}

TEST_F(OptionsFile, RestoreShowsEachSortModeInTheFourControls)
{
    const struct {
        int mode;
        bool doSort, byMast, byDost, otdel;
    } cases[] = {
        {0, false, false, false, false}, {1, true, true, false, false}, {2, true, false, true, false},
        {3, true, true, false, true},    {4, true, false, true, true},
    };
    for (const auto& c : cases) {
        // No reset between cases: each case sets SortMode and RestoreOptions rewrites all four
        // sort controls, so an earlier case cannot leak into a later one. Mode 0 has all off, 1
        // ByMast, 2 ByDost, 3 ByMast with trumps apart, 4 ByDost with trumps apart.
        SortMode = static_cast<TSortMode>(c.mode);
        RestoreOptions();
        EXPECT_EQ(OptionValues.cbDoSort, c.doSort) << c.mode;
        EXPECT_EQ(OptionValues.rbByMast(), c.byMast) << c.mode;
        EXPECT_EQ(OptionValues.rbByDost(), c.byDost) << c.mode;
        EXPECT_EQ(OptionValues.cbOtdelKozir, c.otdel) << c.mode;
    }
}

// -------------------------------------------------------------- passwords

TEST_F(OptionsFile, PlainTextPasswordsStillLogInAndAreSavedAsHashes)
{
    WriteIni(path, "[Score]\nName1=Вася\nPass1=qwerty\nWins1=2\nGames1=2\nName2=Аня\nPass2=\n");
    LoadOptions(path);
    // PasswordMatches accepts the plain text still held in a row, so a file from before hashing
    // still logs its players in.
    EXPECT_TRUE(PasswordMatches(TopRow(1).Pass, "qwerty"));
    // A seat with a plain password and no row in the list; the save merges it in and must hash its
    // password too.
    Seats[0] = TGamerStat{"Петя", "пароль", 1, 0, 1};  // seated under an old plain-text password

    SaveOptions(path);
    const std::string text = ReadIni(path);
    EXPECT_EQ(text.find("qwerty"), std::string::npos) << text;
    EXPECT_EQ(text.find("пароль"), std::string::npos) << text;
    // Names are mapped to passwords over all ten rows; the blank rows all fall onto the one empty
    // name, which these checks never look up.
    std::map<std::string, std::string> passwords;
    for (int row = 1; row <= 10; ++row)
        passwords[*FileValue(path, "Score", "Name" + std::to_string(row))] =
            *FileValue(path, "Score", "Pass" + std::to_string(row));
    EXPECT_TRUE(IsPasswordHash(passwords["Вася"])) << passwords["Вася"];
    EXPECT_TRUE(PasswordMatches(passwords["Вася"], "qwerty"));
    EXPECT_TRUE(IsPasswordHash(passwords["Петя"])) << passwords["Петя"];
    EXPECT_TRUE(PasswordMatches(passwords["Петя"], "пароль"));
    // The seat itself now holds the hash that was written, so the next save writes that hash again
    // instead of the plain text.
    EXPECT_EQ(Seats[0].Pass, passwords["Петя"]) << "the seat holds the hash written for it";
    EXPECT_EQ(passwords["Аня"], "") << "no password stays no password";

    // Hashed once: the next saves write the same bytes.
    const std::string bytes = ReadBytes(path);
    // The reload reads hashes; a stored hash is written back as it stands rather than hashed
    // again, so the second save's bytes match the first.
    ResetProgramState();
    LoadOptions(path);
    EXPECT_TRUE(PasswordMatches(TopRow(1).Pass, "qwerty"));
    SaveOptions(path);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// A "hash" an editor has broken with a stray CR or NUL is no hash: it could
// not be written back on its line, where the stale line would stay behind
// and drift from its player as the rows move. It is plain text, saved as a
// hash of itself like any old password.
TEST_F(OptionsFile, AHashHoldingAControlByteIsPlainTextAndEverySaveWritesItsLine)
{
    const std::string withCr = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA\r$aGFzaA";
    // The length 27 keeps the embedded NUL inside the string; without it the constructor would
    // stop at the NUL.
    const std::string withNul("$argon2id$v=19$m=65536\0,t=2", 27);
    WriteIni(path, "[Score]\nName1=Вася\nPass1=" + withCr + "\nWins1=1\nGames1=1\nName2=Аня\nPass2=" + withNul +
                       "\nWins2=2\nGames2=2\n");
    LoadOptions(path);
    // The CR is kept in the row as read, so only the save decides what becomes of it.
    ASSERT_EQ(TopRow(1).Pass, withCr) << "read as the file has it";
    SaveOptions(path);
    const std::string bytes = ReadBytes(path);
    // Each CR or NUL in the saved bytes is found in turn, with the NUL included through a two-byte
    // string_view, and each must begin a CRLF line end, so no control byte stays inside a value.
    for (std::size_t at = bytes.find_first_of(std::string_view("\r\0", 2)); at != std::string::npos;
         at = bytes.find_first_of(std::string_view("\r\0", 2), at + 1))
        EXPECT_EQ(bytes.substr(at, 2), "\r\n") << "a control byte left in a line at " << at;
    std::map<std::string, std::string> passwords;
    for (int row = 1; row <= 2; ++row)
        passwords[*FileValue(path, "Score", "Name" + std::to_string(row))] =
            *FileValue(path, "Score", "Pass" + std::to_string(row));
    // Each row now holds a real hash that matches the broken text used as a plain password, so the
    // player logs in as before.
    EXPECT_TRUE(PasswordMatches(passwords["Вася"], withCr));
    EXPECT_TRUE(PasswordMatches(passwords["Аня"], withNul));

    // Another load and save gives the same bytes, since the rows now hold proper hashes.
    ResetProgramState();
    LoadOptions(path);
    SaveOptions(path);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// ------------------------------------------------------------ a failed save

// While it lives, no file this process writes may grow past a few bytes:
// a save fails the same way for every user, root included, which a
// read-only file would not do.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        // The default action of SIGXFSZ ends the process when a write passes the size limit; with
        // it ignored, the write fails with an error the save can report.
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a dead process
        rlimit limit = Previous;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the
        // soft limit back even for an ordinary user.
        limit.rlim_cur = bytes;
        // Active is false when setrlimit refuses, and the test asserts it before relying on the
        // limit.
        Active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit and the handler are restored so the rest of the test run writes files normally.
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    bool Active = false;

private:
    rlimit Previous{};
    void (*PreviousHandler)(int) = nullptr;
};

TEST_F(OptionsFile, AFailedSaveLeavesTheOldFileWholeAndSaysWhy)
{
    WriteIni(path, FullFile);
    LoadOptions(path);
    ApplyAndFollow();
    const std::string oldBytes = ReadBytes(path);
    OptionValues.semGamerCard.SetValue(12);
    // The message names the absolute path, so a relative path has to be resolved before it can be
    // compared.
    const std::string fullPath = fs::absolute(path).string();

    std::string thrown;
    bool reported = true;
    {
        // A 64-byte limit is far below what the full file needs, so any save within this scope
        // fails.
        const TFileSizeLimit limit(64);
        ASSERT_TRUE(limit.Active);
        try {
            // SaveOptions throws EIniWriteError; SaveOptionsReporting shows the same text in one
            // Ok box captioned with an error word and returns false. The block ends before the
            // checks, so gtest's own output is not limited.
            SaveOptions(path);
        } catch (const EIniWriteError& error) {
            thrown = error.what();
        }
        reported = SaveOptionsReporting(path);
    }
    EXPECT_EQ(thrown, "Unable to write to " + fullPath);
    EXPECT_FALSE(reported);
    ASSERT_EQ(table.Messages.size(), 1u);
    EXPECT_EQ(table.Messages[0].Text, "Unable to write to " + fullPath);
    EXPECT_EQ(table.Messages[0].Caption, "Ошибка");
    EXPECT_EQ(table.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(table.Messages[0].Buttons, TMsgButtons::Ok);
    // The old file is unchanged byte for byte and the folder holds only it, so a failed save
    // leaves neither a partial write nor a leftover temporary file.
    EXPECT_EQ(ReadBytes(path), oldBytes) << "not a single key was written";
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"kavenda3.INI"}) << "no temporary file is left";

    // Once the file can be written again, the same call saves.
    EXPECT_TRUE(SaveOptionsReporting(path));
    // The message count stays at one, since a save that succeeds shows nothing.
    EXPECT_EQ(table.Messages.size(), 1u);
    EXPECT_EQ(FileValue(path, "Game", "mGamerCard"), "12");
}

// ------------------------------------------- a file that cannot be read

const std::string UnreadableAtStart = " не удаётся прочитать. Игра запущена с настройками по умолчанию, "
                                      "и они не будут сохранены в этот файл.";
// These suffixes follow "Файл настроек " and the path in the expected start warning and save
// error; the start texts also say the defaults are used and nothing will be saved there.
const std::string UnreadableAtSave = " не удаётся прочитать; настройки в него не сохранены.";
const std::string TooLargeAtStart = " больше 1 МБ, а настоящий файл настроек занимает несколько килобайт. "
                                    "Игра запущена с настройками по умолчанию, и они не будут сохранены в этот файл.";
const std::string TooLargeAtSave = " больше 1 МБ; настройки в него не сохранены.";

// Runs check where permission bits count: in this process for an ordinary
// user; for root, whom they do not stop, in a child process of user nobody,
// who is made the owner of the folder and everything in it. check gives ""
// or what went wrong, which is handed back.
std::string AsOrdinaryUser(const fs::path& folder, const std::function<std::string()>& check)
{
    // For an ordinary user the permission bits already apply, so check runs here in this process.
    if (::geteuid() != 0)
        return check();
    constexpr uid_t nobody = 65534;
    // lchown changes each entry itself rather than what a link points to; the folder is handed
    // over after its contents, so nobody can reach and replace files in it.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (::lchown(entry.path().c_str(), nobody, nobody) != 0)
            return "chown failed";
    if (::chown(folder.c_str(), nobody, nobody) != 0)
        return "chown failed";
    // The pipe carries the child's result text back, since nothing the child changes in its own
    // memory reaches this process.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // The group is changed before the user, because once root is dropped the process can no
        // longer change its group. The result, empty on success, is written whole, and the child
        // leaves with _exit, skipping the exit handlers and static destructors it shares with the
        // test process.
        const std::string failure =
            ::setgid(nobody) != 0 || ::setuid(nobody) != 0 ? "could not become nobody" : check();
        (void)!::write(pipeFds[1], failure.data(), failure.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent's write end is closed, so read returns end-of-file once the child exits; the loop
    // gathers the text over as many reads as it takes.
    std::string failure;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal is reported as a failure, not as whatever partial text it sent.
    return WIFEXITED(status) ? failure : "the child died";
}

// What a start and a quit do with the file at path: "" when the user is
// told at start that it cannot be read (atStart after the path), plays with
// the defaults, and the save at quit refuses to write over it (atSave).
std::string StartAndQuitOverUnreadable(THeadlessTable& table, const std::string& path,
                                       const std::string& atStart = UnreadableAtStart,
                                       const std::string& atSave = UnreadableAtSave)
{
    // LoadOptionsReporting must return false for a file it cannot read; true would mark the file
    // as one a save may write over.
    if (LoadOptionsReporting(path))
        return "the start would save over the file";
    // The unreadable file gave no values, so the controls must equal a fresh object and the list
    // must be empty.
    if (!(OptionValues == TOptionValues{}) || !TopRow(1).IsEmpty())
        return "the start did not keep to the defaults";
    // Exactly one warning with an Ok button must name the path, followed by the expected start
    // text.
    if (table.Messages.size() != 1 || table.Messages[0].Text != "Файл настроек " + path + atStart ||
        table.Messages[0].Icon != TMsgIcon::Warning || table.Messages[0].Buttons != TMsgButtons::Ok)
        return "the start did not say the file cannot be read";
    ApplyAndFollow();
    // A control is changed after the apply so the save has something new to write and cannot skip
    // the write for lack of changes.
    OptionValues.semGamerCard.SetValue(12);
    // The save must throw EIniWriteError with the save text; returning normally means it wrote
    // over the file.
    try {
        SaveOptions(path);
        return "the file was saved over";
    } catch (const EIniWriteError& error) {
        if (error.what() != "Файл настроек " + path + atSave)
            return std::string("the save said: ") + error.what();
    }
    return "";
}

TEST_F(OptionsFile, AFileThatCannotBeReadIsToldAtStartAndNeverSavedOver)
{
    // A file of players the user may write but not read (mode 0200).
    WriteIni(path, FullFile);
    // Mode 0200 lets the owner write the file but not read it.
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    // Root ignores the permission bits and reads the bytes here; AsOrdinaryUser then runs the
    // start and quit as someone the mode does stop.
    const std::string oldBytes = ReadBytes(path);  // root reads it all the same
    ASSERT_FALSE(oldBytes.empty());
    EXPECT_EQ(AsOrdinaryUser(folder.Path, [&] { return StartAndQuitOverUnreadable(table, path); }), "");
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"kavenda3.INI"});
}

TEST_F(OptionsFile, SomethingOtherThanAFileInItsPlaceIsToldAtStartAndLeftAlone)
{
    // Whoever runs the tests: a folder or a FIFO where the file should be.
    for (const char* what : {"folder", "fifo"}) {
        // Each kind gets its own temporary folder, so a leftover directory or FIFO never meets the
        // next case.
        TTempFolder place;
        const std::string at = place.File("kavenda3.INI");
        if (std::string(what) == "folder")
            fs::create_directory(at);
        else
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        table.Messages.clear();
        // No user can read a folder or a FIFO as a settings file, so this runs directly; if the
        // load opened the FIFO for reading with no writer, the call would block and the test would
        // hang.
        EXPECT_EQ(StartAndQuitOverUnreadable(table, at), "") << what;
        EXPECT_EQ(place.Entries(), std::vector<std::string>{"kavenda3.INI"}) << what;
        // The folder is still a folder and the FIFO still not one, so the save replaced neither.
        EXPECT_EQ(fs::is_directory(at), std::string(what) == "folder");
        // The fixture resets state only at its ends, so each kind resets before the next.
        ResetProgramState();
    }
}

TEST_F(OptionsFile, AFileOfMoreThanAMebibyteIsToldAtStartAndNeverSavedOver)
{
    // Ten players, then a hundred megabytes of NUL bytes (a sparse file).
    std::string file = "[Score]\n";
    for (int row = 1; row <= 10; ++row)
        file += "Name" + std::to_string(row) + "=Игрок" + std::to_string(row) + "\nWins" + std::to_string(row) + "=5\n";
    WriteIni(path, file);
    // 100u << 20 adds 104,857,600 zero bytes after the players, far past the limit, without
    // writing them to disk.
    fs::resize_file(path, fs::file_size(path) + (100u << 20));
    const auto oldSize = fs::file_size(path);
    // The modification time is compared as well, so a rewrite that kept the same size would still
    // be caught.
    const auto oldTime = fs::last_write_time(path);
    EXPECT_EQ(StartAndQuitOverUnreadable(table, path, TooLargeAtStart, TooLargeAtSave), "");
    EXPECT_EQ(fs::file_size(path), oldSize);
    EXPECT_EQ(fs::last_write_time(path), oldTime);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"kavenda3.INI"});
}

TEST_F(OptionsFile, ALargeButAllowedFileIsReadAndSavedWhole)
{
    // A hundred thousand empty lines and as many unknown keys, all within a
    // mebibyte; the program's keys after them are found and written in place.
    std::string file = "[Game]\n" + std::string(100'000, '\n');
    // With CRLF added by WriteIni, the 100,000 empty lines take 200,000 bytes and the 100,000
    // lines "K0=" to "K9=" take 5 bytes each, 500,000; about 700,000 bytes in all, under a
    // mebibyte.
    for (int i = 0; i < 100'000; ++i)
        file += "K" + std::to_string(i % 10) + "=\n";
    file += "mGamerCard=9\n[Score]\nName1=Вася\nWins1=7\n";
    WriteIni(path, file);
    const auto oldSize = fs::file_size(path);
    // The guard fails early if the built file ever passes the read limit, which would make the
    // rest meaningless.
    ASSERT_LT(oldSize, MaxIniFileSize);
    ASSERT_TRUE(LoadOptionsReporting(path));
    EXPECT_EQ(OptionValues.semGamerCard.Value(), 9);
    EXPECT_EQ(TopRow(1).Name, "Вася");
    OptionValues.semGamerCard.SetValue(10);
    SaveOptions(path);
    EXPECT_EQ(FileValue(path, "Game", "mGamerCard"), "10");
    EXPECT_EQ(FileValue(path, "Score", "Wins1"), "7");
    // Each line once, with the few keys the file lacked added: not doubled.
    EXPECT_GT(fs::file_size(path), oldSize);
    // Growth under 4096 bytes allows only the few keys the file lacked; writing the lines twice
    // would add about 700,000.
    EXPECT_LT(fs::file_size(path), oldSize + 4096);
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(OptionsFile, AFileAtTheLimitWithShortLineEndsIsSavedSoThatTheNextStartReadsIt)
{
    // Exactly a mebibyte with LF line ends: with CRLF written, it would grow
    // past what the next start reads, and its players would be gone.
    std::string utf8 = "[Game]\nmGamerCard=6\n[Score]\n";
    for (int row = 1; row <= 5; ++row)
        utf8 += "Name" + std::to_string(row) + "=Игрок" + std::to_string(row) + "\nWins" + std::to_string(row) + "=" +
                std::to_string(10 - row) + "\nGames" + std::to_string(row) + "=12\n";
    std::string ansi;
    ASSERT_TRUE(Utf8ToAnsi(utf8, ansi));
    ansi += "[Notes]\n";
    // Three-byte "n=\n" lines are added while at least four bytes remain; then ';' padding and one
    // LF fill exactly IniMebibyte, so with 2 bytes left one ';' and the LF are added.
    while (ansi.size() + 4 <= IniMebibyte)
        ansi += "n=\n";
    ansi += std::string(IniMebibyte - ansi.size() - 1, ';') + "\n";
    ASSERT_EQ(ansi.size(), IniMebibyte);
    // The bytes are written raw so the LF line ends stay as built.
    std::ofstream(path, std::ios::binary) << ansi;

    // Each row is shown as "name/wins/games" for all TopListRows rows, so two lists compare as
    // plain strings.
    const auto players = [] {
        std::vector<std::string> rows;
        for (int row = 1; row <= TopListRows; ++row)
            rows.push_back(TopRow(row).Name + "/" + std::to_string(TopRow(row).Wins) + "/" +
                           std::to_string(TopRow(row).Games));
        return rows;
    };
    ASSERT_TRUE(LoadOptionsReporting(path));
    const auto read = players();
    // The fifth row has Wins 10 − 5 = 5 and Games 12, proving the rows at the end of the players'
    // section were read.
    ASSERT_EQ(read[4], "Игрок5/5/12");
    SaveOptions(path);  // the seats join the list
    const auto saved = players();
    // The seats join the list at the save; the first five rows, read from the file, must still
    // come first and unchanged.
    EXPECT_TRUE(std::equal(read.begin(), read.begin() + 5, saved.begin()));
    // The written file fits the size the next start reads, so the reload gets back the same list.
    EXPECT_LE(fs::file_size(path), MaxIniFileSize);
    ResetProgramState();
    ASSERT_TRUE(LoadOptionsReporting(path));
    EXPECT_EQ(players(), saved);
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(OptionsFile, NamesLongerThanTheLoginBoxTakesAreCutWhenRead)
{
    // An ASCII name three times the limit, and a Cyrillic one five characters over, each character
    // taking two bytes in UTF-8.
    const std::string longName(3 * MaxNameLength, 'x');
    std::string cyrillic;
    for (std::size_t i = 0; i < MaxNameLength + 5; ++i)
        cyrillic += "Я";
    WriteIni(path, "[Game]\nAI1Name=" + longName + "\n[Score]\nName1=" + cyrillic + "\nName2=" +
                       std::string(MaxNameLength, 'y') + "\n");
    LoadOptions(path);
    // Compared as a whole, not printed: a failure would show megabytes.
    EXPECT_EQ(OptionValues.edAI1Name.size(), MaxNameLength);
    EXPECT_TRUE(OptionValues.edAI1Name == std::string(MaxNameLength, 'x'));
    EXPECT_EQ(TopRow(1).Name.size(), 2 * MaxNameLength) << "cut between characters, not inside one";
    EXPECT_EQ(TopRow(1).Name.substr(0, 4), "ЯЯ");
    EXPECT_TRUE(TopRow(2).Name == std::string(MaxNameLength, 'y')) << "a name of the limit stays whole";
}

TEST_F(OptionsFile, ANameThatWouldBreakItsLineIsReadAsItWillBeSaved)
{
    // Equal records are ordered by name, and "\0" sorts before "=" while the
    // "?" it is saved as sorts after it: read as it stood, the name would
    // change its place, and the file its bytes, from one save to the next.
    const char file[] = "[Game]\nAI1Name=Ро\0бот\n[Score]\nName1=\0x\nName2==y\n";
    // sizeof − 1 drops only the literal's final NUL and keeps the embedded ones.
    WriteIni(path, std::string(file, sizeof file - 1));
    LoadOptions(path);
    // A NUL is read as '?', the form it would be saved in, so the name sorts the same on every
    // load.
    EXPECT_EQ(OptionValues.edAI1Name, "Ро?бот");
    EXPECT_EQ(TopRow(1).Name, "?x");
    ApplyAndFollow();
    SaveOptions(path);
    const std::string firstBytes = ReadBytes(path);
    const TTopList firstRows = TopList;

    // A second load, apply and save gives the same rows and the same bytes.
    ResetProgramState();
    LoadOptions(path);
    ApplyAndFollow();
    SaveOptions(path);
    EXPECT_EQ(TopList, firstRows);
    EXPECT_EQ(ReadBytes(path), firstBytes);
}

TEST_F(OptionsFile, AFileSavedAsUtf8KeepsItsPlayersAndIsWrittenBackInWindows1251)
{
    // As a Linux editor saves it: UTF-8 with a byte-order mark, LF.
    const std::string text = "[Game]\nmGamerCard=8\n[Score]\nName1=Иван\nWins1=4\nGames1=5\n";
    // A byte-order mark then LF text, written raw as UTF-8.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << text;
    ASSERT_TRUE(LoadOptionsReporting(path));
    ApplyAndFollow();
    EXPECT_EQ(mGamerCard, 8);
    EXPECT_EQ(TopRow(1).Name, "Иван");
    EXPECT_TRUE(SaveOptionsReporting(path));
    const std::vector<std::string> layout = Layout(path);
    // The mark is not glued onto the first header, so [Game] is found once and still opens the
    // file.
    EXPECT_EQ(std::count(layout.begin(), layout.end(), "[Game]"), 1) << "the byte-order mark hid no section";
    EXPECT_EQ(layout.front(), "[Game]");
    EXPECT_EQ(FileValue(path, "Score", "Name1"), "Иван");
    EXPECT_EQ(FileValue(path, "Score", "Wins1"), "4");
    // The name line framed by CRLF is searched for in the encoded bytes, so the check covers the
    // encoding and the line ends together.
    EXPECT_NE(ReadBytes(path).find("\r\nName1=\xC8\xE2\xE0\xED\r\n"), std::string::npos) << "Windows-1251, CRLF";
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(OptionsFile, ANameWindows1251LacksIsToldAtStartAndTheRestOfTheFileIsSaved)
{
    // UTF-8 as a Linux editor saves it: "ü" and "ő" have no Windows-1251 form.
    const std::string text = "[Game]\nmGamerCard=8\nAI1Name=Őrs\n[Score]\nName1=Jürgen\nWins1=4\nGames1=5\n"
                             "Name2=Вася\nWins2=2\nGames2=3\n[Extra]\nNote=Grüße\n";
    // Written raw as UTF-8 with no byte-order mark.
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(LoadOptionsReporting(path));
    ASSERT_EQ(table.Messages.size(), 1u);
    // One warning at start lists each name that will lose letters and how it will be saved; the
    // value in [Extra] is not a name and is not listed.
    EXPECT_EQ(table.Messages[0].Text, "В файле настроек " + path +
                                          " есть имена с буквами, которых нет в кодировке Windows-1251. В этой игре "
                                          "они остаются как есть, а в файл будут сохранены со знаком «?» вместо "
                                          "этих букв: «Őrs» как «?rs», «Jürgen» как «J?rgen».");
    EXPECT_EQ(TopRow(1).Name, "Jürgen") << "the session knows him by his name";
    EXPECT_EQ(TopRow(1).Wins, 4);
    ApplyAndFollow();
    EXPECT_EQ(mGamerCard, 8);

    // Every save after a game goes through, with the others' records whole.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        // One game is added per pass, so Games2 goes from 3 to 4 to 5.
        TopRow(2).Games += 1;
        EXPECT_TRUE(SaveOptionsReporting(path));
        // The count stays at one: the warning comes only at the load, and every save goes through
        // without an error.
        EXPECT_EQ(table.Messages.size(), 1u) << "no error, and the warning only once";
        EXPECT_EQ(FileValue(path, "Score", "Name1"), "J?rgen");
        EXPECT_EQ(FileValue(path, "Score", "Wins1"), "4");
        EXPECT_EQ(FileValue(path, "Score", "Name2"), "Вася");
        EXPECT_EQ(FileValue(path, "Score", "Games2"), std::to_string(4 + save));
        // An unknown section's value is also saved with a '?' for each letter Windows-1251 lacks.
        EXPECT_EQ(FileValue(path, "Extra", "Note"), "Gr??e");
        EXPECT_EQ(FileValue(path, "Game", "AI1Name"), "?rs");
    }
    // The file now holds only what it can keep: the next start says nothing.
    ResetProgramState();
    // Messages are cleared; the file now holds only text Windows-1251 can keep, so the next start
    // must show nothing.
    table.Messages.clear();
    ASSERT_TRUE(LoadOptionsReporting(path));
    EXPECT_EQ(TopRow(1).Name, "J?rgen");
    EXPECT_EQ(TopRow(2).Games, 5);
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(OptionsFile, AFileThatCanBeReadOrIsMissingStartsWithoutAWord)
{
    // A missing file loads without a message and returns true, so a later save may create it.
    EXPECT_TRUE(LoadOptionsReporting(path));  // missing
    WriteIni(path, FullFile);
    EXPECT_TRUE(LoadOptionsReporting(path));
    EXPECT_EQ(OptionValues.semGamerCard.Value(), -4);
    EXPECT_TRUE(table.Messages.empty());
    // A shipped copy that cannot be read is no reason to keep the user's
    // own new file from being written.
    const std::string shipped = folder.File("shipped");
    // The shipped path is a folder, which cannot be read as a file; path is removed so the save
    // has to create it from the program's own values.
    fs::create_directory(shipped);
    fs::remove(path);
    SaveOptions(path, shipped);
    EXPECT_EQ(FileValue(path, "Game", "mGamerCard"), "-4");
}

// ------------------------------------------------------- during a game

class OptionsDuringAGame : public EngineTest {
protected:
    void TearDown() override
    {
        // OptionValues is global and these tests change it; resetting it before the base teardown
        // keeps later tests starting from defaults.
        OptionValues = TOptionValues{};
        EngineTest::TearDown();
    }
};

TEST_F(OptionsDuringAGame, ApplyResortsTheHumansHand)
{
    // Setup and Deal start a game, in which the human's hand is sorted by the default mode 4.
    CardGame.Setup();
    CardGame.Deal();
    ASSERT_TRUE(GameRunning);
    ASSERT_EQ(Gamers[0]->Sorting, 4);
    // The controls are first filled from the current settings, so only the two edits below differ
    // from them.
    RestoreOptions();
    OptionValues.SetByMast(true);
    OptionValues.cbOtdelKozir = false;
    ApplyAndFollow();
    // ByMast without trumps apart is mode 1, applied to the hand at once; no question is asked,
    // since neither mGamerCard nor ZaRazStart changed.
    EXPECT_EQ(Gamers[0]->Sorting, 1);
    EXPECT_TRUE(table.Messages.empty()) << "the rules did not change";
}

}  // namespace

// Outside the anonymous namespace, yet in the same file, so its helpers and the fixture are still
// in reach.
TEST_F(OptionsFile, AFileWithoutThePauseAfterAComputersMovePlaysWithoutOne)
{
    const struct {
        const char* What;
        const char* AnimateSection;
        int Pause;
    } cases[] = {
        {"an older file", "[Animate]\nAnimateMoving=0\nCadrSec=7\nAnimateSelecting=0\n", 0},
        {"a pause set", "[Animate]\nAnimateMoving=0\nCadrSec=7\nAnimateSelecting=0\nComputerPause=900\n", 900},
    };
    // An older file has no ComputerPause, so the control keeps 0 and the save adds the key after
    // the section's last line, where the next layout entry opens another section. A file that has
    // the key keeps it in place, after AnimateSelecting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ResetProgramState();
        WriteIni(path, c.AnimateSection);
        LoadOptions(path);
        ApplyAndFollow();
        EXPECT_EQ(ComputerPause, c.Pause);
        SaveOptions(path);
        EXPECT_EQ(FileValue(path, "Animate", "ComputerPause"), std::to_string(c.Pause));
        // A key the file lacks goes to the end of its section, after
        // everything the section held; one it has keeps its place.
        const std::vector<std::string> layout = Layout(path);
        const auto pause = std::find(layout.begin(), layout.end(), "ComputerPause");
        ASSERT_NE(pause, layout.end());
        if (c.Pause == 0) {
            ASSERT_NE(pause + 1, layout.end());
            EXPECT_EQ((pause + 1)->front(), '[') << "the next line opens another section";
        }
        EXPECT_LT(std::find(layout.begin(), layout.end(), "AnimateSelecting"), pause);
    }
}
