// Generator of the card pictures of "Кавенда" на троих.
//
// Draws the 36 faces and the back, 71 x 96 pixels each, with a palette of 16
// colours, and saves them as indexed PNG files named P06..C14 and _BACK.
// Pure black is the transparent colour: it is used only for the three pixels
// at each corner that round the card; the generator checks this on every
// picture and fails when it does not hold.
//
// Shapes are drawn without antialiasing at four times the final size and then
// reduced by taking the most frequent palette colour of each 4 x 4 block, so no
// colour outside the palette ever appears. Indices are drawn at the final size
// with DejaVu Sans Condensed Bold and cut at half coverage.
//
// The same pictures are also drawn at 2x and 3x (NAME@2x.png, NAME@3x.png) for
// a table painted larger: the same shape code at the same card coordinates,
// antialiased and in full colour, transparent outside the rounded corners and
// opaque inside them; they are checked too.
//
// Usage: kavenda3-cardgen OUTPUT_DIR [CONTACT_SHEET.png [CONTACT_SHEET_3X.png]]

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int W = 71;
constexpr int H = 96;
constexpr int S = 4;  // supersampling factor of the shape drawing

// ---------------------------------------------------------------- palette

enum Ix : uchar {
  Clear, White, Ink, Red, Maroon, Gold, Brown, Navy,
  Blue, Sky, Grey, Silver, Skin, Green, Cream, Slate,
};

const std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),        // Clear: transparent, the 12 corner pixels only
    qRgb(255, 255, 255),  // White: card face
    qRgb(18, 18, 28),     // Ink: "black" of spades and clubs, outlines
    qRgb(208, 24, 40),    // Red: diamonds and hearts
    qRgb(120, 16, 30),    // Maroon: shading of red
    qRgb(242, 192, 44),   // Gold
    qRgb(136, 82, 32),    // Brown: hair, beards, wood
    qRgb(22, 40, 112),    // Navy: back frame, dark blue cloth
    qRgb(50, 96, 192),    // Blue: back field, blue cloth
    qRgb(156, 190, 238),  // Sky: back lattice
    qRgb(120, 120, 132),  // Grey: card border
    qRgb(204, 204, 212),  // Silver: metal, soft shadow
    qRgb(250, 214, 178),  // Skin
    qRgb(30, 128, 72),    // Green: green cloth, leaves
    qRgb(252, 244, 220),  // Cream: portrait background
    qRgb(64, 64, 78),     // Slate: dark cloth, inner frames
};

QColor col(Ix i) { return QColor(kPalette[i]); }

int nearestIndex(QRgb c) {
  int best = 1;
  long bestD = -1;
  for (int i = 1; i < 16; ++i) {  // never map to the transparent colour
    const long dr = qRed(c) - qRed(kPalette[i]);
    const long dg = qGreen(c) - qGreen(kPalette[i]);
    const long db = qBlue(c) - qBlue(kPalette[i]);
    const long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) { bestD = d; best = i; }
  }
  return best;
}

// A card picture as palette indices.
struct Pic {
  std::array<uchar, W * H> px{};
  uchar& at(int x, int y) { return px[y * W + x]; }
  uchar at(int x, int y) const { return px[y * W + x]; }
  void fill(Ix i) { px.fill(i); }
};

// ---------------------------------------------------------------- hi-res layer

// A drawing surface at S times the card size whose coordinates are card pixels.
// Everything drawn on it must use palette colours; reduce() turns it into
// palette indices by majority over each S x S block.
class Layer {
 public:
  Layer() : img_(W * S, H * S, QImage::Format_ARGB32) {
    img_.fill(Qt::transparent);
    p_.begin(&img_);
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.scale(S, S);
    p_.setPen(Qt::NoPen);
  }
  QPainter& p() { return p_; }

  // Writes the covered blocks into pic. A block is covered when at least half
  // of it is painted; its colour is the most frequent colour painted in it.
  void reduce(Pic& pic) {
    p_.end();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        std::array<int, 16> count{};
        int painted = 0;
        for (int sy = 0; sy < S; ++sy) {
          const QRgb* line = reinterpret_cast<const QRgb*>(img_.constScanLine(y * S + sy));
          for (int sx = 0; sx < S; ++sx) {
            const QRgb c = line[x * S + sx];
            if (qAlpha(c) < 128) continue;
            ++painted;
            ++count[nearestIndex(c | 0xff000000u)];
          }
        }
        if (painted * 2 < S * S) continue;
        int best = -1;
        for (int i = 1; i < 16; ++i)
          if (count[i] > 0 && (best < 0 || count[i] > count[best])) best = i;
        if (best > 0) pic.at(x, y) = uchar(best);
      }
  }

 private:
  QImage img_;
  QPainter p_;
};

// Filled shapes in one palette colour.
void poly(QPainter& p, Ix c, std::initializer_list<QPointF> pts) {
  p.setBrush(col(c));
  p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
}
void ellipse(QPainter& p, Ix c, QPointF ctr, double rx, double ry) {
  p.setBrush(col(c));
  p.drawEllipse(ctr, rx, ry);
}
void box(QPainter& p, Ix c, double x, double y, double w, double h) {
  p.fillRect(QRectF(x, y, w, h), col(c));
}
void path(QPainter& p, Ix c, const QPainterPath& pp) {
  p.setBrush(col(c));
  p.drawPath(pp);
}

// ---------------------------------------------------------------- suit shapes

