// The human's mouse: the areas of the table, the active card and the cursor
// under a moving mouse, what a click means in each state, the hover clicks
// counted on a settable clock, and the re-sorting of the hand after new
// options.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/untAI.h"
#include "base/untClock.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "engine/untProgramState.h"
#include "base/untRandom.h"
#include "base/untSound.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

// Cards by suit (0 spades, the trump below; 1 clubs; 2 diamonds; 3 hearts)
// and rank (0 the six .. 8 the ace).
constexpr TCard C(int suit, int rank)
{
    return static_cast<TCard>(suit * 9 + rank);
}

constexpr TCard QueenSpades = C(0, 6);  // a trump
constexpr TCard SixSpades = C(0, 0);    // the lowest trump
constexpr TCard SevenDiamonds = C(2, 1);
constexpr TCard TenDiamonds = C(2, 4);
constexpr TCard SevenHearts = C(3, 1);
constexpr TCard SixHearts = C(3, 0);
constexpr TCard NineClubs = C(1, 3);
constexpr TCard AceClubs = C(1, 8);

// The areas of a 592 x 357 table: deck (251, 5)-(389, 119), discard pile
// (399, 243)-(587, 352), table (5, 124)-(587, 238), the human's hand
// (5, 243)-(389, 352), left seat (5, 5)-(192, 114), right seat
// (399, 5)-(587, 114). Points well inside each:
constexpr TPoint OnDeck{320, 60};
constexpr TPoint OnDiscard{500, 300};
constexpr TPoint OnDiscardElsewhere{410, 250};
constexpr TPoint OnTable{570, 230};  // right end of the table, where no card lies
constexpr TPoint OnLeftSeat{100, 60};

// A headless table that also remembers every highlight it was asked for.
class THighlightTable : public THeadlessTable {
public:
    std::vector<int> Highlights;
    void SetHighlight(int card) override
    {
        Highlights.push_back(card);
        THeadlessTable::SetHighlight(card);
    }
};

struct TDeal {
    std::vector<TCard> Human, Left, Right, Table, Deck, Discard;
};

std::vector<TCard> Held(const TCardHolder& holder)
{
    return {holder.Cards.begin(), holder.Cards.begin() + holder.Count};
}

class HumanMoves : public ::testing::Test {
protected:
    THighlightTable table;
    TSoundLog sounds;
    TManualClock clock;
    TSeededRandom random{7};

    void SetUp() override
    {
        CardTable = &table;
        SetSoundPlayer(&sounds);
        SetClock(&clock);
        SetRandomSource(&random);
        ResetProgramState();
        clock.Now = 1000;
        TrumpSuit = 0;
        CardWidth = 71;
        CardHeight = 96;
        GameRunning = true;
        // A usual middle of a bout: the human has attacked the left seat,
        // which covered; the human may add a card or pass.
        Lay({{SevenHearts, NineClubs, QueenSpades},
             {C(1, 0), C(1, 1), C(1, 2)},
             {C(3, 5), C(3, 6), C(3, 7)},
             {SevenDiamonds, TenDiamonds},
             {C(2, 6), C(2, 7), C(2, 8)},
             {}});
        Turn(gsAttack, 0, 1);
    }

    void TearDown() override
    {
        ResetProgramState();
        SetClock(nullptr);
        SetSoundPlayer(nullptr);
        SetRandomSource(nullptr);
        CardTable = nullptr;
    }

    static void ResetHover()
    {
        CardGame.HoverArea = NoSeat;
        CardGame.HoverCard = -1;
        CardGame.AreaSince = CardGame.CardSince = CardGame.SameCardSince = -1;
    }

    // Builds the six holders of a game afresh, holding exactly these cards.
    void Lay(const TDeal& deal)
    {
        ResetCardState();
        CardKnowledge.fill(Unknown);
        CreateGameHolders(592, 357);
        const auto fill = [](TCardHolder& holder, const std::vector<TCard>& cards) {
            for (TCard c : cards)
                holder.Add(c);
        };
        fill(*Deck, deal.Deck);
        fill(*Discard, deal.Discard);
        fill(*TableHolder, deal.Table);
        fill(*Gamers[0], deal.Human);
        fill(*Gamers[1], deal.Left);
        fill(*Gamers[2], deal.Right);
        table.SetHighlight(-1);
        table.Highlights.clear();
        sounds.Played.clear();
    }

    static void Turn(TGameState state, std::uint8_t attacker, std::uint8_t defender)
    {
        CardGame.State = state;
        Leader = Attacker = attacker;
        Defender = defender;
        ReadPosition();
    }

    // The middle of the card's place: where the mouse is when it is over it.
    static TPoint At(TCard card)
    {
        const TRect& r = CardSprites[card].Place;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    static void Move(int card, TPoint p) { CardGame.HandleMouseMove(card, p.X, p.Y); }
    static void Move(TCard card) { Move(card, At(card)); }
    static void Click(int card, TPoint p) { CardGame.HandleClick(card, p.X, p.Y); }
    static void Click(TCard card) { Click(card, At(card)); }

    int Count(TEffect effect) const
    {
        const std::string file = ExecutableFolder() + std::string(EffectNames[effect]) + ".WAV";
        return static_cast<int>(std::count(sounds.Played.begin(), sounds.Played.end(), file));
    }

    std::vector<TCard> Hand() const { return Held(*Gamers[0]); }
    std::vector<TCard> OnTheTable() const { return Held(*TableHolder); }
};

// ------------------------------------------------------------------ areas

TEST_F(HumanMoves, HitAreaOfPointsInsideOnTheEdgesAndOutside)
{
    struct Case {
        int X, Y, Area;
    };
    const Case cases[] = {
        // deck (251, 5)-(389, 119)
        {251, 5, 3}, {388, 118, 3}, {250, 50, 255}, {389, 50, 255}, {300, 4, 255}, {300, 119, 255},
        // discard pile (399, 243)-(587, 352)
        {399, 243, 4}, {586, 351, 4}, {398, 300, 255}, {587, 300, 255}, {500, 352, 255},
        // table (5, 124)-(587, 238)
        {5, 124, 5}, {586, 237, 5}, {4, 200, 255}, {300, 123, 255}, {300, 238, 255},
        // the human's hand (5, 243)-(389, 352)
        {5, 243, 0}, {388, 351, 0}, {389, 300, 255}, {100, 352, 255}, {4, 300, 255},
        // left seat (5, 5)-(192, 114)
        {5, 5, 1}, {191, 113, 1}, {192, 50, 255}, {100, 114, 255},
        // right seat (399, 5)-(587, 114)
        {399, 5, 2}, {586, 113, 2}, {587, 50, 255}, {500, 114, 255},
        // off the table altogether
        {-1, -1, 255}, {592, 357, 255}, {0, 0, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitArea(c.X, c.Y), c.Area) << "(" << c.X << ", " << c.Y << ")";
}

TEST_F(HumanMoves, HitAreaTriesDeckDiscardTableThenSeatsInOrder)
{
    // All six areas over one spot; emptying them one after the other shows
    // which one wins where they overlap.
    std::vector<TCardHolder*> order{Deck.get(), Discard.get(), TableHolder.get(),
                                    Gamers[0].get(), Gamers[1].get(), Gamers[2].get()};
    for (TCardHolder* holder : order)
        holder->Area = {0, 0, 10, 10};
    const int expected[] = {3, 4, 5, 0, 1, 2};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(HitArea(5, 5), expected[i]) << "after emptying " << i << " areas";
        order[i]->Area = {};
    }
    EXPECT_EQ(HitArea(5, 5), 255);
}

TEST_F(HumanMoves, HitAreaWithoutAGameIsNowhere)
{
    ReleaseGameHolders();
    EXPECT_EQ(HitArea(OnDeck.X, OnDeck.Y), 255);
    EXPECT_EQ(HitArea(10, 300), 255);
}

// ---------------------------------------------------- active card, cursor

TEST_F(HumanMoves, ActiveCardUnderTheMouseFollowsTheHint)
{
    // Hand: 7 hearts, 9 clubs, queen of spades (trump).
    struct Case {
        const char* What;
        TGameState State;
        std::uint8_t Attacker, Defender;
        std::vector<TCard> Table;
        TCard Card;
        bool Playable;  // with the hint on
    };
    const Case cases[] = {
        {"lead on an empty table: any card", gsAttack, 0, 1, {}, NineClubs, true},
        {"add the rank on the table", gsAttack, 0, 1, {SevenDiamonds}, SevenHearts, true},
        {"add another rank", gsAttack, 0, 1, {SevenDiamonds}, NineClubs, false},
        {"throw in the rank on the table", gsThrowIn, 0, 1, {SevenDiamonds}, SevenHearts, true},
        {"throw in another rank", gsThrowIn, 0, 1, {SevenDiamonds}, NineClubs, false},
        {"throw in on an empty table", gsThrowIn, 0, 1, {}, NineClubs, false},
        {"cover with a trump", gsDefend, 1, 0, {SevenDiamonds}, QueenSpades, true},
        {"cover with another suit", gsDefend, 1, 0, {SevenDiamonds}, SevenHearts, false},
        {"left seat attacks", gsAttack, 1, 0, {}, NineClubs, false},
        {"right seat throws in", gsThrowIn, 2, 0, {SevenDiamonds}, SevenHearts, false},
        {"left seat defends", gsDefend, 0, 1, {SevenDiamonds}, QueenSpades, false},
        {"the human decides", gsDecide, 1, 0, {SevenDiamonds, TenDiamonds}, QueenSpades, false},
        {"the human must take", gsTake, 1, 0, {SevenDiamonds}, QueenSpades, false},
        {"no game", gsOver, 0, 1, {}, NineClubs, false},
    };
    for (bool hint : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (hint ? ", hint on" : ", hint off"));
            Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0)}, {C(3, 5)}, c.Table, {}, {}});
            Turn(c.State, c.Attacker, c.Defender);
            HintBySelecting = hint;
            // Another card of the hand is framed; it must be released either way.
            const TCard other = c.Card == SevenHearts ? NineClubs : SevenHearts;
            table.SetHighlight(other);

            Move(c.Card);

            const bool playable = !hint || c.Playable;
            EXPECT_EQ(table.ActiveCard, playable ? c.Card : -1);
            EXPECT_EQ(table.Cursor, playable ? TCursor::HandPoint : TCursor::No);
        }
    }
}

