/*
 * Carries out the screenless table's window operations by storing what they would show. Card
 * places go straight into the sprites, message boxes take scripted answers and are recorded, and
 * each reported move is kept and counted against the move bound.
 */
#include "engine/untHeadlessTable.h"

#include "base/untSound.h"
#include "engine/untGame.h"

void THeadlessTable::SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder)
{
    TCardSprite& sprite = CardSprites.at(card);
    // hNone keeps the sprite's present holder; only flags and place change.
    if (holder != hNone)
        sprite.Holder = holder;
    sprite.Flags = flags;
    sprite.Place = place;
}

void THeadlessTable::WaitAnimation()
{
    // Nothing is ever in flight; only let the events in.
    ProcessMessages();
}

void THeadlessTable::SetHighlight(int card)
{
    // Choosing the card already active does nothing, so its jump sound does not repeat.
    if (card == ActiveCard)
        return;
    ActiveCard = static_cast<std::int8_t>(card);
    if (card >= 0 && AnimateSelecting && !(CardSprites.at(card).Flags & sfMoving))
        PlayEffect(efJump);
}

void THeadlessTable::AddDebugLine(const std::string& oemLine)
{
    if (KeepDebug)
        DebugLines.push_back(oemLine);
}

TModalResult THeadlessTable::MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                                        TMsgButtons buttons)
{
    TShownMessage message{text, caption, icon, buttons, TModalResult::Ok};
    if (!Answers.empty()) {
        message.Answer = Answers.front();
        Answers.pop_front();
    } else if (Answerer) {
        message.Answer = Answerer(message);
    } else {
        message.Answer = buttons == TMsgButtons::Ok ? TModalResult::Ok : TModalResult::Cancel;
    }
    Messages.push_back(message);
    return message.Answer;
}

void THeadlessTable::ProcessMessages()
{
    if (OnProcessMessages)
        OnProcessMessages();
}

void THeadlessTable::MoveMade(const TMove& move, const TRulesState&)
{
    Moves.push_back(move);
    // Only the first move past the bound writes OverBound and aborts; with MoveBound 5000, move
    // 5001 does it and later moves just count.
    if (++GameMoves <= MoveBound || MoveBound <= 0 || !OverBound.empty())
        return;
    OverBound = "the game did not end within " + std::to_string(MoveBound) + " moves (move " +
                std::to_string(GameMoves) + " was " + MoveText(move) + "); it was stopped as an abort stops it";
    CardGame.Aborted = true;
}
