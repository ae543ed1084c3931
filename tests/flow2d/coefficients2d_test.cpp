// Viscosity, power-law coefficients, bed and wall laws and pressure force of
// the depth-averaged equations on the 100 m x 10 m x 1 m channel (11 x 6
// grid lines: 10 m x 2 m columns, half depth h = 0.5 m).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flow2d/coeffe_flow2d.h"
#include "flow2d/gamma2d.h"
#include "flow2d/gauss_seidel2d.h"
#include "flow2d/pressure_source2d.h"
#include "flow2d/wall_laws2d.h"
#include "store/model.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/flow_channel.h"

namespace {

constexpr int X = 11, Y = 6;
constexpr double kH = 0.5;     // half depth, m
constexpr double kArea = 2.0;  // i-face of a column, m2
constexpr double kPlan = 20.0; // plan area of a column, m2

class Coefficients2D : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    channel(X, Y, 5);
    startFields();
    for (int i = 0; i <= X + 1; ++i)
      for (int j = 0; j <= Y + 1; ++j) {
        xvel[i][j][0] = 1.2;
        yvel[i][j][0] = 0.5;
        kinen[i][j][0] = 0.02;
        epsilon[i][j][0] = 0.004;
        gama[i][j][0] = 0.5;
      }
  }
  // Every i-face carries F kg/s, no j-face anything.
  static void FillF(double F) {
    fillCells(flow1, F);
    fillCells(flow2, 0.0);
  }
  // 110 h u* of the bed-generated viscosity at speed 1.3 m/s, ks 0.05 m.
  static double bedPart() {
    const double ustar = 3.132 * 0.03846 * std::pow(0.05, 0.166667) * 1.3 * std::pow(kH, -0.16667);
    return 110.0 * kH * ustar;
  }
};

TEST_F(Coefficients2D, ViscosityByModelAndEquation) {
  ArtEddyVisc = 0.2;
  Schmidt = 0.7;
  const double base = 0.001 + 0.2;
  const double k2e = 0.02 * 0.02 / 0.004;
  struct Case {
    int model, equation;
    double expected;
  };
  const Case cases[] = {
      {0, 6, (base + 90 * k2e + bedPart()) * 0.7692},
      {0, 5, base + 90 * k2e + bedPart()},
      {0, 1, base + 90 * k2e + bedPart()},
      {1, 5, (base + 85 * k2e + bedPart()) * 1.39},
      {1, 6, (base + 85 * k2e + bedPart()) * 1.39},
      {1, 1, base + 85 * k2e + bedPart()},
      {2, 1, base},
      {2, 6, base},
      {5, 5, base},
      {7, 1, base + bedPart()},
      {7, 5, base + bedPart()},
  };
  for (const Case &c : cases) {
    TurbulenceModel = c.model;
    Equation = c.equation;
    GammaCalc2D();
    EXPECT_NEAR(gama[4][3][0], c.expected, 1e-9 * c.expected)
        << "model " << c.model << " equation " << c.equation;
    EXPECT_NEAR(diff[4][3][0], 0.001 * c.expected / 0.7, 1e-15);
    EXPECT_EQ(gama[1][3][0], base);  // ghost columns keep the base value
    EXPECT_EQ(gama[X + 1][Y + 1][0], base);
  }
}

// gama 0.5 everywhere: the inner i-faces have D = 0.5 x 2 m2 / 10 m = 0.1 kg/s.
TEST_F(Coefficients2D, PowerLawFactorAndUpwindConvection) {
  StressDiff = 0.3;
  struct Case {
    int equation;
    double F, low, high;  // flux and the expected aw of P and ae of E
  };
  const Case cases[] = {
      {1, 0.0, 0.1 * 1.3, 0.1 * 1.3},          // diffusion, StressDiff added
      {5, 0.0, 0.1, 0.1},                      // no StressDiff for k
      {1, 5.0, 0.1 * 0.3, 0.1 * 0.3 + 5.0},    // Pe 50: upwind plus D S
      {1, -2.0, 0.1 * 0.3 + 2.0, 0.1 * 0.3},   // Pe 20 from the other side
      {5, 0.5, 0.1 * std::pow(0.5, 5), 0.1 * std::pow(0.5, 5) + 0.5},  // Pe 5
  };
  for (const Case &c : cases) {
    Equation = c.equation;
    FillF(c.F);
    coeffe_flow2D();
    EXPECT_NEAR(aw[4][3][0], c.low, 1e-12) << "F " << c.F << " eq " << c.equation;
    EXPECT_NEAR(ae[5][3][0], c.high, 1e-12) << "F " << c.F << " eq " << c.equation;
  }
  // Boundary faces carry convection only.
  FillF(3.0);
  coeffe_flow2D();
  EXPECT_EQ(ae[2][3][0], 3.0);
  EXPECT_EQ(aw[X][3][0], 0.0);
  EXPECT_EQ(as[4][2][0], 0.0);  // flow2 is 0
}

