// k-epsilon sources on a small channel: uniform flow, linear velocity fields
// with known strain (on uneven layers), the RNG strain term, multi-block
// joints, and the guards.
#include "flow3d/turbulence.h"

#include <cmath>

#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "store/model.h"
#include "tests/support/flow_channel.h"

namespace {

class Turbulence : public FlowChannel {
 protected:
  // 6 x 5 x 6 grid lines; layers thicken upwards (uneven vertical spacing).
  void SetUp() override {
    FlowChannel::SetUp();
    channel(6, 5, 6, {.length = 10.0, .width = 4.0, .depth = 2.0});
    startFields();
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j)
        for (int k = 1; k <= znumber; ++k)
          zval[i][j][k] = 2.0 * std::pow((k - 1.0) / (znumber - 1.0), 1.5);
    metric();
    smetric();
  }
};

struct Strain {
  const char *name;
  double g[3][3];  // velocity gradient du_c/dx_d, 1/s
  double S2;       // 2 s_ij s_ij, 1/s2
};

// Linear velocity fields u_c = g[c][d] x_d.
const Strain kStrains[] = {
    {"u(z)", {{0, 0, 0.3}, {0, 0, 0}, {0, 0, 0}}, 0.09},
    {"u(y)", {{0, 0.3, 0}, {0, 0, 0}, {0, 0, 0}}, 0.09},
    {"v(x)", {{0, 0, 0}, {0.3, 0, 0}, {0, 0, 0}}, 0.09},
    {"w(y)", {{0, 0, 0}, {0, 0, 0}, {0, 0.3, 0}}, 0.09},
    {"v(z)", {{0, 0, 0}, {0, 0, 0.3}, {0, 0, 0}}, 0.09},
    {"plane strain", {{0.3, 0, 0}, {0, -0.3, 0}, {0, 0, 0}}, 0.36},
    {"rotation", {{0, 0.3, 0}, {-0.3, 0, 0}, {0, 0, 0}}, 0.0},
};

void setStrain(const Strain &s) {
  FlowChannel::setVelocity([&](const double c[3], double v[3]) {
    for (int a = 0; a < 3; ++a) v[a] = s.g[a][0] * c[0] + s.g[a][1] * c[1] + s.g[a][2] * c[2];
  });
}

// Uniform flow: no production; the sinks are rho C eps/k V per cell.
TEST_F(Turbulence, UniformFlowGivesNoProductionAndTheSinks) {
  setVelocity([](const double *, double v[3]) {
    v[0] = 1.2;
    v[1] = -0.3;
    v[2] = 0.05;
  });
  struct Case {
    int model, equation;
    double c;  // wap = c V eps/k
  } cases[] = {{0, 5, 1000.0}, {0, 6, 1920.0}, {1, 5, 1000.0}, {1, 6, 1680.0}};
  for (const Case &t : cases) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " equation " << t.equation);
    TurbulenceModel = t.model;
    Equation = t.equation;
    turbulence();
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          EXPECT_NEAR(source[i][j][k], 0.0, 1e-12);
          EXPECT_NEAR(wap[i][j][k], t.c * volume(i, j, k) * 0.001 / 0.01, 1e-9 * wap[i][j][k]);
        }
  }
}

// A linear velocity field gives P = gama V S2 in every inner cell, the boundary
// cells included, whatever the layer spacing.
TEST_F(Turbulence, LinearFieldsGiveGamaVolumeStrainSquared) {
  for (const Strain &s : kStrains) {
    SCOPED_TRACE(s.name);
    setStrain(s);
    Equation = 5;
    TurbulenceModel = 0;
    turbulence();
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          const double P = 0.5 * volume(i, j, k) * s.S2;
          EXPECT_NEAR(source[i][j][k], P, 1e-12 + 1e-9 * P) << i << " " << j << " " << k;
        }
  }
}

// The epsilon source is C1 eps/k times the production with the full viscosity
// (gama of epsilon carries 1/1.3); RNG scales both sources by 0.719.
TEST_F(Turbulence, EpsilonAndRngSourcesScaleTheProduction) {
  setStrain(kStrains[0]);
  const int i = 3, j = 3, k = 4;
  const double P = 0.5 * volume(i, j, k) * 0.09;
  struct Case {
    int model, equation;
    double factor;  // source = factor P
  } cases[] = {{0, 5, 1.0},
               {0, 6, 1.44 * 1.3 * 0.1},
               {1, 5, 0.719},
               {1, 6, 1.42 * 0.719 * 0.1},
               {-1, 6, 1.0}};
  for (const Case &t : cases) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " equation " << t.equation);
    TurbulenceModel = t.model;
    Equation = t.equation;
    wap[i][j][k] = -7.0;
    turbulence();
    EXPECT_NEAR(source[i][j][k], t.factor * P, 1e-9 * P);
    if (t.model < 0) {
      EXPECT_EQ(wap[i][j][k], -7.0);  // no sink for other models
    }
  }
}

