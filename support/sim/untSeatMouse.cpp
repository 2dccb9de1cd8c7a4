/*
 * Drives seat 0 through the engine as a mouse would. On an event pass, OnEvents picks a move by
 * one of three policies: the first playable card, a random choice, or the computer player's
 * choice. It then finds a spot where a click means that move, and posts a mouse move there. On a
 * later pass, with no move made meanwhile, it clicks that spot. The phases together with
 * MovesAtPhase keep this order and tell when a click did nothing. With Checking on, ExpectHint and
 * ExpectGlanceHint compare the headless table's cursor and active card with what the spot should
 * show, and StateShown checks that the engine made the move the click meant. Fail stores any
 * mismatch in Problem and returns false.
 */
#include "support/sim/untSeatMouse.h"

#include <algorithm>

#include "ai/untAI.h"
#include "base/untCodePage.h"
#include "engine/untGame.h"
#include "engine/untHeadlessTable.h"
#include "support/sim/untGameChecker.h"

namespace {

// The part of the card's row through y that no card painted above it hides,
// as far as the cards that overlap its edges tell: a neighbour painted above
// covers either its right part (the next card of a row) or its left part.
TRect VisibleStrip(TCard card)
{
    // The strip starts as the card's whole sprite rectangle and is narrowed from there.
    TRect strip = CardSprites[card].Place;
    // Only the middle row is looked at, so a card above that crosses other rows only is not
    // counted.
    const int y = (strip.Top + strip.Bottom) / 2;
    // The cards after this one in DrawOrder are taken as the ones painted above it.
    const auto above = std::find(DrawOrder.begin(), DrawOrder.end(), card) + 1;
    for (auto it = above; it != DrawOrder.end(); ++it) {
        const TCardSprite& sprite = CardSprites[*it];
        const TRect& r = sprite.Place;
        // Hidden sprites are skipped, as are sprites that miss the row or do not overlap the strip
        // sideways.
        if (!(sprite.Flags & sfShown) || y < r.Top || y >= r.Bottom || r.Right <= strip.Left ||
            r.Left >= strip.Right)
            continue;
        // With a strip from 100 to 180, a card above at 150..230 starts inside it and the strip
        // becomes 100..150. A card at 60..120 starts left of it and the strip becomes 120..180.
        if (r.Left > strip.Left)
            strip.Right = std::min(strip.Right, r.Left);
        else
            strip.Left = std::max(strip.Left, r.Right);
    }
    return strip;
}

// Names a cursor for the failure messages.
const char* CursorName(TCursor cursor)
{
    switch (cursor) {
    case TCursor::Default:
        return "the arrow";
    case TCursor::HandPoint:
        return "the pointing hand";
    case TCursor::No:
        return "the no-entry sign";
    case TCursor::MultiDrag:
        return "the stack of pages";
    case TCursor::SizeNS:
        return "the double arrow";
    case TCursor::AppStart:
        return "the busy arrow";
    }
    return "?";
}

}  // namespace

TClick TSeatMouse::MeantClick(TAim aim)
{
    // The deck, the discard pile and a table card each stand for one of two moves, chosen by
    // whether the state is gsDecide.
    const bool deciding = CardGame.State == gsDecide;
    switch (aim) {
    case TAim::HandCard:
        return TClick::PlayCard;
    case TAim::Deck:
    case TAim::DiscardPile:
        return deciding ? TClick::Discard : TClick::Pass;
    case TAim::TableCard:
        return deciding ? TClick::Take : TClick::GiveUp;
    }
    return TClick::None;
}

bool TSeatMouse::Fail(std::string text)
{
    Problem = std::move(text);
    return false;
}

// Leaves a mouse move over the aimed spot for the engine, as the window does.
void TSeatMouse::PostMove(const TIntent& intent)
{
    CardGame.MoveCause = TPointerCause::Pointer;
    CardGame.MoveCardAt = static_cast<std::int8_t>(intent.CardAt);
    CardGame.MoveX = intent.X;
    CardGame.MoveY = intent.Y;
    CardGame.MovePending = true;
}

