// The steady free-surface update on the 100 m x 10 m x 1 m channel (11 x 6 x 5
// grid lines: 10 m x 2 m columns, 0.25 m layers) carrying 10 m3/s: level
// moves against the pressure, the minimum depth, the reference node and mode
// 3, time-series levels and discharges, the fluxes kept through the move,
// the log lines and the fatal and failed cases.
#include <cmath>

#include "flow2d/waterflow2d.h"
#include "flow3d/surface.h"
#include "flow3d/surface_levels.h"
#include "tests/flow3d/surface_case.h"

namespace {

constexpr int X = 11, Y = 6, Z = 5;
constexpr int JRef = Y / 2 + 1;  // default reference node (X, JRef)

class Surface : public SurfaceCase {
 protected:
  // Node level before the call, kept by snapshot().
  double before(int i, int j, int k) const { return saved_[((i - 1) * Y + (j - 1)) * (Z + 1) + k]; }
  void snapshot() { saved_ = levels(); }

  // Expects node column (i, j) to be the saved one with its top moved by
  // delta and every node stretched over the bed node.
  void expectStretched(int i, int j, double delta) const {
    const double bed = before(i, j, 1), depth = before(i, j, Z) - bed;
    for (int k = 1; k <= Z; ++k)
      EXPECT_NEAR(zval[i][j][k], before(i, j, k) + delta * (before(i, j, k) - bed) / depth, 1e-12)
          << i << " " << j << " " << k;
  }

