// The card holders: sorting and insertion, the placement of every kind of
// holder, the painting order, moving cards between holders and the layout of
// the six holders of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <tuple>
#include <vector>

#include "rules/untCardKnowledge.h"
#include "engine/untHeadlessTable.h"
#include "rules/untHolders.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "base/untSound.h"
#include "base/untTypes.h"
#include "base/untOptions.h"

namespace {

// One call to SetCardPlace as the recording table saw it. The defaulted equality lets whole
// vectors of placements be compared in a single EXPECT_EQ, so both the order and the content of
// the calls are checked.
struct TPlacement {
    TCard Card;
    std::uint16_t Flags;
    TRect Place;
    std::uint8_t Holder;
    bool operator==(const TPlacement&) const = default;
};

// A headless table that also remembers every placement it was handed.
class TRecordingTable : public THeadlessTable {
public:
    std::vector<TPlacement> Placements;
    // Records the call before passing it on, so the headless table still does its own work and
    // Placements lists the calls in the order the holders made them.
    void SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder) override
    {
        Placements.push_back({card, flags, place, holder});
        THeadlessTable::SetCardPlace(card, flags, place, holder);
    }
};

// Answers Random from a script and remembers the ranges asked for.
class TScriptedRandom : public TRandomSource {
public:
    std::deque<int> Answers;
    std::vector<int> Asked;
    // Logs every range asked for, then returns the next scripted answer. Once the script runs out
    // it returns 0, so a test with an empty script still gets a number, and Asked shows that a
    // draw happened.
    int Next(int n) override
    {
        Asked.push_back(n);
        const int answer = Answers.empty() ? 0 : Answers.front();
        if (!Answers.empty())
            Answers.pop_front();
        return answer;
    }
};

// Only the first Count slots are held. Slots past Count can still contain cards that were removed,
// as IndexOfLooksOnlyAtHeldCards shows, so tests compare this prefix and never the whole Cards
// array.
std::vector<TCard> Held(const TCardHolder& holder)
{
    return {holder.Cards.begin(), holder.Cards.begin() + holder.Count};
}

// A place whose top-left corner is (x, y), sized by whatever CardWidth and CardHeight are when it
// is called (71 x 96 once SetUp has run).
TRect CardRectAt(int x, int y)
{
    return {x, y, x + CardWidth, y + CardHeight};
}

// Position of the card in the painting order; a lower index is painted earlier. A card missing
// from DrawOrder yields DrawOrder's size.
int DrawIndex(TCard card)
{
    return static_cast<int>(std::find(DrawOrder.begin(), DrawOrder.end(), card) - DrawOrder.begin());
}

class Holders : public ::testing::Test {
protected:
    TRecordingTable table;
    TSoundLog sounds;
    // A fixed seed, so the random plays and the discard scatter come out the same on every run.
    TSeededRandom random{20240611};
    TWindowOps* savedTable = nullptr;

    // Saves the global CardTable for TearDown, then points the table, sound player and random
    // source at this fixture's members. The card size and the trump are set after
    // ResetProgramState, so these values are what the tests start from.
    void SetUp() override
    {
        savedTable = CardTable;
        CardTable = &table;
        SetSoundPlayer(&sounds);
        SetRandomSource(&random);
        ResetProgramState();
        CardWidth = 71;
        CardHeight = 96;
        TrumpSuit = 0;
        // As after the shuffle of a game: every card has a card-sized place
        // somewhere outside the holders used below.
        for (int c = 0; c < CardCount; ++c)
            CardSprites[c].Place = CardRectAt(0, 0);
    }

    // Restores the saved table and detaches sound and random. Without this, later tests would keep
    // pointers to members of a fixture that no longer exists.
    void TearDown() override
    {
        CardTable = savedTable;
        SetSoundPlayer(nullptr);
        SetRandomSource(nullptr);
        ResetProgramState();
    }

    // The path a played effect is expected to have: the executable folder, the effect's name and
    // ".WAV". This is the form in which TSoundLog::Played records sounds.
    std::string Effect(TEffect effect) const { return ExecutableFolder() + std::string(EffectNames[effect]) + ".WAV"; }
};

// ---------------------------------------------------------------- sorting

TEST_F(Holders, SortKeysOfEachMode)
{
    // sorting, trump suit, card, key
    const std::tuple<int, int, TCard, int> cases[] = {
        {1, 2, 22, 22},  {1, 0, 35, 35},               // suit * 9 + rank
        {2, 2, 22, 18},  {2, 0, 9, 1},   {2, 0, 35, 35},  // rank * 4 + suit
        {3, 2, 22, 40},  {3, 0, 22, 22}, {3, 3, 35, 44}, {3, 3, 8, 8},  // trump suit counts as suit 4
        {4, 2, 22, 54},  {4, 0, 22, 18}, {4, 2, 8, 32},  {4, 0, 0, 36},  // trumps add 36
        {0, 2, 22, 0},   {5, 2, 22, 0},  {255, 0, 35, 0},
    };
    TAI hand;
    // Card 22 with trump 2 has suit 22 / 9 = 2 and rank 4. By suit that gives 2 * 9 + 4 = 22, by
    // rank 4 * 4 + 2 = 18, with the trump as suit 4 it gives 4 * 9 + 4 = 40, and with trumps
    // lifted 18 + 36 = 54. Modes 0, 5 and 255 have no key and give 0.
    for (const auto& [sorting, trump, card, key] : cases) {
        hand.Sorting = static_cast<TSortMode>(sorting);
        TrumpSuit = trump;
        EXPECT_EQ(hand.SortKey(card), key) << "sorting " << sorting << " trump " << trump << " card " << int(card);
    }
}

