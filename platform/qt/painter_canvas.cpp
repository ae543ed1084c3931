/*
 * Carries out drawing commands on a QPainter, keeping the current position, colours, patterns and
 * font settings that later commands rely on. Plot coordinates go through device(), which flips y:
 * with 100 rows, y = 0 lands on row 99. Between beginArea() and endArea(), moves, lines and
 * splines are collected in one path instead of being drawn, and endArea() fills and optionally
 * outlines it. Boxes, arcs, markers and texts are drawn at once, even inside an area. The canvas
 * keeps a reference to the painter, which must outlive it.
 */
#include "platform/qt/painter_canvas.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <vector>

#include "platform/patterns.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

namespace {

constexpr int kMarkerHalf = 4;        // units: markers are 9 by 9
constexpr int kDefaultFontPixels = 13;  // the device's default font

QColor qtColor(Color color) {
  const std::uint32_t rgb = colorRgb(color);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QBitmap patternBitmap(Pattern pattern) {
  QImage image(8, 8, QImage::Format_MonoLSB);
  image.setColor(0, qRgb(255, 255, 255));
  image.setColor(1, qRgb(0, 0, 0));
  const std::uint8_t *rows = kPatternBits[static_cast<int>(pattern)];
  for (int y = 0; y < 8; ++y) {
    // Bit 7 of a row is its leftmost pixel: a row of 0x80 sets only x = 0, since 0x80 >> 7 is 1.
    // Set bits take the brush colour and clear bits stay transparent.
    for (int x = 0; x < 8; ++x) image.setPixel(x, y, (rows[y] >> (7 - x)) & 1);
  }
  return QBitmap::fromImage(image);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter &painter, int height) : painter_(painter), height_(height) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  applyPen();
}

// Builds the whole pen afresh from colour and line type, so changing one keeps the other. It has
// to run after a change to either, because lines use the painter's pen and not these fields.
void PainterCanvas::applyPen() {
  QPen pen(color_);
  pen.setWidth(0);  // one device pixel
  switch (lineType_) {
    case LineType::Solid: break;
    case LineType::ShortDash: pen.setDashPattern({4, 4}); break;
    case LineType::Dot: pen.setDashPattern({1, 2}); break;
  }
  painter_.setPen(pen);
}

QBrush PainterCanvas::brush() const {
  if (pattern_ == Pattern::Default || pattern_ == Pattern::Solid) return QBrush(color_);
  if (pattern_ == Pattern::Blank) return QBrush(Qt::NoBrush);
  return QBrush(color_, patternBitmap(pattern_));
}

void PainterCanvas::move(Point to) {
  // A move inside an area closes the figure so far and starts another, so one area can hold
  // several outlines. With the odd-even rule an outline inside another cuts a hole.
  if (inArea_) {
    area_.closeSubpath();
    area_.moveTo(device(to));
  }
  position_ = to;
}

void PainterCanvas::line(Point to) {
  if (inArea_) {
    // The first line of an area starts at the current position, which may have been set before
    // beginArea(). Without this the path would start at the device origin.
    if (area_.elementCount() == 0) area_.moveTo(device(position_));
    area_.lineTo(device(to));
  } else {
    painter_.drawLine(device(position_), device(to));
  }
  position_ = to;
}

void PainterCanvas::polyline(std::span<const Point> points) {
  for (const Point &p : points) line(p);
}

// Takes points in threes: two control points and an end point, with each curve starting where the
// last one ended. One or two points left over are ignored: 7 points give two curves, and the
// position stays at the sixth.
void PainterCanvas::polySpline(std::span<const Point> points) {
  QPainterPath path;
  path.moveTo(device(position_));
  std::size_t n = 0;
  for (; n + 3 <= points.size(); n += 3) {
    path.cubicTo(device(points[n]), device(points[n + 1]), device(points[n + 2]));
    position_ = points[n + 2];
  }
  if (inArea_) {
    if (area_.elementCount() == 0) area_.moveTo(path.elementAt(0));
    // Joins the spline to the open figure with a straight line if the two do not meet, so the
    // outline stays in one piece.
    area_.connectPath(path);
  } else {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
  }
}

void PainterCanvas::setColor(Color color) {
  color_ = qtColor(color);
  applyPen();
}

void PainterCanvas::setLineType(LineType type) {
  lineType_ = type;
  applyPen();
}

void PainterCanvas::setPattern(Pattern pattern) { pattern_ = pattern; }

void PainterCanvas::beginArea(bool boundary) {
  inArea_ = true;
  areaBoundary_ = boundary;
  area_ = QPainterPath();
  area_.setFillRule(Qt::OddEvenFill);
}

void PainterCanvas::endArea() {
  if (!inArea_) return;
  inArea_ = false;
  area_.closeSubpath();
  painter_.fillPath(area_, brush());
  // The outline uses the current pen, so it appears even when a blank pattern leaves the inside
  // unfilled.
  if (areaBoundary_) {
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(area_);
  }
}

void PainterCanvas::box(Point corner) {
  const QPointF a = device(position_), b = device(corner);
  // The added 1 takes in the pixels of both corners. From (2, 3) to (5, 7) on 100 rows, x runs
  // from 2 to 6 and y from 92 to 97, which fills 4 by 5 pixels. The corners may come in any order,
  // and no outline is drawn.
  const QRectF rect(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                    QPointF(std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1));
  painter_.fillRect(rect, brush());
  position_ = corner;
}

void PainterCanvas::fullArc(int radius) {
  // The disc is filled with the plain colour whatever the pattern; its centre is the current
  // position.
  painter_.setBrush(QBrush(color_));
  painter_.drawEllipse(device(position_), radius, radius);
  painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::setMarker(Marker marker) { marker_ = marker; }

void PainterCanvas::marker(Point at) {
  const QPointF c = device(at);
  const double h = kMarkerHalf;
  painter_.setBrush(Qt::NoBrush);
  switch (marker_) {
    case Marker::Star8:
      painter_.drawLine(c + QPointF(-h, 0), c + QPointF(h, 0));
      painter_.drawLine(c + QPointF(0, -h), c + QPointF(0, h));
      painter_.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
      painter_.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
      break;
    case Marker::Square: painter_.drawRect(QRectF(c - QPointF(h, h), c + QPointF(h, h))); break;
    case Marker::SmallCircle:
      painter_.setBrush(QBrush(color_));
      painter_.drawEllipse(c, h / 2, h / 2);
      painter_.setBrush(Qt::NoBrush);
      break;
  }
  position_ = at;
}

QFont PainterCanvas::currentFont() const {
  if (font_ == Font::Default) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kDefaultFontPixels);
    return font;
  }
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::TypeWriter);
  // Qt needs a pixel size above zero.
  font.setPixelSize(boxHeight_ > 0 ? boxHeight_ : 1);
  // Every character advances by the box width.
  const double natural = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
  // Absolute spacing is added to the glyph's own advance: with a box of 12 and a natural advance
  // of 10 it is 2. It is negative when the box is narrower than the glyph.
  font.setLetterSpacing(QFont::AbsoluteSpacing, boxWidth_ - natural);
  return font;
}

