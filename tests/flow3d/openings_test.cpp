// Openings of G 7 on the flat channel (inlet face 4 m2 of 16 cells of
// 0.25 m2): continuity of the given discharges, ghost values, joints, and the
// residual norms with and without openings.
#include <cmath>
#include <string>

#include "flow2d/waterflow2d.h"
#include "flow3d/startup.h"
#include "tests/flow3d/startup_fixture.h"

namespace {

class Openings : public StartupTest {
 protected:
  // An opening over the face cells a1..a2, b1..b2.
  static IORecord opening(int type, int side, int a1, int a2, int b1, int b2, double q,
                          int paralell = 0, double d1 = 0, double d2 = 0, double d3 = 0) {
    return {type, side, a1, a2, b1, b2, paralell, 0, q, d1, d2, d3};
  }
  // Inflow over the whole inlet face and outflow over the whole outlet face.
  void throughFlow(double in, double out) {
    IONo = 2;
    IO[1] = opening(0, 1, 2, ynumber, 2, znumber, in);
    IO[2] = opening(1, -1, 2, ynumber, 2, znumber, out);
  }
};

TEST_F(Openings, DischargesWithinToleranceBalance) {
  channel();
  throughFlow(2.0, 2.000003);  // relative difference 7.5e-7
  startup();
  EXPECT_NE(log().find("IONo = 2\n"), std::string::npos);
}

TEST_F(Openings, DischargesBeyondToleranceEndTheRun) {
  channel();
  throughFlow(2.0, 2.00001);  // relative difference 2.5e-6
  EXPECT_EXIT(startup(), exitsWith(kExitInput), "");
  EXPECT_EQ(log(),
            "Did not use file 'bedrough'\n"
            "IONo = 2\n"
            "Error in continuity, IO\n"
            "FluxUt = 2000.000000, FluxTot = 2000.010000\n");
}

TEST_F(Openings, TransientSurfaceSkipsTheContinuityTest) {
  channel();
  throughFlow(2.0, 3.0);
  FlagTFS = 1;
  startup();
  EXPECT_NEAR(xvel[1][3][3], 0.5, 1e-12);
}

TEST_F(Openings, UniformValuesCarryTheDischarge) {
  channel();
  throughFlow(1.0, 1.0);
  startup();
  // 1 m3/s over 4 m2: V = 0.25 m/s, k = 0.0025 V^2, eps = 0.8 k^1.5 / sqrt(A).
  double mass = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k)
      for (int i : {1, xnumber + 1}) {
        EXPECT_DOUBLE_EQ(xvel[i][j][k], 0.25);
        EXPECT_EQ(yvel[i][j][k], 0.0);
        EXPECT_EQ(zvel[i][j][k], 0.0);
        EXPECT_DOUBLE_EQ(kinen[i][j][k], 1.5625e-4);
        EXPECT_NEAR(epsilon[i][j][k], 7.8125e-7, 1e-18);
        if (i == 1) mass += 1000.0 * m_ar_x[1][j][k] * xvel[1][j][k];
      }
  EXPECT_NEAR(mass, 1000.0, 1e-9) << "kg/s through the inlet";

  // Norms: momentum 2 x 500 Q^2 / A = 250 N, outflow 1000 kg/s, k at its floor.
  const double v = 250.0 / (1000.0 + 1e-5), area = 1.0 / v;
  const double eps = 0.8 * 0.001 * std::sqrt(0.001 / area);
  EXPECT_DOUBLE_EQ(NormResidual[1], 250.0);
  EXPECT_DOUBLE_EQ(NormResidual[3], 250.0);
  EXPECT_DOUBLE_EQ(NormResidual[4], 1000.0);
  EXPECT_DOUBLE_EQ(NormResidual[5], 1.0);
  EXPECT_DOUBLE_EQ(NormResidual[6], 1000.0 * eps);
  EXPECT_DOUBLE_EQ(NormResidual[7], 20000.0);
  const std::string text = log();
  EXPECT_NE(text.find("IONo = 2\n"
                      "stest-01, xvel[1][2][2]=1.000000e+00\n"
                      "ImpTot = 250.000000, FluxTot = 1000.000000, avgK = 0.001000, avgE = 0.000013\n"
                      "NormResidual(0) = 0.000000\n"
                      "NormResidual(1) = 250.000000\n"
                      "NormResidual(2) = 250.000000\n"
                      "NormResidual(3) = 250.000000\n"
                      "NormResidual(4) = 1000.000000\n"
                      "NormResidual(5) = 1.000000\n"
                      "NormResidual(6) = 0.012649\n"
                      "Relaxation: "),
            std::string::npos)
      << text;
}

