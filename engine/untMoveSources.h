// Where the seats' moves come from. The game loop asks the source of the
// seat whose turn it is for its next move, as data, and the engine checks it
// by the rules and carries it out: the human at the window chooses his by
// the mouse, by resting it and by the keys; a computer seat decides at its
// level when asked; a recorded game gives its moves in turn. A tool puts a
// source of its own at a seat with SeatSources (untGame.h).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/untMove.h"
#include "ai/untDeterminise.h"
#include "rules/untRulesState.h"

class TMoveSource {
public:
    virtual ~TMoveSource() = default;
    // The seat's move for the turn, or nullopt while it has none: the human
    // has not chosen yet, the game was abandoned while a computer thought,
    // or a record has run out. A source is shown only what its seat may
    // see: its own hand, the open cards, the counts and what it knows of
    // the cards (SeenBy); a player at another computer learns no more.
    virtual std::optional<TMove> NextMove(const TSeenGame& seen, TTurn turn) = 0;
    // A computer seat: the table waits a little after each of its moves so
    // that the person at the window can follow them.
    virtual bool IsComputer() const { return false; }
};

// The human at the window. The clicks, the rests of the mouse and the keys
// choose his move (the engine's human side, untHumanMoves.cpp); a seat left
// only a pass, for want of cards, passes without being asked.
class THumanSource : public TMoveSource {
public:
    void Choose(const TMove& move) { Chosen = move; }
    void Forget() { Chosen.reset(); }
    std::optional<TMove> NextMove(const TSeenGame& seen, TTurn turn) override;

private:
    std::optional<TMove> Chosen;
};

// A computer seat at the level the options (or the tool) give it; the
// decisions are the engine's own (untComputerTurn.cpp, untStrongTurn.cpp).
class TComputerSource : public TMoveSource {
public:
    std::optional<TMove> NextMove(const TSeenGame& seen, TTurn turn) override;
    bool IsComputer() const override { return true; }
};

// The decisions of a recorded game, in their order, each given when its
// seat's turn comes.
class TRecordedSource : public TMoveSource {
public:
    explicit TRecordedSource(std::vector<TMove> moves) : Moves(std::move(moves)) {}
    std::optional<TMove> NextMove(const TSeenGame& seen, TTurn turn) override;
    bool Finished() const { return Next >= Moves.size(); }

private:
    std::vector<TMove> Moves;
    std::size_t Next = 0;
};

// The sources a seat has unless a tool sets another.
extern THumanSource HumanAtWindow;
extern TComputerSource ComputerSeat;
