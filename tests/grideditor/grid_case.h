// Test support for the grid tools: a small store with a plan grid of
// rectangles (node (i, j) at x0 + (i-1) dx, y0 + (j-1) dy), a linear bed on
// level k = 1 and distinct values on every other level, no NoMovePoints,
// attractions or joints; and copies of the nodes to compare with.
#pragma once

#include <vector>

#include "store/model.h"
#include "tests/support/fixture.h"

struct GridShape {
  double x0 = 0.0, y0 = 0.0;  // m: node (1, 1)
  double dx = 10.0, dy = 4.0; // m: node spacing
  double bed0 = 5.0;          // m: bed level at (x0, y0)
  double slopeX = 0.01, slopeY = -0.02;  // bed rises by slopeX per m of x, slopeY per m of y
};

// Every level of every node 0..xnumber+1, 0..ynumber+1, and x and y.
struct NodeCopy {
  std::vector<double> x, y, z;
  static NodeCopy take();
  double X(int i, int j) const { return x[at(i, j)]; }
  double Y(int i, int j) const { return y[at(i, j)]; }
  double Z(int i, int j, int k) const { return z[at(i, j) * (znumber + 2) + k]; }
  static int at(int i, int j) { return i * (ynumber + 2) + j; }
};

class GridCase : public SmallStore {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Allocates the store for x * y * z grid lines and fills the grid.
  void grid(int x, int y, int z, const GridShape &shape = {});
  static double bedOf(const GridShape &shape, double x, double y) {
    return shape.bed0 + shape.slopeX * (x - shape.x0) + shape.slopeY * (y - shape.y0);
  }
  // A main block on lines 1..5 and a side block on lines 6..8 of y grid
  // lines, joined after line 5 to bank j = 1 (its joint cells meet columns
  // 2..4), with the joint maps built.
  void twoBlocks(int y);
  void addNoMovePoint(int i, int j);
  // Expects the nodes of copy and store to agree within tol in x, y and the
  // bed, and every other level to be unchanged; where is true for the nodes to compare.
  template <class Where>
  static void expectNodes(const NodeCopy &copy, double tol, Where where);
};

template <class Where>
void GridCase::expectNodes(const NodeCopy &copy, double tol, Where where) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      if (!where(i, j)) continue;
      SCOPED_TRACE(testing::Message() << "node " << i << " " << j);
      EXPECT_NEAR(xval[i][j], copy.X(i, j), tol);
      EXPECT_NEAR(yval[i][j], copy.Y(i, j), tol);
      EXPECT_NEAR(zval[i][j][1], copy.Z(i, j, 1), tol);
      for (int k = 0; k <= znumber + 1; ++k) {
        if (k == 1) continue;
        EXPECT_EQ(zval[i][j][k], copy.Z(i, j, k)) << "level " << k;
      }
    }
}
