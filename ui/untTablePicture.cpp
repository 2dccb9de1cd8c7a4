/*
 * Keeps the table's off-screen image and a short list of table rectangles to repaint. AddDirtyRect
 * records areas, merging each new one with the latest ones it overlaps. FlushTable then repaints
 * each area, clipped to the table, and passes it to the show callback one at a time. At scale 1
 * the scanlines are filled and the cards are blended pixel by pixel; at any other scale a QPainter
 * clipped to DeviceRect draws the scaled images. Create must come first: it sizes the image and
 * forces the first flush to repaint everything.
 */
#include "ui/untTablePicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/untCardImages.h"
#include "ui/untMyDraw.h"

void TTablePicture::Create(int width, int height, double scale, QSize deviceSize)
{
    Width = width;
    Height = height;
    Scale = scale;
    if (deviceSize.isEmpty())
        deviceSize = {static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale))};
    TableImage = QImage(deviceSize, QImage::Format_RGB32);
    TableImage.fill(Qt::black);
    DirtyCount = 0;
    FullRedraw = true;
}

void TTablePicture::AddDirtyRect(const TRect& rect)
{
    if (FullRedraw)
        return;
    // Ten areas are already kept, filling slots 1 to 10, so tracking stops and the whole table is
    // repainted instead.
    if (DirtyCount >= 10) {
        FullRedraw = true;
        return;
    }
    DirtyRects[DirtyCount + 1] = rect;
    // Merge backwards only while the latest entries overlap: entries further
    // back are not looked at, which keeps this cheap.
    while (DirtyCount > 0 && Intersects(DirtyRects[DirtyCount], DirtyRects[DirtyCount + 1])) {
        DirtyRects[DirtyCount] = Union(DirtyRects[DirtyCount], DirtyRects[DirtyCount + 1]);
        --DirtyCount;
    }
    // Example: slot 1 holds A and B overlaps it. B goes to slot 2 and is merged into slot 1; the
    // count drops to 0 and comes back to 1.
    ++DirtyCount;
}

void TTablePicture::FlushTable(TColor tableColor, const std::array<QImage, CardCount>& images,
                               const std::function<void(const TRect&)>& show)
{
    // A nested call, such as one made from within show, returns without painting; so does a call
    // with nothing recorded.
    if (Flushing || (DirtyCount <= 0 && !FullRedraw))
        return;
    Flushing = true;
    if (FullRedraw) {
        DirtyRects[1] = {0, 0, Width, Height};
        DirtyCount = 1;
    }
    const QRgb background = ToQColor(tableColor).rgb();
    for (int slot = 1; slot <= DirtyCount; ++slot) {
        const TRect r = Intersection(DirtyRects[slot], {0, 0, Width, Height});
        if (!r.IsEmpty()) {
            if (Scale == 1)
                PaintExact(r, background, images);
            else
                PaintScaled(r, background, images);
        }
        // Slot 0 holds the area while show runs; show gets the recorded area, not the clipped one.
        DirtyRects[0] = DirtyRects[slot];
        show(DirtyRects[0]);
    }
    DirtyCount = 0;
    FullRedraw = false;
    Flushing = false;
}

QRect TTablePicture::DeviceRect(const TRect& rect) const
{
    if (Scale == 1)
        return {rect.Left, rect.Top, rect.Width(), rect.Height()};
    // Example at scale 1.5: table left 10 and right 20 give device columns 14 to 31, a spare pixel
    // on each side, then cut to the picture.
    const int left = static_cast<int>(std::floor(rect.Left * Scale)) - 1;
    const int top = static_cast<int>(std::floor(rect.Top * Scale)) - 1;
    const int right = static_cast<int>(std::ceil(rect.Right * Scale)) + 1;
    const int bottom = static_cast<int>(std::ceil(rect.Bottom * Scale)) + 1;
    return QRect(left, top, right - left, bottom - top).intersected(TableImage.rect());
}

void TTablePicture::PaintExact(const TRect& r, QRgb background, const std::array<QImage, CardCount>& images)
{
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(TableImage.scanLine(y)) + r.Left, r.Right - r.Left, background);
    for (const TCard card : DrawOrder) {
        const TCardSprite& sprite = CardSprites[card];
        if (!(sprite.Flags & sfShown))
            continue;
        const TRect part = Intersection(r, sprite.Place);
        if (part.IsEmpty())
            continue;
        // The offsets say where in the card image the area starts: a card at left 100 repainted
        // from left 120 is read from its column 20.
        DrawTransparent(TableImage, part, images[card], std::max(0, r.Left - sprite.Place.Left),
                        std::max(0, r.Top - sprite.Place.Top));
    }
}

void TTablePicture::PaintScaled(const TRect& r, QRgb background, const std::array<QImage, CardCount>& images)
{
    const QRect device = DeviceRect(r);
    QPainter painter(&TableImage);
    painter.setClipRect(device);
    painter.fillRect(device, QColor::fromRgb(background));
    for (const TCard card : DrawOrder) {
        const TCardSprite& sprite = CardSprites[card];
        if (!(sprite.Flags & sfShown))
            continue;
        // Each card at the device pixel nearest its table position, so that it
        // keeps its size exactly as it moves.
        const QPoint at(static_cast<int>(std::lround(sprite.Place.Left * Scale)),
                        static_cast<int>(std::lround(sprite.Place.Top * Scale)));
        if (QRect(at, images[card].size()).intersects(device))
            painter.drawImage(at, images[card]);
    }
}
