// The drawing commands on a QPainter: plot units are device pixels, y from
// the bottom row upwards (rows are flipped, texts stay upright), patterns
// are the exact 8 by 8 bitmaps in the current colour on a transparent ground.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>

#include "platform/canvas.h"

class QPainter;

namespace platform::qt {

class PainterCanvas final : public Canvas {
 public:
  // height: rows of the device (the flip); the painter is ready to draw.
  PainterCanvas(QPainter &painter, int height);

  void move(Point to) override;
  void line(Point to) override;
  void polyline(std::span<const Point> points) override;
  void polySpline(std::span<const Point> points) override;
  void setColor(Color color) override;
  void setLineType(LineType type) override;
  void setPattern(Pattern pattern) override;
  void beginArea(bool boundary) override;
  void endArea() override;
  void box(Point corner) override;
  void fullArc(int radius) override;
  void setMarker(Marker marker) override;
  void marker(Point at) override;
  void text(Point at, int count, std::string_view text) override;
  void setCharBox(int width, int height) override;
  void setFont(Font font) override;
  void setCharAngle(int dx, int dy) override;
  void setCharMode(int mode) override;

 private:
  QPointF device(Point p) const { return QPointF(p.x, height_ - 1 - p.y); }
  void applyPen();
  QBrush brush() const;
  QFont currentFont() const;

  QPainter &painter_;
  int height_;
  Point position_;
  QColor color_{Qt::black};
  LineType lineType_ = LineType::Solid;
  Pattern pattern_ = Pattern::Default;
  Marker marker_ = Marker::Star8;
  Font font_ = Font::Default;
  int boxWidth_ = 12, boxHeight_ = 20;
  int angleX_ = 1, angleY_ = 0;
  bool inArea_ = false, areaBoundary_ = false;
  QPainterPath area_;
};

}  // namespace platform::qt