bool TSeatMouse::OnEvents(std::int64_t moves)
{
    // Out of seat 0's turn the phase resets, so its next turn starts with a fresh choice and no
    // click is left to check.
    if (!CardGame.HumansTurn()) {
        Phase = TPhase::Idle;
        AwaitingMove = false;
        return true;
    }
    // The engine takes one record of each kind at a time; wait until it has
    // handled the last one.
    if (CardGame.MovePending || CardGame.ClickPending)
        return true;

    // The click has been handled and the move count is still the one noted when the mouse move was
    // posted, so the click changed nothing.
    if (Phase == TPhase::Clicked && moves == MovesAtPhase) {
        return Fail("seat 0 clicked " +
                    (Intent.Card >= 0 ? CardText(static_cast<TCard>(Intent.Card)) + " (" +
                                            std::to_string(Intent.Card) + ")"
                                      : std::string("no card")) +
                    " at (" + std::to_string(Intent.X) + ", " + std::to_string(Intent.Y) + ") in " +
                    GameStateName(CardGame.State) + " and nothing happened");
    }
    if (Phase == TPhase::Moved && moves == MovesAtPhase) {
        // The mouse rests on the spot: check what the player sees, then click.
        if (Checking && !ExpectHint())
            return false;
        // ClickCardAt carries the card Aim found under the spot, the same one the mouse move
        // reported.
        CardGame.ClickCardAt = static_cast<std::int8_t>(Intent.CardAt);
        CardGame.ClickX = Intent.X;
        CardGame.ClickY = Intent.Y;
        CardGame.ClickPending = true;
        Phase = TPhase::Clicked;
        Clicked = true;
        AwaitingMove = true;
        // These snapshots from before the click are what StateShown compares the engine's result
        // with.
        ClickState = CardGame.State;
        HandCount = Gamers[hHuman]->Count;
        DiscardCount = Discard->Count;
        return true;
    }

    // The glance's mouse move has been handled with no move in between. Its hint is checked here,
    // and the pass then goes on to choose the real move.
    if (Phase == TPhase::Glanced && moves == MovesAtPhase && Checking && !ExpectGlanceHint())
        return false;
    // Only the random policy glances, on about half of its idle passes, and only while checking
    // with cards in hand.
    if (Phase == TPhase::Idle && Policy == TSeatPolicy::Random && Checking && Gamers[hHuman]->Count > 0 &&
        Random.Next(2) == 0) {
        // On its way the mouse passes over some card of the hand, playable
        // or not; the hint must tell which.
        TIntent glance;
        glance.Aim = TAim::HandCard;
        glance.Card = Gamers[hHuman]->Cards[Random.Next(Gamers[hHuman]->Count)];
        if (!Aim(glance))
            return false;
        GlancedCard = glance.Card;
        PostMove(glance);
        Phase = TPhase::Glanced;
        MovesAtPhase = moves;
        return true;
    }

    // Reached from Idle, from Glanced, or after a move followed a mouse move or a click; each case
    // starts a fresh choice.
    if (!Choose(Intent))
        return false;
    PostMove(Intent);
    Phase = TPhase::Moved;
    MovesAtPhase = moves;
    return true;
}

