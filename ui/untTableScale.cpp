#include "ui/untTableScale.h"

#include <algorithm>
#include <cmath>

#include "settings/untOptions.h"

TTableScale TTableScale::Fit(const QSize& window, double devicePixelRatio)
{
    TTableScale scale;
    scale.DevicePixelRatio = devicePixelRatio;
    scale.Factor = std::max(1.0, std::min(static_cast<double>(window.width()) / DesignClientWidth,
                                          static_cast<double>(window.height()) / DesignClientHeight));
    const QSize client = scale.Client().size();
    scale.Offset = {std::max(0, (window.width() - client.width()) / 2),
                    std::max(0, (window.height() - client.height()) / 2)};
    return scale;
}

int TTableScale::PictureSet() const
{
    const double device = Device();
    return device <= 1 ? 1 : device <= 2 ? 2 : 3;
}

int TTableScale::ToWindow(int designLength) const
{
    return static_cast<int>(std::lround(designLength * Factor));
}

QRect TTableScale::ToWindow(const QRect& design) const
{
    const int left = Offset.x() + ToWindow(design.left());
    const int top = Offset.y() + ToWindow(design.top());
    const int right = Offset.x() + ToWindow(design.left() + design.width());
    const int bottom = Offset.y() + ToWindow(design.top() + design.height());
    return {left, top, right - left, bottom - top};
}

QPoint TTableScale::ToDesign(const QPointF& window) const
{
    return {static_cast<int>(std::floor((window.x() - Offset.x()) / Factor)),
            static_cast<int>(std::floor((window.y() - Offset.y()) / Factor))};
}

QRect TTableScale::Client() const
{
    return ToWindow(QRect(0, 0, DesignClientWidth, DesignClientHeight));
}
