#include "support/sim/untGameChecker.h"

#include <algorithm>

#include "base/untCodePage.h"
#include "game/untGame.h"
#include "game/untHeadlessTable.h"
#include "game/untWindowOps.h"
#include "settings/untOptions.h"

namespace {

constexpr std::array<const char*, 6> HolderNames{"seat 0", "seat 1", "seat 2", "the deck", "the discard pile",
                                                 "the table"};

std::string HolderName(std::uint8_t id)
{
    return id < HolderNames.size() ? HolderNames[id] : "holder " + std::to_string(id);
}

std::string CardName(TCard card)
{
    if (card >= CardCount)
        return "card " + std::to_string(card);
    return CardText(card) + " (" + std::to_string(card) + ")";
}

std::string SeatName(std::uint8_t seat)
{
    return "seat " + std::to_string(seat);
}

bool IsSeat(std::uint8_t id)
{
    return id <= hRight;
}

// A move as a failure names it: its record and the card as a player reads it
// ("1 lead 18 (♦6)").
std::string Named(const TMove& move)
{
    std::string text = MoveText(move);
    if (move.Card < CardCount)
        text += " (" + CardText(move.Card) + ")";
    return text;
}

bool CarriesCard(TMoveKind kind)
{
    return kind != TMoveKind::Pass && kind != TMoveKind::GiveUp;
}

// The rule of which card beats which, with the trump taken from the deck
// itself rather than from the engine's TrumpSuit, so that a wrong trump in
// the engine shows up as an illegal cover.
bool Beats(TCard a, TCard b, std::uint8_t trump)
{
    if (CardSuit(a) == CardSuit(b))
        return CardRank(a) > CardRank(b);
    return CardSuit(a) == trump;
}

// The rank of the card is among the first n cards.
bool RankAmong(TCard card, const std::array<TCard, CardCount>& cards, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i)
        if (CardRank(cards[i]) == CardRank(card))
            return true;
    return false;
}

const TCardHolder* HolderById(std::uint8_t id)
{
    switch (id) {
    case hHuman:
    case hLeft:
    case hRight:
        return Gamers[id].get();
    case hDeck:
        return Deck.get();
    case hDiscard:
        return Discard.get();
    case hTable:
        return TableHolder.get();
    default:
        return nullptr;
    }
}

bool Holds(std::uint8_t id, TCard card)
{
    const TCardHolder* holder = HolderById(id);
    if (!holder)
        return false;
    for (std::int32_t i = 0; i < holder->Count && i < CardCount; ++i)
        if (holder->Cards[i] == card)
            return true;
    return false;
}

// Which engine holder holds the card now, hNone for none.
std::uint8_t HolderOf(TCard card)
{
    for (std::uint8_t id = hHuman; id <= hTable; ++id)
        if (Holds(id, card))
            return id;
    return hNone;
}

// The move a change of state stands for when it moves one card from a hand:
// a lead, a cover or a throw-in; Pass (which moves none) for the others.
TMoveKind CardMoveOf(TGameState from, TGameState to)
{
    if (from == gsAttack && to == gsDefend)
        return TMoveKind::Lead;
    if (from == gsDefend && (to == gsAttack || to == gsDecide))
        return TMoveKind::Cover;
    if (from == gsThrowIn && (to == gsThrowIn || to == gsTake))
        return TMoveKind::ThrowIn;
    return TMoveKind::Pass;
}

}  // namespace

std::string CardText(TCard card)
{
    return OemToUtf8(ToOem(CardShortName(card)));
}

std::uint8_t NextSeatWithCards(int seat, const std::array<std::int32_t, 6>& counts)
{
    if (seat < 0 || seat > 2)
        seat = 2;
    for (int step = 1; step < 3; ++step) {
        const int next = (seat + step) % 3;
        if (counts[next] > 0)
            return static_cast<std::uint8_t>(next);
    }
    return NoSeat;
}

bool TGameChecker::Fail(std::string text)
{
    Problem = std::move(text);
    return false;
}

// --- The moves ---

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

// --- The states ---