bool TSeatMouse::StateShown()
{
    // Only a move made while the click is being handled is the click's.
    if (!AwaitingMove || !CardGame.ClickPending || !Checking)
        return true;
    // Cleared first so each click is checked once, even when it fails.
    AwaitingMove = false;
    const TGameState state = CardGame.State;
    bool meant = true;
    switch (Intent.Aim) {
    case TAim::HandCard: {
        // Played onto the table, or thrown in: over the table into the
        // defender's hand.
        const TCard card = static_cast<TCard>(Intent.Card);
        // A played card is taken to be the top card of the table.
        const bool onTable = TableHolder->Count > 0 && TableHolder->Cards[TableHolder->Count - 1] == card;
        // In gsThrowIn the card goes to the defender, so it is looked for in the defender's hand.
        const bool thrownIn = ClickState == gsThrowIn && IsSeat(Defender) && Gamers[Defender]->IndexOf(card) >= 0;
        // In either case the card must have left seat 0's hand.
        meant = Gamers[hHuman]->IndexOf(card) < 0 && (ClickState == gsThrowIn ? thrownIn : onTable);
        break;
    }
    // With DiscardCount 12 at the click, a discard that leaves 12 cards on the pile fails. A pass
    // must leave seat 0's hand count unchanged.
    case TAim::Deck:
    case TAim::DiscardPile:
        if (ClickState == gsDecide)  // the table goes to the discard pile
            meant = !Took && TableHolder->Count == 0 && Discard->Count > DiscardCount;
        else if (ClickState == gsAttack)  // a pass
            meant = (state == gsAttack || state == gsDecide) && Gamers[hHuman]->Count == HandCount;
        else
            meant = (state == gsThrowIn || state == gsTake) && Gamers[hHuman]->Count == HandCount;
        break;
    // In gsDecide a take must clear the table into seat 0's hand. Giving up must leave the hand
    // count as it was and reach gsThrowIn or gsTake.
    case TAim::TableCard:
        if (ClickState == gsDecide)  // a take
            meant = Took && TableHolder->Count == 0 && Gamers[hHuman]->Count > HandCount;
        else  // giving up
            meant = (state == gsThrowIn || state == gsTake) && Gamers[hHuman]->Count == HandCount;
        break;
    }
    if (!meant)
        return Fail(DescribeClick() + " in " + GameStateName(ClickState) + " and the engine went to " +
                    GameStateName(state) + " with another move than the click means");
    return true;
}

std::string TSeatMouse::DescribeClick() const
{
    std::string what;
    switch (Intent.Aim) {
    case TAim::HandCard:
        what = CardText(static_cast<TCard>(Intent.Card));
        break;
    case TAim::Deck:
        what = "the deck";
        break;
    case TAim::DiscardPile:
        what = "the discard pile";
        break;
    case TAim::TableCard:
        what = CardText(static_cast<TCard>(Intent.Card)) + " on the table";
        break;
    }
    return "seat 0 clicks " + what + " at (" + std::to_string(Intent.X) + ", " + std::to_string(Intent.Y) + ")";
}

bool TSeatMouse::Choose(TIntent& intent)
{
    // Reset so that no field of the last intent carries over.
    intent = TIntent{};
    const bool randomSpot = Policy == TSeatPolicy::Random;
    if (CardGame.State == gsDecide) {
        if (ChooseTake()) {
            intent.Aim = TAim::TableCard;
            // The random policy clicks any card of the table; the other policies click the top
            // one, at Count - 1.
            intent.Card = TableHolder->Cards[randomSpot ? Random.Next(TableHolder->Count) : TableHolder->Count - 1];
        } else {
            // A nonzero Random.Next(2) picks the discard pile, so each spot is used about half the
            // time.
            intent.Aim = randomSpot && Random.Next(2) ? TAim::DiscardPile : TAim::Deck;
        }
        return Aim(intent);
    }
    // A result of -1 means no card to play: a pass, or giving up in gsDefend.
    const int position = ChoosePosition();
    if (position >= 0) {
        intent.Aim = TAim::HandCard;
        intent.Card = Gamers[hHuman]->Cards[position];
    } else if (CardGame.State == gsDefend) {
        // Giving up: a click on a card of the table.
        intent.Aim = TAim::TableCard;
        intent.Card = TableHolder->Cards[randomSpot ? Random.Next(TableHolder->Count) : TableHolder->Count - 1];
    } else {
        // Passing: a click on the deck or the discard pile.
        intent.Aim = randomSpot && Random.Next(2) ? TAim::DiscardPile : TAim::Deck;
    }
    return Aim(intent);
}

