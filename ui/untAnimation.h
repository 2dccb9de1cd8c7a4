// Card placement and animation: every change of a card's place becomes a
// move at the set speed, every change of its face a turn of a set number of
// frames in which the card narrows to a line, changes face and widens again.
// A periodic timer of the window drives the frames; this class only knows
// the cards, the areas to repaint and how to ask for a new picture.
#pragma once

#include <cstdint>
#include <functional>

#include "base/untTypes.h"
#include "ui/untTablePicture.h"

class TCardAnimator {
public:
    TCardAnimator(TTablePicture& picture, std::function<void(int card)> rebuildImage,
                  std::function<void()> startTimer);

    // Shows the card at its new place and face: at once at its first
    // placement, otherwise by a move and, when the face changes, a turn.
    void SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder);
    // One frame of every moving or turning card; returns whether any card
    // was animated.
    bool Frame();
    // Some card moves or turns.
    bool Busy() const;

    void StartMove(TCard card, int x, int y);
    void StartFlip(TCard card);
    void AnimateCard(TCard card);

private:
    TTablePicture& Picture;
    std::function<void(int)> RebuildImage;
    std::function<void()> StartTimer;
};
