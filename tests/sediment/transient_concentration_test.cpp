// The sediment equations of a transient step: the storage term, the bed
// cells fed by the active layer, and the second-order clip.
#include "sediment/transient_concentration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "sediment/conc_coefficients.h"
#include "sediment/morphology_tsc.h"
#include "sediment/two_layer_bed.h"
#include "store/model.h"
#include "tests/sediment/transient_case.h"

namespace {

// 10 m x 3 m x 1 m (5 x 3 columns, 5 levels), 1 m/s, bed shear 0.5 N/m2.
class TransientStep : public TransientCase {
 protected:
  void build(int sizes, bool second = false) {
    transientChannel(6, 4, 6, sizes, {10.0, 3.0, 1.0}, 1.0, 0.5, 10.0, 3, 5, second);
  }
  // The coefficients of a step with the storage term, conc_old = conc.
  static void prepareStep() {
    coeffe_setup();
    coeffe_setup2();
    addStorageTerm();
    for (int l = 1; l <= lnumber; ++l)
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j)
          for (int k = 2; k <= znumber; ++k) conc_old[l][i][j][k] = conc[l][i][j][k];
  }
  static double largestAboveBed(int l) {
    double m = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 3; k <= znumber; ++k) m = std::max(m, conc[l][i][j][k]);
    return m;
  }
};

TEST_F(TransientStep, StorageIsTheCellVolumeOverTheStep) {
  build(2);
  coeffe_setup();
  coeffe_setup2();
  const double a = ap[2][3][2][4], b = ap[1][6][4][2];
  addStorageTerm();
  EXPECT_NEAR(ap[2][3][2][4] - a, 2.0 * m_armap[3][2] * m_dist_z[3][2][4] / 10.0, 1e-15);
  EXPECT_NEAR(ap[1][6][4][2] - b, 2.0 * m_armap[6][4] * m_dist_z[6][4][2] / 10.0, 1e-15);
}

// Clear water over a bed that could give 0.3: each bed cell gives up at
// most the volume its active layer holds.
TEST_F(TransientStep, ActiveLayerIsNeverOverdrawn) {
  build(1);
  bedConcentrations(0.3);
  const double gmax = largestGrainSize();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      bedgrain[0][i][j] = 2e-6;  // m
      bedgrain[1][i][j] = 1.0;
      BedGrainOriginal[0][i][j] = 1.0;
    }
  prepareStep();
  double bound = 0.0;
  innerIterations(bound);
  updateLayers(0, gmax);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      SCOPED_TRACE(i);
      SCOPED_TRACE(j);
      EXPECT_LT(BedMove[i][j], 0.0);
      EXPECT_GE(BedMove[i][j], -2e-6 * (1.0 + 1e-9));
    }
  EXPECT_NEAR(BedMove[2][3], -2e-6, 2e-6 * 1e-5);  // the first column erodes nearly all
}

// An empty active layer has nothing to give, on a joint grid as on a single
// block; and a bed at its non-erodible level neither erodes nor feeds the
// water (on a joint grid it used to give c0 bedgrain[l] every step: 0.15 m
// of erosion in three steps that the grid could not take, with sediment
// from nowhere in the water).
TEST_F(TransientStep, JointGridBedCellsAreLimitedByTheActiveLayer) {
  for (const int joints : {0, 1}) {
    SCOPED_TRACE(joints);
    FreeArrays();
    build(1);
    MBNo = joints;
    ASSERT_EQ(qzalloc(), 0);  // the joint face values
    bedConcentrations(0.3);
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        bedgrain[0][i][j] = 0.0;  // an empty active layer of the one size
        bedgrain[1][i][j] = 1.0;
      }
    prepareStep();
    double bound = 0.0;
    innerIterations(bound);
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        SCOPED_TRACE(i);
        SCOPED_TRACE(j);
        EXPECT_LT(conc[1][i][j][2], 1e-9);
      }

    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) Surfaces[3][i][j] = zval[i][j][0];
    morphology_tsc();
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        SCOPED_TRACE(i);
        SCOPED_TRACE(j);
        EXPECT_EQ(BedMove[i][j], 0.0);
        for (int k = 2; k <= znumber; ++k) EXPECT_EQ(conc[1][i][j][k], 0.0);
      }
  }
  MBNo = 0;
}

