// The simulator's table window: the headless table, which also passes on to
// the simulator every move the engine records and every state it enters. The
// engine records each move as its cards land and enters its next state once
// the move is complete, so a move's records always come before the state
// that follows it, and the holders can be read at each state with nothing
// else under way.
#pragma once

#include "engine/untHeadlessTable.h"

class TStateListener {
public:
    virtual ~TStateListener() = default;
    // CardGame.State holds the state just set.
    virtual void StateShown() = 0;
    // The engine made this move; its state follows.
    virtual void MoveMade(const TMove&) {}
    // A computer seat decided in this time.
    virtual void ComputerDecided(int /*seat*/, int /*level*/, double /*milliseconds*/) {}
};

class TSimTable : public THeadlessTable {
public:
    TStateListener* Listener = nullptr;

    bool StatusWanted() const override { return false; }

    void StateChanged(TGameState) override
    {
        if (Listener)
            Listener->StateShown();
    }

    // Not kept: a run makes millions of moves, the listener takes each.
    void MoveMade(const TMove& move, const TRulesState&) override
    {
        if (Listener)
            Listener->MoveMade(move);
    }
    // The simulator asks for the decisions' times when it prints them.
    bool TimeDecisions = false;
    bool TimesDecisions() const override { return TimeDecisions; }
    void ComputerDecided(int seat, int level, double milliseconds) override
    {
        if (Listener)
            Listener->ComputerDecided(seat, level, milliseconds);
    }
};