TEST_F(Holders, SortKeysAreDistinctAndTrumpsRankHighest)
{
    TAI hand;
    // Runs every trump suit with every keyed mode, 1 to 4. In each, the 36 keys are sorted, and
    // adjacent_find then finds any two equal neighbours.
    for (int trump = 0; trump < 4; ++trump) {
        TrumpSuit = trump;
        for (int sorting = 1; sorting <= 4; ++sorting) {
            hand.Sorting = static_cast<TSortMode>(sorting);
            std::vector<int> keys;
            for (int c = 0; c < CardCount; ++c)
                keys.push_back(hand.SortKey(c));
            std::sort(keys.begin(), keys.end());
            EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end())
                << "equal keys, sorting " << sorting << " trump " << trump;
        }
        // Only modes 3 and 4 set trumps apart. In those, each card of the trump block trump * 9 ..
        // trump * 9 + 8 must outrank every card of another suit.
        for (int sorting : {3, 4}) {
            hand.Sorting = static_cast<TSortMode>(sorting);
            for (int t = trump * 9; t < trump * 9 + 9; ++t)
                for (int c = 0; c < CardCount; ++c)
                    if (CardSuit(c) != trump) {
                        EXPECT_GT(hand.SortKey(t), hand.SortKey(c)) << sorting << ": " << t << " vs " << c;
                    }
        }
    }
}

TEST_F(Holders, SortedHoldersKeepDescendingKeysWhateverTheOrderOfAdding)
{
    TrumpSuit = 2;
    std::vector<TCard> cards{0, 8, 18, 22};
    // Starting from the ascending vector, do-while with next_permutation visits all 24 orders of
    // adding. With trump 2 the keys are 22 -> 54, 18 -> 38, 8 -> 32 and 0 -> 0, so every order
    // must end as 22, 18, 8, 0.
    do {
        TAI hand;
        hand.Create(
            {.Area = {5, 5, 192, 114}, .StepX = 3, .Flags = sfShown, .Sorting = smByRankTrumpsApart, .Id = hLeft});
        for (TCard c : cards)
            hand.Add(c);
        EXPECT_EQ(Held(hand), (std::vector<TCard>{22, 18, 8, 0}));
    } while (std::next_permutation(cards.begin(), cards.end()));
}

TEST_F(Holders, InsertionOrderByMode)
{
    struct Case {
        int Sorting;
        int Trump;
        std::vector<TCard> Added;
        std::vector<TCard> Expected;
    };
    // With trump 0 and sorting by rank, the keys are 17 -> 33, 8 -> 32, 9 -> 1 and 0 -> 0, which
    // gives 17, 8, 9, 0. With trump 1 and trumps lifted, the keys are 17 -> 69, 9 -> 37, 35 -> 35
    // and 8 -> 32.
    const Case cases[] = {
        {0, 0, {0, 35}, {0, 35}},              // appended
        {0, 0, {35, 0, 17}, {35, 0, 17}},
        {1, 0, {0, 35}, {35, 0}},              // by suit, then rank
        {1, 0, {9, 8, 17, 0}, {17, 9, 8, 0}},
        {2, 0, {9, 8, 0, 17}, {17, 8, 9, 0}},  // by rank, then suit
        {3, 0, {35, 0, 8}, {8, 0, 35}},        // trumps (spades) above hearts
        {3, 3, {35, 0, 8}, {35, 8, 0}},
        {4, 1, {17, 8, 9, 35}, {17, 9, 35, 8}},  // trumps first, then by rank, then suit
        // No key at all: every card compares equal and goes to the front.
        {7, 0, {0, 35, 8}, {8, 35, 0}},
    };
    for (const Case& c : cases) {
        TrumpSuit = c.Trump;
        TAI hand;
        hand.Create({.Area = {5, 5, 192, 114},
                     .StepX = 3,
                     .Flags = sfShown,
                     .Sorting = static_cast<TSortMode>(c.Sorting),
                     .Id = hLeft});
        for (TCard card : c.Added)
            hand.Add(card);
        EXPECT_EQ(Held(hand), c.Expected) << "sorting " << c.Sorting << " trump " << c.Trump;
    }
}

// ------------------------------------------------------ adding and removing

TEST_F(Holders, IndexOfLooksOnlyAtHeldCards)
{
    TAI hand;
    hand.Create({.Area = {5, 5, 192, 114}, .StepX = 3, .Flags = sfShown, .Id = hLeft});
    for (TCard c : {4, 9, 30})
        hand.Add(c);
    EXPECT_EQ(hand.IndexOf(4), 0);
    EXPECT_EQ(hand.IndexOf(30), 2);
    EXPECT_EQ(hand.IndexOf(31), -1);
    // Removing the last position only lowers Count. That is why IndexOf has to stop at Count and
    // not scan all the slots.
    hand.Remove(2);
    // 30 may still lie in the slot past the end; it is no longer held.
    EXPECT_EQ(hand.IndexOf(30), -1);
    EXPECT_EQ(Held(hand), (std::vector<TCard>{4, 9}));
}

