// The random generator seam and the headless table.
#include <gtest/gtest.h>

#include <set>

#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "base/untSound.h"

namespace {

// Two generators given the same seed must produce the same 200 draws, and a different seed must
// produce a different sequence. Every draw must lie in [0, 36), and together the draws must reach
// all 36 values, so a generator stuck on part of the range also fails.
TEST(RandomSeam, SameSeedSameSequenceAndInRange)
{
    TSeededRandom a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 200; ++i) {
        fromA.push_back(a.Next(36));
        fromB.push_back(b.Next(36));
        fromC.push_back(c.Next(36));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    EXPECT_EQ(std::set<int>(fromA.begin(), fromA.end()).size(), 36u) << "200 draws should reach every value";
    for (int v : fromA) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 36);
    }
}

// Fixed answers n - 1, so Random(10) returning 9 shows Random forwards to the installed source.
// For 0 and -7 the result is 0 rather than the -1 or -8 that Fixed would give, so empty and
// negative ranges are handled before any answer is returned.
TEST(RandomSeam, RandomUsesTheInstalledSourceAndToleratesEmptyRanges)
{
    struct Fixed : TRandomSource {
        int Next(int n) override { return n - 1; }
    } fixed;
    SetRandomSource(&fixed);
    EXPECT_EQ(Random(10), 9);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-7), 0);
    // After the source is taken away, RandSeed(5) given twice must repeat the first draw, so
    // RandSeed reseeds the built-in generator.
    SetRandomSource(nullptr);
    RandSeed(5);
    const int first = Random(1000);
    RandSeed(5);
    EXPECT_EQ(Random(1000), first);
}

// CardTable and the sound player are globals that point into this fixture. TearDown clears them
// before the members are destroyed, and both SetUp and TearDown reset the program state, so no
// test sees another test's flags or sprites.
class Headless : public ::testing::Test {
protected:
    THeadlessTable table;
    TSoundLog sounds;
    void SetUp() override
    {
        ResetProgramState();
        CardTable = &table;
        SetSoundPlayer(&sounds);
    }
    void TearDown() override
    {
        CardTable = nullptr;
        SetSoundPlayer(nullptr);
        ResetProgramState();
    }
};

TEST_F(Headless, CardPlacesTakeEffectAtOnce)
{
    table.SetCardPlace(7, sfShown | sfFaceDown, {10, 20, 81, 116}, hDeck);
    EXPECT_EQ(CardSprites[7].Holder, hDeck);
    EXPECT_EQ(CardSprites[7].Flags, sfShown | sfFaceDown);
    EXPECT_EQ(CardSprites[7].Place, (TRect{10, 20, 81, 116}));
    // hNone as the holder leaves hDeck in place, while the flags and the place are still replaced.
    table.SetCardPlace(7, sfShown, {0, 0, 71, 96}, hNone);
    EXPECT_EQ(CardSprites[7].Holder, hDeck) << "holder 255 leaves the holder as it was";
    EXPECT_EQ(CardSprites[7].Flags, sfShown);
}

// Scripted Answers are used first, one per box. Once the list is empty, a Yes/No/Cancel box gets
// Cancel and an Ok box gets Ok. After that, an Answerer function can decide from the message
// itself. Every box is recorded in Messages with its text, icon and answer, four in all here.
TEST_F(Headless, MessageBoxesAreAnsweredFromTheScriptThenByDefault)
{
    table.Answers = {TModalResult::Yes};
    EXPECT_EQ(table.MessageBox("Играем еще?", "Игра завершена", TMsgIcon::Question, TMsgButtons::YesNoCancel),
              TModalResult::Yes);
    EXPECT_EQ(table.MessageBox("Снова?", "Игра завершена", TMsgIcon::Question, TMsgButtons::YesNoCancel),
              TModalResult::Cancel);
    EXPECT_EQ(table.MessageBox("Заходит", "Информация", TMsgIcon::Information, TMsgButtons::Ok), TModalResult::Ok);
    table.Answerer = [](const TShownMessage& m) {
        return m.Caption == "Подтверждение" ? TModalResult::No : TModalResult::Yes;
    };
    EXPECT_EQ(table.MessageBox("Прервать?", "Подтверждение", TMsgIcon::Question, TMsgButtons::YesNoCancel),
              TModalResult::No);
    ASSERT_EQ(table.Messages.size(), 4u);
    EXPECT_EQ(table.Messages[0].Text, "Играем еще?");
    EXPECT_EQ(table.Messages[2].Icon, TMsgIcon::Information);
    EXPECT_EQ(table.Messages[3].Answer, TModalResult::No);
}

// A hop sound plays only when the highlight moves to a different card, the card is not moving and
// AnimateSelecting is on. Of the five calls, only the first one qualifies, so exactly one sound is
// played.
TEST_F(Headless, HighlightHopsOnlyWhenItChangesAndSelectionIsAnimated)
{
    SoundEnabled = true;
    AnimateSelecting = true;
    table.SetHighlight(5);
    table.SetHighlight(5);
    EXPECT_EQ(table.ActiveCard, 5);
    EXPECT_EQ(sounds.Played.size(), 1u);
    CardSprites[6].Flags = sfShown | sfMoving;
    table.SetHighlight(6);  // a moving card does not hop
    AnimateSelecting = false;
    table.SetHighlight(7);
    table.SetHighlight(-1);
    EXPECT_EQ(table.ActiveCard, -1);
    EXPECT_EQ(sounds.Played.size(), 1u);
}

// The empty line is stored as it is. The other line is stored in the converted byte form shown,
// not as UTF-8. With KeepDebug off, DebugWanted reports false and "x" is not stored, so the count
// stays at 2.
TEST_F(Headless, DebugLinesAreConvertedAndCanBeDiscarded)
{
    DebugLine("");
    DebugLine("****КОН****");
    EXPECT_EQ(table.DebugLines, (std::vector<std::string>{"", "****\x8A\x8E\x8D****"}));
    table.KeepDebug = false;
    EXPECT_FALSE(table.DebugWanted());
    DebugLine("x");
    EXPECT_EQ(table.DebugLines.size(), 2u);
}

// WaitAnimation, ProcessMessages and WaitForEvents each call OnProcessMessages once, so the
// counter reaches 3.
TEST_F(Headless, WaitingLetsTheEventsIn)
{
    int processed = 0;
    table.OnProcessMessages = [&] { ++processed; };
    table.WaitAnimation();
    table.ProcessMessages();
    table.WaitForEvents(100);
    EXPECT_EQ(processed, 3);
}

}  // namespace
