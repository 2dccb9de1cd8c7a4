// Cards, their names, which card beats which, the rectangle helper and the
// sound effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/untSound.h"
#include "engine/untProgramState.h"
#include "base/untTypes.h"
#include "base/untOptions.h"
#include "support/TempFolder.h"

namespace {

// A card number is suit × 9 + rank: 8 is suit 0, rank 8; 9 is suit 1, rank 0; 35 is suit 3, rank
// 8.
TEST(Cards, SuitAndRankFollowTheNumber)
{
    EXPECT_EQ(CardSuit(8), 0);
    EXPECT_EQ(CardRank(8), 8);
    EXPECT_EQ(CardSuit(9), 1);
    EXPECT_EQ(CardRank(9), 0);
    EXPECT_EQ(CardSuit(35), 3);
    EXPECT_EQ(CardRank(35), 8);
}

// A resource name is a letter per suit followed by rank + 6 in two digits. For example, 14 is suit
// 1, rank 5, giving "11", and 22 is suit 2, rank 4, giving "10".
TEST(Cards, ResourceNames)
{
    const std::pair<TCard, const char*> cases[] = {
        {0, "P06"}, {8, "P14"}, {9, "K06"}, {22, "B10"}, {35, "C14"}, {14, "K11"},
    };
    for (const auto& [card, name] : cases)
        EXPECT_EQ(CardResourceName(card), name) << int(card);
}

// A short name is one mark byte per suit followed by the rank's text. Rank 4 is written with two
// digits, so the literal is split to keep the hex escape from absorbing them.
TEST(Cards, ShortNamesAreGlyphAndRank)
{
    const std::pair<TCard, std::string> cases[] = {
        {4, "\x06" "10"}, {35, "\x03Т"}, {13, "\x05" "10"}, {23, "\x04В"},
        {0, "\x06" "6"},  {24, "\x04Д"}, {16, "\x05К"},
    };
    for (const auto& [card, name] : cases)
        EXPECT_EQ(CardShortName(card), name) << int(card);
}

// A beats b when both share a suit and a has the higher rank, or when a is a trump and b is not.
// Cards of two different plain suits never beat each other.
TEST(Cards, WhichCardBeats)
{
    TrumpSuit = 3;
    const std::tuple<TCard, TCard, bool> cases[] = {
        {27, 8, true},   // six of hearts (trump) over ace of spades
        {8, 27, false},  // no plain card beats a trump
        {1, 0, true},    {0, 1, false},
        {28, 27, true},  {27, 28, false},  // higher trump over lower trump only
        {9, 0, false},   // other suit, no trump
        {0, 9, false},
    };
    for (const auto& [a, b, beats] : cases)
        EXPECT_EQ(CardBeats(a, b), beats) << int(a) << " over " << int(b);
    // For every trump suit and every card, a card never beats itself, trumps included.
    for (int trump = 0; trump < 4; ++trump) {
        TrumpSuit = trump;
        for (int c = 0; c < CardCount; ++c)
            EXPECT_FALSE(CardBeats(c, c)) << int(c);
    }
}

// The rectangle keeps its width of 71 and height of 96: moved to (-5, 7), its right edge becomes
// 66 and its bottom 103.
TEST(Rects, MoveRectToKeepsTheSize)
{
    TRect r{10, 20, 81, 116};
    MoveRectTo(r, -5, 7);
    EXPECT_EQ(r, (TRect{-5, 7, 66, 103}));
    EXPECT_FALSE(r.IsEmpty());
    // A rectangle is empty when its right edge is not past its left, or its bottom is not below
    // its top.
    EXPECT_TRUE((TRect{5, 5, 5, 10}).IsEmpty());
    EXPECT_TRUE((TRect{5, 5, 10, 4}).IsEmpty());
}

// Rectangles are half-open, so right and bottom edges are excluded. a and b overlap only in {5, 8,
// 10, 10}, and a rectangle starting at x = 10 merely touches a.
TEST(Rects, IntersectionUnionAndContainment)
{
    const TRect a{0, 0, 10, 10};
    const TRect b{5, 8, 20, 30};
    EXPECT_EQ(Intersection(a, b), (TRect{5, 8, 10, 10}));
    EXPECT_EQ(Union(a, b), (TRect{0, 0, 20, 30}));
    EXPECT_TRUE(Intersects(a, b));
    EXPECT_FALSE(Intersects(a, {10, 0, 20, 10})) << "rectangles that only touch do not meet";
    EXPECT_TRUE(a.Contains(0, 0));
    EXPECT_TRUE(a.Contains(9, 9));
    EXPECT_FALSE(a.Contains(10, 5)) << "the right edge is outside";
    EXPECT_FALSE(a.Contains(5, 10)) << "so is the bottom edge";
}

// CardSprites and DrawOrder are globals, so they are reset both before and after each test.
class CardsUnderTheMouse : public ::testing::Test {
protected:
    void SetUp() override { ResetCardState(); }
    void TearDown() override { ResetCardState(); }
};

// CardAt follows DrawOrder, so the card painted last at a point wins. Swapping the DrawOrder
// entries 3 and 7 makes card 3 the one on top.
TEST_F(CardsUnderTheMouse, TheTopmostShownCardIsFound)
{
    CardSprites[3] = {sfShown, {10, 10, 81, 106}};
    CardSprites[7] = {sfShown, {40, 10, 111, 106}};
    CardSprites[9] = {0, {200, 10, 271, 106}};
    EXPECT_EQ(CardAt(50, 50), 7) << "card 7 comes later in the painting order";
    std::swap(DrawOrder[3], DrawOrder[7]);
    EXPECT_EQ(CardAt(50, 50), 3);
    EXPECT_EQ(CardAt(10, 10), 3);
    EXPECT_EQ(CardAt(111, 50), -1) << "the right edge is outside";
    EXPECT_EQ(CardAt(20, 106), -1) << "so is the bottom edge";
    EXPECT_EQ(CardAt(210, 50), -1) << "a card not shown is never found";
}

TEST_F(CardsUnderTheMouse, AHoppingCardOfTheHandIsAlsoFoundWhereItRests)
{
    // On its way up from (10, 250), now 8 pixels higher.
    TCardSprite& hop = CardSprites[4];
    // The fields are flags, place, holder, start x and y, then target x and y. Painted at 242, the
    // card reaches down to 338. Its resting place at 250 reaches down to 346, so the point (20,
    // 340) lies only in the resting place.
    hop = {sfShown | sfMoving | sfLifted, {10, 242, 81, 338}, hHuman, 10, 250, 10, 242};
    EXPECT_EQ(CardAt(20, 340), -1) << "below the card as painted";
    EXPECT_EQ(CardAt(20, 340, 4), 4) << "but inside its place at rest";
    EXPECT_EQ(CardAt(20, 340, 5), -1) << "only the hopping card named keeps its place";
    // On its way back down to (10, 250), still 8 pixels higher.
    hop.Flags = sfShown | sfMoving;
    hop.StartX = 10, hop.StartY = 242, hop.TargetX = 10, hop.TargetY = 250;
    EXPECT_EQ(CardAt(20, 340, 4), 4);
    hop.Flags = sfShown;
    EXPECT_EQ(CardAt(20, 340, 4), -1) << "a card at rest has only its place";
    hop.Flags = sfShown | sfMoving | sfLifted;
    hop.Holder = hTable;
    EXPECT_EQ(CardAt(20, 340, 4), -1) << "a card leaving the hand has only its place";
}

// After a reset, DrawOrder is 0 to 35 in order, and every sprite has no flags, an empty place and
// holder 0.
TEST(CardState, StartsWithIdentityOrderAndNothingShown)
{
    CardSprites[3].Flags = sfShown;
    DrawOrder[0] = 5;
    ResetCardState();
    for (int i = 0; i < CardCount; ++i) {
        EXPECT_EQ(DrawOrder[i], i);
        EXPECT_EQ(CardSprites[i].Flags, 0);
        EXPECT_TRUE(CardSprites[i].Place.IsEmpty());
        EXPECT_EQ(CardSprites[i].Holder, 0);
    }
}

class Effects : public ::testing::Test {
protected:
    TSoundLog sounds;
    void SetUp() override
    {
        ResetProgramState();
        SetSoundPlayer(&sounds);
    }
    void TearDown() override
    {
        SetSoundPlayer(nullptr);
        ResetProgramState();
    }
};

// Each effect plays the executable's folder, with its trailing slash, plus the effect's upper-case
// file name, in the order the effects were asked for.
TEST_F(Effects, PlaysTheNamedFileBesideTheExecutable)
{
    SoundEnabled = true;
    PlayEffect(efTusovka);
    PlayEffect(efHodKozyr);
    PlayEffect(efTake);
    const std::string folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{folder + "TUSOVKA.WAV", folder + "HODKOZYR.WAV",
                                                       folder + "TAKE.WAV"}));
}

