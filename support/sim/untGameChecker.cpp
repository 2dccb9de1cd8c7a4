// The rule checker's view of the states the engine shows: the snapshot of
// where every card lies, the cross-check of the cards moved since the last
// state with the moves recorded, the change of state those moves stand for,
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
