// The computer seats' turn: copy what the acting seat may see into the
// computer players' view, ask the decision that fits the state, and carry
// the answer out with the same moves the human makes.
#include <algorithm>

#include "ai/untAI.h"
#include "game/untGame.h"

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
    return true;
}
