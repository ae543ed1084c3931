// Steady sediment driver on a uniform channel flow: iterations, restart,
// convergence, the balance report, joint sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flow3d/metric.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "sediment/bed_exchange.h"
#include "sediment/conc_coefficients.h"
#include "sediment/concentration_solver.h"
#include "sediment/suspinit.h"
#include "sediment/suspsed.h"
#include "sediment/trap_report.h"
#include "store/conc_files.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

// 8 m x 4 m x 2 m channel (7 x 3 x 10 cells), 1 m/s, bed shear 2 N/m2.
class Suspsed : public SedimentCase {
 protected:
  void SetUp() override {
    SedimentCase::SetUp();
    build(1);
  }
  void build(int sizes, bool joints = false) {
    FreeArrays();
    channel(8, 4, 11, sizes, {7.0, 3.0, 2.0}, 0.01);
    if (joints) {
      MBNo = 2;
      ASSERT_EQ(qzalloc(), 0);  // the joint face values
    }
    uniformFlow(1.0, 2.0);
    for (int l = 1; l <= sizes; ++l) {
      gsize[l] = 0.0002 * l;
      fallvelo[l] = 0.01 * l;
      inflow[l] = 1.0;
      for (int i = 0; i <= xnumber + 1; ++i)
        for (int j = 0; j <= ynumber + 1; ++j) bedgrain[l][i][j] = 1.0 / sizes;
    }
    relaxBedShear = 0.0;
  }
  static void setUpSediment() {
    coeffe_setup();
    coeffe_setup2();
    suspinit();
    clearLog();
  }
  static int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // The residuals of the report lines, in order.
  static std::vector<double> residuals(const std::string &text) {
    std::vector<double> r;
    for (size_t at = text.find(" Resid: "); at != std::string::npos;
         at = text.find(" Resid: ", at + 1))
      r.push_back(std::atof(text.c_str() + at + 8));
    return r;
  }
};

TEST_F(Suspsed, OneIterationIsFinalAndChecksTheCells) {
  setUpSediment();
  iter_morph = 1;
  suspsed();
  const std::string text = log();
  EXPECT_EQ(count(text, "Trap efficiency after "), 1);
  EXPECT_EQ(text.rfind("Trap efficiency after 0 iter: all values in kg/s\n l=1: Trapped: ", 0), 0u);
  EXPECT_EQ(count(text, " Resid: "), 1);
  EXPECT_EQ(std::string(mc_message).rfind("Iter: 0, resid.: ", 0), 0u);
  // The sum of the sizes is stored.
  EXPECT_DOUBLE_EQ(conc[0][4][3][5], conc[1][4][3][5]);
}

TEST_F(Suspsed, CellContinuityNamesTheCellsOutOfBalance) {
  setUpSediment();
  const SizeBalance b = sizeBalance(1);
  conc[1][4][3][5] += 1.0;  // one cell far off
  FILE *file = std::fopen(kLogName, "a");
  cellContinuity(file, 1, b);
  std::fclose(file);
  const std::string text = log();
  EXPECT_NE(text.find(" Error in continuity, i,j,k,l,conc,defect = 4 3 5 1 "), std::string::npos)
      << text;
  EXPECT_NE(text.find("Warning, global continuity defect = "), std::string::npos);
}

