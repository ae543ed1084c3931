// Bed concentrations of the seven formula letters on one water column 2 m
// deep in ten even layers (d 0.3 mm, s 2.65, bed shear 2 N/m2, Manning 50,
// w 0.03 m/s), against values worked out by hand from the formulas; the
// bed-slope factor; the limits and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sediment/bed_concentration.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

class BedConcentration : public SedimentCase {
 protected:
  void SetUp() override {
    SedimentCase::SetUp();
    ChannelShape shape;
    shape.length = 1.0;
    shape.width = 1.0;
    shape.depth = 2.0;
    channel(2, 2, 11, 1, shape);
    gsize[1] = 0.0003;
    fallvelo[1] = 0.03;
    shearEverywhere(2.0);
  }
  static void shearEverywhere(double tau) {
    for (int i = 1; i <= 3; ++i) bedshear[i][2] = tau;
  }
  static double run(char letter) {
    SedimentFormula = letter;
    for (int i = 1; i <= 3; ++i) conc[1][i][2][0] = -1.0;
    bedConcentration();
    return conc[1][2][2][0];
  }
};

TEST_F(BedConcentration, EveryLetterAgainstItsHandValue) {
  struct Row {
    char letter;
    double value;
  } table[] = {
      {'R', 5.300855697444314e-04},  // van Rijn at a = 0.1 m
      {'E', 2.5490820936511187e-04}, // Engelund-Hansen, q / (1000 s X)
      {'M', 2.570785137433046e-04},  // bed load by excess shear
      {'A', 2.5099665171655173e-04}, // Ackers-White, ppm: 1e-6 q V H / (s X)
      {'S', 7.47475292496664e-05},   // Shen-Hung
      {'Y', 1.5776165324710346e-04}, // Yang
      {'I', 1.885026181018184e-04},  // Einstein-Brown over the bed-layer flux
  };
  for (const Row &r : table) {
    SCOPED_TRACE(std::string(1, r.letter));
    EXPECT_NEAR(run(r.letter) / r.value, 1.0, 1e-9);
    // The end columns have the geometry of the column beside them.
    EXPECT_DOUBLE_EQ(conc[1][1][2][0], conc[1][2][2][0]);
    EXPECT_DOUBLE_EQ(conc[1][3][2][0], conc[1][2][2][0]);
  }
  EXPECT_EQ(log(), "");
}

TEST_F(BedConcentration, TransportFormulasAgreeOnTheCarriedMass) {
  // Mass rates and ppm converted alike: the three capacities of this column
  // lie within 2 % of each other (0.097, 0.098 and 0.095 kg/(m s)); Yang's
  // within a factor 2 (0.060).
  const double e = run('E'), m = run('M'), a = run('A'), y = run('Y');
  EXPECT_NEAR(m / e, 1.0, 0.02);
  EXPECT_NEAR(a / e, 1.0, 0.02);
  EXPECT_GT(y / e, 0.5);
  EXPECT_LT(y / e, 2.0);
  // The two bed-load formulas carry alike: Einstein-Brown's load in the bed
  // cell (0.2 m at the log-law velocity of the surface) within 10 % of the
  // excess-shear formula's 0.02578 s / (s - 1) (tau - tau_c)^1.5 kg/(m s).
  const double ustar = std::sqrt(0.002), ks = std::pow(26.0 / 50.0, 6.0);
  const double Qb = 0.2 * ustar / 0.4 * std::log(30.0 * 2.0 / ks);
  const double excess = 2.0 - 0.0003 * 1.65 * 0.047 * 9810.0;
  const double bedLoad = 0.02578 * 2.65 / 1.65 * std::pow(excess, 1.5);
  EXPECT_NEAR(run('I') * 1000.0 * 2.65 * Qb / bedLoad, 1.0, 0.1);
}

TEST_F(BedConcentration, RouseNumberAboveTenKeepsOnlyTheBedCell) {
  fallvelo[1] = 1.0;  // Z = 55.9
  EXPECT_NEAR(run('E') / 3.2535062764706666e-04, 1.0, 1e-9);
}

TEST_F(BedConcentration, VanRijnThresholdAndCap) {
  const double tauc = 0.0003 * 1.65 * 0.047 * 9810.0;
  shearEverywhere(tauc + 0.9e-6);
  EXPECT_EQ(run('R'), 0.0);
  shearEverywhere(tauc + 1.1e-6);
  EXPECT_GT(run('R'), 0.0);
  shearEverywhere(2000.0);
  EXPECT_EQ(run('R'), 0.3);
  MaxBedConc = 0.05;
  EXPECT_EQ(run('R'), 0.05);
  // A blocked bed cell offers nothing.
  shearEverywhere(2.0);
  OBlok[2][2][2] = 0;
  EXPECT_EQ(run('R'), 0.0);
}

TEST_F(BedConcentration, VanRijnSlopeFactorFollowsTheFlowDirection) {
  // Bed normal tilted towards +x by 0.3 rad: flow along +x runs down the slope.
  const double alpha = 0.3;
  for (int i = 1; i <= 3; ++i) {
    m_vec_z[i][2][1][0] = std::sin(alpha);
    m_vec_z[i][2][1][1] = 0.0;
    m_vec_z[i][2][1][2] = std::cos(alpha);
  }
  auto withFlow = [](double u) {
    for (int i = 1; i <= 3; ++i) xvel[i][2][2] = u;
    return run('R');
  };
  const double plain = withFlow(1.0);
  FlagBedslopeCorrection = 1;
  const double down = withFlow(1.0), up = withFlow(-1.0);
  EXPECT_GT(down, plain);  // f = 0.78: the critical shear falls
  EXPECT_LT(up, plain);    // f = 1.23: it rises
  // Steeper than the up-slope friction angle: the radicand counts as 0 and
  // K stays 0.2, no NaN.
  for (int i = 1; i <= 3; ++i) {
    m_vec_z[i][2][1][0] = std::sin(1.2);
    m_vec_z[i][2][1][2] = std::cos(1.2);
  }
  const double steep = withFlow(-1.0);
  EXPECT_TRUE(std::isfinite(steep));
  EXPECT_GT(steep, 0.0);
}