int TSeatMouse::ChoosePosition()
{
    switch (Policy) {
    case TSeatPolicy::First:
        return FirstPlayable();
    case TSeatPolicy::Random:
        // HumanMayPlay(-1) tells whether seat 0 may play no card, which lets RandomPlayable pass.
        return RandomPlayable(CardGame.HumanMayPlay(-1));
    case TSeatPolicy::AI:
        return AIPosition();
    }
    return -1;
}

bool TSeatMouse::ChooseTake()
{
    switch (Policy) {
    case TSeatPolicy::First:
        return false;
    case TSeatPolicy::Random:
        return Random.Next(2) == 1;
    case TSeatPolicy::AI:
        return AITake();
    }
    return false;
}

int TSeatMouse::FirstPlayable()
{
    const int count = Gamers[hHuman]->Count;
    for (int p = 0; p < count; ++p)
        if (CardGame.HumanMayPlay(p))
            return p;
    return -1;
}

int TSeatMouse::RandomPlayable(bool mayPass)
{
    // CardCount bounds the hand, so legal has room for every position.
    std::array<int, CardCount> legal{};
    int n = 0;
    const int count = Gamers[hHuman]->Count;
    for (int p = 0; p < count; ++p)
        if (CardGame.HumanMayPlay(p))
            legal[n++] = p;
    // With playable cards and passing allowed, it passes one time in four. With no playable card
    // it always returns -1.
    if (n == 0 || (mayPass && Random.Next(4) == 0))
        return -1;
    return legal[Random.Next(n)];
}

int TSeatMouse::AIPosition()
{
    // What the engine's computer step shows a computer player before it
    // decides, with seat 0 as the acting seat.
    FillComputerView(hHuman);
    switch (CardGame.State) {
    case gsAttack:
        // Tells the attack choice whether the table is empty and which seat defends.
        return ChooseAttack(TableHolder->Count == 0, Defender);
    case gsThrowIn:
        return ChooseThrowIn();
    case gsDefend:
        return ChooseDefence();
    // Other states have no card to choose, so seat 0 passes or gives up.
    default:
        return -1;
    }
}

bool TSeatMouse::AITake()
{
    FillComputerView(hHuman);
    return ChooseTakeOrDiscard();
}

bool TSeatMouse::Aim(TIntent& intent)
{
    TRect region;
    // A card of the hand is aimed at where it is the card under the mouse
    // (a glance at it may come in any state); any other spot where a click
    // means the move chosen.
    const TClick meant = MeantClick(intent.Aim);
    // The card under the spot last tried, which is the spot chosen.
    int lastCard = -1;
    // fits also writes the card under each spot it tries into lastCard, so after the search
    // lastCard holds the card under the chosen spot.
    auto fits = [&intent, meant, &lastCard](int x, int y) {
        const int card = lastCard = CardAt(x, y);
        if (intent.Aim == TAim::HandCard)
            return card == intent.Card;
        // For the other aims, the engine's own ClickAt decides what a click at (x, y) would mean.
        return CardGame.ClickAt(card, x, y) == meant;
    };
    switch (intent.Aim) {
    case TAim::HandCard:
        region = VisibleStrip(static_cast<TCard>(intent.Card));
        break;
    case TAim::Deck:
        region = Deck->Area;
        break;
    case TAim::DiscardPile:
        region = Discard->Area;
        break;
    case TAim::TableCard:
        // Only the part of the card inside the table's area is aimed at.
        region = Intersection(CardSprites[intent.Card].Place, TableHolder->Area);
        break;
    }

    bool found = false;
    if (!region.IsEmpty()) {
        // The random policy first tries up to 8 random spots of the region.
        if (Policy == TSeatPolicy::Random) {
            for (int attempt = 0; attempt < 8 && !found; ++attempt) {
                intent.X = region.Left + Random.Next(region.Width());
                intent.Y = region.Top + Random.Next(region.Height());
                found = fits(intent.X, intent.Y);
            }
        }
        if (!found) {
            // The other policies, and the random one after 8 misses, try the region's centre.
            intent.X = (region.Left + region.Right) / 2;
            intent.Y = (region.Top + region.Bottom) / 2;
            found = fits(intent.X, intent.Y);
        }
    }
    if (!found) {
        // Search the whole card or area for a spot that works.
        const TRect whole = intent.Aim == TAim::HandCard || intent.Aim == TAim::TableCard
                                ? CardSprites[intent.Card].Place
                                : region;
        // Every second pixel of every second row is tried, so a 72 by 96 rectangle gives 36 by 48
        // spots, 1728 in all.
        for (int y = whole.Top; y < whole.Bottom && !found; y += 2)
            for (int x = whole.Left; x < whole.Right && !found; x += 2)
                if (fits(x, y)) {
                    intent.X = x;
                    intent.Y = y;
                    found = true;
                }
    }
    if (!found) {
        // Indexed by the aim's value, so the texts must stay in the order of TAim's enumerators.
        static constexpr const char* aims[] = {"the card", "the deck", "the discard pile", "a card of the table"};
        return Fail("no spot of the table lets seat 0 click " + std::string(aims[static_cast<int>(intent.Aim)]) +
                    (intent.Card >= 0 ? " " + std::to_string(intent.Card) : std::string()));
    }
    intent.CardAt = lastCard;
    return true;
}

