// Coefficients of the sediment equation: the settling column against its
// exponential profile, continuity of the coefficients on a divergence-free
// flow, the special cells and the paths through the flow routines.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "flow3d/coeffe_flow.h"
#include "flow3d/coeffe_sou.h"
#include "sediment/conc_coefficients.h"
#include "sediment/concentration_solver.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

class ConcCoefficients : public SedimentCase {
 protected:
  // One water column 1 m deep in ten even layers (bed cell 2, top cell 11),
  // plan cell `length` x 1 m, still water, diffusivity eps, fall velocity w.
  void column(bool second, double length = 1.0, double eps = 0.002, double w = 0.01) {
    ChannelShape shape;
    shape.length = length;
    shape.width = 1.0;
    shape.depth = 1.0;
    channel(2, 2, 11, 1, shape, eps, second);
    fallvelo[1] = w;
  }

  // Builds the coefficients, holds the bed cell at 1 and solves to steady state.
  static void settle() {
    coeffe_setup();
    coeffe_setup2();
    conc[1][2][2][2] = 1.0;
    indexl = 1;
    for (int n = 0; n < 100; ++n) sole_gauseid();
  }

  // The own coefficients of cell (i, j, k) of size l minus the coefficients
  // with which its six neighbours take from it: zero where the coefficients
  // conserve mass for a uniform concentration.
  static double imbalance(int l, int i, int j, int k) {
    const double own = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] + at[l][i][j][k] +
                       ab[l][i][j][k];
    const double towards = aw[i - 1][j][k] + ae[i + 1][j][k] + an[i][j - 1][k] +
                           as[i][j + 1][k] + at[l][i][j][k - 1] + ab[l][i][j][k + 1];
    return own - towards;
  }
};

TEST_F(ConcCoefficients, SettlingColumnFollowsTheExponentialProfile) {
  // Steady balance of settling and diffusion: c = c_b exp(-w z / eps), z from
  // the bed-cell centre, for cell Peclet numbers P = w dz / eps of 0.5 and
  // 0.1. The power law is within 0.2 % per cell. The second-order scheme
  // damps its diffusion by the power-law factor too, which costs about P / 2
  // of the diffusivity: 0.5 % per cell at P = 0.1.
  struct Case {
    bool second;
    double w, tolerancePerCell;
  } cases[] = {{false, 0.01, 0.002}, {false, 0.002, 1e-4}, {true, 0.002, 0.006}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.second ? "second order" : "power law");
    column(c.second, 1.0, 0.002, c.w);
    settle();
    const double P = c.w * 0.1 / 0.002;
    for (int k = 3; k <= 11; ++k) {
      const double exact = std::exp(-P * (k - 2));
      EXPECT_NEAR(conc[1][2][2][k] / exact, 1.0, c.tolerancePerCell * (k - 2)) << "k = " << k;
    }
    EXPECT_DOUBLE_EQ(conc[1][2][2][2], 1.0);  // the bed cell is a boundary value
    EXPECT_DOUBLE_EQ(conc[1][2][2][12], 0.0);
    EXPECT_EQ(FlagErrorBreak, 0);
    FreeArrays();
  }
}

TEST_F(ConcCoefficients, TenTimesLargerPlanCellsGiveTheSameProfile) {
  // Every flux and conductance scales with the plan area, so the Peclet number
  // and the profile do not change.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second order" : "power law");
    double small[12], large[12];
    column(second, 1.0);
    settle();
    for (int k = 2; k <= 11; ++k) small[k] = conc[1][2][2][k];
    FreeArrays();
    column(second, 10.0);
    settle();
    for (int k = 2; k <= 11; ++k) large[k] = conc[1][2][2][k];
    FreeArrays();
    for (int k = 3; k <= 11; ++k) EXPECT_NEAR(large[k] / small[k], 1.0, 1e-6) << "k = " << k;
  }
}

// Face fluxes of a divergence-free flow in every (i, k) plane: from a stream
// function psi that is 0 at the bed and Q at the surface of every column.
void streamFunctionFlow(unsigned draw) {
  std::mt19937 rng(draw);
  std::uniform_real_distribution<double> u(-0.4, 0.4);
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int j = 2; j <= Y; ++j) {
    std::vector<std::vector<double>> psi(X + 1, std::vector<double>(Z + 1, 0.0));
    for (int i = 1; i <= X; ++i)
      for (int k = 1; k <= Z; ++k)
        psi[i][k] = k == 1 ? 0.0 : k == Z ? 100.0 : 100.0 * (k - 1) / (Z - 1) + 30.0 * u(rng);
    for (int i = 1; i <= X; ++i)
      for (int k = 2; k <= Z; ++k) flow1[i][j][k] = psi[i][k] - psi[i][k - 1];
    for (int i = 2; i <= X; ++i)
      for (int k = 1; k <= Z; ++k) flow3[i][j][k] = -(psi[i][k] - psi[i - 1][k]);
  }
}

