// The records of the moves: their text form, and that the engine reports
// every move of a bout once, in order, so that the records alone tell where
// every card went.
#include <functional>
#include <map>

#include "EngineFixture.h"
#include "rules/untMove.h"

namespace {

TEST(MoveText, ReadsBackWhatItWrites)
{
    const TMove moves[] = {
        {0, TMoveKind::Lead, 0},     {1, TMoveKind::Cover, 35},  {2, TMoveKind::ThrowIn, 17},
        {0, TMoveKind::Pass, NoCard}, {1, TMoveKind::GiveUp, NoCard}, {2, TMoveKind::Take, 9},
        {1, TMoveKind::Discard, 26}, {0, TMoveKind::Refill, 4},
    };
    for (const TMove& move : moves) {
        const auto back = ParseMove(MoveText(move));
        ASSERT_TRUE(back) << MoveText(move);
        EXPECT_EQ(*back, move) << MoveText(move);
        EXPECT_EQ(MoveKindFromName(MoveKindName(move.Kind)), move.Kind);
    }
    EXPECT_EQ(MoveText({2, TMoveKind::Pass, NoCard}), "2 pass -");
    EXPECT_EQ(MoveText({1, TMoveKind::ThrowIn, 18}), "1 throwin 18");
}

TEST(MoveText, RefusesWhatIsNoMove)
{
    for (const char* text : {"", "1", "1 lead", "3 lead 4", "-1 lead 4", "1 attack 4", "1 lead 36", "1 lead x",
                             "1 lead 4 5", "1  lead 4", " 1 lead 4"})
        EXPECT_FALSE(ParseMove(text)) << '"' << text << '"';
}

class Moves : public EngineTest {
protected:
    static std::map<TCard, std::uint8_t> Holders()
    {
        std::map<TCard, std::uint8_t> where;
        const TCardHolder* holders[] = {Gamers[0].get(), Gamers[1].get(), Gamers[2].get(),
                                        Deck.get(),      Discard.get(),   TableHolder.get()};
        for (std::uint8_t id = 0; id < 6; ++id)
            for (int i = 0; i < holders[id]->Count; ++i)
                where[holders[id]->Cards[i]] = id;
        return where;
    }
};

TEST_F(Moves, EveryMoveOfABoutIsReportedOnceAndAccountsForEveryCard)
{
    // ♠6 0, ♠7 1, ♠8 2, ♠9 3, ♣6 9, ♣7 10, ♦6 18, ♥6 27; hearts are trumps.
    struct Case {
        const char* name;
        std::array<std::vector<TCard>, 3> hands;
        std::vector<TCard> deck;  // bottom first
        std::function<void()> play;
        std::vector<TMove> expected;
    };
    using K = TMoveKind;
    const Case cases[] = {
        {"covered and sent to the discard pile, then refilled",
         {{{0, 1}, {2, 10}, {3}}},
         {20, 21},
         [] {
             CardGame.Attack(0, Pos(0, 0));
             CardGame.Defend(1, Pos(1, 2));
             CardGame.Attack(0, -1);
             CardGame.Attack(2, -1);
             CardGame.TakeOrDiscard(1, false);
         },
         {{0, K::Lead, 0},
          {1, K::Cover, 2},
          {0, K::Pass, NoCard},
          {2, K::Pass, NoCard},
          {1, K::Discard, 2},
          {1, K::Discard, 0},
          {0, K::Refill, 21},
          {0, K::Refill, 20}}},
        {"given up, a card thrown in, taken",
         {{{0, 9}, {27, 10}, {18, 19}}},
         {30},
         [] {
             CardGame.Attack(0, Pos(0, 0));
             CardGame.Defend(1, -1);
             CardGame.ThrowIn(0, Pos(0, 9));
             CardGame.TakeOrDiscard(1, true);
         },
         // Two cards left when giving up allow one throw-in; then the table
         // is taken at once, and the leader of the bout is served first.
         {{0, K::Lead, 0}, {1, K::GiveUp, NoCard}, {0, K::ThrowIn, 9}, {1, K::Take, 0}, {0, K::Refill, 30}}},
        {"a thrower who runs out of cards passes",
         {{{0, 9}, {27, 10, 11, 12}, {18, 19}}},
         {},
         [] {
             CardGame.Attack(0, Pos(0, 0));
             CardGame.Defend(1, -1);
             CardGame.ThrowIn(0, Pos(0, 9));
             CardGame.ThrowIn(2, -1);
         },
         {{0, K::Lead, 0}, {1, K::GiveUp, NoCard}, {0, K::ThrowIn, 9}, {0, K::Pass, NoCard}, {2, K::Pass, NoCard}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.hands, c.deck, 3, 0, 1);  // hearts are trumps
        auto model = Holders();
        c.play();
        EXPECT_EQ(table.Moves, c.expected);
        // Replaying the records on the holders before the bout gives the
        // holders after it: no card moved without a record.
        for (const TMove& move : table.Moves) {
            switch (move.Kind) {
            case K::Lead:
            case K::Cover:
                model[move.Card] = hTable;
                break;
            case K::ThrowIn:
                model[move.Card] = 1;  // the defender of both cases
                break;
            case K::Take:
                model[move.Card] = move.Seat;
                break;
            case K::Discard:
                model[move.Card] = hDiscard;
                break;
            case K::Refill:
                model[move.Card] = move.Seat;
                break;
            case K::Pass:
            case K::GiveUp:
                EXPECT_EQ(move.Card, NoCard);
                break;
            }
        }
        EXPECT_EQ(model, Holders());
    }
}

}  // namespace