TEST_F(HumanMoves, LeavingTheHandReleasesTheActiveCard)
{
    Move(SevenHearts);
    ASSERT_EQ(table.ActiveCard, SevenHearts);
    Move(-1, OnLeftSeat);
    EXPECT_EQ(table.ActiveCard, -1);
    EXPECT_EQ(table.Cursor, TCursor::Default);

    // A card of another holder is no card of the hand, hint or not.
    HintBySelecting = false;
    Move(SevenHearts);
    Move(SevenDiamonds);  // lying on the table
    EXPECT_EQ(table.ActiveCard, -1);
}

TEST_F(HumanMoves, AreaCursorShowsWhereAClickWouldAct)
{
    // Deck, table and discard pile all hold cards (fixture deal).
    const TCard deckCard = Deck->Cards[1];
    const TCard tableCard = SevenDiamonds;
    const TPoint onTableCard = At(tableCard);
    struct Case {
        const char* What;
        TGameState State;
        std::uint8_t Attacker, Defender;
        TPoint Where;
        int Card;
        TCursor Cursor;
    };
    const Case cases[] = {
        {"attack: deck", gsAttack, 0, 1, OnDeck, -1, TCursor::MultiDrag},
        {"attack: a card of the deck", gsAttack, 0, 1, At(deckCard), deckCard, TCursor::MultiDrag},
        {"attack: discard pile", gsAttack, 0, 1, OnDiscard, -1, TCursor::HandPoint},
        {"attack: table card", gsAttack, 0, 1, onTableCard, tableCard, TCursor::Default},
        {"attack: left seat", gsAttack, 0, 1, OnLeftSeat, -1, TCursor::Default},
        {"throw in: deck", gsThrowIn, 0, 1, OnDeck, -1, TCursor::MultiDrag},
        {"throw in: discard pile", gsThrowIn, 0, 1, OnDiscard, -1, TCursor::HandPoint},
        {"computer attacks: deck", gsAttack, 1, 0, OnDeck, -1, TCursor::Default},
        {"computer throws in: discard", gsThrowIn, 2, 0, OnDiscard, -1, TCursor::Default},
        {"defend: table card", gsDefend, 1, 0, onTableCard, tableCard, TCursor::SizeNS},
        {"defend: table background", gsDefend, 1, 0, OnTable, -1, TCursor::Default},
        {"defend: deck", gsDefend, 1, 0, OnDeck, -1, TCursor::Default},
        {"defend: discard pile", gsDefend, 1, 0, OnDiscard, -1, TCursor::Default},
        {"computer defends: table card", gsDefend, 0, 1, onTableCard, tableCard, TCursor::Default},
        {"decide: deck", gsDecide, 1, 0, OnDeck, -1, TCursor::MultiDrag},
        {"decide: discard pile", gsDecide, 1, 0, OnDiscard, -1, TCursor::HandPoint},
        {"decide: table card", gsDecide, 1, 0, onTableCard, tableCard, TCursor::SizeNS},
        {"decide: table background", gsDecide, 1, 0, OnTable, -1, TCursor::Default},
        {"computer decides: deck", gsDecide, 0, 2, OnDeck, -1, TCursor::Default},
        {"forced take: deck", gsTake, 1, 0, OnDeck, -1, TCursor::Default},
        {"forced take: table card", gsTake, 1, 0, onTableCard, tableCard, TCursor::Default},
        {"no game: deck", gsOver, 0, 1, OnDeck, -1, TCursor::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Turn(c.State, c.Attacker, c.Defender);
        table.Cursor = TCursor::AppStart;  // as StartBout leaves it
        Move(c.Card, c.Where);
        EXPECT_EQ(table.Cursor, c.Cursor);
        EXPECT_EQ(table.ActiveCard, -1);
    }
}

TEST_F(HumanMoves, CardOfTheHandReachingIntoTheTableKeepsTheHandsCursor)
{
    // Hands of 14 cards and more are laid out in rows that reach up into the
    // table's area. The mouse over such a card inside that area: a click
    // plays the card (or is refused), so the cursor must not offer to give up.
    const TPoint insideTable{100, 200};
    ASSERT_EQ(HitArea(insideTable.X, insideTable.Y), hTable);
    struct Case {
        const char* What;
        TCard Card;
        TCursor Cursor;
        int Active;
    };
    const Case cases[] = {
        {"a card that covers", QueenSpades, TCursor::HandPoint, QueenSpades},
        {"a card that does not cover", SevenHearts, TCursor::No, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0)}, {C(3, 5)}, {SevenDiamonds}, {}, {}});
        Turn(gsDefend, 1, 0);
        HintBySelecting = true;
        Move(c.Card, insideTable);
        EXPECT_EQ(table.Cursor, c.Cursor);
        EXPECT_EQ(table.ActiveCard, c.Active);
    }

    // What the click there does agrees: the card that does not cover is
    // refused, and the defender has not given up.
    Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0)}, {C(3, 5)}, {SevenDiamonds}, {}, {}});
    Turn(gsDefend, 1, 0);
    Click(SevenHearts, insideTable);
    EXPECT_EQ(Count(efHodErr), 1);
    EXPECT_EQ(CardGame.State, gsDefend);

    // Deciding goes by the area alone: a click there takes the table, and the
    // cursor says so.
    Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0)}, {C(3, 5)}, {SevenDiamonds, TenDiamonds}, {}, {}});
    Turn(gsDecide, 1, 0);
    Move(SevenHearts, insideTable);
    EXPECT_EQ(table.Cursor, TCursor::SizeNS);
}

