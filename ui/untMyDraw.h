// Masked drawing of card pictures: pure black is the transparent colour of
// every card picture, so a card drawn over the table leaves the table visible
// at its rounded corners. Pictures are kept as 32-bit images whose black
// pixels have been made fully transparent and all others fully opaque;
// drawing copies opaque pixels and leaves the destination under transparent
// ones. Stretching picks whole rows and columns (no blending), so a stretched
// picture has the same colours and the same hard edges as the original.
#pragma once

#include <QImage>

#include "base/untTypes.h"

// The picture with its black pixels transparent and the others opaque.
QImage MakeTransparent(const QImage& picture);

// Copies from src the block of dest's rectangle size whose top-left corner is
// (sx, sy) to the rectangle's top-left corner in dest; transparent source
// pixels leave dest as it was. Pixels outside either image are skipped.
void DrawTransparent(QImage& dest, const TRect& destRect, const QImage& src, int sx, int sy);

// Stretches the whole of src onto destRect of dest the same transparent way.
void StretchTransparent(QImage& dest, const TRect& destRect, const QImage& src);