bool TGameChecker::StateShown()
{
    const TGameState state = CardGame.State;
    if (state == gsNewGame) {
        // Setup: the holders are new and empty; the shuffle comes next.
        Moves = 0;
        Bouts = 0;
        Shuffled = false;
        LoserBefore = Loser;
        FirstBout = true;
        GaveUpHolding = ThrownIn = 0;
        Passed.fill(false);
        Records.clear();
        Tracking = false;
        DealPlanSize = DealNext = 0;
        Last.State = state;
        return true;
    }
    if (state >= gsAttack)
        ++Moves;
    if (Last.State == gsNewBout && state == gsAttack)
        ++Bouts;

    if (!Shuffled) {
        // The first state after the set-up: the shuffle has filled the deck.
        Shuffled = true;
        if (Deck && Deck->Count == CardCount)
            std::copy(Deck->Cards.begin(), Deck->Cards.end(), DeckAtStart.begin());
        if (!Enabled || CardGame.Aborted) {
            Last.State = state;
            return true;
        }
        if (!TakeSnapshot() || !CheckPlacesAndOrder())
            return false;
        if (state != gsDealing)
            return Fail("after the shuffle the state is " + GameStateName(state) + ", not the deal");
        if (Now.Counts[hDeck] != CardCount)
            return Fail("after the shuffle the deck holds " + std::to_string(Now.Counts[hDeck]) + " cards");
        const std::uint8_t trump = CardSuit(Now.DeckCards[0]);
        if (TrumpSuit != trump)
            return Fail("the trump suit is " + std::to_string(TrumpSuit) + " but the bottom card is " +
                        CardName(Now.DeckCards[0]));
        if (const auto* table = dynamic_cast<const THeadlessTable*>(CardTable); table && table->Trump != trump)
            return Fail("the window shows trump suit " + std::to_string(table->Trump) + ", not " +
                        std::to_string(trump));
        Tracking = true;
        StateAccepted();
        return PlanDeal();
    }

    if (!Enabled || CardGame.Aborted || !Tracking) {
        // What happened from here on is not followed: the game is unwinding.
        Tracking = false;
        Last.State = state;
        return true;
    }
    if (!TakeSnapshot() || !CheckPlacesAndOrder() || !CheckTable(state) || !CheckRecordsMatch() ||
        !CheckTransition())
        return false;
    StateAccepted();
    return state != gsDealing || PlanDeal();
}

void TGameChecker::StateAccepted()
{
    Last = Now;
    Model = Now;
    Records.clear();
    // Once the bout is decided the passes of its attack no longer count.
    if (Now.State == gsDecide || Now.State == gsTake)
        Passed.fill(false);
}

bool TGameChecker::TakeSnapshot()
{
    const std::array<const TCardHolder*, 6> holders{Gamers[0].get(), Gamers[1].get(), Gamers[2].get(),
                                                    Deck.get(),      Discard.get(),   TableHolder.get()};
    Now.Where.fill(hNone);
    for (std::uint8_t id = 0; id < holders.size(); ++id) {
        const TCardHolder* holder = holders[id];
        if (!holder)
            return Fail(HolderName(id) + " does not exist during a game");
        const std::int32_t count = holder->Count;
        if (count < 0 || count > CardCount)
            return Fail(HolderName(id) + " holds " + std::to_string(count) + " cards");
        Now.Counts[id] = count;
        for (std::int32_t i = 0; i < count; ++i) {
            const TCard card = holder->Cards[i];
            if (card >= CardCount)
                return Fail(HolderName(id) + " holds the value " + std::to_string(card) + " at position " +
                            std::to_string(i));
            if (Now.Where[card] != hNone)
                return Fail(CardName(card) + " lies both in " + HolderName(Now.Where[card]) + " and in " +
                            HolderName(id));
            Now.Where[card] = id;
        }
    }
    for (int card = 0; card < CardCount; ++card)
        if (Now.Where[card] == hNone)
            return Fail(CardName(static_cast<TCard>(card)) + " lies in no holder");
    Now.DeckCards = Deck->Cards;
    Now.TableCards = TableHolder->Cards;
    Now.State = CardGame.State;
    Now.Leader = Leader;
    Now.Attacker = Attacker;
    Now.Defender = Defender;
    Now.ThrowInLeft = CardGame.ThrowInLeft;
    return true;
}

