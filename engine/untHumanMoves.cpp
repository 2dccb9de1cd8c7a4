// The human's side of the engine: what the pending mouse records of the table
// window mean. What a click means on each spot in each state is written once
// (ClickMeaning); the mouse move shows it (the active card and the cursor)
// and keeps the hover times, a click carries it out, and resting the mouse
// long enough acts as a click there (the hover check). Only the pointer
// moving starts a rest; a click uses up the rest it was made in, and the
// pointer leaving the window ends every rest. The window only
// records the mouse, so all of this runs on the game loop, never inside a
// mouse handler. The countdown of the period running now, for the ring the
// window draws at the pointer, comes from the same decision as the hover
// check itself. Following changed options ends the file.
#include "base/untSound.h"
#include "engine/untGame.h"
#include "base/untTexts.h"

#include <algorithm>
#include <array>

#include "base/untClock.h"
#include "engine/untGameLog.h"
#include "base/untWindowOps.h"
#include "base/untOptions.h"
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

TClick ClickMeaning(TGameState state, bool humanAttacks, bool humanDefends, int handPosition, int area,
                    bool overCard)
{
    const bool onTableCard = area == hTable && overCard;
    switch (state) {
    case gsAttack:
    case gsThrowIn:
        if (!humanAttacks)
            return TClick::None;
        if (handPosition >= 0)
            return TClick::PlayCard;
        return IsPile(area) ? TClick::Pass : TClick::Refused;
    case gsDefend:
        if (!humanDefends)
            return TClick::None;
        if (handPosition >= 0)
            return TClick::PlayCard;
        return onTableCard ? TClick::GiveUp : TClick::Refused;
    case gsDecide:
        if (!humanDefends)
            return TClick::None;
        if (IsPile(area))
            return TClick::Discard;
        return onTableCard ? TClick::Take : TClick::Refused;
    default:
        return TClick::None;
    }
}

TClick TDurak::ClickAt(int card, int x, int y) const
{
    return ClickMeaning(State, Attacker == hHuman, Defender == hHuman, HumanPosition(card), HitArea(x, y),
                        IsCard(card));
}

bool TDurak::HumanMayPlay(int position) const
{
    return MayPlay(State, hHuman, position);
}

TCursor TDurak::ChooseCard(int card)
{
    if (!IsCard(card) || CardSprites[card].Holder != hHuman) {
        Highlight(-1);
        return TCursor::Default;
    }
    const int p = HumanPosition(card);
    // With the hint on, only a card that the current move would accept
    // lights up; a position outside the hand would read as a pass, so it
    // never counts as playable.
    const bool playable = !HintBySelecting || (p >= 0 && HumanMayPlay(p));
    Highlight(playable ? card : -1);
    return playable ? TCursor::HandPoint : TCursor::No;
}

void TDurak::ForgetHover()
{
    HoverArea = NoSeat;
    HoverCard = -1;
    AreaSince = CardSince = SameCardSince = -1;
}

void TDurak::HandleMouseMove(int card, int x, int y, TPointerCause cause)
{
    if (cause == TPointerCause::Away) {
        // Nobody is at the mouse: nothing stays chosen, no rest goes on.
        Highlight(-1);
        ForgetHover();
        return;
    }
    if (cause == TPointerCause::Key) {
        // The keys' choice replaces the card the pointer may rest on: a rest
        // would play another card than the one chosen. The pointer's area
        // and its cursor stay as they are.
        ChooseCard(card);
        CardSince = SameCardSince = -1;
        return;
    }

    const bool overCard = IsCard(card);
    TCursor cursor = ChooseCard(card);
    const int a = HitArea(x, y);

    // The hover times are kept only while hover clicks are on; with them off
    // no period ever starts, so none can fall due.
    if (AutoOnFly) {
        const std::int32_t t = NowSeconds();
        const std::int8_t under = static_cast<std::int8_t>(overCard ? card : -1);
        if (cause == TPointerCause::Reread) {
            // The pointer stands still: a card that slid under it, or away
            // from it, has not been rested on. Only a move of the pointer
            // starts a rest on a card.
            if (under != HoverCard)
                CardSince = SameCardSince = -1;
        } else {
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
        }
        HoverCard = under;
    }

    // Where a click would do something besides playing a card, the cursor
    // says what: the stack over the deck, the table's arrow over its cards,
    // the hand over the discard pile. Over a card of the hand that a click
    // would play (a large hand reaches into the table's area), the hand's own
    // cursor stays.
    switch (ClickAt(card, x, y)) {
    case TClick::Pass:
    case TClick::Discard:
        cursor = a == hDeck ? TCursor::MultiDrag : TCursor::HandPoint;
        break;
    case TClick::GiveUp:
    case TClick::Take:
        cursor = TCursor::SizeNS;
        break;
    default:
        break;
    }

    ShowCursor(cursor);
}