// ---------------------------------------------------------------- clicks

TEST_F(HumanMoves, ClickOnACardOfTheHandPlaysIt)
{
    Lay({{SevenHearts, NineClubs}, {C(1, 0)}, {C(3, 5)}, {}, {}, {}});
    Turn(gsAttack, 0, 1);
    Click(NineClubs);
    EXPECT_EQ(OnTheTable(), std::vector<TCard>{NineClubs});
    EXPECT_EQ(Hand(), std::vector<TCard>{SevenHearts});
    EXPECT_EQ(CardGame.State, gsDefend);
    EXPECT_EQ(Count(efHodErr), 0);

    // The rule of the move still holds: a 7 may join the 9 only by its rank.
    Turn(gsAttack, 0, 1);
    Click(SevenHearts);
    EXPECT_EQ(Count(efHodErr), 1);
    EXPECT_EQ(Hand(), std::vector<TCard>{SevenHearts});
    EXPECT_EQ(CardGame.State, gsAttack);
}

TEST_F(HumanMoves, ClickOnThePilesPassesTheAttack)
{
    // Fixture: 7 and 10 of diamonds lie covered on the table; seat 2 has not
    // passed, so after the human it is seat 2's turn to add.
    struct Case {
        const char* What;
        TPoint Where;
        int Card;
    };
    const TCard deckCard = Deck->Cards[2];
    const Case cases[] = {
        {"deck", OnDeck, -1},
        {"a card of the deck", At(deckCard), deckCard},
        {"discard pile", OnDiscard, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Turn(gsAttack, 0, 1);
        ClearPassed();
        sounds.Played.clear();
        Click(c.Card, c.Where);
        EXPECT_TRUE(Position.Passed[0]);
        EXPECT_EQ(Attacker, 2);
        EXPECT_EQ(CardGame.State, gsAttack);
        EXPECT_EQ(OnTheTable().size(), 2u);
        EXPECT_EQ(Count(efHodErr), 0);
    }
}

TEST_F(HumanMoves, RefusedClicksOfTheHumansAttackSoundHodErr)
{
    struct Case {
        const char* What;
        std::vector<TCard> Table;
        TPoint Where;
        int Card;
    };
    const Case cases[] = {
        {"pass on an empty table by the deck", {}, OnDeck, -1},
        {"pass on an empty table by the discard pile", {}, OnDiscard, -1},
        {"table background", {SevenDiamonds, TenDiamonds}, OnTable, -1},
        {"a card on the table", {SevenDiamonds, TenDiamonds}, {100, 170}, SevenDiamonds},
        {"left seat", {SevenDiamonds, TenDiamonds}, OnLeftSeat, -1},
        {"a card of the left seat", {SevenDiamonds, TenDiamonds}, OnLeftSeat, C(1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay({{SevenHearts, NineClubs}, {C(1, 0)}, {C(3, 5)}, c.Table, {C(2, 6), C(2, 7)}, {}});
        Turn(gsAttack, 0, 1);
        Click(c.Card, c.Where);
        EXPECT_EQ(Count(efHodErr), 1);
        EXPECT_EQ(sounds.Played.size(), 1u);
        EXPECT_FALSE(Position.Passed[0]);
        EXPECT_EQ(Attacker, 0);
        EXPECT_EQ(CardGame.State, gsAttack);
        EXPECT_EQ(OnTheTable(), c.Table);
    }
}

TEST_F(HumanMoves, ClicksOfTheThrowIn)
{
    // The human gave the left seat a 7; the left seat took. 9 clubs is no
    // rank on the table, so only the 7 of hearts may follow.
    Lay({{SevenHearts, NineClubs}, {C(1, 0), C(1, 1), C(1, 2), C(1, 4)}, {C(3, 5)}, {SevenDiamonds}, {}, {}});
    Turn(gsThrowIn, 0, 1);
    CardGame.ThrowInLeft = 3;
    ReadPosition();

    Click(-1, OnTable);
    EXPECT_EQ(Count(efHodErr), 1) << "the table's background is no pass";
    Click(NineClubs);
    EXPECT_EQ(Count(efHodErr), 2);
    EXPECT_EQ(Hand(), (std::vector<TCard>{NineClubs, SevenHearts}));

    Click(SevenHearts);
    EXPECT_EQ(Hand(), std::vector<TCard>{NineClubs});
    EXPECT_GE(Gamers[1]->IndexOf(SevenHearts), 0) << "thrown in straight to the taker";

    // Passing by the discard pile hands the throw-in to seat 2.
    Click(-1, OnDiscard);
    EXPECT_TRUE(Position.Passed[0]);
    EXPECT_EQ(Attacker, 2);
    EXPECT_EQ(CardGame.State, gsThrowIn);
    EXPECT_EQ(Count(efHodErr), 2);
}

TEST_F(HumanMoves, ClicksOfTheDefence)
{
    // The left seat attacks the human with the 7 of diamonds.
    const TDeal deal{{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1)}, {C(3, 5)}, {SevenDiamonds}, {}, {}};

    // A click on the table's background or the piles means nothing here.
    for (TPoint where : {OnTable, OnDeck, OnDiscard}) {
        Lay(deal);
        Turn(gsDefend, 1, 0);
        Click(-1, where);
        EXPECT_EQ(Count(efHodErr), 1);
        EXPECT_EQ(CardGame.State, gsDefend);
        EXPECT_EQ(Hand().size(), 3u);
    }

    // A card of the hand that cannot beat is refused by the move itself.
    Lay(deal);
    Turn(gsDefend, 1, 0);
    Click(SevenHearts);
    EXPECT_EQ(Count(efHodErr), 1);
    EXPECT_EQ(OnTheTable(), std::vector<TCard>{SevenDiamonds});

    // The trump covers.
    Click(QueenSpades);
    EXPECT_EQ(OnTheTable(), (std::vector<TCard>{SevenDiamonds, QueenSpades}));
    EXPECT_EQ(CardGame.State, gsAttack);

    // A click on any card lying on the table gives up: three cards in hand
    // leave two to be thrown in.
    Lay(deal);
    Turn(gsDefend, 1, 0);
    Click(SevenDiamonds);
    EXPECT_EQ(Count(efHodErr), 0);
    EXPECT_EQ(CardGame.State, gsThrowIn);
    EXPECT_EQ(CardGame.ThrowInLeft, 2);
    EXPECT_EQ(OnTheTable(), std::vector<TCard>{SevenDiamonds});
}

TEST_F(HumanMoves, ClickOfTheDecisionTakesOrDiscards)
{
    // The human covered the left seat's 7 with the 10 and now decides.
    const TDeal deal{{SevenHearts, NineClubs}, {C(1, 0), C(1, 1)}, {C(3, 5), C(3, 6)}, {SevenDiamonds, TenDiamonds},
                     {}, {}};
    struct Case {
        const char* What;
        TPoint Where;
        int Card;
        bool Take;
    };
    const Case cases[] = {
        {"deck", OnDeck, -1, false},
        {"discard pile", OnDiscard, -1, false},
        {"attack card", {0, 0}, SevenDiamonds, true},
        {"covering card", {0, 0}, TenDiamonds, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay(deal);
        Turn(gsDecide, 1, 0);
        const TPoint where = c.Card >= 0 ? At(static_cast<TCard>(c.Card)) : c.Where;
        Click(c.Card, where);
        EXPECT_EQ(Count(efHodErr), 0);
        EXPECT_TRUE(OnTheTable().empty());
        EXPECT_EQ(Took, c.Take);
        EXPECT_EQ(Discard->Count, c.Take ? 0 : 2);
        EXPECT_EQ(Hand().size(), c.Take ? 4u : 2u);
    }

    // The table's background is neither.
    Lay(deal);
    Turn(gsDecide, 1, 0);
    Click(-1, OnTable);
    EXPECT_EQ(Count(efHodErr), 1);
    EXPECT_EQ(CardGame.State, gsDecide);
    EXPECT_EQ(OnTheTable().size(), 2u);
}

TEST_F(HumanMoves, ClicksOutsideTheHumansTurnAreSilentAndHarmless)
{
    struct Case {
        const char* What;
        TGameState State;
        std::uint8_t Attacker, Defender;
    };
    const Case turns[] = {
        {"left seat attacks", gsAttack, 1, 0},
        {"right seat attacks the left", gsAttack, 2, 1},
        {"right seat throws in", gsThrowIn, 2, 0},
        {"left seat defends against the human", gsDefend, 0, 1},
        {"right seat decides", gsDecide, 0, 2},
        {"the human is made to take", gsTake, 1, 0},
        {"dealing", gsDealing, 0, 1},
        {"no game", gsOver, 0, 1},
    };
    for (const Case& t : turns) {
        SCOPED_TRACE(t.What);
        Turn(t.State, t.Attacker, t.Defender);
        const TDeal before{Hand(), Held(*Gamers[1]), Held(*Gamers[2]), OnTheTable(), Held(*Deck), Held(*Discard)};
        Click(SevenHearts);
        Click(QueenSpades);
        Click(-1, OnDeck);
        Click(-1, OnDiscard);
        Click(SevenDiamonds);
        Click(-1, OnTable);
        Click(-1, OnLeftSeat);
        EXPECT_TRUE(sounds.Played.empty());
        EXPECT_EQ(CardGame.State, t.State);
        EXPECT_EQ(Attacker, t.Attacker);
        EXPECT_EQ(Defender, t.Defender);
        EXPECT_EQ(Hand(), before.Human);
        EXPECT_EQ(OnTheTable(), before.Table);
        EXPECT_EQ(Held(*Discard), before.Discard);
        EXPECT_FALSE(Position.Passed[0]);
    }
}

// ----------------------------------------------------------- hover clicks

TEST_F(HumanMoves, RestingOnTheDiscardPilePassesOnceAfterTheDelay)
{
    MouseStopDelay = 2;
    clock.Now = 1000;
    Move(-1, OnDiscard);

    clock.Now = 1001;
    Move(-1, OnDiscardElsewhere);  // moving inside the pile keeps the period
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_FALSE(Position.Passed[0]);

    clock.Now = 1002;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_TRUE(Position.Passed[0]);
    EXPECT_EQ(Attacker, 2);
    EXPECT_EQ(Count(efHodErr), 0);

    // Give the human the turn again with the mouse still on the pile: the
    // period is used up, and neither waiting nor moving inside the pile
    // starts another.
    Position.Passed[0] = false;
    Turn(gsAttack, 0, 1);
    clock.Now = 1010;
    EXPECT_FALSE(CardGame.CheckHover());
    Move(-1, OnDiscard);
    clock.Now = 1020;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_FALSE(Position.Passed[0]);
    EXPECT_EQ(Attacker, 0);

    // Out and back in: a new period, due two seconds later.
    Move(-1, OnTable);
    clock.Now = 1021;
    Move(-1, OnDiscard);
    clock.Now = 1022;
    CardGame.CheckHover();
    EXPECT_FALSE(Position.Passed[0]);
    clock.Now = 1023;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_TRUE(Position.Passed[0]);
}

TEST_F(HumanMoves, RestingOnTheDeckOverAnEmptyTableIsIgnored)
{
    Lay({{SevenHearts, NineClubs}, {C(1, 0)}, {C(3, 5)}, {}, {C(2, 6), C(2, 7)}, {}});
    Turn(gsAttack, 0, 1);
    Move(-1, OnDeck);
    clock.Now = 1005;
    EXPECT_TRUE(CardGame.CheckHover()) << "the period fell due and is used up";
    EXPECT_TRUE(sounds.Played.empty());
    EXPECT_FALSE(Position.Passed[0]);
    EXPECT_EQ(CardGame.State, gsAttack);
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1);
}

TEST_F(HumanMoves, RestingOnTheTableOrThePilesWhileDefending)
{
    // The left seat attacks the human with the 7 of diamonds, or the human
    // has covered it with the 10 and decides.
    enum TOutcome { Nothing, GiveUp, DiscardIt, TakeIt };
    struct Case {
        const char* What;
        TGameState State;
        TPoint Where;
        int Card;  // SevenDiamonds is replaced by its place
        TOutcome Outcome;
    };
    const Case cases[] = {
        {"defend: on a table card", gsDefend, {}, SevenDiamonds, GiveUp},
        {"defend: table background", gsDefend, OnTable, -1, Nothing},
        {"defend: deck", gsDefend, OnDeck, -1, Nothing},
        {"defend: discard pile", gsDefend, OnDiscard, -1, Nothing},
        {"decide: on a table card", gsDecide, {}, SevenDiamonds, TakeIt},
        {"decide: table background", gsDecide, OnTable, -1, Nothing},
        {"decide: deck", gsDecide, OnDeck, -1, DiscardIt},
        {"decide: discard pile", gsDecide, OnDiscard, -1, DiscardIt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TCard> onTable{SevenDiamonds};
        if (c.State == gsDecide)
            onTable.push_back(TenDiamonds);
        Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1)}, {C(3, 5)}, onTable, {}, {}});
        Turn(c.State, 1, 0);
        ResetHover();
        clock.Now = 1000;
        Move(c.Card, c.Card >= 0 ? At(static_cast<TCard>(c.Card)) : c.Where);
        clock.Now = 1001;
        CardGame.CheckHover();
        switch (c.Outcome) {
        case Nothing:
            EXPECT_EQ(CardGame.State, c.State);
            EXPECT_EQ(OnTheTable(), onTable);
            break;
        case GiveUp:
            EXPECT_EQ(CardGame.State, gsThrowIn);
            EXPECT_EQ(CardGame.ThrowInLeft, 2);
            break;
        case DiscardIt:
            EXPECT_EQ(Discard->Count, 2);
            EXPECT_FALSE(Took);
            break;
        case TakeIt:
            EXPECT_EQ(Hand().size(), 5u);
            EXPECT_TRUE(Took);
            break;
        }
        EXPECT_EQ(Count(efHodErr), 0);
    }
}