TEST_F(Holders, AddToAFullHolderFailsAndChangesNothing)
{
    TPack deck;
    deck.Create({.Area = {251, 5, 389, 119}, .StepX = 2, .StepY = 1, .Flags = sfShown | sfFaceDown, .Id = hDeck});
    // Adds 35 down to 0, so the deck holds exactly CardCount cards and the next Add goes one past
    // capacity.
    for (int c = 0; c < CardCount; ++c)
        deck.Add(35 - c);
    // Card 7 is already in the deck. Its sprite is given a holder and a place the deck would never
    // give it, so any write by the failed Add would show.
    CardSprites[7].Holder = hDiscard;
    CardSprites[7].Place = CardRectAt(450, 250);
    const auto cards = deck.Cards;
    const auto order = DrawOrder;
    // Cleared so that only calls made by the failing Add could appear.
    table.Placements.clear();

    try {
        // Expected to throw EGameError carrying the holder's overflow message. The checks after it
        // require that the count, the slots, the painting order, the sprite and the window calls
        // are all left untouched.
        deck.Add(7);
        FAIL() << "a 37th card was accepted";
    } catch (const EGameError& error) {
        EXPECT_STREQ(error.what(), "Превышено количество карт!");
    }
    EXPECT_EQ(deck.Count, CardCount);
    EXPECT_EQ(deck.Cards, cards);
    EXPECT_EQ(DrawOrder, order);
    EXPECT_EQ(CardSprites[7].Holder, hDiscard);
    EXPECT_EQ(CardSprites[7].Place, CardRectAt(450, 250));
    EXPECT_TRUE(table.Placements.empty());
}

TEST_F(Holders, AddRecordsTheHolderInTheSpriteEvenWithoutAWindow)
{
    // With no window, placement calls cannot happen. The holder id must still be written into each
    // added card's sprite.
    CardTable = nullptr;
    TAI hand;
    hand.Create({.Area = {399, 5, 587, 114},
                 .StepX = 3,
                 .Flags = sfShown | sfFaceDown,
                 .Sorting = smByRankTrumpsApart,
                 .Id = hRight,
                 .AlignX = alEnd});
    hand.Add(12);
    hand.Add(3);
    EXPECT_EQ(CardSprites[12].Holder, hRight);
    EXPECT_EQ(CardSprites[3].Holder, hRight);
    // A card that was never added keeps the holder value 0 left by the reset.
    EXPECT_EQ(CardSprites[20].Holder, 0);
}

TEST_F(Holders, EveryChangeHandsAllPlacesToTheWindowInPositionOrder)
{
    TAI hand;
    hand.Create({.Area = {100, 50, 400, 250}, .StepX = 10, .Flags = sfShown | sfFaceDown, .Id = hLeft});
    for (TCard c : {5, 6, 7})
        hand.Add(c);

    // Flags 3 is sfShown | sfFaceDown, matching the numbers checked in SixHoldersOfAGame. The
    // cards sit 10 px apart from the area's corner because the alignment is 0.
    const std::vector<TPlacement> expected{
        {5, 3, CardRectAt(100, 50), hLeft},
        {6, 3, CardRectAt(110, 50), hLeft},
        {7, 3, CardRectAt(120, 50), hLeft},
    };
    table.Placements.clear();
    // Remove(-1) removes nothing. It only re-lays the holder and hands every place to the window
    // again, in position order.
    hand.Remove(-1);
    EXPECT_EQ(table.Placements, expected);

    // Out of range: nothing is removed, the holder is laid out all the same.
    table.Placements.clear();
    hand.Remove(3);
    EXPECT_EQ(hand.Count, 3);
    EXPECT_EQ(table.Placements, expected);

    table.Placements.clear();
    // After the first card leaves, the remaining cards shift left by one step and are all handed
    // over again, not only the ones that moved.
    hand.Remove(0);
    EXPECT_EQ(Held(hand), (std::vector<TCard>{6, 7}));
    EXPECT_EQ(table.Placements, (std::vector<TPlacement>{{6, 3, CardRectAt(100, 50), hLeft},
                                                         {7, 3, CardRectAt(110, 50), hLeft}}));
}

TEST_F(Holders, CreateAgainReconfiguresButKeepsTheCards)
{
    THuman hand;
    hand.Create({.Area = {5, 243, 389, 352},
                 .StepX = 40,
                 .Flags = sfShown,
                 .Sorting = smByRankTrumpsApart,
                 .Id = hHuman,
                 .AlignX = alCentre,
                 .AlignY = alEnd});
    for (TCard c : {1, 11, 21})
        hand.Add(c);
    const auto cards = Held(hand);

    // As the end-of-game display does: the bound widened, the whole table.
    MaxHumanStep = 76;
    // A second Create replaces every layout field. Fields missing from the designated initializer
    // take their defaults, which is why AlignX and AlignY become 0, while the held cards stay.
    hand.Create({.Area = {5, 5, 587, 352}, .StepX = 76, .Flags = sfShown, .Sorting = smByRank, .Id = hTable});
    EXPECT_EQ(Held(hand), cards);
    EXPECT_EQ(hand.Area, (TRect{5, 5, 587, 352}));
    EXPECT_EQ(hand.StepX, 76);
    EXPECT_EQ(hand.Sorting, 2);
    EXPECT_EQ(hand.Id, hTable);
    EXPECT_EQ(hand.AlignX, 0);
    EXPECT_EQ(hand.AlignY, 0);

    // Three cards in 582 px would fit at (582 - 71) / 2 = 255, but the step is held at
    // MaxHumanStep 76. With alignment 0 the row starts at the area's corner, and the top seat is
    // flat.
    hand.Remove(-1);  // re-lays the hand in its new area, flat (at the top)
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(CardSprites[cards[p]].Place, CardRectAt(5 + p * 76, 5)) << p;
    EXPECT_EQ(CardSprites[cards[0]].Holder, hTable);
}

