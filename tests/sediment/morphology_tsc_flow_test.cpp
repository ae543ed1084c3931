// The transient sediment computation with the flow: one outer iteration of
// the three-dimensional or the depth-averaged driver per time step, on the
// straight channel set up as the program's set-up does.
#include <gtest/gtest.h>

#include <string>

#include "flow2d/water_solve2d.h"
#include "flow3d/water_solve.h"
#include "sediment/bed_concentration.h"
#include "sediment/conc_coefficients.h"
#include "sediment/morphology_tsc.h"
#include "sediment/sediment_balance.h"
#include "sediment/suspinit.h"
#include "store/model.h"
#include "store/time_series.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"

namespace {

class TransientWithFlow : public InTempDir {
 protected:
  void TearDown() override {
    FreeArrays();
    FlagTSC = 0;
    BedVolumeBefore = 0.0;
    InTempDir::TearDown();
  }
  static int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
};

// Three steps of 0.5 s with the transient free surface: three outer flow
// iterations (Iter 1, 2, 3), "timeo" with the sediment driver's three lines
// only, and nothing of the flow's own end.
TEST_F(TransientWithFlow, OneOuterFlowIterationPerStep) {
  for (const int averaged : {0, 1}) {
    SCOPED_TRACE(averaged);
    writeChannelCase(std::string(averaged ? "F 44 1\n" : "") +
                     "F 37 1\nF 36 1\nF 17 0.5\nK 1 3 20\nK 3 0.5 0.5 0.5 0.03 0.5 0.5\n"
                     "I 1 2.0\nF 4 0.5 3 0.0001\n");
    writeFile("timei", "O 0.0 2 c 5 5 3 1 u 5 5 3\n");
    setUpCase();
    ASSERT_EQ(ReadTimes(), 0);
    bedslope_corr();
    coeffe_setup();
    coeffe_setup2();
    suspinit();
    writeFile("boogie", "");
    const int total = IterTotal, total2D = IterTotal2D;
    morphology_tsc();
    EXPECT_EQ(FlagErrorBreak, 0);
    EXPECT_EQ(Iter, 4);
    EXPECT_EQ(iterGlobalMax, 3);
    EXPECT_EQ(IterTotal - total, averaged ? 0 : 3);
    EXPECT_EQ(IterTotal2D - total2D, averaged ? 3 : 0);
    const std::string log = readFile("boogie");
    for (const char *line : {"Iter: 1, Resid: ", "Iter: 2, Resid: ", "Iter: 3, Resid: "})
      EXPECT_EQ(count(log, line), 1) << line;
    EXPECT_EQ(count(log, "Iter: 4, Resid: "), 0);
    EXPECT_EQ(count(log, "Solution converged"), 0);
    const std::string timeo = readFile("timeo");
    EXPECT_EQ(count(timeo, "\n"), 3) << timeo;
    EXPECT_EQ(timeo.find("0.0000e+00 "), 0u) << timeo;
    EXPECT_NE(timeo.find("\n5.0000e-01 "), std::string::npos) << timeo;
    EXPECT_NE(timeo.find("\n1.0000e+00 "), std::string::npos) << timeo;
    EXPECT_TRUE(fileExists("bedfrac"));
    EXPECT_EQ(count(log, "Dt:   "), 3);
    FreeArrays();
  }
}

}  // namespace
