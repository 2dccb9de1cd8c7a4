// The computer seats' turn: copy what the acting seat may see into the
// computer players' view, ask the decision that fits the state, and carry
// the answer out with the same moves the human makes. A seat at the
// beginner's level now and then slips from that decision.
#include <algorithm>
#include <chrono>

#include "ai/untAI.h"
#include "base/untClock.h"
#include "engine/untGame.h"
#include "engine/untGameEvents.h"
#include "base/untRandom.h"
#include "base/untWindowOps.h"
#include "base/untOptions.h"

namespace {

void CopyCards(const TCardHolder& holder, std::array<TCard, CardCount>& cards, std::int32_t& count)
{
    std::copy(holder.Cards.begin(), holder.Cards.begin() + holder.Count, cards.begin());
    count = holder.Count;
}

// A card that a beginner reaches for first: lower, and not a trump.
bool Cheaper(TCard a, TCard b)
{
    const bool trumpA = CardSuit(a) == TrumpSuit, trumpB = CardSuit(b) == TrumpSuit;
    if (trumpA != trumpB)
        return trumpB;
    return CardRank(a) < CardRank(b);
}

// The beginner's slips, drawn from the program's random source: a defender
// who could beat gives up one time in five; otherwise, one time in four, the
// cheapest card that may go replaces the card chosen. A pass stays a pass.
// The players' own level never comes here, so its decisions and the random
// sequence of its games stay as they are.
int BeginnersChoice(TGameState state, int seat, int chosen)
{
    if (chosen < 0)
        return chosen;
    if (state == gsDefend && Random(5) == 0) {
        DebugLine("Новичок: не стал отбиваться");
        return -1;
    }
    if (Random(4) != 0)
        return chosen;
    const TGamer& hand = *Gamers[seat];
    int cheapest = -1;
    for (int p = 0; p < hand.Count; ++p) {
        if (MayPlay(state, seat, p) && (cheapest < 0 || Cheaper(hand.Cards[p], hand.Cards[cheapest])))
            cheapest = p;
    }
    if (cheapest < 0 || cheapest == chosen)
        return chosen;
    DebugLine("Новичок: " + CardShortName(hand.Cards[cheapest]) + " вместо " + CardShortName(hand.Cards[chosen]));
    return cheapest;
}

// The decision as the seat's level makes it.
int AtLevel(TGameState state, int seat, int chosen)
{
    return AILevelOf(seat) == ailEasy ? BeginnersChoice(state, seat, chosen) : chosen;
}

}  // namespace

void FillComputerView(std::uint8_t actingSeat)
{
    for (int seat = 0; seat < 3; ++seat)
        HolderCounts[seat] = Gamers[seat]->Count;
    HolderCounts[hDeck] = Deck->Count;
    HolderCounts[hDiscard] = Discard->Count;
    HolderCounts[hTable] = TableHolder->Count;
    CopyCards(*TableHolder, TableCards, TableCount);
    ActingSeat = actingSeat;
    CopyCards(*Gamers[ActingSeat], ActingHand, ActingHandCount);
    // The rules see the view's own copy of the table.
    BoutView = CurrentBout();
    BoutView.Table = std::span<const TCard>(TableCards.data(), static_cast<std::size_t>(TableCount));
}

bool TDurak::ComputerStep()
{
    switch (State) {
    case gsAttack:
    case gsThrowIn:
        if (Attacker == hHuman)
            return false;
        break;
    case gsDefend:
    case gsDecide:
        if (Defender == hHuman)
            return false;
        break;
    case gsTake:
        break;
    default:
        return false;
    }
    // A taking defender decides nothing: the view keeps its acting seat.
    std::uint8_t acting = ActingSeat;
    if (State == gsAttack || State == gsThrowIn)
        acting = Attacker;
    else if (State == gsDefend || State == gsDecide)
        acting = Defender;
    const int level = AILevelOf(acting);
    using TClock = std::chrono::steady_clock;
    const bool timed = DecisionTimesWanted();
    const TClock::time_point start = timed ? TClock::now() : TClock::time_point();
    FillComputerView(acting);
    const TComputerChoice choice = level == ailStrong && State != gsTake ? StrongChoice(acting) : ComputerChoice(acting);
    if (Aborted)
        return true;
    if (timed && State != gsTake)
        TellComputerDecided(acting, level, std::chrono::duration<double, std::milli>(TClock::now() - start).count());
    CarryOut(choice);
    PauseAfterComputerMove();
    return true;
}

TComputerChoice TDurak::ComputerChoice(int seat) const
{
    switch (State) {
    case gsAttack:
        return {AtLevel(State, seat, ChooseAttack(TableHolder->Count == 0, Defender))};
    case gsThrowIn:
        return {AtLevel(State, seat, ChooseThrowIn())};
    case gsDefend:
        return {AtLevel(State, seat, ChooseDefence())};
    case gsDecide:
        return {-1, ChooseTakeOrDiscard()};
    default:  // a taker takes
        return {-1, true};
    }
}

void TDurak::CarryOut(TComputerChoice choice)
{
    switch (State) {
    case gsAttack:
        Attack(Attacker, choice.Position);
        break;
    case gsThrowIn:
        ThrowIn(Attacker, choice.Position);
        break;
    case gsDefend:
        Defend(Defender, choice.Position);
        break;
    case gsDecide:
    case gsTake:
        TakeOrDiscard(Defender, choice.Take);
        break;
    default:  // no computer acts outside a bout in play
        break;
    }
}

void TDurak::PauseAfterComputerMove()
{
    // Off by default, and then the clock is not even asked: the simulator
    // and the tests play on at full speed.
    if (ComputerPause <= 0 || !CardTable)
        return;
    constexpr std::int32_t MillisecondsPerDay = 86400000;
    const std::int32_t start = NowMilliseconds();
    // The window sleeps until an event or the end of the wait; an event
    // (a mouse move, a repaint) only shortens one wait, so the time left is
    // measured again after each.
    while (!Aborted) {
        std::int32_t elapsed = NowMilliseconds() - start;
        if (elapsed < 0)  // the pause ran over midnight
            elapsed += MillisecondsPerDay;
        const std::int32_t left = ComputerPause - elapsed;
        if (left <= 0)
            return;
        CardTable->WaitForEvents(left);
    }
}