TEST_F(Holders, CreateTakesEveryFieldOfTheLayout)
{
    // Each layout differs from the other and from the defaults in every field,
    // so a field left out of Create keeps a value that gives it away.
    const THolderLayout layouts[] = {
        {.Area = {1, 2, 300, 400},
         .StepX = 7,
         .StepY = 5,
         .Flags = sfShown | sfFaceDown,
         .Sorting = smBySuitTrumpsApart,
         .Id = hRight,
         .AlignX = alEnd,
         .AlignY = alCentre},
        {.Area = {10, 20, 30, 40},
         .StepX = -3,
         .StepY = 9,
         .Flags = sfShown,
         .Sorting = smByRank,
         .Id = hDiscard,
         .AlignX = alCentre,
         .AlignY = alEnd},
    };
    TAI hand;
    // The same hand is created twice, so the second layout also shows that nothing from the first
    // one lingers. Count stays 0 because no card is ever added.
    for (const THolderLayout& l : layouts) {
        hand.Create(l);
        SCOPED_TRACE(testing::Message() << "layout of holder " << int(l.Id));
        EXPECT_EQ(hand.Area, l.Area);
        EXPECT_EQ(hand.StepX, l.StepX);
        EXPECT_EQ(hand.StepY, l.StepY);
        EXPECT_EQ(hand.Flags, l.Flags);
        EXPECT_EQ(hand.Sorting, l.Sorting);
        EXPECT_EQ(hand.Id, l.Id);
        EXPECT_EQ(hand.AlignX, l.AlignX);
        EXPECT_EQ(hand.AlignY, l.AlignY);
        EXPECT_EQ(hand.Count, 0);
    }
}

// ------------------------------------------------------------- placement

TEST_F(Holders, RowPlacementFollowsTheAlignment)
{
    // Area 300 x 200 holding three cards 10 px right and 3 px down of each
    // other: free width 300 - 71 - 20 = 209, free height 200 - 96 - 6 = 98.
    struct Case {
        int AlignX, AlignY;
        TRect Area;
        int FirstLeft, FirstTop;
    };
    // Centring adds 209 / 2 = 104 to the left (204) and 98 / 2 = 49 to the top (99). The end
    // alignment adds the whole free space: 309 and 148.
    const Case cases[] = {
        {0, 0, {100, 50, 400, 250}, 100, 50},
        {1, 0, {100, 50, 400, 250}, 204, 50},
        {2, 0, {100, 50, 400, 250}, 309, 50},
        {9, 0, {100, 50, 400, 250}, 309, 50},  // anything but 0 and 1 is right
        {0, 1, {100, 50, 400, 250}, 100, 99},
        {0, 2, {100, 50, 400, 250}, 100, 148},
        {1, 1, {100, 50, 400, 250}, 204, 99},
        // Too narrow for the row: free width 60 - 71 - 20 = -31, and half of
        // it is -15 (toward zero), not -16.
        {1, 0, {100, 50, 160, 250}, 85, 50},
        {2, 0, {100, 50, 160, 250}, 69, 50},
    };
    for (const Case& c : cases) {
        // Each case starts from reset card state. Cards 3 to 5 then get card-sized places again,
        // because placement keeps the size a place already has.
        ResetCardState();
        for (TCard card : {3, 4, 5})
            CardSprites[card].Place = CardRectAt(0, 0);
        TAI hand;
        hand.Create({.Area = c.Area,
                     .StepX = 10,
                     .StepY = 3,
                     .Flags = sfShown,
                     .Id = hLeft,
                     .AlignX = static_cast<TAlign>(c.AlignX),
                     .AlignY = static_cast<TAlign>(c.AlignY)});
        for (TCard card : {3, 4, 5})
            hand.Add(card);
        for (int p = 0; p < 3; ++p) {
            // Card p sits p steps from the first card: 10 px right and 3 px down per position. The
            // flags are the holder's own.
            EXPECT_EQ(CardSprites[hand.Cards[p]].Place, CardRectAt(c.FirstLeft + 10 * p, c.FirstTop + 3 * p))
                << "align " << c.AlignX << "," << c.AlignY << " width " << c.Area.Width() << " position " << p;
            EXPECT_EQ(CardSprites[hand.Cards[p]].Flags, sfShown);
        }
    }
}

TEST_F(Holders, PlacementKeepsTheSizeOfThePlace)
{
    // Only the corner of a place is chosen; its size is whatever the card had.
    CardSprites[2].Place = {0, 0, 50, 60};
    TAI hand;
    hand.Create({.Area = {100, 50, 400, 250}, .StepX = 10, .Flags = sfShown, .Id = hLeft});
    hand.Add(2);
    // The corner moves to the area's corner (100, 50) and the 50 x 60 size is kept.
    EXPECT_EQ(CardSprites[2].Place, (TRect{100, 50, 150, 110}));
}

TEST_F(Holders, HumanHandFormsAnArchAtTheBottomSeat)
{
    // Area (5, 243, 389, 352): step 40, the row bottom-aligned at top 256.
    struct Case {
        int Count;
        TRect Area;
        std::vector<int> Lefts, Tops;
    };
    // Five cards at step 40 span 71 + 160 = 231 of 384 px, and centring adds 153 / 2 = 76, so the
    // row starts at 81. The middle card is raised 4 px from 256 and each position away from it
    // drops 2 px, so a sixth card ends 2 px below the row.
    const Case cases[] = {
        {5, {5, 243, 389, 352}, {81, 121, 161, 201, 241}, {256, 254, 252, 254, 256}},
        {6, {5, 243, 389, 352}, {61, 101, 141, 181, 221, 261}, {256, 254, 252, 254, 256, 258}},
        {1, {5, 243, 389, 352}, {161}, {256}},
        // At the top of the table (the end-of-game display) the row is flat.
        {5, {5, 5, 389, 114}, {81, 121, 161, 201, 241}, {18, 18, 18, 18, 18}},
    };
    for (const Case& c : cases) {
        THuman hand;
        hand.Create({.Area = c.Area, .StepX = 40, .Flags = sfShown, .Id = hHuman, .AlignX = alCentre, .AlignY = alEnd});
        for (int i = 0; i < c.Count; ++i)
            hand.Add(static_cast<TCard>(i));
        std::vector<int> lefts, tops;
        for (int p = 0; p < hand.Count; ++p) {
            lefts.push_back(CardSprites[hand.Cards[p]].Place.Left);
            tops.push_back(CardSprites[hand.Cards[p]].Place.Top);
        }
        EXPECT_EQ(lefts, c.Lefts) << c.Count << " cards, top " << c.Area.Top;
        EXPECT_EQ(tops, c.Tops) << c.Count << " cards, top " << c.Area.Top;
    }
}

