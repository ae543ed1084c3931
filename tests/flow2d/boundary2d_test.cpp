// Depth-averaged ghost values on the 100 m x 10 m x 1 m channel (11 x 6 x 5
// grid lines; five 2 m x 1 m column faces, 10 m2, across each end): the
// default outlet with its scaling and log lines, the fatal cases and the
// updated outflow openings.
#include <filesystem>

#include "flow2d/boundary2d.h"
#include "tests/support/flow_channel.h"

namespace {

constexpr int X = 11, Y = 6;

class Boundary2D : public FlowChannel {
 protected:
  // Depth-averaged inlet ghost velocity uIn (10 uIn m3/s) and inner uInner;
  // k and epsilon growing with i, so that copies show.
  void flow(double uIn, double uInner) {
    channel(X, Y, 5);
    for (int i = 0; i <= X + 2; ++i)
      for (int j = 0; j <= Y + 2; ++j) {
        xvel[i][j][0] = i == 1 ? uIn : i <= X ? uInner : 0.0;
        yvel[i][j][0] = 0.0;
        kinen[i][j][0] = 0.001 * i;
        epsilon[i][j][0] = 0.0001 * i;
      }
  }
  static double outletFlux() {
    double q = 0.0;
    for (int j = 2; j <= Y; ++j) q += m_ar_x[X][j][0] * xvel[X + 1][j][0];
    return q;
  }
};

TEST_F(Boundary2D, DefaultOutletIsScaledToTheInflowAndWarnsAboveTenPercent) {
  struct Case {
    double uInner;
    const char *log;
  };
  const Case cases[] = {
      {0.95, ""},  // r = 1.0526: scaled without a word
      {0.8, "Utvel:0.000000 0.000000\nFluxUt:8.000000 FluxInn:10.000000 \n"},
  };
  for (const Case &c : cases) {
    flow(1.0, c.uInner);
    boundary2D();
    EXPECT_NEAR(outletFlux(), 10.0, 1e-12) << c.uInner;
    EXPECT_NEAR(xvel[X + 1][4][0], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(kinen[X + 1][4][0], kinen[X][4][0]);
    EXPECT_DOUBLE_EQ(epsilon[X + 1][4][0], epsilon[X][4][0]);
    EXPECT_EQ(readFile("boogie"), c.log) << c.uInner;
    std::filesystem::remove("boogie");
  }
}

TEST_F(Boundary2D, OneOutgoingCellCarriesTheWholeInflow) {
  flow(1.0, -0.5);
  xvel[X][4][0] = 0.2;
  kinen[X + 1][3][0] = 7.0;
  boundary2D();
  EXPECT_NEAR(outletFlux(), 10.0, 1e-12);
  EXPECT_NEAR(xvel[X + 1][4][0], 5.0, 1e-12);
  EXPECT_EQ(xvel[X + 1][3][0], 0.0);
  EXPECT_EQ(kinen[X + 1][3][0], 7.0);  // an inflowing ghost keeps its k
}

TEST_F(Boundary2D, TransientSurfaceExtrapolatesTheOutletWithoutScaling) {
  flow(1.0, 0.5);
  FlagTFS = 1;
  boundary2D();
  EXPECT_DOUBLE_EQ(xvel[X + 1][3][0], 0.5);
  EXPECT_NEAR(outletFlux(), 5.0, 1e-12);
  EXPECT_EQ(readFile("boogie"), "");
}

TEST_F(Boundary2D, NoOutflowAtTheDefaultOutletEndsWithItsFourLogLines) {
  for (int tfs : {0, 1}) {
    FlagTFS = tfs;
    flow(1.0, -0.2);
    EXPECT_EXIT(boundary2D(), exitsWith(kExitInput), "");
    EXPECT_EQ(readFile("boogie"),
              "sbound: Error, zero flux out !\n"
              "This error may be corrected with the use of G 7 data sets\n"
              "A,vec(xnu,2,2)= 5.000000e-01 1.000000e+00 -0.000000e+00\n"
              "Velocity-out:0.000000 0.000000\n")
        << tfs;
    std::filesystem::remove("boogie");
  }
}

TEST_F(Boundary2D, UnopenableLogEndsTheProcess) {
  flow(1.0, 1.0);
  blockLog();
  EXPECT_EXIT(boundary2D(), exitsWith(kExitFile), "");
}

// Outflow openings on all four sides: each carries its discharge out of the
// model, on a low side too (negative fluxes there); other records stay.
TEST_F(Boundary2D, UpdatedOpeningsCarryTheirDischargeOut) {
  flow(0.0, 0.0);
  IONo = 6;
  IO[1] = {1, -1, 2, 4, 2, 5, 0, 1, 4.0, 0.0, 0.0, 0.0};  // i = xnumber, rows 2..4
  IO[2] = {1, 1, 2, 6, 2, 5, 0, 1, 3.0, 0.0, 0.0, 0.0};   // i = 1
  IO[3] = {1, -2, 3, 5, 2, 5, 0, 1, 2.0, 0.0, 0.0, 0.0};  // j = ynumber, columns 3..5
  IO[4] = {1, 2, 6, 8, 2, 5, 0, 1, 1.0, 0.0, 0.0, 0.0};   // j = 1, columns 6..8
  IO[5] = {1, -1, 5, 6, 2, 5, 0, 0, 9.0, 0.0, 0.0, 0.0};  // without update
  IO[6] = {0, 2, 9, 10, 2, 5, 0, 1, 9.0, 0.0, 0.0, 0.0};  // an inflow
  for (int j = 2; j <= Y; ++j) {
    xvel[X][j][0] = 0.5;
    xvel[2][j][0] = -0.25;
  }
  for (int i = 2; i <= X; ++i) {
    yvel[i][Y][0] = 0.5;
    yvel[i][2][0] = -0.5;
  }
  xvel[X][3][0] = -0.5;  // one face cell of piece 1 flowing in
  xvel[X + 1][5][0] = 0.7;
  yvel[9][1][0] = 0.3;
  boundary2D();

  double high = 0.0, low = 0.0, side = 0.0, bank = 0.0;
  for (int j = 2; j <= 4; ++j) high += m_ar_x[X][j][0] * xvel[X + 1][j][0];
  for (int j = 2; j <= Y; ++j) low += m_ar_x[1][j][0] * xvel[1][j][0];
  for (int i = 3; i <= 5; ++i) side += m_ar_y[i][Y][0] * yvel[i][Y + 1][0];
  for (int i = 6; i <= 8; ++i) bank += m_ar_y[i][1][0] * yvel[i][1][0];
  EXPECT_NEAR(high, 4.0, 1e-12);
  EXPECT_NEAR(low, -3.0, 1e-12);
  EXPECT_NEAR(side, 2.0, 1e-12);
  EXPECT_NEAR(bank, -1.0, 1e-12);
  EXPECT_EQ(xvel[X + 1][3][0], 0.0);
  EXPECT_DOUBLE_EQ(kinen[X + 1][2][0], kinen[X][2][0]);
  EXPECT_EQ(xvel[X + 1][5][0], 0.7);  // the records without update or of inflow
  EXPECT_EQ(yvel[9][1][0], 0.3);

  IONo = -1;  // an invalid table: nothing changes
  xvel[X + 1][2][0] = 0.1;
  boundary2D();
  EXPECT_EQ(xvel[X + 1][2][0], 0.1);
  EXPECT_EQ(readFile("boogie"), "");
}

}  // namespace
