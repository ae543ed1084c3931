/*
 * Builds the small grids that the grid tool tests work on and copies their nodes for comparison.
 * The counts of fixed nodes, attractions and joints are globals, so they are zeroed both before
 * and after each test. grid() allocates the store before it fills the nodes, and twoBlocks()
 * starts from it, then sets the joint before building the maps that depend on it.
 */
#include "tests/grideditor/grid_case.h"

#include "flow3d/multiblock.h"
#include "tests/support/channel.h"

NodeCopy NodeCopy::take() {
  NodeCopy c;
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) {
      // The push order, i outside j and k innermost, must match NodeCopy::at() and Z(), which
      // compute positions from it.
      c.x.push_back(xval[i][j]);
      c.y.push_back(yval[i][j]);
      for (int k = 0; k <= znumber + 1; ++k) c.z.push_back(zval[i][j][k]);
    }
  return c;
}

void GridCase::SetUp() {
  SmallStore::SetUp();
  FastNo = 0;
  AttractNo = 0;
  MBNo = 0;
}

void GridCase::TearDown() {
  FastNo = 0;
  AttractNo = 0;
  MBNo = 0;
  SmallStore::TearDown();
}

void GridCase::grid(int x, int y, int z, const GridShape &s) {
  plainStore(x, y, z, 1);
  ASSERT_EQ(qzalloc(), 0);
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j) {
      xval[i][j] = s.x0 + (i - 1) * s.dx;
      yval[i][j] = s.y0 + (j - 1) * s.dy;
      for (int k = 0; k <= z + 1; ++k) zval[i][j][k] = 100.0 + 10.0 * k + 0.1 * i + 0.01 * j;
      // Replaces the level 1 value that the loop above has just written.
      zval[i][j][1] = bedOf(s, xval[i][j], yval[i][j]);
    }
}

void GridCase::addNoMovePoint(int i, int j) {
  ++FastNo;
  iFast[FastNo] = i;
  jFast[FastNo] = j;
}

void GridCase::twoBlocks(int y) {
  grid(8, y, 4);
  fillSideBlockNodes(5, true);
  MBNo = 1;
  MBSkjot[1] = 5;
  MBStart[1] = 2;
  buildJointMaps();
}
