// How the table's client, designed at 592 x 434, fits a window of any size:
// one factor for both directions, the client centred in the window. The
// engine, the holders and every control's design geometry stay in design
// coordinates; only the window maps them, out for painting and back for the
// mouse. And where the window itself goes on a screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

struct TTableScale {
    // Window pixels per design pixel: below 1 only in a window that a small
    // screen keeps smaller than the design.
    double Factor = 1;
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

// Where the window opens: its client area (the table, under the menu bar)
// and the top-left corner of its frame.
struct TWindowPlace {
    QSize Client;
    QPoint FrameTopLeft;
    // The smallest client the user may size the window to: the design size,
    // or less where the screen has no room for it.
    QSize MinimumClient;
};

// The window at the remembered client size, never below the design size,
// with its frame and menu bar in the middle of a screen's available area.
// What does not fit is made smaller, the table's design size included, so
// that the title bar, the menu and the tool bar can always be reached.
TWindowPlace PlaceWindow(const QRect& available, const QMargins& frame, int menuHeight, const QSize& remembered);

// The window's client on the first start, when no size is remembered: the
// design size times the largest whole factor whose window, frame and menu
// bar included, fits in nine tenths of the screen's available area, and
// never less than the design size (PlaceWindow fits it to a small screen).
// A suit's corner stays legible on today's screens.
QSize FirstStartClient(const QRect& available, const QMargins& frame, int menuHeight);

// A size remembered in the pixels of one device pixel ratio, in the pixels
// of another: the same size on the screen.
QSize RememberedSize(const QSize& size, double savedRatio, double ratio);
