// Effective viscosity and the coefficient tables of the power-law and the
// second-order upwind schemes on uniform lines of 1 m cells, against hand values.
#include <cmath>

#include "flow3d/coeffe_flow.h"
#include "flow3d/coeffe_sou.h"
#include "flow3d/gamma.h"
#include "tests/flow3d/system_support.h"
#include "tests/support/flow_channel.h"

namespace {

// Cells of 1 m x 1 m x 0.25 m on x*y*z grid lines. With gama 4 the
// conductance of an i- or j-face is D = 4 * 0.25 m2 / 1 m = 1 kg/s and of a
// horizontal face 4 * 1 m2 / 0.25 m = 16 kg/s.
class Coefficients : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    sou[1] = 1;  // both schemes: the second-neighbour arrays exist
  }
  void line(int x, int y = 5, int z = 5, double depth = 1.0) {
    ChannelShape s;
    s.length = x - 1;
    s.width = y - 1;
    s.depth = depth;
    channel(x, y, z, s);
    fillCells(gama, [](int, int, int) { return 4.0; });
  }
  static void uniformFlux(double f1, double f2, double f3) {
    fillCells(flow1, [=](int, int, int) { return f1; });
    fillCells(flow2, [=](int, int, int) { return f2; });
    fillCells(flow3, [=](int, int, int) { return f3; });
  }
};

// ---------------------------------------------------------------- GammaCalc

TEST_F(Coefficients, ViscosityOfEveryModelVariant) {
  struct Case {
    int model, equation;
    double gama;  // kg/(m s) at an inner cell, k = 0.02 m2/s2, eps = 0.004 m2/s3
  };
  const Case cases[] = {
      {0, 1, 9.011},          // 0.001 + 0.01 + 90 k^2/eps
      {0, 5, 9.011},          // k keeps factor 1
      {0, 6, 6.9312612},      // 9.011 / 1.3
      {1, 1, 8.511},          // RNG: 85 k^2/eps
      {1, 5, 11.83029},       // times 1.39
      {1, 9, 11.83029},       // every scalar of the RNG model alike
      {3, 1, 0.011},          // no eddy viscosity
      {7, 1, 0.011 + 5.066399033378232},  // algebraic, U = 1 m/s, h = 0.5 m, ks = 0.1 m
  };
  for (const Case &c : cases) {
    line(6);
    TurbulenceModel = c.model;
    Equation = c.equation;
    ArtEddyVisc = 0.01;
    Schmidt = 0.5;
    fillField(kinen, [](int, int, int) { return 0.02; });
    fillField(epsilon, [](int, int, int) { return 0.004; });
    fillField(xvel, [](int, int, int) { return 1.0; });
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) Xks[i][j] = 0.1;
    GammaCalc();
    EXPECT_NEAR(gama[3][3][3], c.gama, 1e-12) << c.model << " " << c.equation;
    EXPECT_NEAR(diff[3][3][3], 0.002 * c.gama, 1e-14) << c.model << " " << c.equation;
    // the ghost columns keep the base value; the surface ghost cell gets the
    // k-epsilon part but not the algebraic one
    EXPECT_DOUBLE_EQ(gama[1][3][3], 0.011);
    const double top = c.model == 7 ? 0.011 : c.gama;
    EXPECT_NEAR(gama[3][3][znumber + 1], top, 1e-12) << c.model;
  }
}

TEST_F(Coefficients, StratificationDampsViscosityButNotDiffusivity) {
  line(6);
  TurbulenceModel = 3;
  ArtEddyVisc = 0.01;
  relaxDensityTurb = 0.5;
  SourDens = 1.0;
  // concentration falling 0.01 per cell upwards, speed rising 0.1 m/s per cell
  fillField(conc[0], [](int, int, int k) { return 0.1 - 0.01 * k; });
  fillField(xvel, [](int, int, int k) { return 0.1 * k; });
  GammaCalc();
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_NEAR(gama[3][3][k], 0.006777299983404096, 1e-15) << k;  // Ri = 39.24
    EXPECT_NEAR(diff[3][3][k], 0.000011, 1e-18) << k;
  }
  // concentration rising upwards: Ri < 0, only the extra 0.001
  fillField(conc[0], [](int, int, int k) { return 0.01 * k; });
  GammaCalc();
  EXPECT_NEAR(gama[3][3][3], 0.012, 1e-15);
}

