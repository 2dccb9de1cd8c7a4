/*
 * Turns pictures with a black background into pictures with transparent pixels, then copies them
 * onto a 32-bit image, either at their own size or stretched. Only the opaque pixels are written,
 * so whatever lies beneath shows through. MakeTransparent prepares the source; DrawTransparent and
 * StretchTransparent read its alpha and clip each row to both images.
 */
#include "ui/untMyDraw.h"

#include <algorithm>

namespace {

constexpr QRgb Transparent = 0x00000000;

bool IsOpaque(QRgb pixel)
{
    return qAlpha(pixel) != 0;
}

}  // namespace

QImage MakeTransparent(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0x00FFFFFF) == 0 ? Transparent : (line[x] | 0xFF000000);
    }
    return image;
}

void DrawTransparent(QImage& dest, const TRect& destRect, const QImage& src, int sx, int sy)
{
    const int width = destRect.Right - destRect.Left;
    const int height = destRect.Bottom - destRect.Top;
    for (int dy = 0; dy < height; ++dy) {
        const int ty = destRect.Top + dy, fy = sy + dy;
        if (ty < 0 || ty >= dest.height() || fy < 0 || fy >= src.height())
            continue;
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(ty));
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(fy));
        // Clips the row to both images: with destRect.Left = -3 and sx = 0 the copy starts at dx =
        // 3, the first column inside the destination.
        const int first = std::max({0, -destRect.Left, -sx});
        const int last = std::min({width, dest.width() - destRect.Left, src.width() - sx});
        for (int dx = first; dx < last; ++dx)
            if (IsOpaque(in[sx + dx]))
                out[destRect.Left + dx] = in[sx + dx];
    }
}

void StretchTransparent(QImage& dest, const TRect& destRect, const QImage& src)
{
    const int width = destRect.Right - destRect.Left;
    const int height = destRect.Bottom - destRect.Top;
    if (width <= 0 || height <= 0 || src.isNull())
        return;
    for (int dy = 0; dy < height; ++dy) {
        const int ty = destRect.Top + dy;
        if (ty < 0 || ty >= dest.height())
            continue;
        const int fy = dy * src.height() / height;
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(ty));
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(fy));
        for (int dx = 0; dx < width; ++dx) {
            const int tx = destRect.Left + dx;
            if (tx < 0 || tx >= dest.width())
                continue;
            // Nearest sampling by integer division: stretching 50 source columns to 100, dx = 99
            // reads column 99*50/100 = 49, the last one.
            const QRgb pixel = in[dx * src.width() / width];
            if (IsOpaque(pixel))
                out[tx] = pixel;
        }
    }
}
