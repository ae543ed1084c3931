#include "flow3d/water_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "store/kread.h"
#include "store/model.h"
#include "store/result_file.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"

namespace {

// A straight open channel of 100 m x 10 m, 20 x 10 x 5 cells, 5 m3/s at a
// downstream level of 1 m, set up as the program's set-up does.
class ChannelFlow : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    resetStore(4, 4, 4);
  }
  void TearDown() override {
    FreeArrays();
    InTempDir::TearDown();
  }
  void setUp(const std::string &extra) {
    writeChannelCase(extra);
    setUpCase();
    gFlagFlow = 1;
  }
  // Largest mass imbalance of an inner cell relative to the throughflow.
  static double worstImbalance() {
    double worst = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          const double net = flow1[i - 1][j][k] - flow1[i][j][k] + flow2[i][j - 1][k] -
                             flow2[i][j][k] + flow3[i][j][k - 1] - flow3[i][j][k];
          worst = std::fmax(worst, std::fabs(net));
        }
    return worst / 5000.0;
  }
  static double planeFlux(int i) {
    double q = 0.0;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) q += flow1[i][j][k];
    return q;
  }
};

TEST_F(ChannelFlow, SteadyUniformChannel) {
  setUp("K 1 3000 100000\n");
  WaterSolve();
  EXPECT_EQ(FlagErrorBreak, 0);
  EXPECT_EQ(gFlagFlow, 0);
  EXPECT_NE(f, xvel);  // f designates the pressure-correction block again
  EXPECT_EQ(flowOutcome.end, FlowEnd::Converged);
  EXPECT_EQ(flowOutcome.iterations, Iter);  // the converging iteration is counted
  EXPECT_FALSE(flowOutcome.transient);
  // Converged: every cell balances and every cross-section carries 5 m3/s
  // (to the SIMPLE iteration's convergence limit).
  EXPECT_LT(worstImbalance(), 1e-5);
  for (int i = 1; i <= xnumber; i += 5) EXPECT_NEAR(planeFlux(i), 5000.0, 5.0) << "i " << i;
  // The velocity grows from the bed to the surface and its mean is Q / A.
  const int i = 15, j = 6;
  for (int k = 3; k <= znumber; ++k) EXPECT_GT(xvel[i][j][k], xvel[i][j][k - 1]) << "k " << k;
  double area = 0.0;
  for (int jj = 2; jj <= ynumber; ++jj)
    for (int k = 2; k <= znumber; ++k) area += m_ar_x[i][jj][k];
  EXPECT_NEAR(planeFlux(i) / 1000.0 / area, 0.5, 0.02);
  // Bed cell: k and the bed shear follow from the rough-wall law,
  // u / u* = ln(30 y / ks) / kappa, k = u*^2 / sqrt(C_mu), tau = 300 k.
  const double y = m_dist_z[i][j][2], ks = Xks[i][j];
  const double ustar = 0.4 * xvel[i][j][2] / std::log(30.0 * y / ks);
  EXPECT_NEAR(kinen[i][j][2], ustar * ustar / 0.3, 0.25 * ustar * ustar / 0.3);
  EXPECT_NEAR(bedshear[i][j], 300.0 * kinen[i][j][2], 1e-3 * bedshear[i][j]);  // one iteration earlier
  EXPECT_TRUE(fileExists("result"));
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find("Iter: 1, Resid: "), std::string::npos);
  EXPECT_NE(log.find("Iter: 300, Resid: "), std::string::npos);
  EXPECT_EQ(log.find("Iter: 11, Resid: "), std::string::npos);
}

TEST_F(ChannelFlow, UnbalancedOpeningsStopOnContinuity) {
  // Openings whose discharges differ by 1.8e-6 of the flow pass the start-up
  // test but leave a mass imbalance no pressure correction can remove.
  setUp("K 1 50 100000\n"
        "G 7 0 1 2 11 2 6 0 0 5.0 0 0 0\n"
        "G 7 1 -1 2 11 2 6 0 0 5.000009 0 0 0\n");
  WaterSolve();
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_STREQ(mc_message, "Error in continuity  ");
  EXPECT_EQ(flowOutcome.end, FlowEnd::Continuity);
  EXPECT_FALSE(fileExists("result"));
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find("Error in continuity-ssimple\nFluxes: "), std::string::npos);
}

TEST_F(ChannelFlow, TinyVelocityRelaxationDiverges) {
  setUp("K 1 300 100000\nK 3 0.01 0.01 0.01 0.2 0.5 0.5\n");
  WaterSolve();
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_EQ(flowOutcome.end, FlowEnd::Diverged);
  EXPECT_STREQ(mc_message, "Solution diverged  ");
  EXPECT_FALSE(fileExists("result"));
  EXPECT_NE(readFile("boogie").find("Solution diverged\n"), std::string::npos);
}

