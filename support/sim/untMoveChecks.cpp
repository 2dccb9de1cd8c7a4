// The rule checker's judgement of each move the engine records, as it is
// made: is it the acting seat's to make, do the rules allow it, and did the
// card go where the move says. The states it is checked against, and the
// cross-check of the records with the cards moved, are in untGameChecker.cpp.
#include "support/sim/untGameChecker.h"

#include "engine/untGame.h"
#include "base/untOptions.h"
#include "support/sim/untCheckerTerms.h"

TBoutView TGameChecker::Bout(const TSnapshot& s) const
{
    TBoutView bout;
    bout.Trump = CardSuit(DeckAtStart[0]);
    bout.Table = std::span<const TCard>(s.TableCards.data(), static_cast<std::size_t>(s.Counts[hTable]));
    bout.DefenderCount = IsSeat(Last.Defender) ? s.Counts[Last.Defender] : 0;
    return bout;
}

TSeatsView TGameChecker::Seats(const TSnapshot& s) const
{
    TSeatsView seats;
    seats.NumPlayers = 3;
    for (int seat = 0; seat < 3; ++seat) {
        seats.Counts[seat] = s.Counts[seat];
        seats.Passed[seat] = Passed[seat];
    }
    seats.Attacker = Last.Attacker;
    seats.Defender = Last.Defender;
    return seats;
}

bool TGameChecker::MoveMade(const TMove& move)
{
    if (!Enabled || !Tracking || CardGame.Aborted)
        return true;
    if (const std::string broken = MoveBreaks(move); !broken.empty())
        return Fail(Named(move) + " in " + GameStateName(Last.State) + ": " + broken);
    const std::uint8_t from = move.Card < CardCount ? Model.Where[move.Card] : std::uint8_t{hNone};
    ApplyMove(move);
    Records.push_back(move);
    return CheckMoveDone(move, from);
}