TEST_F(Suspsed, ConvergenceIsSeenOneIterationAfterTheResidualFalls) {
  setUpSediment();
  iter_morph = 500;
  // The start value 1000 of R is below the limit: iteration 0 is final.
  conv_morph = 1e9;
  suspsed();
  std::string text = log();
  EXPECT_EQ(count(text, "Trap efficiency after "), 1);
  EXPECT_NE(text.find("Trap efficiency after 0 iter"), std::string::npos) << text;
  // Iteration 1 brings the residual below 0.5 (iteration 0 leaves it above):
  // iteration 2 is final and ends the run.
  conv_morph = 0.5;
  setUpSediment();
  suspsed();
  text = log();
  EXPECT_EQ(count(text, "Trap efficiency after "), 1);
  EXPECT_NE(text.find("Trap efficiency after 2 iter"), std::string::npos) << text;
  // Never reached: final iterations at multiples of 100 and at the last.
  conv_morph = -1.0;
  iter_morph = 150;
  clearLog();
  suspsed();
  text = log();
  EXPECT_EQ(count(text, "Trap efficiency after "), 2);
  EXPECT_NE(text.find("Trap efficiency after 100 iter"), std::string::npos);
  EXPECT_NE(text.find("Trap efficiency after 149 iter"), std::string::npos);
  EXPECT_EQ(std::string(mc_message).rfind("Iter: 149, resid.: ", 0), 0u);
}

TEST_F(Suspsed, ChannelWithoutBedMaterialBalances) {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) bedgrain[1][i][j] = 0.0;
  setUpSediment();
  iter_morph = 300;
  conv_morph = 1e-6;
  suspsed();
  const std::vector<double> r = residuals(log());
  ASSERT_FALSE(r.empty());
  EXPECT_LT(r.back(), 1e-3);
}

TEST_F(Suspsed, RestartKeepsTheBedCellsAndTakesTheCompositionWhole) {
  build(2);
  BedFlags[1] = 4;
  setUpSediment();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) conc[1][i][j][2] = 0.001 * i;
  ASSERT_EQ(writeConRes(), 0);
  std::rename("conres", "conres.pre");
  const double before = bedgrain[2][4][3];
  iter_morph = 1;
  suspsed();
  EXPECT_NEAR(conc[1][5][3][2], 0.005, 1e-15);  // the bed cells read stay
  const BedExchange e = bedExchange(2, 4, 3, true);
  const double q = std::min(std::max(e.in / (conc[2][4][3][0] * e.out + 1e-20), 0.0), 1.0);
  EXPECT_DOUBLE_EQ(bedgrain[2][4][3], q);
  // Without the restart file the bed cells move and the weight is 0.5.
  std::remove("conres.pre");
  bedgrain[2][4][3] = before;
  suspsed();
  EXPECT_NE(conc[1][5][3][2], 0.005);
  const BedExchange f = bedExchange(2, 4, 3, true);
  const double q2 = std::min(std::max(f.in / (conc[2][4][3][0] * f.out + 1e-20), 0.0), 1.0);
  EXPECT_NEAR(bedgrain[2][4][3], 0.5 * before + 0.5 * q2, 1e-12);
}

TEST_F(Suspsed, NoLogStillEndsTheIteration) {
  setUpSediment();
  iter_morph = 1;
  conc[0][4][3][5] = -7.0;
  blockLog();
  suspsed();
  EXPECT_DOUBLE_EQ(conc[0][4][3][5], conc[1][4][3][5]);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
}

// Two joints on the cross-sections 3 and 6, openings over the whole face;
// only joint 2 has a G 12 record.
TEST_F(Suspsed, JointWithoutRecordIsSkippedAndTheNextOneFeeds) {
  build(1, true);
  twoJointOpenings(3, 6, 50.0, {2, {0.0, 0.02}});  // 0.05 m3/s into each cell of both faces
  Equation = 3;            // not the joint's value entry
  addJointSources(1);
  EXPECT_DOUBLE_EQ(source[3][3][4], 0.0);
  EXPECT_DOUBLE_EQ(source[6][3][4], 0.05 * 0.02);
  EXPECT_DOUBLE_EQ(jointBedSource(1, 6, 3), 0.05 * 0.02);
  EXPECT_NEAR(jointSourceTotal(1), 0.001 * (ynumber - 1) * (znumber - 1), 1e-15);
  // The load enters the solve and the bed-cell sums.
  setUpSediment();
  const double plain = bedExchange(1, 6, 3, false).in;
  EXPECT_DOUBLE_EQ(bedExchange(1, 6, 3, true).in - plain, 0.001);
  iter_morph = 3;
  suspsed();
  const double fed = conc[1][6][3][5];
  for (auto &s : SedSource) s.conc[1] = 0.0;
  setUpSediment();
  iter_morph = 3;
  suspsed();
  EXPECT_GT(fed, conc[1][6][3][5]);
}

