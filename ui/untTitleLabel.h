// One of the big title glyphs over the empty table (a suit or the figure 3).
// A plain label places its text by the font's ascent and descent, which cut
// the tall suit glyphs of the free fonts at the trump labels above them. This
// label places the glyph by its ink instead: centred in the part of the label
// that nothing else covers, so every glyph shows whole.
#pragma once

#include <QLabel>
#include <QPainterPath>

class TTitleLabel : public QLabel {
public:
    explicit TTitleLabel(QWidget* parent);

    // The part of the parent, in its coordinates, where the glyph may show.
    void SetClearArea(const QRect& area);
    // The glyph's outline as it is painted, in the label's coordinates.
    QPainterPath Glyph() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect ClearArea;
};
