// sides: boundary lines evenly spaced between their fixed nodes.
#include <string>

#include "grideditor/grid_generators.h"
#include "tests/grideditor/grid_case.h"

namespace {

using BoundaryGenerator = GridCase;

bool boundary(int i, int j) { return i == 1 || i == xnumber || j == 1 || j == ynumber; }

// Node m of a line between fixed nodes s and e: expected on the straight
// index line, for x, y and the bed.
void expectBetween(const NodeCopy &c, int i, int j, int is, int js, int ie, int je, double w) {
  SCOPED_TRACE(testing::Message() << "node " << i << " " << j);
  EXPECT_NEAR(xval[i][j], c.X(is, js) + (c.X(ie, je) - c.X(is, js)) * w, 1e-12);
  EXPECT_NEAR(yval[i][j], c.Y(is, js) + (c.Y(ie, je) - c.Y(is, js)) * w, 1e-12);
  EXPECT_NEAR(zval[i][j][1], c.Z(is, js, 1) + (c.Z(ie, je, 1) - c.Z(is, js, 1)) * w, 1e-12);
}

// Moves every boundary node but the corners off its place, and the corners
// to a general quadrilateral.
void scrambleBoundary() {
  const int x = xnumber, y = ynumber;
  xval[x][1] += 7.0;
  yval[x][y] += 12.0;
  zval[1][y][1] -= 0.4;
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j) {
      if (!boundary(i, j) || ((i == 1 || i == x) && (j == 1 || j == y))) continue;
      xval[i][j] += 0.3 * ((i * 7 + j * 3) % 5) - 0.6;
      yval[i][j] += 0.2 * ((i * 3 + j * 5) % 7) - 0.6;
      zval[i][j][1] += 0.05 * ((i + j) % 3);
    }
}

TEST_F(BoundaryGenerator, WithoutFixedNodesEveryLineIsEvenBetweenItsCorners) {
  grid(7, 5, 4);
  scrambleBoundary();
  const NodeCopy c = NodeCopy::take();
  sides();
  const int x = xnumber, y = ynumber;
  for (int i = 1; i <= x; ++i) {
    const double w = double(i - 1) / (x - 1);
    expectBetween(c, i, 1, 1, 1, x, 1, w);
    expectBetween(c, i, y, 1, y, x, y, w);
  }
  for (int j = 1; j <= y; ++j) {
    const double w = double(j - 1) / (y - 1);
    expectBetween(c, 1, j, 1, 1, 1, y, w);
    expectBetween(c, x, j, x, 1, x, y, w);
  }
  expectNodes(c, 0.0, [](int i, int j) { return !boundary(i, j); });
}

// A NoMovePoint in the middle of a line splits it into two evenly spaced
// halves and keeps its place; lines i = 1 and i = xnumber split the same way.
TEST_F(BoundaryGenerator, ANoMovePointSplitsItsLine) {
  grid(7, 5, 4);
  scrambleBoundary();
  addNoMovePoint(4, 1);
  addNoMovePoint(xnumber, 2);
  addNoMovePoint(3, 3);  // interior: no effect on any line
  const NodeCopy c = NodeCopy::take();
  sides();
  const int x = xnumber, y = ynumber;
  expectNodes(c, 0.0, [](int i, int j) { return i == 4 && j == 1; });
  for (int i = 2; i <= 3; ++i) expectBetween(c, i, 1, 1, 1, 4, 1, (i - 1) / 3.0);
  for (int i = 5; i <= 6; ++i) expectBetween(c, i, 1, 4, 1, x, 1, (i - 4) / 3.0);
  expectNodes(c, 0.0, [](int i, int j) { return i == xnumber && j == 2; });
  for (int j = 3; j <= 4; ++j) expectBetween(c, x, j, x, 2, x, y, (j - 2) / 3.0);
  for (int i = 2; i < x; ++i) expectBetween(c, i, y, 1, y, x, y, (i - 1) / 6.0);
  for (int j = 2; j < y; ++j) expectBetween(c, 1, j, 1, 1, 1, y, (j - 1) / 4.0);
}

// Main block on lines 1..5, a side block on lines 6..8 attached to bank j = 1
// (its joint cells meet columns 2..4). The bank nodes of the joint and the
// last main-block line stay; the side block's own line is evened out.
TEST_F(BoundaryGenerator, JointNodesStayOnTwoBlocks) {
  twoBlocks(4);
  for (int i = 2; i <= 4; ++i) xval[i][1] += 0.1 * i;  // uneven bank nodes
  xval[5][1] += 0.3;
  yval[7][1] -= 0.25;  // side block, line j = 1
  xval[3][ynumber] += 0.2;  // main block, the other bank: free
  const NodeCopy c = NodeCopy::take();
  sides();
  expectNodes(c, 0.0, [](int i, int j) { return j == 1 && i <= 6; });
  expectBetween(c, 7, 1, 6, 1, 8, 1, 0.5);
  for (int i = 2; i <= 4; ++i) expectBetween(c, i, ynumber, 1, ynumber, 5, ynumber, (i - 1) / 4.0);
}

}  // namespace
