// The game engine: one long-lived object that sets a game up, plays every
// move on the rules state (Position) and adds what a table needs around it:
// the cards flying, sounds, the status line and labels, the debug log and
// the statistics. The game loop asks each seat's move source for its move
// (untMoveSources.h); the human's mouse records and keys choose his. The
// engine globals below follow the rules state and are read by the computer
// players' step.
//
// TDurak's methods live in six files, one part of the game each:
//   untGame.cpp          the set-up: holders, shuffle, dealing, first attacker
//   untBout.cpp          a bout: the moves on the rules state, the status line
//   untHumanMoves.cpp    the human's mouse, clicks, hover clicks and keys; options
//   untComputerTurn.cpp  the computer seats' moves and the pause after them
//   untStrongTurn.cpp    the searching computer player's move
//   untPlay.cpp          the game loop, the seats' turns and the end of a game
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rules/untHolders.h"
#include "ai/untSearch.h"
#include "rules/untRules.h"
#include "rules/untRulesState.h"

#include "engine/untGameState.h"
#include "engine/untMoveSources.h"

inline constexpr std::uint8_t NoSeat = 255;

// What brought the pending move record. Only the pointer moving starts a
// rest: a card sliding under a pointer that stands still has not been rested
// on, and a key chooses a card without touching the pointer's record.
enum class TPointerCause : std::uint8_t {
    Pointer,  // the pointer moved to (MoveX, MoveY)
    Reread,   // the pointer stands still; the card under it is read again
    Key,      // a key chose MoveCardAt, a card of the hand
    Away,     // the pointer has left the window
};

// The keys that act on the table, as a click on a spot would.
enum class TTableKey : std::uint8_t {
    PlayCard,  // Enter: the card framed now
    Deck,      // Space: the deck's area
    Table,     // Backspace: the top card of the table
};

// What the table window writes into the engine: the abort request, the
// pending mouse records, in table coordinates, and the pending key.
class TCardGame {
public:
    bool Aborted = false;
    bool MovePending = false;
    TPointerCause MoveCause = TPointerCause::Pointer;
    std::int8_t MoveCardAt = -1;
    std::int32_t MoveX = 0, MoveY = 0;
    bool ClickPending = false;
    std::int8_t ClickCardAt = -1;
    std::int32_t ClickX = 0, ClickY = 0;
    bool KeyPending = false;
    TTableKey Key = TTableKey::PlayCard;
    std::int8_t KeyCard = -1;

    virtual ~TCardGame() = default;
    // Runs games until the user stops or the game is aborted.
    virtual void Play() = 0;
    // Releases the game after Play has returned.
    virtual void Finish() = 0;
};

struct TOptionsChange;
enum class TCursor;

// What a click of the human means, by the state of the game and the spot.
enum class TClick : std::uint8_t {
    None,      // not his turn: the click is not even heard
    Refused,   // his turn, but a click there means nothing now
    PlayCard,  // a card of his hand: lead, throw in or cover with it
    Pass,      // a pile while he attacks or throws in: nothing more to add
    GiveUp,    // a card of the table while he defends: the table will be his
    Take,      // a card of the covered table: he takes it
    Discard,   // a pile under the covered table: it goes to the discard pile
};

// The meaning of a click in `state` on the spot: `handPosition` is the
// position in the human's hand of the card under the mouse (-1 when there is
// none there), `area` the HitArea of the point, `overCard` whether any card
// is under the mouse. Once every attack card is covered the decision goes by
// the area alone, so there a card of the hand does not count.
TClick ClickMeaning(TGameState state, bool humanAttacks, bool humanDefends, int handPosition, int area,
                    bool overCard);

// The hover period running now, for the window to draw its countdown at the
// pointer: what it will do when it falls due and how long until then.
// Running only for a period that will act: a rest that would be refused,
// that would pass over an empty table, or that counts for nothing is not
// shown. Card is the card played for TClick::PlayCard, else -1.
struct THoverCountdown {
    bool Running = false;
    TClick Click = TClick::None;
    int Card = -1;
    int MillisecondsLeft = 0;
};

// The word the countdown shows for what a rest will do: "Пас", "Бито",
// "Беру", "Сдаюсь", or the card's short name for a card played ("♠7",
// "♥10", "♦В"); empty for a click that does nothing.
std::string HoverWord(TClick click, int card);

// What a computer seat chose: a position in its hand (-1 to pass or to give
// up), or, over a covered table, whether to take it.
struct TComputerChoice {
    int Position = -1;
    bool Take = false;
};

