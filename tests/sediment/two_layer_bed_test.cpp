// The two-layer bed: its set-up, the layer update of one step and the reset
// of steep columns. The coefficients are cleared, so that the bed cell of a
// column exchanges only with its own storage: a size whose bed-cell value
// falls from c_old to c deposits 2 h2 (c_old - c) / ConvCoef metres.
#include "sediment/two_layer_bed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "store/model.h"
#include "tests/sediment/transient_case.h"

namespace {

class TwoLayerBed : public TransientCase {
 protected:
  void SetUp() override {
    TransientCase::SetUp();
    transientChannel(3, 3, 4, 2, {2.0, 2.0, 1.0});  // four 1 m2 columns, 1 m deep
    for (double ***a : {ae, aw, as, an}) clear(a);
    for (int l = 1; l <= 2; ++l) {
      clear(at[l]);
      clear(ab[l]);
    }
    gmax = largestGrainSize();
  }
  static void clear(double ***a) {
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) a[i][j][k] = 0.0;
  }
  // Size l of column (i, j) changes the bed by d metres in the step.
  static void exchange(int i, int j, int l, double d) {
    const double c = std::fabs(d) * ConvCoef / (2.0 * m_dist_z[i][j][2]);
    conc_old[l][i][j][2] = d > 0.0 ? c : 0.0;
    conc[l][i][j][2] = d > 0.0 ? 0.0 : c;
  }
  static void layers(int i, int j, double top, double f1, double low, double g1) {
    bedgrain[0][i][j] = top;
    bedgrain[1][i][j] = f1;
    bedgrain[2][i][j] = 1.0 - f1;
    BedGrainOriginal[0][i][j] = low;
    BedGrainOriginal[1][i][j] = g1;
    BedGrainOriginal[2][i][j] = 1.0 - g1;
  }
  // Bed volume of size l in both layers of column (i, j), m per m2.
  static double held(int i, int j, int l) {
    return bedgrain[l][i][j] * bedgrain[0][i][j] + BedGrainOriginal[l][i][j] * BedGrainOriginal[0][i][j];
  }
  double gmax = 0.0;
};

// Active layer top (fraction f1 of size 1) over a lower layer low (g1), the
// changes d1, d2 of the two sizes; then the expected layers.
struct LayerCase {
  const char *what;
  double top, f1, low, g1, d1, d2;
  double newTop, newF1, newLow, newG1;
};

TEST_F(TwoLayerBed, LayerTable) {
  const double g = 0.0004;  // the coarser size's diameter: a full active layer
  const LayerCase cases[] = {
      // Exchange within the dead band: both layers as they were.
      {"dead band", 0.0004, 0.5, 1.0, 0.3, 2e-4, -2e-4, 0.0004, 0.5, 1.0, 0.3},
      // Net changes of 0.5 nm either way are still within the band.
      {"dead band, net deposit", 0.0004, 0.5, 1.0, 0.3, 2e-4, -2e-4 + 5e-10, 0.0004, 0.5, 1.0, 0.3},
      {"dead band, net erosion", 0.0004, 0.5, 1.0, 0.3, -1e-4 - 5e-10, 1e-4, 0.0004, 0.5, 1.0, 0.3},
      // 2 nm is not: the full active layer takes the new mix, the lower
      // layer the 2 nm surplus.
      {"just beyond the dead band", 0.0004, 0.5, 1.0, 0.3, 2e-4, -2e-4 + 2e-9, 0.0004,
       4e-4 / (4e-4 + 2e-9), 1.0 + 2e-9, (0.3 + 2e-9 * 4e-4 / (4e-4 + 2e-9)) / (1.0 + 2e-9)},
      // Erosion from the lower layer: the active layer keeps its thickness.
      {"erosion", 0.0004, 0.5, 1.0, 0.2, -1.6e-4, 0.0, 0.0004, 0.18, 1.0 - 1.6e-4, 0.2},
      // Erosion deeper than the lower layer: it empties, the active layer
      // thins by the rest, holding what is left of both.
      {"deep erosion", 0.0004, 0.5, 0.0002, 0.2, -1.6e-4, -1.6e-4, 0.00028, 2.0 / 7.0, 0.0, 0.2},
      // Deposition within a full active layer: the surplus goes below with
      // the new active mix.
      {"surplus", 0.0004, 1.0, 1.0, 1.0, 0.0, 6e-4, g, 0.4, 1.0006, 1.0 / 1.0006 + 0.0006 * 0.4 / 1.0006},
      // Deposition that leaves the active layer below its full thickness:
      // the lower layer keeps its thickness and fractions.
      {"filling", 0.0001, 1.0, 1.0, 0.7, 0.0, 1e-4, 0.0002, 0.5, 1.0, 0.7},
  };
  for (const LayerCase &c : cases) {
    SCOPED_TRACE(c.what);
    layers(2, 2, c.top, c.f1, c.low, c.g1);
    double before[3];
    for (int l = 1; l <= 2; ++l) before[l] = held(2, 2, l);
    exchange(2, 2, 1, c.d1);
    exchange(2, 2, 2, c.d2);
    updateLayers(0, gmax);
    EXPECT_NEAR(bedlevchange[1][2][2], c.d1, 1e-15);
    EXPECT_NEAR(bedlevchange[2][2][2], c.d2, 1e-15);
    EXPECT_NEAR(BedMove[2][2], c.d1 + c.d2, 1e-15);
    EXPECT_NEAR(bedgrain[0][2][2], c.newTop, 1e-15);
    EXPECT_NEAR(bedgrain[1][2][2], c.newF1, 1e-12);
    EXPECT_NEAR(bedgrain[1][2][2] + bedgrain[2][2][2], 1.0, 1e-12);
    EXPECT_NEAR(BedGrainOriginal[0][2][2], c.newLow, 1e-12);
    EXPECT_NEAR(BedGrainOriginal[1][2][2], c.newG1, 1e-12);
    EXPECT_NEAR(BedGrainOriginal[1][2][2] + BedGrainOriginal[2][2][2], 1.0, 1e-12);
    // Outside the dead band what the two layers hold of each size changes by
    // the size's exchange.
    if (std::fabs(c.d1 + c.d2) > 1e-9) {
      EXPECT_NEAR(held(2, 2, 1) - before[1], c.d1, 1e-12);
      EXPECT_NEAR(held(2, 2, 2) - before[2], c.d2, 1e-12);
    }
  }
}