TEST_F(Holders, FitStep)
{
    struct Case {
        int Width;
        int N;
        int MaxStep;
        int Expected;
    };
    // The step becomes (width - 71) / (n - 1), truncated, then limited to between 1 and
    // MaxHumanStep. When n is 0 or less, StepX keeps the 17 it was created with.
    const Case cases[] = {
        {384, 0, 40, 17},   // no cards to fit: unchanged
        {384, -2, 40, 17},
        {384, 1, 40, 1},    // a single card needs no step, but at least 1
        {384, 10, 40, 34},  // (384 - 71) / 9 = 34.7
        {384, 2, 40, 40},   // never wider than MaxHumanStep
        {384, 2, 76, 76},
        {180, 5, 40, 27},   // (180 - 71) / 4 = 27.25
        {50, 3, 40, 1},     // narrower than a card
    };
    for (const Case& c : cases) {
        MaxHumanStep = c.MaxStep;
        THuman hand;
        hand.Create({.Area = {5, 243, 5 + c.Width, 352},
                     .StepX = 17,
                     .Flags = sfShown,
                     .Id = hHuman,
                     .AlignX = alCentre,
                     .AlignY = alEnd});
        hand.FitStep(c.N);
        EXPECT_EQ(hand.StepX, c.Expected) << "width " << c.Width << " n " << c.N << " max " << c.MaxStep;
    }
}

TEST_F(Holders, HumanHandFitsItsAreaAsItGrowsAndShrinks)
{
    // Width 180: 5 cards at step 27, then 4 at step 36; the left-over pixel
    // of centring is lost to truncation.
    THuman hand;
    // Each Add refits the step to the new count. Five cards give (180 - 71) / 4 = 27, and the row
    // of 179 px leaves a single free pixel, which centring halves to 0.
    hand.Create(
        {.Area = {5, 243, 185, 352}, .StepX = 40, .Flags = sfShown, .Id = hHuman, .AlignX = alCentre, .AlignY = alEnd});
    for (TCard c : {10, 11, 12, 13, 14})
        hand.Add(c);
    EXPECT_EQ(hand.StepX, 27);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(CardSprites[hand.Cards[p]].Place.Left, 5 + 27 * p) << p;

    // Four cards refit to 109 / 3 = 36. The row is again 179 px, so it still starts at 5.
    hand.Remove(0);
    EXPECT_EQ(hand.StepX, 36);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(CardSprites[hand.Cards[p]].Place.Left, 5 + 36 * p) << p;

    sounds.Played.clear();
    // Remove(-1) takes no card, so nothing is sounded. The step is refitted to the 4 cards already
    // held and does not change.
    hand.Remove(-1);  // only a re-lay: fitted to the cards held, silent
    EXPECT_EQ(hand.StepX, 36);
    EXPECT_EQ(hand.Count, 4);
    EXPECT_TRUE(sounds.Played.empty());
}

TEST_F(Holders, HumanHandSoundsEachCardPlayedOut)
{
    TrumpSuit = 3;
    THuman hand;
    hand.Create(
        {.Area = {5, 243, 389, 352}, .StepX = 40, .Flags = sfShown, .Id = hHuman, .AlignX = alCentre, .AlignY = alEnd});
    for (TCard c : {2, 30, 20})
        hand.Add(c);
    EXPECT_TRUE(sounds.Played.empty());
    // Card 30 has suit 30 / 9 = 3, the trump, so it plays the trump effect. Card 2 then plays the
    // plain one.
    hand.Remove(1);  // a heart: trump
    hand.Remove(0);
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{Effect(efHodKozyr), Effect(efHod)}));
    EXPECT_EQ(Held(hand), (std::vector<TCard>{20}));
    // Position 1 is past Count 1, so nothing leaves and nothing sounds.
    hand.Remove(1);  // the slot once held a trump, but no card leaves: silent
    EXPECT_EQ(sounds.Played.size(), 2u);
    EXPECT_EQ(Held(hand), (std::vector<TCard>{20}));
}

TEST_F(Holders, DeckShowsTheTrumpFaceUpUnderTheStack)
{
    TPack deck;
    deck.Create({.Area = {251, 5, 389, 119}, .StepX = 2, .StepY = 1, .Flags = sfShown | sfFaceDown, .Id = hDeck});
    // The first card added is the trump card. It lies face up at the area's corner, with the
    // face-down stack beside it.
    for (TCard c : {10, 20, 30})
        deck.Add(c);
    // The stack lies 71 / 3 = 23 px right of the trump card, each card 2 px
    // right of and 1 px below the one under it.
    EXPECT_EQ(CardSprites[10].Place, CardRectAt(251, 5));
    EXPECT_EQ(CardSprites[10].Flags, sfShown);
    // The first stacked card already carries one step: 251 + 23 + 2 = 276 and 5 + 1 = 6. The next
    // one is at 278 and 7.
    EXPECT_EQ(CardSprites[20].Place, CardRectAt(276, 6));
    EXPECT_EQ(CardSprites[20].Flags, sfShown | sfFaceDown);
    EXPECT_EQ(CardSprites[30].Place, CardRectAt(278, 7));
    EXPECT_EQ(CardSprites[30].Flags, sfShown | sfFaceDown);
}

