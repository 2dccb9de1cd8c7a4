// The rules state taking moves as data: a move record is legal exactly when
// its compact form is, both go through the same transitions, and a record of
// the wrong seat or the wrong kind for the phase is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "rules/untRulesState.h"

namespace {

// Fills the deck with 0 to CardCount-1 and shuffles it with the caller's generator, so a fixed
// seed always gives the same decks and a failing game can be played again.
std::array<TCard, CardCount> ShuffledDeck(std::mt19937& random)
{
    std::array<TCard, CardCount> deck{};
    std::iota(deck.begin(), deck.end(), TCard{0});
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

// Bound on the moves of one game: a game of 36 cards ends in far fewer.
constexpr int MoveBound = 2000;

// Two copies of one deal are played side by side: one takes move records, the other compact moves.
// Both must list the same number of moves in the same order, and after each randomly chosen move
// they must stand in the same position.
TEST(RulesState, RecordsAndCompactMovesAreTheSameMovesWithTheSameResults)
{
    std::mt19937 random(2026);
    int games = 0, moves = 0;
    // Four hand sizes times 50 games make 200 games.
    for (int handSize : {6, 8, 10, 12}) {
        for (int game = 0; game < 50; ++game, ++games) {
            TRulesState byRecord = DealtRulesState(ShuffledDeck(random), handSize);
            TRulesState byCompact = byRecord;
            int played = 0;
            // MoveBound stops a game that never ends; the assertion after the loop then fails
            // instead of the test hanging.
            for (; !byRecord.Over() && played < MoveBound; ++played, ++moves) {
                TRulesState::TMoves records;
                TCompactMoves compact;
                const int n = byRecord.LegalMoves(records);
                ASSERT_EQ(byCompact.LegalMoves(compact), n);
                ASSERT_GT(n, 0) << "a game not over offers a move";
                const TTurn turn = byRecord.Turn();
                // The i-th record must map to the i-th compact move, so the order of the two lists
                // matters as well as their contents.
                for (int i = 0; i < n; ++i) {
                    EXPECT_EQ(records[i].Seat, turn.Seat);
                    EXPECT_EQ(byRecord.CompactOf(records[i]), compact[i]) << MoveText(records[i]);
                    EXPECT_TRUE(byRecord.IsLegal(records[i])) << MoveText(records[i]);
                }
                // Asked one at a time, the moves are legal exactly when listed.
                for (int move = cmPass; move <= cmDiscard; ++move) {
                    const auto listed = std::find(compact.begin(), compact.begin() + n, move) != compact.begin() + n;
                    EXPECT_EQ(byCompact.IsLegal(static_cast<TCompactMove>(move)), listed) << move;
                }
                // n is at least 1 here, so the range 0 to n-1 is never empty, and one draw picks
                // the same move for both copies.
                const int chosen = std::uniform_int_distribution<int>(0, n - 1)(random);
                byRecord.Apply(records[chosen]);
                byCompact.Play(compact[chosen]);
                ASSERT_TRUE(SamePosition(byRecord, byCompact)) << "after " << MoveText(records[chosen]);
            }
            ASSERT_TRUE(byRecord.Over()) << "no end within " << MoveBound << " moves";
            // Once the game is over, Turn names no seat and no role.
            EXPECT_EQ(byRecord.Turn(), (TTurn{hNone, TRole::None}));
        }
    }
    // With 200 games this needs more than 4000 moves, so games that ended almost at once would be
    // caught.
    EXPECT_GT(moves, games * 20);
}

TEST(RulesState, TheRoleAndTheRecordsFollowThePhase)
{
    std::mt19937 random(7);
    TRulesState state = DealtRulesState(ShuffledDeck(random));
    const std::uint8_t attacker = state.Attacker, defender = state.Defender;
    // countr_zero gives each hand's lowest-numbered card. The defender's lowest card serves as one
    // the attacker does not hold.
    const TCard lead = static_cast<TCard>(std::countr_zero(state.Hands[attacker]));
    const TCard notHeld = static_cast<TCard>(std::countr_zero(state.Hands[defender]));
    ASSERT_EQ(state.Turn(), (TTurn{attacker, TRole::Attack}));

    // In this table only the first move, a lead of a held card, is legal. Each other entry breaks
    // one rule: the card, the seat, the kind, or whether a card is named.
    const struct {
        TMove move;
        bool legal;
        const char* why;
    } opening[] = {
        {{attacker, TMoveKind::Lead, lead}, true, "a lead of a card held"},
        {{attacker, TMoveKind::Lead, notHeld}, false, "a lead of a card another seat holds"},
        {{defender, TMoveKind::Lead, notHeld}, false, "a lead by the defender"},
        {{attacker, TMoveKind::Pass, NoCard}, false, "a pass on an empty table"},
        {{attacker, TMoveKind::Cover, lead}, false, "a cover while attacking"},
        {{attacker, TMoveKind::ThrowIn, lead}, false, "a throw-in while attacking"},
        {{attacker, TMoveKind::Take, NoCard}, false, "a take while attacking"},
        {{attacker, TMoveKind::Refill, lead}, false, "a refill is no move of a seat"},
        {{attacker, TMoveKind::Lead, NoCard}, false, "a lead of no card"},
        {{attacker, TMoveKind::Pass, lead}, false, "a pass that names a card"},
    };
    for (const auto& c : opening)
        EXPECT_EQ(state.IsLegal(c.move), c.legal) << c.why;

    state.Apply({attacker, TMoveKind::Lead, lead});
    ASSERT_EQ(state.Turn(), (TTurn{defender, TRole::Defend}));
    EXPECT_TRUE(state.IsLegal({defender, TMoveKind::GiveUp, NoCard}));
    EXPECT_FALSE(state.IsLegal({defender, TMoveKind::Pass, NoCard})) << "a defender gives up, he does not pass";
    EXPECT_FALSE(state.IsLegal({attacker, TMoveKind::GiveUp, NoCard}));

    state.Apply({defender, TMoveKind::GiveUp, NoCard});
    const TTurn afterGivingUp = state.Turn();
    // After the give-up, the turn goes either to the defender to take or to the attacker to throw
    // in. Which one depends on the deal, so both branches are checked.
    if (afterGivingUp.Role == TRole::Take) {
        EXPECT_TRUE(state.IsLegal({defender, TMoveKind::Take, NoCard}));
        EXPECT_FALSE(state.IsLegal({defender, TMoveKind::Discard, NoCard})) << "a table given up is taken";
    } else {
        ASSERT_EQ(afterGivingUp, (TTurn{attacker, TRole::ThrowIn}));
        EXPECT_TRUE(state.IsLegal({attacker, TMoveKind::Pass, NoCard}));
        EXPECT_FALSE(state.IsLegal({defender, TMoveKind::Take, NoCard})) << "not before the throw-ins";
    }
}

TEST(CardSets, TheNthCardIsTheOneWithNCardsBelowIt)
{
    std::mt19937_64 random(36);
    std::vector<TCardSet> sets{WholeDeck, 1, TCardSet{1} << 35, 0xFF, 0xFF00, 0x8000000081ULL};
    // Odd rounds AND in a second random word to give sparse sets; even rounds keep about half the
    // deck.
    for (int i = 0; i < 2000; ++i)
        sets.push_back(random() & WholeDeck & (i % 2 ? random() : ~TCardSet{0}));
    for (const TCardSet set : sets) {
        TCardSet rest = set;
        // rest &= rest - 1 clears the lowest card, so at step k rest's lowest card has k cards of
        // the set below it. For example, 0x8000000081 gives cards 0, 7 and 39 for k = 0, 1 and 2.
        for (int k = 0; rest; ++k, rest &= rest - 1)
            ASSERT_EQ(NthCard(set, k), std::countr_zero(rest)) << std::hex << set << std::dec << " k " << k;
    }
}

}  // namespace
