// The transient free surface on the 100 m x 10 m x 1 m channel (11 x 6 x 5
// grid lines: 10 m x 2 m columns of 20 m2, 0.25 m layers): corner shares of a
// column's level change, the Froude weights, minimum corner depth, obstacles,
// the slope limiter, the Manning smoothing, the rescaling by the time series,
// a rising inflow over many steps, "surflog" and the fatal cases.
#include <cmath>
#include <filesystem>

#include "flow3d/surface_tfs.h"
#include "tests/flow3d/surface_case.h"

namespace {

constexpr int X = 11, Y = 6, Z = 5;

class SurfaceTfs : public SurfaceCase {
 protected:
  void SetUp() override {
    SurfaceCase::SetUp();
    FlagTFS = 1;
    FlagPrint = 1;
    TimeStep = 1.0;
  }

  // The channel with u (m/s) everywhere and, unless `keepFluxes`, no flux
  // through any face: the columns then only change where a test puts water.
  void still(double u, bool keepFluxes = false) {
    flowing(X, Y, Z, u);
    if (keepFluxes) return;
    FlowChannel::fillCells(flow1, [](int, int, int) { return 0.0; });
    FlowChannel::fillCells(flow2, [](int, int, int) { return 0.0; });
    FlowChannel::fillCells(flow3, [](int, int, int) { return 0.0; });
  }

  // Net inflow (kg/s) into the top cell of column (i, j) from below.
  static void feed(int i, int j, double q) { flow3[i][j][Z - 1] = q; }