bool TGameChecker::CheckPlacesAndOrder()
{
    for (int card = 0; card < CardCount; ++card)
        if (CardSprites[card].Holder != Now.Where[card])
            return Fail(CardName(static_cast<TCard>(card)) + " lies in " + HolderName(Now.Where[card]) +
                        " but its sprite says " + HolderName(CardSprites[card].Holder));
    std::uint64_t seen = 0;
    for (const TCard card : DrawOrder) {
        if (card >= CardCount || (seen >> card & 1))
            return Fail("the painting order is not a permutation of the 36 cards (card " + std::to_string(card) +
                        ")");
        seen |= std::uint64_t{1} << card;
    }
    return true;
}

bool TGameChecker::CheckTable(TGameState state)
{
    const std::int32_t n = Now.Counts[hTable];
    const auto& table = Now.TableCards;
    if (n > TableLimit)
        return Fail("the table holds " + std::to_string(n) + " cards");
    const std::uint8_t trump = CardSuit(DeckAtStart[0]);
    for (std::int32_t i = 1; i < n; ++i) {
        if (i % 2 == 1) {
            if (!Beats(table[i], table[i - 1], trump))
                return Fail(CardName(table[i]) + " covers " + CardName(table[i - 1]) + " on the table");
        } else if (!RankAmong(table[i], table, i)) {
            return Fail(CardName(table[i]) + " was added to the table though its rank is not there");
        }
    }
    // Whether the last attack card waits for its cover.
    bool wanted = true;
    switch (state) {
    case gsDealing:
    case gsNewBout:
    case gsOver:
        wanted = n == 0;
        break;
    case gsAttack:
        wanted = n % 2 == 0;
        break;
    case gsDefend:
    case gsThrowIn:
    case gsTake:
        wanted = n % 2 == 1;
        break;
    case gsDecide:
        wanted = n % 2 == 0 && n > 0;
        break;
    default:
        break;
    }
    if (!wanted)
        return Fail(GameStateName(state) + " with " + std::to_string(n) + " cards on the table");
    return true;
}

bool TGameChecker::CheckRecordsMatch()
{
    // Model is where the records put the cards, Now where they are. A card
    // that lies elsewhere than Model says was either moved without a record
    // (Model still has it where it lay) or did not stay where its record put
    // it.
    std::string unrecorded;
    int unrecordedCount = 0;
    TCard lone = NoCard;
    TCard misplaced = NoCard;
    for (int c = 0; c < CardCount; ++c) {
        const auto card = static_cast<TCard>(c);
        if (Model.Where[card] == Now.Where[card])
            continue;
        if (Model.Where[card] == Last.Where[card]) {
            unrecorded += (unrecordedCount++ ? ", " : "") + CardName(card) + " from " + HolderName(Last.Where[card]) +
                          " to " + HolderName(Now.Where[card]);
            lone = card;
        } else if (misplaced == NoCard) {
            misplaced = card;
        }
    }
    const TGameState from = Last.State;
    const TGameState to = Now.State;
    if (unrecordedCount > 0) {
        // A single card played from a hand is judged as the move the change
        // of state stands for, so that the rule it breaks is named too.
        const TMoveKind kind = CardMoveOf(from, to);
        if (unrecordedCount == 1 && Records.empty() && kind != TMoveKind::Pass && IsSeat(Last.Where[lone])) {
            const TMove move{Last.Where[lone], kind, lone};
            if (const std::string broken = MoveBreaks(move); !broken.empty())
                return Fail("unrecorded move " + Named(move) + " in " + GameStateName(from) + ": " + broken);
        }
        std::string what;
        switch (kind) {
        case TMoveKind::Lead:
            what = "the attack of " + SeatName(Last.Attacker);
            break;
        case TMoveKind::Cover:
            what = "the defence of " + SeatName(Last.Defender);
            break;
        case TMoveKind::ThrowIn:
            what = "a throw-in";
            break;
        default:
            if (from == gsAttack && (to == gsAttack || to == gsDecide))
                what = "a pass";
            else if (from == gsDefend && (to == gsThrowIn || to == gsTake))
                what = "giving up";
            else
                what = "going from " + GameStateName(from) + " to " + GameStateName(to);
            break;
        }
        return Fail(what + " moved cards without a record: " + unrecorded);
    }
    if (misplaced != NoCard) {
        const auto record = std::find_if(Records.rbegin(), Records.rend(),
                                         [&](const TMove& m) { return m.Card == misplaced; });
        return Fail((record == Records.rend() ? std::string("a move") : Named(*record)) + " put " +
                    CardName(misplaced) + " in " + HolderName(Model.Where[misplaced]) + ", but at " +
                    GameStateName(to) + " it lies in " + HolderName(Now.Where[misplaced]));
    }
    for (std::int32_t i = 0; i < Now.Counts[hTable]; ++i)
        if (Now.TableCards[i] != Model.TableCards[i])
            return Fail("the table holds " + CardName(Now.TableCards[i]) + " at position " + std::to_string(i) +
                        " where the moves recorded put " + CardName(Model.TableCards[i]));
    return true;
}

