// The depth-averaged driver on two blocks: a main channel of 60 m x 10 m
// (grid lines 1..13, closed at its end) whose 5 m3/s leave through its bank
// y = 0 into a side block of 10 m x 50 m (lines 14..18, running towards -y),
// which lets them out at its far end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "flow2d/water_solve2d.h"
#include "store/flow_outcome.h"
#include "store/model.h"
#include "tests/flow2d/depth_averaged_case.h"

namespace {

constexpr int kMain = 13, kSide = 5, kRows = 11;

std::string twoBlockNodes() {
  std::string grid;
  char line[80];
  for (int i = 1; i <= kMain + kSide; ++i)
    for (int j = 1; j <= kRows; ++j) {
      const bool main = i <= kMain;
      const double x = main ? 5.0 * (i - 1) : 5.0 * (j - 1);
      const double y = main ? 1.0 * (j - 1) : -2.0 * (i - kMain);
      const double bed = main ? 0.01 * (kMain - i) / (kMain - 1) : 0.0;
      std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, x, y, bed);
      grid += line;
    }
  return grid;
}

class DepthAveragedJoint : public DepthAveragedCase {
 protected:
  void TearDown() override {
    MBNo = 0;
    DepthAveragedCase::TearDown();
  }
};

TEST_F(DepthAveragedJoint, SideBlockCarriesTheDischargeOnFromTheBank) {
  writeFile("control",
            "T two blocks\nF 44 1\nG 1 18 11 6 1\nG 3 0 20 40 60 80 100\n"
            "W 1 40.0 5.0 1.0\nW 2 3 1 7 13\nW 3 1 13 2\nK 1 3000 20\nK 2 0 1\n"
            "G 7 0 1 2 11 2 6 0 0 5.0 0 0 0\n"
            "G 7 1 -1 2 11 2 6 0 1 5.0 0 0 0\n"
            "G 8 14 19 1 12 1 7 0 -0.1 0\n");
  writeFile("koordina", twoBlockNodes());
  setUpCase();
  gFlagFlow = 1;
  WaterSolve2D();
  EXPECT_EQ(FlagErrorBreak, 0);
  EXPECT_EQ(flowOutcome.end, FlowEnd::Converged);
  double bank = 0.0;  // kg/s into the main block through its bank faces
  for (int i = 2; i <= 11; ++i) bank += flow2[i][1][0];
  EXPECT_NEAR(bank, -5000.0, 5.0);
  for (int c = kMain + 1; c <= xnumber; ++c) {
    double section = 0.0;
    for (int j = 2; j <= ynumber; ++j) section += flow1[c][j][0];
    EXPECT_NEAR(section, 5000.0, 5.0) << "cross-section " << c;
  }
}

}  // namespace