// A sand bed (size 1) on which silt (size 2) settles beyond a full active
// layer: the layers hold exactly the silt deposited, every step.
TEST_F(TwoLayerBed, DepositedSiltIsHeldByTheTwoLayers) {
  layers(2, 2, gmax, 1.0, 0.5, 1.0);
  double deposited = 0.0;
  for (int n = 0; n < 5; ++n) {
    const double d = 3e-4 * (n + 1);
    exchange(2, 2, 2, d);
    exchange(2, 2, 1, 0.0);
    updateLayers(n, gmax);
    deposited += d;
    SCOPED_TRACE(n);
    EXPECT_NEAR(held(2, 2, 2), deposited, 1e-12);
    EXPECT_NEAR(held(2, 2, 1), 0.5 + gmax, 1e-12);
    EXPECT_DOUBLE_EQ(bedgrain[0][2][2], gmax);
  }
}

// With ConvCoef 0.5 a sediment volume V settled in a column raises its bed
// by 2 V / A.
TEST_F(TwoLayerBed, ConversionCoefficientTurnsSedimentIntoBed) {
  ConvCoef = 0.5;
  const double c = 1e-3, V = 2.0 * m_armap[3][2] * m_dist_z[3][2][2] * c;  // m3 of sediment
  layers(3, 2, 0.0004, 0.5, 1.0, 0.5);
  conc_old[1][3][2][2] = c;
  conc[1][3][2][2] = 0.0;
  updateLayers(0, gmax);
  EXPECT_NEAR(BedMove[3][2], 2.0 * V / m_armap[3][2], 1e-15);
}

TEST_F(TwoLayerBed, BlockedColumnsAreLeftAlone) {
  layers(2, 3, 0.0004, 0.5, 1.0, 0.3);
  exchange(2, 3, 1, 1e-3);
  BedMove[2][3] = 0.7;
  OBlok[2][3][2] = 0;
  updateLayers(0, gmax);
  EXPECT_EQ(BedMove[2][3], 0.0);
  EXPECT_EQ(bedlevchange[1][2][3], 0.0);
  EXPECT_EQ(bedgrain[0][2][3], 0.0004);
  EXPECT_EQ(bedgrain[1][2][3], 0.5);
  EXPECT_EQ(BedGrainOriginal[0][2][3], 1.0);
  EXPECT_EQ(BedGrainOriginal[1][2][3], 0.3);
}

