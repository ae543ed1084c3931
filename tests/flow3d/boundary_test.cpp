// Ghost values of the outflow and the free surface on the 100 m x 10 m x 1 m
// channel (inlet face 10 m2): default outlet scaling and its log lines, the
// fatal cases, the surface ghost cells and updated outflow openings.
#include <filesystem>

#include "flow3d/boundary.h"
#include "tests/support/flow_channel.h"

namespace {

class Boundary : public FlowChannel {
 protected:
  // Inlet ghost cells carry uIn (10 uIn m3/s), the inner cells uInner.
  void flow(double uIn, double uInner) {
    channel(11, 6, 5);
    fillField(xvel, [&](int i, int, int) { return i == 1 ? uIn : i <= xnumber ? uInner : 0.0; });
    fillField(kinen, [](int i, int, int) { return 0.001 * i; });
    fillField(epsilon, [](int i, int, int) { return 0.0001 * i; });
  }
  double outletFlux() const {
    double q = 0.0;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) q += m_ar_x[xnumber][j][k] * xvel[xnumber + 1][j][k];
    return q;
  }
};

TEST_F(Boundary, DefaultOutletIsScaledToTheInflowAndWarnsAboveTenPercent) {
  struct Case {
    double uInner;
    const char *log;
  };
  const Case cases[] = {
      {0.95, ""},  // r = 1.0526: scaled without a word
      {0.8, "Utvel:1.000000 0.000000\nFluxUt:8.000000 FluxInn:10.000000 \n"},
  };
  for (const Case &c : cases) {
    std::filesystem::remove("boogie");
    flow(1.0, c.uInner);
    zvel[xnumber][3][3] = 0.4;
    zvel[xnumber + 1][3][3] = 0.2;
    boundary();
    EXPECT_NEAR(outletFlux(), 10.0, 1e-12) << c.uInner;
    EXPECT_NEAR(xvel[xnumber + 1][4][2], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(kinen[xnumber + 1][4][2], kinen[xnumber][4][2]);
    EXPECT_DOUBLE_EQ(epsilon[xnumber + 1][4][2], epsilon[xnumber][4][2]);
    EXPECT_DOUBLE_EQ(zvel[xnumber + 1][3][3], 0.3);  // mean of ghost and cell
    EXPECT_EQ(readFile("boogie"), c.log) << c.uInner;
  }
}

TEST_F(Boundary, OutletFaceCellsWithInwardFlowGetZeroAndTheRestCarriesTheInflow) {
  flow(1.0, 1.0);
  xvel[xnumber][2][2] = -0.5;  // water coming back in through one face cell
  boundary();
  EXPECT_EQ(xvel[xnumber + 1][2][2], 0.0);
  EXPECT_NEAR(outletFlux(), 10.0, 1e-12);
  EXPECT_NEAR(xvel[xnumber + 1][3][3], 10.0 / 9.5, 1e-12);
}

TEST_F(Boundary, TransientSurfaceExtrapolatesTheOutletWithoutScaling) {
  flow(1.0, 0.5);
  FlagTFS = 1;
  zvel[4][3][znumber + 1] = 0.7;
  boundary();
  EXPECT_DOUBLE_EQ(xvel[xnumber + 1][3][3], 0.5);
  EXPECT_NEAR(outletFlux(), 5.0, 1e-12);
  EXPECT_DOUBLE_EQ(zvel[4][3][znumber + 1], 0.7);  // transient surface keeps the ghost w
  EXPECT_EQ(readFile("boogie"), "");
}

TEST_F(Boundary, NoOutflowAtTheDefaultOutletEndsWithItsFourLogLines) {
  for (int tfs : {0, 1}) {
    FlagTFS = tfs;
    flow(1.0, -0.2);
    EXPECT_EXIT(boundary(), exitsWith(kExitInput), "");
    EXPECT_EQ(readFile("boogie"),
              "sbound: Error, zero flux out !\n"
              "This error may be corrected with the use of G 7 data sets\n"
              "A,vec(xnu,2,2)= 5.000000e-01 1.000000e+00 -0.000000e+00\n"
              "Velocity-out:0.000000 0.000000\n")
        << tfs;
    std::filesystem::remove("boogie");
  }
}

TEST_F(Boundary, UnopenableLogEndsTheProcess) {
  flow(1.0, 1.0);
  blockLog();
  EXPECT_EXIT(boundary(), exitsWith(kExitFile), "");
}

TEST_F(Boundary, SurfaceGhostCellsFollowTheTopCellParallelToTheSurface) {
  struct Case {
    double n[3];
    double w;
  };
  const Case cases[] = {{{0.0, 0.0, 1.0}, 0.0}, {{0.1, 0.0, 0.995}, -0.1 / 0.995}};
  for (const Case &c : cases) {
    flow(1.0, 1.0);
    const int Z = znumber;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int d = 0; d < 3; ++d) m_vec_z[i][j][Z][d] = c.n[d];
    kinen[4][3][Z + 1] = 5.0;
    epsilon[4][3][Z] = 0.25;
    yvel[4][3][Z] = 0.0;
    boundary();
    EXPECT_DOUBLE_EQ(xvel[4][3][Z + 1], 1.0);
    EXPECT_DOUBLE_EQ(epsilon[4][3][Z + 1], 0.25);
    EXPECT_EQ(kinen[4][3][Z + 1], 0.0);
    EXPECT_NEAR(zvel[4][3][Z + 1], c.w, 1e-15);  // -0.1005 m/s on the tilted surface
  }
  FlagRoof = 0;  // closed conduit: top ghost cells untouched
  flow(1.0, 1.0);
  xvel[4][3][znumber + 1] = 0.3;
  boundary();
  EXPECT_EQ(xvel[4][3][znumber + 1], 0.3);
}

