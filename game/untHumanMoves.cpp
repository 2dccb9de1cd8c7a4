// The human's side of the engine: what the pending mouse records of the table
// window mean. A move picks the active card and the cursor and keeps the
// hover times; a click is turned into a move by the state; resting the mouse
// long enough acts as a click (the hover check). The window only records the
// mouse, so all of this runs on the game loop, never inside a mouse handler.
#include "game/untGame.h"

#include "game/untClock.h"
#include "game/untWindowOps.h"
#include "settings/untOptions.h"
#include "settings/untOptionsFile.h"

namespace {

// How long the game loop may sleep while a hover period runs. The periods
// count whole seconds, so waking ten times a second lets a due period fire
// within a tenth of a second of its second turning, at no measurable cost.
constexpr int HoverPollMilliseconds = 100;

bool Contains(const TCardHolder* holder, int x, int y)
{
    if (!holder)
        return false;
    const TRect& r = holder->Area;
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

bool IsPile(int area)
{
    return area == hDeck || area == hDiscard;
}

bool IsCard(int card)
{
    return card >= 0 && card < CardCount;
}

// The card's position in the human's hand, -1 when it is not there (no card,
// a card of another holder, or a card flying across the hand).
int HumanPosition(int card)
{
    if (!IsCard(card) || !Gamers[hHuman])
        return -1;
    return Gamers[hHuman]->IndexOf(static_cast<TCard>(card));
}

bool TableEmpty()
{
    return !TableHolder || TableHolder->Count == 0;
}

void ShowCursor(TCursor cursor)
{
    if (CardTable)
        CardTable->SetCursor(cursor);
}

void Highlight(int card)
{
    if (CardTable)
        CardTable->SetHighlight(card);
}

}  // namespace

int HitArea(int x, int y)
{
    if (Contains(Deck.get(), x, y))
        return hDeck;
    if (Contains(Discard.get(), x, y))
        return hDiscard;
    if (Contains(TableHolder.get(), x, y))
        return hTable;
    for (const auto& gamer : Gamers)
        if (Contains(gamer.get(), x, y))
            return gamer->Id;
    return hNone;
}

void TDurak::HandleMouseMove(int card, int x, int y)
{
    const bool overCard = IsCard(card);
    TCursor cursor = TCursor::Default;

    if (overCard && CardSprites[card].Holder == hHuman) {
        const int p = HumanPosition(card);
        // With the hint on, only a card that the current move would accept
        // lights up; a position outside the hand would read as a pass, so it
        // never counts as playable.
        bool playable = !HintBySelecting;
        if (!playable && p >= 0) {
            playable = (State == gsAttack && CanAttack(hHuman, p)) || (State == gsThrowIn && CanThrowIn(hHuman, p)) ||
                       (State == gsDefend && CanDefend(hHuman, p));
        }
        if (playable) {
            cursor = TCursor::HandPoint;
            Highlight(card);
        } else {
            cursor = TCursor::No;
            Highlight(-1);
        }
    } else {
        Highlight(-1);
    }

    const int a = HitArea(x, y);

    // The hover times are kept only while hover clicks are on; with them off
    // no period ever starts, so none can fall due.
    if (AutoOnFly) {
        const std::int32_t t = NowSeconds();
        if (a != HoverArea) {
            HoverArea = static_cast<std::uint8_t>(a);
            AreaSince = t;
            CardSince = -1;
            SameCardSince = -1;
        }
        if (!overCard) {
            CardSince = -1;
            SameCardSince = -1;
        } else {
            if (CardSince == -1)
                CardSince = t;
            if (card != HoverCard || SameCardSince == -1)
                SameCardSince = t;
        }
        HoverCard = static_cast<std::int8_t>(overCard ? card : -1);
    }

    // Where a click would do something now, the cursor says what: the stack
    // over the deck, the table's arrow over its cards, the hand over the pile.
    // A large hand reaches into the table's area; while a move is to be made a
    // click on a card of the hand plays that card wherever it lies (or is
    // refused), so there the hand's own cursor stays. Only the decision to
    // take or discard goes by the area alone, as its click does.
    const bool handCard = HumanPosition(card) >= 0;
    bool clickable = false;
    if ((State == gsAttack || State == gsThrowIn) && Attacker == hHuman)
        clickable = IsPile(a) && !handCard;
    else if (State == gsDefend && Defender == hHuman)
        clickable = a == hTable && overCard && !handCard;
    else if (State == gsDecide && Defender == hHuman)
        clickable = IsPile(a) || (a == hTable && overCard);
    if (clickable) {
        if (a == hDeck)
            cursor = TCursor::MultiDrag;
        else if (a == hTable)
            cursor = TCursor::SizeNS;
        else
            cursor = TCursor::HandPoint;
    }

    ShowCursor(cursor);
}

void TDurak::HandleClick(int card, int x, int y)
{
    const int p = HumanPosition(card);
    const int a = HitArea(x, y);
    const bool overCard = IsCard(card);

    // Outside the human's turn a click means nothing and is not even heard.
    switch (State) {
    case gsAttack:
        if (Attacker != hHuman)
            return;
        if (p >= 0)
            Attack(hHuman, p);
        else if (IsPile(a))
            Attack(hHuman, -1);  // nothing more to add
        else
            PlayEffect(efHodErr);
        return;
    case gsThrowIn:
        if (Attacker != hHuman)
            return;
        if (p >= 0)
            ThrowIn(hHuman, p);
        else if (IsPile(a))
            ThrowIn(hHuman, -1);
        else
            PlayEffect(efHodErr);
        return;
    case gsDefend:
        if (Defender != hHuman)
            return;
        if (p >= 0)
            Defend(hHuman, p);
        else if (a == hTable && overCard)
            Defend(hHuman, -1);  // giving up: the cards on the table are his
        else
            PlayEffect(efHodErr);
        return;
    case gsDecide:
        if (Defender != hHuman)
            return;
        if (IsPile(a))
            TakeOrDiscard(hHuman, false);
        else if (a == hTable && overCard)
            TakeOrDiscard(hHuman, true);
        else
            PlayEffect(efHodErr);
        return;
    default:
        return;
    }
}

bool TDurak::CheckHover()
{
    // Switched off while a period ran: it must not fire later. Forgetting the
    // area too lets the next move start afresh once hover clicks are back on.
    if (!AutoOnFly) {
        HoverArea = NoSeat;
        HoverCard = -1;
        AreaSince = CardSince = SameCardSince = -1;
        return false;
    }
    // Nothing can be due without a running period; the clock is not asked.
    if (AreaSince == -1 && CardSince == -1 && SameCardSince == -1)
        return false;
    const std::int32_t t = NowSeconds();
    // A period that began before midnight has t below its start and stays
    // not due: it never fires.
    const auto due = [t](std::int32_t since) { return since != -1 && t - since >= MouseStopDelay; };
    const bool areaDue = due(AreaSince);
    const bool cardDue = due(CardSince);
    const bool sameCardDue = HoverCard >= 0 && due(SameCardSince);

    // Every due period is used up before anything is played, so that resting
    // on a pile acts once: a new period needs a new move into the area.
    if (areaDue)
        AreaSince = -1;
    if (cardDue)
        CardSince = -1;
    if (sameCardDue)
        SameCardSince = -1;

    const bool selfFly = AutoOnSelfFly && HoverArea == hHuman && sameCardDue;
    switch (State) {
    case gsAttack:
        if (Attacker != hHuman)
            break;
        if (IsPile(HoverArea)) {
            // Resting on a pile over an empty table is no pass; it is ignored
            // rather than answered with the refusal sound.
            if (areaDue && !TableEmpty())
                Attack(hHuman, -1);
        } else if (selfFly) {
            Attack(hHuman, HumanPosition(HoverCard));
        }
        break;
    case gsThrowIn:
        if (Attacker != hHuman)
            break;
        if (IsPile(HoverArea) && areaDue)
            ThrowIn(hHuman, -1);
        else if (selfFly)
            ThrowIn(hHuman, HumanPosition(HoverCard));
        break;
    case gsDefend:
        if (Defender != hHuman)
            break;
        if (HoverArea == hTable && cardDue)
            Defend(hHuman, -1);
        else if (selfFly)
            Defend(hHuman, HumanPosition(HoverCard));
        break;
    case gsDecide:
        if (Defender != hHuman)
            break;
        if (IsPile(HoverArea)) {
            if (areaDue)
                TakeOrDiscard(hHuman, false);
        } else if (HoverArea == hTable && cardDue) {
            TakeOrDiscard(hHuman, true);
        }
        break;
    default:
        break;
    }
    return areaDue || cardDue || sameCardDue;
}

bool TDurak::PassWithEmptyHand()
{
    if (Attacker != hHuman || !Gamers[hHuman] || Gamers[hHuman]->Count > 0)
        return false;
    // Passing is the only move left: do it for him, as a thrower who runs out
    // of cards passes by himself, instead of waiting for a click on the deck.
    if (State == gsAttack && !TableEmpty())
        Attack(hHuman, -1);
    else if (State == gsThrowIn)
        ThrowIn(hHuman, -1);
    else
        return false;
    return true;
}

void TDurak::FollowOptions(const TOptionsChange& change)
{
    ResortHuman();
    CardTable->ApplyTableColor();

    if (GameRunning && change.DealingRulesChanged &&
        CardTable->MessageBox("Вы внесли изменения в правила игры.\rОни не могут быть применены немедленно.\r"
                              "Прервать текущую партию и начать игру заново?",
                              "Изменение правил игры", TMsgIcon::Question,
                              TMsgButtons::YesNoCancel) == TModalResult::Yes) {
        Aborted = true;
        CardTable->NewGameRequested = true;
    }
    // No or Cancel: the game goes on, and its next deal follows the new rules.
}

void TDurak::ResortHuman()
{
    if (State == gsOver || !Gamers[hHuman])
        return;
    // The names on the status line and the labels may have changed with the
    // options just applied.
    SetState(State);
    Gamers[hHuman]->Resort(SortMode);
    if (!CardTable)
        return;
    // Release and frame the active card again, so that its frame follows it
    // to its new place and takes the current frame colour.
    const int active = CardTable->ActiveCard;
    CardTable->SetHighlight(-1);
    CardTable->SetHighlight(active);
}

bool TDurak::HumansTurn() const
{
    return ((State == gsAttack || State == gsThrowIn) && Attacker == hHuman) ||
           ((State == gsDefend || State == gsDecide) && Defender == hHuman);
}

int TDurak::HoverWakeDelay() const
{
    if (!AutoOnFly || !HumansTurn())
        return -1;
    const bool running = AreaSince != -1 || CardSince != -1 || (HoverCard >= 0 && SameCardSince != -1);
    return running ? HoverPollMilliseconds : -1;
}
