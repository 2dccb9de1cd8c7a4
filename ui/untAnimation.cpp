/*
 * Each card's sprite in CardSprites holds its flags, place, holder and move and turn counters, and
 * this class turns changes of place or face into frames. SetCardPlace records the new state and
 * starts a move through StartMove or a turn through StartFlip, each of which calls StartTimer. On
 * every timer tick Frame runs AnimateCard for each shown card that is moving or turning; that
 * advances the counters, marks the old and new areas dirty on the picture and asks for the card's
 * image to be rebuilt. Busy reports whether any sprite still has a move or turn flag set.
 */
#include "ui/untAnimation.h"

#include <cmath>
#include <utility>

#include "base/untOptions.h"

TCardAnimator::TCardAnimator(TTablePicture& picture, std::function<void(int)> rebuildImage,
                             std::function<void()> startTimer)
    : Picture(picture), RebuildImage(std::move(rebuildImage)), StartTimer(std::move(startTimer))
{
}

void TCardAnimator::SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder)
{
    TCardSprite& s = CardSprites[card];
    // The holder is stored before the early return, so it changes even when the flags and place do
    // not.
    if (holder != hNone)
        s.Holder = holder;
    if (flags == s.Flags && place == s.Place)
        return;
    if (s.Flags & sfShown)
        Picture.AddDirtyRect(s.Place);
    // A card with an empty place has never been placed, so its first face is shown without a turn.
    const bool turn = ((s.Flags ^ flags) & sfFaceDown) && !s.Place.IsEmpty();
    s.Flags = flags;
    if (s.Place.IsEmpty())
        s.Place = place;  // the first placement shows the card at once
    if (s.Flags & sfShown) {
        if (turn) {
            // The face changes halfway through the turn.
            s.Flags ^= sfFaceDown;
            StartFlip(card);
        }
        Picture.AddDirtyRect(s.Place);
    }
    RebuildImage(card);
    // On a first placement Place was just set to place, so no move starts.
    if (!(s.Place == place)) {
        s.Flags |= sfMoving;
        StartMove(card, place.Left, place.Top);
    }
}

void TCardAnimator::StartMove(TCard card, int x, int y)
{
    TCardSprite& s = CardSprites[card];
    if (x == s.Place.Left && y == s.Place.Top)
        return;
    // A hidden card is not animated: it jumps to the target, or stays where it is when lifted.
    if (!(s.Flags & sfShown)) {
        if (!(s.Flags & sfLifted))
            MoveRectTo(s.Place, x, y);
        s.Flags &= ~(sfMoving | sfLifted);
        return;
    }
    Picture.AddDirtyRect(s.Place);
    s.StartX = s.Place.Left;
    s.StartY = s.Place.Top;
    s.TargetX = x;
    s.TargetY = y;
    const double dx = s.TargetX - s.StartX, dy = s.TargetY - s.StartY;
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    // For example d = 300, MoveVelocity = 600, FrameTime = 20 gives 300*1000/600/20 = 25 frames; a
    // short move can round down to 0.
    s.Steps = MoveVelocity > 0 && FrameTime > 0 ? d * 1000 / MoveVelocity / FrameTime : 0;
    s.Step = 0;
    if (s.Steps == 0) {
        if (!(s.Flags & sfLifted))
            MoveRectTo(s.Place, x, y);
        s.Flags &= ~(sfMoving | sfLifted);
    }
    Picture.AddDirtyRect(s.Place);
    StartTimer();
}

void TCardAnimator::StartFlip(TCard card)
{
    TCardSprite& s = CardSprites[card];
    if (!(s.Flags & sfShown))
        return;
    s.FlipStep = 0;
    s.Flags |= sfFlipping;
    StartTimer();
}

void TCardAnimator::AnimateCard(TCard card)
{
    TCardSprite& s = CardSprites[card];
    const TRect old = s.Place;
    if (s.Flags & sfMoving) {
        // With AnimateMoving off, the move ends in a single frame.
        s.Step = AnimateMoving ? s.Step + 1 : s.Steps;
        if (s.Step >= s.Steps) {
            if (s.Flags & sfLifted) {
                // The top of the jump: the way back begins at once.
                s.Flags &= ~sfLifted;
                s.Step = 1;
                std::swap(s.StartX, s.TargetX);
                std::swap(s.StartY, s.TargetY);
            } else {
                s.Step = s.Steps;
                s.Flags &= ~(sfMoving | sfLifted);
            }
        }
        const int steps = s.Steps > 0 ? s.Steps : 1;  // a move always has a frame
        // Integer interpolation: start 100, target 400, step 5 of 25 gives 100 + 300*5/25 = 160.
        MoveRectTo(s.Place, s.StartX + (s.TargetX - s.StartX) * s.Step / steps,
                   s.StartY + (s.TargetY - s.StartY) * s.Step / steps);
    }
    if (s.Flags & sfFlipping) {
        if (AnimatePerevorot) {
            ++s.FlipStep;
            const int half = mIntTrans / 2;
            // With mIntTrans = 1 the half is 0, so the face changes on the first and only frame.
            if (s.FlipStep == (half > 0 ? half : mIntTrans))
                s.Flags ^= sfFaceDown;
        } else {
            s.Flags ^= sfFaceDown;
            s.FlipStep = mIntTrans;
        }
        RebuildImage(card);
        if (s.FlipStep >= mIntTrans)
            s.Flags &= ~sfFlipping;
    }
    // Overlapping areas are marked as one union so the area is not repainted twice.
    if (Intersects(old, s.Place)) {
        Picture.AddDirtyRect(Union(old, s.Place));
    } else {
        Picture.AddDirtyRect(old);
        Picture.AddDirtyRect(s.Place);
    }
}

bool TCardAnimator::Frame()
{
    bool animated = false;
    for (int card = 0; card < CardCount; ++card) {
        const std::uint16_t flags = CardSprites[card].Flags;
        // Only shown cards are advanced.
        if ((flags & sfShown) && (flags & (sfMoving | sfFlipping))) {
            AnimateCard(static_cast<TCard>(card));
            animated = true;
        }
    }
    return animated;
}

bool TCardAnimator::Busy() const
{
    for (const TCardSprite& s : CardSprites)
        if (s.Flags & (sfMoving | sfFlipping))
            return true;
    return false;
}
