/*
 * Builds the contour picture in a fixed order: transform, outlines, node values, levels, traced
 * lines, texts. The texts come last because they read the levels chosen for this recording.
 */
#include "graphics/contour_picture.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "graphics/contour_tracer.h"
#include "graphics/contour_values.h"
#include "graphics/map_picture.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

namespace {

int nodeLevel() { return std::clamp(znode, 1, znumber + 1); }

}  // namespace

PlanTransform contourTransform(const PlotView &view) {
  if (Yc == nullptr) fatalUnlogged("plot: node coordinates Yc not allocated", kExitFile);
  const int lev = nodeLevel();
  double Xmax = 0.1, Ymax = 0.1;
  // The outermost nodes do not count. With xnumber or ynumber below 3 no node is visited and the
  // extents stay at 0.1.
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      Xmax = std::max(Xmax, std::fabs(Xc[i][j][lev]));
      Ymax = std::max(Ymax, std::fabs(Yc[i][j][lev]));
    }
  return planTransform(Xmax, Ymax, view);
}

Color levelColor(int n, int count) {
  static constexpr Color kColors[7] = {Color::DarkBlue, Color::Blue, Color::Cyan, Color::Green,
                                       Color::Pink,     Color::Red,  Color::DarkRed};
  // The tests on n also keep the index within the table of seven.
  if (count >= 8 || n < 0 || n >= 7) return Color::Black;
  return kColors[n];
}

PlanTransform recordContourPicture(Canvas &canvas, const PlotView &view, bool textsOn) {
  const PlanTransform plan = contourTransform(view);
  Pen pen(canvas);
  drawCellOutlines(pen, plan, false);
  const CellVariable variable = contourVariable(graph);
  const bool hasVariable = variable.quantity() != CellQuantity::None;
  {
    // Held from the node values to the last traced line, so that another holder of the lock cannot
    // come between preparing and tracing.
    const std::lock_guard<std::mutex> hold(pscLock);
    if (hasVariable) contourNodeValues(variable);
    // Runs without a variable too; drawContourTexts reads ConNo and contourLevels in either case.
    chooseLevels(variable);
    if (hasVariable) {
      ContourTracer tracer(plan, nodeLevel());
      for (int n = 0; n < ConNo; ++n) {
        pen.color(levelColor(n, ConNo));
        tracer.traceLevel(contourLevels[n], pen);
      }
    }
  }
  drawContourTexts(canvas, plan, textsOn, hasVariable);
  return plan;
}

}  // namespace graphics
