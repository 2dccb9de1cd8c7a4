/*
 * Computes the single factor and the centring offset that map the design client onto a window. It
 * converts lengths, rectangles and points between design and window coordinates, and picks the
 * card picture set for the resulting device scale. The free functions size and centre the main
 * window on a screen: for a remembered size, on the first start, and across a change of device
 * pixel ratio.
 */
#include "ui/untTableScale.h"

#include <algorithm>
#include <cmath>

#include "base/untOptions.h"

TTableScale TTableScale::Fit(const QSize& window, double devicePixelRatio)
{
    TTableScale scale;
    scale.DevicePixelRatio = devicePixelRatio;
    // Example: a 1184 x 1000 window gives min(2, 2.30) = 2, a 1184 x 868 client and an offset of
    // (0, 66).
    scale.Factor = std::min(static_cast<double>(window.width()) / DesignClientWidth,
                            static_cast<double>(window.height()) / DesignClientHeight);
    const QSize client = scale.Client().size();
    scale.Offset = {std::max(0, (window.width() - client.width()) / 2),
                    std::max(0, (window.height() - client.height()) / 2)};
    return scale;
}

int TTableScale::PictureSet() const
{
    // Example: 1 gives set 1, 1.25 or 0.8 gives set 2, and 2.5 gives set 3.
    const double device = Device();
    // Below the design size the larger set is scaled down: there is no
    // smaller one.
    return device == 1 ? 1 : device <= 2 ? 2 : 3;
}

int TTableScale::ToWindow(int designLength) const
{
    return static_cast<int>(std::lround(designLength * Factor));
}

QRect TTableScale::ToWindow(const QRect& design) const
{
    // Edges, not sizes, are scaled: at 1.5 a rectangle at left 1 and width 1 maps to 2..3, and its
    // neighbour at left 2 starts at 3, so there is no gap and no overlap.
    const int left = Offset.x() + ToWindow(design.left());
    const int top = Offset.y() + ToWindow(design.top());
    const int right = Offset.x() + ToWindow(design.left() + design.width());
    const int bottom = Offset.y() + ToWindow(design.top() + design.height());
    return {left, top, right - left, bottom - top};
}

// Floor rather than truncation, so positions left of or above the client give negative design
// coordinates instead of 0.
QPoint TTableScale::ToDesign(const QPointF& window) const
{
    return {static_cast<int>(std::floor((window.x() - Offset.x()) / Factor)),
            static_cast<int>(std::floor((window.y() - Offset.y()) / Factor))};
}

QRect TTableScale::Client() const
{
    return ToWindow(QRect(0, 0, DesignClientWidth, DesignClientHeight));
}

TWindowPlace PlaceWindow(const QRect& available, const QMargins& frame, int menuHeight, const QSize& remembered)
{
    // No window is made smaller than this, whatever the screen: the table
    // must still be something to look at.
    constexpr int Smallest = 100;
    const QSize design(DesignClientWidth, DesignClientHeight);
    // Example: an 800 x 600 area, a frame of 5 at the sides and bottom and 30 at the top, and a
    // 20-pixel menu leave 790 x 545. The design client fits, and its 602 x 489 outer size is
    // placed 99, 55 in from the area's corner.
    const QSize room = (available.size().shrunkBy(frame) - QSize(0, menuHeight)).expandedTo({Smallest, Smallest});
    TWindowPlace place;
    place.MinimumClient = design.boundedTo(room);
    place.Client = remembered.expandedTo(design).boundedTo(room);
    const QSize outer = place.Client.grownBy(frame) + QSize(0, menuHeight);
    place.FrameTopLeft = {available.left() + std::max(0, (available.width() - outer.width()) / 2),
                          available.top() + std::max(0, (available.height() - outer.height()) / 2)};
    return place;
}

QSize FirstStartClient(const QRect& available, const QMargins& frame, int menuHeight)
{
    const QSize design(DesignClientWidth, DesignClientHeight);
    const QSize room(available.width() * 9 / 10, available.height() * 9 / 10);
    const auto fits = [&](int factor) {
        const QSize outer = (design * factor).grownBy(frame) + QSize(0, menuHeight);
        return outer.width() <= room.width() && outer.height() <= room.height();
    };
    int factor = 1;
    // The factor stops at LargestClientSide over the design width, and factor 1 is kept even when
    // it does not fit.
    while (factor < LargestClientSide / DesignClientWidth && fits(factor + 1))
        ++factor;
    return design * factor;
}

QSize RememberedSize(const QSize& size, double savedRatio, double ratio)
{
    // Example: 1184 x 868 saved at ratio 1 becomes 592 x 434 at ratio 2.
    const double factor = savedRatio / ratio;
    return {static_cast<int>(std::lround(size.width() * factor)), static_cast<int>(std::lround(size.height() * factor))};
}
