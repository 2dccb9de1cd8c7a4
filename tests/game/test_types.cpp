// Cards, their names, which card beats which, the rectangle helper and the
// sound effects.
#include <gtest/gtest.h>

#include "game/untSound.h"
#include "game/untProgramState.h"
#include "game/untTypes.h"
#include "settings/untOptions.h"

namespace {

TEST(Cards, SuitAndRankFollowTheNumber)
{
    EXPECT_EQ(CardSuit(8), 0);
    EXPECT_EQ(CardRank(8), 8);
    EXPECT_EQ(CardSuit(9), 1);
    EXPECT_EQ(CardRank(9), 0);
    EXPECT_EQ(CardSuit(35), 3);
    EXPECT_EQ(CardRank(35), 8);
}

TEST(Cards, ResourceNames)
{
    const std::pair<TCard, const char*> cases[] = {
        {0, "P06"}, {8, "P14"}, {9, "K06"}, {22, "B10"}, {35, "C14"}, {14, "K11"},
    };
    for (const auto& [card, name] : cases)
        EXPECT_EQ(CardResourceName(card), name) << int(card);
}

TEST(Cards, ShortNamesAreGlyphAndRank)
{
    const std::pair<TCard, std::string> cases[] = {
        {4, "\x06" "10"}, {35, "\x03Т"}, {13, "\x05" "10"}, {23, "\x04В"},
        {0, "\x06" "6"},  {24, "\x04Д"}, {16, "\x05К"},
    };
    for (const auto& [card, name] : cases)
        EXPECT_EQ(CardShortName(card), name) << int(card);
}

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
    for (int trump = 0; trump < 4; ++trump) {
        TrumpSuit = trump;
        for (int c = 0; c < CardCount; ++c)
            EXPECT_FALSE(CardBeats(c, c)) << int(c);
    }
}

TEST(Rects, MoveRectToKeepsTheSize)
{
    TRect r{10, 20, 81, 116};
    MoveRectTo(r, -5, 7);
    EXPECT_EQ(r, (TRect{-5, 7, 66, 103}));
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_TRUE((TRect{5, 5, 5, 10}).IsEmpty());
    EXPECT_TRUE((TRect{5, 5, 10, 4}).IsEmpty());
}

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
