// The run-script letter Q runs the water-quality components on the model the
// set-up left, through the routine the runner and the shell share.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

class RunScriptQ : public InTempDir {
 protected:
  void TearDown() override {
    setupHooks = SetupHooks{};
    FreeArrays();
    NoComponents = 0;
    BorderSourceNo = 0;
    InTempDir::TearDown();
  }
};

std::string skipped;

TEST_F(RunScriptQ, LetterQRunsComponents) {
  writeFile("control",
            "T quality channel\n"
            "F 2 Q\n"
            "F 50 1\n"
            "G 1 7 5 5 1\n"
            "G 3 0 25 50 75 100\n"
            "G 17 1 1 2 5 2 5 0 1.0\n"
            "W 1 40.0 1.0 1.0\n"
            "W 2 2 1 7\n"
            "K 2 0 1\n"
            "S 1 0.0002 0.02\n");
  std::string grid;
  char line[80];
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 5; ++j) {
      std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, 5.0 * (i - 1), 1.0 * (j - 1),
                    0.05 - 0.0025 * (i - 1));
      grid += line;
    }
  writeFile("koordina", grid);
  skipped.clear();
  setupHooks.notAvailable = [](char letter) { skipped += letter; };
  ASSERT_EQ(InitialThread(), 0);
  EXPECT_EQ(skipped, "");
  EXPECT_EQ(gFlagComp, 0);
  EXPECT_NE(readFile("boogie").find("Started components\n"), std::string::npos);
  EXPECT_EQ(FlagInitialized, 1);
  EXPECT_GT(comp[0][2][3][3], 0.0);  // the inflow concentration was carried in
}

}  // namespace