enum Suit { Spades, Clubs, Diamonds, Hearts };

bool isRed(int suit) { return suit >= Diamonds; }
Ix suitInk(int suit) { return isRed(suit) ? Red : Ink; }

QPainterPath stem() {
  QPainterPath s;
  s.moveTo(-0.06, 0.12);
  s.quadTo(-0.07, 0.40, -0.24, 0.50);
  s.lineTo(0.24, 0.50);
  s.quadTo(0.07, 0.40, 0.06, 0.12);
  s.closeSubpath();
  return s;
}

// Suit symbol centred on (0, 0), one unit high, as parts to be filled one by
// one (their union is the symbol).
std::vector<QPainterPath> suitParts(int suit) {
  std::vector<QPainterPath> parts;
  QPainterPath p;
  switch (suit) {
    case Hearts:
      p.moveTo(0, 0.50);
      p.cubicTo(-0.16, 0.28, -0.50, 0.06, -0.50, -0.20);
      p.cubicTo(-0.50, -0.52, -0.06, -0.58, 0, -0.26);
      p.cubicTo(0.06, -0.58, 0.50, -0.52, 0.50, -0.20);
      p.cubicTo(0.50, 0.06, 0.16, 0.28, 0, 0.50);
      p.closeSubpath();
      parts.push_back(p);
      break;
    case Diamonds:
      p.moveTo(0, -0.50);
      p.quadTo(0.18, -0.22, 0.40, 0);
      p.quadTo(0.18, 0.22, 0, 0.50);
      p.quadTo(-0.18, 0.22, -0.40, 0);
      p.quadTo(-0.18, -0.22, 0, -0.50);
      p.closeSubpath();
      parts.push_back(p);
      break;
    case Spades:
      p.moveTo(0, -0.50);
      p.cubicTo(0.14, -0.30, 0.50, -0.12, 0.50, 0.12);
      p.cubicTo(0.50, 0.38, 0.16, 0.44, 0.04, 0.26);
      p.lineTo(-0.04, 0.26);
      p.cubicTo(-0.16, 0.44, -0.50, 0.38, -0.50, 0.12);
      p.cubicTo(-0.50, -0.12, -0.14, -0.30, 0, -0.50);
      p.closeSubpath();
      parts.push_back(p);
      parts.push_back(stem());
      break;
    case Clubs:
    default: {
      const double r = 0.225;
      for (QPointF c : {QPointF(0, -0.27), QPointF(-0.25, 0.08), QPointF(0.25, 0.08)}) {
        QPainterPath lobe;
        lobe.addEllipse(c, r, r);
        parts.push_back(lobe);
      }
      p.moveTo(0, -0.15);
      p.lineTo(0.16, 0.06);
      p.lineTo(0.06, 0.26);
      p.lineTo(-0.06, 0.26);
      p.lineTo(-0.16, 0.06);
      p.closeSubpath();
      parts.push_back(p);
      parts.push_back(stem());
      break;
    }
  }
  return parts;
}

// Fills the suit symbol of height h centred on c; upside down when flip.
void drawSuit(QPainter& p, int suit, QPointF c, double h, bool flip, Ix colour) {
  p.save();
  p.translate(c);
  p.scale(h, flip ? -h : h);
  p.setPen(Qt::NoPen);
  p.setBrush(col(colour));
  for (const QPainterPath& part : suitParts(suit)) p.drawPath(part);
  p.restore();
}

// ---------------------------------------------------------------- text

QString gFontFile;  // DejaVu Sans Condensed Bold

// Lays text out and draws it with the painter's brush: the ink box is centred
// on cx with its top at `top`, and is at most maxW pixels wide (the glyphs are
// squeezed sideways when needed, keeping a gap between them). The outlines
// come from the font shrunk by `down`, so a font at k times the size gives the
// same layout drawn finer.
void drawTextRun(QPainter& p, const QRawFont& font, const QString& text, double cx, double top, double maxW,
                 const QTransform& down = QTransform()) {
  std::vector<QPainterPath> glyphs;
  double inkW = 0, inkTop = 1e9;
  for (quint32 index : font.glyphIndexesForString(text)) {
    const QPainterPath g = down.map(font.pathForGlyph(index));
    const QRectF b = g.boundingRect();
    glyphs.push_back(g.translated(-b.left(), 0));
    inkW += b.width();
    inkTop = std::min(inkTop, b.top());
  }
  const double gap = 1.25;
  const double gaps = gap * double(glyphs.size() - 1);
  const double sx = inkW + gaps > maxW ? (maxW - gaps) / inkW : 1.0;
  const double total = inkW * sx + gaps;
  double x = std::round(cx - total / 2);
  for (const QPainterPath& g : glyphs) {
    QTransform t;
    t.translate(x, std::round(top) - inkTop);
    t.scale(sx, 1.0);
    p.drawPath(t.map(g));
    x += g.boundingRect().width() * sx + gap;
  }
}