// ArtDiff is a viscosity on the inner faces and a conductance on joint faces.
TEST_F(Coefficients2D, ArtificialDiffusionOnInnerAndJointFaces) {
  ArtDiff = 0.4;
  Equation = 5;
  FillF(0.0);
  setJointMaps(4, 2);  // joint cells (5, q) beside main columns q = 2..6
  coeffe_flow2D();
  EXPECT_NEAR(aw[2][3][0], (0.5 + 0.4) * kArea / 10.0, 1e-12);
  // Bank face of column (3, 2) and joint cell (5, 3): half widths 1 m and 5 m.
  const double g = 0.5;
  const double D = g * m_ar_y[3][1][0] / (m_dist_y[3][2][0] + m_dist_x[5][3][0]) + 0.4;
  EXPECT_NEAR(as[3][2][0], D, 1e-12);
  EXPECT_NEAR(ae[5][3][0], D, 1e-12);
  for (int j = 2; j <= Y; ++j) EXPECT_EQ(aw[4][j][0], 0.0);  // in front of the joint
}

TEST_F(Coefficients2D, WallsCutTheCoefficients) {
  Equation = 1;
  FillF(0.05);
  WallI[4][3][2] = 1;
  WallI[6][3][2] = -1;
  WallJ[7][3][2] = 1;
  WallJ[8][4][2] = -1;
  coeffe_flow2D();
  EXPECT_EQ(ae[4][3][0], 0.0);
  EXPECT_EQ(aw[6][3][0], 0.0);
  EXPECT_EQ(as[7][3][0], 0.0);
  EXPECT_EQ(an[8][4][0], 0.0);
  EXPECT_GT(aw[4][3][0], 0.0);
}

// The momentum bed law: 31.62 sqrt(1000 sqrt(Cmu) k) kappa' A / L.
double momentumBed(double k, double kappa, double L) {
  return 31.62 * std::sqrt(1000.0 * std::sqrt(0.09) * k) * kappa * kPlan / L;
}

TEST_F(Coefficients2D, BedLawsOfTheMomentumAndTurbulenceEquations) {
  Equation = 1;
  wallall2D();
  const double L = std::log(30.0 * kH / 0.05);
  EXPECT_NEAR(wap[4][3][0], momentumBed(0.02, 0.4, L), 1e-9);
  EXPECT_EQ(source[4][3][0], 0.0);

  // A roughness above 30 h clips the logarithm to 0.01.
  Xks[4][3] = 20.0;
  wallall2D();
  EXPECT_NEAR(wap[4][3][0], momentumBed(0.02, 0.4, 0.01), 1e-7);
  Xks[4][3] = 0.05;

  // A total concentration of 0.4 halves kappa': momentum reads the bed cell
  // k = 2, the turbulence equations the slot k = 0.
  conc[0][4][3][2] = 0.4;
  wallall2D();
  EXPECT_NEAR(wap[4][3][0], momentumBed(0.02, 0.2, L), 1e-9);

  Equation = 5;
  const double V = 2.0 * kH * kPlan, E = L / 0.4;
  const double cmu075 = std::pow(0.09, 0.75);
  wallall2D();
  EXPECT_NEAR(wap[4][3][0], 1000.0 * cmu075 * std::sqrt(0.02) * E / kH * V, 1e-9);
  EXPECT_NEAR(source[4][3][0],
              31.62 * std::sqrt(1000.0 * 0.3 * 0.02) / E * (1.2 * 1.2 + 0.5 * 0.5) / kH * V, 1e-9);
  conc[0][4][3][0] = 0.4;
  const double halved = wap[4][3][0];
  wallall2D();
  EXPECT_NEAR(wap[4][3][0], 2.0 * halved, 1e-9);

  // k at or below 1e-9 counts as 1e-9.
  kinen[4][3][0] = -0.5;
  Equation = 1;
  wallall2D();
  const double low = wap[4][3][0];
  kinen[4][3][0] = 1e-9;
  wallall2D();
  EXPECT_EQ(wap[4][3][0], low);
}

// Epsilon is fixed at Cmu^0.75 k^1.5 / (kappa' h) whatever its neighbours.
TEST_F(Coefficients2D, EpsilonSolveReturnsTheBedValue) {
  for (int model : {0, 1}) {
    TurbulenceModel = model;
    Equation = 6;
    FillF(2.0);
    GammaCalc2D();
    coeffe_flow2D();
    wallall2D();
    for (int i = 2; i <= X; ++i)
      for (int j = 2; j <= Y; ++j) {
        wap[i][j][0] += ae[i][j][0] + aw[i][j][0] + as[i][j][0] + an[i][j][0];
        iAp[i][j][0] = 1.0 / wap[i][j][0];
      }
    f = epsilon;
    GaussIter = 1;
    WaterGaussSeidel2D();
    const double cmu = model == 1 ? 0.085 : 0.09;
    const double expected = std::pow(cmu, 0.75) * std::pow(0.02, 1.5) / (0.4 * kH);
    for (int i = 2; i <= X; ++i)
      for (int j = 2; j <= Y; ++j) EXPECT_NEAR(epsilon[i][j][0] / expected, 1.0, 1e-12);
  }
}

