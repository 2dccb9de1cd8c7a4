// The searching player: the deals of the hidden cards as one seat sees them,
// and the search over them. Cards: spades 0..8, clubs 9..17, diamonds
// 18..26, hearts 27..35, in each suit the six first and the ace last.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "ai/untPlayout.h"
#include "ai/untSearch.h"

namespace {

constexpr TCard S6 = 0, S7 = 1, H6 = 27;

// The truth as `seat` sees it: nothing known but the trump card under the deck.
TSeenGame SeenFrom(const TRulesState& truth, int seat)
{
    TSeenGame seen;
    seen.Game = truth;
    seen.Seat = static_cast<std::uint8_t>(seat);
    for (int other = 0; other < 3; ++other) {
        seen.Counts[other] = truth.Count(other);
        if (other != seat)
            seen.Game.Hands[other] = 0;
    }
    seen.Game.Deck.fill(0);
    seen.Knowledge.fill(Unknown);
    if (truth.DeckCount > 0)
        seen.Knowledge[truth.Deck[0]] = hDeck;
    return seen;
}

std::array<TCard, CardCount> ShuffledDeck(TFastRandom& random)
{
    std::array<TCard, CardCount> deck{};
    std::iota(deck.begin(), deck.end(), TCard{0});
    for (int i = CardCount - 1; i > 0; --i)
        std::swap(deck[i], deck[random.Below(i + 1)]);
    return deck;
}

TCardSet DeckSet(const TRulesState& game)
{
    TCardSet set = 0;
    for (int i = 0; i < game.DeckCount; ++i)
        set |= CardBit(game.Deck[i]);
    return set;
}

// Seat 1 in the middle of a game: its own hand, two cards on the table, four
// in the discard pile, five in seat 0's hand, six in seat 2's, thirteen in
// the deck with the trump card (♣9, clubs) at its bottom.
class Deal : public ::testing::Test {
protected:
    TSeenGame seen;
    const TCardSet own = CardBit(2) | CardBit(11) | CardBit(20) | CardBit(29) | CardBit(30) | CardBit(35);
    const TCardSet discard = CardBit(0) | CardBit(1) | CardBit(9) | CardBit(10);
    const TCard trumpCard = 12;