TEST_F(Openings, DirectionFollowsParalell) {
  struct Case {
    int paralell;
    double d1, d2, d3;
    double u, v;  // ghost velocity of the lateral inflow on j = 1, 2 m2
  } cases[] = {
      {0, 0, 0, 0, 0.0, 0.5},        // along the face normal (0, 1)
      {1, 0, 0, 0, 0.0, 0.5},        // along the grid lines j
      {2, 0.6, 0.8, 0, 0.375, 0.5},  // area weighted by 0.8: V = 0.625
  };
  channel();
  IONo = 2;
  for (const Case &c : cases) {
    IO[1] = opening(0, 2, 3, 4, 2, znumber, 1.0, c.paralell, c.d1, c.d2, c.d3);
    IO[2] = opening(1, -1, 2, ynumber, 2, znumber, 1.0);
    startup();
    for (int i = 3; i <= 4; ++i)
      for (int k = 2; k <= znumber; ++k) {
        EXPECT_NEAR(xvel[i][1][k], c.u, 1e-12) << c.paralell << " " << c.d1;
        EXPECT_NEAR(yvel[i][1][k], c.v, 1e-12) << c.paralell << " " << c.d1;
        EXPECT_EQ(zvel[i][1][k], 0.0);
      }
    FlagInitialized = 1;
  }
  // A direction component above 1 (within the unit test's 0.01) gives no velocity.
  IO[1] = opening(0, 1, 2, ynumber, 2, znumber, 1.0, 2, 1.004, 0.0, 0.0);
  IO[2] = opening(1, -1, 2, ynumber, 2, znumber, 1.0);
  startup();
  const double V = 1.0 / 4.016;
  EXPECT_EQ(xvel[1][3][3], 0.0);
  EXPECT_EQ(yvel[1][3][3], 0.0);
  EXPECT_DOUBLE_EQ(kinen[1][3][3], 0.0025 * V * V);
}

TEST_F(Openings, SignPointsInAtInflowAndOutAtOutflow) {
  channel();
  IONo = 3;
  IO[1] = opening(0, 1, 2, ynumber, 2, znumber, -1.0);  // a negative discharge counts as its size
  IO[2] = opening(1, 3, 3, 4, 3, 4, 0.5);                // out through 4 m2 of bed
  IO[3] = opening(1, -2, 3, 4, 2, znumber, 0.5);         // out through 2 m2 of the far bank
  startup();
  EXPECT_DOUBLE_EQ(xvel[1][3][3], 0.25);
  for (int i = 3; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(zvel[i][3][1], -0.125) << "down through the bed";
    EXPECT_DOUBLE_EQ(yvel[i][ynumber + 1][3], 0.25) << "out towards +j";
  }
}

TEST_F(Openings, OptionCClearsTheDefaultOpeningsOnlyTheFirstTime) {
  channel();
  FlagInZero = 0;
  IONo = 2;
  IO[1] = opening(0, 2, 2, xnumber, 2, znumber, 1.0);
  IO[2] = opening(1, -2, 2, xnumber, 2, znumber, 1.0);
  startup();
  EXPECT_NE(log().find("Default inflow and outflow set to zero\n"), std::string::npos);
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      EXPECT_EQ(xvel[1][j][k], 0.0);
      EXPECT_EQ(xvel[xnumber + 1][j][k], 0.0);
    }
  xvel[1][3][3] = 1.0;
  FlagInitialized = 1;
  startup();
  EXPECT_EQ(xvel[1][3][3], 1.0);
}

TEST_F(Openings, JointOpeningFillsTheJointValues) {
  MBNo = 1;
  MBSkjot[1] = 3;
  MBStart[1] = 2;
  channel();
  IONo = 2;
  IO[1] = opening(0, 11, 2, ynumber, 2, znumber, 1.0);
  IO[2] = opening(1, -1, 2, ynumber, 2, znumber, 1.0);
  startup();
  // Each face cell carries a quarter of a square metre: 62.5 kg/s of 1000.
  const double flux = 62.5, k = 1.5625e-4, eps = 0.8 * k * std::sqrt(k) / 2.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int kk = 2; kk <= znumber; ++kk) {
      EXPECT_DOUBLE_EQ(MBFlow[1][0][j][kk], -flux);
      EXPECT_DOUBLE_EQ(MBFlow[1][1][j][kk], -0.25 * flux);
      EXPECT_EQ(MBFlow[1][2][j][kk], 0.0);
      EXPECT_EQ(MBFlow[1][3][j][kk], 0.0);
      EXPECT_EQ(MBFlow[1][4][j][kk], 0.0);
      EXPECT_DOUBLE_EQ(MBFlow[1][5][j][kk], k * flux);
      EXPECT_DOUBLE_EQ(MBFlow[1][6][j][kk], eps * flux);
    }
  // The side block is attached along columns 2..ynumber: no side wall there.
  for (int i = 2; i <= xnumber; ++i) EXPECT_EQ(WallJ[i][2][3], i <= ynumber ? 0 : 1) << i;

  IO[1].type = 1;
  IO[2].type = 0;
  FlagInitialized = 1;
  startup();
  EXPECT_DOUBLE_EQ(MBFlow[1][0][3][3], flux);
  for (int e = 1; e <= 6; ++e) EXPECT_EQ(MBFlow[1][e][3][3], 0.0) << e;
}