TEST_F(Holders, DiscardDropsACardAtARandomSpotInsideItsArea)
{
    TScriptedRandom script;
    // The first card uses 5 for the top and 7 for the left. The second uses 0 and 116; 116 is the
    // largest left offset, putting its right edge at 586 inside 587.
    script.Answers = {5, 7, 0, 116};
    SetRandomSource(&script);
    TOtboy discard;
    discard.Create({.Area = {399, 243, 587, 352}, .Flags = sfShown | sfFaceDown, .Id = hDiscard});

    discard.Add(3);
    // First the top among 352 - 243 - 96 = 13 rows, then the left among
    // 587 - 399 - 71 = 117 columns.
    EXPECT_EQ(script.Asked, (std::vector<int>{13, 117}));
    // A card not wholly inside the area gets a new corner drawn at random: the top from
    // Random(13), then the left from Random(117).
    EXPECT_EQ(CardSprites[3].Place, CardRectAt(399 + 7, 243 + 5));
    EXPECT_EQ(CardSprites[3].Flags, sfShown | sfFaceDown);

    // The next card draws its own spot; the first, already inside, stays.
    discard.Add(4);
    EXPECT_EQ(script.Asked, (std::vector<int>{13, 117, 13, 117}));
    // Adding card 4 does not touch card 3, which was already inside the area.
    EXPECT_EQ(CardSprites[3].Place, CardRectAt(406, 248));
    EXPECT_EQ(CardSprites[4].Place, CardRectAt(399 + 116, 243));
}

TEST_F(Holders, DiscardKeepsACardDroppedWhollyInsideIt)
{
    TScriptedRandom script;
    SetRandomSource(&script);
    TOtboy discard;
    discard.Create({.Area = {399, 243, 587, 352}, .Flags = sfShown | sfFaceDown, .Id = hDiscard});

    // Touching the edges from inside: top-left and bottom-right corners.
    CardSprites[7].Place = CardRectAt(399, 243);
    // Card 8's place ends exactly at the area's right (587) and bottom (352), so it counts as
    // inside. Its flags are still forced to the holder's face-down flags.
    CardSprites[8].Place = CardRectAt(516, 256);
    CardSprites[8].Flags = sfShown;
    discard.Add(7);
    discard.Add(8);
    EXPECT_EQ(CardSprites[7].Place, CardRectAt(399, 243));
    EXPECT_EQ(CardSprites[8].Place, CardRectAt(516, 256));
    EXPECT_EQ(CardSprites[8].Flags, sfShown | sfFaceDown);
    // No draw was made, because both cards were kept where they lay.
    EXPECT_TRUE(script.Asked.empty());

    // Sticking out by a single pixel on any side is not inside.
    for (const TRect& partly : {CardRectAt(398, 250), CardRectAt(517, 250), CardRectAt(450, 242),
                                CardRectAt(450, 257)}) {
        // The script is empty, so every draw returns 0 and lands the card at (399, 243), which
        // differs from each of the four rectangles sticking out.
        CardSprites[9].Place = partly;
        discard.Add(9);
        EXPECT_NE(CardSprites[9].Place, partly);
        // Card 9 is taken out again so that each rectangle is tried on a fresh Add.
        discard.Remove(discard.IndexOf(9));
    }
}

TEST_F(Holders, DiscardScatterStaysInsideTheArea)
{
    const TRect area{399, 243, 587, 352};
    TOtboy discard;
    discard.Create({.Area = area, .Flags = sfShown | sfFaceDown, .Id = hDiscard});
    // The fixture's seeded source supplies all the draws for the 36 cards.
    for (int c = 0; c < CardCount; ++c)
        discard.Add(c);
    for (int c = 0; c < CardCount; ++c) {
        const TRect& p = CardSprites[c].Place;
        EXPECT_TRUE(p.Left >= area.Left && p.Top >= area.Top && p.Right <= area.Right && p.Bottom <= area.Bottom)
            << int(c) << " at " << p.Left << "," << p.Top;
        EXPECT_EQ(p.Width(), CardWidth);
        EXPECT_EQ(p.Height(), CardHeight);
    }
}

TEST_F(Holders, TableLaysPairsInColumns)
{
    TNaStole onTable;
    // Even positions start a new column from the area's left edge. Each odd position covers the
    // card before it.
    onTable.Create({.Area = {5, 124, 587, 238}, .Flags = sfShown, .Id = hTable, .AlignY = alCentre});
    for (TCard c : {0, 1, 9, 10, 18})
        onTable.Add(c);
    // Columns 71 + 17 + 5 = 93 px apart; a covering card 17 right, 24 down.
    const std::pair<int, int> corners[] = {{5, 124}, {22, 148}, {98, 124}, {115, 148}, {191, 124}};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(CardSprites[onTable.Cards[p]].Place, CardRectAt(corners[p].first, corners[p].second)) << p;
        EXPECT_EQ(CardSprites[onTable.Cards[p]].Flags, sfShown);
    }
}

// ---------------------------------------------------------- painting order

TEST_F(Holders, FirstCardOfAHolderKeepsThePaintingOrder)
{
    const auto order = DrawOrder;
    TAI hand;
    hand.Create({.Area = {5, 5, 192, 114}, .StepX = 3, .Flags = sfShown, .Sorting = smByRankTrumpsApart, .Id = hLeft});
    // A lone card has no left neighbour to follow, so the painting order stays as it was.
    hand.Add(20);
    EXPECT_EQ(DrawOrder, order);
}

