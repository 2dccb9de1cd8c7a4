#include "engine/untMoveSources.h"

THumanSource HumanAtWindow;
TComputerSource ComputerSeat;

std::optional<TMove> THumanSource::NextMove(const TSeenGame& seen, TTurn turn)
{
    if (Chosen) {
        const TMove move = *Chosen;
        Chosen.reset();
        return move;
    }
    // Passing is the only move left to a seat without cards: it passes as a
    // thrower who runs out of cards does, instead of waiting for a click on
    // the deck.
    const bool adds = turn.Role == TRole::Attack || turn.Role == TRole::ThrowIn;
    if (adds && seen.Game.Count(turn.Seat) == 0 && seen.Game.MayPass())
        return seen.Game.MoveOf(cmPass);
    return std::nullopt;
}

std::optional<TMove> TRecordedSource::NextMove(const TSeenGame&, TTurn turn)
{
    if (Finished() || Moves[Next].Seat != turn.Seat)
        return std::nullopt;
    return Moves[Next++];
}