void PainterCanvas::text(Point at, int count, std::string_view text) {
  // Draws up to the first NUL, the end of the text or count bytes, whichever comes first; a
  // negative count draws nothing. The position moves to the start point in all cases.
  std::size_t n = text.find('\0');
  if (n == std::string_view::npos) n = text.size();
  if (count < 0) count = 0;
  if (static_cast<std::size_t>(count) < n) n = static_cast<std::size_t>(count);
  position_ = at;
  if (n == 0) return;
  painter_.save();
  painter_.setFont(currentFont());
  painter_.translate(device(at));
  // Baseline direction (dx, dy) in plot units is (dx, -dy) on the device.
  const double degrees = std::atan2(-static_cast<double>(angleY_), angleX_) * 180.0 / M_PI;
  if (degrees != 0.0) painter_.rotate(degrees);
  painter_.drawText(QPointF(0, 0), fromCp850(text.substr(0, n)));
  painter_.restore();
}

void PainterCanvas::setCharBox(int width, int height) {
  boxWidth_ = width;
  boxHeight_ = height;
}

void PainterCanvas::setFont(Font font) { font_ = font; }

void PainterCanvas::setCharAngle(int dx, int dy) {
  // A zero vector has no direction, so it is taken as horizontal.
  if (dx == 0 && dy == 0) dx = 1;
  angleX_ = dx;
  angleY_ = dy;
}

void PainterCanvas::setCharMode(int) {}

}  // namespace platform::qt