// ---------------------------------------------------------------- power law

TEST_F(Coefficients, PowerLawAtSeveralPecletNumbers) {
  struct Case {
    int equation;
    double stress, F;  // StressDiff, face flux (kg/s) with D = 1
    double low, high;  // aw of cell 3 and ae of cell 4
  };
  const Case cases[] = {
      {1, 0.0, 0.0, 1.0, 1.0},           // P = 0: central diffusion
      {1, 0.0, 2.0, 0.32768, 2.32768},   // 0.8^5
      {1, 0.0, -2.0, 2.32768, 0.32768},
      {1, 0.0, 5.0, 0.03125, 5.03125},   // 0.5^5
      {1, 0.0, -8.0, 8.00032, 0.00032},  // 0.2^5
      {1, 0.0, 10.0, 0.0, 10.0},         // P = 10 and above: pure upwind
      {1, 0.0, 12.0, 0.0, 12.0},
      {1, 0.0, 25.0, 0.0, 25.0},         // capped at 20, same result
      {2, 0.1, 0.0, 1.1, 1.1},           // extra momentum diffusion
      {2, 0.1, 12.0, 0.1, 12.1},
      {5, 0.1, 0.0, 1.0, 1.0},           // not for k
  };
  for (const Case &c : cases) {
    line(6);
    Equation = c.equation;
    StressDiff = c.stress;
    uniformFlux(c.F, 0.0, 0.0);
    coeffe_flow();
    EXPECT_NEAR(aw[3][3][3], c.low, 1e-14) << c.F << " " << c.equation;
    EXPECT_NEAR(ae[4][3][3], c.high, 1e-14) << c.F << " " << c.equation;
  }
}

TEST_F(Coefficients, PowerLawEndsSidesDiffusionFactorAndWalls) {
  line(6, 5, 5, 2.0);  // 2 m deep: cells 0.5 m high, horizontal D = 4 / 0.5 = 8
  ArtDiff = 0.5;
  fillCells(gama, [](int, int, int) { return 1.0; });
  uniformFlux(3.0, -3.0, 0.0);
  twoD[3][3] = 0;  // vertical diffusion times sqrt(2 * half depth / sqrt(plan area)) = sqrt(2)
  WallI[4][4][4] = 1;
  WallK[4][4][4] = -1;
  coeffe_flow();
  // ends and sides: convection only
  EXPECT_EQ(ae[2][3][3], 3.0);
  EXPECT_EQ(aw[xnumber][3][3], 0.0);
  EXPECT_EQ(as[3][2][3], 0.0);
  EXPECT_EQ(an[3][ynumber][3], 3.0);
  EXPECT_EQ(wab[3][3][2], 0.0);
  EXPECT_EQ(wat[3][3][znumber], 0.0);
  // vertical faces, zero flux: D = (phi * 1 + 0.5) * 1 m2 / 0.5 m
  EXPECT_NEAR(wat[3][3][3], (std::sqrt(2.0) + 0.5) * 2.0, 1e-13);
  EXPECT_NEAR(wat[3][4][3], 3.0, 1e-13);
  // i-face with ArtDiff in the viscosity: D = 1.5 * 0.5 m2 / 1 m, P = 4
  EXPECT_NEAR(aw[3][3][3], 0.75 * std::pow(0.6, 5), 1e-14);
  EXPECT_EQ(ae[4][4][4], 0.0);
  EXPECT_EQ(wat[4][4][4], 0.0);
  EXPECT_GT(aw[4][4][4], 0.0);
}

// ------------------------------------------------------- second-order upwind

