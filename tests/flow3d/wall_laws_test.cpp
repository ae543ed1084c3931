// Wall laws on a small sloping channel: friction on the tangential velocity
// only, against the log law; the corner of bed and side wall; fixed epsilon;
// floors; the roof; the fatal paths.
#include "flow3d/wall_laws.h"

#include <cmath>

#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "store/model.h"
#include "tests/support/flow_channel.h"

namespace {

constexpr double kK = 0.01;             // m2/s2
const double kU[3] = {1.0, 0.4, 0.3};   // m/s

class WallLaw : public FlowChannel {
 protected:
  // 4 x 4 x 4 lines: cells 1 m long and 1 m wide (0.1 m for width 0.3) between
  // a bed of slope 0.2 and a level surface, so each layer face tilts differently.
  void make(double width = 3.0) {
    channel(4, 4, 4, {.length = 3.0, .width = width, .depth = 0.75, .slope = 0.2});
    startFields();
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j)
        for (int k = 1; k <= znumber; ++k)
          zval[i][j][k] = zval[i][j][0] + (0.75 - zval[i][j][0]) * (k - 1) / (znumber - 1);
    metric();
    smetric();
    fillField(kinen, kK);
    setVelocity([](const double *, double v[3]) {
      for (int c = 0; c < 3; ++c) v[c] = kU[c];
    });
    fillField(conc[0], 0.1);
    fillCells(wap, 99.0);
    fillCells(source, 99.0);
    Xks[3][2] = Xks[3][3] = 0.05;
    XksWall = 0.01;
  }
  static void setWalls(int i, int j, int k, int wi, int wj, int wk) {
    WallI[i][j][k] = wi;
    WallJ[i][j][k] = wj;
    WallK[i][j][k] = wk;
    Wall[i][j][k] = (wi != 0 || wj != 0 || wk != 0) ? 1 : 0;
  }
  // Net force of the momentum terms on the cell's velocity, N: source - wap u.
  static void netForce(void (*law)(), int i, int j, int k, double F[3], double T[3]) {
    for (Equation = 1; Equation <= 3; ++Equation) {
      law();
      F[Equation - 1] = source[i][j][k] - wap[i][j][k] * xvelOf(i, j, k, Equation);
      T[Equation - 1] = wap[i][j][k];
    }
  }
  static double xvelOf(int i, int j, int k, int c) {
    return c == 1 ? xvel[i][j][k] : c == 2 ? yvel[i][j][k] : zvel[i][j][k];
  }
  static double cmu() { return TurbulenceModel == 1 ? 0.085 : 0.09; }
  // Log-law friction coefficient rho C_mu^0.25 sqrt(k) kappa A / ln(30 y/ks), kg/s.
  static double logLawT(double A, double y, double ks, double kappa, double floor) {
    const double L = std::max(std::log(30.0 * y / ks), floor);
    return 1000.0 * std::pow(cmu(), 0.25) * std::sqrt(kK) * kappa * A / L;
  }
  // Fixed epsilon of a wall at distance y: C_mu^0.75 k^1.5/(kappa y).
  static double wallEpsilon(double y, double kappa) {
    return std::pow(cmu(), 0.75) * std::pow(kK, 1.5) / (kappa * y);
  }
  static double bedKappa(int i, int j, int k) { return 0.4 / (1.0 + 2.5 * conc[0][i][j][k]); }
  // Friction -T (u - (u.n) n) on a face with normal n, N.
  static void tangentialFriction(double T, const double n[3], double F[3]) {
    const double un = kU[0] * n[0] + kU[1] * n[1] + kU[2] * n[2];
    for (int c = 0; c < 3; ++c) F[c] = -T * (kU[c] - un * n[c]);
  }
};

void expectVectorNear(const double a[3], const double b[3], double tol) {
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tol) << "component " << c;
}

// A bed cell: the friction removes only the velocity along the sloping bed, with
// the log-law coefficient, for both routines, both models and two concentrations.
TEST_F(WallLaw, BedFrictionActsOnTheTangentialVelocity) {
  make();
  const int i = 3, j = 3, k = 2;
  setWalls(i, j, k, 0, 0, 1);
  const double *n = m_vec_z[i][j][1];
  ASSERT_GT(std::fabs(n[0]), 0.1);  // the bed normal is tilted
  for (void (*law)() : {wallall, wall})
    for (int model : {0, 1})
      for (double c : {0.0, 0.4}) {
        SCOPED_TRACE(testing::Message() << (law == wallall ? "wallall" : "wall") << " model "
                                        << model << " conc " << c);
        TurbulenceModel = model;
        conc[0][i][j][k] = c;
        double F[3], T[3], expected[3];
        netForce(law, i, j, k, F, T);
        const double kappa = c == 0.4 ? 0.2 : 0.4;  // 0.4 / (1 + 2.5 c)
        const double Tb = logLawT(m_ar_z[i][j][1], m_dist_z[i][j][k], 0.05, kappa, 0.01);
        for (int e = 0; e < 3; ++e) EXPECT_NEAR(T[e], Tb, 2e-4 * Tb);
        tangentialFriction(T[0], n, expected);
        expectVectorNear(F, expected, 1e-12);
        EXPECT_NEAR(F[0] * n[0] + F[1] * n[1] + F[2] * n[2], 0.0, 1e-12);  // no normal force
      }
}