TEST_F(Holders, EachCardIsPaintedJustAboveItsLeftNeighbour)
{
    TAI hand;
    hand.Create({.Area = {5, 5, 192, 114}, .StepX = 3, .Flags = sfShown, .Sorting = smBySuit, .Id = hLeft});
    // After the reset the painting order runs 0..35, as the asserts below show. Card 5 is the
    // first card and keeps its index.
    hand.Add(5);
    // In suit order 20 outranks 5 and takes position 0. It moves to the front of DrawOrder and
    // every card before it shifts up by one, so card 5 goes from index 5 to 6.
    hand.Add(20);  // goes to position 0: painted first of all
    EXPECT_EQ(DrawOrder[0], 20);
    EXPECT_EQ(DrawOrder[1], 0);
    EXPECT_EQ(DrawOrder[6], 5);

    // Card 10 is moved to just after its left neighbour 20, which pushes card 0 to index 2.
    hand.Add(10);  // between 20 and 5: right after 20
    EXPECT_EQ(Held(hand), (std::vector<TCard>{20, 10, 5}));
    EXPECT_EQ(DrawOrder[0], 20);
    EXPECT_EQ(DrawOrder[1], 10);
    EXPECT_EQ(DrawOrder[2], 0);

    // Appended: 3, painted before 30 so far, now lies right over it.
    TNaStole onTable;
    onTable.Create({.Area = {5, 124, 587, 238}, .Flags = sfShown, .Id = hTable, .AlignY = alCentre});
    onTable.Add(30);
    // The table appends. Card 3 was painted before 30, and it is moved to lie immediately after
    // it.
    onTable.Add(3);
    EXPECT_EQ(DrawIndex(3), DrawIndex(30) + 1);
}

TEST_F(Holders, PaintingOrderStaysAPermutationAndFollowsEveryRow)
{
    TrumpSuit = 1;
    SortMode = smBySuitTrumpsApart;
    TPack deck;
    TOtboy discard;
    TNaStole onTable;
    THuman human;
    TAI left, right;
    LayoutGameHolders(592, 357, deck, discard, onTable, human, left, right);
    for (int c = 0; c < CardCount; ++c)
        deck.Add(static_cast<TCard>((c * 7) % CardCount));

    TGamer* const gamers[] = {&human, &left, &right};
    // Deals the top card round the three hands. Every fourth round the hand just dealt to plays a
    // random card to the table; its Count is at least 1 because it has just received a card. The
    // table goes to the discard whenever it holds four cards.
    for (int round = 0; deck.Count > 0; ++round) {
        deck.MoveCard(deck.Count - 1, *gamers[round % 3]);
        if (round % 4 == 3) {
            TGamer& g = *gamers[round % 3];
            g.MoveCard(Random(g.Count), onTable);
        }
        if (onTable.Count >= 4)
            while (onTable.Count > 0)
                onTable.MoveCard(0, discard);
    }
    human.Resort(smBySuit);
    // The table holds fewer than four cards after the loop, so these two moves leave it with at
    // least two cards for the check below.
    human.MoveCard(human.Count - 1, onTable);
    human.MoveCard(0, onTable);

    std::array<TCard, CardCount> sorted = DrawOrder;
    std::sort(sorted.begin(), sorted.end());
    std::array<TCard, CardCount> identity;
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);

    // The discard is left out because it has no order of positions; the deck is empty by now.
    // Every other holder must paint its cards from left to right.
    for (const TCardHolder* holder : std::initializer_list<const TCardHolder*>{&human, &left, &right, &onTable}) {
        ASSERT_GT(holder->Count, 1) << int(holder->Id);
        for (int p = 1; p < holder->Count; ++p)
            EXPECT_LT(DrawIndex(holder->Cards[p - 1]), DrawIndex(holder->Cards[p]))
                << "holder " << int(holder->Id) << " position " << p;
    }
}

// ------------------------------------------------------ moving and re-sorting

TEST_F(Holders, MoveCardTakesTheCardAcrossAndTracksWhatIsSeen)
{
    TPack deck;
    TOtboy discard;
    TNaStole onTable;
    THuman human;
    TAI left, right;
    LayoutGameHolders(592, 357, deck, discard, onTable, human, left, right);
    for (TCard c : {30, 12, 7, 25})
        deck.Add(c);
    // Marks the trump card as seen by everybody, so its later moves can be followed.
    CardKnowledge[30] = hDeck;  // the trump card, seen by everybody

    // A card dealt face down to the human stays Unknown in CardKnowledge.
    deck.MoveCard(deck.Count - 1, human);  // 25, unseen
    EXPECT_EQ(Held(deck), (std::vector<TCard>{30, 12, 7}));
    EXPECT_EQ(Held(human), (std::vector<TCard>{25}));
    EXPECT_EQ(CardSprites[25].Holder, hHuman);
    EXPECT_EQ(CardKnowledge[25], Unknown);

    // Once played, the card's new holder is recorded: first the table, then the discard.
    human.MoveCard(0, onTable);
    EXPECT_EQ(CardKnowledge[25], hTable);
    EXPECT_EQ(human.Count, 0);
    onTable.MoveCard(0, discard);
    EXPECT_EQ(CardKnowledge[25], hDiscard);
    EXPECT_EQ(Held(discard), (std::vector<TCard>{25}));

    // A card that is already known is followed into an AI hand. Card 12, never seen, stays
    // Unknown.
    deck.MoveCard(0, left);  // the trump card is followed into the hand
    EXPECT_EQ(CardKnowledge[30], hLeft);
    deck.MoveCard(0, right);
    EXPECT_EQ(CardKnowledge[12], Unknown);

    // Only position 0 is valid in a one-card deck. Both bad positions throw std::out_of_range and
    // leave the deck as it was.
    EXPECT_THROW(deck.MoveCard(1, left), std::out_of_range);
    EXPECT_THROW(deck.MoveCard(-1, left), std::out_of_range);
    EXPECT_EQ(Held(deck), (std::vector<TCard>{7}));
}

