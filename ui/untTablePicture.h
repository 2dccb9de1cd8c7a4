// The off-screen picture of the table area. Whoever changes a card's look or
// place records the areas to repaint; FlushTable repaints exactly those
// areas into the picture (the table colour first, then the shown cards in
// painting order) and hands each to the window to be shown at once. The
// window's own paint events only copy from the picture. At most ten areas
// are kept: a new area merges with the latest ones it overlaps, and an
// eleventh turns the next repaint into a full one.
#pragma once

#include <QImage>
#include <array>
#include <functional>

#include "game/untTypes.h"
#include "settings/untOptions.h"

class TTablePicture {
public:
    QImage TableImage;
    // Slot 0: the area being shown; slots 1 .. DirtyCount: areas to repaint.
    std::array<TRect, 11> DirtyRects{};
    int DirtyCount = 0;
    bool FullRedraw = false;
    bool Flushing = false;

    void Create(int width, int height);
    void AddDirtyRect(const TRect& rect);
    // Repaints the recorded areas with the given card images (black made
    // transparent) and calls show with each repainted area, in table
    // coordinates, before going on to the next.
    void FlushTable(TColor tableColor, const std::array<QImage, CardCount>& images,
                    const std::function<void(const TRect&)>& show);
};