std::string TGameChecker::MoveBreaks(const TMove& move) const
{
    const std::uint8_t seat = move.Seat;
    const TCard card = move.Card;
    if (!IsSeat(seat))
        return "there is no seat " + std::to_string(seat);
    if (CarriesCard(move.Kind) && card >= CardCount)
        return "the move names no card";
    if (!CarriesCard(move.Kind) && card != NoCard)
        return "a move without a card names " + CardName(card);

    const TGameState state = Last.State;
    const std::uint8_t attacker = Last.Attacker;
    const std::uint8_t defender = Last.Defender;
    const std::int32_t onTable = Model.Counts[hTable];
    const TMove* before = Records.empty() ? nullptr : &Records.back();
    const std::string notShown = before ? "the state was not shown after " + Named(*before) : std::string();
    // A card played from a hand must be in that hand.
    auto notHeld = [&]() -> std::string {
        if (Model.Where[card] == seat)
            return {};
        return CardName(card) + " lies in " + HolderName(Model.Where[card]) + ", not in the hand of " +
               SeatName(seat);
    };

    switch (move.Kind) {
    case TMoveKind::Lead:
        if (state != gsAttack)
            return "nobody is to attack";
        if (before)
            return notShown;
        if (seat != attacker)
            return "the attack of " + SeatName(attacker) + " is played by " + SeatName(seat);
        if (attacker == defender || !IsSeat(defender))
            return SeatName(attacker) + " attacks while " + SeatName(defender) + " defends";
        if (const std::string held = notHeld(); !held.empty())
            return held;
        if (Model.Counts[defender] < 1)
            return SeatName(defender) + " is attacked without cards";
        if (onTable % 2 != 0 || onTable >= TableLimit)
            return "the table holds " + std::to_string(onTable) + " cards";
        if (!CanAttack(Bout(Model), card))
            return CardName(card) + " was added though its rank is not on the table";
        return {};
    case TMoveKind::Cover:
        if (state != gsDefend)
            return "nobody is to defend";
        if (before)
            return notShown;
        if (seat != defender)
            return "the defence of " + SeatName(defender) + " is played by " + SeatName(seat);
        if (const std::string held = notHeld(); !held.empty())
            return held;
        if (onTable % 2 != 1)
            return "no attack card waits for a cover among the " + std::to_string(onTable) + " on the table";
        if (!CanDefend(Bout(Model), card))
            return CardName(card) + " does not beat " + CardName(Model.TableCards[onTable - 1]);
        return {};
    case TMoveKind::GiveUp:
        if (state != gsDefend)
            return "nobody is to defend";
        if (before)
            return notShown;
        if (seat != defender)
            return "the defence of " + SeatName(defender) + " is given up by " + SeatName(seat);
        return {};
    case TMoveKind::Pass:
        if (state == gsAttack) {
            if (before)
                return notShown;
            if (seat != attacker)
                return "the attack of " + SeatName(attacker) + " is passed by " + SeatName(seat);
            if (!CanPassAttack(Bout(Model)))
                return SeatName(seat) + " passed on an empty table";
            return {};
        }
        if (state == gsThrowIn) {
            if (seat != attacker)
                return "the throw-in of " + SeatName(attacker) + " is passed by " + SeatName(seat);
            // A thrower who has thrown in his last card passes at once, while
            // more cards might still be thrown in.
            if (before && (before->Kind != TMoveKind::ThrowIn || before->Seat != seat || Model.Counts[seat] != 0 ||
                           Last.ThrowInLeft - 1 <= 0))
                return notShown;
            return {};
        }
        return "nobody is to attack or throw in";
    case TMoveKind::ThrowIn:
        if (state != gsThrowIn)
            return "nobody is to throw in";
        if (before)
            return notShown;
        if (seat != attacker)
            return "the throw-in of " + SeatName(attacker) + " is played by " + SeatName(seat);
        if (seat == defender)
            return "the defender throws in to himself";
        if (const std::string held = notHeld(); !held.empty())
            return held;
        if (!CanThrowIn(Bout(Model), card))
            return CardName(card) + " was thrown in though its rank is not on the table";
        if (ThrownIn + 1 > ThrowInAllowance(GaveUpHolding))
            return std::to_string(ThrownIn + 1) + " cards thrown in to a defender who gave up holding " +
                   std::to_string(GaveUpHolding);
        if (Last.ThrowInLeft <= 0)
            return "no more throw-ins are allowed";
        return {};
    case TMoveKind::Take:
    case TMoveKind::Discard:
        if (state != gsDecide && state != gsTake)
            return "the bout is not decided yet";
        if (move.Kind == TMoveKind::Discard && state == gsTake)
            return "the defender who gave up did not take the table";
        if (seat != defender)
            return "the table of " + SeatName(defender) + "'s defence is moved by " + SeatName(seat);
        if (before && before->Kind != move.Kind)
            return "the table is split between the defender and the discard pile";
        // Every attack card must be covered when the state was shown, before
        // the first card of the table left it.
        if (move.Kind == TMoveKind::Discard && (Last.Counts[hTable] % 2 != 0 || Last.Counts[hTable] == 0))
            return "not every attack card of the " + std::to_string(Last.Counts[hTable]) + " on the table is covered";
        if (onTable == 0)
            return "the table is empty";
        if (card != Model.TableCards[onTable - 1])
            return CardName(card) + " is not the top card of the table, " + CardName(Model.TableCards[onTable - 1]) +
                   " is";
        return {};
    case TMoveKind::Refill: {
        if (state != gsDealing)
            return "no deal is in progress";
        if (Model.Counts[seat] >= mGamerCard)
            return SeatName(seat) + " already holds " + std::to_string(Model.Counts[seat]) + " cards";
        const std::int32_t top = Model.Counts[hDeck];
        if (top == 0)
            return "the deck is empty";
        if (card != Model.DeckCards[top - 1])
            return CardName(card) + " is not the top card of the deck, " + CardName(Model.DeckCards[top - 1]) + " is";
        if (DealNext >= DealPlanSize)
            return "the deal is complete after " + std::to_string(DealPlanSize) + " cards";
        const TMove& due = DealPlan[DealNext];
        if (due.Seat != seat)
            return "the deal is due to give " + CardName(due.Card) + " to " + SeatName(due.Seat);
        return {};
    }
    }
    return "the move is of no known kind";
}

void TGameChecker::ApplyMove(const TMove& move)
{
    const TCard card = move.Card;
    auto take = [&](std::uint8_t from, std::uint8_t to) {
        Model.Where[card] = to;
        --Model.Counts[from];
        ++Model.Counts[to];
    };
    switch (move.Kind) {
    case TMoveKind::Lead:
    case TMoveKind::Cover:
        Model.TableCards[Model.Counts[hTable]] = card;
        take(move.Seat, hTable);
        if (move.Kind == TMoveKind::Lead)
            Passed.fill(false);  // every new attack card gives every seat a fresh chance to add one
        break;
    case TMoveKind::ThrowIn:
        // Over the table straight into the defender's hand.
        take(move.Seat, Last.Defender);
        ++ThrownIn;
        break;
    case TMoveKind::Pass:
        Passed[move.Seat] = true;
        break;
    case TMoveKind::GiveUp:
        GaveUpHolding = Model.Counts[move.Seat];
        ThrownIn = 0;
        break;
    case TMoveKind::Take:
        take(hTable, move.Seat);
        break;
    case TMoveKind::Discard:
        take(hTable, hDiscard);
        break;
    case TMoveKind::Refill:
        take(hDeck, move.Seat);
        ++DealNext;
        break;
    }
}

bool TGameChecker::CheckMoveDone(const TMove& move, std::uint8_t from)
{
    if (!CarriesCard(move.Kind))
        return true;
    const TCard card = move.Card;
    const std::uint8_t to = Model.Where[card];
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
