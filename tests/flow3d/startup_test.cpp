// The solver start-up on a flat channel: its log, relaxation limits, walls of
// the channel and of blocked boxes, depth flags and its fatal errors.
#include "flow3d/startup.h"


#include "flow3d/metric.h"
#include "tests/flow3d/startup_fixture.h"

namespace {

// Runs startup() on small channels and checks what it derives from the option globals: wall flags,
// blocked cells, limited relaxation factors, depth flags, log text and exit codes. Options are set
// after channel() and before startup(), because channel() clears the log that many tests compare
// as a whole. Setting FlagInitialized to 1 before another call keeps the start fields, while
// walls, blocked cells, factors and depth flags are rebuilt from the current options. Fatal cases
// run in a child process and are judged by exit code and, where it can be written, by the log
// file.
class Startup : public StartupTest {};

// Counts the wall flags of a wall array that are not 0 over the whole array.
int flags(int ***a) {
  // Comparing with 0 counts a wall of -1 like one of 1, so walls on opposite sides cannot cancel
  // as they would in a sum.
  int n = 0;
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) n += a[i][j][k] != 0;
  return n;
}

TEST_F(Startup, FlatChannelLogsDefaultRelaxationAndOpenings) {
  channel();
  startup();
  EXPECT_EQ(log(),
            "Did not use file 'bedrough'\n"
            "IONo = 0\n"
            "Relaxation: 0.800000 0.200000 0.500000 0.500000\n"
            "File 'innflow' not used      \n");
  EXPECT_DOUBLE_EQ(Xkappa, 0.4);
  EXPECT_DOUBLE_EQ(relaxVelocity, 0.8);
  EXPECT_DOUBLE_EQ(relaxPressure, 0.2);
  EXPECT_DOUBLE_EQ(relaxK, 0.5);
  EXPECT_DOUBLE_EQ(relaxEpsilon, 0.5);
}

TEST_F(Startup, ReportingOffWritesOnlyTheFileLines) {
  channel();
  // Reporting is on at 0 and off at 1. The IONo and relaxation lines disappear, while the lines
  // about optional files remain.
  FlagPrint = 1;
  startup();
  EXPECT_EQ(log(), "Did not use file 'bedrough'\nFile 'innflow' not used      \n");
}

TEST_F(Startup, RelaxationFactorsAreLimitedWithStrictBounds) {
  channel();
  // A factor outside its open range falls to the lower limit even when it is too large: 2.0 for
  // the velocity becomes 0.001 and 2.5 for epsilon becomes 0.01. Values just inside, such as 1.999
  // or 0.0011, pass unchanged.
  struct Case {
    double u, p, k, e;           // relax[1], [4], [5], [6]
    double ru, rp, rk, re;       // the factors in use
  } cases[] = {
      {2.0, 1.5, 0.01, 1.99, 0.001, 1.5, 0.01, 1.99},
      {0.001, 0.0011, 0.011, 2.5, 0.001, 0.0011, 0.011, 0.01},
      {1.999, 0.0, -1.0, 0.5, 1.999, 0.001, 0.01, 0.5},
  };
  FlagPrint = 1;
  for (const Case &c : cases) {
    relax[1] = c.u;
    relax[4] = c.p;
    relax[5] = c.k;
    relax[6] = c.e;
    relax[2] = relax[3] = 0.0;  // not used
    startup();
    EXPECT_DOUBLE_EQ(relaxVelocity, c.ru) << c.u;
    EXPECT_DOUBLE_EQ(relaxPressure, c.rp) << c.p;
    EXPECT_DOUBLE_EQ(relaxK, c.rk) << c.k;
    EXPECT_DOUBLE_EQ(relaxEpsilon, c.re) << c.e;
    // The later rows run as repeated start-ups, which shows that the factors are derived on every
    // call.
    FlagInitialized = 1;
  }
}

TEST_F(Startup, ChannelHasBedAndSideWallsAndARoofOnlyWhenClosed) {
  channel();
  startup();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        // The sign tells the side of the cell the wall is on: 1 for the low face, -1 for the high
        // face. Wall only says whether there is a wall in some direction.
        EXPECT_EQ(WallK[i][j][k], k == 2 ? 1 : 0);
        EXPECT_EQ(WallJ[i][j][k], j == 2 ? 1 : j == ynumber ? -1 : 0);
        EXPECT_EQ(WallI[i][j][k], 0);
        EXPECT_EQ(Wall[i][j][k], k == 2 || j == 2 || j == ynumber ? 1 : 0);
        EXPECT_EQ(OBlok[i][j][k], 1);
      }
  // 0 closes the top and 1, the default, leaves it open.
  FlagRoof = 0;
  FlagInitialized = 1;
  startup();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      EXPECT_EQ(WallK[i][j][znumber], -1);
      EXPECT_EQ(Wall[i][j][znumber], 1);
    }
}

