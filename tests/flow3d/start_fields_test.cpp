// Start fields of the first start-up on the flat channel: the inflow
// turbulence profile against the log-law near-bed values, its spread, ghost
// values, start pressures, initial-value boxes, the depth-averaged slots, the
// single-joint guess and the file "innflow".
#include <algorithm>
#include <cmath>
#include <string>

#include "flow3d/start_fields.h"
#include "flow3d/startup.h"
#include "tests/flow3d/startup_fixture.h"

namespace {

// Each test builds the flat channel, changes a few store globals, runs startup() and reads the
// resulting arrays or log back. Expected values are recomputed in the test from the channel's
// dimensions, so a change in those shared values shifts the numbers here too. Start fields are
// built only while FlagInitialized is 0, so a test that wants them a second time sets it to 0
// before calling startup() again. Several tests fill arrays with marker values first, which
// separates a value written by the start-up from one left by allocation.
class StartFields : public StartupTest {};

TEST_F(StartFields, InflowProfileStartsFromTheBedShear) {
  channel();
  startup();
  // Manning shear of U = 1 m/s, R = 2/3 m, M = 50; u* = sqrt(tau / rho).
  const double U = 1.0, R = 4.0 / 6.0, M = 50.0;
  // The exponent is 0.3333, not 1/3. With R = 2/3 the two differ by about 1e-5 relative, far more
  // than the 1e-12 allowed for k below. The shear comes to about 4.49 N/m2 and u* to about 0.067
  // m/s.
  const double tau = 1000.0 * 9.81 * U * U / (M * M * std::pow(R, 0.3333));
  const double ustar = std::sqrt(tau / 1000.0);
  const double h = 1.0, y1 = 0.125;  // depth and half bed-cell height, m
  const double kBed = ustar * ustar / std::sqrt(0.09);
  const double epsBed = ustar * ustar * ustar / (0.4 * y1);  // log-law equilibrium
  // Substituting kBed and epsBed reduces nuBed to 0.4 * y1 * u* = 0.05 u*, while nuMean is about
  // 0.073 u*, so the viscosity rises away from the bed.
  const double nuBed = 0.09 * kBed * kBed / epsBed, nuMean = 0.11 * R * ustar;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      const double z = (k - 1.5) * 0.25;  // height of the cell centre, m
      // k falls linearly from kBed at the bed cell centre to half of it at the surface. The top
      // cell centre lies at 0.875 m and so keeps 1 - 0.5 * 0.75 / 0.875 = 0.571 of kBed.
      const double kk = kBed * (1.0 - 0.5 * (z - y1) / (h - y1));
      // The ramp runs from nuBed at y1 to nuMean at 0.3 of the depth. The bed cell at 0.125 m gets
      // nuBed, and from k = 3 on, at 0.375 m, the inner min already holds the value at nuMean.
      const double nu =
          std::max(nuBed, std::min(nuMean, nuBed + (nuMean - nuBed) * (z - y1) / (0.3 * h - y1)));
      EXPECT_NEAR(kinen[1][j][k], kk, 1e-12 * kBed) << k;
      EXPECT_NEAR(epsilon[1][j][k], 0.09 * kk * kk / nu, 1e-5 * epsBed) << k;
    }
  EXPECT_NEAR(epsilon[1][3][2], epsBed, 1e-5 * epsBed) << "bed cell in equilibrium";
  EXPECT_NEAR(kinen[1][3][znumber], kBed * (1.0 - 0.5 * 0.75 / 0.875), 1e-15);
}

// A hydraulic radius not above 0 gives no shear, not NaN: k = epsilon = 0 and
// the start-up ends with the norm error instead of running on NaN.
TEST_F(StartFields, RadiusNotAboveZeroGivesNoShearInsteadOfNaN) {
  // The two radii fail differently in the shear formula: 0 gives a division by zero, a negative
  // base with a fractional exponent gives NaN.
  for (double R : {0.0, -0.5}) {
    SCOPED_TRACE(R);
    channel();
    radius[1] = R;
    inflowTurbulence();
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        EXPECT_EQ(kinen[1][j][k], 0.0) << j << " " << k;
        EXPECT_EQ(epsilon[1][j][k], 0.0) << j << " " << k;
      }
  }
  // The exit runs in a child process, so its array changes are lost here but the log file it
  // writes can still be compared. The radius is still -0.5 from the last round.
  EXPECT_EXIT(startup(), exitsWith(-2), "");
  EXPECT_EQ(log(), "Did not use file 'bedrough'\nIONo = 0\n"
                   "Error in setting of residual (sinit)\n"
                   "average k, eps = 0.000000e+00 0.000000e+00\n");
}