// Bed and side wall: wallall adds the two frictions, each on its own tangential
// part (side wall with XksWall and undamped kappa); wall takes only the nearer
// wall, here the side wall of a narrow channel, with the bed roughness and kappa.
TEST_F(WallLaw, CornerCellFriction) {
  make(0.3);
  const int i = 3, j = 2, k = 2;
  setWalls(i, j, k, 0, 1, 1);
  const double *nb = m_vec_z[i][j][1];
  const double ns[3] = {m_vec_y[i][1][0], m_vec_y[i][1][1], 0.0};
  const double hy = m_dist_y[i][j][k], hz = m_dist_z[i][j][k];
  ASSERT_LT(hy, hz);
  const double kb = bedKappa(i, j, k);

  double F[3], T[3], bed[3], side[3];
  netForce(wallall, i, j, k, F, T);
  const double Tb = logLawT(m_ar_z[i][j][1], hz, 0.05, kb, 0.01);
  const double Ts = logLawT(m_ar_y[i][1][k], hy, 0.01, 0.4, 0.01);
  EXPECT_NEAR(T[0], Tb + Ts, 2e-4 * (Tb + Ts));
  tangentialFriction(T[0] * Tb / (Tb + Ts), nb, bed);
  tangentialFriction(T[0] * Ts / (Tb + Ts), ns, side);
  const double sum[3] = {bed[0] + side[0], bed[1] + side[1], bed[2] + side[2]};
  expectVectorNear(F, sum, 1e-12);

  netForce(wall, i, j, k, F, T);
  const double Tnear = logLawT(m_ar_y[i][1][k], hy, 0.05, kb, 1.0);
  EXPECT_NEAR(T[0], Tnear, 2e-4 * Tnear);
  tangentialFriction(T[0], ns, side);
  expectVectorNear(F, side, 1e-12);
}

// Epsilon is fixed at the wall value; in the corner wallall takes the mean of
// the bed and side values, wall the value of the nearer wall with the bed kappa.
TEST_F(WallLaw, FixedEpsilon) {
  make(0.3);
  setWalls(3, 3, 2, 0, 0, 1);
  setWalls(3, 2, 2, 0, 1, 1);
  const double hy = m_dist_y[3][2][2], hz = m_dist_z[3][3][2];
  const double kb = bedKappa(3, 3, 2);
  Equation = 6;
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    TurbulenceModel = model;
    const double bed = wallEpsilon(hz, kb);
    wallall();
    EXPECT_NEAR(source[3][3][2] / wap[3][3][2], bed, 1e-12 * bed);
    const double mean = 0.5 * (bed + wallEpsilon(hy, 0.4));
    EXPECT_NEAR(source[3][2][2] / wap[3][2][2], mean, 1e-12 * mean);
    wall();
    EXPECT_NEAR(source[3][3][2] / wap[3][3][2], bed, 1e-12 * bed);
    const double nearest = wallEpsilon(hy, kb);
    EXPECT_NEAR(source[3][2][2] / wap[3][2][2], nearest, 1e-12 * nearest);
  }
}

// k: dissipation rho C_mu^0.75 sqrt(k) E/y V (E = ln(30y/ks)/kappa) and the
// production of the wall shear, tau U/y V with tau = rho C_mu^0.25 sqrt(k) U/E;
// the turbulence terms already in the cell are replaced.
TEST_F(WallLaw, KineticEnergyTerms) {
  make();
  const int i = 3, j = 3, k = 2;
  setWalls(i, j, k, 0, 0, 1);
  Equation = 5;
  const double y = m_dist_z[i][j][k], V = volume(i, j, k);
  const double E = std::log(30.0 * y / 0.05) / bedKappa(i, j, k);
  const double U2 = kU[0] * kU[0] + kU[1] * kU[1] + kU[2] * kU[2];
  const double dissipation = 1000.0 * std::pow(0.09, 0.75) * std::sqrt(kK) * E / y * V;
  const double production = 1000.0 * std::pow(0.09, 0.25) * std::sqrt(kK) / E * U2 / y * V;
  for (void (*law)() : {wallall, wall}) {
    fillCells(wap, 99.0);
    fillCells(source, 99.0);
    law();
    EXPECT_NEAR(wap[i][j][k], dissipation, 1e-9 * dissipation);
    EXPECT_NEAR(source[i][j][k], production, 2e-4 * production);
  }
}