TEST_F(Startup, BlockedBoxGetsWallsOnItsNeighboursByType) {
  resetStore(10, 8, 6);
  channel();
  OutBlockNo = 2;
  // The order is type, then the first and last i, j and k. Here i = 5..6, j = 4..5, k = 4.
  OutBlock[1] = {3, 5, 6, 4, 5, 4, 4};  // inside: walls all round
  OutBlock[2] = {1, 2, 2, 3, 7, 2, 6};  // from column 2 and row 3 up to row ynumber-1
  startup();
  for (int j = 4; j <= 5; ++j)
    for (int i = 5; i <= 6; ++i) {
      EXPECT_EQ(OBlok[i][j][4], 0);
      EXPECT_EQ(OBlok[i][j][3], 1);
      EXPECT_EQ(WallK[i][j][5], 1) << "top of the box";
      EXPECT_EQ(WallK[i][j][3], -1) << "bottom of the box";
    }
  for (int j = 4; j <= 5; ++j) {
    // Walls belong to the free cells next to the box, not to the blocked ones: the cell before it
    // has the box on its high side (-1), the cell after it on its low side (1).
    EXPECT_EQ(WallI[4][j][4], -1);
    EXPECT_EQ(WallI[7][j][4], 1);
    EXPECT_EQ(WallI[4][j][3], 0);
    EXPECT_EQ(Wall[4][j][4], 1);
  }
  for (int i = 5; i <= 6; ++i) {
    EXPECT_EQ(WallJ[i][3][4], -1);
    EXPECT_EQ(WallJ[i][6][4], 1);
  }
  // The second box gets a wall on its i+1 side only: none in column 1.
  for (int j = 3; j <= 7; ++j)
    for (int k = 2; k <= 6; ++k) {
      EXPECT_EQ(OBlok[2][j][k], 0);
      EXPECT_EQ(WallI[1][j][k], 0);
      EXPECT_EQ(WallI[3][j][k], 1);
      // The 1 at k = 2 is the channel bed, which stays even in blocked cells.
      EXPECT_EQ(WallK[2][j][k], k == 2 ? 1 : 0) << "type 1 has no top";
    }
}

TEST_F(Startup, RemovedBlockedBoxLeavesNoWalls) {
  resetStore(10, 8, 6);
  channel();
  startup();
  // Counts over whole arrays also catch a wall left in a place that no single check would look at.
  const int plainI = flags(WallI), plainJ = flags(WallJ), plainK = flags(WallK), plain = flags(Wall);

  OutBlockNo = 1;
  OutBlock[1] = {3, 5, 6, 4, 5, 4, 4};
  FlagInitialized = 1;
  startup();
  EXPECT_GT(flags(WallI), plainI);
  EXPECT_GT(flags(WallK), plainK);

  // Walls must be cleared before they are rebuilt, otherwise those of the removed box would
  // survive this call.
  OutBlockNo = 0;
  startup();
  EXPECT_EQ(flags(WallI), plainI);
  EXPECT_EQ(flags(WallJ), plainJ);
  EXPECT_EQ(flags(WallK), plainK);
  EXPECT_EQ(flags(Wall), plain);
  EXPECT_EQ(OBlok[5][4][4], 1);
}

TEST_F(Startup, BlockedPlanColumnKeepsItsBedCell) {
  channel();
  // A 0 in the plan map blocks the column from k = 3 upwards only, and the neighbouring column
  // stays open.
  kblok[3][3] = 0;
  startup();
  EXPECT_EQ(OBlok[3][3][2], 1);
  for (int k = 3; k <= znumber; ++k) EXPECT_EQ(OBlok[3][3][k], 0);
  EXPECT_EQ(OBlok[3][4][3], 1);
}

