#include "ui/untTablePicture.h"

#include <algorithm>

#include "ui/untCardImages.h"
#include "ui/untMyDraw.h"

void TTablePicture::Create(int width, int height)
{
    TableImage = QImage(width, height, QImage::Format_RGB32);
    TableImage.fill(Qt::black);
    DirtyCount = 0;
    FullRedraw = true;
}

void TTablePicture::AddDirtyRect(const TRect& rect)
{
    if (FullRedraw)
        return;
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
    ++DirtyCount;
}

void TTablePicture::FlushTable(TColor tableColor, const std::array<QImage, CardCount>& images,
                               const std::function<void(const TRect&)>& show)
{
    if (Flushing || (DirtyCount <= 0 && !FullRedraw))
        return;
    Flushing = true;
    if (FullRedraw) {
        DirtyRects[1] = {0, 0, TableImage.width(), TableImage.height()};
        DirtyCount = 1;
    }
    const QRgb background = ToQColor(tableColor).rgb();
    for (int slot = 1; slot <= DirtyCount; ++slot) {
        const TRect r = Intersection(DirtyRects[slot], {0, 0, TableImage.width(), TableImage.height()});
        if (!r.IsEmpty()) {
            for (int y = r.Top; y < r.Bottom; ++y)
                std::fill_n(reinterpret_cast<QRgb*>(TableImage.scanLine(y)) + r.Left, r.Right - r.Left, background);
            for (const TCard card : DrawOrder) {
                const TCardSprite& sprite = CardSprites[card];
                if (!(sprite.Flags & sfShown))
                    continue;
                const TRect part = Intersection(r, sprite.Place);
                if (part.IsEmpty())
                    continue;
                DrawTransparent(TableImage, part, images[card], std::max(0, r.Left - sprite.Place.Left),
                                std::max(0, r.Top - sprite.Place.Top));
            }
        }
        DirtyRects[0] = DirtyRects[slot];
        show(DirtyRects[0]);
    }
    DirtyCount = 0;
    FullRedraw = false;
    Flushing = false;
}
