// Bed-composition update on one column whose bed-cell exchange terms are
// set by hand: inflow In_l = A c_l from the cell i+1, outflow coefficient
// Out, bed concentration c0_l, bed-cell concentration c2_l.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "sediment/bed_composition.h"
#include "sediment/bed_exchange.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

class BedComposition : public SedimentCase {
 protected:
  void column(int sizes) {
    FreeArrays();
    channel(2, 2, 4, sizes, {1.0, 1.0, 1.0});
    for (double ***a : {ae, aw, as, an})
      for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j)
          for (int k = 0; k <= 5; ++k) a[i][j][k] = 0.0;
    aw[2][2][2] = 1.0;  // A
    ae[3][2][2] = 2.0;  // Out
  }
  // Size l: inflow In = c, bed concentration c0, bed-cell value c2, fraction b.
  static void size(int l, double in, double c0, double c2, double b) {
    conc[l][3][2][2] = in;
    conc[l][2][2][0] = c0;
    conc[l][2][2][2] = c2;
    bedgrain[l][2][2] = b;
  }
  static double fraction(int l) { return bedgrain[l][2][2]; }
  static double share(int l) {
    const BedExchange e = bedExchange(l, 2, 2, true);
    return std::clamp(e.in / (conc[l][2][2][0] * e.out + 1e-20), 0.0, 1.0);
  }
  void update(int method, double w = 0.5, double R = 0.0) {
    BedFlags[1] = method;
    FILE *file = std::fopen(kLogName, "a");
    updateBedComposition(file, w, R);
    std::fclose(file);
  }
};

TEST_F(BedComposition, OneSizeNeverChanges) {
  column(1);
  size(1, 0.01, 0.02, 0.001, 0.7);
  for (int method = 1; method <= 6; ++method) {
    update(method);
    EXPECT_EQ(fraction(1), 0.7) << method;
  }
}

TEST_F(BedComposition, MethodsThatWaitForTheResidual) {
  column(2);
  for (int method = 1; method <= 6; ++method) {
    size(1, 0.01, 0.02, 0.001, 0.6);
    size(2, 0.03, 0.01, 0.002, 0.4);
    update(method, 0.5, 0.4);  // R = 0.2 lnumber
    const bool waits = method == 2 || method == 3 || method == 5 || method == 6;
    EXPECT_EQ(fraction(1) == 0.6 && fraction(2) == 0.4, waits) << method;
  }
}

TEST_F(BedComposition, DirectEquilibriumWithFullWeightTakesTheShare) {
  column(2);
  size(1, 0.01, 0.02, 0.001, 0.6);
  size(2, 0.003, 0.01, 0.002, 0.4);
  const double q1 = share(1), q2 = share(2);
  EXPECT_DOUBLE_EQ(q1, 0.25);  // 0.01 / (0.02 x 2)
  update(4, 1.0);
  EXPECT_DOUBLE_EQ(fraction(1), q1);
  EXPECT_DOUBLE_EQ(fraction(2), q2);
  update(4, 0.5);
  EXPECT_DOUBLE_EQ(fraction(1), q1);  // already there
}

TEST_F(BedComposition, IteratedEquilibriumFractions) {
  column(3);
  size(1, 0.01, 0.02, 0.001, 0.5);
  size(2, 0.004, 0.01, 0.002, 0.3);
  size(3, 0.002, 0.03, 0.0, 0.2);
  update(5, 1.0);
  EXPECT_NEAR(fraction(1) + fraction(2) + fraction(3), 1.0, 1e-12);
  for (int l = 1; l <= 3; ++l) EXPECT_GE(fraction(l), 0.0);
  EXPECT_EQ(log(), "");
}

TEST_F(BedComposition, NegativeMeanChangeEndsThePassesAtOnce) {
  column(2);
  size(1, 0.0, 0.02, 0.001, 0.8);  // nothing arrives: shares 0
  size(2, 0.0, 0.01, 0.0, 0.2);
  update(2, 0.5);
  // One half step towards 0, then half weight: 0.5 x 0.8 + 0.5 x 0.4.
  EXPECT_DOUBLE_EQ(fraction(1), 0.6);
  EXPECT_DOUBLE_EQ(fraction(2), 0.15);
}

TEST_F(BedComposition, NoNewFractionKeepsTheColumn) {
  column(2);
  size(1, 0.0, 0.02, 0.001, 0.0);
  size(2, 0.0, 0.01, 0.0, 0.0);
  update(5, 1.0);
  EXPECT_EQ(fraction(1), 0.0);
  EXPECT_EQ(fraction(2), 0.0);
  EXPECT_FALSE(std::isnan(fraction(1)));
}

TEST_F(BedComposition, PassesThatNeverSettleAreLogged) {
  // Finite terms settle within a few dozen passes; an inflow that is not a
  // number never does.
  column(2);
  size(1, std::numeric_limits<double>::quiet_NaN(), 0.02, 0.001, 0.5);
  size(2, 0.01, 0.01, 0.0, 0.5);
  update(3, 0.5);
  const std::string text = log();
  EXPECT_EQ(text.rfind("Non-convergence for bed composition, 2 2 ", 0), 0u) << text;
  EXPECT_NE(text.find("nan\n"), std::string::npos);
}

TEST_F(BedComposition, DepositionSharesAndSettlingBalance) {
  column(2);
  size(1, 0.5, 0.02, 0.1, 0.3);   // deposits 0.5 - 2 x 0.1 = 0.3
  size(2, 0.1, 0.01, 0.2, 0.6);   // erodes: keeps 0.6
  update(1);
  EXPECT_NEAR(fraction(1), 0.3, 1e-12);  // the sum 0.9 stays below 1
  EXPECT_NEAR(fraction(2), 0.6, 1e-12);
  size(2, 1.3, 0.01, 0.2, 0.6);  // deposits 0.9 too: the sum 1.2 is brought to 1
  update(1);
  EXPECT_NEAR(fraction(1), 0.3 / 1.2, 1e-12);
  EXPECT_NEAR(fraction(2), 0.9 / 1.2, 1e-12);
  size(1, 0.01, 0.5, 0.001, 0.3);
  size(2, 0.0, 0.5, 0.0, 0.6);
  fallvelo[1] = 0.01;
  update(6, 0.5);
  EXPECT_NEAR(fraction(1), ((1.0 * 0.001 * 0.01 + 0.01) / 2.0) / 0.5, 1e-9);
  EXPECT_NEAR(fraction(2), 0.0, 1e-15);
}

}  // namespace