class TDurak : public TCardGame {
public:
    TGameState State = gsOver;
    std::int32_t ThrowInLeft = 0;  // cards that may still be thrown in to a taker
    std::uint8_t HoverArea = NoSeat;
    std::int8_t HoverCard = -1;
    // Seconds of the day at which the hover periods began, -1 none.
    std::int32_t AreaSince = -1, CardSince = -1, SameCardSince = -1;

    // The game loop (untPlay.cpp).
    void Play() override;
    void Finish() override;

    // Setting a game up (untGame.cpp).
    void Setup();
    void Shuffle();
    void Deal();
    void ChooseFirstAttacker();

    // A bout (untBout.cpp).
    void SetState(TGameState value);
    // The status line and the seat labels once more, in the language the
    // window speaks now.
    void ShowState() { SetState(State); }
    void StartBout();
    void Attack(int seat, int position);
    void Defend(int seat, int position);
    void ThrowIn(int seat, int position);
    void TakeOrDiscard(int seat, bool take);

    // The human's mouse (untHumanMoves.cpp). A move of the pointer chooses
    // the card under it and keeps the hover times; `cause` tells a pointer
    // that moved from one that stands still, a key's choice of a card and
    // the pointer gone. CheckHover returns whether a period fell due.
    void HandleMouseMove(int card, int x, int y, TPointerCause cause = TPointerCause::Pointer);
    void HandleClick(int card, int x, int y);
    bool CheckHover();
    // What a click now with `card` under the mouse at (x, y) would do.
    TClick ClickAt(int card, int x, int y) const;
    // Whether the card at this position of the human's hand may be played
    // now by the rules of the state (whoever's turn it is).
    bool HumanMayPlay(int position) const;
    // A key of the table: Enter plays `card`, the card framed now, Space acts
    // as a click on the deck and Backspace as one on the table's top card,
    // each with the meaning that click has in the state.
    void HandleKey(TTableKey key, int card);
    void ResortHuman();
    // After the options have been applied (ApplyOptions): the human's hand
    // takes the sort order and the status line the names, the window takes
    // the table colour, and when a game runs that was dealt by other rules
    // the user is asked whether to abandon it and start again.
    void FollowOptions(const TOptionsChange& change);
    // Whether the human is to act now: he attacks or throws in, or defends
    // or decides what becomes of the covered table.
    bool HumansTurn() const;
    // The milliseconds the game loop may sleep before a hover click could fall
    // due, or -1 when none can without another mouse move.
    int HoverWakeDelay() const;
    // The hover period that will act next and the milliseconds until it
    // falls due; the same decision CheckHover makes once it is due.
    THoverCountdown HoverCountdown() const;

    // A computer seat's turn, or a taker's, who decides nothing; returns
    // whether it was one (untComputerTurn.cpp).
    bool ComputerStep();
    // The computer seat's move, as its level decides it (TComputerSource):
    // what the seat to act chooses at the players' own level or the
    // beginner's, and at the searching level (untStrongTurn.cpp).
    std::optional<TMove> ComputerMove(int seat);
    TComputerChoice ComputerChoice(int seat) const;
    TComputerChoice StrongChoice(int seat);
    // Checks a move by the rules and carries it out; a move the rules refuse
    // is answered with the refusal's sound. Returns whether it was made.
    bool MakeMove(const TMove& move);
    // Waits ComputerPause milliseconds after a computer's move, handling
    // window events meanwhile; an abort ends the wait at once.
    void PauseAfterComputerMove();
    // Runs the search, beside the window's event loop where the window
    // wants to stay responsive; an abort stops it early.
    TSearchResult Think(const TSeenGame& seen, std::uint64_t seed);

    // The end of a game (untPlay.cpp).
    void UpdateStats(int seat, int wins, int losses);
    void ShowLoser(int seat);

private:
    // The hands have been filled up after a bout (or would have been, had
    // the deck held a card): an empty deck from then on was emptied by play.
    // A hand size that takes the whole deck empties it in the opening deal,
    // when nobody has moved yet.
    bool RefilledAfterBout = false;

