// The run-script letters I, S and B on a small channel, through the routine
// the runner and the shell share, with the end rules of step S.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

std::string skipped, contour;

class RunScriptSediment : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    skipped.clear();
    contour.clear();
    gFlagContour = 0;
    setupHooks.notAvailable = [](char letter) { skipped += letter; };
    setupHooks.openContour = [] { contour += graph; };
  }
  void TearDown() override {
    setupHooks = SetupHooks{};
    gFlagContour = 0;
    FreeArrays();
    InTempDir::TearDown();
  }
  // A 30 m x 4 m channel, 7 x 5 x 5 grid lines, 1 m3/s, one size.
  static void writeCase(const std::string &extra) {
    writeFile("control",
              "T sediment channel\n"
              "G 1 7 5 5 1\n"
              "G 3 0 25 50 75 100\n"
              "W 1 40.0 1.0 1.0\n"
              "W 2 2 1 7\n"
              "K 2 0 1\n"
              "S 1 0.0002 0.01\n"
              "I 1 0.5\n"
              "F 4 0.5 20 0.0001\n" +
                  extra);
    std::string grid;
    char line[80];
    for (int i = 1; i <= 7; ++i)
      for (int j = 1; j <= 5; ++j) {
        std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, 5.0 * (i - 1), 1.0 * (j - 1),
                      0.05 - 0.0005 * (i - 1));
        grid += line;
      }
    writeFile("koordina", grid);
  }
  static int loggfilBlocks() {
    const std::string text = readFile("loggfil");
    int n = 0;
    for (size_t at = text.find("T  "); at != std::string::npos; at = text.find("T  ", at + 1)) ++n;
    return n;
  }
};

TEST_F(RunScriptSediment, TwoPassesOpenTheContourMapOnceAtTheEnd) {
  writeCase("F 2  WISB\nF 20 2\n");
  ASSERT_EQ(InitialThread(), 0);
  EXPECT_EQ(skipped, "");
  EXPECT_EQ(contour, "h");  // once, in the last pass, on the bed-level change
  EXPECT_EQ(gFlagContour, 1);
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_EQ(loggfilBlocks(), 2);
}

TEST_F(RunScriptSediment, AnErrorEndsTheScriptAfterS) {
  writeCase("F 2  WISB\n");
  setupHooks.beforeStep = [](char letter) {
    if (letter == 'S') FlagErrorBreak = 1;  // as a failing computation leaves it
  };
  ASSERT_EQ(InitialThread(), 0);
  EXPECT_EQ(loggfilBlocks(), 0);  // B did not run
  EXPECT_EQ(contour, "");
  EXPECT_EQ(gFlagSedim, 0);
}

// F 37 1: S runs the transient sediment computation (K 1 steps), with the
// same end rules.
TEST_F(RunScriptSediment, TransientSedimentStepRuns) {
  writeCase("F 2  WIS\nF 37 1\nF 17 5.0\nK 1 40 1\n");
  ASSERT_EQ(InitialThread(), 0);
  EXPECT_EQ(skipped, "");
  EXPECT_EQ(contour, "h");
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_NE(readFile("boogie").find("\n ***** In morphology_tsc **********\n"), std::string::npos);
  EXPECT_NE(readFile("boogie").find("Time: 200.000000 seconds\n"), std::string::npos);
  EXPECT_TRUE(fileExists("bedfrac"));
  EXPECT_EQ(loggfilBlocks(), 0);  // the transient method keeps no bed-change log
}

}  // namespace