TEST_F(HumanMoves, NoHoverClicksWithAutoOnFlyOff)
{
    AutoOnFly = false;
    AutoOnSelfFly = true;

    // Resting on the discard pile during the attack, with cards on the table.
    Move(-1, OnDiscard);
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1);
    clock.Now = 1100;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_FALSE(Position.Passed[0]);

    // Resting on the own 7 that would join the table.
    Move(SevenHearts);
    clock.Now = 1200;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_EQ(Hand().size(), 3u);

    // Resting on a table card while defending.
    Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0)}, {C(3, 5)}, {SevenDiamonds}, {}, {}});
    Turn(gsDefend, 1, 0);
    Move(SevenDiamonds);
    clock.Now = 1300;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_EQ(CardGame.State, gsDefend);
    EXPECT_TRUE(sounds.Played.empty());
}

TEST_F(HumanMoves, SwitchingHoverClicksOffStopsAPeriodAlreadyRunning)
{
    // The mouse rests on the discard pile; hover clicks are switched off
    // before the second has passed.
    Move(-1, OnDiscard);
    AutoOnFly = false;
    clock.Now = 1005;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_FALSE(Position.Passed[0]);
    EXPECT_EQ(Attacker, 0);

    // Switched on again, the rest counts from the next move, not from the
    // period that ran before.
    AutoOnFly = true;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_FALSE(Position.Passed[0]);
    Move(-1, OnDiscardElsewhere);
    clock.Now = 1006;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_TRUE(Position.Passed[0]);
}