// Draws text into the index column as drawTextRun lays it out, at the final
// size and cut at half coverage. When flip, the text is turned by 180 degrees
// about the card centre.
void stampText(Pic& pic, const QString& text, double cx, double top, int px,
               double maxW, Ix colour, bool flip) {
  const QRawFont font(gFontFile, px, QFont::PreferFullHinting);
  QImage cov(W, H, QImage::Format_ARGB32);
  cov.fill(Qt::transparent);
  {
    QPainter p(&cov);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    drawTextRun(p, font, text, cx, top, maxW);
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (qAlpha(cov.pixel(x, y)) >= 120) {
        if (flip) pic.at(W - 1 - x, H - 1 - y) = colour;
        else pic.at(x, y) = colour;
      }
}

// ---------------------------------------------------------------- card parts

// The corner letters of the Russian pack (валет, дама, король, туз) and of
// the English one (jack, queen, king, ace), which the game shows when it
// speaks English; the court cards and aces are drawn once for each.
using RankTexts = const char* const[9];
const char* const kRankText[9] = {"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};
const char* const kRankTextEn[9] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Grey border with rounded corners and the transparent corner pixels.
void frameCard(Pic& pic) {
  for (int x = 0; x < W; ++x) { pic.at(x, 0) = Grey; pic.at(x, H - 1) = Grey; }
  for (int y = 0; y < H; ++y) { pic.at(0, y) = Grey; pic.at(W - 1, y) = Grey; }
  const int cxs[2] = {0, W - 1}, cys[2] = {0, H - 1};
  for (int cx : cxs)
    for (int cy : cys) {
      const int dx = cx == 0 ? 1 : -1, dy = cy == 0 ? 1 : -1;
      pic.at(cx, cy) = Clear;
      pic.at(cx + dx, cy) = Clear;
      pic.at(cx, cy + dy) = Clear;
      pic.at(cx + dx, cy + dy) = Grey;  // the rounding step
    }
}

// Rank and small suit in the top-left corner and, turned, in the bottom-right.
void drawIndices(Pic& pic, int suit, int rank, RankTexts& texts) {
  const Ix ink = suitInk(suit);
  const QString t = QString::fromUtf8(texts[rank]);
  for (int turn = 0; turn < 2; ++turn) stampText(pic, t, 7.5, 3.0, 12, 11.0, ink, turn == 1);
  Pic sym;
  sym.fill(Clear);
  Layer l;
  drawSuit(l.p(), suit, QPointF(7.5, 20.5), 9.0, false, ink);
  l.reduce(sym);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (sym.at(x, y) != Clear) {
        pic.at(x, y) = sym.at(x, y);
        pic.at(W - 1 - x, H - 1 - y) = sym.at(x, y);
      }
}

// Pip centres of the number cards, in card pixels.
std::vector<QPointF> pipLayout(int rank) {
  const double xl = 22.5, xc = 35.5, xr = 48.5;
  const double yt = 19.5, yb = 76.5, ym = 48.0;
  const double y1 = yt + (yb - yt) / 3, y2 = yt + 2 * (yb - yt) / 3;
  std::vector<QPointF> v;
  auto side = [&](std::initializer_list<double> ys) {
    for (double y : ys) { v.emplace_back(xl, y); v.emplace_back(xr, y); }
  };
  switch (rank) {
    case 0: side({yt, ym, yb}); break;
    case 1: side({yt, ym, yb}); v.emplace_back(xc, (yt + ym) / 2); break;
    case 2:
      side({yt, ym, yb});
      v.emplace_back(xc, (yt + ym) / 2);
      v.emplace_back(xc, (ym + yb) / 2);
      break;
    case 3: side({yt, y1, y2, yb}); v.emplace_back(xc, ym); break;
    case 4:
      side({yt, y1, y2, yb});
      v.emplace_back(xc, (yt + y1) / 2);
      v.emplace_back(xc, (y2 + yb) / 2);
      break;
    default: break;
  }
  return v;
}

void paintNumber(QPainter& p, int suit, int rank) {
  for (const QPointF& c : pipLayout(rank))
    drawSuit(p, suit, c, 12.5, c.y() > 48.5, suitInk(suit));
}

void drawNumber(Pic& pic, int suit, int rank) {
  Layer l;
  paintNumber(l.p(), suit, rank);
  l.reduce(pic);
}

void paintAce(QPainter& p, int suit) {
  const QPointF c(35.5, 48.0);
  // A thin gold oval with four small diamonds on it.
  p.setPen(QPen(col(Gold), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 24.0, 31.0);
  p.setPen(Qt::NoPen);
  for (QPointF q : {QPointF(c.x(), c.y() - 31), QPointF(c.x(), c.y() + 31),
                    QPointF(c.x() - 24, c.y()), QPointF(c.x() + 24, c.y())}) {
    ellipse(p, White, q, 3.5, 3.5);
    drawSuit(p, Diamonds, q, 7.0, false, Gold);
  }
  const Ix ink = suitInk(suit);
  const Ix edge = isRed(suit) ? Maroon : Ink;
  drawSuit(p, suit, c, 38.0, false, edge);
  drawSuit(p, suit, c + QPointF(0, -0.4), 35.0, false, ink);
  if (suit == Hearts) ellipse(p, White, QPointF(c.x() - 9, c.y() - 7), 2.2, 3.2);  // gloss
  if (suit == Diamonds) ellipse(p, White, QPointF(c.x() - 4.2, c.y() - 6), 1.3, 3.6);
}

void drawAce(Pic& pic, int suit) {
  Layer l;
  paintAce(l.p(), suit);
  l.reduce(pic);
}

// ---------------------------------------------------------------- court cards

struct Dress { Ix cloth, shade, trim; };

Dress dressOf(int suit) {
  switch (suit) {
    case Spades: return {Blue, Navy, Gold};
    case Clubs: return {Green, Slate, Gold};
    case Diamonds: return {Gold, Brown, Red};
    default: return {Red, Maroon, Gold};
  }
}

// Portrait frame of the court cards (outer box, right and bottom exclusive) and
// the diagonal that divides its two halves: from (FX0, 48 + DIAG) on the left
// to (FX1, 48 - DIAG) on the right.
constexpr double FX0 = 14, FX1 = 57, FY0 = 5, FY1 = 91, DIAG = 6;

// Shoulders and body from y = top down past the middle of the card.
void body(QPainter& p, const Dress& d, double top, double neckW) {
  QPainterPath b;
  b.moveTo(35.5 - neckW, top);
  b.cubicTo(27, top + 1, 19, top + 3, 18, top + 10);
  b.lineTo(16, 68);
  b.lineTo(55, 68);
  b.lineTo(53, top + 10);
  b.cubicTo(52, top + 3, 44, top + 1, 35.5 + neckW, top);
  b.closeSubpath();
  path(p, d.cloth, b);
  poly(p, d.shade, {{48.5, top + 3.5}, {53, top + 10}, {55, 68}, {50, 68}});
  poly(p, d.shade, {{22.5, top + 3.5}, {18, top + 10}, {16, 68}, {21, 68}});
}

// A face centred on (35.5, cy).
void face(QPainter& p, double cy, Ix brows, bool lips) {
  ellipse(p, Skin, QPointF(35.5, cy), 6.2, 7.4);
  box(p, brows, 31, cy - 3, 3, 1);
  box(p, brows, 38, cy - 3, 3, 1);
  box(p, Ink, 32, cy - 1, 1, 1);
  box(p, Ink, 38, cy - 1, 1, 1);
  box(p, lips ? Red : Maroon, 34, cy + 3, 3, 1);
}

void crown(QPainter& p, double base, double top, double halfW, Ix jewel) {
  const double l = 35.5 - halfW, r = 35.5 + halfW;
  poly(p, Gold, {{l, base}, {l - 0.75, top}, {l + halfW * 0.5, base - 3.5},
                 {35.5, top - 1}, {r - halfW * 0.5, base - 3.5}, {r + 0.75, top}, {r, base}});
  box(p, Gold, l, base - 1, 2 * halfW, 2);
  box(p, Brown, l, base + 1, 2 * halfW, 1);
  box(p, jewel, 35, base - 2, 1, 2);
}

void hand(QPainter& p, QPointF c) { ellipse(p, Skin, c, 2.6, 2.2); }

void drawKing(QPainter& p, int suit) {
  const Dress d = dressOf(suit);
  const double cy = 22;
  ellipse(p, Brown, QPointF(35.5, cy + 0.5), 8.2, 8.6);  // hair
  body(p, d, 31, 4);
  // ermine cape
  QPainterPath cape;
  cape.moveTo(20.5, 34);
  cape.cubicTo(27, 38, 44, 38, 50.5, 34);
  cape.lineTo(51.5, 38.5);
  cape.cubicTo(44, 42.5, 27, 42.5, 19.5, 38.5);
  cape.closeSubpath();
  path(p, White, cape);
  for (QPointF q : {QPointF(24, 37), QPointF(29, 39), QPointF(35, 39.5), QPointF(41, 39), QPointF(46, 37)})
    box(p, Ink, q.x(), q.y(), 1, 1);
  box(p, d.trim, 33, 42, 5, 26);  // front band
  for (double y : {45.0, 49.0, 53.0}) box(p, d.shade, 35, y, 1, 1);
  face(p, cy, Brown, false);
  // beard and moustache
  QPainterPath b;
  b.moveTo(29.3, cy + 0.5);
  b.cubicTo(29.5, cy + 8, 33, cy + 12, 35.5, cy + 12.5);
  b.cubicTo(38, cy + 12, 41.5, cy + 8, 41.7, cy + 0.5);
  b.lineTo(40.5, cy + 3);
  b.lineTo(30.5, cy + 3);
  b.closeSubpath();
  path(p, Brown, b);
  box(p, Maroon, 34, cy + 4, 3, 1);
  crown(p, cy - 7, cy - 14.5, 7, isRed(suit) ? Blue : Red);
  // sceptre
  box(p, Gold, 48, 15, 2, 40);
  ellipse(p, Gold, QPointF(49, 13.5), 2.6, 2.6);
  box(p, isRed(suit) ? Blue : Red, 48.5, 13, 1, 1);
  hand(p, QPointF(49, 45));
  drawSuit(p, suit, QPointF(20.5, 12.5), 8.0, false, suitInk(suit));
}

void drawQueen(QPainter& p, int suit) {
  const Dress d = dressOf(suit);
  const Ix hair = suit == Diamonds ? Brown : Gold;
  const Ix gem = d.trim == Gold ? Red : Gold;
  const double cy = 22;
  QPainterPath h;  // long hair behind
  h.moveTo(27, 19);
  h.cubicTo(26, 28, 25, 35, 25.5, 40);
  h.lineTo(45.5, 40);
  h.cubicTo(46, 35, 45, 28, 44, 19);
  h.cubicTo(43, 10, 28, 10, 27, 19);
  h.closeSubpath();
  path(p, hair, h);
  body(p, d, 31, 3);
  poly(p, Skin, {{30.5, 30}, {40.5, 30}, {35.5, 38}});  // neckline
  box(p, d.trim, 31, 31, 9, 1);  // necklace
  ellipse(p, gem, QPointF(35.5, 33.5), 1.3, 1.3);
  box(p, d.trim, 28, 38, 15, 2);  // bodice
  for (double y : {43.0, 48.0, 53.0}) box(p, d.trim, 34, y, 3, 2);
  face(p, cy, Brown, true);
  QPainterPath fr;  // fringe
  fr.moveTo(29, 19);
  fr.cubicTo(30.5, 13.5, 40.5, 13.5, 42, 19);
  fr.cubicTo(38, 16.5, 33, 16.5, 29, 19);
  fr.closeSubpath();
  path(p, hair, fr);
  crown(p, cy - 7.5, cy - 13, 5, isRed(suit) ? Green : Red);
  // a flower held on the left
  box(p, Green, 22, 33, 1, 14);
  poly(p, Green, {{22.5, 40}, {18.5, 36.5}, {19, 40}});
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    ellipse(p, Red, QPointF(22.5 + 2.4 * std::sin(a), 30.5 - 2.4 * std::cos(a)), 1.7, 1.7);
  }
  box(p, Gold, 22, 30, 1, 1);
  hand(p, QPointF(22.5, 45));
  drawSuit(p, suit, QPointF(50.5, 12.5), 8.0, false, suitInk(suit));
}

void drawJack(QPainter& p, int suit) {
  const Dress d = dressOf(suit);
  const double cy = 22;
  body(p, d, 31, 3.5);
  for (double y : {41.0, 46.0, 51.0, 56.0}) box(p, d.trim, 24, y, 23, 1);  // stripes
  QPainterPath c;  // collar
  c.moveTo(29, 29.5);
  c.lineTo(42, 29.5);
  c.lineTo(45, 33.5);
  c.lineTo(35.5, 35.5);
  c.lineTo(26, 33.5);
  c.closeSubpath();
  path(p, White, c);
  ellipse(p, Brown, QPointF(35.5, cy - 1), 7.4, 7.0);  // hair
  face(p, cy, Brown, false);
  box(p, Brown, 33, cy + 2, 5, 1);  // moustache
  QPainterPath hat;  // beret with a feather
  hat.moveTo(27, 16);
  hat.cubicTo(26.5, 8, 44.5, 8, 44, 16);
  hat.closeSubpath();
  path(p, d.cloth == Gold ? Red : d.cloth, hat);
  box(p, d.trim == Gold ? Gold : Maroon, 27, 14, 17, 2);
  QPainterPath feather;
  feather.moveTo(40, 11.5);
  feather.cubicTo(45, 5.5, 50, 6.0, 53, 8);
  feather.cubicTo(49, 8.5, 45, 9.5, 41.5, 13);
  feather.closeSubpath();
  path(p, White, feather);
  // halberd
  box(p, Brown, 21, 11, 2, 45);
  poly(p, Silver, {{23, 13}, {27.5, 10.5}, {28, 16}, {23, 18}});
  poly(p, Silver, {{21, 14}, {18, 12.5}, {21, 17.5}});
  poly(p, Silver, {{21, 11.5}, {22, 6.5}, {23, 11.5}});
  hand(p, QPointF(22, 43));
  drawSuit(p, suit, QPointF(50.5, 22), 8.0, false, suitInk(suit));
}

// Inside of the portrait frame.
constexpr double PX0 = FX0 + 1, PX1 = FX1 - 1, PY0 = FY0 + 1, PY1 = FY1 - 1;

// The pixel ends of the divider between the halves, one pixel thick and
// point-symmetric like the rest of the portrait: from (15, 53) on the left to
// (55, 42) on the right.
constexpr int DLX = int(PX0), DLY = int(48 + DIAG) - 1, DRX = W - 1 - DLX, DRY = H - 1 - DLY;

void paintPortraitFrame(QPainter& p) {
  box(p, Slate, FX0, FY0, FX1 - FX0, FY1 - FY0);
  box(p, Cream, FX0 + 1, FY0 + 1, FX1 - FX0 - 2, FY1 - FY0 - 2);
}

// The upper (half 0) or lower (half 1) part of the inside of the frame.
QPolygonF portraitHalf(int half) {
  if (half == 0) return QPolygonF({{PX0, PY0}, {PX1, PY0}, {PX1, 48 - DIAG}, {PX0, 48 + DIAG}});
  return QPolygonF({{PX1, PY1}, {PX0, PY1}, {PX0, 48 + DIAG}, {PX1, 48 - DIAG}});
}

void paintFigure(QPainter& p, int suit, int rank) {
  if (rank == 5) drawJack(p, suit);
  else if (rank == 6) drawQueen(p, suit);
  else drawKing(p, suit);
}

void drawCourt(Pic& pic, int suit, int rank) {
  Layer l;
  QPainter& p = l.p();
  paintPortraitFrame(p);
  for (int half = 0; half < 2; ++half) {
    p.save();
    QPainterPath clip;
    clip.addPolygon(portraitHalf(half));
    p.setClipPath(clip);
    if (half == 1) {  // the lower half is the upper one turned by 180 degrees
      p.translate(W, H);
      p.rotate(180);
    }
    paintFigure(p, suit, rank);
    p.restore();
  }
  l.reduce(pic);
  const int lx = DLX, ly = DLY, rx = DRX, ry = DRY;
  for (int x = lx; x <= W / 2; ++x) {
    const int y = int(std::lround(ly + double(x - lx) * (ry - ly) / (rx - lx)));
    pic.at(x, y) = Slate;
    pic.at(W - 1 - x, H - 1 - y) = Slate;
  }
}

// ---------------------------------------------------------------- back

void paintBack(QPainter& p) {
  box(p, Navy, 3, 3, W - 6, H - 6);
  box(p, Blue, 5, 5, W - 10, H - 10);
  p.save();
  p.setClipRect(QRectF(5, 5, W - 10, H - 10));
  // lattice of light lines, centred on the card
  const QPointF c(35.5, 48.0);
  const double step = 7.0;
  p.setPen(QPen(col(Sky), 1.0));
  for (int k = -20; k <= 20; ++k) {
    const double o = k * step;
    p.drawLine(QPointF(c.x() + o - 100, c.y() - 100), QPointF(c.x() + o + 100, c.y() + 100));
    p.drawLine(QPointF(c.x() + o + 100, c.y() - 100), QPointF(c.x() + o - 100, c.y() + 100));
  }
  p.setPen(Qt::NoPen);
  // a small dot in the middle of every lattice cell
  for (int i = -12; i <= 12; ++i)
    for (int j = -12; j <= 12; ++j) {
      const QPointF d(c.x() + (i + j) * step / 2, c.y() + (i - j) * step / 2 + step / 2);
      ellipse(p, Navy, d, 0.9, 0.9);
    }
  p.restore();
  // central medallion
  ellipse(p, Navy, c, 15.5, 19.5);
  ellipse(p, Gold, c, 14.0, 18.0);
  ellipse(p, Navy, c, 12.5, 16.5);
  ellipse(p, Blue, c, 11.5, 15.5);
  // eight-pointed star
  QPainterPath star;
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const double r = (i % 2 == 0) ? 1.0 : 0.42;
    const QPointF q(c.x() + 10.0 * r * std::sin(a), c.y() - 13.5 * r * std::cos(a));
    if (i == 0) star.moveTo(q); else star.lineTo(q);
  }
  star.closeSubpath();
  p.setBrush(col(Gold));
  p.drawPath(star);
  ellipse(p, White, c, 2.6, 2.6);
  // corner ornaments: small gold diamonds
  for (QPointF q : {QPointF(10, 10.5), QPointF(61, 10.5), QPointF(10, 85.5), QPointF(61, 85.5)}) {
    ellipse(p, Navy, q, 4.5, 4.5);
    drawSuit(p, Diamonds, q, 8.0, false, Gold);
  }
}

void drawBack(Pic& pic) {
  pic.fill(White);
  Layer l;
  paintBack(l.p());
  l.reduce(pic);
  // make it exactly symmetric in both directions
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int sx = x <= W / 2 ? x : W - 1 - x;
      const int sy = y < H / 2 ? y : H - 1 - y;
      pic.at(x, y) = pic.at(sx, sy);
    }
}

