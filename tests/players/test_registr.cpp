// The login of the human player: what the dialog offers, and every way out
// of RegisterPlayer.
#include <gtest/gtest.h>
#include <sodium.h>

#include <deque>
#include <string>
#include <vector>

#include "base/untCodePage.h"
#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "players/untPasswords.h"
#include "players/untRegistr.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

// Tests the human player's login. The fixture swaps the global CardTable for a headless table that
// records every message box and answers questions from its own queue. A scripted dialog returns
// queued answers and records each view it was given. Each test fills the top list and seat 0,
// queues answers, calls RegisterPlayer, then checks its result, the seat, the list rows and the
// messages shown, while RegistrView and CompareNamesIgnoringCase are also checked directly. SetUp
// and TearDown reset the program state, so globals never carry over between tests.
const std::string Unknown(DefaultNames[0]);

// The dialog answers from a script and remembers what it was shown.
class TScriptedDialog : public TRegistrDialog {
public:
    // Consumed front first, one answer per showing, so a test that finds answers left over was
    // shown the dialog fewer times than it scripted.
    std::deque<TRegistrAnswer> Answers;
    // Every view passed in, in order, so a test can check what a second showing was refilled with.
    std::vector<TRegistrView> Shown;

    // When the script runs out it records a failure and returns a value-initialised answer instead
    // of crashing, so RegisterPlayer still gets a result and the test can go on to report.
    TRegistrAnswer ShowModal(const TRegistrView& view) override
    {
        Shown.push_back(view);
        if (Answers.empty()) {
            ADD_FAILURE() << "the dialog was shown once more than the test expected";
            return {};
        }
        TRegistrAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// Builds an answer left with the confirm flag set; the fields go in the order flag, name,
// password.
TRegistrAnswer Confirm(std::string name, std::string password = "")
{
    return {true, std::move(name), std::move(password)};
}

// Carries a name and a password so the tests show that both are ignored when the dialog is not
// confirmed.
const TRegistrAnswer Cancelled{false, "Игнат", "пароль"};

// Rows 1.. get the records given; the other rows are emptied.
void SetRows(const std::vector<TGamerStat>& rows)
{
    // Runs up to TopSpareRow, past the visible rows, so no record from an earlier case lingers;
    // three records fill rows 1 to 3 and every later row becomes an empty TGamerStat.
    for (int row = 1; row <= TopSpareRow; ++row)
        TopRow(row) = row <= static_cast<int>(rows.size()) ? rows[row - 1] : TGamerStat{};
}

// Exact, case-sensitive match over the visible rows only; 0 means not found, since rows start at
// 1, and a name left in the spare row counts as absent.
int RowNamed(const std::string& name)
{
    for (int row = 1; row <= TopListRows; ++row)
        if (TopRow(row).Name == name)
            return row;
    return 0;
}

class Registration : public ::testing::Test {
protected:
    THeadlessTable table;
    TScriptedDialog dialog;
    // Saved so TearDown can point CardTable back; otherwise later code would reach the destroyed
    // table member.
    TWindowOps* previousTable = nullptr;

    void SetUp() override
    {
        ResetProgramState();
        previousTable = CardTable;
        CardTable = &table;
    }
    void TearDown() override
    {
        CardTable = previousTable;
        ResetProgramState();
    }

    // Compares only the texts, in order; caption, icon and buttons are checked separately where
    // they matter.
    void ExpectMessages(const std::vector<std::string>& texts)
    {
        std::vector<std::string> shown;
        for (const TShownMessage& message : table.Messages)
            shown.push_back(message.Text);
        EXPECT_EQ(shown, texts);
    }
};

// Message texts break lines with \r.
const std::string WrongPassword = "Введен неправильный пароль.\rПопробуйте еще раз.";
const std::string BadCharacters =
    "Имя и пароль могут содержать только русские и латинские буквы, цифры и знаки препинания.\r"
    "Повторите регистрацию!";

// The question asked before a name that is not in the list is registered.
std::string UnknownPlayer(const std::string& name)
{
    return "Игрок " + name + " не обнаружен в списке.\rХотите зарегистрироваться?";
}

// ------------------------------------------------------------ the name list

TEST(RegistrationNames, CaseIsIgnoredInLatinAndCyrillic)
{
    // sign is the expected sign of comparing a with b; each pair is checked both ways, e.g. "Ан"
    // before "Анна" because a prefix sorts first, and "Ель" before "Ёлка" because е comes before
    // ё.
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Вася", "вАСЯ", 0},       {"ЁЖИК", "ёжик", 0},      {"Alice", "aLICE", 0},  {"Іван", "іван", 0},
        {"Ґанок", "ґанок", 0},     {"Alice", "bob", -1},     {"alice", "Bob", -1},   {"Zed", "алла", -1},
        {"9 рота", "Zed", -1},     {"Ева", "ёлка", -1},      {"ёлка", "жук", -1},    {"Ель", "Ёлка", -1},
        {"Ёлка", "Ежи", 1},        {"ЯНА", "юла", 1},        {"Ан", "Анна", -1},     {"", "а", -1},
        {"Вася", "Вася😀", -1},
    };
    for (const auto& c : cases) {
        const int ab = CompareNamesIgnoringCase(c.a, c.b);
        const int ba = CompareNamesIgnoringCase(c.b, c.a);
        // (x > 0) - (x < 0) folds any int into -1, 0 or 1, so the function may return any
        // magnitude.
        EXPECT_EQ((ab > 0) - (ab < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ((ba > 0) - (ba < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(RegistrationNames, EveryCapitalOfTheCodePageMeetsItsSmallLetter)
{
    const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЂЃЉЊЌЋЏЎЈҐЄЇІЅ";
    const std::string smalls = "abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюяђѓљњќћџўјґєїіѕ";
    std::string ansi;
    // Only the success of each conversion matters here; the converted text in ansi is overwritten
    // and not used.
    ASSERT_TRUE(Utf8ToAnsi(capitals, ansi) && Utf8ToAnsi(smalls, ansi)) << "all of them are in the code page";
    // Walk both strings character by character (one to two UTF-8 bytes each).
    size_t i = 0, j = 0;
    int pairs = 0;
    while (i < capitals.size() && j < smalls.size()) {
        // Bytes below 0x80 are one-byte ASCII; every other letter in these strings takes two UTF-8
        // bytes.
        const size_t a = static_cast<unsigned char>(capitals[i]) < 0x80 ? 1 : 2;
        const size_t b = static_cast<unsigned char>(smalls[j]) < 0x80 ? 1 : 2;
        const std::string big = capitals.substr(i, a), small = smalls.substr(j, b);
        EXPECT_EQ(CompareNamesIgnoringCase(big, small), 0) << big << ' ' << small;
        // Equal letters must not end the comparison: with x and y appended, the result must follow
        // the next characters.
        EXPECT_EQ(CompareNamesIgnoringCase(big + "x", small + "y"), CompareNamesIgnoringCase("x", "y"));
        i += a, j += b, ++pairs;
    }
    // 26 Latin, 33 Russian and 14 other Cyrillic letters; a different count means the two strings
    // fell out of step.
    EXPECT_EQ(pairs, 26 + 33 + 14);
    // Letters that only look alike stay apart.
    EXPECT_NE(CompareNamesIgnoringCase("е", "ё"), 0);
    EXPECT_NE(CompareNamesIgnoringCase("i", "і"), 0);
    EXPECT_NE(CompareNamesIgnoringCase("A", "А"), 0);
}

TEST_F(Registration, TheListIsSortedWithoutCaseAndTheFirstSpellingStays)
{
    // Duplicates that differ only in case collapse to the first spelling in row order: "вася" in
    // row 1 wins over "ВАСЯ", "alice" over "ALICE", leaving seven names from nine rows.
    SetRows({{"вася", ""}, {"Борис", ""}, {"ВАСЯ", ""}, {"alice", ""}, {"Ёжик", ""}, {"Ежевика", ""}, {"ALICE", ""},
             {"Жанна", ""}, {"Bob", ""}});
    // Matches "Борис" ignoring case, so no extra entry is offered, while the name box keeps the
    // seat's own spelling.
    Seats[0].Name = "БОРИС";
    const TRegistrView view = RegistrView();
    EXPECT_EQ(view.Names, (std::vector<std::string>{"alice", "Bob", "Борис", "вася", "Ежевика", "Ёжик", "Жанна"}));
    EXPECT_EQ(view.Name, "БОРИС") << "the name box holds the seated name as it is spelt";
    EXPECT_FALSE(view.FocusOnName);
}

TEST_F(Registration, TheComputerPlayersAndEmptyRowsAreNotOffered)
{
    // The empty row is dropped. "батхед" stays, because it differs in case from the seat name
    // Батхед.
    SetRows({{"Бивис", ""}, {"Вася", ""}, {"", ""}, {"Батхед", ""}, {"Робот", ""}, {"батхед", ""}});
    // With seat 1 renamed, Бивис is an ordinary name again and is offered.
    Seats[1].Name = "Робот";  // renamed in the options
    const TRegistrView view = RegistrView();
    // The default name is offered because seat 0 is empty.
    EXPECT_EQ(view.Names, (std::vector<std::string>{"батхед", "Бивис", "Вася", Unknown}))
        << "only the names seats 1 and 2 bear now are left out, compared exactly";
}

TEST_F(Registration, TheSeatedPlayerIsOfferedAlthoughHeHasNoRow)
{
    SetRows({{"Вася", ""}});
    Seats[0].Name = "Петя";
    const TRegistrView view = RegistrView();
    // Петя has no row but is added and sorted with the rest.
    EXPECT_EQ(view.Names, (std::vector<std::string>{"Вася", "Петя"}));
    EXPECT_EQ(view.Name, "Петя");
    EXPECT_FALSE(view.FocusOnName) << "a seated player only needs his password";
}

// --------------------------------------------------------------- the login

TEST_F(Registration, FirstStartOffersOnlyTheDefaultNameAndSeatsItWithoutAQuestion)
{
    // The password typed with the default name is dropped.
    dialog.Answers = {Confirm(Unknown, "typed anyway")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    ASSERT_EQ(dialog.Shown.size(), 1u);
    // The view is built from names, name box and focus flag; with nobody seated, the focus goes to
    // the name box.
    EXPECT_EQ(dialog.Shown[0], (TRegistrView{{Unknown}, Unknown, true}));
    // Fields are name, password, wins, losses, games.
    EXPECT_EQ(Seats[0], (TGamerStat{Unknown, "", 0, 0, 0})) << "the default player never has a password";
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(Registration, TheRightPasswordSeatsThePlayerAndTakesHisRowOut)
{
    // One case for each form a stored password can take.
    const std::string hash = HashPassword("тайна");
    const struct {
        std::string stored;
        std::string typed;
        const char* why;
    } cases[] = {
        {hash, "тайна", "a hashed password"},
        {"qwerty", "qwerty", "a plain-text password from an old file"},
        {"", "", "a player without a password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The seat must take Вася's counters 5, 2, 9 from his row.
        SetRows({{"Аня", "", 9, 0, 9}, {"Вася", c.stored, 5, 2, 9}, {"Гена", "", 0, 3, 3}});
        Seats[0].Clear();
        table.Messages.clear();
        dialog.Answers = {Confirm("Вася", c.typed)};
        dialog.Shown.clear();

        EXPECT_TRUE(RegisterPlayer(dialog));
        EXPECT_EQ(Seats[0].Name, "Вася");
        EXPECT_EQ((std::vector<int>{Seats[0].Wins, Seats[0].Loses, Seats[0].Games}), (std::vector<int>{5, 2, 9}));
        EXPECT_TRUE(PasswordMatches(Seats[0].Pass, c.typed));
        // The plain "qwerty" must be stored as a hash once it has been matched.
        EXPECT_TRUE(Seats[0].Pass.empty() || IsPasswordHash(Seats[0].Pass))
            << "no password is kept in plain text once its owner has logged in";
        EXPECT_EQ(RowNamed("Вася"), 0) << "taken out of the list while seated";
        EXPECT_NE(RowNamed("Аня"), 0);
        EXPECT_TRUE(table.Messages.empty());

        // MergeSeats writes the seat back into the list unchanged.
        MergeSeats();
        ASSERT_NE(RowNamed("Вася"), 0) << "the next merge puts him back";
        EXPECT_EQ(TopRow(RowNamed("Вася")), Seats[0]);
    }
}

TEST_F(Registration, AWrongPasswordComplainsAndRefillsTheDialogWithTheSeatedPlayer)
{
    const struct {
        std::string seated;
        std::string shownAgain;
        bool focusOnName;
    } cases[] = {
        {"Петя", "Петя", false},
        {"", Unknown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seated);
        SetRows({{"Вася", HashPassword("тайна"), 5, 2, 9}});
        // With nobody seated, the refilled dialog falls back to the default name and focuses the
        // name box.
        Seats[0] = c.seated.empty() ? TGamerStat{} : TGamerStat{c.seated, "", 1, 0, 1};
        const TGamerStat seatedBefore = Seats[0];
        table.Messages.clear();
        dialog.Shown.clear();
        // The second answer cancels, ending the loop after the refill.
        dialog.Answers = {Confirm("Вася", "не та"), Cancelled};

        EXPECT_FALSE(RegisterPlayer(dialog));
        ASSERT_EQ(table.Messages.size(), 1u);
        EXPECT_EQ(table.Messages[0].Text, WrongPassword);
        EXPECT_EQ(table.Messages[0].Caption, "Ошибка");
        EXPECT_EQ(table.Messages[0].Icon, TMsgIcon::Error);
        EXPECT_EQ(table.Messages[0].Buttons, TMsgButtons::Ok);
        ASSERT_EQ(dialog.Shown.size(), 2u);
        EXPECT_EQ(dialog.Shown[1].Name, c.shownAgain) << "not the name just typed";
        EXPECT_EQ(dialog.Shown[1].FocusOnName, c.focusOnName);
        EXPECT_EQ(Seats[0], seatedBefore);
        EXPECT_NE(RowNamed("Вася"), 0);
    }
}

TEST_F(Registration, AWrongPasswordCanBeFollowedByTheRightOne)
{
    SetRows({{"Вася", HashPassword("тайна"), 5, 2, 9}});
    dialog.Answers = {Confirm("Вася", "тайн"), Confirm("Вася", "тайна")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    EXPECT_EQ(Seats[0].Wins, 5);
    ExpectMessages({WrongPassword});
}

TEST_F(Registration, AHashWeakerThanTheProgramsOwnIsHashedAnewAtLoginAndACostlierOneIsAWrongPassword)
{
    // Hashes with chosen costs straight through libsodium, whose string encodes those costs; on
    // failure it returns a marker string that cannot pass the later checks.
    const auto sodiumHash = [](const std::string& password, unsigned long long passes, size_t memoryBytes) {
        char out[crypto_pwhash_STRBYTES];
        if (sodium_init() < 0 ||
            crypto_pwhash_str(out, password.data(), password.size(), passes, memoryBytes) != 0)
            return std::string("cannot hash");
        return std::string(out);
    };
    // The program's own cost: 65536 KiB of memory, 2 passes, 1 lane.
    const std::string ownParameters = "$argon2id$v=19$m=65536,t=2,p=1$";
    ASSERT_TRUE(HashPassword("y").starts_with(ownParameters));

    // Minimum costs, below the program's own.
    const std::string weak = sodiumHash("тайна", crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    SetRows({{"Вася", weak, 5, 2, 9}});
    dialog.Answers = {Confirm("Вася", "тайна")};
    ASSERT_TRUE(RegisterPlayer(dialog));
    EXPECT_TRUE(Seats[0].Pass.starts_with(ownParameters)) << Seats[0].Pass;
    EXPECT_TRUE(PasswordMatches(Seats[0].Pass, "тайна"));
    MergeSeats();
    ASSERT_NE(RowNamed("Вася"), 0);
    EXPECT_TRUE(TopRow(RowNamed("Вася")).Pass.starts_with(ownParameters)) << "what the next save writes";
    EXPECT_TRUE(table.Messages.empty());

    // Nobody is seated for the second half.
    Seats[0].Clear();
    // 64u << 20 bytes is the same 65536 KiB, but with 3 passes, one more than the program's own;
    // even the right text is then refused.
    const std::string costly = sodiumHash("тайна", 3, 64u << 20);
    SetRows({{"Вася", costly, 5, 2, 9}});
    dialog.Answers = {Confirm("Вася", "тайна"), Cancelled};
    EXPECT_FALSE(RegisterPlayer(dialog));
    ExpectMessages({WrongPassword});
    ASSERT_NE(RowNamed("Вася"), 0);
    EXPECT_EQ(TopRow(RowNamed("Вася")).Pass, costly) << "a refused hash is left as it is";
    EXPECT_TRUE(Seats[0].IsEmpty());
}

TEST_F(Registration, ANewNameIsRegisteredOnlyWithConsent)
{
    const TRegistrAnswer newcomer = Confirm("Новичок", "новый");
    // No leads back to the dialog and asks again on the next confirm; Cancel ends the login at
    // once, so that case scripts a single dialog answer.
    const struct {
        std::vector<TModalResult> questions;     // the answers to the question, in turn
        std::vector<TRegistrAnswer> dialogs;     // how the dialog is left, in turn
        bool registered;
    } cases[] = {
        {{TModalResult::Yes}, {newcomer}, true},
        {{TModalResult::No, TModalResult::Yes}, {newcomer, newcomer}, true},
        {{TModalResult::No}, {newcomer, Cancelled}, false},
        {{TModalResult::Cancel}, {newcomer}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.questions.size() << " questions, the first answered "
                                        << static_cast<int>(c.questions[0]));
        SetRows({{"Вася", "", 5, 2, 9}});
        Seats[0] = TGamerStat{"Петя", HashPassword("старый"), 3, 1, 4};
        const TGamerStat petya = Seats[0];
        table.Messages.clear();
        // The table answers each Yes/No/Cancel question in turn.
        table.Answers.assign(c.questions.begin(), c.questions.end());
        dialog.Shown.clear();
        dialog.Answers.assign(c.dialogs.begin(), c.dialogs.end());

        EXPECT_EQ(RegisterPlayer(dialog), c.registered);
        EXPECT_TRUE(dialog.Answers.empty()) << "the dialog was shown fewer times than expected";
        ASSERT_EQ(table.Messages.size(), c.questions.size());
        for (const TShownMessage& message : table.Messages) {
            EXPECT_EQ(message.Text, UnknownPlayer("Новичок"));
            EXPECT_EQ(message.Caption, "Внимание");
            EXPECT_EQ(message.Icon, TMsgIcon::Warning);
            EXPECT_EQ(message.Buttons, TMsgButtons::YesNoCancel);
        }
        if (c.registered) {
            EXPECT_EQ(Seats[0].Name, "Новичок");
            EXPECT_EQ((std::vector<int>{Seats[0].Wins, Seats[0].Loses, Seats[0].Games}), (std::vector<int>{0, 0, 0}));
            EXPECT_TRUE(IsPasswordHash(Seats[0].Pass)) << Seats[0].Pass;
            EXPECT_TRUE(PasswordMatches(Seats[0].Pass, "новый"));
            EXPECT_EQ(RowNamed("Новичок"), 0) << "a new player enters the list only at the next merge";
        } else {
            EXPECT_EQ(Seats[0], petya) << "the seated player stays";
        }
        // Whenever the question was asked, Петя is found in the list afterwards, even when nobody
        // new is seated; a plain cancel (see below) merges nothing.
        ASSERT_NE(RowNamed("Петя"), 0) << "the player seated before was merged into the list";
        EXPECT_EQ(TopRow(RowNamed("Петя")), petya);
    }
}

TEST_F(Registration, ANewPlayerMayHaveNoPassword)
{
    table.Answers = {TModalResult::Yes};
    dialog.Answers = {Confirm("Новичок", "")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    // No password stays empty rather than becoming a hash of the empty string.
    EXPECT_EQ(Seats[0], (TGamerStat{"Новичок", "", 0, 0, 0}));
}

TEST_F(Registration, CancellingTheDialogChangesNothing)
{
    SetRows({{"Вася", "", 5, 2, 9}});
    Seats[0] = TGamerStat{"Петя", "", 3, 1, 4};
    // Snapshots of the whole list and all seats, compared whole afterwards.
    const TTopList rows = TopList;
    const auto seats = Seats;
    dialog.Answers = {Cancelled};
    EXPECT_FALSE(RegisterPlayer(dialog));
    EXPECT_EQ(TopList, rows) << "not even a merge";
    EXPECT_EQ(Seats, seats);
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(Registration, TheDefaultNamesRowWithAPasswordNeverLogsIn)
{
    // The typed password is always dropped, so the stored hash never matches: two wrong-password
    // messages, then the cancel.
    SetRows({{Unknown, HashPassword("x"), 1, 0, 1}, {"Вася", "", 0, 0, 0}});
    // The password typed with the default name is dropped, so no typing helps.
    dialog.Answers = {Confirm(Unknown, "x"), Confirm(Unknown, ""), Cancelled};
    EXPECT_FALSE(RegisterPlayer(dialog));
    ExpectMessages({WrongPassword, WrongPassword});
    EXPECT_TRUE(Seats[0].Name.empty());
}

TEST_F(Registration, TheDefaultNamesRowWithoutAPasswordLogsInWithItsCounters)
{
    // The row's counters 4, 1, 5 must move to the seat.
    SetRows({{Unknown, "", 4, 1, 5}});
    dialog.Answers = {Confirm(Unknown, "anything")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    EXPECT_EQ(Seats[0], (TGamerStat{Unknown, "", 4, 1, 5}));
    EXPECT_EQ(RowNamed(Unknown), 0);
}

// Ten players who all rate 100, so that a seat rated lower never enters the list.
std::vector<TGamerStat> TenWinners()
{
    // Every one has 1 win out of 1 game, filling all visible rows.
    std::vector<TGamerStat> rows;
    for (int i = 1; i <= TopListRows; ++i)
        rows.push_back({"Чемпион " + std::to_string(i), "", 1, 0, 1});
    return rows;
}

TEST_F(Registration, TheSeatedDefaultPlayerKeepsHisCountersOutsideTheList)
{
    SetRows(TenWinners());
    // No row holds these counters, so only the seat keeps them.
    Seats[0] = TGamerStat{Unknown, "", 0, 3, 3};
    dialog.Answers = {Confirm(Unknown)};
    EXPECT_TRUE(RegisterPlayer(dialog));
    EXPECT_EQ(Seats[0], (TGamerStat{Unknown, "", 0, 3, 3}));
    EXPECT_TRUE(table.Messages.empty());
}

// The choice for the default name typed while somebody else is seated: the
// default player starts from zero without a question; the other player's
// games stay his own, in the list.
TEST_F(Registration, TheDefaultNameWhileAnotherPlayerIsSeatedStartsFromZero)
{
    // The typed "п" would match Петя's password, but it is dropped with the default name.
    Seats[0] = TGamerStat{"Петя", HashPassword("п"), 3, 1, 4};
    const TGamerStat petya = Seats[0];
    dialog.Answers = {Confirm(Unknown, "п")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    EXPECT_EQ(Seats[0], (TGamerStat{Unknown, "", 0, 0, 0}));
    EXPECT_TRUE(table.Messages.empty()) << "the built-in player needs no registration";
    ASSERT_NE(RowNamed("Петя"), 0);
    EXPECT_EQ(TopRow(RowNamed("Петя")), petya);
}

// Names and passwords that cannot be kept are refused before anything
// changes, and the dialog comes back. Empty names are refused too: an empty
// name would match an unused row, and an empty seat means nobody is seated.
TEST_F(Registration, NamesAndPasswordsThatCannotBeKeptAreRefused)
{
    const struct {
        std::string name;
        std::string password;
        std::string message;
    } cases[] = {
        {"", "x", "Введите имя игрока."},
        {"   ", "", "Введите имя игрока."},
        {"Игрок😀", "", BadCharacters},
        {"東京", "", BadCharacters},
        {"Вася", "pass€€😀", BadCharacters},
        {"Ва\rся", "", BadCharacters},
        {"Вася", "a\nb", BadCharacters},
        {"\xC3\x28", "", BadCharacters},  // broken UTF-8
        {"Бивис", "", "Имя Бивис носит компьютерный игрок.\rВыберите другое имя."},
        {"Батхед", "", "Имя Батхед носит компьютерный игрок.\rВыберите другое имя."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 is empty, so an empty name could match it; Бивис has a row, yet its name belongs
        // to a computer seat.
        SetRows({{"", "", 0, 0, 0}, {"Вася", "", 5, 2, 9}, {"Бивис", "", 2, 2, 4}});
        Seats[0] = TGamerStat{"Петя", "", 3, 1, 4};
        const TTopList rows = TopList;
        const auto seats = Seats;
        table.Messages.clear();
        dialog.Shown.clear();
        dialog.Answers = {Confirm(c.name, c.password), Cancelled};

        EXPECT_FALSE(RegisterPlayer(dialog));
        ASSERT_EQ(table.Messages.size(), 1u);
        EXPECT_EQ(table.Messages[0].Text, c.message);
        EXPECT_EQ(table.Messages[0].Caption, "Ошибка");
        EXPECT_EQ(table.Messages[0].Icon, TMsgIcon::Error);
        EXPECT_EQ(table.Messages[0].Buttons, TMsgButtons::Ok);
        EXPECT_EQ(dialog.Shown.size(), 2u) << "the dialog is shown again";
        EXPECT_EQ(TopList, rows);
        EXPECT_EQ(Seats, seats);
    }
}

TEST_F(Registration, ThePasswordTypedWithTheDefaultNameIsNotChecked)
{
    // It is dropped before anything looks at it, so even a line break in it
    // does no harm.
    dialog.Answers = {Confirm(Unknown, "a\nb😀")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    EXPECT_EQ(Seats[0], (TGamerStat{Unknown, "", 0, 0, 0}));
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(Registration, BlanksAroundATypedNameAreDropped)
{
    // The settings file drops them on reading anyway.
    SetRows({{"Вася", "", 5, 2, 9}});
    // Leading blanks and the trailing tab are trimmed, so the name matches Вася's row and no
    // question is asked.
    dialog.Answers = {Confirm("  Вася\t")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    EXPECT_EQ(Seats[0], (TGamerStat{"Вася", "", 5, 2, 9}));
    EXPECT_TRUE(table.Messages.empty());
}

TEST_F(Registration, NamesAreLookedUpWithLetterCase)
{
    // The list offers one spelling, but a login is exact: "вася" is another
    // player, and a new one.
    SetRows({{"Вася", "", 5, 2, 9}});
    table.Answers = {TModalResult::Yes};
    // Lower case differs from "Вася", so the question is asked, a new player is seated and Вася's
    // row stays.
    dialog.Answers = {Confirm("вася")};
    EXPECT_TRUE(RegisterPlayer(dialog));
    ExpectMessages({UnknownPlayer("вася")});
    EXPECT_EQ(Seats[0], (TGamerStat{"вася", "", 0, 0, 0}));
    EXPECT_NE(RowNamed("Вася"), 0);
}

}  // namespace