  std::vector<double> saved_;
};

TEST_F(Surface, FlatPressureMovesEveryNodeTowardsTheReferenceLevelAndKeepsTheFluxes) {
  flowing(X, Y, Z, 1.0, {100.0, 10.0, 1.0, 0.002, 0.0});  // the top falls 0.2 m to the outlet
  RelaxSurface = 0.5;
  snapshot();
  const double in = faceFlux(1), out = faceFlux(X);
  ASSERT_NEAR(in, 10000.0, 1e-9);

  surface();

  const double zRef = before(X, JRef, Z);
  for (int i = 1; i <= X; ++i)
    for (int j = 1; j <= Y; ++j) expectStretched(i, j, 0.5 * (zRef - before(i, j, Z)));
  EXPECT_NEAR(faceFlux(1), in, 1e-8);
  EXPECT_NEAR(faceFlux(X), out, 1e-8);
  EXPECT_EQ(FlagGridChange, 1);
  // The inlet is 0.9 m deep now (9 m3/s at 1 m/s before the rescaling);
  // convergence: level errors 0.002 (100 - x) m over half layers of 0.125 m,
  // summed over the inner nodes and divided by 11 x 6.
  EXPECT_EQ(log(),
            "Inflow ratio change for outflow = 1.000000\n"
            "Flux1o = 1.000000e+04, Flux1 = 9.000000e+03, Flux2 = 1.000000e+04\n"
            "Surface updated, Convergence = 0.436364\n");
}

TEST_F(Surface, ConvergedSurfaceIsNotMovedButTheBoundaryStepsStillRun) {
  flowing(X, Y, Z, 1.0);
  FlowChannel::fillCells(Pres, [](int, int, int) { return 500.0; });
  snapshot();
  xvel[1][3][3] = 2.0;  // an inlet ghost value out of line with the fluxes: rescaled

  surface();

  EXPECT_EQ(levels(), saved_);
  EXPECT_NEAR(faceFlux(1), 10000.0, 1e-8);
  EXPECT_EQ(FlagGridChange, 1);
  EXPECT_EQ(log(),
            "Surface not updated, Convergence = 0.000000\n"
            "Inflow ratio change for outflow = 1.000000\n"
            "Flux1o = 1.000000e+04, Flux1 = 1.050000e+04, Flux2 = 1.000000e+04\n"
            "Surface updated, Convergence = 0.000000\n");
}

TEST_F(Surface, ReportIsLeftOutWhenTheIterationDoesNotReport) {
  flowing(X, Y, Z, 1.0);
  FlagPrint = 1;
  surface();
  EXPECT_EQ(log(), "Surface not updated, Convergence = 0.000000\n");
}

// Cell (5, 3) with a surface pressure of -6e4 Pa pulls its four corner nodes
// down by 1.529 m (a quarter each of the node means) in a 1 m deep flat
// channel: far below the minimum depth 0.03 x 50 m / 11.
TEST_F(Surface, ColumnsDrivenBelowTheMinimumDepthKeepItAndRecordTheBedShift) {
  const double hmin = 0.03 * 50.0 / X;
  struct Case {
    double u;      // m/s
    double depth;  // m, left at the pulled nodes
    double top;    // m, their new top level
  };
  const double pulled = 1.0 - 15000.0 * kPaToMetre;
  const Case cases[] = {
      {0.2, hmin, pulled},  // slow: the minimum depth, bed node lowered
      {3.0, 0.18, 0.18},    // fast: 0.02 u2 deep over the bed node, which stays
  };
  for (const Case &c : cases) {
    flowing(X, Y, Z, c.u);
    Pres[5][3][Z] = Pres[5][3][Z - 1] = -6e4;
    const double in = faceFlux(1), out = faceFlux(X);

    surface();

    for (int i : {4, 5})
      for (int j : {2, 3}) {
        EXPECT_NEAR(zval[i][j][Z], c.top, 1e-12) << c.u;
        EXPECT_NEAR(zval[i][j][Z] - zval[i][j][1], c.depth, 1e-12) << c.u;
        EXPECT_NEAR(Surfaces[2][i][j], zval[i][j][1], 1e-12);  // the bed was at 0
        EXPECT_NEAR(zval[i][j][3] - zval[i][j][1], 0.5 * c.depth, 1e-12);
        EXPECT_EQ(zval[i][j][0], 0.0);
      }
    EXPECT_NEAR(zval[6][3][Z], 1.0, 1e-12);
    EXPECT_NEAR(faceFlux(1), in, 1e-8);
    EXPECT_NEAR(faceFlux(X), out, 1e-8);
  }
}

TEST_F(Surface, LoweredBedNodeClimbsBackWhenTheSurfaceRisesAgain) {
  flowing(X, Y, Z, 0.2);
  Pres[5][3][Z] = Pres[5][3][Z - 1] = -6e4;
  surface();
  const double shift = Surfaces[2][5][3];
  ASSERT_LT(shift, -0.5);

  Pres[5][3][Z] = Pres[5][3][Z - 1] = 0.0;
  surface();

  // Back to the reference level over the bed level; the climb is not recorded.
  for (int k = 1; k <= Z; ++k) EXPECT_NEAR(zval[5][3][k], 0.25 * (k - 1), 1e-12) << k;
  EXPECT_EQ(Surfaces[2][5][3], shift);
}

TEST_F(Surface, ReferenceNodeAndModeThree) {
  struct Case {
    int tfs, iRef, jRef;
    double rise;  // m, of every top node over a flat 1 m channel under 1000 Pa
  };
  const Case cases[] = {
      {0, 0, 0, 0.0},                       // relative to the default node: flat stays flat
      {0, 3, 2, 0.0},                       // any node of a flat surface
      {3, 0, 0, 1000.0 * kPaToMetre * 0.8}, // absolute: 1000 Pa is 0.102 m of water
  };
  for (const Case &c : cases) {
    flowing(X, Y, Z, 1.0);
    FlowChannel::fillCells(Pres, [](int, int, int) { return 1000.0; });
    FlagTFS = c.tfs;
    iSurf = c.iRef;
    jSurf = c.jRef;
    RelaxSurface = 0.8;
    surface();
    for (int i = 1; i <= X; ++i)
      for (int j = 1; j <= Y; ++j) EXPECT_NEAR(zval[i][j][Z], 1.0 + c.rise, 1e-12) << c.tfs;
  }
}

TEST_F(Surface, ReferenceNodeStaysWhereItIs) {
  flowing(X, Y, Z, 1.0, {100.0, 10.0, 1.0, 0.002, 0.0});
  iSurf = 4;
  jSurf = 2;
  const double zRef = zval[4][2][Z];
  surface();
  EXPECT_NEAR(zval[4][2][Z], zRef, 1e-12);
  EXPECT_NEAR(zval[X][JRef][Z], zRef, 1e-12);  // the old reference node moved to it
}

TEST_F(Surface, ModeTwoAdvancesTheTimeOutsideTheSedimentComputation) {
  struct Case {
    int tfs, tsc;
    double time;
  };
  const Case cases[] = {{2, 0, 12.5}, {2, 1, 10.0}, {0, 0, 10.0}, {3, 0, 10.0}};
  for (const Case &c : cases) {
    flowing(X, Y, Z, 1.0);
    FlagTFS = c.tfs;
    FlagTSC = c.tsc;
    TimeStep = 2.5;
    stime = 10.0;
    surface();
    EXPECT_EQ(stime, c.time) << c.tfs << c.tsc;
  }
}

TEST_F(Surface, TimeSeriesLevelsOfZeroOrMoreAreApplied) {
  const ChannelShape plain{}, deep{100.0, 10.0, 1.0, 0.0, -2.0};  // top at 1 m or -1 m
  struct Case {
    const ChannelShape &shape;
    std::initializer_list<TimeInRecord> records;
    double time;
    double inlet, outlet;  // expected top levels
  };
  const Case cases[] = {
      {deep, {{0.0, 0.0, 0.0, 0.0, 0.0}}, 5.0, 0.0, 0.0},              // 0 is a level
      {deep, {{0.0, 0.0, 0.0, -1e-9, -1e-9}}, 5.0, -1.0, -1.0},        // below 0: none
      {plain, {{10.0, 0.0, 0.0, 0.5, 1.5}, {20.0, 0.0, 0.0, 1.5, 0.5}}, 15.0, 1.0, 1.0},
      {plain, {{10.0, 0.0, 0.0, 0.5, 1.5}, {20.0, 0.0, 0.0, 1.5, 0.5}}, 12.5, 0.75, 1.25},
      // Before the first record: the first record's level, not an extrapolation.
      {plain, {{10.0, 0.0, 0.0, 0.5, 1.5}, {20.0, 0.0, 0.0, 1.5, 0.5}}, 0.0, 0.5, 1.5},
      {plain, {{10.0, 0.0, 0.0, 0.5, 1.5}, {20.0, 0.0, 0.0, 1.5, 0.5}}, 30.0, 1.5, 0.5},
      // A next record without levels: record r's levels hold until it.
      {plain, {{10.0, 0.0, 0.0, 0.5, 1.5}, {20.0, 0.0, 0.0, -1.0, -1.0}}, 15.0, 0.5, 1.5},
  };
  for (const Case &c : cases) {
    flowing(X, Y, Z, 1.0, c.shape);
    series(c.records);
    stime = c.time;
    const double bed = zval[1][1][1];
    surface();
    for (int j = 1; j <= Y; ++j) {
      EXPECT_NEAR(zval[1][j][Z], c.inlet, 1e-12) << c.time << " " << j;
      EXPECT_NEAR(zval[1][j][3], 0.5 * (c.inlet + bed), 1e-12);
      EXPECT_EQ(zval[1][j][1], bed);
      EXPECT_NEAR(zval[X][j][Z], c.outlet, 1e-12) << c.time << " " << j;
    }
  }
}

TEST_F(Surface, DownstreamLevelMovesOnlyOutletNodesWithTopLayerOutflow) {
  flowing(X, Y, Z, 1.0);
  series({{0.0, 0.0, 0.0, -1.0, 0.9}});
  flow1[X][2][Z] = flow1[X][3][Z] = 0.0;  // no outflow in the top layer of rows 2 and 3
  surface();
  EXPECT_NEAR(zval[X][1][Z], 1.0, 1e-12);  // faces 1 (none) and 2
  EXPECT_NEAR(zval[X][2][Z], 1.0, 1e-12);  // faces 2 and 3
  for (int j = 3; j <= Y; ++j) EXPECT_NEAR(zval[X][j][Z], 0.9, 1e-12) << j;
}

TEST_F(Surface, TimeSeriesDischargesAboveZeroSetTheInletAndOutletFluxes) {
  struct Case {
    std::initializer_list<TimeInRecord> records;
    double time;
    double in;  // expected inlet flux, kg/s
  };
  const Case cases[] = {
      {{{0.0, 12.0, 12.0, -1.0, -1.0}}, 5.0, 12000.0},
      {{{0.0, 0.0, 0.0, -1.0, -1.0}}, 5.0, 10000.0},  // 0 prescribes nothing
      // The record used is the first after the time (no interpolation).
      {{{0.0, 8.0, 8.0, -1.0, -1.0}, {10.0, 12.0, 12.0, -1.0, -1.0}}, 5.0, 12000.0},
      {{{0.0, 8.0, 8.0, -1.0, -1.0}, {10.0, 12.0, 12.0, -1.0, -1.0}}, 10.0, 12000.0},
      {{{0.0, 8.0, 8.0, -1.0, -1.0}, {10.0, 12.0, 12.0, -1.0, -1.0}}, 50.0, 12000.0},
      {{{20.0, 8.0, 8.0, -1.0, -1.0}, {30.0, 12.0, 12.0, -1.0, -1.0}}, 5.0, 8000.0},
  };
  for (const Case &c : cases) {
    flowing(X, Y, Z, 1.0);
    series(c.records);
    stime = c.time;
    surface();
    EXPECT_NEAR(faceFlux(1), c.in, 1e-8) << c.time;
    EXPECT_NEAR(faceFlux(X), c.in, 1e-8) << c.time;  // the outlet carries the inflow on
  }
}

TEST_F(Surface, InletWithoutFlowIsNotRescaled) {
  flowing(X, Y, Z, 1.0, {100.0, 10.0, 1.0, 0.002, 0.0});
  for (int j = 0; j <= Y + 2; ++j)
    for (int k = 0; k <= Z + 2; ++k) xvel[1][j][k] = 0.0;
  waterflow();
  surface();  // the inlet face moved: 0 / 0 would be the factor
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      EXPECT_EQ(xvel[1][j][k], 0.0);
      EXPECT_TRUE(std::isfinite(xvel[X + 1][j][k]));
      EXPECT_TRUE(std::isfinite(xvel[X][j][k]));
    }
  EXPECT_EQ(faceFlux(1), 0.0);
}