// Updated outflow openings: the ghost cells carry the opening's discharge out
// of the model on either side; records without update, inflows and joint
// records are left alone.
TEST_F(Boundary, UpdatedOpeningsCarryTheirDischargeOutOnEitherSide) {
  flow(0.0, 0.0);
  const int X = xnumber;
  IONo = 4;
  IO[1] = {1, -1, 2, 6, 2, 5, 0, 1, 4.0, 0.0, 0.0, 0.0};  // high side i = xnumber, 4 m3/s
  IO[2] = {1, 1, 2, 6, 2, 5, 0, 1, 3.0, 0.0, 0.0, 0.0};   // low side i = 1, 3 m3/s
  IO[3] = {1, 2, 2, 11, 2, 5, 0, 0, 1.0, 0.0, 0.0, 0.0};  // side j = 1 without update
  IO[4] = {1, 11, 2, 6, 2, 5, 0, 1, 1.0, 0.0, 0.0, 0.0};  // joint record
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      xvel[X][j][k] = 0.5;    // leaving through the high end
      xvel[2][j][k] = -0.25;  // leaving through the low end
      zvel[X][j][k] = 0.1;
    }
  xvel[X][3][3] = -0.5;  // one face cell flowing in
  yvel[4][2][3] = -1.0;
  boundary();

  double qHigh = 0.0, qLow = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      qHigh += m_ar_x[X][j][k] * xvel[X + 1][j][k];
      qLow += m_ar_x[1][j][k] * xvel[1][j][k];
    }
  EXPECT_NEAR(qHigh, 4.0, 1e-12);
  EXPECT_NEAR(qLow, -3.0, 1e-12);  // negative flux through a low face: out of the model
  EXPECT_EQ(xvel[X + 1][3][3], 0.0);
  EXPECT_DOUBLE_EQ(zvel[X + 1][2][2], 0.1);
  EXPECT_DOUBLE_EQ(kinen[X + 1][2][2], kinen[X][2][2]);
  EXPECT_EQ(yvel[4][1][3], 0.0);  // the record without update keeps its ghost cells
}

}  // namespace