TEST_F(HumanMoves, RestingOnAnOwnCardPlaysItWithAutoOnSelfFly)
{
    const TDeal lead{{SevenHearts, NineClubs}, {C(1, 0)}, {C(3, 5)}, {}, {}, {}};

    // Off: resting on the card does nothing.
    Lay(lead);
    Turn(gsAttack, 0, 1);
    Move(NineClubs);
    clock.Now = 1005;
    CardGame.CheckHover();
    EXPECT_TRUE(OnTheTable().empty());

    // On: it leads after the delay, not before.
    AutoOnSelfFly = true;
    Lay(lead);
    Turn(gsAttack, 0, 1);
    ResetHover();
    clock.Now = 1000;
    Move(NineClubs);
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_TRUE(OnTheTable().empty());
    clock.Now = 1001;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_EQ(OnTheTable(), std::vector<TCard>{NineClubs});
    EXPECT_EQ(CardGame.State, gsDefend);

    // Coming over another card starts its own period.
    Lay(lead);
    Turn(gsAttack, 0, 1);
    ResetHover();
    clock.Now = 1000;
    Move(NineClubs);
    clock.Now = 1001;
    Move(SevenHearts);
    CardGame.CheckHover();
    EXPECT_TRUE(OnTheTable().empty()) << "the 7 has rested less than a second";
    clock.Now = 1002;
    CardGame.CheckHover();
    EXPECT_EQ(OnTheTable(), std::vector<TCard>{SevenHearts});

    // While defending the card covers.
    Lay({{SevenHearts, QueenSpades}, {C(1, 0)}, {C(3, 5)}, {SevenDiamonds}, {}, {}});
    Turn(gsDefend, 1, 0);
    ResetHover();
    clock.Now = 1000;
    Move(QueenSpades);
    clock.Now = 1001;
    CardGame.CheckHover();
    EXPECT_EQ(OnTheTable(), (std::vector<TCard>{SevenDiamonds, QueenSpades}));
}

TEST_F(HumanMoves, RestingOnAnIllegalOwnCardIsRefusedOnce)
{
    // Fixture: 7 and 10 on the table; the 9 of clubs may not join.
    AutoOnSelfFly = true;
    Move(NineClubs);
    for (int t = 1001; t <= 1010; ++t) {
        clock.Now = t;
        CardGame.CheckHover();
    }
    EXPECT_EQ(Count(efHodErr), 1);
    EXPECT_EQ(Hand().size(), 3u);
    EXPECT_EQ(CardGame.State, gsAttack);

    // The next move over the same card starts another period.
    Move(NineClubs);
    clock.Now = 1011;
    CardGame.CheckHover();
    EXPECT_EQ(Count(efHodErr), 2);
}

TEST_F(HumanMoves, CheckHoverReportsEveryPeriodThatFellDue)
{
    // The human attacks; resting on the table acts on nothing, yet the game
    // loop must hear that a period was used up.
    Move(-1, OnTable);
    clock.Now = 1001;
    EXPECT_TRUE(CardGame.CheckHover()) << "the area period";
    Move(SevenDiamonds);  // same area: only the card periods start
    EXPECT_FALSE(CardGame.CheckHover());
    clock.Now = 1002;
    EXPECT_TRUE(CardGame.CheckHover()) << "the card periods";
    EXPECT_FALSE(CardGame.CheckHover()) << "all used up";
    EXPECT_EQ(OnTheTable().size(), 2u);
    EXPECT_FALSE(Position.Passed[0]);
    EXPECT_TRUE(sounds.Played.empty());

    // A same-card period left over without a card under the mouse counts
    // for nothing: it would play "no card", that is, pass.
    AutoOnSelfFly = true;
    CardGame.HoverArea = hHuman;
    CardGame.HoverCard = -1;
    CardGame.AreaSince = CardGame.CardSince = -1;
    CardGame.SameCardSince = 1000;
    EXPECT_FALSE(CardGame.CheckHover());
    EXPECT_FALSE(Position.Passed[0]);
}

TEST_F(HumanMoves, APeriodSpanningMidnightDoesNotFire)
{
    clock.Now = 86399;
    Move(-1, OnDiscard);
    for (int t : {0, 1, 2, 60, 3600}) {
        clock.Now = t;
        EXPECT_FALSE(CardGame.CheckHover()) << "at " << t;
    }
    EXPECT_FALSE(Position.Passed[0]);

    // The same rest within one day does fire.
    Move(-1, OnTable);
    clock.Now = 3601;
    Move(-1, OnDiscard);
    clock.Now = 3602;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_TRUE(Position.Passed[0]);
}

TEST_F(HumanMoves, HoverWakeDelayOnlyWhileAPeriodCanFire)
{
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1) << "no period runs";

    Move(-1, OnDiscard);
    const int delay = CardGame.HoverWakeDelay();
    EXPECT_GT(delay, 0);
    EXPECT_LT(delay, 1000) << "a due period must fire soon after its second turns";

    Turn(gsAttack, 1, 0);
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1) << "a computer's turn";
    Turn(gsTake, 1, 0);
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1) << "a forced take";
    Turn(gsAttack, 0, 1);
    AutoOnFly = false;
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1) << "hover clicks off";
    AutoOnFly = true;
    EXPECT_GT(CardGame.HoverWakeDelay(), 0);

    // Once every period is used up the loop may sleep again.
    Turn(gsDecide, 1, 0);
    Move(SevenDiamonds);
    EXPECT_GT(CardGame.HoverWakeDelay(), 0);
    Move(-1, OnLeftSeat);  // the left seat's area is no hover target
    clock.Now = 1001;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_EQ(CardGame.State, gsDecide);
    EXPECT_EQ(CardGame.HoverWakeDelay(), -1);
}

// ------------------------------------------- who is at the mouse, and when

TEST_F(HumanMoves, OnlyAMoveOfThePointerStartsARest)
{
    // The pointer stands still over the hand; a card slides under it (the
    // hand closes up after a card is played, a card is dealt there). The
    // window reads the card under it again after every animation frame:
    // nobody has rested on that card, and a rest there plays nothing.
    AutoOnSelfFly = true;
    MouseStopDelay = 1;
    const TPoint still = At(SevenHearts);
    Move(-1, still);
    CardGame.HandleMouseMove(SevenHearts, still.X, still.Y, TPointerCause::Reread);
    EXPECT_EQ(table.ActiveCard, SevenHearts) << "the card under the pointer is framed all the same";
    EXPECT_FALSE(CardGame.HoverCountdown().Running) << "no rest on the card runs";
    for (int t = 1001; t <= 1005; ++t) {
        clock.Now = t;
        CardGame.CheckHover();
    }
    EXPECT_EQ(Hand().size(), 3u);

    // A rest that has played a card does not go on to the card sliding into
    // its place.
    ResetHover();
    clock.Now = 2000;
    Move(SevenHearts);
    clock.Now = 2001;
    EXPECT_TRUE(CardGame.CheckHover());
    ASSERT_EQ(OnTheTable().back(), SevenHearts);
    const std::vector<TCard> left = Hand();
    Turn(gsAttack, 0, 1);
    CardGame.HandleMouseMove(NineClubs, still.X, still.Y, TPointerCause::Reread);
    clock.Now = 2005;
    CardGame.CheckHover();
    EXPECT_EQ(Hand(), left);
    EXPECT_EQ(Count(efHodErr), 0) << "nobody tried the 9";

    // The pointer moved onto it: now it is rested on (and refused, as the 9
    // does not join the 7s).
    Move(NineClubs, still);
    clock.Now = 2006;
    EXPECT_TRUE(CardGame.CheckHover());
    EXPECT_EQ(Count(efHodErr), 1);
}