TEST_F(ConcCoefficients, DivergenceFreeFlowGivesConservativeCoefficients) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second order" : "power law");
    channel(7, 5, 6, 1, {}, 0.05, second);
    fallvelo[1] = 0.0;
    streamFunctionFlow(3);
    coeffe_setup();
    coeffe_setup2();
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          double nb = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] + at[1][i][j][k] +
                      ab[1][i][j][k];
          if (second)
            nb += aee[i][j][k] + aww[i][j][k] + ass[i][j][k] + ann[i][j][k] +
                  catt[1][i][j][k] + cabb[1][i][j][k];
          EXPECT_NEAR(ap[1][i][j][k], nb, 1e-12 * nb) << i << " " << j << " " << k;
          if (!second) {
            EXPECT_NEAR(imbalance(1, i, j, k), 0.0, 1e-12) << i << " " << j << " " << k;
          }
        }
    FreeArrays();
  }
}

TEST_F(ConcCoefficients, InflowOutflowAndSideFacesCarryNoDiffusion) {
  channel(6, 5, 4, 1, {}, 0.5);
  fallvelo[1] = 0.001;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) flow1[i][j][k] = 20.0;  // 0.02 m3/s
  coeffe_setup();
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      EXPECT_DOUBLE_EQ(ae[2][j][k], 0.02);           // inflow face: convection only
      EXPECT_DOUBLE_EQ(aw[1][j][k], 0.0);
      EXPECT_DOUBLE_EQ(aw[xnumber][j][k], 0.0);      // outflow face
      EXPECT_DOUBLE_EQ(ae[xnumber + 1][j][k], 0.02);
      EXPECT_GT(aw[3][j][k], 0.0);                   // inner faces diffuse
      EXPECT_GT(ae[3][j][k], 0.02);
    }
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      EXPECT_DOUBLE_EQ(as[i][2][k], 0.0);            // side faces
      EXPECT_DOUBLE_EQ(an[i][ynumber][k], 0.0);
      EXPECT_GT(an[i][2][k], 0.0);
    }
  // F 7 A: no plan diffusion anywhere; the vertical coefficients keep theirs.
  FlagDiffNonVert = 0;
  coeffe_setup();
  coeffe_setup2();
  EXPECT_DOUBLE_EQ(aw[3][3][3], 0.0);
  EXPECT_DOUBLE_EQ(ae[3][3][3], 0.02);
  EXPECT_DOUBLE_EQ(an[3][3][3], 0.0);
  EXPECT_GT(at[1][3][3][3], 0.0);
  EXPECT_GT(ab[1][3][3][3], fallvelo[1] * m_armap[3][3]);
}

TEST_F(ConcCoefficients, CellsBelowTheBedExchangeNothingInPlan) {
  channel(6, 5, 5, 1, {}, 0.5);
  // Bed level of the four corner nodes of cell (3, 3) above its level-3 nodes.
  for (int i = 2; i <= 3; ++i)
    for (int j = 2; j <= 3; ++j) zval[i][j][0] = 0.6;
  coeffe_setup();
  EXPECT_DOUBLE_EQ(ae[3][3][2], 0.0);
  EXPECT_DOUBLE_EQ(an[3][3][3], 0.0);
  EXPECT_GT(an[3][3][4], 0.0);  // level 4 reaches above the bed
  EXPECT_DOUBLE_EQ(an[4][3][2], 0.0);  // two raised corners: mean bed 0.3 m above 0.25 m
  EXPECT_GT(an[4][3][3], 0.0);
  EXPECT_GT(an[5][3][2], 0.0);
}

struct SpecialCell {
  const char *name;
  bool second;
  int tsc;
  void (*set)();                  // makes the special cell (4, 3, 3)
  double start;                   // ap[1][4][3][3] minus the neighbour sum
  bool errorLines;
  int errorBreak;
};

// w A of the special cell: fall velocity 0.01 m/s over 1 m2.
constexpr double kWA = 0.01;

void obstacleTop() { WallK[4][3][3] = 1; }
void roof() { WallK[4][3][3] = -1; }
void blocked() { OBlok[4][3][3] = 0; }
// A cell cut off from everything: walls all round, no settling, no diffusion.
void isolate() {
  fallvelo[1] = 0.0;
  auto cut = [](int i, int j, int k) { diff[i][j][k] = gama[i][j][k] = 0.0; };
  for (int d = -1; d <= 1; d += 2) {
    cut(4 + d, 3, 3);
    cut(4, 3 + d, 3);
    cut(4, 3, 3 + d);
  }
  cut(4, 3, 3);
}
void jointIsolated() {
  isolate();
  Pi1MultiBlock[4][3][0] = 2;
}