TEST_F(Coefficients, SecondOrderUpwindInteriorEndAndFoldedValues) {
  struct Case {
    double F;     // flux on every i-face, kg/s
    int wall;     // cell with a wall on its low (+) or high (-) i-face, 0 none
    int i;        // cell of the row checked
    double ae, aw, aee, aww;
  };
  // D = 1 on every i-face; F = 2 or -2 (m = 2), e = 1.5 on the uniform line.
  const Case cases[] = {
      {2.0, 0, 2, 2.0, 1.0, 0.0, 0.0},    // inlet end: convection in, first-order face 2|3
      {2.0, 0, 3, 4.0, 1.0, 0.0, 0.0},    // m + D from 2|3, (e-1) m from 3|4
      {2.0, 0, 4, 5.0, 1.0, -1.0, 0.0},   // e m + D + (e-1) m, -(e-1) m
      {2.0, 0, 6, 4.0, 0.0, -1.0, 0.0},   // outlet end
      {2.0, 4, 4, 1.0, 1.0, 0.0, 0.0},    // wall below cell 4: only D across it
      {2.0, 4, 5, 4.0, 1.0, 0.0, 0.0},    // first-order face 4|5, nothing behind the wall
      {-2.0, -4, 4, 1.0, 1.0, 0.0, 0.0},  // mirror image
      {-2.0, 0, 2, 0.0, 4.0, 0.0, -1.0},  // mirror image
      {-2.0, 0, 4, 1.0, 5.0, 0.0, -1.0},
      {-2.0, 0, 5, 1.0, 4.0, 0.0, 0.0},   // last face 5|6 first order
      {-2.0, 0, 6, 1.0, 2.0, 0.0, 0.0},
      {0.0, 0, 4, 1.0, 1.0, 0.0, 0.0},    // zero flux: diffusion only
  };
  for (const Case &c : cases) {
    line(6);
    uniformFlux(c.F, 0.0, 0.0);
    const int w = c.wall > 0 ? c.wall : -c.wall;
    if (c.wall != 0)  // the wall face carries no flux
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          WallI[w][j][k] = c.wall > 0 ? 1 : -1;
          flow1[c.wall > 0 ? w - 1 : w][j][k] = 0.0;
        }
    coeffe_SOU();
    const int i = c.i;
    EXPECT_NEAR(ae[i][3][3], c.ae, 1e-14) << c.F << " " << c.wall << " " << i;
    EXPECT_NEAR(aw[i][3][3], c.aw, 1e-14) << c.F << " " << c.wall << " " << i;
    EXPECT_NEAR(aee[i][3][3], c.aee, 1e-14) << c.F << " " << c.wall << " " << i;
    EXPECT_NEAR(aww[i][3][3], c.aww, 1e-14) << c.F << " " << c.wall << " " << i;
  }
}

TEST_F(Coefficients, SecondOrderUpwindAlongJAndK) {
  line(6, 6, 5);
  uniformFlux(0.0, 2.0, 2.0);
  // walls below (4,4,4) and on the low j-face of (5,4,4), their faces closed
  WallK[4][4][4] = 1;
  flow3[4][4][3] = 0.0;
  WallJ[5][4][4] = 1;
  flow2[5][3][4] = 0.0;
  coeffe_SOU();
  EXPECT_NEAR(wab[4][4][4], 16.0, 1e-13);  // only D across the wall
  EXPECT_NEAR(as[5][4][4], 1.0, 1e-13);
  EXPECT_NEAR(as[3][4][4], 5.0, 1e-13);    // 2F + D
  EXPECT_NEAR(ass[3][4][4], -1.0, 1e-13);
  EXPECT_NEAR(an[3][4][4], 1.0, 1e-13);
  EXPECT_NEAR(wab[3][4][4], 20.0, 1e-13);  // 2F + D with D = 16
  EXPECT_NEAR(abb[3][4][4], -1.0, 1e-13);
  EXPECT_NEAR(wat[3][4][4], 16.0, 1e-13);
  // bed and side faces: convection only, no second neighbour
  EXPECT_EQ(wab[3][4][2], 2.0);
  EXPECT_EQ(abb[3][4][2], 0.0);
  EXPECT_EQ(as[3][2][4], 2.0);
  EXPECT_EQ(ass[3][2][4], 0.0);
}

