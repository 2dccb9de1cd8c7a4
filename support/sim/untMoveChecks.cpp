// The rule checker's judgement of each move the engine records, as it is
// made: a decision of a seat must be one the checker's rules state allows,
// and is then carried out there; a record that follows from the last step
// must be the one the state made; and the card must have gone where the
// move says. The states it is checked against, and the cross-check of the
// records with the cards moved, are in untGameChecker.cpp.
#include "support/sim/untGameChecker.h"

#include "engine/untGame.h"
#include "support/sim/untCheckerTerms.h"

namespace {

bool EndsBout(TMoveKind kind)
{
    return kind == TMoveKind::Take || kind == TMoveKind::Discard;
}

// The defender's decision over the table: the record of its first card
// without the card, as the rules state takes it.
TMove AsDecision(const TMove& move)
{
    return EndsBout(move.Kind) ? TMove{move.Seat, move.Kind, NoCard} : move;
}

}  // namespace

bool TGameChecker::MoveMade(const TMove& move)
{
    if (!Enabled || !Tracking || CardGame.Aborted)
        return true;
    const std::uint8_t from = move.Card < CardCount ? PlaceOf(Rules, move.Card) : std::uint8_t{hNone};
    if (const std::string broken = Follow(move); !broken.empty())
        return Fail(Named(move) + " in " + GameStateName(Last.State) + ": " + broken);
    Records.push_back(move);
    return CheckMoveDone(move, from);
}

TTurn TGameChecker::Turn() const
{
    // Between bouts, while the table is cleared, the hands are refilled and
    // the next bout is opened, nobody decides anything.
    const bool inBout = Last.State >= gsAttack && Last.State <= gsTake;
    return inBout ? Rules.Turn() : TTurn{};
}

std::string TGameChecker::Follow(const TMove& move)
{
    const std::uint8_t seat = move.Seat;
    const TCard card = move.Card;
    if (!IsSeat(seat))
        return "there is no seat " + std::to_string(seat);
    if (CarriesCard(move.Kind) && card >= CardCount)
        return "the move names no card";
    if (!CarriesCard(move.Kind) && card != NoCard)
        return "a move without a card names " + CardName(card);
    // The rules state has made its step at once; the engine records it
    // card by card.
    if (DueNext < Due.size()) {
        if (move != Due[DueNext])
            return UnlikeDue(move);
        ++DueNext;
        return {};
    }
    if (move.Kind == TMoveKind::Refill)
        return Last.State == gsDealing ? "the deal is complete after " + std::to_string(Due.size()) + " cards"
                                       : "no deal is in progress";
    // One decision a state: the next one is made in the state it leads to.
    if (!Records.empty() && Turn().Role != TRole::None) {
        if (EndsBout(move.Kind) && EndsBout(Records.back().Kind))
            return "the table is empty";
        return "the state was not shown after " + Named(Records.back());
    }
    return Decide(move);
}

std::string TGameChecker::Decide(const TMove& move)
{
    if (const std::string refused = Refusal(move); !refused.empty())
        return refused;
    if (EndsBout(move.Kind)) {
        // The table leaves in records of one card each, the top card first.
        const int n = Rules.TableCount;
        if (n == 0)
            return "the table is empty";
        const TCard top = Rules.Table[n - 1];
        if (move.Card != top)
            return CardName(move.Card) + " is not the top card of the table, " + CardName(top) + " is";
        for (int i = n - 2; i >= 0; --i)
            Due.push_back(TMove{move.Seat, move.Kind, Rules.Table[i]});
        Rules.ClearTable(move.Kind == TMoveKind::Take);
        return {};
    }
    const TTurn turn = Rules.Turn();
    Rules.Apply(move);
    // A thrower whose throw-in emptied its hand has passed with it when more
    // cards might still be thrown in: the state has moved on to another seat
    // though cards are still allowed, and the engine records that pass.
    if (move.Kind == TMoveKind::ThrowIn && Rules.ThrowInLeft > 0 && Rules.Turn() != turn)
        Due.push_back(TMove{move.Seat, TMoveKind::Pass, NoCard});
    return {};
}

std::string TGameChecker::Refusal(const TMove& move) const
{
    if (Turn().Role != TRole::None && Rules.IsLegal(AsDecision(move)))
        return {};
    return WhyIllegal(move);
}