TEST_F(ConcCoefficients, SpecialCellsTable) {
  const SpecialCell table[] = {
      {"obstacle top", false, 0, obstacleTop, -kWA, false, 0},
      {"roof", false, 0, roof, kWA, false, 0},
      {"blocked cell", false, 0, blocked, 1e25, false, 0},
      {"joint cell without coefficients", false, 0, jointIsolated, 0.0, false, 0},
      {"degenerate cell", false, 0, isolate, 0.0, true, 1},
      {"degenerate cell, transient", false, 1, isolate, 1e-5, true, 0},
      {"degenerate cell, second order", true, 0, isolate, 0.0, true, 1},
      {"degenerate cell, second order, transient", true, 1, isolate, 0.0, true, 1},
  };
  for (const SpecialCell &c : table) {
    SCOPED_TRACE(c.name);
    channel(6, 5, 5, 1, {5.0, 4.0, 1.0}, 0.01, c.second);
    fallvelo[1] = 0.01;
    FlagTSC = c.tsc;
    FlagErrorBreak = 0;
    c.set();
    coeffe_setup();
    coeffe_setup2();
    const int i = 4, j = 3, k = 3;
    double nb = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] + at[1][i][j][k] +
                ab[1][i][j][k];
    if (c.second)
      nb += aee[i][j][k] + aww[i][j][k] + ass[i][j][k] + ann[i][j][k] + catt[1][i][j][k] +
            cabb[1][i][j][k];
    if (OBlok[i][j][k] == 0) nb = 0.0;
    EXPECT_NEAR(ap[1][i][j][k] - nb, c.start, 1e-12);
    const std::string text = log();
    const std::string first = c.second ? "In cofe2: Error, ap(1,4,3,3) = 0\n"
                                       : "In coef2, Error, ap(1,4,3,3) = 0\n";
    if (c.errorLines) {
      EXPECT_EQ(text, first + "Coeffs: 0 0 0 0 0 0\n");
      EXPECT_STREQ(mc_message, "Error in coeff. gen.");
    } else {
      EXPECT_EQ(text, "");
    }
    EXPECT_EQ(FlagErrorBreak, c.errorBreak);
    FreeArrays();
  }
}

TEST_F(ConcCoefficients, BlockedBoxesAndBlockedColumnsAreTakenOut) {
  channel(6, 5, 5, 1, {}, 0.01);
  fallvelo[1] = 0.01;
  OutBlockNo = 1;
  OutBlock[1] = {0, 3, 3, 2, 2, 2, 3};
  kblok[5][4] = 0;
  coeffe_setup();
  coeffe_setup2();
  EXPECT_GE(ap[1][3][2][3], 1e30);
  EXPECT_LT(ap[1][5][4][3], 1e15);  // blocked columns count only in the transient method
  FlagTSC = 1;
  coeffe_setup2();
  EXPECT_GE(ap[1][5][4][3], 1e30);
  EXPECT_LT(ap[1][4][4][3], 1e15);
}

TEST_F(ConcCoefficients, DepthAveragedFlowLeavesPureDiffusionVertically) {
  channel(6, 5, 5, 1, {}, 0.01);
  fallvelo[1] = 0.0;
  Flag2Dim = 1;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 1; k <= znumber; ++k) flow3[i][j][k] = 3.0;
  coeffe_setup();
  coeffe_setup2();
  EXPECT_DOUBLE_EQ(flow3[3][3][3], 0.0);
  EXPECT_DOUBLE_EQ(at[1][3][3][3], ab[1][3][3][4]);
  EXPECT_NEAR(at[1][3][3][3], 0.01 * m_armap[3][3] / (2 * m_dist_z[3][3][3]), 1e-15);
}

TEST_F(ConcCoefficients, NoLogLeavesTheCoefficientsAsTheyWere) {
  channel(6, 5, 5, 1, {}, 0.01);
  fallvelo[1] = 0.01;
  ap[1][3][3][3] = 42.0;
  blockLog();
  coeffe_setup2();
  EXPECT_DOUBLE_EQ(ap[1][3][3][3], 42.0);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
}

// The coefficients of the flow-routine paths do not depend on the equation
// that ran last, nor on StressDiff; the equation number is restored.
TEST_F(ConcCoefficients, FlowRoutinePathsDoNotDependOnWhatRanBefore) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second order" : "joints");
    channel(6, 5, 5, 1, {}, 0.01, second);
    fallvelo[1] = 0.001;
    streamFunctionFlow(5);
    if (!second) {
      MBNo = 1;
      MBSkjot[1] = 0;  // no joint face inside the grid: only the flow routine's path
    }
    StressDiff = 3.0;
    Equation = 1;
    coeffe_setup();
    EXPECT_EQ(Equation, 1);
    const double a = aw[3][3][3], b = an[4][3][4];
    Equation = 6;
    coeffe_setup();
    EXPECT_EQ(Equation, 6);
    EXPECT_DOUBLE_EQ(aw[3][3][3], a);
    EXPECT_DOUBLE_EQ(an[4][3][4], b);
    // m3/s: the flow routine's value (kg/s) scaled by 0.001, end faces convective.
    Equation = kSedimentFlowEquation;
    if (second)
      coeffe_SOU();
    else
      coeffe_flow();
    EXPECT_NEAR(a, 0.001 * aw[3][3][3], 1e-15);
    coeffe_setup();
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        EXPECT_DOUBLE_EQ(ae[xnumber + 1][j][k], 0.001 * std::max(flow1[xnumber][j][k], 0.0));
        EXPECT_DOUBLE_EQ(aw[1][j][k], 0.001 * std::max(-flow1[1][j][k], 0.0));
      }
    MBNo = 0;
    FreeArrays();
  }
}

}  // namespace