bool TSeatMouse::ExpectGlanceHint()
{
    // Without a headless table there is no cursor to read, so the check passes.
    const auto* table = dynamic_cast<const THeadlessTable*>(CardTable);
    if (!table)
        return true;
    const int position = Gamers[hHuman]->IndexOf(static_cast<TCard>(GlancedCard));
    // Without HintBySelecting, every glanced card is expected to show as playable.
    const bool playable = !HintBySelecting || (position >= 0 && CardGame.HumanMayPlay(position));
    // A playable card must be the active card under the pointing hand. Otherwise there is no
    // active card (-1) and the cursor is the no-entry sign.
    const int active = playable ? GlancedCard : -1;
    const TCursor cursor = playable ? TCursor::HandPoint : TCursor::No;
    if (table->Cursor != cursor || table->ActiveCard != active)
        return Fail("with the mouse over " + CardText(static_cast<TCard>(GlancedCard)) + ", which " +
                    (playable ? "may" : "may not") + " be played in " + GameStateName(CardGame.State) +
                    ", the cursor is " + CursorName(table->Cursor) + " and the active card " +
                    std::to_string(table->ActiveCard));
    return true;
}

bool TSeatMouse::ExpectHint()
{
    const auto* table = dynamic_cast<const THeadlessTable*>(CardTable);
    if (!table)
        return true;
    // At the resting spot, a hand card must be active under the pointing hand. The deck shows
    // MultiDrag, a table card SizeNS and the discard pile the pointing hand, each with no active
    // card.
    TCursor cursor = TCursor::HandPoint;
    int active = -1;
    switch (Intent.Aim) {
    case TAim::HandCard:
        active = Intent.Card;
        break;
    case TAim::Deck:
        cursor = TCursor::MultiDrag;
        break;
    case TAim::DiscardPile:
        break;
    case TAim::TableCard:
        cursor = TCursor::SizeNS;
        break;
    }
    if (table->Cursor != cursor || table->ActiveCard != active)
        return Fail("with the mouse at (" + std::to_string(Intent.X) + ", " + std::to_string(Intent.Y) +
                    ") in " + GameStateName(CardGame.State) + " the cursor is " + CursorName(table->Cursor) +
                    " and the active card " + std::to_string(table->ActiveCard) + "; expected " +
                    CursorName(cursor) + " and " + std::to_string(active));
    return true;
}
