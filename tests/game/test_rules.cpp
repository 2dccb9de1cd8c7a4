// The rules of a bout as pure functions over a view of it, without holders
// or an engine. Cards: spades 0..8, clubs 9..17, diamonds 18..26, hearts
// 27..35, in each suit the six first and the ace last.
#include <gtest/gtest.h>

#include <vector>

#include "rules/untRules.h"

namespace {

// Hearts are cards 27..35 in the file's numbering, so suit index 3; View uses it as the trump
// unless told otherwise.
constexpr std::uint8_t Hearts = 3;

// The span points into the caller's vector, so the vector must outlive the view; every call here
// uses the view within the same expression. A defender count of 6 is enough for any attack to go
// on.
TBoutView View(const std::vector<TCard>& table, std::int32_t defenderCount = 6, std::uint8_t trump = Hearts)
{
    return {trump, std::span<const TCard>(table.data(), table.size()), defenderCount};
}

// Card 4 is ♠10 and 7 is ♠К (spades 0..8 run 6 to ace), so 13 is ♣10, 34 is ♥К, 5 is ♠В and 27 is
// ♥6.
TEST(Rules, AttackLeadsAnyCardThenOnlyRanksOnTheTable)
{
    const std::vector<TCard> empty;
    for (TCard c : {TCard{0}, TCard{17}, TCard{35}})
        EXPECT_TRUE(CanAttack(View(empty), c)) << "any card leads, card " << int(c);
    EXPECT_FALSE(CanPassAttack(View(empty))) << "the leader must lead";

    const std::vector<TCard> table{4, 7};  // ♠10 covered by ♠К
    EXPECT_TRUE(CanPassAttack(View(table)));
    EXPECT_TRUE(CanAttack(View(table), 13)) << "♣10: the attack card's rank";
    EXPECT_TRUE(CanAttack(View(table), 34)) << "♥К: the covering card's rank counts too";
    EXPECT_FALSE(CanAttack(View(table), 5)) << "♠В: no jack on the table";
    EXPECT_FALSE(CanAttack(View(table), 27)) << "a trump is no exception";
}

TEST(Rules, ThrowInNeedsARankOnTheTable)
{
    const std::vector<TCard> empty;
    EXPECT_FALSE(CanThrowIn(View(empty), 0));
    // Both table cards are sixes, so ♠6 (0) and ♥6 (27) share a rank on it, while ♠7 (1) and ♠Т
    // (8) do not.
    const std::vector<TCard> table{9, 18};  // ♣6 covered by ♦6
    EXPECT_TRUE(CanThrowIn(View(table), 0));
    EXPECT_TRUE(CanThrowIn(View(table), 27));
    EXPECT_FALSE(CanThrowIn(View(table), 1));
    EXPECT_TRUE(RankOnTable(View(table), 0));
    EXPECT_FALSE(RankOnTable(View(table), 8));
}

TEST(Rules, DefenceBeatsTheLastCardWithAHigherOneOfItsSuitOrATrump)
{
    const std::vector<TCard> empty;
    EXPECT_FALSE(CanDefend(View(empty), 35)) << "nothing to beat";

    const std::vector<TCard> spadeTen{4};
    EXPECT_TRUE(CanDefend(View(spadeTen), 5)) << "♠В over ♠10";
    EXPECT_FALSE(CanDefend(View(spadeTen), 3)) << "♠9 is lower";
    // Adding 9 moves a card to the same rank of the next suit: ♠10 (4) becomes ♣10 (13).
    EXPECT_FALSE(CanDefend(View(spadeTen), 4 + 9)) << "♣10: another suit";
    EXPECT_TRUE(CanDefend(View(spadeTen), 27)) << "the lowest trump beats any other suit";
    EXPECT_FALSE(CanDefend(View(spadeTen, 6, 0), 27)) << "with spades trumps the heart six is no trump";

    // 27 + 4 = 31 is ♥10, so 32 is ♥В.
    const std::vector<TCard> trumpTen{31};
    EXPECT_TRUE(CanDefend(View(trumpTen), 32)) << "a higher trump";
    EXPECT_FALSE(CanDefend(View(trumpTen), 8)) << "the ace of spades does not beat a trump";

    const std::vector<TCard> covered{0, 8, 1};  // ♠6 covered by ♠Т, then ♠7
    EXPECT_TRUE(CanDefend(View(covered), 2)) << "only the last card is to be beaten: ♠8 over ♠7";
}

TEST(Rules, TheAttackGoesOnBelowSixPairsWhileTheDefenderHoldsCards)
{
    // Eleven cards are five covered pairs and one uncovered lead; twelve are six covered pairs.
    const std::vector<TCard> elevenCards{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    const std::vector<TCard> twelveCards{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    EXPECT_TRUE(AttackGoesOn(View(elevenCards, 1)));
    EXPECT_FALSE(AttackGoesOn(View(twelveCards, 1))) << "six covered pairs end the attack";
    EXPECT_FALSE(AttackGoesOn(View(elevenCards, 0))) << "a defender without cards ends it";
    // Both cases give one less than the count passed in: 6 gives 5 and 1 gives 0.
    EXPECT_EQ(ThrowInAllowance(6), 5);
    EXPECT_EQ(ThrowInAllowance(1), 0);
}

TEST(Rules, SeatOrderSkipsSeatsWithoutCards)
{
    // The second field holds each seat's card count; going by the messages below, the last two
    // fields are the attacker and the defender. With counts {2, 0, 1}, seat 1 is skipped both
    // ways.
    TSeatsView seats{3, {2, 0, 1}, {}, 0, 2};
    EXPECT_EQ(NextPlayer(seats, 0), 2);
    EXPECT_EQ(NextPlayer(seats, 2), 0);
    EXPECT_EQ(NextPlayer(seats, 255), 0) << "a start outside the seats searches from seat 0";
    EXPECT_EQ(NextPlayer(seats, -1), 0);
    seats.Counts = {2, 0, 0};
    EXPECT_EQ(NextPlayer(seats, 0), -1) << "only the start holds cards";
    EXPECT_EQ(NextPlayer(seats, 1), 0);

    // Seat 2 holds five cards yet is never reached, because the first field limits the seats to
    // two.
    TSeatsView two{2, {1, 1, 5}, {}, 0, 1};
    EXPECT_EQ(NextPlayer(two, 1), 0) << "with two players the third seat never comes";
    EXPECT_EQ(NextPlayer(two, 0), 1);
}

TEST(Rules, ThrowersAreTheOthersWithCardsWhoHaveNotPassed)
{
    TSeatsView seats{3, {1, 1, 1}, {}, 0, 1};
    EXPECT_EQ(NextThrower(seats, 0), 2);
    EXPECT_FALSE(AllPassed(seats));
    seats.Passed[2] = true;
    EXPECT_EQ(NextThrower(seats, 0), -1) << "the attacker and the defender never throw next";
    EXPECT_FALSE(AllPassed(seats)) << "the attacker has not passed";
    seats.Passed[0] = true;
    EXPECT_TRUE(AllPassed(seats)) << "the defender need not pass";

    seats = {3, {1, 1, 0}, {}, 0, 1};
    EXPECT_EQ(NextThrower(seats, 0), -1) << "a seat without cards never throws";
    seats.Passed[0] = true;
    EXPECT_TRUE(AllPassed(seats)) << "a seat without cards need not pass";

    // Here seat 2 attacks and seat 0 defends, which leaves seat 1 as the only possible thrower,
    // whether the search starts from seat 2 or seat 0.
    seats = {3, {1, 1, 1}, {}, 2, 0};
    EXPECT_EQ(NextThrower(seats, 2), 1);
    EXPECT_EQ(NextThrower(seats, 0), 1);
}

}  // namespace

// The rules over sets of cards are the same rules: for every pair of cards,
// every trump suit and every rank on the table.
TEST(Rules, TheRulesOverSetsOfCardsAreTheSameRules)
{
    for (std::uint8_t trump = 0; trump < 4; ++trump)
        for (int b = 0; b < CardCount; ++b) {
            // Bit a of the mask is set exactly when card a beats card b under this trump, for all
            // 36 × 36 pairs and all four trumps.
            const std::uint64_t beating = CardsBeating(static_cast<TCard>(b), trump);
            for (int a = 0; a < CardCount; ++a)
                EXPECT_EQ((beating >> a) & 1, CardBeatsWithTrump(static_cast<TCard>(a), static_cast<TCard>(b), trump) ? 1u : 0u)
                    << a << " over " << b << ", trump " << int(trump);
        }
    for (int b = 0; b < CardCount; ++b) {
        // A table holding only card b allows throwing in exactly the cards of b's rank, so the
        // mask built from b's rank bit must match CanThrowIn card by card.
        const std::array<TCard, 1> table{static_cast<TCard>(b)};
        const TBoutView bout{0, table, 6};
        const std::uint64_t ofRank = CardsOfRanks(RankBit(static_cast<TCard>(b)));
        for (int a = 0; a < CardCount; ++a)
            EXPECT_EQ((ofRank >> a) & 1, CanThrowIn(bout, static_cast<TCard>(a)) ? 1u : 0u) << a << " on " << b;
    }
    EXPECT_EQ(CardsOfRanks(0), 0u);
    // 511 sets nine bits, one per rank of a nine-card suit, so every card's bit comes back.
    EXPECT_EQ(CardsOfRanks(511), (std::uint64_t{1} << CardCount) - 1);
}