TEST_F(Startup, ExtraWallsComeLastAndMayRemoveChannelWalls) {
  channel();
  MWallNo = 2;
  // The order is direction, flag to set, index in that direction, then two ranges in the remaining
  // directions. A flag of 0 removes a wall.
  MWall[1] = {2, 0, 2, 3, 4, 2, znumber};  // no side wall at j = 2 for i = 3..4
  MWall[2] = {1, 1, 4, 3, 3, 3, 4};        // a wall on the low i-face of (4, 3, 3..4)
  startup();
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_EQ(WallJ[3][2][k], 0);
    EXPECT_EQ(WallJ[5][2][k], 1);
    // Wall has to be derived after the extra walls are applied: above the bed cell it drops to 0
    // with the side wall.
    EXPECT_EQ(Wall[3][2][k], k == 2 ? 1 : 0) << "the bed wall stays";
  }
  EXPECT_EQ(WallI[4][3][3], 1);
  EXPECT_EQ(Wall[4][3][4], 1);
  EXPECT_EQ(Wall[4][3][5], 0);
}

TEST_F(Startup, RangesOutsideTheGridAreRefusedWithALogLine) {
  channel();
  OutBlockNo = 1;
  // One bad limit, here i = 11 on 6 grid lines, refuses the whole box instead of trimming it, so
  // cell (3, 3, 3) inside it stays open.
  OutBlock[1] = {3, 3, xnumber + 5, 3, 4, 3, 3};
  MWallNo = 2;
  MWall[1] = {1, 1, 40, 2, 3, 2, 3};
  MWall[2] = {3, -1, 3, 2, 3, -7, 2};
  FlagPrint = 1;
  startup();
  EXPECT_EQ(log(),
            "Error: OutBlock(1) lies outside the grid, not used\n"
            "Did not use file 'bedrough'\n"
            "Error: MWall(1) lies outside the grid, not used\n"
            "Error: MWall(2) lies outside the grid, not used\n"
            "File 'innflow' not used      \n");
  EXPECT_EQ(OBlok[3][3][3], 1);
}

TEST_F(Startup, SecondCallKeepsStartFieldsAndRebuildsTheRest) {
  channel();
  startup();
  // Each marker differs from what a first start-up would write, so a field built again would lose
  // it.
  kinen[3][3][3] = 123.0;
  Xks[3][3] = 9.0;
  xvel[2][2][1] = 7.0;
  Pres[3][3][3] = 5.0;
  relax[1] = 0.5;
  FlagInitialized = 1;
  clearLog();
  startup();
  EXPECT_EQ(kinen[3][3][3], 123.0);
  EXPECT_EQ(Xks[3][3], 9.0);
  EXPECT_EQ(xvel[2][2][1], 7.0);
  EXPECT_EQ(Pres[3][3][3], 5.0);
  EXPECT_DOUBLE_EQ(relaxVelocity, 0.5);
  // The missing lines for 'bedrough' and 'innflow' show that neither file is looked for on a
  // repeated call.
  EXPECT_EQ(log(), "IONo = 0\nRelaxation: 0.500000 0.200000 0.500000 0.500000\n");
}

TEST_F(Startup, DepthFlagsFollowTheDepthToWidthRatio) {
  channel();
  startup();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) EXPECT_EQ(twoD[i][j], 1);
  // Depth 1 m over sqrt(1 m2): ratio 1.
  twoDratio = 1.01;
  FlagInitialized = 1;
  startup();
  EXPECT_EQ(twoD[1][1], 1);
  EXPECT_EQ(twoD[2][2], 0);
  EXPECT_EQ(twoD[xnumber][ynumber], 0);
  twoDratio = 0.99;
  startup();
  EXPECT_EQ(twoD[3][3], 1);
}

TEST_F(Startup, MirroredGridEndsWithPlanAreaCode) {
  channel();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) yval[i][j] = -yval[i][j];
  // The areas must be recomputed from the mirrored nodes before the start-up can find them
  // negative. It stops at the first cell, so the log holds one message.
  metric();
  clearLog();
  EXPECT_EXIT(startup(), exitsWith(kExitPlanArea), "");
  EXPECT_EQ(log(), "Error, negative areas for cell i=2, j=2");
}

TEST_F(Startup, MissingArraysEndWithFileCode) {
  // channel() is not called here, so the arrays are absent and the log has to be emptied by hand.
  writeFile(kLogName, "");
  EXPECT_EXIT(startup(), exitsWith(kExitFile), "");
  EXPECT_EQ(log(), "Error: In sinit: have not allocated arrays\n");
}

TEST_F(Startup, UnopenableLogEndsWithFileCodeInsteadOfReturning) {
  channel();
  // This has to follow channel(), which writes the log itself. With no log to read, only the exit
  // code can be checked.
  blockLog();
  relaxVelocity = 0.0;
  EXPECT_EXIT(startup(), exitsWith(kExitFile), "");
}

}  // namespace
