// Plot coordinates of the plot windows: the 700 by 400 unit drawing area,
// the plan transform from metres to plot units, the clip rule of the data
// drawing, the arrowhead, and legend values of one significant digit.
#pragma once

#include "graphics/plot_kinds.h"
#include "platform/canvas.h"
#include "platform/plot_units.h"

namespace graphics {

using platform::Canvas;
using platform::Color;
using platform::Point;

// The drawing area, W by H units; header, caption, scale bar and frame sit
// at fixed fractions of it.
constexpr double kAreaWidth = 700.0, kAreaHeight = 400.0;

// The point (fx W, fy H), each coordinate truncated.
inline Point areaPoint(double fx, double fy) {
  return {platform::plotInt(fx * kAreaWidth), platform::plotInt(fy * kAreaHeight)};
}

// Metres to plot units: x = trunc(X facx + movex W), y = trunc(Y facy + movey H).
struct PlanTransform {
  double facx = 1.0, facy = 1.0;    // units per metre
  double shiftx = 0.0, shifty = 0.0;  // movex W, movey H, units
  // Plot coordinates before truncation.
  double x(double X) const { return X * facx + shiftx; }
  double y(double Y) const { return Y * facy + shifty; }
  Point at(double X, double Y) const { return {platform::plotInt(x(X)), platform::plotInt(y(Y))}; }
};

// fac = min(W / Xmax, H / Ymax); facx = fac xscale, facy = fac yscale.
PlanTransform planTransform(double Xmax, double Ymax, const PlotView &view);

// The data drawing of the plan views emits a line, polyline or text only
// when its first point lies in 0 <= x < 900, 0 <= y < 650.
inline bool inPlotClip(Point p) { return p.x >= 0 && p.x < 900 && p.y >= 0 && p.y < 650; }

// The barbs of an arrow from Pc to its tip Pt: H1 = Pt + (r - 3d)/8 and
// H2 = Pt - (r + 3d)/8, d = Pt - Pc, r = d turned a quarter anticlockwise,
// in integers by halvings truncated toward zero.
struct ArrowHead {
  Point h1, h2;
};
ArrowHead arrowHead(Point pc, Point pt);

// Move to Pc, line to Pt, to H1, move to H2, line to Pt.
void drawArrow(Canvas &canvas, Point pc, Point pt);

// A legend value of one significant digit: up to ten times, a value above
// 10 is divided and one below 1 multiplied by 10; then its integer part
// times the power of ten taken out (40/35 gives 1, 0.0734 gives 0.07).
double oneSignificantDigit(double value);

// Sets a colour on the canvas only when something is drawn with it and it
// differs from the colour set last, so that a recording holds one colour
// command per change.
class Pen {
 public:
  explicit Pen(Canvas &canvas) : canvas_(canvas) {}
  void color(Color color) { wanted_ = color; }
  // The canvas, with the wanted colour set.
  Canvas &draw() {
    if (wanted_ != set_) {
      canvas_.setColor(wanted_);
      set_ = wanted_;
    }
    return canvas_;
  }
  // A move to a and a line to b, when a passes the clip rule.
  void clippedSegment(Point a, Point b) {
    if (!inPlotClip(a)) return;
    Canvas &c = draw();
    c.move(a);
    c.line(b);
  }

 private:
  Canvas &canvas_;
  Color wanted_ = Color::Default;
  Color set_ = static_cast<Color>(0xff);  // none yet
};

}  // namespace graphics
