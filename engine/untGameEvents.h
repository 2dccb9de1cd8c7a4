// The events of a game, going out to whoever watches it: the window's game
// log and last bout, the headless table's record of the moves, the
// simulator and its checks. The engine tells them here; nobody has to learn
// what happened from the status line or the window's calls.
#pragma once

#include "engine/untGameState.h"
#include "rules/untMove.h"
#include "rules/untRulesState.h"

class TGameObserver {
public:
    virtual ~TGameObserver() = default;

    // A new game is being set up: what was recorded of the last one is over.
    virtual void GameStarted() {}
    // The engine has just made this move: its cards are already in their
    // new holders, the state that follows is not yet shown. `after` is the
    // rules state once the move is made; for a card of a deal or of a
    // bout's end, once the whole step is.
    virtual void MoveMade(const TMove& /*move*/, const TRulesState& /*after*/) {}
    // The engine has entered the state (CardGame.State) and shown its status
    // line. A move's records always come before the state that follows it,
    // so the holders can be read here with nothing else under way.
    virtual void StateChanged(TGameState) {}
    // Whether ComputerDecided is wanted: the clock is read around a decision
    // only then. A computer seat at the level has decided its move in this
    // time (a tool that compares the levels listens here).
    virtual bool TimesDecisions() const { return false; }
    virtual void ComputerDecided(int /*seat*/, int /*level*/, double /*milliseconds*/) {}
};

// An observer watches every game from Watch until Unwatch, told after the
// observers that came before it. Not owned.
void Watch(TGameObserver& observer);
void Unwatch(TGameObserver& observer);

// For the engine: tells every observer.
void TellGameStarted();
void TellMoveMade(const TMove& move, const TRulesState& after);
void TellStateChanged(TGameState state);
bool DecisionTimesWanted();
void TellComputerDecided(int seat, int level, double milliseconds);
