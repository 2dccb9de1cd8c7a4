// How the table's client, designed at 592 x 434, fits a window of any size:
// one factor for both directions, the client centred in the window. The
// engine, the holders and every control's design geometry stay in design
// coordinates; only the window maps them, out for painting and back for the
// mouse.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

struct TTableScale {
    double Factor = 1;  // window pixels per design pixel, at least 1
    QPoint Offset;      // the design client's top-left corner in the window
    double DevicePixelRatio = 1;

    // The largest factor at which the design client fits the window.
    static TTableScale Fit(const QSize& window, double devicePixelRatio);

    // Device pixels per design pixel: what the pictures are drawn for.
    double Device() const { return Factor * DevicePixelRatio; }
    // The card picture set (1, 2 or 3 times the design size) nearest above
    // the device scale; the exact design pictures only at 1.
    int PictureSet() const;
    // A design rectangle in the window; neighbours in design coordinates stay
    // neighbours (each edge is rounded on its own).
    QRect ToWindow(const QRect& design) const;
    int ToWindow(int designLength) const;
    // A window position in design coordinates (the design pixel under it).
    QPoint ToDesign(const QPointF& window) const;
    // The design client in the window.
    QRect Client() const;

    bool operator==(const TTableScale&) const = default;
};