TEST_F(StartFields, TurbulenceSpreadsOverTheGridAndGhostsStartEmpty) {
  channel();
  // Without this fill the zeros expected below could be left over from the allocation.
  for (int i = 0; i <= xnumber + 2; ++i)
    for (int j = 0; j <= ynumber + 2; ++j)
      for (int k = 0; k <= znumber + 2; ++k) yvel[i][j][k] = zvel[i][j][k] = 3.0;
  startup();
  for (int i = 2; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        EXPECT_EQ(kinen[i][j][k], kinen[1][j][k]);
        EXPECT_EQ(epsilon[i][j][k], epsilon[1][j][k]);
        EXPECT_EQ(yvel[i][j][k], 0.0);
        EXPECT_EQ(zvel[i][j][k], 0.0);
        EXPECT_EQ(xvel[i][j][k], 1.0);
      }
  // The ghost layers start at 0 except epsilon above the surface, which gets 1e-4.
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      EXPECT_EQ(yvel[i][j][1], 0.0);
      EXPECT_EQ(kinen[i][j][1], 0.0);
      EXPECT_EQ(kinen[i][j][znumber + 1], 0.0);
      EXPECT_EQ(epsilon[i][j][znumber + 1], 1e-4);
    }
    for (int k = 2; k <= znumber; ++k) {
      EXPECT_EQ(yvel[i][1][k], 0.0);
      EXPECT_EQ(zvel[i][ynumber + 1][k], 0.0);
    }
  }
}

TEST_F(StartFields, PressureIsZeroOrHydrostatic) {
  channel();
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) Pres[i][j][k] = 7.0;
  startup();
  EXPECT_EQ(Pres[3][3][3], 0.0);
  EXPECT_EQ(Pres[xnumber + 1][ynumber + 1][znumber + 1], 0.0);

  // With FlagTFS set the same channel starts hydrostatic: 8583.75 Pa in the bed cell and 1226.25
  // Pa in the top cell.
  FlagTFS = 1;
  FlagInitialized = 0;
  startup();
  // 9810 N/m3 times the depth of the cell centre below the surface at 1 m.
  for (int k = 2; k <= znumber; ++k)
    EXPECT_NEAR(Pres[4][3][k], 9810.0 * (1.0 - (k - 1.5) * 0.25), 1e-9) << k;
}

TEST_F(StartFields, SurfacePressureMeasuresTopLevelsAgainstOneNode) {
  // The reference column index is taken from znumber. With 5 levels that is column 5; with 7
  // levels and only 4 columns it falls back to column 4.
  struct Case {
    int x, y, z, iRef;
  } cases[] = {{6, 5, 5, 5}, {4, 4, 7, 4}};  // node (znumber, 3), else the outlet column
  for (const Case &c : cases) {
    resetStore(c.x, c.y, c.z);
    ASSERT_TRUE(buildChannel({c.x - 1.0, c.y - 1.0, 1.0, 0.01, 0.0}));
    // channel() builds a flat bed only, so the sloping case sets its initial values itself.
    for (int i = 0; i <= xnumber + 1; ++i) {
      ManArray[i] = 50.0;
      avvelocity[i] = 1.0;
      radius[i] = 0.5;
      for (int j = 0; j <= ynumber + 1; ++j) kblok[i][j] = 1;
    }
    InitPres = 0.5;
    FlagInitialized = 0;
    startup();
    // For the first case the reference top is 0.96 m. Column 2 has its top at 0.99 m and gets 0.5
    // * 9810 * 0.03 = 147.15 Pa, column 6 gets -49.05 Pa, the same at every level.
    const double top = 1.0 - 0.01 * (c.iRef - 1);  // m, top node of the reference column
    for (int i = 2; i <= xnumber; ++i)
      for (int k = 2; k <= znumber; ++k)
        EXPECT_NEAR(Pres[i][3][k], 0.5 * 9810.0 * (1.0 - 0.01 * (i - 1) - top), 1e-9)
            << c.z << " " << i;
  }
}

TEST_F(StartFields, InitialValueBoxesOverwriteInOrderAndStayInTheArrays) {
  channel();
  const double far = 99.0;
  // These two nodes lie just outside the range 1..number + 1 that boxes are trimmed to, so an
  // untrimmed box would overwrite the markers.
  xvel[0][2][2] = far;
  xvel[xnumber + 2][ynumber + 2][znumber + 2] = far;
  MInitNo = 2;
  MInit[1] = {-5, 100, -5, 100, -5, 100, 2.0, 0.5, 0.1};
  // The later box wins where both overlap, and its zeros count as values: yvel there drops from
  // 0.5 to 0.0.
  MInit[2] = {3, 3, 2, 3, 2, 2, 3.0, 0.0, 0.0};
  startup();
  EXPECT_EQ(xvel[1][1][1], 2.0) << "a box may cover ghost cells";
  EXPECT_EQ(xvel[xnumber + 1][ynumber + 1][znumber + 1], 2.0);
  EXPECT_EQ(zvel[4][4][4], 0.1);
  EXPECT_EQ(xvel[3][3][2], 3.0);
  EXPECT_EQ(yvel[3][3][2], 0.0);
  EXPECT_EQ(xvel[3][3][3], 2.0);
  EXPECT_EQ(xvel[0][2][2], far);
  EXPECT_EQ(xvel[xnumber + 2][ynumber + 2][znumber + 2], far);
}

