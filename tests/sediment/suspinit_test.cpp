// Starting field of the sediment sizes on a uniform channel flow: the Rouse
// profile of the inflow section, the scaling to the prescribed loads, the
// entrance shear, the bed composition options and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sediment/conc_coefficients.h"
#include "sediment/suspinit.h"
#include "sediment/suspsed.h"
#include "store/conc_files.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

// 5 m x 4 m x 2 m in 10 even layers (bed cell 0.2 m, blevel 0.1 m), 1 m/s,
// bed shear 2 N/m2, one size of 0.3 mm falling at 0.03 m/s.
class Suspinit : public SedimentCase {
 protected:
  void SetUp() override {
    SedimentCase::SetUp();
    build(1);
  }
  void build(int sizes) {
    FreeArrays();
    channel(6, 5, 11, sizes, {5.0, 4.0, 2.0}, 0.01);
    uniformFlow(1.0, 2.0);
    for (int l = 1; l <= sizes; ++l) {
      gsize[l] = 0.0003 * l;
      fallvelo[l] = 0.03 * l;
      inflow[l] = -1.0;
      for (int i = 0; i <= xnumber + 1; ++i)
        for (int j = 0; j <= ynumber + 1; ++j) bedgrain[l][i][j] = 1.0 / sizes;
    }
    relaxBedShear = 0.0;
  }
  static int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(Suspinit, InflowSectionFollowsTheRouseProfileFromTheBedCellCentre) {
  suspinit();
  // D = 0.1 + 2 x 0.9 = 1.9 m from the bed-cell centre, z = 0.2 (k - 2) m,
  // a = 0.1 m, Z = 0.03 / (0.4 sqrt(0.002)).
  const double Z = 0.03 / (0.4 * std::sqrt(0.002));
  for (int j = 2; j <= ynumber; ++j) {
    const double cb = conc[1][1][j][0] + 1e-15;
    EXPECT_DOUBLE_EQ(conc[1][1][j][2], cb);
    EXPECT_DOUBLE_EQ(conc[1][1][j][1], cb);
    for (int k = 3; k <= znumber; ++k) {
      const double z = 0.2 * (k - 2);
      EXPECT_NEAR(conc[1][1][j][k] / (cb * std::pow((1.9 - z) / z * 0.1 / 1.8, Z)), 1.0, 1e-12)
          << k;
    }
    EXPECT_EQ(conc[1][1][j][znumber + 1], 0.0);
    EXPECT_EQ(conc[1][1][j][znumber + 2], 0.0);
  }
  EXPECT_DOUBLE_EQ(conc[0][3][3][5], conc[1][3][3][5]);
  const std::string text = log();
  EXPECT_EQ(text.rfind(" In suspinit\n\nShear in entrance: 2 \nUsing van Rijn's method with "
                       "parameters: 0.015000 1.500000 0.300000\n",
                       0),
            0u);
  EXPECT_NE(text.find("Have calculated bed sediment concentration\n"), std::string::npos);
  EXPECT_NE(text.find("Have not read conres.pre file \n"), std::string::npos);
  EXPECT_STREQ(mc_program, " In suspinit                ");
}

TEST_F(Suspinit, PrescribedLoadScalesTheSizeAndTheReportShowsIt) {
  inflow[1] = 5.0;  // "I 1 5.0"
  suspinit();
  const std::string text = log();
  EXPECT_NE(text.find("Initial bed material load is "), std::string::npos);
  EXPECT_NE(text.find(" kg/s for size 0.000300 meters\n"
                      "Corr. between calc. and given inflow of sediments\n"
                      "in upstream profile for l = 1 is: "),
            std::string::npos);
  coeffe_setup();
  coeffe_setup2();
  iter_morph = 1;
  clearLog();
  suspsed();
  double I1 = 0.0;
  const std::string report = log();
  const size_t at = report.find("Fluxes (I1,I2,J1,J2): ");
  ASSERT_NE(at, std::string::npos) << report;
  std::sscanf(report.c_str() + at, "Fluxes (I1,I2,J1,J2): %lf", &I1);
  EXPECT_NEAR(I1, 5.0, 1e-4);
  EXPECT_EQ(report.rfind("Trap efficiency after 0 iter: all values in kg/s\n l=1: Trapped: ", 0),
            0u);
}

TEST_F(Suspinit, NoLoadGivesAZeroFieldAndNegativeLoadTheComputedOne) {
  suspinit();
  const double unscaled = conc[1][3][3][4];
  EXPECT_GT(unscaled, 1e-10);
  inflow[1] = 0.0;
  suspinit();
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) EXPECT_EQ(conc[1][i][j][k], 0.0);
  EXPECT_GT(conc[1][3][3][1], 0.0);  // the bed value before the scaling stays
}

