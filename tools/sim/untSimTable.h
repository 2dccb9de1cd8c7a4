// The simulator's table window: the headless table, which also tells the
// simulator every time the engine shows a new state. The engine shows its
// state after every move it makes (the status line), so this is the one
// place where each move can be seen on its own, before anything else
// happens.
#pragma once

#include "game/untHeadlessTable.h"

class TStateListener {
public:
    virtual ~TStateListener() = default;
    // CardGame.State holds the state just set.
    virtual void StateShown() = 0;
    // The engine made this move; its state follows.
    virtual void MoveMade(const TMove&) {}
};

class TSimTable : public THeadlessTable {
public:
    TStateListener* Listener = nullptr;

    void SetStatusText(const std::string& text) override
    {
        THeadlessTable::SetStatusText(text);
        if (Listener)
            Listener->StateShown();
    }

    // Not kept: a run makes millions of moves, the listener takes each.
    void MoveMade(const TMove& move) override
    {
        if (Listener)
            Listener->MoveMade(move);
    }
};
