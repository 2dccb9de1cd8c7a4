// Seat 0 played through the mouse, the way a person plays it: when it is the
// seat's turn a policy picks a move, and the move is turned into a mouse move
// over the spot and then a click on it, written into the engine's pending
// records just as the table window writes them. The engine's own mouse
// handling turns them into moves.
//
// Before clicking it checks that the engine took the mouse move the way the
// player would see it (the card to play is the active card, the cursor says
// what a click will do), and after the click that the engine made the move
// the click means. A click that changes nothing is reported as well: the
// policies only choose moves the rules allow.
#pragma once

#include <cstdint>
#include <string>

#include "engine/untGame.h"
#include "base/untRandom.h"
#include "base/untWindowOps.h"

enum class TSeatPolicy {
    First,   // the first card, by position, that may be played; else pass
    Random,  // a random legal card, and now and then a pass when one is allowed
    AI,      // the computer players' own decisions
};

class TSeatMouse {
public:
    TSeatPolicy Policy = TSeatPolicy::First;
    // Whether to check what the engine makes of the mouse (the hint before
    // the click, the move after it).
    bool Checking = true;

    // The policy's own randomness, separate from the engine's.
    void Reseed(std::uint64_t seed) { Random = TSeededRandom(seed); }
    // Forgets any move in progress (a new game).
    void Reset()
    {
        Phase = TPhase::Idle;
        AwaitingMove = false;
        Clicked = false;
    }

    // Called whenever the engine processes window events. `moves` counts the
    // states the engine has shown, so that a click that changed nothing is
    // seen. False when the engine did not take the mouse as a player expects,
    // with Problem saying how.
    bool OnEvents(std::int64_t moves);
    std::string Problem;

    // Called for every state the engine shows. The first one after a click
    // shows the move the click made; false when it is not the move meant.
    bool StateShown();

    // Set when OnEvents has just clicked; the trace says where.
    bool Clicked = false;
    std::string DescribeClick() const;

private:
    // Idle: nothing under way. Glanced: the mouse was moved over some card
    // of the hand on its way (the random policy). Moved: the mouse rests on
    // the spot of the chosen move. Clicked: the click waits to be handled.
    enum class TPhase { Idle, Glanced, Moved, Clicked };
    enum class TAim { HandCard, Deck, DiscardPile, TableCard };

    // The move chosen and where the mouse goes for it.
    struct TIntent {
        TAim Aim = TAim::Deck;
        int Card = -1;  // the card of the hand to play, or of the table to click
        int X = 0, Y = 0;
        int CardAt = -1;  // the top-most card under the mouse
    };

    TSeededRandom Random{1};
    TPhase Phase = TPhase::Idle;
    TIntent Intent;
    std::int64_t MovesAtPhase = 0;
    // The click waits for its move to show; the state it was made in, and
    // seat 0's cards and the discard pile's then.
    bool AwaitingMove = false;
    TGameState ClickState = gsNewGame;
    std::int32_t HandCount = 0;
    std::int32_t DiscardCount = 0;

    bool Choose(TIntent& intent);
    // The move of each policy: a position in the hand, or -1 for passing,
    // giving up (states 4 to 6); in state 7 true to take.
    int ChoosePosition();
    bool ChooseTake();
    int FirstPlayable();
    int RandomPlayable(bool mayPass);
    int AIPosition();
    bool AITake();

    // What a click means for the spot aimed at, in the state now.
    static TClick MeantClick(TAim aim);
    bool Aim(TIntent& intent);
    void PostMove(const TIntent& intent);
    bool ExpectHint();
    bool ExpectGlanceHint();
    int GlancedCard = -1;
    bool Fail(std::string text);
};
