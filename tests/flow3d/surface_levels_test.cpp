// The node-column moves and the time-series lookup shared by the two
// free-surface updates, on one column of the 11 x 6 x 5 channel (bed node at
// 0 m, top at 1 m, nodes 0.25 m apart).
#include "flow3d/surface_levels.h"
#include "tests/flow3d/surface_case.h"

namespace {

class SurfaceLevels : public SurfaceCase {};

TEST_F(SurfaceLevels, ColumnMovesByTheMinimumDepthRisingAndPlainRules) {
  struct Case {
    double bedNode;      // m, below the bed level 0 for a lowered column
    double delta;        // m, move of the top
    double bed, top;     // expected bed node and top
    double shift;        // expected Surfaces[2]
  };
  const Case cases[] = {
      {0.0, 0.2, 0.0, 1.2, 0.0},      // plain stretch
      {0.0, -0.95, -0.05, 0.05, -0.05},  // kept at hmin 0.1, the bed node goes down
      {-0.3, 0.2, -0.1, 1.2, 0.0},    // rising: the whole column lifted by 0.2
      {-0.3, 0.5, 0.0, 1.5, 0.0},     // lifted back to the bed level, then stretched
      {-0.3, -0.2, -0.3, 0.8, 0.0},   // falling: stretched over the lowered bed node
  };
  for (const Case &c : cases) {
    flowing(11, 6, 5, 1.0);
    for (int k = 1; k <= znumber; ++k) zval[5][3][k] = c.bedNode + (1.0 - c.bedNode) * (k - 1) / 4.0;
    moveColumnTop(5, 3, c.delta, 0.1);
    EXPECT_NEAR(zval[5][3][1], c.bed, 1e-12) << c.delta;
    EXPECT_NEAR(zval[5][3][5], c.top, 1e-12) << c.delta;
    EXPECT_NEAR(zval[5][3][3], 0.5 * (c.bed + c.top), 1e-12) << c.delta;
    EXPECT_NEAR(Surfaces[2][5][3], c.shift, 1e-12) << c.delta;
    EXPECT_EQ(zval[5][3][0], 0.0);
  }
}

TEST_F(SurfaceLevels, SeriesPointsLieBetweenTwoRecords) {
  series({{10.0, 0, 0, 0, 0}, {20.0, 0, 0, 0, 0}, {20.0, 0, 0, 0, 0}, {40.0, 0, 0, 0, 0}});
  struct Case {
    double t;
    bool after;
    int r, next;
    double w;
  };
  const Case cases[] = {
      {0.0, false, 0, 1, 1.0},   // before the first record: its values
      {15.0, false, 0, 1, 0.5},
      {20.0, false, 0, 1, 0.0},  // at a record: the first at or after it ends the interval
      {20.0, true, 2, 3, 1.0},   // strictly after: the interval after the equal times
      {30.0, true, 2, 3, 0.5},
      {40.0, false, 2, 3, 0.0},
      {40.0, true, 3, 3, 1.0},   // the last record alone
      {99.0, false, 3, 3, 1.0},
  };
  for (const Case &c : cases) {
    const SeriesPoint p = seriesPoint(c.t, c.after);
    EXPECT_EQ(p.r, c.r) << c.t << c.after;
    EXPECT_EQ(p.next, c.next) << c.t << c.after;
    EXPECT_NEAR(p.w, c.w, 1e-12) << c.t << c.after;
  }
  EXPECT_EQ(firstTimeInRecord(20.0, false), 1);
  EXPECT_EQ(firstTimeInRecord(20.0, true), 3);
  EXPECT_EQ(firstTimeInRecord(50.0, true), 4);
}

}  // namespace
