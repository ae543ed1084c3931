// Quasi-steady morphology on a uniform channel flow: the step, its summary,
// the filling options and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sediment/bed_exchange.h"
#include "sediment/conc_coefficients.h"
#include "sediment/morphology.h"
#include "sediment/suspinit.h"
#include "sediment/water_column.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

// 8 m x 4 m x 2 m, 1 m/s, bed shear 0.5 N/m2 (settling wins), one size of
// 0.2 mm falling at 0.02 m/s with a load of 2 kg/s, no bed material.
class Morphology : public SedimentCase {
 protected:
  void SetUp() override {
    SedimentCase::SetUp();
    channel(8, 4, 11, 1, {7.0, 3.0, 2.0}, 0.01);
    uniformFlow(1.0, 0.5);
    gsize[1] = 0.0002;
    fallvelo[1] = 0.02;
    inflow[1] = 2.0;
    relaxBedShear = 0.0;
    iter_morph = 60;
    coeffe_setup();
    coeffe_setup2();
    suspinit();
    clearLog();
  }
  static double numberAfter(const std::string &text, const std::string &lead) {
    const size_t at = text.find(lead);
    return at == std::string::npos ? NAN : std::atof(text.c_str() + at + lead.size());
  }
};

TEST_F(Morphology, LargestChangeIsItsShareOfHalfTheDepth) {
  double zBefore = zval[3][3][0];
  morphology();
  const std::string text = log();
  int i = 0, j = 0;
  const size_t at = text.find("for i= ");
  ASSERT_NE(at, std::string::npos) << text;
  ASSERT_EQ(std::sscanf(text.c_str() + at, "for i= %d j=%d", &i, &j), 2);
  const double change = numberAfter(text, "Max bedlevchange = ");
  EXPECT_NEAR(std::fabs(change), MaxBedChange * halfDepth(i, j), 1e-6);
  EXPECT_NEAR(std::fabs(BedMove[i][j]), MaxBedChange * halfDepth(i, j), 1e-12);
  for (int a = 2; a <= xnumber; ++a)
    for (int b = 2; b <= ynumber; ++b) {
      EXPECT_LE(std::fabs(BedMove[a][b]), MaxBedChange * halfDepth(a, b) * (1 + 1e-12));
      EXPECT_EQ(bedlevchange[0][a][b], BedMove[a][b]);
    }
  EXPECT_DOUBLE_EQ(zval[3][3][0], zBefore);  // no node moves
  EXPECT_NEAR(numberAfter(text, "Time step: "), stime, 1e-6 * stime);
  EXPECT_NE(text.find("\n ***** In morphology **********\n\nBed concentration flags: 0 0 0 0 0 0\n"),
            std::string::npos);
  EXPECT_NE(text.find("Have written conres file \n"), std::string::npos);
  EXPECT_NE(text.find("Total change in bed levels: "), std::string::npos);
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_STREQ(mc_message, "Sediment calculation finished");
  EXPECT_EQ(BedRecIter, 1);
}

TEST_F(Morphology, NoActiveColumnLeavesTheStepUnset) {
  for (int a = 0; a <= xnumber + 1; ++a)
    for (int b = 0; b <= ynumber + 1; ++b) OBlok[a][b][2] = 0;
  morphology();
  const std::string text = log();
  EXPECT_NE(text.find("Warning: Maximum bedlevel change not reached\n"), std::string::npos);
  EXPECT_NEAR(stime, 1e20, 1e10);
}

TEST_F(Morphology, FillingAccelerationScalesTheStep) {
  FillPart = 0.5;  // half the basin volume per step
  morphology();
  const std::string text = log();
  EXPECT_NE(text.find("Volume of geometry: "), std::string::npos);
  EXPECT_NE(text.find("BedMove and times have been scaled with factor "), std::string::npos);
  EXPECT_NE(text.find(",\ndue to accelleration procedure on F 23 data set\n"), std::string::npos);
}

TEST_F(Morphology, InletAveragingKeepsTheInletVolume) {
  FillPart = 1e-9;  // the options run, no scaling (the deposit is larger)
  ADFlag = 0;
  ADSmearNo = 0;
  morphology();
  double without = 0.0;
  for (int b = 2; b <= ynumber; ++b) without += BedMove[2][b] * m_armap[2][b];
  // A column of the inlet section made different, then averaged.
  clearLog();
  ADFlag = 1;
  suspinit();
  morphology();
  double with = 0.0;
  for (int b = 2; b <= ynumber; ++b) with += BedMove[2][b] * m_armap[2][b];
  EXPECT_NEAR(with, without, 1e-12 * std::fabs(without));
  EXPECT_DOUBLE_EQ(BedMove[2][2], BedMove[2][3]);
}

using MorphologyDeath = Morphology;

TEST_F(MorphologyDeath, BlockedBoxesOnAJointGridEnd) {
  MBNo = 1;
  OutBlockNo = 1;
  EXPECT_EXIT(morphology(), exitsWith(1), "");
  EXPECT_NE(log().find("Error, Outblocking of elements can not be done for Multi-Block domain\n"),
            std::string::npos);
}

TEST_F(MorphologyDeath, NoLogEnds) {
  blockLog();
  // The end goes through the one fatal end: the runner's report names it.
  fatalReport = [](const char *message, int) { std::fputs(message, stderr); };
  EXPECT_EXIT(morphology(), exitsWith(-3), "cannot open file 'boogie' ");
  fatalReport = nullptr;
}

}  // namespace