  static double top(int i, int j) { return zval[i][j][Z]; }
};

TEST_F(SurfaceTfs, EqualSharesGiveEachCornerAQuarterAndNeighboursAddUp) {
  TFSfroudeforward = 0;
  TFSdampwall = TFSdampobs = 1.0;
  still(1.0);
  feed(5, 3, 2000.0);  // 0.1 m/s over 20 m2: 0.1 m in the step
  feed(6, 3, 4000.0);  // 0.2 m
  surface_tfs();
  const double expected[][3] = {{4, 2, 0.025}, {4, 3, 0.025}, {5, 2, 0.075}, {5, 3, 0.075},
                                {6, 2, 0.05},  {6, 3, 0.05},  {4, 4, 0.0},   {7, 3, 0.0}};
  for (const auto &e : expected) {
    const int i = int(e[0]), j = int(e[1]);
    for (int k = 1; k <= Z; ++k)
      EXPECT_NEAR(zval[i][j][k], 0.25 * (k - 1) * (1.0 + e[2]), 1e-12) << i << " " << j << " " << k;
  }
  EXPECT_EQ(stime, 1.0);
}

// Column (5, 3): diagonals g1 = (10, 2) m and g2 = (10, -2) m; the squared
// Froude number of its four open cells is u2 / 9.81.
TEST_F(SurfaceTfs, SupercriticalColumnsRaiseMainlyTheirDownstreamCorners) {
  TFSdampwall = TFSdampobs = 1.0;
  for (double u : {0.1, 5.0}) {
    still(u);
    feed(5, 3, 2000.0);
    surface_tfs();
    const double f2 = u * u / (4 * 19.62 * 0.5) * 4;
    const double e = 0.02 * u * 12.0 + 1e-10 + (f2 < 1.0 ? 100.0 / f2 : 1e-7);
    const double down = 10.0 * u + e, up = e, sum = 2.0 * (down + up);
    EXPECT_NEAR(top(5, 3) - 1.0, 0.1 * down / sum, 1e-12) << u;
    EXPECT_NEAR(top(5, 2) - 1.0, 0.1 * down / sum, 1e-12) << u;
    EXPECT_NEAR(top(4, 3) - 1.0, 0.1 * up / sum, 1e-12) << u;
    EXPECT_NEAR(top(4, 2) - 1.0, 0.1 * up / sum, 1e-12) << u;
  }
  EXPECT_GT(top(5, 3) - 1.0, 40.0 * (top(4, 3) - 1.0));  // u = 5 m/s
}

// The same column on the channel turned by 180 degrees (i towards -x, j
// towards -y, the flow still along i): the corners rise alike; the upstream
// ones keep a small positive share.
TEST_F(SurfaceTfs, CornerSharesDoNotDependOnTheGridOrientation) {
  TFSdampwall = TFSdampobs = 1.0;
  double rise[2][4];
  for (int turned : {0, 1}) {
    still(5.0);
    if (turned) {
      for (int i = 0; i <= X + 1; ++i)
        for (int j = 0; j <= Y + 1; ++j) {
          xval[i][j] = -xval[i][j];
          yval[i][j] = -yval[i][j];
        }
      fillField(xvel, [](int, int, int) { return -5.0; });
    }
    feed(5, 3, 2000.0);
    surface_tfs();
    const double r[4] = {top(5, 3), top(5, 2), top(4, 3), top(4, 2)};
    for (int n = 0; n < 4; ++n) rise[turned][n] = r[n] - 1.0;
  }
  for (int n = 0; n < 4; ++n) EXPECT_NEAR(rise[1][n], rise[0][n], 1e-12) << n;
  EXPECT_GT(rise[1][2], 0.0);
}

TEST_F(SurfaceTfs, StillWaterSharesItsLevelChangeEqually) {
  TFSdampwall = TFSdampobs = 1.0;
  still(0.0);             // F2 = 0: the equalising part without bound
  xvel[X][2][2] = 1e-3;   // a trickle out of a bed cell keeps the outlet open
  feed(5, 3, 2000.0);
  surface_tfs();
  for (int i : {4, 5})
    for (int j : {2, 3}) EXPECT_NEAR(top(i, j) - 1.0, 0.025, 1e-12) << i << " " << j;
}

TEST_F(SurfaceTfs, EdgeAndBlockedNeighboursDoubleTheShares) {
  TFSfroudeforward = 0;
  still(1.0);
  OBlok[6][2][Z] = 0;  // blocked top cell downstream of column (5, 2)
  feed(5, 2, 2000.0);  // on the bank j = 2: corners (5,1) and (4,1) doubled
  surface_tfs();
  EXPECT_NEAR(top(4, 2) - 1.0, 0.025, 1e-12);
  EXPECT_NEAR(top(4, 1) - 1.0, 0.05, 1e-12);
  EXPECT_NEAR(top(5, 2) - 1.0, 0.05, 1e-12);   // blocked neighbour
  EXPECT_NEAR(top(5, 1) - 1.0, 0.1, 1e-12);    // both
}

TEST_F(SurfaceTfs, CornersNeverFallBelowTwoCentimetres) {
  still(1.0);
  feed(5, 3, -2e5);  // drains 10 m in the step
  surface_tfs();
  for (int i : {4, 5})
    for (int j : {2, 3}) {
      EXPECT_NEAR(top(i, j), 0.02, 1e-12) << i << " " << j;
      EXPECT_NEAR(zval[i][j][3], 0.01, 1e-12);
      EXPECT_EQ(zval[i][j][1], 0.0);
    }
}

TEST_F(SurfaceTfs, NodesAtAndBelowAnObstacleTopStayUnlessWallsMayMove) {
  TFSfroudeforward = 0;
  TFSdampwall = TFSdampobs = 1.0;
  for (int moveWall : {0, 1}) {
    still(1.0);
    TFSmovewall = moveWall;
    for (int i = 4; i <= 6; ++i)
      for (int j = 2; j <= 4; ++j) WallK[i][j][4] = 1;  // obstacle top at level 3
    feed(5, 3, 2000.0);
    surface_tfs();
    for (int k = 1; k <= Z; ++k) {
      const double z0 = 0.25 * (k - 1);
      const double expected = moveWall == 0 ? (k <= 3 ? z0 : z0 + 0.025 * (z0 - 0.5) / 0.5)
                                            : z0 + 0.025 * z0;
      EXPECT_NEAR(zval[4][2][k], expected, 1e-12) << moveWall << " " << k;
    }
  }
}

TEST_F(SurfaceTfs, SlopeLimiterHoldsTheSurfaceSlopeOfASegment) {
  TFSfroudeforward = 0;
  TFSdampobs = 1.0;
  still(3.0);  // F2 = 9 / 9.81 keeps the limiter off in every column ...
  for (int k = 2; k <= Z; ++k) xvel[5][2][k] = 0.0;  // ... but this still one
  for (int i = 0; i <= X + 1; ++i)
    for (int j = 0; j <= Y + 1; ++j) {
      LineI[i][j] = 10.0;
      LineJ[i][j] = 2.0;
    }
  TFSuslope = 1e-3;  // 2 mm over a 2 m segment
  feed(5, 2, 2000.0);    // on the bank: corners (5,1), (4,1) get 0.05 m, (5,2), (4,2) 0.025 m
  surface_tfs();
  EXPECT_NEAR(top(5, 2) - top(5, 1), -0.002, 1e-12);
  EXPECT_NEAR(top(4, 2) - top(4, 1), -0.002, 1e-12);
  EXPECT_NEAR(top(5, 2) + top(5, 1) - 2.0, 0.075, 1e-12);  // the volume stays
  EXPECT_NEAR(top(5, 2), top(4, 2), 1e-12);
}

// A bump of 0.1 m at node (3, 3) on still water (every node subcritical, no
// head loss) behind a row of blocked top cells i = 6.
TEST_F(SurfaceTfs, ManningSmoothingFlattensSubcriticalWaterButNotAcrossBlockedCells) {
  FlagPresGrad = 9;
  still(0.0);
  xvel[X][2][2] = 1e-3;
  OutBlockNo = 1;
  OutBlock[1] = {0, 6, 6, 1, Y + 1, 2, Z};  // the bank ghost cells as well
  startup();
  zval[3][3][Z] += 0.1;
  surface_tfs();
  const double bump = top(3, 3) - 1.0;
  EXPECT_GT(bump, 0.0);
  EXPECT_LT(bump, 0.05);
  EXPECT_GT(top(2, 3), 1.0);
  for (int i = 6; i <= X; ++i)
    for (int j = 1; j <= Y; ++j) EXPECT_EQ(top(i, j), 1.0) << i << " " << j;
  EXPECT_LT(Froude[3][3], 1e-9);
}

// A uniform flow of 0.2 m/s, 1 m deep: the loss along a segment is the
// Manning loss U2 L / (M2 h^4/3) of that velocity, on the bank (one cell
// beside the segment) as in the middle (two cells), along i and along j.
TEST_F(SurfaceTfs, HeadLossesAreTheManningLossOfTheUniformFlow) {
  FlagPresGrad = 9;
  for (bool alongI : {true, false}) {
    still(alongI ? 0.2 : 0.0);
    if (!alongI) {
      fillField(yvel, [](int, int, int) { return 0.2; });
      xvel[X][2][2] = 1e-3;  // a trickle out of a bed cell keeps the outlet open
    }
    surface_tfs();
    const double loss = 0.04 * (alongI ? 10.0 : 2.0) / 900.0;
    double **dh = alongI ? Idh : Jdh;
    // A middle node, then the two edge nodes with one cell beside the segment.
    const int iNodes[3][2] = {{5, 3}, {5, 1}, {5, Y}}, jNodes[3][2] = {{5, 3}, {1, 3}, {X, 3}};
    for (const auto &n : alongI ? iNodes : jNodes)
      EXPECT_NEAR(dh[n[0]][n[1]], loss, 1e-12) << alongI << " " << n[0] << " " << n[1];
  }
}

TEST_F(SurfaceTfs, InletRisesByTheManningLossOfTheInflow) {
  for (int openings : {0, 1}) {
    still(1.0, true);
    IONo = openings;  // an opening record switches to the column-wise rule
    if (openings) IO[1] = {0, 1, 2, Y, 2, Z, 0, 0, 10.0, 0.0, 0.0, 0.0};
    surface_tfs();
    // 1 m/s, 5 m half length, 1 m depth, Manning 30: 2 x 1 x 5 / 900 m.
    for (int j = 1; j <= Y; ++j) EXPECT_NEAR(top(1, j), 1.0 + 10.0 / 900.0, 1e-9) << j;
    IONo = 0;
  }
}

TEST_F(SurfaceTfs, InletAndOutletFollowTheSeriesOnceItHasStarted) {
  struct Case {
    std::initializer_list<TimeInRecord> records;
    double time;     // stime after the step
    double in, out;  // m3/s through inlet and outlet afterwards; 0: not rescaled
  };
  const double wider = 1.0 + 10.0 / 900.0;  // the inlet, raised by its Manning loss
  const Case cases[] = {
      {{}, 5.0, 0.0, 0.0},
      {{{10.0, 12.0, 12.0, -1.0, -1.0}}, 5.0, 0.0, 0.0},  // not started yet
      {{{0.0, 12.0, 15.0, -1.0, -1.0}}, 5.0, 12.0, 15.0},
      {{{0.0, 12.0, 0.0, -1.0, -1.0}}, 5.0, 12.0, 12.0 / wider},  // outlet: the inlet factor
      {{{0.0, 10.0, 10.0, -1.0, -1.0}, {10.0, 20.0, 30.0, -1.0, -1.0}}, 5.0, 15.0, 20.0},
      // One of the two records prescribes nothing: back to the old inflow.
      {{{0.0, 10.0, 10.0, -1.0, -1.0}, {10.0, 0.0, 0.0, -1.0, -1.0}}, 5.0, 10.0, 10.0 / wider},
      // After the last record, and at its time: the last record.
      {{{0.0, 10.0, 10.0, -1.0, -1.0}, {2.0, 14.0, 16.0, -1.0, -1.0}}, 5.0, 14.0, 16.0},
      {{{0.0, 10.0, 10.0, -1.0, -1.0}, {5.0, 14.0, 16.0, -1.0, -1.0}}, 5.0, 14.0, 16.0},
  };
  for (const Case &c : cases) {
    still(1.0, true);
    series(c.records);
    stime = c.time - 1.0;
    surface_tfs();
    ASSERT_EQ(stime, c.time);
    if (c.in == 0.0) {
      EXPECT_EQ(xvel[1][3][3], 1.0) << c.time;  // the raised inlet carries more
      EXPECT_GT(faceFlux(1), 10000.0);
      EXPECT_EQ(xvel[X][3][3], 1.0);
    } else {
      EXPECT_NEAR(faceFlux(1), 1000.0 * c.in, 1e-8) << c.in;
      EXPECT_NEAR(faceFlux(X), 1000.0 * c.out, 1e-8) << c.out;
    }
  }
}

TEST_F(SurfaceTfs, SidesAreAlwaysRescaledToTheirFluxes) {
  still(1.0, true);
  const double side = sideInflow(2.0);  // the ghosts carry half of it
  surface_tfs();
  EXPECT_NEAR(sideGhostFlux(), side, 1e-9);
}

TEST_F(SurfaceTfs, ReportLinesAndTheTimeOfTheSedimentComputation) {
  still(1.0, true);
  FlagPrint = 0;
  FlagTSC = 1;
  stime = 3.0;
  surface_tfs();
  EXPECT_EQ(stime, 3.0);
  const std::string text = log();
  // No series: the factor is the old over the new inlet flux, not applied.
  char expected[160];
  std::snprintf(expected, sizeof expected,
                "Inflow ratio change for outflow = %lf\nFlux1o = %e, Flux1 = %e, Flux2 = %e\n",
                1.0 / (1.0 + 10.0 / 900.0), 10000.0, 10000.0 * (1.0 + 10.0 / 900.0), 10000.0);
  EXPECT_EQ(text.rfind(expected, 0), 0u) << text;
  EXPECT_NE(text.find("Relaxation: "), std::string::npos);  // then the start-up ran
}

TEST_F(SurfaceTfs, StepRiseOfTheInflowRaisesTheInletLevelOverTime) {
  still(1.0, true);
  TimeStep = 0.5;
  series({{0.0, 10.0, 0.0, -1.0, -1.0},
          {20.0, 10.0, 0.0, -1.0, -1.0},
          {20.5, 20.0, 0.0, -1.0, -1.0},
          {1000.0, 20.0, 0.0, -1.0, -1.0}});
  FlagPrint = 0;
  writeFile("surflog", "an earlier run\n");
  std::vector<double> inlet;
  for (Iter = 1; Iter <= 50; ++Iter) {
    surface_tfs();
    if (Iter == 1) {
      EXPECT_EQ(readFile("surflog"), "");
    }
    inlet.push_back(top(1, 3));
  }
  EXPECT_NEAR(stime, 25.0, 1e-12);
  EXPECT_TRUE(fileExists("surflog"));
  EXPECT_EQ(readFile("surflog"), "");
  // Up to 20 s the inflow is balanced and the inlet stays near its Manning
  // level (it creeps by the imbalance of the tilted inlet cells); then it
  // rises at every step, many times faster.
  EXPECT_LT(std::fabs(inlet[39] - inlet[10]), 0.01);
  for (int n = 41; n < 50; ++n) EXPECT_GT(inlet[n], inlet[n - 1]) << n;
  EXPECT_GT(inlet[49] - inlet[40], 10.0 * (inlet[39] - inlet[30]));
  EXPECT_GT(inlet[49] - inlet[39], 0.05);
  EXPECT_NEAR(faceFlux(1), 20000.0, 1e-6);
}

TEST_F(SurfaceTfs, SurflogIsEmptiedAtTheFirstReportingIterationOnly) {
  struct Case {
    int iter, print;
    const char *left;
  };
  const Case cases[] = {{1, 0, ""}, {2, 0, "WL(1,1) = 1.0\n"}, {1, 1, "WL(1,1) = 1.0\n"}};
  for (const Case &c : cases) {
    still(1.0, true);
    writeFile("surflog", "WL(1,1) = 1.0\n");
    Iter = c.iter;
    FlagPrint = c.print;
    surface_tfs();
    EXPECT_EQ(readFile("surflog"), c.left) << c.iter << c.print;
  }
  std::filesystem::remove("surflog");
  FlagPrint = 1;
  surface_tfs();
  EXPECT_FALSE(fileExists("surflog"));
}

TEST_F(SurfaceTfs, FilesThatCannotBeOpenedEndTheRun) {
  still(1.0, true);
  FlagPrint = 0;
  std::filesystem::create_directory("surflog");
  EXPECT_EXIT(surface_tfs(), exitsWith(kExitFile), "");
  const std::string text = log();
  EXPECT_EQ(text.substr(text.size() - 27), "Cannot open file 'surflog'\n");

  blockLog();
  EXPECT_EXIT(surface_tfs(), exitsWith(kExitFile), "");
}

}  // namespace