// The layers of the start: min(h, gmax) over the rest of the erodible depth
// h (the mean of the corners), the lower fractions those of the bed.
TEST_F(TwoLayerBed, SetUpSplitsTheErodibleDepth) {
  for (int a = 1; a <= xnumber; ++a)
    for (int b = 1; b <= ynumber; ++b) Surfaces[3][a][b] = zval[a][b][0] - 0.0002;
  Surfaces[3][3][3] = zval[3][3][0] - 0.0102;  // a corner of column (3, 3) only
  bedgrain[1][3][3] = 0.25;
  bedgrain[2][3][3] = 0.75;
  conc[1][3][3][2] = 0.1;
  bedlevchange[2][3][3] = 0.3;
  FILE *log = std::fopen("boogie", "a");
  setUpLayers(log, gmax);
  std::fclose(log);
  EXPECT_NEAR(bedgrain[0][2][2], 0.0002, 1e-15);  // thinner than gmax
  EXPECT_NEAR(BedGrainOriginal[0][2][2], 0.0, 1e-15);
  EXPECT_NEAR(bedgrain[0][3][3], gmax, 1e-15);  // h = 0.0027
  EXPECT_NEAR(BedGrainOriginal[0][3][3], 0.0027 - gmax, 1e-15);
  EXPECT_EQ(BedGrainOriginal[1][3][3], 0.25);
  EXPECT_EQ(BedGrainOriginal[2][3][3], 0.75);
  EXPECT_EQ(conc[1][3][3][2], 0.0);
  EXPECT_EQ(bedlevchange[2][3][3], 0.0);
}

TEST_F(TwoLayerBed, SteepColumnsGetTheirLayersFromTheDepth) {
  for (int a = 1; a <= xnumber; ++a)
    for (int b = 1; b <= ynumber; ++b) Surfaces[3][a][b] = zval[a][b][0] - 0.003;
  layers(2, 2, 0.0001, 0.3, 0.5, 0.6);
  layers(3, 3, 0.0001, 0.3, 0.5, 0.6);
  m_vec_z[2][2][2][2] = 0.89;
  resetSteepColumns(gmax);
  EXPECT_NEAR(bedgrain[0][2][2], gmax, 1e-15);
  EXPECT_NEAR(BedGrainOriginal[0][2][2], 0.003 - gmax, 1e-15);
  EXPECT_EQ(bedgrain[1][2][2], 0.3);
  EXPECT_EQ(BedGrainOriginal[1][2][2], 0.6);
  EXPECT_EQ(bedgrain[0][3][3], 0.0001);  // a flat column
  EXPECT_EQ(BedGrainOriginal[0][3][3], 0.5);
}

// On a joint grid the bed cells of a joint cross-section gain the sediment
// its opening brings: q c with q = 0.001 max(0, -MBFlow[joint][0]) m3/s,
// whatever equation is current; a joint without a G 12 record brings none.
TEST_F(TwoLayerBed, JointSourcesDepositInTheLayerUpdate) {
  MBNo = 2;
  ASSERT_EQ(qzalloc(), 0);  // the joint face values
  twoJointOpenings(2, 3, 50.0, {2, {0.0, 0.02, 0.01}});  // 0.05 m3/s into each cell
  for (int b = 1; b <= 2; ++b)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) MBFlow[b][3][j][k] = 999.0;
  Equation = 3;
  for (int i = 2; i <= 3; ++i)
    for (int j = 2; j <= 3; ++j) layers(i, j, 0.0004, 0.5, 1.0, 0.5);
  updateLayers(0, gmax);
  const double A = m_armap[3][2];  // m2
  for (int j = 2; j <= 3; ++j) {
    EXPECT_EQ(BedMove[2][j], 0.0);
    EXPECT_NEAR(bedlevchange[1][3][j], 0.05 * 0.02 * TimeStep / (ConvCoef * A), 1e-15);
    EXPECT_NEAR(bedlevchange[2][3][j], 0.05 * 0.01 * TimeStep / (ConvCoef * A), 1e-15);
  }
}

using TwoLayerBedDeath = TwoLayerBed;

TEST_F(TwoLayerBedDeath, NegativeActiveLayerEndsEvenInABlockedColumn) {
  bedgrain[0][2][3] = -1e-6;
  OBlok[2][3][2] = 0;
  EXPECT_EXIT(updateLayers(7, gmax), exitsWith(-44), "");
  EXPECT_NE(log().find("Error, iter 7 negative bed layer at i,j=2 3\n"), std::string::npos);
}

}  // namespace