TEST_F(Suspinit, NothingComingInLeavesTheSizeUnscaled) {
  // Reversed inlet velocities: the load is negative, the factor is not used.
  for (int j = 0; j <= ynumber + 2; ++j)
    for (int k = 0; k <= znumber + 2; ++k) xvel[1][j][k] = -1.0;
  inflow[1] = 5.0;
  suspinit();
  EXPECT_DOUBLE_EQ(conc[1][3][3][2], conc[1][3][3][0] * bedgrain[1][3][3] + 1e-15);
  EXPECT_NE(log().find("in upstream profile for l = 1 is: "), std::string::npos);
}

TEST_F(Suspinit, EntranceShearOverTheInnerRows) {
  // Ten inner rows at 1 N/m2 and an entrance shear of 1 N/m2: factor 1. Row
  // j = 1 holds the "not computed" mark -2 and takes no part.
  FreeArrays();
  channel(4, 11, 5, 1, {3.0, 10.0, 1.0});
  gsize[1] = 0.0003;
  fallvelo[1] = 0.03;
  uniformFlow(0.5, 1.0);
  relaxBedShear = 0.0;
  suspinit();
  for (int j = 2; j <= ynumber; ++j) EXPECT_NEAR(bedshear[1][j], 1.0, 1e-9) << j;
  EXPECT_DOUBLE_EQ(bedshear[xnumber + 1][3], bedshear[xnumber][3]);
  // Half relaxed towards what the inflow column had: never scaled down.
  relaxBedShear = 0.5;
  for (int j = 1; j <= ynumber; ++j) bedshear[1][j] = 3.0;
  suspinit();
  EXPECT_NEAR(bedshear[1][4], 2.0, 1e-9);
}

TEST_F(Suspinit, FormulaLinesAndTheUnknownLetter) {
  struct Row {
    char letter;
    const char *line;
  } table[] = {{'E', "Using Engelund-Hansen's total load formula\n"},
               {'I', "Using Einstein's beload formula\n"},
               {'S', "Using Shen and Hung's formula\n"},
               {'A', "Using Ackers and White's formula\n"},
               {'Y', "Using Yang's streampower formula\n"},
               {'M', "Using Mayer-Peter-Mueller's bedload formula\n"}};
  for (const Row &r : table) {
    SedimentFormula = r.letter;
    clearLog();
    suspinit();
    EXPECT_NE(log().find(std::string("Shear in entrance: 2 \n") + r.line), std::string::npos)
        << r.letter;
  }
}

using SuspinitDeath = Suspinit;

TEST_F(SuspinitDeath, UnknownLetterEnds) {
  SedimentFormula = 'Q';
  EXPECT_EXIT(suspinit(), exitsWith(1), "");
  EXPECT_NE(log().find("Error in bed concentration calling - suspinit\n"), std::string::npos);
}

TEST_F(SuspinitDeath, NoLogEnds) {
  blockLog();
  EXPECT_EXIT(suspinit(), exitsWith(-3), "");
}

TEST_F(Suspinit, SizeWithoutDiameterStopsTheSetUp) {
  gsize[1] = 0.0;
  conc[1][3][3][4] = 0.25;
  suspinit();
  EXPECT_EQ(conc[1][3][3][4], 0.25);
  EXPECT_NE(log().find("Error, diameter for size 1 = 0.000000\n"), std::string::npos);
  EXPECT_EQ(log().find("Have calculated"), std::string::npos);
}

