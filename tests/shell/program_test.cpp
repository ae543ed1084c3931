// The program's start and end: flags cleared, the start-up before the
// monitor and the main window, the main frame, the colour count, and the
// status 1 after the main window is closed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/fakes/fake_platform.h"
#include "resources/main_menu.h"
#include "shell/busy_flags.h"
#include "shell/main_window.h"
#include "shell/model_routines.h"
#include "shell/program.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"
#include "tests/support/stub_routines.h"

namespace {

class Program : public InTempDir {
 protected:
  void TearDown() override {
    routines = builtRoutines();
    setupHooks = SetupHooks{};
    FlagStart = 0;
    clearFlags();
    FreeArrays();
    InTempDir::TearDown();
  }
};

TEST_F(Program, StartsSetsUpAndEndsWithOneWhenTheMainWindowCloses) {
  writeChannelCase("F 2 WM\n");
  platform::FakePlatform fake;
  fake.threads.setDeferred(true);
  fake.screen.colors = 65536;
  routines = stubRoutines();
  stubTrace.clear();
  gFlagFlow = 1;  // left from nothing: the program starts with every flag down
  gFlagContour = 1;
  FlagGridChange = 1;

  int loops = 0;
  const int status = torvuMain([&] {
    ++loops;
    EXPECT_EQ(gFlagFlow + gFlagContour + FlagGridChange, 0);
    EXPECT_EQ(FlagStart, 1);
    // The set-up thread was started before the monitor and the main window.
    ASSERT_EQ(fake.threads.stacks().size(), 1u);
    EXPECT_EQ(fake.dialogs.monitorId(), 200);
    EXPECT_EQ(fake.dialogs.monitorText(9201), "        Residuals:   ");
    EXPECT_EQ(fake.dialogs.monitorText(5104), " 0.00e+00");
    ASSERT_EQ(fake.windows.count(), 1u);
    platform::FakeHost &main = fake.windows.window(0);
    EXPECT_EQ(hwndMain, &main);
    EXPECT_EQ(main.setup().title, " TORVU 1.4 ");
    EXPECT_TRUE(main.setup().main);
    EXPECT_EQ(main.setup().menu.data(), resources::kMainMenu);
    EXPECT_EQ(main.setup().place.x, 10);
    EXPECT_EQ(main.setup().place.y, 270);
    EXPECT_EQ(main.setup().place.cx, 450);
    EXPECT_EQ(main.setup().place.cy, 60);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(main.title(), std::strlen(cwd) < 40 ? std::string(cwd) : " TORVU 1.4 ");
    EXPECT_EQ(nColors, 65536);

    // Before the set-up the computations are refused; then the script runs.
    main.command(5442);
    ASSERT_EQ(fake.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(fake.messageBoxes.shown()[0].owner, &main);
    fake.threads.runPending();
    EXPECT_EQ(gFlagInit, 1);
    EXPECT_EQ(stubTrace, "W(f) M(w)");
    EXPECT_NE(fake.dialogs.monitorText(214), "");

    main.closeWindow();
    EXPECT_TRUE(fake.windows.quitRequested());
  });
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(hwndMain, nullptr);
}

}  // namespace