// An empty active layer (BedFlags[0] 2) has nothing to give: the clear-water
// bed stays, while a bed with its layer erodes; sediment brought in builds
// the layer up.
TEST_F(TransientStep, EmptyActiveLayerGivesNothingUntilDepositionFillsIt) {
  build(1);
  bedConcentrations(0.3);
  iterGlobalMax = 3;
  BedFlags[0] = 2;
  morphology_tsc();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      EXPECT_EQ(BedMove[i][j], 0.0);
      EXPECT_EQ(bedgrain[0][i][j], 0.0);
      for (int k = 2; k <= znumber; ++k) EXPECT_EQ(conc[1][i][j][k], 0.0);
    }
  BedFlags[0] = 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) bedgrain[1][i][j] = 1.0;  // emptied by the first call
  morphology_tsc();
  EXPECT_LT(BedMove[3][3], 0.0);

  BedFlags[0] = 2;
  bedConcentrations(0.0);
  inletConcentration(1, 1e-3);
  iterGlobalMax = 1;
  morphology_tsc();
  EXPECT_GT(BedMove[2][3], 0.0);
  EXPECT_NEAR(bedgrain[0][2][3], BedMove[2][3], 1e-15);
  EXPECT_DOUBLE_EQ(bedgrain[1][2][3], 1.0);
}

// The bound of the second-order clip is the largest inlet concentration of
// any size met in the call: a size with a lower inflow is clipped at the
// higher one, and the bound stays when the inflow falls.
TEST_F(TransientStep, SecondOrderClipKeepsOneGrowingBound) {
  build(2, true);
  bedConcentrations(0.3);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) bedgrain[0][i][j] = 1.0;  // m, plenty to erode
  inletConcentration(1, 1e-3);
  inletConcentration(2, 1e-4);
  prepareStep();
  double bound = 0.0;
  innerIterations(bound);
  EXPECT_EQ(bound, 1e-3);
  EXPECT_DOUBLE_EQ(largestAboveBed(2), 1e-3);
  inletConcentration(1, 0.0);
  prepareStep();
  innerIterations(bound);
  EXPECT_EQ(bound, 1e-3);
  EXPECT_DOUBLE_EQ(largestAboveBed(1), 1e-3);
}

// Clear water over an eroding bed: with the second-order scheme the bound
// stays 0 (no inlet concentration), so the clip erases whatever the bed
// gives up above the bed cells, and the balance shows it missing. The power
// law carries it out and closes the balance.
TEST_F(TransientStep, ClearWaterSecondOrderClipErasesTheErodedSediment) {
  double lost[2];
  for (int scheme = 0; scheme <= 1; ++scheme) {
    SCOPED_TRACE(scheme);
    FreeArrays();
    transientChannel(11, 5, 8, 1, {20.0, 4.0, 1.0}, 1.0, 0.5, 10.0, 10, 5, scheme == 1);
    bedConcentrations(0.01);
    inletConcentration(1, 0.0);
    clearLog();
    morphology_tsc();
    const std::string text = log();
    const size_t at = text.find("\nSum: ", text.find("9 Sedim. continuity"));
    ASSERT_NE(at, std::string::npos) << text;
    double in, out, dcdt, bed, T, contDef, moveDef;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "\nSum: %lf %lf %lf %lf %lf %lf %lf", &in, &out,
                          &dcdt, &bed, &T, &contDef, &moveDef),
              7);
    EXPECT_LT(bed, -0.15);  // m3 of bed eroded
    lost[scheme] = -contDef / -bed;
    if (scheme == 1) {
      EXPECT_EQ(largestAboveBed(1), 0.0);
    }
  }
  EXPECT_LT(lost[0], 0.01);
  EXPECT_GT(lost[1], 0.8);
}

}  // namespace