bool TGameChecker::CheckRecordKinds(std::initializer_list<TMoveKind> kinds, const char* what)
{
    bool same = Records.size() == kinds.size();
    for (std::size_t i = 0; same && i < kinds.size(); ++i)
        same = Records[i].Kind == kinds.begin()[i];
    if (same)
        return true;
    std::string made;
    for (const TMove& move : Records)
        made += (made.empty() ? "" : ", ") + Named(move);
    return Fail("the state went from " + GameStateName(Last.State) + " to " + GameStateName(Now.State) + " after " +
                (made.empty() ? std::string("no move") : made) + ", not after " + what);
}

bool TGameChecker::CheckTransition()
{
    const TGameState from = Last.State;
    const TGameState to = Now.State;
    if (from == gsDealing && to == gsNewBout) {
        if (DealNext != DealPlanSize)
            return Fail("the deal moved " + std::to_string(DealNext) + " cards where " +
                        std::to_string(DealPlanSize) + " were due");
        return true;
    }
    if ((from == gsDecide || from == gsTake) && to == gsDealing)
        return CheckBoutEnd();
    if (from == gsAttack && to == gsDefend) {
        if (!CheckRecordKinds({TMoveKind::Lead}, "a lead"))
            return false;
        if (Now.Attacker != Last.Attacker || Now.Defender != Last.Defender)
            return Fail("an attack changed the attacker or the defender");
        return true;
    }
    if (from == gsDefend && (to == gsAttack || to == gsDecide))
        return CheckRecordKinds({TMoveKind::Cover}, "a cover") && CheckCover();
    if (from == gsDefend && (to == gsThrowIn || to == gsTake))
        return CheckRecordKinds({TMoveKind::GiveUp}, "giving up") && CheckGiveUp();
    if (from == gsAttack && (to == gsAttack || to == gsDecide))
        return CheckRecordKinds({TMoveKind::Pass}, "a pass") && CheckNextAttacker("passed", gsAttack, gsDecide);
    if (from == gsThrowIn && (to == gsThrowIn || to == gsTake))
        return CheckThrowIn();
    if (from == gsNewBout && to == gsAttack)
        return CheckRecordKinds({}, "opening the bout") && CheckBoutStart();
    if (from == gsNewBout && to == gsOver)
        return CheckRecordKinds({}, "ending the game") && CheckGameOver();
    if (from == gsOver && to == gsOver)
        return CheckRecordKinds({}, "the end of the game");
    return Fail("the state went from " + GameStateName(from) + " to " + GameStateName(to));
}

bool TGameChecker::CheckNextAttacker(const char* verb, TGameState goOn, TGameState done)
{
    // The seat order picks who adds next from the passes so far.
    const TSeatsView seats = Seats(Now);
    const int next = AllPassed(seats) ? -1 : NextThrower(seats, Last.Attacker);
    if (next < 0) {
        if (Now.State != done)
            return Fail("after " + SeatName(Last.Attacker) + " " + verb + " no seat may add a card, but the state is " +
                        GameStateName(Now.State) + " with " + SeatName(Now.Attacker) + " to play");
    } else if (Now.State != goOn || Now.Attacker != next) {
        return Fail("after " + SeatName(Last.Attacker) + " " + verb + ", " + SeatName(Now.Attacker) + " is to play in " +
                    GameStateName(Now.State) + ", not " + SeatName(static_cast<std::uint8_t>(next)));
    }
    if (Now.Defender != Last.Defender)
        return Fail("after " + SeatName(Last.Attacker) + " " + verb + " the defender changed");
    return true;
}