// Model 7: bed drag on the equation's own component, and the side-wall law
// 1000 A U (kappa / Lw)^2.
TEST_F(Coefficients2D, AlgebraicModelDragOnBedAndSideWalls) {
  TurbulenceModel = 7;
  XksWall = 0.02;
  for (int i = 0; i <= X + 1; ++i)
    for (int j = 0; j <= Y + 1; ++j) yvel[i][j][0] = 0.0;
  Equation = 2;
  wallall2D();
  EXPECT_EQ(wap[4][3][0], 0.0);  // no flow along y, no drag in v

  WallJ[4][2][0] = 1;  // bank wall on the low-j face of column (4, 2)
  Equation = 1;
  const double Lw = std::log(30.0 * m_dist_y[4][2][0] / 0.02);
  for (double U : {0.1, 2.0}) {
    for (int i = 0; i <= X + 1; ++i)
      for (int j = 0; j <= Y + 1; ++j) xvel[i][j][0] = U;
    wallall2D();
    const double bed = 14.4235449 * U * std::pow(0.05 / (2 * kH), 0.3333) * kPlan;
    EXPECT_NEAR(wap[4][3][0], bed, 1e-12 * bed) << U;
    const double wall = 1000.0 * m_ar_y[4][1][0] * U * std::pow(0.4 / Lw, 2);
    EXPECT_NEAR(wap[4][2][0] - bed, wall, 1e-9 * wall) << U;
  }
}

TEST_F(Coefficients2D, UnhandledEquationsEndTheProcess) {
  struct Case {
    int model, equation, code;
  };
  for (const Case &c : {Case{0, 4, kExitInternal}, Case{0, 7, kExitInternal},
                        Case{7, 5, kExitResultSize}, Case{7, 3, kExitResultSize}}) {
    TurbulenceModel = c.model;
    Equation = c.equation;
    EXPECT_EXIT(wallall2D(), exitsWith(c.code), "") << c.model << " " << c.equation;
  }
  Equation = 5;
  EXPECT_EXIT(pressure_source2D(), exitsWith(kExitInternal), "");
}

// A pressure falling linearly along x (and y) pushes every column with
// -grad P times its volume, on one block (two-cell differences against the
// mean face vectors) and on grids with joints (one-cell differences against
// the column's own high faces).
TEST_F(Coefficients2D, PressureForceOfALinearPressure) {
  const double a = 30.0, b = -12.0;  // Pa/m along x and y
  for (int i = 0; i <= X + 1; ++i)
    for (int j = 0; j <= Y + 1; ++j) Pres[i][j][0] = a * 10.0 * (i - 1.5) + b * 2.0 * (j - 1.5);
  const double V = kArea * 10.0;
  for (bool joints : {false, true}) {
    MBNo = 0;
    if (joints) setJointMaps(9, 2);  // joint cells only beside the bank row j = 2
    for (int eq : {1, 2}) {
      Equation = eq;
      fillCells(source, 0.0);
      pressure_source2D();
      const double expected = -(eq == 1 ? a : b) * V;
      for (int i = 2; i <= 8; ++i)
        for (int j = 3; j <= Y - 1; ++j)
          EXPECT_NEAR(source[i][j][0], expected, 1e-9) << joints << " " << eq << " " << i;
      if (!joints) {  // the doubled one-sided ends give the same force
        EXPECT_NEAR(source[2][2][0], expected, 1e-9);
        EXPECT_NEAR(source[X][Y][0], expected, 1e-9);
      }
    }
  }
}

// On a grid with joints the bank column reads the joint cell across the bank.
TEST_F(Coefficients2D, JointPressureDifferenceReadsTheJointCell) {
  setJointMaps(4, 2);  // joint cell (5, 3) beside main column (3, 2)
  fillCells(Pres, 0.0);
  Pres[5][3][0] = 100.0;
  Equation = 2;
  fillCells(source, 0.0);
  pressure_source2D();
  // dPj = 0.5 (P(3, 3) - P(5, 3)) = -50 Pa against the high j-face area 10 m2.
  EXPECT_NEAR(source[3][2][0], -m_ar_y[3][2][0] * m_vec_y[3][2][1] * -50.0, 1e-9);
}

}  // namespace