// Nothing plays with sound off, and nothing plays for an index outside the effect table: -1 and 8
// both fall outside it.
TEST_F(Effects, SilentWhenSoundIsOffOrTheIndexIsUnknown)
{
    SoundEnabled = false;
    PlayEffect(efHod);
    SoundEnabled = true;
    PlayEffect(-1);
    PlayEffect(8);
    EXPECT_TRUE(sounds.Played.empty());
}

TEST_F(Effects, NoPlayerMeansSilence)
{
    SetSoundPlayer(nullptr);
    PlayEffect(efBito);  // must simply do nothing
    EXPECT_TRUE(sounds.Played.empty());
}

}  // namespace

// An installed program keeps its sounds under share/, beside bin/; a build
// folder or a copy of the old program keeps them beside the executable,
// which wins.
TEST(SoundFiles, BesideTheExecutableFirstThenWhereAnInstallationKeepsThem)
{
    // SoundFile returns the file beside the executable if it exists, otherwise the installed copy
    // if that exists, and otherwise the path beside the executable.
    EXPECT_STREQ(InstalledSoundsFromExecutable, "../share/kavenda3/sounds/");
    const TTempFolder prefix;
    const std::string bin = prefix.File("bin") + "/";
    const std::string installed = bin + InstalledSoundsFromExecutable;
    std::filesystem::create_directories(installed);
    const auto put = [](const std::string& path) { std::ofstream(path) << "RIFF"; };

    EXPECT_EQ(SoundFile(bin, "HOD.WAV"), bin + "HOD.WAV") << "neither: the player skips the missing file";
    put(installed + "HOD.WAV");
    EXPECT_EQ(SoundFile(bin, "HOD.WAV"), installed + "HOD.WAV");
    // The choice is made file by file: BITO.WAV exists nowhere, so it falls back beside the
    // executable even though HOD.WAV is installed.
    EXPECT_EQ(SoundFile(bin, "BITO.WAV"), bin + "BITO.WAV");
    put(bin + "HOD.WAV");
    // Once a copy of HOD.WAV also lies beside the executable, that copy wins over the installed
    // one.
    EXPECT_EQ(SoundFile(bin, "HOD.WAV"), bin + "HOD.WAV");
}