TEST_F(HumanMoves, ThePointerLeavingTheWindowEndsTheChoiceAndTheRests)
{
    AutoOnSelfFly = true;
    struct Case {
        const char* What;
        int Card;
        TPoint Where;
    };
    const Case cases[] = {
        {"on an own card", SevenHearts, At(SevenHearts)},
        {"on the discard pile", -1, OnDiscard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ResetHover();
        clock.Now = 1000;
        Move(c.Card, c.Where);
        ASSERT_TRUE(CardGame.HoverCountdown().Running);
        CardGame.HandleMouseMove(-1, c.Where.X, c.Where.Y, TPointerCause::Away);
        EXPECT_EQ(table.ActiveCard, -1);
        EXPECT_FALSE(CardGame.HoverCountdown().Running);
        EXPECT_EQ(CardGame.HoverWakeDelay(), -1);
        clock.Now = 1010;
        EXPECT_FALSE(CardGame.CheckHover());
        EXPECT_EQ(Hand().size(), 3u);
        EXPECT_FALSE(Position.Passed[0]);
    }
}

TEST_F(HumanMoves, AKeyChoosesACardByTheRulesAndNeverStartsARest)
{
    // Fixture: 7 and 10 of diamonds covered on the table; the 7 of hearts
    // may join, the 9 of clubs may not.
    AutoOnSelfFly = true;
    struct Case {
        const char* What;
        TCard Card;
        bool Hint;
        int Active;
    };
    const Case cases[] = {
        {"a card that may go", SevenHearts, true, SevenHearts},
        {"a card that may not go", NineClubs, true, -1},
        {"any card with the hint off", NineClubs, false, NineClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        HintBySelecting = c.Hint;
        table.SetHighlight(QueenSpades);
        table.Cursor = TCursor::MultiDrag;  // the pointer rests on the deck
        ResetHover();
        clock.Now = 1000;
        CardGame.HandleMouseMove(c.Card, OnDeck.X, OnDeck.Y, TPointerCause::Key);
        EXPECT_EQ(table.ActiveCard, c.Active);
        EXPECT_EQ(table.Cursor, TCursor::MultiDrag) << "the pointer's cursor stays";
        clock.Now = 1010;
        CardGame.CheckHover();
        EXPECT_EQ(Hand().size(), 3u);
        EXPECT_EQ(Count(efHodErr), 0) << "no rest tried the card";
    }

    // The pointer rests on the 7; a key chooses the queen: the rest would
    // play a card that is no longer the one chosen, so it ends.
    HintBySelecting = true;
    ResetHover();
    clock.Now = 2000;
    Move(SevenHearts);
    CardGame.HandleMouseMove(QueenSpades, At(SevenHearts).X, At(SevenHearts).Y, TPointerCause::Key);
    EXPECT_FALSE(CardGame.HoverCountdown().Running);
    clock.Now = 2005;
    CardGame.CheckHover();
    EXPECT_EQ(Hand().size(), 3u);
}

TEST_F(HumanMoves, AClickUsesUpTheRestRunningWhereItWasMade)
{
    // The player clicks where he rests and leaves the pointer there; when
    // his turn at that spot comes again, the rest must not make the move
    // once more for him.
    AutoOnSelfFly = true;
    MouseStopDelay = 2;
    struct Case {
        const char* What;
        TGameState State;
        int Card;
        TPoint Where;
    };
    const Case cases[] = {
        {"passing by the deck", gsAttack, -1, OnDeck},
        {"passing the throw-in by the discard pile", gsThrowIn, -1, OnDiscard},
        {"refused on an own card", gsAttack, NineClubs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1)}, {C(3, 5)}, {SevenDiamonds, TenDiamonds},
             {C(2, 6)}, {}});
        Turn(c.State, 0, 1);
        CardGame.ThrowInLeft = 2;
        ReadPosition();
        ResetHover();
        clock.Now = 1000;
        const TPoint where = c.Card >= 0 ? At(static_cast<TCard>(c.Card)) : c.Where;
        Move(c.Card, where);
        clock.Now = 1001;
        Click(c.Card, where);
        const std::size_t soundsAfterClick = sounds.Played.size();
        // His turn once more, the pointer still there.
        Position.Passed[0] = false;
        Turn(c.State, 0, 1);
        clock.Now = 1003;
        CardGame.CheckHover();
        EXPECT_FALSE(Position.Passed[0]);
        EXPECT_EQ(Hand().size(), 3u);
        EXPECT_EQ(sounds.Played.size(), soundsAfterClick);
        EXPECT_EQ(CardGame.HoverWakeDelay(), -1);
    }
}

TEST_F(HumanMoves, ARestOnACardOfTheHandInTheTableAreaIsARestOnThatCard)
{
    // A large hand reaches into the table's area: a click there on a card
    // of the hand plays it, so a rest there never gives up or takes.
    const TPoint insideTable{100, 200};
    ASSERT_EQ(HitArea(insideTable.X, insideTable.Y), hTable);
    enum TOutcome { Nothing, Covered };
    struct Case {
        const char* What;
        TGameState State;
        std::vector<TCard> Table;
        TCard Card;
        bool SelfFly;
        TOutcome Outcome;
    };
    const std::vector<TCard> attacked{SevenDiamonds};
    const std::vector<TCard> covered{SevenDiamonds, TenDiamonds};
    const Case cases[] = {
        {"defend, self rest off", gsDefend, attacked, QueenSpades, false, Nothing},
        {"defend, self rest on: covers", gsDefend, attacked, QueenSpades, true, Covered},
        {"decide, self rest off", gsDecide, covered, QueenSpades, false, Nothing},
        {"decide, self rest on", gsDecide, covered, QueenSpades, true, Nothing},
    };
    MouseStopDelay = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1)}, {C(3, 5)}, c.Table, {}, {}});
        Turn(c.State, 1, 0);
        AutoOnSelfFly = c.SelfFly;
        ResetHover();
        clock.Now = 1000;
        Move(c.Card, insideTable);
        const THoverCountdown countdown = CardGame.HoverCountdown();
        EXPECT_EQ(countdown.Running, c.Outcome == Covered);
        if (countdown.Running) {
            EXPECT_EQ(countdown.Click, TClick::PlayCard);
            EXPECT_EQ(countdown.Card, c.Card);
        }
        clock.Now = 1001;
        CardGame.CheckHover();
        EXPECT_EQ(Hand().size(), c.Outcome == Covered ? 2u : 3u);
        EXPECT_FALSE(Took);
        EXPECT_EQ(CardGame.State, c.Outcome == Covered ? gsAttack : c.State);
        EXPECT_EQ(Count(efHodErr), 0);
    }
}

// ------------------------------------------------------------- re-sorting

TEST_F(HumanMoves, ResortHumanSortsTheHandAgainDuringAGame)
{
    // Spades are trumps. Mode 4 (trumps first, then by rank): 6 spades,
    // ace clubs, 10 diamonds, 6 hearts. Mode 1 (by suit, then rank): the
    // card numbers downward.
    Lay({{SixHearts, AceClubs, SixSpades, TenDiamonds}, {C(1, 0)}, {C(3, 5)}, {}, {}, {}});
    ASSERT_EQ(Hand(), (std::vector<TCard>{SixSpades, AceClubs, TenDiamonds, SixHearts}));
    Turn(gsAttack, 1, 0);
    Seats[1].Name = "Лиса";
    table.Status.clear();
    table.SetHighlight(AceClubs);
    table.Highlights.clear();

    SortMode = smBySuit;
    CardGame.ResortHuman();

    EXPECT_EQ(Hand(), (std::vector<TCard>{SixHearts, TenDiamonds, AceClubs, SixSpades}));
    EXPECT_EQ(Gamers[0]->Sorting, 1);
    EXPECT_EQ(CardSprites[SixSpades].Place, Gamers[0]->GetCardPlace(3).Rect) << "the cards go to their new places";
    EXPECT_EQ(table.Status, "Лиса ходит к тебе") << "the status line is shown again";
    EXPECT_EQ(table.Highlights, (std::vector<int>{-1, AceClubs})) << "the active card is framed anew";
    EXPECT_EQ(table.ActiveCard, AceClubs);
}