TEST_F(ChannelFlow, IterationLimitWritesTheResult) {
  setUp("K 1 20 100000\n");
  WaterSolve();
  EXPECT_EQ(Iter, 21);
  EXPECT_EQ(FlagErrorBreak, 0);
  // The outcome names the largest residual of the last iteration and its equation.
  EXPECT_EQ(flowOutcome.end, FlowEnd::IterationLimit);
  EXPECT_EQ(flowOutcome.iterations, 20);
  EXPECT_EQ(flowOutcome.limit, 20);
  int largest = 1;
  for (int e = 2; e <= 6; ++e)
    if (MaxResidual[e] > MaxResidual[largest]) largest = e;
  EXPECT_EQ(flowOutcome.residualEquation, largest);
  EXPECT_EQ(flowOutcome.largestResidual, MaxResidual[largest]);
  EXPECT_GT(flowOutcome.largestResidual, 0.001);
  EXPECT_EQ(readFile("boogie").find("Solution converged"), std::string::npos);
  EXPECT_EQ(readFile("result").rfind("Results from TORVU - flow, iter = 21\n", 0), 0u);
}

TEST_F(ChannelFlow, ResultFileRestartContinuesTheComputation) {
  // 60 iterations in one run against 30, the result file, a new set-up that
  // reads it, and 30 more. The surface stays fixed (no update in either).
  setUp("K 1 60 100000\n");
  WaterSolve();
  const int X = xnumber + 3, Y = ynumber + 3, Z = znumber + 3;
  std::vector<double> straight(&xvel[0][0][0], &xvel[0][0][0] + X * Y * Z);
  const std::vector<double> straightP(&Pres[0][0][0],
                                      &Pres[0][0][0] + (X - 1) * (Y - 1) * (Z - 1));

  resetStore(4, 4, 4);
  setUp("K 1 30 100000\n");
  WaterSolve();
  resetStore(4, 4, 4);
  setUp("K 1 30 100000\n");
  readres();
  WaterSolve();
  double worstU = 0.0, worstP = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        worstU = std::fmax(worstU, std::fabs(xvel[i][j][k] - straight[(i * Y + j) * Z + k]));
        worstP = std::fmax(worstP,
                           std::fabs(Pres[i][j][k] - straightP[(i * (Y - 1) + j) * (Z - 1) + k]));
      }
  // The file holds eight digits: the runs agree to about that.
  EXPECT_LT(worstU, 2e-5);  // m/s, against a mean of 0.5 m/s
  EXPECT_LT(worstP, 0.01);  // Pa, 1 micrometre of water
}

TEST_F(ChannelFlow, NoIterationBelowTheFirst) {
  setUp("K 1 0 100000\n");
  WaterSolve();
  EXPECT_EQ(Iter, 1);
  EXPECT_EQ(flowOutcome.end, FlowEnd::IterationLimit);
  EXPECT_EQ(flowOutcome.iterations, 0);
  EXPECT_EQ(gFlagFlow, 0);
  EXPECT_TRUE(fileExists("result"));
  EXPECT_EQ(readFile("boogie").find("Iter: "), std::string::npos);
}

TEST_F(ChannelFlow, NotANumberStopsTheRunWithoutAResult) {
  // A NaN velocity spreads into the coefficients: the central-coefficient
  // check stops the run as an error, never as convergence.
  setUp("K 1 50 100000\n");
  xvel[10][5][3] = std::nan("");
  WaterSolve();
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_EQ(flowOutcome.end, FlowEnd::ZeroCentral);
  EXPECT_EQ(gFlagFlow, 0);
  EXPECT_NE(f, xvel);
  EXPECT_FALSE(fileExists("result"));
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find("Error, wap("), std::string::npos);
  EXPECT_EQ(log.find("Solution converged"), std::string::npos);
}

TEST_F(ChannelFlow, NotANumberResidualIsDivergence) {
  // A NaN in the density-current source of one cell: the residuals become
  // NaN within the first inner iteration, which is divergence.
  setUp("K 1 50 100000\nF 18 0.01\n");
  conc[0][10][5][3] = std::nan("");
  WaterSolve();
  EXPECT_EQ(Iter, 1);
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_STREQ(mc_message, "Solution diverged  ");
  EXPECT_FALSE(fileExists("result"));
  EXPECT_NE(readFile("boogie").find("Solution diverged\n"), std::string::npos);
}

TEST_F(ChannelFlow, ResultRhythmCountsEveryRun) {
  setUp("K 1 3 100000\nF 53 100 4 1 1\n");
  const int before = IterTotal;
  WaterSolve();
  EXPECT_EQ(IterTotal, before + 3);
  WaterSolve();  // a second run goes on counting
  EXPECT_EQ(IterTotal, before + 6);
}

}  // namespace
