// The computer seats' turn: copy what the acting seat may see into the
// computer players' view, ask the decision that fits the state, and carry
// the answer out with the same moves the human makes.
#include <algorithm>

#include "ai/untAI.h"
#include "game/untClock.h"
#include "game/untGame.h"
#include "game/untWindowOps.h"
#include "settings/untOptions.h"

namespace {

void CopyCards(const TCardHolder& holder, std::array<TCard, CardCount>& cards, std::int32_t& count)
{
    std::copy(holder.Cards.begin(), holder.Cards.begin() + holder.Count, cards.begin());
    count = holder.Count;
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
    FillComputerView(acting);
    switch (State) {
    case gsAttack:
        Attack(Attacker, ChooseAttack(TableHolder->Count == 0, Defender));
        break;
    case gsThrowIn:
        ThrowIn(Attacker, ChooseThrowIn());
        break;
    case gsDefend:
        Defend(Defender, ChooseDefence());
        break;
    case gsDecide:
        TakeOrDiscard(Defender, ChooseTakeOrDiscard());
        break;
    case gsTake:
        TakeOrDiscard(Defender, true);
        break;
    default:  // no computer acts outside a bout in play
        break;
    }
    PauseAfterComputerMove();
    return true;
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
