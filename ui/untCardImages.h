// The card pictures: the faces and the back, loaded once from the program's
// resources, and the image actually painted for each card, remade whenever
// the card's look changes (face or back, the frame of the active card, the
// squeeze while it turns over). A table painted larger than its design size
// takes its pictures from the 2x or 3x set, scaled to the device pixels a
// card covers.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>

#include "base/untTypes.h"
#include "base/untOptions.h"

struct TCardPictures {
    QImage Back;                           // as drawn, black corners
    std::array<QImage, CardCount> Faces;   // as drawn, black corners
    std::array<QImage, CardCount> Images;  // painted images, black made transparent

    // Device pixels per table pixel of the pictures below; at 1 they are
    // the design pictures themselves.
    double Scale = 1;
    QImage ScaledBack;                          // premultiplied, clear outside the corners
    std::array<QImage, CardCount> ScaledFaces;  // likewise
    // The larger set they were made from, kept while the window is resized:
    // the back at [CardCount], the faces before it.
    int LoadedSet = 0;
    std::array<QImage, CardCount + 1> SetPictures;

    // The court cards and aces with the English letters in their corners
    // (J, Q, K, A) instead of the Russian ones (В, Д, К, Т); read by Load.
    bool LatinIndices = false;

    // Loads "_BACK" and the 36 faces from the resources and sets CardWidth and
    // CardHeight from the back. On failure returns false with the loader's
    // message in error.
    bool Load(QString& error);
    // Makes the pictures for a table painted at scale, from the picture set
    // given (2 or 3; the design pictures are kept for 1). False with the
    // loader's message in error when a picture of the set is missing.
    bool SetScale(double scale, int set, QString& error);
    // A card's picture at the current scale: its back or its face.
    const QImage& Picture(int card, bool faceDown) const;
};

// The image painted for a card: its back or face, framed in frameColor when
// it is the active card, squeezed to a centred strip while it turns over
// (flipStep of intTrans frames done). Black is transparent in the result; a
// black frame is therefore invisible. A dashed frame, the same width and
// colour broken into dashes, marks a card chosen that may not be played.
QImage ComposeCardImage(const QImage& picture, bool framed, TColor frameColor, bool flipping, int flipStep,
                        int intTrans, bool dashed = false);
// The same for a picture drawn for scale device pixels per table pixel: the
// frame as wide as the design frame at that scale, the turn squeezed smoothly.
QImage ComposeScaledCardImage(const QImage& picture, double scale, bool framed, TColor frameColor, bool flipping,
                              int flipStep, int intTrans, bool dashed = false);

// The strip of a turning card of width w: its left edge and width.
struct TStrip {
    int X, Width;
};
TStrip FlipStrip(int w, int flipStep, int intTrans);

// A 0x00BBGGRR colour as Qt's.
QColor ToQColor(TColor color);
