// The averaging smoother and the algebraic interpolations between opposite
// boundary lines.
#include <string>

#include "grideditor/grid_generators.h"
#include "tests/grideditor/grid_case.h"

namespace {

using Algebraic = GridCase;

bool interior(int i, int j) { return i > 1 && i < xnumber && j > 1 && j < ynumber; }

void scrambleInterior() {
  for (int i = 2; i < xnumber; ++i)
    for (int j = 2; j < ynumber; ++j) {
      xval[i][j] += 1.3 * ((i * 5 + j * 3) % 7) - 3.0;
      yval[i][j] -= 0.7 * ((i * 2 + j) % 5) - 1.0;
      zval[i][j][1] += 0.4 * ((i + j) % 3);
    }
}

struct Method {
  const char *name;
  void (*run)();
};
const Method kMethods[] = {{"transfinite", transfinite}, {"Itransfinite", Itransfinite},
                           {"Jtransfinite", Jtransfinite}, {"Mtransfinite", Mtransfinite}};

TEST_F(Algebraic, UniformGridStaysAsItIs) {
  for (const Method &m : kMethods) {
    SCOPED_TRACE(m.name);
    grid(7, 6, 4, {.x0 = -30.0, .y0 = 400.0, .dx = 12.0, .dy = 2.5});
    const NodeCopy c = NodeCopy::take();
    m.run();
    expectNodes(c, 1e-9, [](int, int) { return true; });
  }
}

// A grid between two straight, non-parallel lines j = 1 and j = ynumber and
// two straight lines i = 1 and i = xnumber: the interpolations rebuild the
// interior from the boundary alone, NoMovePoints included.
TEST_F(Algebraic, InterpolationsBetweenOppositeLines) {
  for (const Method &m : kMethods) {
    if (m.run == transfinite) continue;
    SCOPED_TRACE(m.name);
    grid(6, 5, 4, {.dx = 20.0, .dy = 5.0});
    const int x = xnumber, y = ynumber;
    for (int i = 1; i <= x; ++i) {  // the top line rises: y from 20 to 40 m
      yval[i][y] = 20.0 + 4.0 * (i - 1);
      for (int j = 2; j < y; ++j) yval[i][j] = yval[i][y] * (j - 1) / (y - 1.0);
      zval[i][y][1] = 7.0 + 0.3 * i;
    }
    for (int j = 1; j <= y; ++j) zval[x][j][1] = 2.0 - 0.1 * j;
    const NodeCopy c = NodeCopy::take();
    scrambleInterior();
    addNoMovePoint(3, 3);
    m.run();
    for (int i = 2; i < x; ++i)
      for (int j = 2; j < y; ++j) {
        SCOPED_TRACE(testing::Message() << "node " << i << " " << j);
        const double b = (j - 1.0) / (y - 1), d = (i - 1.0) / (x - 1);
        const auto between = [&](auto v) {
          const double inJ = b * v(i, y) + (1.0 - b) * v(i, 1);
          const double inI = d * v(x, j) + (1.0 - d) * v(1, j);
          return m.run == Itransfinite ? inJ : m.run == Jtransfinite ? inI : 0.5 * (inI + inJ);
        };
        EXPECT_NEAR(xval[i][j], between([&](int a, int e) { return c.X(a, e); }), 1e-12);
        EXPECT_NEAR(yval[i][j], between([&](int a, int e) { return c.Y(a, e); }), 1e-12);
        EXPECT_NEAR(zval[i][j][1], between([&](int a, int e) { return c.Z(a, e, 1); }), 1e-12);
      }
    expectNodes(c, 0.0, [](int i, int j) { return !interior(i, j); });
  }
}

// Lines j = 1 and j = ynumber straight and parallel: Itransfinite gives
// straight, evenly spaced lines in j whatever the interior held.
TEST_F(Algebraic, ItransfiniteEvensOutParallelLines) {
  grid(6, 7, 4, {.dx = 10.0, .dy = 3.0});
  const NodeCopy c = NodeCopy::take();
  scrambleInterior();
  Itransfinite();
  expectNodes(c, 1e-9, [](int, int) { return true; });
}

// Diagonal means, 501 sweeps: a scrambled interior of a uniform grid with a
// linear bed goes back to it; a NoMovePoint keeps its place.
TEST_F(Algebraic, AveragingSmoothsTheInteriorAndKeepsNoMovePoints) {
  grid(7, 6, 4);
  const NodeCopy c = NodeCopy::take();
  scrambleInterior();
  transfinite();
  expectNodes(c, 1e-6, [](int, int) { return true; });

  scrambleInterior();
  const double x33 = xval[3][3], y33 = yval[3][3], z33 = zval[3][3][1];
  addNoMovePoint(3, 3);
  transfinite();
  EXPECT_EQ(xval[3][3], x33);
  EXPECT_EQ(yval[3][3], y33);
  EXPECT_EQ(zval[3][3][1], z33);
  EXPECT_NEAR(xval[2][2], 0.25 * (xval[1][1] + xval[1][3] + xval[3][3] + xval[3][1]), 1e-9);
}

}  // namespace