// A main block on grid lines 1..5 with a side block on lines 6..8 leaving
// the bank j = 2 (joint after cross-section 5, rows 2..4 meeting the main
// columns 2..4), 0.5 m levels. Water: 100 kg/s per row and level at the
// inflow, 20 kg/s per row and level through the joint opening on the main
// block's last face, draining through the bank of columns 2..4 into the side
// block and out at its end. Pure transport (no settling), diffusivity 1e-3.
void twoBlockFlow() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  const double Qin = 100.0, g = 20.0, d = (Qin + g) / 3.0;
  for (int i = 0; i <= X + 1; ++i)
    for (int j = 0; j <= Y + 1; ++j)
      for (int k = 0; k <= Z + 1; ++k) flow1[i][j][k] = flow2[i][j][k] = flow3[i][j][k] = 0.0;
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      for (int i = 1; i <= 4; ++i) flow1[i][j][k] = Qin + (-g - Qin) * (i - 1) / 3.0;
      flow1[5][j][k] = -g;        // the joint opening brings g into cell 5
      MBFlow[1][0][j][k] = -g;
      for (int c = 6; c <= X; ++c) flow1[c][j][k] = (Y - 1) * d;
    }
  for (int i = 2; i <= 4; ++i)
    for (int k = 2; k <= Z; ++k)
      for (int j = Y; j >= 2; --j) flow2[i][j - 1][k] = flow2[i][j][k] - d;
}

// The water of a joint opening leaves its cell whether or not it brings
// sediment: with a G 12 record its load comes in; without one it is clean
// water, which must not carry off the concentration of its cell (here an
// eroding bed of 1e-3).
TEST_F(Suspsed, TwoBlockJointInflowKeepsTheBalance) {
  struct Case {
    const char *name;
    int records;
    double bedConcentration;
  } cases[] = {{"joint with a G 12 record", 1, 0.0},
               {"joint without a record, eroding bed", 0, 1e-3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    plainStore(8, 4, 6, 1);
    MBNo = 1;
    MBSkjot[1] = 5;
    MBStart[1] = 2;
    ASSERT_EQ(qzalloc(), 0);
    fillSideBlockNodes(5, true);
    metric();
    MultiBlockInit();
    smetric();
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        kblok[i][j] = twoD[i][j] = 1;
        conc[1][i][j][0] = c.bedConcentration;
        bedgrain[1][i][j] = 1.0;
        for (int k = 0; k <= znumber + 1; ++k) {
          OBlok[i][j][k] = 1;
          WallI[i][j][k] = WallJ[i][j][k] = WallK[i][j][k] = 0;
          diff[i][j][k] = 1e-3;
          gama[i][j][k] = 1.0;
        }
      }
    twoBlockFlow();
    IONo = 1;
    IO[1] = IORecord{0, 11, 2, ynumber, 2, znumber, 0, 0, 0.0, 0, 0, 0};
    SedSourceNo = c.records;
    SedSource[1] = SedSourceRecord{1, {0.0, 4e-4}};  // twice the inflow's concentration
    fallvelo[1] = 0.0;
    density = 2.65;
    for (int j = 0; j <= ynumber + 2; ++j)
      for (int k = 0; k <= znumber + 2; ++k) conc[1][1][j][k] = 2e-4;
    coeffe_setup();
    coeffe_setup2();
    clearLog();
    iter_morph = 600;
    conv_morph = -1.0;
    suspsed();
    const std::vector<double> r = residuals(log());
    ASSERT_FALSE(r.empty());
    EXPECT_LT(r.back(), 1e-6) << log();
    FreeArrays();
  }
}

}  // namespace