TEST_F(Holders, MoveCardGoesThroughTheHumanHandsOwnRemoveAndAdd)
{
    TrumpSuit = 0;
    THuman human;
    TAI left;
    human.Create(
        {.Area = {5, 243, 185, 352}, .StepX = 40, .Flags = sfShown, .Id = hHuman, .AlignX = alCentre, .AlignY = alEnd});
    left.Create({.Area = {5, 5, 192, 114},
                 .StepX = 3,
                 .Flags = sfShown | sfFaceDown,
                 .Sorting = smByRankTrumpsApart,
                 .Id = hLeft});
    for (TCard c : {1, 2, 3, 4})
        left.Add(c);
    // The moves are made through base references, so they must reach THuman's own Add and Remove,
    // which fit the step and play sounds.
    TCardHolder& from = left;
    TCardHolder& to = human;
    for (int i = 0; i < 4; ++i)
        from.MoveCard(0, to);
    // Adding cards to the human hand plays no sound. Four cards refit to (180 - 71) / 3 = 36.
    EXPECT_EQ(human.StepX, 36);  // fitted to four cards in 180 px
    EXPECT_TRUE(sounds.Played.empty());

    // Position 3 holds one of cards 1 to 4, all of suit 0, the trump, so the trump effect is
    // played.
    to.MoveCard(3, from);
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{Effect(efHodKozyr)}));
    EXPECT_EQ(human.StepX, 40);  // (180 - 71) / 2 = 54, capped
}

TEST_F(Holders, ResortOfTheHumanHandSoundsEachCardAndEndsInTheNewOrder)
{
    TrumpSuit = 1;
    THuman hand;
    hand.Create(
        {.Area = {5, 243, 389, 352}, .StepX = 40, .Flags = sfShown, .Id = hHuman, .AlignX = alCentre, .AlignY = alEnd});
    for (TCard c : {0, 10, 20, 35})
        hand.Add(c);

    // Resort takes every card out from position 0 in the old appended order 0, 10, 20, 35,
    // sounding each one, then re-adds them under the new mode.
    hand.Resort(smByRankTrumpsApart);
    EXPECT_EQ(hand.Sorting, 4);
    // Taken out from position 0 in the old order: 0, 10 (a trump), 20, 35.
    EXPECT_EQ(sounds.Played,
              (std::vector<std::string>{Effect(efHod), Effect(efHodKozyr), Effect(efHod), Effect(efHod)}));
    // Keys: 10 -> 36 + 4 + 1 = 41, 35 -> 32 + 3 = 35, 20 -> 8 + 2 = 10, 0 -> 0.
    EXPECT_EQ(Held(hand), (std::vector<TCard>{10, 35, 20, 0}));
    // The re-added hand is laid out again at the capped step of 40.
    for (int p = 1; p < hand.Count; ++p)
        EXPECT_EQ(CardSprites[hand.Cards[p]].Place.Left, CardSprites[hand.Cards[p - 1]].Place.Left + 40) << p;
}

// ------------------------------------------------------------ game layout

TEST_F(Holders, SixHoldersOfAGame)
{
    // W = 592, H = 357: W div 3 = 197, (W div 3) div 4 = 49, H div 3 = 119.
    struct Expected {
        TRect Area;
        int StepX, StepY, Flags, Sorting, Id, AlignX, AlignY;
    };
    // Spy changes only the two AI hands: a wider step of 12 and flags 1, face up instead of 3.
    for (bool spy : {false, true}) {
        Spy = spy;
        SortMode = smByRank;
        TPack deck;
        TOtboy discard;
        TNaStole onTable;
        THuman human;
        TAI left, right;
        LayoutGameHolders(592, 357, deck, discard, onTable, human, left, right);

        const int aiStep = spy ? 12 : 3;
        const int aiFlags = spy ? 1 : 3;
        // The ids run human 0, left 1, right 2, deck 3, discard 4, table 5. The human's sorting 2
        // comes from SortMode smByRank, while the AI hands always sort with mode 4.
        const std::pair<const TCardHolder*, Expected> cases[] = {
            {&deck, {{251, 5, 389, 119}, 2, 1, 3, 0, 3, 0, 0}},
            {&discard, {{399, 243, 587, 352}, 0, 0, 3, 0, 4, 0, 0}},
            {&onTable, {{5, 124, 587, 238}, 0, 0, 1, 0, 5, 0, 1}},
            {&human, {{5, 243, 389, 352}, 40, 0, 1, 2, 0, 1, 2}},
            {&left, {{5, 5, 192, 114}, aiStep, 0, aiFlags, 4, 1, 0, 0}},
            {&right, {{399, 5, 587, 114}, aiStep, 0, aiFlags, 4, 2, 2, 0}},
        };
        for (const auto& [holder, e] : cases) {
            SCOPED_TRACE(testing::Message() << "holder " << int(e.Id) << (spy ? " with Spy" : ""));
            EXPECT_EQ(holder->Area, e.Area);
            EXPECT_EQ(holder->StepX, e.StepX);
            EXPECT_EQ(holder->StepY, e.StepY);
            EXPECT_EQ(holder->Flags, e.Flags);
            EXPECT_EQ(holder->Sorting, e.Sorting);
            EXPECT_EQ(holder->Id, e.Id);
            EXPECT_EQ(holder->AlignX, e.AlignX);
            EXPECT_EQ(holder->AlignY, e.AlignY);
            EXPECT_EQ(holder->Count, 0);
        }
    }
}

TEST_F(Holders, HumanStepInTheLayoutIsTheCurrentBound)
{
    // The layout reads MaxHumanStep when it is called, so the human's starting step follows the
    // bound in force at that moment.
    MaxHumanStep = 76;
    TPack deck;
    TOtboy discard;
    TNaStole onTable;
    THuman human;
    TAI left, right;
    LayoutGameHolders(592, 357, deck, discard, onTable, human, left, right);
    EXPECT_EQ(human.StepX, 76);
}

}  // namespace