// ---------------------------------------------------------------- 2x and 3x

// The larger pictures are drawn by the same shape code as the small ones, on a
// painter whose coordinates are still card pixels, but with antialiasing, in
// full colour and at k times the size, so every edge is as smooth as that size
// allows. Only the steps that work on single pixels of the small picture (the
// divider of the portraits, the indices' coverage cut, the frame) have their
// own versions here, drawn as shapes at the same places.

constexpr double kCornerRadius = 2.5;  // in card pixels; the 1x step is about this round

QImage canvas(int k, QColor fill) {
  QImage img(W * k, H * k, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

void beginCard(QPainter& p, QImage& img, int k) {
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.scale(k, k);
  p.setPen(Qt::NoPen);
}

// Keeps img only where the shape painted on a transparent picture of the same
// size covers it, with the shape's antialiased edge as alpha.
template <typename PaintMask>
void keepInside(QImage& img, int k, PaintMask paintMask) {
  QImage mask = canvas(k, Qt::transparent);
  {
    QPainter p;
    beginCard(p, mask, k);
    p.setBrush(Qt::black);
    paintMask(p);
  }
  QPainter p(&img);
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, mask);
}

// Both halves of a portrait. The upper half is drawn once and cut along the
// frame and the diagonal; the lower half is the same pixels turned by 180
// degrees, which is exact at any scale. The two are added, so along the
// diagonal their partial coverages sum to an opaque pixel.
QImage portraitHalves(int k, int suit, int rank) {
  QImage upper = canvas(k, Qt::transparent);
  {
    QPainter p;
    beginCard(p, upper, k);
    paintFigure(p, suit, rank);
  }
  keepInside(upper, k, [](QPainter& p) { p.drawPolygon(portraitHalf(0)); });
  const QImage lower = upper.mirrored(true, true);
  QPainter p(&upper);
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  p.drawImage(0, 0, lower);
  return upper;
}

// The divider through the centres of the small picture's end pixels, carried
// on to the frame.
void paintDivider(QPainter& p) {
  const QPointF a(DLX + 0.5, DLY + 0.5), b(DRX + 0.5, DRY + 0.5);
  const QPointF along = (b - a) / (b.x() - a.x());
  p.save();
  p.setClipRect(QRectF(PX0, PY0, PX1 - PX0, PY1 - PY0));
  p.setPen(QPen(col(Slate), 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a - 2 * along, b + 2 * along);
  p.restore();
}

// The index text laid out as stampText lays it out, with the glyph outlines
// taken from the font at k times the size.
void paintText(QPainter& p, const QString& text, double cx, double top, int px,
               double maxW, Ix colour, int k) {
  const QRawFont font(gFontFile, px * k, QFont::PreferFullHinting);
  p.setBrush(col(colour));
  drawTextRun(p, font, text, cx, top, maxW, QTransform::fromScale(1.0 / k, 1.0 / k));
}

void paintIndices(QPainter& p, int suit, int rank, int k, RankTexts& texts) {
  const Ix ink = suitInk(suit);
  const QString t = QString::fromUtf8(texts[rank]);
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {  // the bottom-right index is the top-left one turned about the centre
      p.translate(W, H);
      p.rotate(180);
    }
    paintText(p, t, 7.5, 3.0, 12, 11.0, ink, k);
    drawSuit(p, suit, QPointF(7.5, 20.5), 9.0, false, ink);
    p.restore();
  }
}

QPainterPath cardOutline() {
  QPainterPath o;
  o.addRoundedRect(QRectF(0, 0, W, H), kCornerRadius, kCornerRadius);
  return o;
}

// The grey border one card pixel wide, then everything outside the rounded
// corners made transparent. The border is painted out to the picture's edges
// so the corner pixels that are cut keep its colour.
void finishCard(QImage& img, int k) {
  {
    QPainter p;
    beginCard(p, img, k);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(QRectF(0, 0, W, H));
    ring.addRoundedRect(QRectF(1, 1, W - 2, H - 2), kCornerRadius - 1, kCornerRadius - 1);
    p.setBrush(col(Grey));
    p.drawPath(ring);
  }
  keepInside(img, k, [](QPainter& p) { p.drawPath(cardOutline()); });
}

// Makes a picture whose halves should mirror each other exactly do so, as the
// small back is made symmetric.
void mirrorQuarters(QImage& img) {
  const int w = img.width(), h = img.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x < (w + 1) / 2 ? x : w - 1 - x;
      const int sy = y < (h + 1) / 2 ? y : h - 1 - y;
      if (sx != x || sy != y) img.setPixel(x, y, img.pixel(sx, sy));
    }
}