void TDurak::HandleClick(int card, int x, int y)
{
    // The player has acted himself: a rest running while he clicked stood
    // for the same choice and must not make a second move for him later. A
    // new rest needs the mouse to come into its area, or over a card, again.
    AreaSince = CardSince = SameCardSince = -1;
    PerformClick(ClickAt(card, x, y), HumanPosition(card));
}

void TDurak::HandleKey(TTableKey key, int card)
{
    // A key acts as the player himself: the rest running meanwhile is used
    // up, as by a click.
    AreaSince = CardSince = SameCardSince = -1;
    int position = -1, area = hNone;
    bool overCard = false;
    switch (key) {
    case TTableKey::PlayCard:
        position = HumanPosition(card);
        if (position < 0)
            return;
        area = hHuman;
        overCard = true;
        break;
    case TTableKey::Deck:
        area = hDeck;
        break;
    case TTableKey::Table:
        if (TableEmpty())
            return;
        area = hTable;
        overCard = true;
        break;
    }
    PerformClick(ClickMeaning(State, Attacker == hHuman, Defender == hHuman, position, area, overCard), position);
}

void TDurak::PerformClick(TClick click, int position)
{
    switch (click) {
    case TClick::None:  // outside the human's turn a click is not even heard
        return;
    case TClick::Refused:
        PlayEffect(efHodErr);
        return;
    case TClick::PlayCard:
    case TClick::Pass:
    case TClick::GiveUp:
        // The card's move in the state (lead, throw-in or cover), or the
        // pass or give-up.
        if (const std::optional<TMove> move = HandMove(hHuman, click == TClick::PlayCard ? position : -1))
            HumanAtWindow.Choose(*move);
        break;
    case TClick::Take:
    case TClick::Discard:
        HumanAtWindow.Choose(TMove{hHuman, click == TClick::Take ? TMoveKind::Take : TMoveKind::Discard});
        break;
    }
    TakeHumanTurn();
}

void TDurak::TakeHumanTurn()
{
    // Only while the person at the window plays seat 0 do his clicks count.
    if (&SourceOf(hHuman) != &HumanAtWindow || Position.Turn().Seat != hHuman) {
        HumanAtWindow.Forget();
        return;
    }
    if (const std::optional<TMove> move = HumanAtWindow.NextMove(SeenBy(hHuman), Position.Turn()))
        MakeMove(*move);
}

