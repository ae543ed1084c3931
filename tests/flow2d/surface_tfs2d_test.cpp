// The depth-averaged transient free surface on the channel of the driver
// tests: level changes and their corner weights, the minimum depth, the
// levels of "timei", the hydrostatic pressure and "surflog".
#include "flow2d/surface_tfs2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "tests/flow2d/depth_averaged_case.h"

namespace {

class SurfaceTFS2D : public DepthAveragedCase {
 protected:
  void SetUp() override {
    DepthAveragedCase::SetUp();
    setUp("F 36 1\nF 17 2\n");
    Iter = 1;
    FlagTSC = 0;
    // Still water in the slot k = 0: no velocity, no flux.
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        xvel[i][j][0] = yvel[i][j][0] = 0.0;
        flow1[i][j][0] = flow2[i][j][0] = 0.0;
      }
  }
  static double top(int i, int j) { return zval[i][j][znumber]; }
  static double depth(int i, int j) { return zval[i][j][znumber] - zval[i][j][1]; }
};

TEST_F(SurfaceTFS2D, WaterAtRestKeepsItsLevelsAndIsHydrostatic) {
  const double before = top(7, 4);
  stime = 3.0;
  surface_tfs2D();
  EXPECT_EQ(top(7, 4), before);
  EXPECT_DOUBLE_EQ(stime, 3.0 + TimeStep);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      EXPECT_DOUBLE_EQ(Pres[i][j][0], 9810.0 * 2.0 * m_dist_z[i][j][0]);
  EXPECT_EQ(FlagGridChange, 1);
  // No inflow to rescale by: the factor stays 1, no NaN.
  EXPECT_NE(readFile("boogie").find("Inflow ratio change for outflow = 1.000000\n"),
            std::string::npos);
  for (int j = 2; j <= ynumber; ++j) EXPECT_FALSE(std::isnan(xvel[1][j][0]));
}

// "surflog": the levels along i0 = xnumber/2 and j0 = ynumber/2, emptied at
// Iter 1 and appended to afterwards.
TEST_F(SurfaceTFS2D, SurfaceLogHoldsTheTwoCentreLines) {
  writeFile("surflog", "old\n");
  surface_tfs2D();
  std::string log = readFile("surflog");
  EXPECT_EQ(countOf(log, "\n"), static_cast<size_t>(ynumber + xnumber));
  char first[64];
  std::snprintf(first, sizeof first, "WL(10,1) = %e\n", top(10, 1));
  EXPECT_EQ(log.rfind(first, 0), 0u);
  std::snprintf(first, sizeof first, "WL(1,5) = %e\n", top(1, 5));
  EXPECT_NE(log.find(first), std::string::npos);
  Iter = 2;
  surface_tfs2D();
  EXPECT_EQ(countOf(readFile("surflog"), "\n"), 2u * (ynumber + xnumber));
}

// Column (2, 5) at the inlet edge gains water through its inlet face: with
// u > 0 its downstream corners rise most; when it loses water its corners
// share equally, the inlet-side corners doubled at the edge.
TEST_F(SurfaceTFS2D, CornerWeightsFollowTheFlow) {
  for (double q : {200.0, -200.0}) {
    SetUp();
    xvel[2][5][0] = 1.0;
    flow1[1][5][0] = q;
    const double a = top(2, 5), b = top(2, 4), c = top(1, 5), d = top(1, 4);
    surface_tfs2D();
    const double dA = top(2, 5) - a, dB = top(2, 4) - b, dC = top(1, 5) - c, dD = top(1, 4) - d;
    const double dH = TimeStep * q / (1000.0 * m_armap[2][5]);
    // The shares sum to 1 before the inlet-side pair is doubled.
    EXPECT_NEAR(dA + dB + dC + dD, dH + 0.5 * (dC + dD), 1e-12);
    if (q > 0) {
      EXPECT_GT(dA, 5.0 * dC);
      EXPECT_NEAR(dA, dB, 1e-12);
      EXPECT_NEAR(dC, dD, 1e-12);
    } else {
      EXPECT_NEAR(dA, 0.25 * dH, 1e-12);
      EXPECT_NEAR(dC, 0.5 * dH, 1e-12);
    }
    TearDown();
  }
  SetUp();
}

// A corner shallower than 0.02 m is lifted to 0.02 m by any inflow; one
// without depth too, its nodes evenly spaced.
TEST_F(SurfaceTFS2D, ShallowCornerEndsAtTheMinimumDepth) {
  for (double d : {0.01, 0.0}) {
    SetUp();
    double *z = zval[2][5];
    for (int k = 2; k <= znumber; ++k) z[k] = z[1] + d * (k - 1) / (znumber - 1);
    flow1[1][5][0] = 1.0;
    surface_tfs2D();
    EXPECT_NEAR(depth(2, 5), 0.02, 1e-12) << d;
    for (int k = 2; k <= znumber; ++k)
      EXPECT_NEAR(z[k] - z[1], 0.02 * (k - 1) / (znumber - 1), 1e-12) << d << " " << k;
    TearDown();
  }
  SetUp();
}

// A prescribed level of exactly 0 is imposed on the outlet nodes; a
// negative one leaves the inlet nodes alone.
TEST_F(SurfaceTFS2D, SeriesLevelsOfZeroAreImposedNegativeOnesIgnored) {
  TearDown();
  DepthAveragedCase::SetUp();
  setUp("F 36 1\nF 17 2\n");
  // The whole grid 1 m lower: a level of 0 leaves the outlet about 1 m deep.
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) zval[i][j][k] -= 1.0;
  metric();
  smetric();
  Iter = 1;
  TimeInNo = 1;
  TimeIn[0] = {100.0, 0.0, 0.0, -1.0, 0.0};
  const double inlet = top(1, 4);
  surface_tfs2D();
  for (int j = 1; j <= ynumber; ++j) EXPECT_NEAR(top(xnumber, j), 0.0, 1e-12) << j;
  EXPECT_NEAR(top(1, 4), inlet, 0.01);
  TimeInNo = 0;
}

TEST_F(SurfaceTFS2D, SurfaceLogThatCannotBeOpenedEndsTheProcess) {
  std::filesystem::create_directory("surflog");
  EXPECT_EXIT(surface_tfs2D(), exitsWith(kExitFile), "");
  const std::string log = readFile("boogie");
  EXPECT_EQ(log.substr(log.size() - 27), "Cannot open file 'surflog'\n");
}

}  // namespace
