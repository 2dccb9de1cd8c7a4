// The computer seats' turn: copy what the acting seat may see into the
// computer players' view, ask the decision that fits the state, and give it
// to the game loop as the seat's move, checked and made as the human's. A
// seat at the beginner's level now and then slips from that decision.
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
    for (int seat = 0; seat < SeatCount; ++seat)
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
    if (State < gsAttack || State > gsTake)
        return false;
    const TTurn turn = Position.Turn();
    if (turn.Role != TRole::Take && !SourceOf(turn.Seat).IsComputer())
        return false;
    TakeTurns();
    return true;
}

std::optional<TMove> TComputerSource::NextMove(const TSeenGame&, TTurn turn)
{
    return CardGame.ComputerMove(turn.Seat);
}

std::optional<TMove> TDurak::ComputerMove(int seat)
{
    const std::uint8_t acting = static_cast<std::uint8_t>(seat);
    const int level = AILevelOf(acting);
    using TClock = std::chrono::steady_clock;
    const bool timed = DecisionTimesWanted();
    const TClock::time_point start = timed ? TClock::now() : TClock::time_point();
    FillComputerView(acting);
    const TComputerChoice choice = level == ailStrong ? StrongChoice(acting) : ComputerChoice(acting);
    if (Aborted)
        return std::nullopt;
    if (timed)
        TellComputerDecided(acting, level, std::chrono::duration<double, std::milli>(TClock::now() - start).count());
    if (State == gsDecide)
        return TMove{acting, choice.Take ? TMoveKind::Take : TMoveKind::Discard};
    return HandMove(acting, choice.Position);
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