TEST_F(HumanMoves, ResortHumanBetweenGamesDoesNothing)
{
    Lay({{SixHearts, AceClubs, SixSpades, TenDiamonds}, {C(1, 0)}, {C(3, 5)}, {}, {}, {}});
    CardGame.State = gsOver;
    table.SetHighlight(AceClubs);
    table.Highlights.clear();
    table.Status = "Игра закончена";
    sounds.Played.clear();

    SortMode = smBySuit;
    CardGame.ResortHuman();

    EXPECT_EQ(Hand(), (std::vector<TCard>{SixSpades, AceClubs, TenDiamonds, SixHearts}));
    EXPECT_EQ(Gamers[0]->Sorting, 4);
    EXPECT_TRUE(table.Highlights.empty());
    EXPECT_EQ(table.Status, "Игра закончена");
    EXPECT_TRUE(sounds.Played.empty());
}

}  // namespace

// ------------------------------------------------------ hover countdown

// What a rest can be seen to have done: the cards, the turn, a pass, a
// sound. A rest acts when any of it changes.
struct TSnapshot {
    TGameState State;
    std::uint8_t Attacker, Defender;
    std::vector<TCard> Human, Table;
    int Discarded;
    bool Passed;
    std::size_t Sounds;
    bool operator==(const TSnapshot&) const = default;
};

TEST_F(HumanMoves, TheCountdownShowsWhatARestWillDoAndCheckHoverDoesExactlyThat)
{
    struct Case {
        const char* What;
        TGameState State;
        std::uint8_t Attacker, Defender;
        std::vector<TCard> Table;
        int Card;      // under the mouse, -1 none; a card is pointed at its middle
        TPoint Where;  // where the mouse is when no card is under it
        bool SelfFly;
        bool Running;
        TClick Click;
        const char* Word;
    };
    const std::vector<TCard> attacked{SevenDiamonds};
    const std::vector<TCard> covered{SevenDiamonds, TenDiamonds};
    using enum TClick;
    const Case cases[] = {
        {"attack: discard pile", gsAttack, 0, 1, covered, -1, OnDiscard, false, true, Pass, "Пас"},
        {"attack: deck", gsAttack, 0, 1, covered, -1, OnDeck, false, true, Pass, "Пас"},
        {"lead: deck over an empty table", gsAttack, 0, 1, {}, -1, OnDeck, false, false, None, ""},
        {"attack: a table card", gsAttack, 0, 1, covered, SevenDiamonds, {}, false, false, None, ""},
        {"attack: table background", gsAttack, 0, 1, covered, -1, OnTable, false, false, None, ""},
        {"attack: own 7, self rest off", gsAttack, 0, 1, covered, SevenHearts, {}, false, false, None, ""},
        {"attack: own 7, self rest on", gsAttack, 0, 1, covered, SevenHearts, {}, true, true, PlayCard, "♥7"},
        // An own card the rules refuse is still a click on it, as CheckHover
        // makes it: the refusal is heard.
        {"attack: own 9, self rest on", gsAttack, 0, 1, covered, NineClubs, {}, true, true, PlayCard, "♣9"},
        {"lead: own 9, self rest on", gsAttack, 0, 1, {}, NineClubs, {}, true, true, PlayCard, "♣9"},
        {"defend: a table card", gsDefend, 1, 0, attacked, SevenDiamonds, {}, false, true, GiveUp, "Сдаюсь"},
        {"defend: deck", gsDefend, 1, 0, attacked, -1, OnDeck, false, false, None, ""},
        {"defend: own queen, self rest on", gsDefend, 1, 0, attacked, QueenSpades, {}, true, true, PlayCard, "♠Д"},
        {"decide: a table card", gsDecide, 1, 0, covered, TenDiamonds, {}, false, true, Take, "Беру"},
        {"decide: discard pile", gsDecide, 1, 0, covered, -1, OnDiscard, false, true, Discard, "Бито"},
        {"decide: deck", gsDecide, 1, 0, covered, -1, OnDeck, true, true, Discard, "Бито"},
        {"decide: own card", gsDecide, 1, 0, covered, SevenHearts, {}, true, false, None, ""},
        {"a computer attacks the human", gsAttack, 1, 0, covered, -1, OnDiscard, false, false, None, ""},
        {"computers between themselves", gsDefend, 1, 2, attacked, SevenDiamonds, {}, false, false, None, ""},
        {"the left seat's hand", gsAttack, 0, 1, covered, -1, OnLeftSeat, true, false, None, ""},
    };
    MouseStopDelay = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1)}, {C(3, 5)}, c.Table, {C(2, 6)}, {}});
        Turn(c.State, c.Attacker, c.Defender);
        AutoOnSelfFly = c.SelfFly;
        ResetHover();
        clock.SetMilliseconds(1000 * 1000 + 400);
        if (c.Card >= 0)
            Move(static_cast<TCard>(c.Card));
        else
            Move(-1, c.Where);

        const THoverCountdown countdown = CardGame.HoverCountdown();
        EXPECT_EQ(countdown.Running, c.Running);
        EXPECT_EQ(static_cast<int>(countdown.Click), static_cast<int>(c.Click));
        EXPECT_EQ(countdown.Card, c.Click == PlayCard ? c.Card : -1);
        EXPECT_EQ(HoverWord(countdown.Click, countdown.Card), c.Word);
        EXPECT_EQ(countdown.MillisecondsLeft, c.Running ? 600 : 0);

        // At the due moment the rest acts exactly when the countdown ran.
        const auto snapshot = [this] {
            return TSnapshot{CardGame.State, Attacker, Defender, Hand(), OnTheTable(), ::Discard->Count,
                             Position.Passed[0], sounds.Played.size()};
        };
        const TSnapshot before = snapshot();
        clock.SetMilliseconds(1001 * 1000);
        CardGame.CheckHover();
        EXPECT_EQ(snapshot() != before, c.Running);
        EXPECT_FALSE(CardGame.HoverCountdown().Running) << "the period is used up";
    }
}

