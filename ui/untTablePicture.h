// The off-screen picture of the table area. Whoever changes a card's look or
// place records the areas to repaint; FlushTable repaints exactly those
// areas into the picture (the table colour first, then the shown cards in
// painting order) and hands each to the window to be shown at once. The
// window's own paint events only copy from the picture. At most ten areas
// are kept: a new area merges with the latest ones it overlaps, and an
// eleventh turns the next repaint into a full one.
//
// The areas are kept in table coordinates whatever the window's size: the
// picture itself may be larger, Scale device pixels to a table pixel, and is
// then painted from card images drawn for that size.
#pragma once

#include <QImage>
#include <array>
#include <functional>

#include "base/untTypes.h"
#include "base/untOptions.h"

class TTablePicture {
public:
    QImage TableImage;
    int Width = 0, Height = 0;  // in table coordinates
    double Scale = 1;           // device pixels per table pixel
    // Slot 0: the area being shown; slots 1 .. DirtyCount: areas to repaint.
    std::array<TRect, 11> DirtyRects{};
    int DirtyCount = 0;
    bool FullRedraw = false;
    bool Flushing = false;

    // A table of width x height table pixels painted at the given scale; the
    // picture is deviceSize large (by default the table's size times the
    // scale).
    void Create(int width, int height, double scale = 1, QSize deviceSize = {});
    // The device pixels a table rectangle's painting may reach, a pixel of
    // rounding to spare on each side when the table is scaled.
    QRect DeviceRect(const TRect& rect) const;
    void AddDirtyRect(const TRect& rect);
    // Repaints the recorded areas with the given card images and calls show
    // with each repainted area, in table coordinates, before going on to the
    // next. At scale 1 the images are the design pictures with black made
    // transparent; scaled, they are drawn for the scale and blended.
    void FlushTable(TColor tableColor, const std::array<QImage, CardCount>& images,
                    const std::function<void(const TRect&)>& show);

private:
    void PaintExact(const TRect& r, QRgb background, const std::array<QImage, CardCount>& images);
    void PaintScaled(const TRect& r, QRgb background, const std::array<QImage, CardCount>& images);
};