    // One pass of the game loop; returns whether it handled anything
    // (untPlay.cpp, with the end of a game).
    bool LoopPass();
    // Asks the seats whose turn it is for their moves and makes them: the
    // human's chosen move and a pass for want of cards, then at most one
    // computer move, after which the table pauses. Returns whether a move
    // was made or refused.
    bool TakeTurns();
    // Carries out a legal move of a card (at the position of the seat's
    // hand, -1 for none), a pass or a give-up: the rules state takes it, the
    // cards follow, the observers hear of it and the new state is shown.
    void CarryOut(const TMove& move, int position);
    // The move of the card at the position (-1: a pass or give-up) when the
    // rules allow it, else the refusal's sound (Attack, Defend, ThrowIn).
    void CarryOutIf(bool allowed, int seat, int position);
    void GameOver();
    void AbortEnding();
    // Chooses the human's move a click means; `position` is the card's for
    // PlayCard (untHumanMoves.cpp). The move is made at once, in the pass of
    // the game loop that brought the click, the rest or the key
    // (TakeHumanTurn), as the player expects.
    void PerformClick(TClick click, int position);
    void TakeHumanTurn();
    // Frames the card when it is one of the hand that may be chosen, else
    // none; returns the cursor that says so.
    TCursor ChooseCard(int card);
    // The hover times as before any move: no rest runs, and the next move
    // enters its area afresh.
    void ForgetHover();
    // Which hover period stands for a click on the spot under the mouse.
    enum class THoverPeriod : std::uint8_t { None, Area, Card, SameCard };
    struct THoverAction {
        TClick Click = TClick::None;
        THoverPeriod Period = THoverPeriod::None;
    };
    // What a rest does given which periods count (are due for CheckHover,
    // are running for the countdown): the click on its spot, None where a
    // rest does nothing (a refused click, a pass over an empty table).
    THoverAction HoverAction(bool areaCounts, bool cardCounts, bool sameCardCounts) const;
};

// --- The module's state. ---
// The single engine object, in its end-of-game state from program start.
extern TDurak CardGame;

// The game in progress, from Setup to Finish.
extern bool GameRunning;
extern std::unique_ptr<TPack> Deck;
extern std::unique_ptr<TOtboy> Discard;
extern std::unique_ptr<TNaStole> TableHolder;
extern std::array<std::unique_ptr<TGamer>, SeatCount> Gamers;  // seat 0 is a THuman, 1 and 2 TAI
extern std::int32_t NumPlayers;
extern std::uint8_t Leader, Attacker, Defender, Loser;
extern bool Took;
// The rules of the game in progress: every move is checked and carried out
// here, and the engine's state and seats above follow it.
extern TRulesState Position;
// Each computer seat's level when a tool sets one of its own (the
// simulator's --seat1, --seat2); -1 plays the AILevel setting.
extern std::array<std::int8_t, SeatCount> SeatAILevels;
int AILevelOf(int seat);
// The source of each seat's moves when a tool sets one of its own; nullptr
// gives the human at the window seat 0 and a computer the others (SourceOf).
extern std::array<TMoveSource*, SeatCount> SeatSources;
TMoveSource& SourceOf(int seat);
// How long the searching player thinks per decision (the simulator's
// --think-ms and --iterations).
extern TSearchBudget StrongBudget;

// Back to the state at program start: a fresh engine object, no holders, no
// game running and no seat leading, attacking, defending or lost.
void ResetEngine();

// Creates the six holders of a game, empty, laid out for a table area of
// width w and height h; the holders of the previous game are discarded.
void CreateGameHolders(int w, int h);
// Releases them: no game is in progress any more.
void ReleaseGameHolders();

// Seat order and the rules of a bout, asked of the game in progress: each
// builds the view of the seats or the bout from the holders and asks the
// pure rules of untRules.
TSeatsView CurrentSeats();
TBoutView CurrentBout();
int NextPlayer(int start);
int NextThrower(int start);
void ClearPassed();
bool AllPassed();
bool RankOnTable(int rank);
bool CanAttack(int seat, int position);
bool CanThrowIn(int seat, int position);
bool CanDefend(int seat, int position);
// The rule of the state for a card (or, at -1, a pass or give-up) of the
// seat: CanAttack, CanThrowIn or CanDefend; false in any other state.
bool MayPlay(TGameState state, int seat, int position);

// The move the seat makes with the card at the position of its hand (-1: a
// pass, or a give-up while defending) in the rules state's phase; nullopt
// for a position outside the hand.
std::optional<TMove> HandMove(int seat, int position);

// Copies what the seat may see into the computer players' view (the counts,
// the table, its own hand and the rules' view of the bout), as before each of
// their decisions.
void FillComputerView(std::uint8_t actingSeat);

// The game in progress as the table shows it: every card where its holder
// holds it, the engine's state and seats. It is the rules state once the
// cards have come to rest; a table laid out by hand (the tests) makes it
// the rules state with ReadPosition. SeenBy is the rules state as the seat
// sees it: the others' hands and the deck's order left out, the card
// knowledge in (for the searching player). Only in a bout in play or at its
// end.
TRulesState TablePosition();
void ReadPosition();
TSeenGame SeenBy(int seat);

// The engine's bout states and the rules state's phases, one for one.
TPhase PhaseOf(TGameState state);
TGameState StateOf(TPhase phase);

// The human's mouse: which area of the table a point lies in (the deck 3, the
// discard pile 4, the table 5, a seat's hand 0..2, else 255), tested in that
// order so that the piles win where areas touch.
int HitArea(int x, int y);