TEST_F(Surface, SideGhostsWithOpeningsAreRescaledToTheSideFluxes) {
  flowing(X, Y, Z, 1.0, {100.0, 10.0, 1.0, 0.002, 0.0});
  IONo = 1;
  IO[1] = {0, 2, 2, X, 2, Z, 0, 0, 0.0, 0.0, 0.0, 0.0};
  const double side = sideInflow(1.0);
  surface();
  EXPECT_NEAR(sideGhostFlux(), side, 1e-9);
  EXPECT_GT(yvel[2][1][2], 0.1);  // the side face lost area as the surface fell
}

TEST_F(Surface, OutletBedLevelsStayBelowTheBedNodesInTheSedimentComputation) {
  flowing(X, Y, Z, 1.0);
  FlagTSC = 1;
  flow1[X][6][Z] = 0.0;  // no outflow at the top of row 6
  surface();
  for (int j = 1; j <= 5; ++j) EXPECT_NEAR(zval[X][j][0], zval[X][j][1] - 1e-6, 1e-15) << j;
  EXPECT_EQ(zval[X][6][0], 0.0);
  EXPECT_EQ(zval[X - 1][3][0], 0.0);
}

TEST_F(Surface, JointLinesTakeThePressureOfBothSides) {
  MBNo = 1;  // a joint after cross-section 5, without side-block cells
  MBSkjot[1] = 5;
  MBStart[1] = 0;
  flowing(X, Y, Z, 1.0);
  for (int j = 0; j <= Y + 1; ++j) Pres[5][j][Z] = Pres[5][j][Z - 1] = 100.0 * j;
  surface();
  // The surface pressures of cells (5, j) and (5, j+1).
  EXPECT_NEAR(Surfaces[5][5][3], 350.0, 1e-9);
  EXPECT_NEAR(Surfaces[5][5][1], 200.0, 1e-9);
  EXPECT_NEAR(Surfaces[5][5][Y], 600.0, 1e-9);
  EXPECT_NEAR(Surfaces[5][4][3], 175.0, 1e-9);  // an ordinary node beside it
}