QImage drawFaceAt(int k, int suit, int rank, RankTexts& texts) {
  QImage img = canvas(k, col(White));
  QPainter p;
  beginCard(p, img, k);
  if (rank <= 4) {
    paintNumber(p, suit, rank);
  } else if (rank == 8) {
    paintAce(p, suit);
  } else {
    paintPortraitFrame(p);
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, portraitHalves(k, suit, rank));
    p.restore();
    paintDivider(p);
  }
  paintIndices(p, suit, rank, k, texts);
  p.end();
  finishCard(img, k);
  return img.convertToFormat(QImage::Format_ARGB32);
}

QImage drawBackAt(int k) {
  QImage img = canvas(k, col(White));
  QPainter p;
  beginCard(p, img, k);
  paintBack(p);
  p.end();
  mirrorQuarters(img);
  finishCard(img, k);
  return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------- output

QImage toImage(const Pic& pic) {
  QImage img(W, H, QImage::Format_Indexed8);
  img.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
  for (int y = 0; y < H; ++y) {
    uchar* line = img.scanLine(y);
    for (int x = 0; x < W; ++x) line[x] = pic.at(x, y);
  }
  return img;
}

bool isCorner(int x, int y) {
  const int ex = x < W / 2 ? x : W - 1 - x;  // distance from the nearer side
  const int ey = y < H / 2 ? y : H - 1 - y;
  return (ey == 0 && ex <= 1) || (ey == 1 && ex == 0);
}

// Checks a saved picture as the game will see it.
bool verify(const QString& file) {
  QImage img(file);
  if (img.isNull()) { std::fprintf(stderr, "%s: cannot read back\n", qPrintable(file)); return false; }
  if (img.width() != W || img.height() != H) {
    std::fprintf(stderr, "%s: size %dx%d\n", qPrintable(file), img.width(), img.height());
    return false;
  }
  if (img.format() != QImage::Format_Indexed8 || img.colorCount() > 16) {
    std::fprintf(stderr, "%s: not indexed with at most 16 colours\n", qPrintable(file));
    return false;
  }
  QList<QRgb> used;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const QRgb c = img.pixel(x, y) & 0xffffffu;
      if (!used.contains(c)) used.append(c);
      const bool black = c == 0;
      if (black != isCorner(x, y)) {
        std::fprintf(stderr, "%s: pixel (%d,%d) is %s\n", qPrintable(file), x, y,
                     black ? "black outside the corners" : "not black in a corner");
        return false;
      }
    }
  if (used.size() > 16) {
    std::fprintf(stderr, "%s: %lld colours\n", qPrintable(file), qlonglong(used.size()));
    return false;
  }
  return true;
}