    void SetUp() override
    {
        seen.Seat = hLeft;
        seen.Game.Hands[hLeft] = own;
        seen.Game.Discard = discard;
        const TCard table[] = {3, 4};
        SetTable(seen.Game, table, 2);
        seen.Game.Trump = 1;
        seen.Game.DeckCount = 13;
        seen.Game.State = TPhase::Defend;
        seen.Game.Leader = seen.Game.Attacker = hHuman;
        seen.Game.Defender = hLeft;
        seen.Counts = {5, 6, 6};
        seen.Knowledge.fill(Unknown);
        seen.Knowledge[trumpCard] = hDeck;
    }
};

TEST_F(Deal, KnownCardsStayWhereTheyAreKnownAndTheRestIsDealtAtRandom)
{
    seen.Knowledge[5] = hHuman;   // seen taken by seat 0
    seen.Knowledge[6] = hHuman;
    seen.Knowledge[7] = hRight;
    seen.Knowledge[8] = hTable;   // out of date: the table is in plain sight
    seen.Knowledge[13] = hLeft;   // out of date: not in the own hand
    const TDealer dealer(seen);
    TFastRandom random(3);
    std::array<std::array<int, 4>, CardCount> landed{};  // by card: seat 0, seat 2, deck
    for (int round = 0; round < 2000; ++round) {
        const TRulesState game = dealer.Deal(random);
        ASSERT_EQ(game.Hands[hLeft], own);
        ASSERT_EQ(game.Discard, discard);
        ASSERT_EQ(game.TableSet(), CardBit(3) | CardBit(4));
        ASSERT_EQ(game.Count(hHuman), 5);
        ASSERT_EQ(game.Count(hRight), 6);
        ASSERT_EQ(game.DeckCount, 13);
        const TCardSet deck = DeckSet(game);
        ASSERT_EQ(own | discard | game.TableSet() | game.Hands[hHuman] | game.Hands[hRight] | deck, WholeDeck);
        ASSERT_TRUE(game.Hands[hHuman] & CardBit(5));
        ASSERT_TRUE(game.Hands[hHuman] & CardBit(6));
        ASSERT_TRUE(game.Hands[hRight] & CardBit(7));
        ASSERT_EQ(game.Deck[0], trumpCard);
        for (int c = 0; c < CardCount; ++c) {
            landed[c][0] += (game.Hands[hHuman] >> c) & 1;
            landed[c][1] += (game.Hands[hRight] >> c) & 1;
            landed[c][2] += (deck >> c) & 1;
        }
    }
    // Every card nobody knows the place of (the two out of date among them)
    // lands in each of the three places now and then.
    for (const int c : {8, 13, 14, 15, 16, 17, 18, 19, 21, 28, 31})
        for (int place = 0; place < 3; ++place)
            EXPECT_GT(landed[c][place], 0) << "card " << c << ", place " << place;
}

TEST_F(Deal, GuessesThatOverfillAHandLeaveARandomOneOut)
{
    seen.Counts[hHuman] = 2;
    seen.Game.DeckCount = 16;
    for (const TCard c : {5, 6, 7})
        seen.Knowledge[c] = hHuman;
    const TDealer dealer(seen);
    TFastRandom random(4);
    std::array<int, 3> leftOut{};
    for (int round = 0; round < 600; ++round) {
        const TRulesState game = dealer.Deal(random);
        const TCardSet named = game.Hands[hHuman] & (CardBit(5) | CardBit(6) | CardBit(7));
        ASSERT_EQ(game.Hands[hHuman], named) << "only named cards fit the hand";
        ASSERT_EQ(CardsIn(named), 2);
        for (int i = 0; i < 3; ++i)
            leftOut[i] += !(named & CardBit(static_cast<TCard>(5 + i)));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(leftOut[i], 0) << "card " << 5 + i << " is never the one left out";
}

// The left player leads at the end of a game: it holds ♠6 and ♥6 (clubs are
// trumps), the right player one card and nobody else any. The only card the
// right player can hold is ♠7: led ♠6 it covers and goes out, and the left
// player loses; led ♥6 it must take, and can never get rid of both cards.
TEST(Search, FindsTheLeadThatWinsTheEndOfAGame)
{
    TRulesState truth;
    truth.Hands[hLeft] = CardBit(S6) | CardBit(H6);
    truth.Hands[hRight] = CardBit(S7);
    truth.Discard = WholeDeck & ~(truth.Hands[hLeft] | truth.Hands[hRight]);
    truth.Trump = 1;
    truth.Leader = truth.Attacker = hLeft;
    truth.Defender = hRight;
    const TSearchResult result = SearchMove(SeenFrom(truth, hLeft), {0, 400}, 1);
    EXPECT_EQ(result.Move, H6);
    ASSERT_EQ(result.Candidates.size(), 2u);
    EXPECT_EQ(result.Candidates[0].Move, H6);
    EXPECT_EQ(result.Candidates[0].NotLost, 1.0);
    EXPECT_LT(result.Candidates[1].NotLost, 0.5);
    EXPECT_EQ(result.Candidates[0].Visits + result.Candidates[1].Visits, 400);
}

// Positions from many games at every stage: the choice is always a legal
// move, every legal move is listed once, every round is counted, and the
// same seed and number of rounds give the same search, visit for visit.
TEST(Search, ChoosesALegalMoveAndTheSameSeedSearchesTheSame)
{
    TFastRandom random(11);
    int searched = 0;
    for (int game = 0; game < 40; ++game) {
        TRulesState truth = DealtRulesState(ShuffledDeck(random));
        for (int steps = random.Below(120); steps > 0 && !truth.Over(); --steps)
            truth.Play(RuleOfThumbMove(truth, random));
        if (truth.Over())
            continue;
        const TSeenGame seen = SeenFrom(truth, truth.ToMove());
        const TSearchResult first = SearchMove(seen, {0, 150}, 77);
        TCompactMoves legal;
        const int n = truth.LegalMoves(legal);
        ASSERT_EQ(first.Candidates.size(), static_cast<std::size_t>(n));
        EXPECT_TRUE(truth.IsLegal(first.Move));
        int visits = 0;
        for (const TCandidate& c : first.Candidates) {
            EXPECT_TRUE(truth.IsLegal(c.Move));
            visits += c.Visits;
        }
        if (n > 1) {
            EXPECT_EQ(visits, 150);
            EXPECT_EQ(first.Iterations, 150);
            ++searched;
        }
        const TSearchResult again = SearchMove(seen, {0, 150}, 77);
        ASSERT_EQ(again.Candidates.size(), first.Candidates.size());
        for (std::size_t i = 0; i < first.Candidates.size(); ++i) {
            EXPECT_EQ(again.Candidates[i].Move, first.Candidates[i].Move);
            EXPECT_EQ(again.Candidates[i].Visits, first.Candidates[i].Visits);
            EXPECT_EQ(again.Candidates[i].NotLost, first.Candidates[i].NotLost);
        }
    }
    EXPECT_GT(searched, 20) << "too few positions offered a choice";
}

TEST(Search, AStopEndsTheSearchAtOnce)
{
    TFastRandom random(5);
    const TRulesState truth = DealtRulesState(ShuffledDeck(random));
    const std::atomic<bool> stop{true};
    // Without the stop this search would never end.
    const TSearchResult result = SearchMove(SeenFrom(truth, truth.ToMove()), {0, 0x7fffffff}, 1, &stop);
    EXPECT_EQ(result.Iterations, 0);
    EXPECT_TRUE(truth.IsLegal(result.Move));
}

}  // namespace