// Depth-averaged mode: the same flat-pressure move from the slot k = 0, and
// the depth-averaged boundary values and fluxes rebuilt to the old inflow.
TEST_F(Surface, DepthAveragedModeWorksOnTheColumnValues) {
  flowing(X, Y, Z, 0.0, {100.0, 10.0, 1.0, 0.002, 0.0});
  Flag2Dim = 1;
  for (int i = 0; i <= X + 1; ++i)
    for (int j = 0; j <= Y + 1; ++j) {
      xvel[i][j][0] = 1.0;
      WallI[i][j][0] = WallI[i][j][2];
      WallJ[i][j][0] = WallJ[i][j][2];
    }
  waterflow2D();
  double in = 0.0, out = 0.0;
  for (int j = 2; j <= Y; ++j) {
    in += flow1[1][j][0];
    out += flow1[X][j][0];
  }
  ASSERT_NEAR(in, 10000.0, 1e-9);
  snapshot();

  surface();

  const double zRef = before(X, JRef, Z);
  for (int i = 1; i <= X; ++i)
    for (int j = 1; j <= Y; ++j) expectStretched(i, j, zRef - before(i, j, Z));
  double inNow = 0.0, outNow = 0.0;
  for (int j = 2; j <= Y; ++j) {
    inNow += flow1[1][j][0];
    outNow += flow1[X][j][0];
  }
  EXPECT_NEAR(inNow, in, 1e-8);
  EXPECT_NEAR(outNow, out, 1e-8);
  EXPECT_EQ(xvel[1][3][3], 0.0);  // the three-dimensional slots are left alone
  EXPECT_EQ(log().substr(0, 40), "Inflow ratio change for outflow = 1.0000");
}

TEST_F(Surface, NodeWithoutAUsableCellStopsTheUpdate) {
  flowing(X, Y, Z, 1.0, {100.0, 10.0, 1.0, 0.002, 0.0});
  WallI[X + 1][Y][Z] = 1;  // the only cell of node (X, Y) behind a wall
  snapshot();
  stime = 1.0;
  surface();
  EXPECT_EQ(log(), "Error in pressure calculation\ni=11, j=6\n");
  EXPECT_EQ(levels(), saved_);
  EXPECT_EQ(FlagGridChange, 0);
}

TEST_F(Surface, LogThatCannotBeOpenedEndsTheRun) {
  flowing(X, Y, Z, 1.0);
  blockLog();
  EXPECT_EXIT(surface(), exitsWith(kExitFile), "");
}

}  // namespace