// Checks a saved 2x or 3x picture as the game will see it: its size, 32 bits
// with alpha, transparent outside the rounded corners, opaque inside them, and
// partly transparent pixels only on the rounded edge, where some must be.
bool verifyAt(const QString& file, int k) {
  QImage img(file);
  if (img.isNull()) { std::fprintf(stderr, "%s: cannot read back\n", qPrintable(file)); return false; }
  if (img.width() != W * k || img.height() != H * k) {
    std::fprintf(stderr, "%s: size %dx%d\n", qPrintable(file), img.width(), img.height());
    return false;
  }
  if (img.format() != QImage::Format_ARGB32) {
    std::fprintf(stderr, "%s: not 32-bit with alpha\n", qPrintable(file));
    return false;
  }
  const double r = kCornerRadius * k;
  const double half = 0.75;  // a pixel farther than this from the arc is wholly on one side
  int edge = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const int a = qAlpha(img.pixel(x, y));
      // centre of the pixel, measured from the nearer sides
      const double ex = std::min(x, img.width() - 1 - x) + 0.5;
      const double ey = std::min(y, img.height() - 1 - y) + 0.5;
      int want = 255;
      if (ex < r && ey < r) {
        const double d = std::hypot(r - ex, r - ey);
        if (d > r + half) want = 0;
        else if (d > r - half) want = -1;  // on the edge: anything
      }
      if (want < 0) {
        edge += a > 0 && a < 255;
      } else if (a != want) {
        std::fprintf(stderr, "%s: pixel (%d,%d) has alpha %d, not %d\n", qPrintable(file), x, y, a, want);
        return false;
      }
    }
  if (edge < 4 * k) {
    std::fprintf(stderr, "%s: only %d partly transparent pixels on the corners\n", qPrintable(file), edge);
    return false;
  }
  return true;
}

