// The rule checker's view of the states the engine shows: the snapshot of
// where every card lies, the cross-check of it with the checker's rules
// state, the change of state the records since the last state stand for,
// the deal, the opening of each bout and the end of the game. Each move is
// judged as it is made in untMoveChecks.cpp.
#include "support/sim/untGameChecker.h"

#include <algorithm>

#include "base/untCodePage.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "base/untWindowOps.h"
#include "base/untOptions.h"
#include "support/sim/untCheckerTerms.h"

namespace {

// What the rules state deals, as the records the engine makes of its deal:
// each seat's cards in turn, the top card of the deck first.
auto RecordsOfDeal(const TRulesState& rules, std::vector<TMove>& due)
{
    return [&rules, &due](int seat, int cards) {
        // The state has already taken the cards: they lie just above the
        // deck's new top.
        for (int i = cards - 1; i >= 0; --i)
            due.push_back(TMove{static_cast<std::uint8_t>(seat), TMoveKind::Refill, rules.Deck[rules.DeckCount + i]});
    };
}

}  // namespace

bool TGameChecker::Fail(std::string text)
{
    Problem = std::move(text);
    return false;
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
        Records.clear();
        Due.clear();
        DueNext = 0;
        Tracking = false;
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
        const std::uint8_t trump = CardSuit(DeckAtStart[0]);
        if (TrumpSuit != trump)
            return Fail("the trump suit is " + std::to_string(TrumpSuit) + " but the bottom card is " +
                        CardName(DeckAtStart[0]));
        if (const auto* table = dynamic_cast<const THeadlessTable*>(CardTable); table && table->Trump != trump)
            return Fail("the window shows trump suit " + std::to_string(table->Trump) + ", not " +
                        std::to_string(trump));
        // The checker plays the game from the deck it sees, by the hand
        // size the engine was set to fill the hands up to.
        Rules = NewRulesState(DeckAtStart, std::clamp(mGamerCard, 0, CardCount));
        Tracking = true;
        StateAccepted();
        return PlanOpeningDeal();
    }

    if (!Enabled || CardGame.Aborted || !Tracking) {
        // What happened from here on is not followed: the game is unwinding.
        Tracking = false;
        Last.State = state;
        return true;
    }
    if (!TakeSnapshot() || !CheckPlacesAndOrder() || !CheckTable(state) || !CheckDueDone() ||
        !CheckRecordsMatch() || !CheckTransition())
        return false;
    StateAccepted();
    // The refill after a bout: the last bout's leader first, its defender last.
    if (state == gsDealing)
        Rules.Refill(RecordsOfDeal(Rules, Due));
    return true;
}

void TGameChecker::StateAccepted()
{
    Last = Now;
    Records.clear();
    Due.clear();
    DueNext = 0;
}

bool TGameChecker::TakeSnapshot()
{
    Now.Where.fill(hNone);
    Now.Sets.fill(0);
    for (std::uint8_t id = 0; id < HolderCount; ++id) {
        const TCardHolder* holder = HolderById(id);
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
            Now.Sets[id] |= CardBit(card);
        }
    }
    for (int card = 0; card < CardCount; ++card)
        if (Now.Where[card] == hNone)
            return Fail(CardName(static_cast<TCard>(card)) + " lies in no holder");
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

bool TGameChecker::CheckDueDone()
{
    if (DueNext == Due.size())
        return true;
    const TMove& due = Due[DueNext];
    switch (due.Kind) {
    case TMoveKind::Refill:
        return Fail("the deal moved " + std::to_string(DueNext) + " cards where " + std::to_string(Due.size()) +
                    " were due");
    case TMoveKind::Take:
    case TMoveKind::Discard:
        // The first card of the table came with the defender's decision.
        return Fail("the end of the bout moved " + std::to_string(DueNext + 1) + " of the " +
                    std::to_string(Due.size() + 1) + " cards of the table");
    default:
        return Fail("the state went from " + GameStateName(Last.State) + " to " + GameStateName(Now.State) +
                    " without " + Named(due) + ", the pass of a thrower whose throw-in emptied its hand");
    }
}

bool TGameChecker::CheckRecordsMatch()
{
    // The rules state has the cards where the records put them, Now where
    // they are. A card that lies elsewhere than the rules state says was
    // either moved without a record (the state still has it where it lay)
    // or did not stay where its record put it. Every state is checked, so
    // the common case compares the holders whole; the cards are looked at
    // one by one only in a failure.
    if (HoldersOf(Rules) != Now.Sets)
        return ReportMisplaced();
    // Every card of the table lies there in both, so the counts agree.
    for (std::int32_t i = 0; i < Now.Counts[hTable]; ++i)
        if (Now.TableCards[i] != Rules.Table[i])
            return Fail("the table holds " + CardName(Now.TableCards[i]) + " at position " + std::to_string(i) +
                        " where the moves recorded put " + CardName(Rules.Table[i]));
    return true;
}