// RNG: C2* = 1.68 + 0.085 eta^3 (1 - eta/4.38)/(1 + 0.012 eta^3), eta = S k/eps.
TEST_F(Turbulence, RngDissipationFollowsTheStrainRatio) {
  setStrain(kStrains[0]);  // S = 0.3 1/s
  TurbulenceModel = 1;
  Equation = 6;
  struct Case {
    double eta, c2;
  } cases[] = {{4.38, 1.68},  // eta_0: the strain term vanishes
               {1.0, 1.68 + 0.085 * (1.0 - 1.0 / 4.38) / 1.012},
               {10.0, 1.68 + 0.085 * 1000.0 * (1.0 - 10.0 / 4.38) / 13.0}};
  const int i = 4, j = 2, k = 6;
  for (const Case &t : cases) {
    SCOPED_TRACE(t.eta);
    fillField(epsilon, 0.002);
    fillField(kinen, t.eta * 0.002 / 0.3);
    turbulence();
    const double expected = t.c2 * 1000.0 * volume(i, j, k) * 0.3 / t.eta;
    EXPECT_NEAR(wap[i][j][k], expected, 1e-9 * std::fabs(expected));
  }
}

// Zero k, epsilon and viscosity: every term stays finite.
TEST_F(Turbulence, ZeroTurbulenceStaysFinite) {
  setStrain(kStrains[0]);
  fillField(kinen, 0.0);
  fillField(epsilon, 0.0);
  for (int model : {0, 1})
    for (int equation : {5, 6}) {
      TurbulenceModel = model;
      Equation = equation;
      fillCells(gama, model == 1 ? 0.0 : 0.5);
      turbulence();
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j)
          for (int k = 2; k <= znumber; ++k) {
            ASSERT_TRUE(std::isfinite(wap[i][j][k])) << model << equation;
            ASSERT_TRUE(std::isfinite(source[i][j][k])) << model << equation;
          }
    }
}

TEST_F(Turbulence, OtherModelsLeaveTheTermsAlone) {
  setStrain(kStrains[0]);
  fillCells(source, 3.0);
  fillCells(wap, 4.0);
  TurbulenceModel = 2;
  Equation = 5;
  turbulence();
  EXPECT_EQ(source[3][3][3], 3.0);
  EXPECT_EQ(wap[3][3][3], 4.0);
}

// The log is needed only for errors: without it the terms are still formed.
TEST_F(Turbulence, TermsAreFormedWhenTheLogCannotBeOpened) {
  setStrain(kStrains[0]);
  blockLog();
  Equation = 5;
  turbulence();
  EXPECT_NEAR(source[3][3][3], 0.5 * volume(3, 3, 3) * 0.09, 1e-12);
}

TEST_F(Turbulence, AnotherEquationEndsTheRunWithALogLine) {
  const std::string before = readFile("boogie");
  Equation = 4;
  EXPECT_EXIT(turbulence(), exitsWith(kExitInternal), "");
  EXPECT_EQ(readFile("boogie"), before + "Error in turbulence calc., Equation = 4\n");
}

// Joint cells: the main-block cell (i, 2) sees the joined cell as its low j
// neighbour, the joined cell sees (i, 2) as its low i neighbour, each with the
// other's half width across the joint; the section at MBSkjot copies the one before.
TEST_F(Turbulence, JointCellsSeeEachOther) {
  const int i = 3, c = 5, a = 3;  // main column (3, 2) joins cell (5, 3)
  MBNo = 1;
  MBSkjot[1] = 4;
  Pj1MultiBlock[i][0] = c;
  Pj1MultiBlock[i][1] = a;
  const double U = 0.8;
  for (int k = 1; k <= znumber + 1; ++k) xvel[c][a][k] = U;
  Equation = 5;
  turbulence();
  MBNo = 0;
  Pj1MultiBlock[i][0] = 0;

  for (int k = 2; k <= znumber; ++k) {
    SCOPED_TRACE(k);
    // Main cell: du along j from the face shared with the joined cell.
    const double hy = m_dist_y[i][2][k], hxJoined = m_dist_x[c][a][k];
    const double aLo = hy / (hy + hxJoined);
    const double Gy = m_ar_y[i][2][k] * aLo * U;
    const double Pmain = 0.5 * Gy * Gy / volume(i, 2, k);
    EXPECT_NEAR(source[i][2][k], Pmain, 1e-9 * Pmain);
    EXPECT_NEAR(source[4][2][k], Pmain, 1e-9 * Pmain);  // copied section
    // Joined cell: low face value from the main cell at its half width hy.
    const double hx = m_dist_x[c][a][k];
    const double Gx = m_ar_x[c][a][k] * (hx / (hx + hy) - 0.5) * U;
    const double Pjoined = 0.5 * 2.0 * Gx * Gx / volume(c, a, k);
    EXPECT_NEAR(source[c][a][k], Pjoined, 1e-9 * Pjoined);
  }
}

}  // namespace