TEST_F(Suspinit, InflowCompositionGivesAnIncomingSizeItsShare) {
  build(2);
  for (int j = 0; j <= ynumber + 1; ++j) {
    bedgrain[1][2][j] = 1.0;
    bedgrain[2][2][j] = 0.0;  // absent from the bed next to the inflow
  }
  inflow[2] = 3.0;
  suspinit();
  EXPECT_NEAR(bedgrain[1][1][3], 1.0 / 1.01, 1e-12);
  EXPECT_NEAR(bedgrain[2][1][3], 0.01 / 1.01, 1e-12);
}

TEST_F(Suspinit, RouseNumberAboveTenKeepsOnlyTheBedCell) {
  fallvelo[1] = 1.0;
  suspinit();
  EXPECT_GT(conc[1][3][3][2], 1e-15);
  for (int k = 3; k <= znumber; ++k) EXPECT_EQ(conc[1][3][3][k], 0.0);
}

TEST_F(Suspinit, PointSourceAndBoxAfterTheSum) {
  i_pointsource = 3;
  j_pointsource = 3;
  k_pointsource = 4;
  pointsource[1] = 0.7;
  suspinit();
  EXPECT_EQ(conc[1][3][3][4], 0.7);
  EXPECT_LT(conc[0][3][3][4], 0.7);  // the sum does not hold it
  i2_pointsource = 4;
  j2_pointsource = 4;
  k2_pointsource = 5;
  suspinit();
  EXPECT_EQ(conc[1][4][4][5], 0.7);
  EXPECT_NE(conc[1][5][4][5], 0.7);
}

TEST_F(Suspinit, SavedFieldTakesPrecedence) {
  suspinit();
  conc[1][3][3][4] = 0.123;
  ASSERT_EQ(writeConRes(), 0);
  std::rename("conres", "conres.pre");
  clearLog();
  suspinit();
  EXPECT_NEAR(conc[1][3][3][4], 0.123, 1e-6);
  EXPECT_NE(log().find("Have read conres.pre file \n"), std::string::npos);
}

TEST_F(Suspinit, ShieldsInitialisationOfTheBed) {
  build(3);
  BedFlags[0] = 1;
  // Sizes from coarse to fine around the critical diameter 2 mm.
  gsize[1] = 0.006;
  gsize[2] = 0.002;
  gsize[3] = 0.0005;
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      kinen[i][j][2] = 0.002 * 1.65 * 0.047 * 9810.0 / 300.0;
  suspinit();
  // Cumulative values 1 (r = 3), 0.6 (r = 1), 0 (r = 0.25 < 0.354).
  EXPECT_NEAR(bedgrain[1][3][3], 0.4, 1e-9);
  EXPECT_NEAR(bedgrain[2][3][3], 0.6, 1e-9);
  EXPECT_EQ(bedgrain[3][3][3], 0.0);
  EXPECT_EQ(bedgrain[0][3][3], 0.0);
  const std::string text = log();
  EXPECT_NE(text.find("Using Shield's initialization for bed grain size distribution\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Error in"), std::string::npos);
  // Numbered from fine to coarse the fractions come out negative: logged only.
  gsize[1] = 0.0005;
  gsize[3] = 0.006;
  clearLog();
  suspinit();
  EXPECT_NE(log().find("Error in in BedInitDistrib, bedgrain(2,2,2) = "), std::string::npos);
  // One size: nothing.
  build(1);
  BedFlags[0] = 1;
  clearLog();
  suspinit();
  EXPECT_EQ(log().find("Shield"), std::string::npos);
}

TEST_F(Suspinit, QuietDebuggingLeavesOutTheStatusAndLoadLines) {
  debugging = 'E';
  mc_program[0] = '\0';
  suspinit();
  const std::string text = log();
  EXPECT_EQ(text.rfind("Shear in entrance: 2 \n", 0), 0u);
  EXPECT_EQ(text.find("Initial bed material load"), std::string::npos);
  EXPECT_STREQ(mc_program, "");
  debugging = 'D';
  clearLog();
  suspinit();
  EXPECT_EQ(count(log(), "Init: conc(1,"), (xnumber + 1) * (ynumber - 1));
}

}  // namespace