TEST_F(BedConcentration, BedSlopeFactor) {
  struct Row {
    double alpha, factor;
  } table[] = {
      {0.0, 1.0},
      {0.3, std::cos(0.3) * std::sqrt(1.0 - std::pow(std::tan(0.3) / std::tan(0.942), 2))},
      {1.2, std::cos(1.2) * std::sqrt(0.19)},  // beyond the ratio limit 0.9
  };
  for (const Row &r : table) {
    m_vec_z[2][2][1][0] = std::sin(r.alpha);
    m_vec_z[2][2][1][2] = std::cos(r.alpha);
    bedslope_corr();
    EXPECT_NEAR(bedslope_correction[2][2], r.factor, 1e-12) << r.alpha;
    EXPECT_EQ(bedslope_correction[1][2], 1.0);
    EXPECT_EQ(bedslope_correction[3][2], 1.0);
  }
  // A normal a rounding step above 1 is a flat bed.
  m_vec_z[2][2][1][0] = 0.0;
  m_vec_z[2][2][1][2] = 1.0 + 1e-15;
  bedslope_corr();
  EXPECT_EQ(bedslope_correction[2][2], 1.0);
}

TEST_F(BedConcentration, NoShearOrNoDepthCarriesNothing) {
  for (const char letter : {'R', 'E', 'A', 'S', 'Y', 'M', 'I'}) {
    SCOPED_TRACE(std::string(1, letter));
    shearEverywhere(0.0);
    EXPECT_EQ(run(letter), 0.0);
    shearEverywhere(-2.0);  // the "not computed" mark
    EXPECT_EQ(run(letter), 0.0);
    shearEverywhere(2.0);
    for (int k = 2; k <= znumber; ++k) m_dist_z[2][2][k] = 0.0;
    EXPECT_EQ(run(letter), 0.0);
    for (int k = 2; k <= znumber; ++k) m_dist_z[2][2][k] = 0.1;
  }
}

TEST_F(BedConcentration, ZeroFallVelocityKeepsEveryValueFinite) {
  // A size that does not settle: the formulas built on the fall velocity
  // (Shen-Hung, Yang) are undefined there and carry nothing; the others
  // carry as before.
  fallvelo[1] = 0.0;
  for (const char letter : {'R', 'E', 'A', 'S', 'Y', 'M', 'I'}) {
    SCOPED_TRACE(std::string(1, letter));
    const double value = run(letter);
    EXPECT_TRUE(std::isfinite(value));
    if (letter == 'S' || letter == 'Y')
      EXPECT_EQ(value, 0.0);
    else
      EXPECT_GT(value, 0.0);
  }
}

TEST_F(BedConcentration, YangBelowTheCriticalVelocityCarriesNothing) {
  fallvelo[1] = 0.5;  // critical velocity 0.82 m/s above the mean 0.80 m/s
  EXPECT_EQ(run('Y'), 0.0);
}

TEST_F(BedConcentration, EngelundAboveTheVolumeLimitIsLoggedAndKept) {
  shearEverywhere(1000.0);
  const double value = run('E');
  EXPECT_GT(value, 2.65);
  char first[128];
  std::snprintf(first, sizeof first, "Error Engelund conc(%d,%d,0,%d) = %e\n", 2, 2, 1, value);
  const std::string text = log();
  EXPECT_NE(text.find(first), std::string::npos);
  size_t lines = 0, at = 0;
  while ((at = text.find('\n', at)) != std::string::npos) ++lines, ++at;
  EXPECT_EQ(lines, 9u);  // three lines for each of the three columns
  EXPECT_NE(text.find("  engelund,konc,eqshear = "), std::string::npos);
  EXPECT_NE(text.find("  velocity,slope,partfroude = "), std::string::npos);
}

TEST_F(BedConcentration, AckersWhiteOutsideItsRangeLogsAndGoesOn) {
  gsize[1] = 2e-5;  // Dgr 0.5
  fallvelo[1] = 0.0003;
  run('A');
  const std::string line = "Ackers/White formula not valid for this situation\n";
  EXPECT_EQ(log(), line + line + line);
}

TEST_F(BedConcentration, UnknownLetterOrNoLogLeavesTheValues) {
  SedimentFormula = 'Q';
  conc[1][2][2][0] = 0.123;
  concEngelund();
  EXPECT_EQ(conc[1][2][2][0], 0.123);
  SedimentFormula = 'E';
  blockLog();
  concEngelund();
  EXPECT_EQ(conc[1][2][2][0], 0.123);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
}

using BedConcentrationDeath = BedConcentration;

TEST_F(BedConcentrationDeath, EinsteinWithoutBedLayerFluxEnds) {
  // A bed cell without height carries no bed-layer flux while the cells
  // above do.
  m_dist_z[2][2][2] = 1e-30;
  SedimentFormula = 'I';
  EXPECT_EXIT(concEngelund(), exitsWith(1), "");
  EXPECT_EQ(log(), "Einsteins formula not valid for this situation");
}

}  // namespace
