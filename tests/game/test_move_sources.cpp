// The seats' move sources: the game loop asks the seat whose turn it is and
// the engine checks what it gets by the rules. A game of computers at every
// seat is played again, move for move, from the record of its decisions, and
// a move the rules refuse changes nothing.
#include "EngineFixture.h"

namespace {

// Passes the moves of another source on and keeps them.
class TKeptSource : public TMoveSource {
public:
    explicit TKeptSource(TMoveSource& inner) : Inner(inner) {}
    std::optional<TMove> NextMove(const TSeenGame& seen, TTurn turn) override
    {
        // What a source is shown is what its seat may see, nothing more.
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (seat != turn.Seat) {
                EXPECT_EQ(seen.Game.Hands[seat], 0u) << "seat " << int(turn.Seat) << " sees seat " << seat;
            }
        }
        EXPECT_EQ(seen.Game.Deck, decltype(seen.Game.Deck){}) << "the deck's order is hidden";
        EXPECT_EQ(seen.Game.Hands[turn.Seat], Position.Hands[turn.Seat]);
        const std::optional<TMove> move = Inner.NextMove(seen, turn);
        if (move)
            Kept.push_back(*move);
        return move;
    }
    bool IsComputer() const override { return Inner.IsComputer(); }
    std::vector<TMove> Kept;

private:
    TMoveSource& Inner;
};

class MoveSources : public EngineTest {
protected:
    // One game from the same shuffle with the source at every seat; the
    // records the table was told of.
    std::vector<TMove> PlayOneGame(TMoveSource& source)
    {
        ResetProgramState();
        CardTable = &table;
        TSeededRandom sameShuffle{99};
        SetRandomSource(&sameShuffle);
        table.Moves.clear();
        table.Answerer = [](const TShownMessage& m) {
            return m.Caption == "Игра завершена" ? TModalResult::No : TModalResult::Ok;
        };
        SeatSources = {&source, &source, &source};
        CardGame.Play();
        CardGame.Finish();
        SetRandomSource(&random);
        return table.Moves;
    }
};

TEST_F(MoveSources, AGameOfComputersIsPlayedAgainFromTheRecordOfItsDecisions)
{
    TKeptSource computers(ComputerSeat);
    const std::vector<TMove> played = PlayOneGame(computers);
    const std::uint8_t loser = Loser;
    ASSERT_GT(computers.Kept.size(), 20u);
    ASSERT_GT(played.size(), computers.Kept.size()) << "the deal and the bouts' ends are records too";
    EXPECT_NE(std::find_if(computers.Kept.begin(), computers.Kept.end(),
                           [](const TMove& m) { return m.Seat == hHuman; }),
              computers.Kept.end())
        << "a computer plays seat 0 too";

    TRecordedSource recorded(computers.Kept);
    const std::vector<TMove> replayed = PlayOneGame(recorded);
    EXPECT_TRUE(recorded.Finished());
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(Loser, loser);
}

TEST_F(MoveSources, AMoveTheRulesRefuseChangesNothing)
{
    // The left seat leads against the right one; seat 0 watches.
    Lay({{{2, 3}, {5, 6, 14}, {8, 9}}}, {11, 12, 13}, 1, hLeft, hRight);
    const TRulesState before = Position;
    struct Case {
        const char* What;
        TMove Move;
    };
    const Case cases[] = {
        {"a card the seat does not hold", {hLeft, TMoveKind::Lead, 2}},
        {"a seat out of turn", {hHuman, TMoveKind::Lead, 2}},
        {"a pass on an empty table", {hLeft, TMoveKind::Pass, NoCard}},
        {"a cover where a lead is due", {hLeft, TMoveKind::Cover, 5}},
        {"taking an empty table", {hRight, TMoveKind::Take, NoCard}},
        {"dealing oneself a card", {hLeft, TMoveKind::Refill, 13}},
        {"a seat that is not at the table", {7, TMoveKind::Lead, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        sounds.Played.clear();
        EXPECT_FALSE(CardGame.MakeMove(c.Move));
        EXPECT_EQ(CountEffect(efHodErr), 1);
        EXPECT_TRUE(SamePosition(Position, before));
        EXPECT_TRUE(table.Moves.empty());
        EXPECT_EQ(CardGame.State, gsAttack);
    }
    EXPECT_TRUE(CardGame.MakeMove({hLeft, TMoveKind::Lead, 14}));
    EXPECT_EQ(table.Moves, (std::vector<TMove>{{hLeft, TMoveKind::Lead, 14}}));
    EXPECT_EQ(CardGame.State, gsDefend);
}

}  // namespace