bool TGameChecker::CheckBoutEnd()
{
    const std::int32_t n = Last.Counts[hTable];
    if (static_cast<std::int32_t>(Records.size()) != n || Now.Counts[hTable] != 0)
        return Fail("the end of the bout moved " + std::to_string(Records.size()) + " of the " + std::to_string(n) +
                    " cards of the table");
    const bool took = n > 0 && Records.front().Kind == TMoveKind::Take;
    if (!took && Last.State == gsTake)
        return Fail("the defender who gave up did not take the table");
    if (Took != took)
        return Fail("Took says " + std::to_string(Took) + " after the table went to " +
                    (took ? std::string("the defender") : std::string("the discard pile")));
    BoutLeader = Last.Leader;
    BoutDefender = Last.Defender;
    BoutTook = took;
    return true;
}

bool TGameChecker::CheckCover()
{
    const bool goOn = AttackGoesOn(Bout(Now));
    if ((Now.State == gsAttack) != goOn)
        return Fail("after a cover with " + std::to_string(Now.Counts[hTable]) + " cards on the table and " +
                    std::to_string(Now.Counts[Last.Defender]) + " in the defender's hand the state is " +
                    GameStateName(Now.State));
    if (Now.Attacker != Last.Attacker || Now.Defender != Last.Defender)
        return Fail("a cover changed the attacker or the defender");
    return true;
}

bool TGameChecker::CheckGiveUp()
{
    const std::int32_t holding = Now.Counts[Last.Defender];
    if (Now.ThrowInLeft != ThrowInAllowance(holding) || (Now.State == gsThrowIn) != (Now.ThrowInLeft > 0))
        return Fail("a defender giving up with " + std::to_string(holding) + " cards allows " +
                    std::to_string(Now.ThrowInLeft) + " throw-ins in " + GameStateName(Now.State));
    if (Now.Attacker != Last.Attacker || Now.Defender != Last.Defender)
        return Fail("giving up changed the attacker or the defender");
    return true;
}

bool TGameChecker::CheckThrowIn()
{
    if (Records.size() == 1 && Records[0].Kind == TMoveKind::Pass)
        return CheckNextAttacker("stopped throwing in", gsThrowIn, gsTake);
    // A throw-in, and the pass of a thrower whose hand it emptied.
    if (Records.empty() || Records[0].Kind != TMoveKind::ThrowIn)
        return CheckRecordKinds({TMoveKind::ThrowIn}, "a throw-in or a pass");
    const bool passed = Records.size() == 2;
    if (!passed && !CheckRecordKinds({TMoveKind::ThrowIn}, "a throw-in"))
        return false;
    if (passed && !CheckRecordKinds({TMoveKind::ThrowIn, TMoveKind::Pass}, "a throw-in and a pass"))
        return false;
    if (Now.ThrowInLeft != Last.ThrowInLeft - 1)
        return Fail("a throw-in left ThrowInLeft at " + std::to_string(Now.ThrowInLeft) + " from " +
                    std::to_string(Last.ThrowInLeft));
    if (Now.ThrowInLeft <= 0) {
        if (Now.State != gsTake)
            return Fail("no more throw-ins are allowed but the state is " + GameStateName(Now.State));
        return true;
    }
    if (passed)
        return CheckNextAttacker("stopped throwing in", gsThrowIn, gsTake);
    if (Now.State != gsThrowIn || Now.Attacker != Last.Attacker || Now.Counts[Last.Attacker] == 0)
        return Fail("after the throw-in of " + SeatName(Last.Attacker) + " holding " +
                    std::to_string(Now.Counts[Last.Attacker]) + " cards, " + SeatName(Now.Attacker) +
                    " is to play in " + GameStateName(Now.State));
    return true;
}

