/*
 * Measures the grid line that the profiles plot, from the shared grid arrays as they stand at each
 * call: lineExtents sums planDistance between neighbouring nodes and turns length and height into
 * one plot factor.
 */
#include "graphics/profile_line.h"

#include <algorithm>
#include <cmath>

#include "store/model.h"

namespace graphics {

// The inner max keeps the upper limit at 1 when ynumber is 0, since std::clamp needs low <= high.
int profileLineShown() { return std::clamp(ynode, 1, std::max(ynumber, 1)); }

double planDistance(Node a, Node b) {
  return std::hypot(xval[b.i][b.j] - xval[a.i][a.j], yval[b.i][b.j] - yval[a.i][a.j]);
}

bool jointColumn(int c, int j) { return MBNo > 0 && Pi1MultiBlock[c][j][0] != 0; }

Node leftNode(int c, int j) {
  if (!jointColumn(c, j)) return {c - 1, j};
  return {Pi1MultiBlock[c][j][0], Pi1MultiBlock[c][j][1]};
}

LineExtents lineExtents(int j) {
  LineExtents e;
  double top = -1e300;
  for (int i = 1; i <= xnumber; ++i) {
    e.zmin = std::min(e.zmin, zval[i][j][1]);
    top = std::max(top, zval[i][j][znumber]);
  }
  e.hmax = std::max(0.0, top - e.zmin);
  for (int i = 1; i < xnumber; ++i) e.length += planDistance({i, j}, {i + 1, j});
  if (e.length > 0.0 && e.hmax > 0.0)
    e.factor = std::min(kAreaWidth / e.length, kAreaHeight / e.hmax);
  return e;
}

}  // namespace graphics