// The residual of phi = i^2 under pure convection (F = 2 kg/s, no diffusion):
// second-order upwind gives the exact flux difference -2 i F, first-order
// upwind is off by F.
TEST_F(Coefficients, QuadraticFieldSeparatesTheSchemes) {
  const double F = 2.0;
  auto residual = [](int i) {
    auto phi = [](int n) { return double(n) * n; };
    const double a[4] = {ae[i][3][3], aw[i][3][3], aee[i][3][3], aww[i][3][3]};
    const double ap = a[0] + a[1] + a[2] + a[3] + as[i][3][3] + an[i][3][3] + wab[i][3][3] +
                      wat[i][3][3] + ass[i][3][3] + ann[i][3][3] + abb[i][3][3] + att[i][3][3];
    return a[0] * phi(i - 1) + a[1] * phi(i + 1) + a[2] * phi(i - 2) + a[3] * phi(i + 2) -
           ap * phi(i);
  };
  for (bool sou2 : {true, false}) {
    line(10);
    fillCells(gama, [](int, int, int) { return 0.0; });
    uniformFlux(F, 0.0, 0.0);
    sou2 ? coeffe_SOU() : coeffe_flow();
    if (!sou2) {  // first-order tables have no second neighbours
      fillCells(aee, [](int, int, int) { return 0.0; });
      fillCells(aww, [](int, int, int) { return 0.0; });
    }
    for (int i = 4; i <= xnumber - 1; ++i)
      EXPECT_NEAR(residual(i), sou2 ? -2.0 * i * F : -(2.0 * i - 1.0) * F, 1e-12)
          << (sou2 ? "second order " : "power law ") << i;
  }
}

// ------------------------------------------------------------------- joints

// A side block joined to the bank j = 2 of the main columns 2..6 through its
// cross-section 7 (MBSkjot 6), rows q = 2..6 to columns q.
class JointCoefficients : public Coefficients {
 protected:
  void SetUp() override {
    Coefficients::SetUp();
    MBNo = 1;
    line(10, 6, 5);
    setJointMaps(6, 2);
  }
};

// The last main cross-section is not coupled to the joint cross-section in
// either scheme; the joint cell couples to the bank cell instead.
TEST_F(JointCoefficients, FaceBeforeTheJointIsNotCoupledInEitherScheme) {
  for (bool sou2 : {false, true}) {
    uniformFlux(-2.0, 0.0, 0.0);  // flow towards the main block
    for (int k = 0; k <= znumber + 1; ++k) flow2[3][1][k] = 2.0;  // (7,3) -> (3,2)
    sou2 ? coeffe_SOU() : coeffe_flow();
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        ASSERT_EQ(aw[6][j][k], 0.0) << sou2 << " " << j << " " << k;
        if (sou2) {
          ASSERT_EQ(aww[5][j][k], 0.0);  // would reach the joint cell
          ASSERT_EQ(aww[6][j][k], 0.0);
        }
      }
    // joint face (7,3)|(3,2), F = 2 into the main block, D = 1
    const double towardsMain = sou2 ? 1.0 : std::pow(0.8, 5);
    EXPECT_NEAR(ae[7][3][3], towardsMain, 1e-14) << sou2;
    EXPECT_GT(as[3][2][3], 2.0) << sou2;
  }
}

TEST_F(JointCoefficients, ZeroFluxGivesPlainDiffusionAlongTheJointPath) {
  uniformFlux(0.0, 0.0, 0.0);
  coeffe_SOU();
  for (int q = 2; q <= ynumber; ++q) {
    EXPECT_DOUBLE_EQ(ae[7][q][3], 1.0) << q;  // joint face
    EXPECT_DOUBLE_EQ(aw[7][q][3], 1.0) << q;  // into the side block
    EXPECT_DOUBLE_EQ(as[q][2][3], 1.0) << q;  // bank cell towards the joint cell
    EXPECT_EQ(ass[q][2][3], 0.0) << q;
    EXPECT_EQ(aee[7][q][3], 0.0) << q;
  }
}

// A joint on the last cross-section (MBSkjot = xnumber - 1): the side block is
// one cell long, and its joint path reads no further than the ghost line.
TEST_F(Coefficients, JointOnTheLastCrossSectionReadsNoFurtherThanTheGhostLine) {
  MBNo = 1;
  line(10, 6, 5);
  setJointMaps(9, 2);
  for (bool sou2 : {false, true}) {
    uniformFlux(0.0, 0.0, 0.0);
    sou2 ? coeffe_SOU() : coeffe_flow();
    for (int q = 2; q <= ynumber; ++q) {
      EXPECT_DOUBLE_EQ(ae[10][q][3], 1.0) << sou2 << " " << q;  // joint face
      EXPECT_DOUBLE_EQ(as[q][2][3], 1.0) << sou2 << " " << q;  // bank cell towards it
      EXPECT_EQ(aw[9][q][3], 0.0) << sou2 << " " << q;         // not coupled across the joint
    }
  }
}

}  // namespace
