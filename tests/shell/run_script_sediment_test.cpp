// The run-script letters I, S and B on a small channel, through the routine
// the runner and the shell share, with the end rules of step S.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/support/fixture.h"
#include "tests/support/sediment_channel.h"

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
  // The small sediment channel of tests/support.
  static void writeCase(const std::string &extra) { writeSedimentChannel(extra); }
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