bool TGameChecker::PlanDeal()
{
    // The deal the rules ask for: from the top of the deck, the leader first
    // and the defender last, in portions, each hand up to mGamerCard.
    DealPlanSize = DealNext = 0;
    const bool opening = Bouts == 0 && FirstBout;
    if (opening) {
        const int leader = LoserBefore == NoSeat || LoserBefore + 1 > 2 ? 0 : LoserBefore + 1;
        if (Now.Leader != leader)
            return Fail("the opening deal starts at seat " + std::to_string(Now.Leader) + ", not at seat " +
                        std::to_string(leader));
    }
    std::array<int, 3> order{};
    int seats = 0;
    const int first = Now.Leader == NoSeat ? 0 : Now.Leader;
    order[seats++] = first;
    for (int step = 1; step < 3; ++step) {
        const int seat = (first + step) % 3;
        if (seat != Now.Defender)
            order[seats++] = seat;
    }
    if (Now.Defender != NoSeat && Now.Defender != first)
        order[seats++] = Now.Defender;
    const int portion = std::max(1, opening ? ZaRazStart : mGamerCard);

    std::array<std::int32_t, 3> counts{Now.Counts[0], Now.Counts[1], Now.Counts[2]};
    std::int32_t top = Now.Counts[hDeck];
    for (int next = 0; top > 0; next = (next + 1) % seats) {
        if (std::all_of(counts.begin(), counts.end(), [](std::int32_t c) { return c >= mGamerCard; }))
            break;
        const int seat = order[next];
        for (int l = 1; l <= portion && counts[seat] < mGamerCard && top > 0; ++l) {
            DealPlan[DealPlanSize++] = TMove{static_cast<std::uint8_t>(seat), TMoveKind::Refill, Now.DeckCards[--top]};
            ++counts[seat];
        }
    }
    return true;
}

bool TGameChecker::CheckBoutStart()
{
    if (Loser != NoSeat)
        return Fail("a bout opens while Loser is " + std::to_string(Loser));
    std::uint8_t leader = NoSeat;
    if (!FirstBout) {
        leader = NextSeatWithCards(BoutTook ? BoutDefender : BoutLeader, Now.Counts);
    } else if (LoserBefore != NoSeat) {
        leader = NextSeatWithCards(LoserBefore, Now.Counts);
    } else {
        // The lowest trump in a hand leads; with none in any hand the leader
        // is drawn at random, and any seat will do.
        const std::uint8_t trump = CardSuit(DeckAtStart[0]);
        for (int rank = 0; rank < 9 && leader == NoSeat; ++rank) {
            const std::uint8_t where = Now.Where[trump * 9 + rank];
            if (IsSeat(where))
                leader = where;
        }
        if (leader == NoSeat)
            leader = Now.Leader;
    }
    FirstBout = false;
    if (Now.Leader != leader || Now.Attacker != leader)
        return Fail("seat " + std::to_string(Now.Attacker) + " opens the bout (leader " +
                    std::to_string(Now.Leader) + "), not seat " + std::to_string(leader));
    const std::uint8_t defender = NextSeatWithCards(leader, Now.Counts);
    if (Now.Defender != defender || Now.Counts[leader] == 0)
        return Fail("seat " + std::to_string(Now.Defender) + " defends against seat " + std::to_string(leader) +
                    ", not seat " + std::to_string(defender));
    return true;
}

bool TGameChecker::CheckGameOver()
{
    int holding = 0;
    std::uint8_t holder = NoSeat;
    for (std::uint8_t seat = 0; seat < 3; ++seat) {
        if (Now.Counts[seat] > 0) {
            ++holding;
            holder = seat;
        }
    }
    if (holding > 1)
        return Fail("the game ended while " + std::to_string(holding) + " seats hold cards");
    if (Loser != holder)
        return Fail("the game ended with Loser " + std::to_string(Loser) + " while " +
                    (holder == NoSeat ? std::string("no seat") : "seat " + std::to_string(holder)) +
                    " holds cards");
    if (Now.Counts[hDeck] > 0 && mGamerCard > 0)
        return Fail("the game ended with " + std::to_string(Now.Counts[hDeck]) + " cards in the deck");
    return true;
}