// A roughness above 30 y: the log factor takes its floor, 0.01, or 1.0 for the
// momentum equations of wall.
TEST_F(WallLaw, RoughnessAboveThirtyDistancesUsesTheFloor) {
  make();
  const int i = 3, j = 3, k = 2;
  setWalls(i, j, k, 0, 0, 1);
  Xks[i][j] = 100.0;
  const double A = m_ar_z[i][j][1], kb = bedKappa(i, j, k);
  for (void (*law)() : {wallall, wall}) {
    double F[3], T[3];
    netForce(law, i, j, k, F, T);
    const double floor = law == wall ? 1.0 : 0.01;
    const double expected = logLawT(A, m_dist_z[i][j][k], 100.0, kb, floor);
    EXPECT_NEAR(T[0], expected, 2e-4 * expected);
  }
}

// Roughness that is zero, negative or not a number gives finite terms.
TEST_F(WallLaw, NonPositiveRoughnessStaysFinite) {
  make();
  setWalls(3, 3, 2, 0, 0, 1);
  setWalls(3, 2, 2, 1, 1, 1);
  for (double ks : {0.0, -0.5, std::nan("")})
    for (void (*law)() : {wallall, wall})
      for (int e : {1, 2, 3, 5, 6}) {
        SCOPED_TRACE(testing::Message() << ks << " equation " << e);
        Xks[3][3] = Xks[3][2] = ks;
        XksWall = ks;
        Equation = e;
        law();
        for (int j : {2, 3}) {
          EXPECT_TRUE(std::isfinite(wap[3][j][2]));
          EXPECT_TRUE(std::isfinite(source[3][j][2]));
        }
      }
}

// A negative k (second-order upwind may leave one) gives finite terms in the
// nearest-wall law: it counts as k = 0, so epsilon is fixed at 0 and the
// friction vanishes.
TEST_F(WallLaw, NegativeKineticEnergyStaysFiniteInTheNearestWallLaw) {
  make();
  setWalls(3, 3, 2, 0, 0, 1);
  kinen[3][3][2] = -1e-4;
  for (int e : {1, 2, 3, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "equation " << e);
    Equation = e;
    wall();
    EXPECT_TRUE(std::isfinite(wap[3][3][2]));
    EXPECT_TRUE(std::isfinite(source[3][3][2]));
    EXPECT_EQ(source[3][3][2], 0.0);
  }
}

// A roof over the top cell uses the wall roughness and kappa and its own face.
TEST_F(WallLaw, RoofUsesWallRoughnessAndUndampedKappa) {
  make();
  const int i = 3, j = 3, k = znumber;
  setWalls(i, j, k, 0, 0, -1);
  conc[0][i][j][k] = 0.4;
  const double y = m_dist_z[i][j][k];
  for (void (*law)() : {wallall, wall}) {
    double F[3], T[3], expected[3];
    netForce(law, i, j, k, F, T);
    const double Tr = logLawT(m_ar_z[i][j][k], y, 0.01, 0.4, law == wall ? 1.0 : 0.01);
    EXPECT_NEAR(T[0], Tr, 2e-4 * Tr);
    tangentialFriction(T[0], m_vec_z[i][j][k], expected);
    expectVectorNear(F, expected, 1e-12);
    Equation = 6;
    law();
    EXPECT_NEAR(source[i][j][k] / wap[i][j][k], wallEpsilon(y, 0.4), 1e-12);
  }
}

// Without the log the nearest-wall law still assembles its terms.
TEST_F(WallLaw, WallWorksWithoutTheLog) {
  make();
  setWalls(3, 3, 2, 0, 0, 1);
  blockLog();
  Equation = 5;
  wall();
  EXPECT_NE(wap[3][3][2], 99.0);
  EXPECT_GT(source[3][3][2], 0.0);
}

TEST_F(WallLaw, FatalCases) {
  make();
  setWalls(2, 2, 2, 0, 0, 1);
  const std::string before = readFile("boogie");
  struct Case {
    void (*law)();
    int equation;
    double dz;
    const char *lines;
  } cases[] = {
      {wall, 4, 0.25, "Error in wall, Equation = 4\n"},
      {wallall, 7, 0.25, ""},
      {wall, 5, 0.0, "Error, too small Mdist in wall\nMdist(2,2,2,5) = 0.000000e+00\n"},
      {wall, 1, 1e-11, "Error, too small Mdist in wall\n"},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.lines);
    writeFile("boogie", before);
    m_dist_z[2][2][2] = t.dz;
    Equation = t.equation;
    EXPECT_EXIT(t.law(), exitsWith(kExitInternal), "");
    EXPECT_EQ(readFile("boogie"), before + t.lines);
  }
}

}  // namespace
