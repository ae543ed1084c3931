/*
 * Fits the plan into the drawing area, builds arrows in integer plot units and rounds legend
 * values down to one significant digit.
 */
#include "graphics/plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace graphics {

PlanTransform planTransform(double Xmax, double Ymax, const PlotView &view) {
  // The smaller ratio lets the whole plan fit at magnification 1: 1400 by 400 m gives min(0.5, 1)
  // = 0.5 units per metre.
  const double fac = std::min(kAreaWidth / Xmax, kAreaHeight / Ymax);
  return {fac * view.xscale, fac * view.yscale, view.movex * kAreaWidth,
          view.movey * kAreaHeight};
}

// For Pc (0,0) and Pt (80,0), h1 starts at (80,80), is halved twice towards Pc to (20,20), then
// once towards Pt to (50,10); h2 mirrors it at (50,-10).
ArrowHead arrowHead(Point pc, Point pt) {
  // Coordinates are held within +-1e8 (plotInt), so these sums fit an int.
  Point h1{pc.y + pt.x - pt.y, pt.x + pt.y - pc.x};
  for (int n = 0; n < 2; ++n) h1 = {(h1.x + pc.x) / 2, (h1.y + pc.y) / 2};
  h1 = {(h1.x + pt.x) / 2, (h1.y + pt.y) / 2};
  Point h2{pt.y + pt.x - pc.y, pc.x + pt.y - pt.x};
  for (int n = 0; n < 2; ++n) h2 = {(h2.x + pc.x) / 2, (h2.y + pc.y) / 2};
  h2 = {(h2.x + pt.x) / 2, (h2.y + pt.y) / 2};
  return {h1, h2};
}

void drawArrow(Canvas &canvas, Point pc, Point pt) {
  const ArrowHead head = arrowHead(pc, pt);
  canvas.move(pc);
  canvas.line(pt);
  canvas.line(head.h1);
  canvas.move(head.h2);
  canvas.line(pt);
}

double oneSignificantDigit(double value) {
  double power = 1.0;
  // The limit of ten steps also ends the loop for zero, which no multiplication brings up to 1;
  // the result is then 0.
  for (int n = 0; n < 10; ++n) {
    if (value > 10.0) {
      value *= 0.1;
      power *= 10.0;
    } else if (value < 1.0) {
      value *= 10.0;
      power *= 0.1;
    } else {
      break;
    }
  }
  return std::floor(value) * power;
}

}  // namespace graphics