TEST_F(HumanMoves, TheCountdownRunsDownWithTheClockAndCheckHoverActsAtZero)
{
    struct Case {
        const char* What;
        int Card;  // -1: the discard pile
        int DelaySeconds;
        int StartMilliseconds;  // within the second the mouse came
    };
    const Case cases[] = {
        {"discard pile, one second", -1, 1, 0},
        {"discard pile, two seconds, late in a second", -1, 2, 930},
        {"own card, three seconds", SevenHearts, 3, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Lay({{SevenHearts, NineClubs, QueenSpades}, {C(1, 0)}, {C(3, 5)}, {SevenDiamonds, TenDiamonds}, {}, {}});
        Turn(gsAttack, 0, 1);
        AutoOnSelfFly = true;
        MouseStopDelay = c.DelaySeconds;
        ResetHover();
        const std::int32_t start = 2000 * 1000 + c.StartMilliseconds;
        clock.SetMilliseconds(start);
        if (c.Card >= 0)
            Move(static_cast<TCard>(c.Card));
        else
            Move(-1, OnDiscard);
        const int full = c.DelaySeconds * 1000 - c.StartMilliseconds;
        EXPECT_EQ(CardGame.HoverCountdown().MillisecondsLeft, full);

        // The game loop's passes, a few milliseconds apart: the countdown
        // falls by the time passed, and the rest acts on the pass that finds
        // it at zero, not one pass earlier.
        int acted = 0;
        int previousLeft = full;
        for (int elapsed = 0; elapsed <= full + 50; elapsed += 7) {
            clock.SetMilliseconds(start + elapsed);
            const THoverCountdown countdown = CardGame.HoverCountdown();
            if (acted == 0) {
                ASSERT_TRUE(countdown.Running) << "at " << elapsed;
                EXPECT_EQ(countdown.MillisecondsLeft, std::max(full - elapsed, 0)) << "at " << elapsed;
                EXPECT_LE(countdown.MillisecondsLeft, previousLeft);
                previousLeft = countdown.MillisecondsLeft;
            }
            const std::size_t tableBefore = OnTheTable().size();
            const bool passedBefore = Position.Passed[0];
            CardGame.CheckHover();
            const bool didSomething = OnTheTable().size() != tableBefore || Position.Passed[0] != passedBefore;
            if (didSomething) {
                ++acted;
                EXPECT_EQ(countdown.MillisecondsLeft, 0) << "acted at " << elapsed << " before the countdown ended";
                EXPECT_GE(elapsed, full);
                EXPECT_LT(elapsed, full + 7) << "the first pass at zero acts";
            } else if (acted == 0) {
                EXPECT_GT(countdown.MillisecondsLeft, 0) << "at zero nothing happened, at " << elapsed;
            }
        }
        EXPECT_EQ(acted, 1);
        EXPECT_FALSE(CardGame.HoverCountdown().Running);
    }
}

TEST_F(HumanMoves, NoCountdownForARestThatNeverFallsDue)
{
    // Begun in the last second of the day, the period would fall due only
    // after midnight, and CheckHover never lets it: no ring either.
    clock.SetMilliseconds(86399 * 1000 + 500);
    Move(-1, OnDiscard);
    EXPECT_FALSE(CardGame.HoverCountdown().Running);
    clock.SetMilliseconds(200);
    EXPECT_FALSE(CardGame.HoverCountdown().Running);
    EXPECT_FALSE(CardGame.CheckHover());

    // Hover clicks switched off while a period ran.
    ResetHover();
    clock.SetMilliseconds(5000 * 1000);
    Move(-1, OnDiscard);
    EXPECT_TRUE(CardGame.HoverCountdown().Running);
    AutoOnFly = false;
    EXPECT_FALSE(CardGame.HoverCountdown().Running);
    AutoOnFly = true;

    // The mouse moved on to a spot where resting does nothing.
    Move(-1, OnTable);
    EXPECT_FALSE(CardGame.HoverCountdown().Running);
}

TEST(HoverWord, WordsAndCardNames)
{
    const struct {
        TClick Click;
        int Card;
        const char* Word;
    } cases[] = {
        {TClick::Pass, -1, "Пас"},          {TClick::Discard, -1, "Бито"},     {TClick::Take, -1, "Беру"},
        {TClick::GiveUp, -1, "Сдаюсь"},     {TClick::None, 3, ""},             {TClick::Refused, 3, ""},
        {TClick::PlayCard, C(0, 1), "♠7"},  {TClick::PlayCard, C(3, 4), "♥10"}, {TClick::PlayCard, C(2, 5), "♦В"},
        {TClick::PlayCard, C(1, 6), "♣Д"},  {TClick::PlayCard, C(0, 7), "♠К"},  {TClick::PlayCard, C(3, 8), "♥Т"},
        {TClick::PlayCard, C(1, 0), "♣6"},  {TClick::PlayCard, C(2, 2), "♦8"},  {TClick::PlayCard, C(2, 3), "♦9"},
        {TClick::PlayCard, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoverWord(c.Click, c.Card), c.Word) << "click " << static_cast<int>(c.Click) << ", card " << c.Card;

    // Every card has a name of its own.
    std::vector<std::string> names;
    for (int card = 0; card < CardCount; ++card)
        names.push_back(HoverWord(TClick::PlayCard, card));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

// ------------------------------------------------------------------- keys

TEST_F(HumanMoves, EachKeyMakesTheMoveItsClickWould)
{
    // Enter on a card of the hand, Space on the deck and Backspace on the
    // table's top card, in every state the human acts in: the key and the
    // click leave the same game behind, refusals and sounds included.
    const TDeal covered{{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1), C(1, 2)}, {C(3, 5), C(3, 6)},
                        {SevenDiamonds, TenDiamonds}, {C(2, 6), C(2, 7), C(2, 8)}, {}};
    const TDeal attacked{{SevenHearts, NineClubs, QueenSpades}, {C(1, 0), C(1, 1), C(1, 2)}, {C(3, 5), C(3, 6)},
                         {SevenDiamonds}, {C(2, 6), C(2, 7), C(2, 8)}, {}};
    struct Case {
        const char* What;
        const TDeal* Deal;
        TGameState State;
        std::uint8_t Attacker, Defender;
        TTableKey Key;
        TCard Card;  // for Enter
    };
    const Case cases[] = {
        {"adding a card of the table's rank", &covered, gsAttack, 0, 1, TTableKey::PlayCard, SevenHearts},
        {"adding a card of another rank", &covered, gsAttack, 0, 1, TTableKey::PlayCard, NineClubs},
        {"passing by the deck", &covered, gsAttack, 0, 1, TTableKey::Deck, NoCard},
        {"the table while adding", &covered, gsAttack, 0, 1, TTableKey::Table, NoCard},
        {"covering", &attacked, gsDefend, 1, 0, TTableKey::PlayCard, QueenSpades},
        {"covering too low", &attacked, gsDefend, 1, 0, TTableKey::PlayCard, NineClubs},
        {"the deck while defending", &attacked, gsDefend, 1, 0, TTableKey::Deck, NoCard},
        {"giving up by the table", &attacked, gsDefend, 1, 0, TTableKey::Table, NoCard},
        {"a card of the hand while deciding", &covered, gsDecide, 1, 0, TTableKey::PlayCard, SevenHearts},
        {"discarding by the deck", &covered, gsDecide, 1, 0, TTableKey::Deck, NoCard},
        {"taking by the table", &covered, gsDecide, 1, 0, TTableKey::Table, NoCard},
        {"throwing in", &covered, gsThrowIn, 0, 1, TTableKey::PlayCard, SevenHearts},
        {"passing the throw-in", &covered, gsThrowIn, 0, 1, TTableKey::Deck, NoCard},
        {"a key out of turn", &covered, gsAttack, 1, 2, TTableKey::Deck, NoCard},
    };
    struct Outcome {
        std::vector<TCard> Hand, Table;
        int Discarded = 0;
        std::vector<std::string> Sounds;
        TGameState State = gsOver;
        std::uint8_t Attacker = NoSeat;
        bool Passed = false;
        bool operator==(const Outcome&) const = default;
    };
    const auto play = [&](const Case& c, bool byKey) {
        Lay(*c.Deal);
        Turn(c.State, c.Attacker, c.Defender);
        CardGame.ThrowInLeft = 2;
        ReadPosition();
        if (byKey) {
            CardGame.HandleKey(c.Key, c.Card);
        } else {
            const TCard top = TableHolder->Cards[TableHolder->Count - 1];
            switch (c.Key) {
            case TTableKey::PlayCard:
                Click(c.Card);
                break;
            case TTableKey::Deck:
                Click(-1, OnDeck);
                break;
            case TTableKey::Table:
                Click(top);
                break;
            }
        }
        return Outcome{Hand(), OnTheTable(), Discard->Count, sounds.Played, CardGame.State, Attacker,
                       Position.Passed[0]};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Outcome clicked = play(c, false);
        const Outcome keyed = play(c, true);
        EXPECT_TRUE(keyed == clicked);
        EXPECT_EQ(keyed.Sounds, clicked.Sounds);
        EXPECT_EQ(keyed.Hand, clicked.Hand);
    }
}
