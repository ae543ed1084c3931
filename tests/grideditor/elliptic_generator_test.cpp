// elliptic: control functions from the attractions, the common clamping
// range, the nodes it leaves alone.
#include <algorithm>
#include <cmath>

#include "grideditor/grid_generators.h"
#include "tests/grideditor/grid_case.h"

namespace {

using Elliptic = GridCase;

bool interior(int i, int j) { return i > 1 && i < xnumber && j > 1 && j < ynumber; }

void attract(int i, int j, int type, double a, double d) {
  ++AttractNo;
  Attract[AttractNo] = AttractRecord{i, j, type, a, d};
}

TEST_F(Elliptic, UniformGridWithoutAttractionsStaysAsItIs) {
  grid(7, 6, 4, {.x0 = 200.0, .y0 = -50.0, .dx = 10.0, .dy = 3.0});
  const NodeCopy c = NodeCopy::take();
  elliptic();
  expectNodes(c, 1e-9, [](int, int) { return true; });
}

// P (types 0, 2) or Q (types 1, 3) at every node, with c = 1/h^2 and h the
// range of x and y together, (vmax - vmin)/sqrt(xnumber ynumber).
TEST_F(Elliptic, AttractionsGiveTheControlFunctions) {
  struct Case {
    int type;
    double a, d;
  } cases[] = {{0, 2.0, 0.5}, {1, -1.5, 0.3}, {2, 0.7, 1.0}, {3, 3.0, 0.2}};
  for (const Case &t : cases) {
    SCOPED_TRACE(t.type);
    grid(6, 5, 4, {.x0 = 20.0, .y0 = 12000.0, .dx = 100.0, .dy = 50.0});
    AttractNo = 0;
    attract(3, 2, t.type, t.a, t.d);
    elliptic();
    const double vmax = yval[6][5], vmin = 20.0;  // y above 10000, x above 0
    const double h = (vmax - vmin) / std::sqrt(30.0), c = 1.0 / (h * h);
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 5; ++j) {
        const double di = i - 3, dj = j - 2, r = std::hypot(di, dj);
        const double sdi = di / (std::fabs(di) + 1e-20), sdj = dj / (std::fabs(dj) + 1e-20);
        double p = 0.0, q = 0.0;
        switch (t.type) {
          case 0: p = -c * t.a * sdi * std::exp(-t.d * r); break;
          case 1: q = -c * t.a * sdj * std::exp(-t.d * r); break;
          case 2: p = -0.2 * c * t.a * sdi * std::exp(-t.d * std::fabs(di)); break;
          case 3: q = -0.2 * c * t.a * sdj * std::exp(-t.d * std::fabs(dj)); break;
        }
        EXPECT_NEAR(P[i][j], p, 1e-15 * c) << i << " " << j;
        EXPECT_NEAR(Q[i][j], q, 1e-15 * c) << i << " " << j;
      }
  }
}

// A grid over x 0..1000 and y 0..10: the clamp is [0, 1000] for y as for x.
// A strong attraction in j drives the interior y beyond 10 and onto 1000.
TEST_F(Elliptic, YIsClampedToTheRangeOfXAndYTogether) {
  grid(11, 6, 4, {.dx = 100.0, .dy = 2.0});
  attract(6, 6, 1, 1e12, 0.0);
  elliptic();
  double ymax = 0.0;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      ASSERT_GE(yval[i][j], 0.0) << i << " " << j;
      ASSERT_LE(yval[i][j], 1000.0) << i << " " << j;
      ASSERT_GE(xval[i][j], 0.0) << i << " " << j;
      ASSERT_LE(xval[i][j], 1000.0) << i << " " << j;
      ymax = std::max(ymax, yval[i][j]);
    }
  EXPECT_GT(ymax, 999.0);
}

TEST_F(Elliptic, NoMovePointsAndBoundaryStay) {
  grid(7, 6, 4);
  for (int i = 2; i < xnumber; ++i)
    for (int j = 2; j < ynumber; ++j) {
      xval[i][j] += 0.5 * ((i * 3 + j) % 4) - 0.75;
      yval[i][j] += 0.3 * ((i + 2 * j) % 3) - 0.3;
    }
  addNoMovePoint(3, 3);
  addNoMovePoint(5, 2);
  const NodeCopy c = NodeCopy::take();
  elliptic();
  expectNodes(c, 0.0, [](int i, int j) {
    return !interior(i, j) || (i == 3 && j == 3) || (i == 5 && j == 2);
  });
  EXPECT_NE(xval[4][4], c.X(4, 4));
  for (int i = 2; i < xnumber; ++i)
    for (int j = 2; j < ynumber; ++j) EXPECT_EQ(zval[i][j][1], c.Z(i, j, 1));
}

// Node (3, 3) whose four neighbours lie on one point has no Jacobian: it is
// skipped, and nothing that is not a number reaches the grid.
TEST_F(Elliptic, CollapsedNeighbourhoodIsSkipped) {
  grid(6, 6, 4);
  for (auto [i, j] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}}) {
    xval[i][j] = 25.0;
    yval[i][j] = 9.0;
    addNoMovePoint(i, j);
  }
  attract(3, 3, 0, 1.0, 0.5);
  const NodeCopy c = NodeCopy::take();
  elliptic();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      ASSERT_TRUE(std::isfinite(xval[i][j])) << i << " " << j;
      ASSERT_TRUE(std::isfinite(yval[i][j])) << i << " " << j;
    }
  expectNodes(c, 0.0, [](int i, int j) { return i == 3 && j == 3; });
}

// Main block on lines 1..5, a side block on lines 6..8 joined after line 5:
// the nodes of lines 5 and 6 stay, the others are smoothed.
TEST_F(Elliptic, JointNodesStayOnTwoBlocks) {
  twoBlocks(5);
  for (int i = 2; i < xnumber; ++i)
    for (int j = 2; j < ynumber; ++j) xval[i][j] += 0.2;
  const NodeCopy c = NodeCopy::take();
  elliptic();
  expectNodes(c, 0.0, [](int i, int j) { return !interior(i, j) || i == 5 || i == 6; });
  for (int i : {2, 3, 4, 7})
    for (int j = 2; j < ynumber; ++j) EXPECT_NE(xval[i][j], c.X(i, j)) << i << " " << j;
}

}  // namespace