bool TDurak::CheckHover()
{
    // Switched off while a period ran: it must not fire later. Forgetting the
    // area too lets the next move start afresh once hover clicks are back on.
    if (!AutoOnFly) {
        ForgetHover();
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

    PerformClick(HoverAction(areaDue, cardDue, sameCardDue).Click, HumanPosition(HoverCard));
    return areaDue || cardDue || sameCardDue;
}

TDurak::THoverAction TDurak::HoverAction(bool areaCounts, bool cardCounts, bool sameCardCounts) const
{
    // A period acts as a click on its spot: resting on a pile as a click on
    // the pile, on the table's cards as a click on one of them, on the same
    // card of the hand (when that is switched on) as a click on it. A card
    // of a large hand reaches into the table's area: resting on it is
    // resting on that card, wherever it lies, and never gives up or takes.
    THoverAction action;
    const int position = HumanPosition(HoverCard);
    const bool humanAttacks = Attacker == hHuman;
    const bool humanDefends = Defender == hHuman;
    if (position >= 0 || HoverArea == hHuman) {
        if (AutoOnSelfFly && sameCardCounts)
            action = {ClickMeaning(State, humanAttacks, humanDefends, position, hHuman, true),
                      THoverPeriod::SameCard};
    } else if (IsPile(HoverArea) && areaCounts) {
        action = {ClickMeaning(State, humanAttacks, humanDefends, -1, HoverArea, false), THoverPeriod::Area};
    } else if (HoverArea == hTable && cardCounts) {
        action = {ClickMeaning(State, humanAttacks, humanDefends, -1, hTable, true), THoverPeriod::Card};
    }
    // A rest is no click the player chose: where a click would be refused,
    // or would pass over an empty table, resting does nothing, without the
    // refusal sound.
    const bool passOverEmptyTable = action.Click == TClick::Pass && State == gsAttack && TableEmpty();
    if (action.Click == TClick::Refused || action.Click == TClick::None || passOverEmptyTable)
        return {};
    return action;
}

THoverCountdown TDurak::HoverCountdown() const
{
    THoverCountdown countdown;
    if (!AutoOnFly)
        return countdown;
    const THoverAction action =
        HoverAction(AreaSince != -1, CardSince != -1, HoverCard >= 0 && SameCardSince != -1);
    if (action.Period == THoverPeriod::None)
        return countdown;
    const std::int32_t since = action.Period == THoverPeriod::Area   ? AreaSince
                               : action.Period == THoverPeriod::Card ? CardSince
                                                                     : SameCardSince;
    // The period falls due when the seconds of the day reach its start plus
    // the delay, that is at the start of that second.
    const std::int32_t now = NowMilliseconds();
    // Begun before midnight, or due only after it, it never falls due (see
    // CheckHover): nothing to count down.
    constexpr std::int32_t LastSecondOfDay = 86399;
    if (now < since * 1000 || since + MouseStopDelay > LastSecondOfDay)
        return countdown;
    const std::int64_t due = (static_cast<std::int64_t>(since) + MouseStopDelay) * 1000;
    countdown.Running = true;
    countdown.Click = action.Click;
    countdown.Card = action.Click == TClick::PlayCard ? HoverCard : -1;
    countdown.MillisecondsLeft = static_cast<int>(std::max<std::int64_t>(due - now, 0));
    return countdown;
}

std::string HoverWord(TClick click, int card)
{
    switch (click) {
    case TClick::Pass:
        return Tr("HoverWord", "Пас");
    case TClick::Discard:
        return Tr("HoverWord", "Бито");
    case TClick::Take:
        return Tr("HoverWord", "Беру");
    case TClick::GiveUp:
        return Tr("HoverWord", "Сдаюсь");
    case TClick::PlayCard:
        return IsCard(card) ? CardDisplayName(static_cast<TCard>(card)) : std::string();
    case TClick::None:
    case TClick::Refused:
        break;
    }
    return {};
}

void TDurak::FollowOptions(const TOptionsChange& change)
{
    // The language first: the status line and the labels are composed
    // anew below, and must be in the language just chosen.
    CardTable->FollowLanguage();
    ResortHuman();
    CardTable->ApplyTableColor();

    if (GameRunning && change.DealingRulesChanged &&
        CardTable->MessageBox(Tr("Game", "Вы внесли изменения в правила игры.\rОни не могут быть применены немедленно.\r"
                                 "Прервать текущую партию и начать игру заново?"),
                              Tr("Game", "Изменение правил игры"), TMsgIcon::Question,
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