bool TGameChecker::ReportMisplaced()
{
    const std::array<std::uint8_t, CardCount> ruled = PlacesOf(Rules);
    std::string unrecorded;
    int unrecordedCount = 0;
    TCard lone = NoCard;
    TCard misplaced = NoCard;
    for (int c = 0; c < CardCount; ++c) {
        const auto card = static_cast<TCard>(c);
        if (ruled[card] == Now.Where[card])
            continue;
        if (ruled[card] == Last.Where[card]) {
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
            if (const std::string refused = Refusal(move); !refused.empty())
                return Fail("unrecorded move " + Named(move) + " in " + GameStateName(from) + ": " + refused);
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
                    CardName(misplaced) + " in " + HolderName(ruled[misplaced]) + ", but at " +
                    GameStateName(to) + " it lies in " + HolderName(Now.Where[misplaced]));
    }
    return Fail("the holders differ from the rules state's, though every card lies where it put it");
}

std::string TGameChecker::RecordsText() const
{
    std::string made;
    for (const TMove& move : Records)
        made += (made.empty() ? "" : ", ") + Named(move);
    return made.empty() ? std::string("no move") : made;
}

bool TGameChecker::CheckDecision(std::initializer_list<TMoveKind> kinds, const char* what)
{
    // Each record has been judged as it came, the ones that follow from a
    // decision included: what is left is whether the decision is one the
    // change of the engine's state stands for.
    const bool none = kinds.size() == 0;
    const bool same = none ? Records.empty()
                           : !Records.empty() && std::find(kinds.begin(), kinds.end(), Records[0].Kind) != kinds.end();
    if (same)
        return true;
    return Fail("the state went from " + GameStateName(Last.State) + " to " + GameStateName(Now.State) + " after " +
                RecordsText() + ", not after " + what);
}

bool TGameChecker::CheckTransition()
{
    const TGameState from = Last.State;
    const TGameState to = Now.State;
    if (from == gsDealing && to == gsNewBout)
        return true;  // every card due has been dealt (CheckDueDone)
    if ((from == gsDecide || from == gsTake) && to == gsDealing)
        return CheckBoutEnd();
    if (from == gsAttack && to == gsDefend)
        return CheckDecision({TMoveKind::Lead}, "a lead") && CheckFollowsRules();
    if (from == gsDefend && (to == gsAttack || to == gsDecide))
        return CheckDecision({TMoveKind::Cover}, "a cover") && CheckFollowsRules();
    if (from == gsDefend && (to == gsThrowIn || to == gsTake))
        return CheckDecision({TMoveKind::GiveUp}, "giving up") && CheckFollowsRules();
    if (from == gsAttack && (to == gsAttack || to == gsDecide))
        return CheckDecision({TMoveKind::Pass}, "a pass") && CheckFollowsRules();
    if (from == gsThrowIn && (to == gsThrowIn || to == gsTake))
        return CheckDecision({TMoveKind::ThrowIn, TMoveKind::Pass}, "a throw-in or a pass") && CheckFollowsRules();
    if (from == gsNewBout && to == gsAttack) {
        if (!CheckDecision({}, "opening the bout"))
            return false;
        OpenBout();
        return CheckBoutStart();
    }
    if (from == gsNewBout && to == gsOver) {
        if (!CheckDecision({}, "ending the game"))
            return false;
        OpenBout();
        return CheckGameOver();
    }
    if (from == gsOver && to == gsOver)
        return CheckDecision({}, "the end of the game");
    return Fail("the state went from " + GameStateName(from) + " to " + GameStateName(to));
}