bool loadFont() {
  const char* const candidates[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
  };
  for (const char* f : candidates) {
    const QString file = QString::fromUtf8(f);
    if (QRawFont(file, 12).isValid()) {
      gFontFile = file;
      return true;
    }
  }
  std::fprintf(stderr, "DejaVu Sans Bold not found (install fonts-dejavu-core)\n");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [CONTACT_SHEET.png [CONTACT_SHEET_3X.png]]\n", argv[0]);
    return 2;
  }
  if (!loadFont()) return 1;
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const char suitLetter[4] = {'P', 'K', 'B', 'C'};
  std::vector<std::pair<QString, Pic>> cards;
  // The larger sets: name suffix, scale and the pictures in the order of cards.
  struct Larger { const char* suffix; int k; std::vector<QImage> pics; };
  std::array<Larger, 2> larger = {Larger{"@2x", 2, {}}, Larger{"@3x", 3, {}}};
  // NAME: the face with the Russian letters; NAME-en: with the English ones.
  auto addFace = [&](int suit, int rank, RankTexts& texts, const char* variant) {
    Pic pic;
    pic.fill(White);
    if (rank <= 4) drawNumber(pic, suit, rank);
    else if (rank == 8) drawAce(pic, suit);
    else drawCourt(pic, suit, rank);
    drawIndices(pic, suit, rank, texts);
    frameCard(pic);
    cards.emplace_back(QString("%1%2%3").arg(suitLetter[suit]).arg(rank + 6, 2, 10, QChar('0')).arg(variant), pic);
    for (Larger& l : larger) l.pics.push_back(drawFaceAt(l.k, suit, rank, texts));
  };
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 9; ++rank) addFace(suit, rank, kRankText, "");
  Pic back;
  drawBack(back);
  frameCard(back);
  cards.emplace_back(QStringLiteral("_BACK"), back);
  for (Larger& l : larger) l.pics.push_back(drawBackAt(l.k));
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 5; rank < 9; ++rank) addFace(suit, rank, kRankTextEn, "-en");

  bool ok = true;
  for (const auto& [name, pic] : cards) {
    const QString file = QDir(outDir).filePath(name + ".png");
    if (!toImage(pic).save(file, "PNG", 9)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      ok = false;
      continue;
    }
    ok = verify(file) && ok;
  }
  for (const Larger& l : larger)
    for (size_t i = 0; i < cards.size(); ++i) {
      const QString file = QDir(outDir).filePath(cards[i].first + QLatin1String(l.suffix) + ".png");
      // Quality 0 asks for the strongest compression.
      if (!l.pics[i].save(file, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ok = false;
        continue;
      }
      ok = verifyAt(file, l.k) && ok;
    }

  const int sheetRows = int((cards.size() + 8) / 9);
  if (argc >= 3) {  // contact sheet: 9 columns, on a green table
    const int gap = 6;
    QImage sheet(9 * (W + gap) + gap, sheetRows * (H + gap) + gap, QImage::Format_RGB32);
    sheet.fill(qRgb(20, 100, 50));
    QPainter p(&sheet);
    for (size_t i = 0; i < cards.size(); ++i) {
      QImage img = toImage(cards[i].second).convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          if ((img.pixel(x, y) & 0xffffffu) == 0) img.setPixel(x, y, 0);
      const int cx = int(i % 9), cy = int(i / 9);
      p.drawImage(gap + cx * (W + gap), gap + cy * (H + gap), img);
    }
    p.end();
    sheet.save(QString::fromLocal8Bit(argv[2]));
  }

  if (argc >= 4) {  // the same sheet from the 3x pictures
    const int k = 3, gap = 6 * k, w = W * k, h = H * k;
    QImage sheet(9 * (w + gap) + gap, sheetRows * (h + gap) + gap, QImage::Format_RGB32);
    sheet.fill(qRgb(20, 100, 50));
    QPainter p(&sheet);
    for (size_t i = 0; i < larger[1].pics.size(); ++i)
      p.drawImage(gap + int(i % 9) * (w + gap), gap + int(i / 9) * (h + gap), larger[1].pics[i]);
    p.end();
    sheet.save(QString::fromLocal8Bit(argv[3]));
  }

  if (!ok) return 1;
  std::printf("wrote %zu pictures in each of 3 sizes to %s\n", cards.size(), argv[1]);
  return 0;
}