TEST_F(StartFields, DepthAveragedSlotsHoldColumnMeansAndFluxTotals) {
  // Four levels leave three cells per column, k = 2..4, so the mean of 2, 3, 4 is 3 and the flux
  // total is 20 + 30 + 40 = 90.
  resetStore(6, 5, 4);
  channel();
  Flag2Dim = 1;
  FlagTFS = 1;
  for (int k = 2; k <= 4; ++k) {
    xvel[3][3][k] = k;
    flow1[3][3][k] = 10.0 * k;
  }
  startup();
  EXPECT_DOUBLE_EQ(xvel[3][3][0], 3.0);
  EXPECT_DOUBLE_EQ(flow1[3][3][0], 90.0);
  EXPECT_DOUBLE_EQ(Pres[3][3][0], (Pres[3][3][2] + Pres[3][3][3] + Pres[3][3][4]) / 3.0);
  EXPECT_DOUBLE_EQ(kinen[3][3][0], (kinen[3][3][2] + kinen[3][3][3] + kinen[3][3][4]) / 3.0);
  // The mean above would also hold for a field of zeros, so this shows that the hydrostatic
  // pressure was really there.
  EXPECT_GT(Pres[3][3][0], 0.0);
  EXPECT_EQ(WallJ[3][2][0], 1);
  EXPECT_EQ(WallJ[3][ynumber][0], -1);
  EXPECT_EQ(WallJ[3][3][0], 0);
}

TEST_F(StartFields, SingleJointGetsItsStartGuess) {
  MBNo = 1;
  MBSkjot[1] = 3;
  MBStart[1] = -2;
  channel();
  startup();
  // The guess begins one column after MBSkjot = 3. Row ynumber is left out because it holds
  // different values, checked next.
  for (int i = 4; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      EXPECT_DOUBLE_EQ(xvel[i][j][3], 0.1);
      EXPECT_DOUBLE_EQ(yvel[i][j][3], 0.1) << i << " " << j;
    }
  for (int i = 2; i <= 4; ++i)
    for (int k = 2; k <= znumber + 1; ++k) EXPECT_EQ(yvel[i][ynumber][k], 1.0);
  EXPECT_DOUBLE_EQ(yvel[5][ynumber][3], 0.1);
  EXPECT_EQ(xvel[3][3][3], 1.0);
}

TEST_F(StartFields, InflowFileSetsTheInletGhostVelocities) {
  channel();
  // Each record gives j, k and three velocity components. The two with an index outside the cells
  // are dropped and not counted, hence 2 in the log.
  writeFile("innflow",
            "E 3 4 0.5 0.1 0.0\n"
            "E 2 1 9 9 9\n"   // k = 1: below the bed
            "E 6 3 9 9 9\n"   // j = ynumber + 1
            "E 2 2 1.5 0 -0.2\n");
  startup();
  EXPECT_EQ(xvel[1][3][4], 0.5);
  EXPECT_EQ(yvel[1][3][4], 0.1);
  EXPECT_EQ(xvel[1][2][2], 1.5);
  EXPECT_EQ(zvel[1][2][2], -0.2);
  EXPECT_EQ(xvel[1][2][1], 0.0);
  EXPECT_EQ(xvel[1][6][3], 0.0);
  EXPECT_NE(log().find("Have read 2 velocity data sets from file 'innflow'\n"), std::string::npos);
}

TEST_F(StartFields, InflowFileScanEndsWithItsBudget) {
  channel();
  // Budget znumber * ynumber + 1 = 26 characters; values and the line ends
  // after them do not count, so each record spends one.
  std::string records;
  // Thirty records are offered and j cycles through 2..5. Only the 26 that the budget pays for are
  // read.
  for (int n = 0; n < 30; ++n) records += "E " + std::to_string(2 + n % 4) + " 3 0.7 0 0\n";
  writeFile("innflow", records);
  startup();
  EXPECT_NE(log().find("Have read 26 velocity data sets"), std::string::npos);

  // Thirty dashes use up the budget before the record is reached, so the 0.7 set by the first file
  // stays instead of 0.9.
  writeFile("innflow", std::string(30, '-') + "\nE 3 3 0.9 0 0\n");
  FlagInitialized = 0;
  startup();
  EXPECT_NE(log().find("Have read 0 velocity data sets"), std::string::npos);
  EXPECT_EQ(xvel[1][3][3], 0.7);
}

}  // namespace
