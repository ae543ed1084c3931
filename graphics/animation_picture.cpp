#include "graphics/animation_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/map_picture.h"
#include "store/model.h"

namespace graphics {

PlanTransform animationTransform(const PlotView &view) {
  double Xmax = 0.1, Ymax = 0.1;  // m
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      Xmax = std::max(Xmax, std::fabs(xval[i][j]));
      Ymax = std::max(Ymax, std::fabs(yval[i][j]));
    }
  return planTransform(Xmax, Ymax, view);
}

Point topNode(const PlanTransform &plan, int i, int j) {
  return plan.at(Xc[i][j][znumber], Yc[i][j][znumber]);
}

namespace {

// Every inner cell as a closed outline through its corners at the top
// level (joint cells through the joined column's side line); no clip test.
void drawTopGrid(Canvas &canvas, const PlanTransform &plan) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const CellCorners c = cellCorners(plan, i, j, znumber);
      canvas.move(c.p[3]);
      canvas.polyline(c.p);
    }
}

// The text at (fx W, fy H), or at (vx W, vy H) in the vertical layout.
void layoutText(Canvas &canvas, double fx, double fy, double vx, double vy, int count,
                std::string_view text) {
  const bool vertical = FlagPlotVertical != 0;
  canvas.text(vertical ? areaPoint(vx, vy) : areaPoint(fx, fy), count, text);
}

}  // namespace

void recordAnimationPicture(Canvas &canvas, const PlanTransform &plan, bool calibrating) {
  canvas.setColor(Color::Black);
  if (graph != 'r' && !calibrating) drawTopGrid(canvas, plan);
  if (calibrating) {
    // The cross around (300, 300) that the calibration click aims at.
    canvas.move({280, 280});
    canvas.line({320, 320});
    canvas.move({280, 320});
    canvas.line({320, 280});
  }
  if (FlagPlotVertical != 0) canvas.setCharAngle(0, -1);  // text reads downwards
  canvas.setCharMode(3);
  if (calibrating)
    layoutText(canvas, 0.03, 0.15, 0.1, 1.65, 28, "Click the mouse on the cross");
  else
    layoutText(canvas, 0.03, 0.15, 0.1, 1.65, 15, "TORVU-Animation");
  const std::string_view title(Title, strnlen(Title, sizeof Title));
  layoutText(canvas, 0.03, 0.09, 0.06, 1.65, 30, title);
  layoutText(canvas, 0.03, 0.03, 0.02, 1.65, 16, "TORVU  KGF - LBQ");
}

platform::Picture particleSymbol(Point mark, bool calibrating) {
  platform::Picture symbol;
  symbol.setColor(Color::Green);
  symbol.move(mark);
  if (!calibrating) symbol.fullArc(5);
  return symbol;
}

}  // namespace graphics