// A depth-averaged model carries the joint discharge in the slot k = 0 of
// the joint values, assigned at every start-up, so that the face in front
// of the joint carries the whole inflow.
TEST_F(Openings, JointDischargeReachesTheDepthAveragedSlot) {
  MBNo = 1;
  MBSkjot[1] = 3;
  MBStart[1] = 2;
  Flag2Dim = 1;
  channel();
  IONo = 2;
  IO[1] = opening(0, 11, 2, ynumber, 2, znumber, 2.0);
  IO[2] = opening(1, -1, 2, ynumber, 2, znumber, 2.0);
  for (int round = 0; round < 2; ++round) {
    startup();
    FlagInitialized = 1;
    double sum = 0.0;
    for (int j = 2; j <= ynumber; ++j) {
      double levels = 0.0;
      for (int k = 2; k <= znumber; ++k) levels += MBFlow[1][5][j][k];
      EXPECT_DOUBLE_EQ(MBFlow[1][5][j][0], levels);
      sum += MBFlow[1][0][j][0];
    }
    EXPECT_NEAR(sum, -2000.0, 1e-9) << "start-up " << round + 1;
  }
  waterflow2D();
  double face = 0.0;
  for (int j = 2; j <= ynumber; ++j) face += flow1[MBSkjot[1]][j][0];
  EXPECT_NEAR(face, -2000.0, 1e-9);
  Flag2Dim = 0;
}

TEST_F(Openings, OpeningsOutsideTheGridAreRefused) {
  MBNo = 1;
  MBSkjot[1] = 3;
  MBStart[1] = 2;
  channel();
  IONo = 3;
  IO[1] = opening(0, 11, 2, ynumber + 3, 2, znumber, 1.0);  // beyond the joint's rows
  IO[2] = opening(0, 12, 2, ynumber, 2, znumber, 1.0);      // no second joint
  IO[3] = opening(1, -1, 2, ynumber, 2, znumber, 2.0);
  FlagPrint = 1;
  startup();
  EXPECT_EQ(log(),
            "Did not use file 'bedrough'\n"
            "Error: opening IO(1) lies outside the grid, not used\n"
            "Error: opening IO(2) lies outside the grid, not used\n"
            "File 'innflow' not used      \n");
  EXPECT_EQ(MBFlow[1][0][3][3], 0.0);
}

TEST_F(Openings, AllInflowsUnderTransientSurfaceLeaveTheMassNormsZero) {
  channel();
  IONo = 1;
  IO[1] = opening(0, 1, 2, ynumber, 2, znumber, 1.0);
  FlagTFS = 1;
  startup();
  EXPECT_DOUBLE_EQ(NormResidual[1], 125.0);
  for (int n = 4; n <= 7; ++n) EXPECT_EQ(NormResidual[n], 0.0) << n;
}

TEST_F(Openings, DefaultNormsComeFromTheInletGhostCells) {
  channel();
  startup();
  // 1 m/s through 4 m2: 4000 kg/s and 4000 N; k averaged over znumber * ynumber.
  double ks = 0.0, es = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      ks += kinen[1][j][k];
      es += epsilon[1][j][k];
    }
  EXPECT_NEAR(NormResidual[4], 4000.0, 1e-9);
  EXPECT_NEAR(NormResidual[1], 4000.0, 1e-9);
  EXPECT_NEAR(NormResidual[5], 4000.0 * ks / 25.0, 1e-12);
  EXPECT_NEAR(NormResidual[6], 4000.0 * es / 25.0, 1e-12);
  EXPECT_NEAR(NormResidual[7], 80000.0, 1e-9);

  // With a moving surface the outlet counts as well.
  FlagTFS = 2;
  FlagInitialized = 1;
  startup();
  EXPECT_NEAR(NormResidual[4], 8000.0, 1e-9);
}

TEST_F(Openings, NormsThatCannotBeSetEndTheRun) {
  channel();
  avvelocity[1] = 0.0;  // no shear, so no inflow turbulence to scale by
  EXPECT_EXIT(startup(), exitsWith(kExitLimits), "");
  EXPECT_EQ(log(),
            "Did not use file 'bedrough'\n"
            "IONo = 0\n"
            "Error in setting of residual (sinit)\n"
            "average k, eps = 0.000000e+00 0.000000e+00\n");
}

}  // namespace