std::string TGameChecker::WhyIllegal(const TMove& move) const
{
    // The rules state has refused the move; this says why, in the words of
    // whose turn it is and of what the seat to move may do.
    const TTurn turn = Turn();
    const TMoveKind kind = move.Kind;
    const std::uint8_t seat = move.Seat;
    const TCard card = move.Card;
    TMove asTurn = AsDecision(move);
    asTurn.Seat = turn.Seat;
    // The state names the move of the seat to move in its phase: a kind it
    // does not name is no move of this phase.
    if (turn.Role == TRole::None || !Rules.CompactOf(asTurn)) {
        switch (kind) {
        case TMoveKind::Lead:
            return "nobody is to attack";
        case TMoveKind::Cover:
        case TMoveKind::GiveUp:
            return "nobody is to defend";
        case TMoveKind::ThrowIn:
            return "nobody is to throw in";
        case TMoveKind::Pass:
            return "nobody is to attack or throw in";
        case TMoveKind::Take:
        case TMoveKind::Discard:
            return "the bout is not decided yet";
        case TMoveKind::Refill:
            return "no deal is in progress";
        }
        return "the move is of no known kind";
    }
    const bool passes = kind == TMoveKind::Pass || kind == TMoveKind::GiveUp;
    if (seat != turn.Seat) {
        const std::string who = SeatName(turn.Seat);
        switch (turn.Role) {
        case TRole::Attack:
            return "the attack of " + who + (passes ? " is passed by " : " is played by ") + SeatName(seat);
        case TRole::ThrowIn:
            return "the throw-in of " + who + (passes ? " is passed by " : " is played by ") + SeatName(seat);
        case TRole::Defend:
            return "the defence of " + who + (passes ? " is given up by " : " is played by ") + SeatName(seat);
        default:
            return "the table of " + who + "'s defence is moved by " + SeatName(seat);
        }
    }
    if (EndsBout(kind))
        return turn.Role == TRole::Take ? "the defender who gave up did not take the table"
                                        : "the rules do not allow it";
    if (passes)
        return SeatName(seat) + " passed on an empty table";
    if (const std::uint8_t place = PlaceOf(Rules, card); place != seat)
        return CardName(card) + " lies in " + HolderName(place) + ", not in the hand of " + SeatName(seat);
    switch (kind) {
    case TMoveKind::Lead:
        return CardName(card) + " was added though its rank is not on the table";
    case TMoveKind::ThrowIn:
        return CardName(card) + " was thrown in though its rank is not on the table";
    case TMoveKind::Cover:
        if (Rules.TableCount > 0)
            return CardName(card) + " does not beat " + CardName(Rules.Table[Rules.TableCount - 1]);
        break;
    default:
        break;
    }
    return "the rules do not allow it";
}

std::string TGameChecker::UnlikeDue(const TMove& move) const
{
    const TMove& due = Due[DueNext];
    switch (due.Kind) {
    case TMoveKind::Refill:
        return "the deal is due to give " + CardName(due.Card) + " to " + SeatName(due.Seat);
    case TMoveKind::Take:
    case TMoveKind::Discard:
        if (!EndsBout(move.Kind))
            return "the table still holds " + std::to_string(Due.size() - DueNext) + " cards, " +
                   CardName(due.Card) + " on top";
        if (move.Kind != due.Kind)
            return "the table is split between the defender and the discard pile";
        if (move.Seat != due.Seat)
            return "the table of " + SeatName(due.Seat) + "'s defence is moved by " + SeatName(move.Seat);
        return CardName(move.Card) + " is not the top card of the table, " + CardName(due.Card) + " is";
    default:
        return "the throw-in emptied the hand of " + SeatName(due.Seat) + ", whose pass is due";
    }
}

bool TGameChecker::CheckMoveDone(const TMove& move, std::uint8_t from)
{
    if (!CarriesCard(move.Kind))
        return true;
    const TCard card = move.Card;
    const std::uint8_t to = PlaceOf(Rules, card);
    // Every move is checked, so the common case asks one holder only; the
    // search of them all is left to the failure.
    const std::uint8_t now = Holds(to, card) ? to : HolderOf(card);
    if (now != to) {
        const std::string where = now == from ? " did not move from " + HolderName(from)
                                              : " went to " + HolderName(now) + ", not to " + HolderName(to);
        return Fail(Named(move) + " in " + GameStateName(Last.State) + ": " + CardName(card) + where);
    }
    if (to == hTable && TableHolder->Cards[TableHolder->Count - 1] != card)
        return Fail(Named(move) + " in " + GameStateName(Last.State) + ": " + CardName(card) +
                    " is not the top card of the table");
    return true;
}