bool TGameChecker::CheckFollowsRules()
{
    // The engine's state and seats after the records are the rules state's.
    const TGameState state = StateOfPhase(Rules.State);
    const TTurn turn = Rules.Turn();
    const std::uint8_t toPlay = Now.State == gsAttack || Now.State == gsThrowIn ? Now.Attacker : Now.Defender;
    // The records are named only in a failure: the check runs at every state.
    const auto after = [this] { return "after " + RecordsText(); };
    if (Now.State != state)
        return Fail(after() + " the state is " + GameStateName(Now.State) + " with " + SeatName(toPlay) +
                    " to play, not " + GameStateName(state) + " with " + SeatName(turn.Seat));
    if (toPlay != turn.Seat)
        return Fail(after() + ", " + SeatName(toPlay) + " is to play in " + GameStateName(Now.State) + ", not " +
                    SeatName(turn.Seat));
    if (Now.Attacker != Rules.Attacker || Now.Defender != Rules.Defender || Now.Leader != Rules.Leader)
        return Fail(after() + " " + SeatName(Now.Attacker) + " attacks " + SeatName(Now.Defender) +
                    " in the bout led by " + SeatName(Now.Leader) + ", not " + SeatName(Rules.Attacker) + " " +
                    SeatName(Rules.Defender) + " in the bout led by " + SeatName(Rules.Leader));
    if (state == gsThrowIn && Now.ThrowInLeft != Rules.ThrowInLeft)
        return Fail(after() + " " + std::to_string(Now.ThrowInLeft) + " more cards may be thrown in, not " +
                    std::to_string(Rules.ThrowInLeft));
    return true;
}

bool TGameChecker::CheckBoutEnd()
{
    // The defender's decision has cleared the table of the rules state, and
    // CheckDueDone has seen every card of it recorded.
    if (Records.empty())
        return Fail("the end of the bout moved 0 of the " + std::to_string(Last.Counts[hTable]) +
                    " cards of the table");
    if (Took != Rules.Took)
        return Fail("Took says " + std::to_string(Took) + " after the table went to " +
                    (Rules.Took ? std::string("the defender") : std::string("the discard pile")));
    return true;
}

bool TGameChecker::PlanOpeningDeal()
{
    // The opening deal starts at the seat after the last loser, in portions.
    const int leader = IsSeat(LoserBefore) ? (LoserBefore + 1) % SeatCount : 0;
    if (Now.Leader != leader)
        return Fail("the opening deal starts at seat " + std::to_string(Now.Leader) + ", not at seat " +
                    std::to_string(leader));
    Rules.Deal(leader, hNone, ZaRazStart, RecordsOfDeal(Rules, Due));
    return true;
}

void TGameChecker::OpenBout()
{
    if (FirstBout) {
        FirstBout = false;
        Rules.Open(FirstLeader());
    } else {
        Rules.NextBout();
    }
}

int TGameChecker::FirstLeader() const
{
    if (LoserBefore != NoSeat) {
        // The seat after the loser that holds cards; when nobody else does,
        // the seat after the loser all the same, and the game ends at once.
        const int next = NextPlayer(Rules.Seats(), LoserBefore);
        return next >= 0 ? next : (LoserBefore + 1) % SeatCount;
    }
    // The lowest trump in a hand leads; with none in any hand the leader is
    // drawn at random, and any seat will do.
    for (int rank = 0; rank < 9; ++rank) {
        const TCardSet trump = CardBit(static_cast<TCard>(Rules.Trump * 9 + rank));
        for (int seat = 0; seat < SeatCount; ++seat)
            if (Rules.Hands[seat] & trump)
                return seat;
    }
    return IsSeat(Now.Leader) ? Now.Leader : 0;
}

bool TGameChecker::CheckBoutStart()
{
    if (Loser != NoSeat)
        return Fail("a bout opens while Loser is " + std::to_string(Loser));
    if (Rules.Over())
        return Fail("a bout opens though the game is over: " +
                    (Rules.Loser == hNone ? std::string("no seat") : SeatName(Rules.Loser)) + " holds cards");
    if (Now.Leader != Rules.Leader || Now.Attacker != Rules.Leader)
        return Fail("seat " + std::to_string(Now.Attacker) + " opens the bout (leader " +
                    std::to_string(Now.Leader) + "), not seat " + std::to_string(Rules.Leader));
    if (Now.Defender != Rules.Defender)
        return Fail("seat " + std::to_string(Now.Defender) + " defends against seat " +
                    std::to_string(Rules.Leader) + ", not seat " + std::to_string(Rules.Defender));
    return true;
}

bool TGameChecker::CheckGameOver()
{
    if (!Rules.Over()) {
        int holding = 0;
        for (int seat = 0; seat < SeatCount; ++seat)
            holding += Rules.Count(seat) > 0;
        return Fail("the game ended while " + std::to_string(holding) + " seats hold cards");
    }
    if (Loser != Rules.Loser)
        return Fail("the game ended with Loser " + std::to_string(Loser) + " while " +
                    (Rules.Loser == hNone ? std::string("no seat") : "seat " + std::to_string(Rules.Loser)) +
                    " holds cards");
    return true;
}
