// The run script on stub computations: the order of the steps over the
// passes, the busy flags up during each step only, the ends after S, the
// contour map after the last pass, and the wait for a user's activity.
#include <gtest/gtest.h>

#include <string>

#include "shell/busy_flags.h"
#include "shell/model_routines.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"
#include "tests/support/stub_routines.h"

namespace {

int contourOpens = 0;
char graphAtOpen = 0;
double ***someConc[1];  // stands in for allocated sediment arrays

class Script : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    saved_ = routines;
    savedConc_ = conc;
    routines = stubRoutines();
    setupHooks = SetupHooks{};
    setupHooks.openContour = [] {
      ++contourOpens;
      graphAtOpen = graph;
    };
    stubTrace.clear();
    contourOpens = 0;
    graphAtOpen = 0;
    conc = someConc;
    gFlagInit = 1;
    FlagRoof = 1;
    FlagTSC = 0;
    Flag2Dim = 0;
    FlagErrorBreak = 0;
    graph = 'u';
  }
  void TearDown() override {
    routines = saved_;
    conc = savedConc_;
    setupHooks = SetupHooks{};
    clearFlags();
    FlagErrorBreak = 0;
    InTempDir::TearDown();
  }
  void script(const char *letters, int passes) {
    std::snprintf(run, sizeof run, "%s", letters);
    IterF2 = passes;
    RunScript();
  }

 private:
  ModelRoutines saved_;
  double ****savedConc_;
};

TEST_F(Script, TwoPassesOfFlowResultAndBedChangeOpenTheContourMapOnce) {
  script(" WMS", 2);
  EXPECT_EQ(stubTrace, "W(f) M(w) S(s) W(f) M(w) S(s)");
  EXPECT_EQ(flagsUp(), "");
  EXPECT_EQ(contourOpens, 1);
  EXPECT_EQ(graphAtOpen, 'h');
  EXPECT_EQ(gFlagContour, 1);  // the window clears it when it closes
}

TEST_F(Script, AnOpenContourMapIsNotOpenedAgain) {
  gFlagContour = 1;
  script(" WMS", 2);
  EXPECT_EQ(stubTrace, "W(f) M(w) S(s) W(f) M(w) S(s)");
  EXPECT_EQ(contourOpens, 0);
  EXPECT_EQ(graph, 'u');
}

TEST_F(Script, LettersAndTheirConditions) {
  struct Case {
    const char *run;
    int passes;
    int roof, tsc, twoDim;
    const char *stubTrace;
  } cases[] = {
      {" R", 3, 1, 0, 0, "R(r) R(r)"},                  // R in passes 1 and 2 only
      {" V", 2, 0, 0, 0, ""},                           // closed top: V does nothing
      {" V", 2, 1, 0, 0, "V V"},                        // free surface: initial again
      {" IS", 1, 1, 1, 0, "1(s) 2(s) 3(s) 4(s) T(s)"},  // transient sediment
      {" W", 1, 1, 0, 1, "D(f)"},                       // depth-averaged model
      {" DQXB", 1, 1, 0, 0, "D(f) Q(c) X B"},
      {"wms 12 %S", 1, 1, 0, 0, "S(s)"},  // lower case, digits and others are ignored
  };
  for (const Case &c : cases) {
    stubTrace.clear();
    FlagRoof = c.roof;
    FlagTSC = c.tsc;
    Flag2Dim = c.twoDim;
    script(c.run, c.passes);
    EXPECT_EQ(stubTrace, c.stubTrace) << '"' << c.run << '"';
    EXPECT_EQ(flagsUp(), "") << c.run;
  }
}

TEST_F(Script, ABedChangeStepThatFailsOrFindsNoSedimentArraysEndsTheScript) {
  script(" SW", 2);  // the stub leaves FlagErrorBreak 0: both passes run
  EXPECT_EQ(stubTrace, "S(s) W(f) S(s) W(f)");
  EXPECT_EQ(contourOpens, 1);

  stubTrace.clear();
  contourOpens = 0;
  gFlagContour = 0;
  routines.morphology = [] { noteStub('S'), gFlagSedim = 0, FlagErrorBreak = 1; };
  script(" SW", 2);
  EXPECT_EQ(stubTrace, "S(s)");
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_EQ(contourOpens, 0);

  stubTrace.clear();
  FlagErrorBreak = 0;
  routines.morphology = [] { noteStub('S'); };  // leaves its flag up: the script clears it
  conc = nullptr;
  script(" SW", 2);
  EXPECT_EQ(stubTrace, "S(s)");
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_EQ(contourOpens, 0);
}

TEST_F(Script, StepsTheBuildDoesNotHoldAreReported) {
  static std::string missing;
  missing.clear();
  setupHooks.notAvailable = [](char letter) { missing += letter; };
  routines.waterSolve2D = nullptr;
  routines.morphology = nullptr;
  routines.suspinit = nullptr;
  routines.bedchange = nullptr;
  script(" DISBM", 1);
  EXPECT_EQ(missing, "DISB");
  EXPECT_EQ(stubTrace, "M(w)");
  EXPECT_EQ(flagsUp(), "");
}

// A user-started activity holding a flag that refuses the step: the step
// waits, and its own flag stays down, until the activity has ended.
TEST_F(Script, AStepWaitsWhileAUserActivityHoldsAConflictingFlag) {
  struct Case {
    const char *run;
    std::atomic<int> *userFlag;
    const char *stubTrace;
  } cases[] = {
      {" W", &gFlagRead, "W(f)"},  {" W", &gFlagSedim, "W(f)"}, {" S", &gFlagFlow, "S(s)"},
      {" M", &gFlagRead, "M(w)"},  {" Q", &gFlagComp, "Q(c)"},  {" R", &gFlagFlow, "R(r)"},
      {" X", &gFlagRead, "X"},     {" V", &gFlagFlow, "V"},     {" B", &gFlagSedim, "B"},
  };
  static std::atomic<int> *user;
  static int waits;
  static std::string upWhileWaiting;
  for (const Case &c : cases) {
    stubTrace.clear();
    user = c.userFlag;
    waits = 0;
    {
      const auto hold = holdFlags();
      raiseHeld(*user);  // as a menu command raises it
    }
    setupHooks.waitWhileBusy = [](char) {
      upWhileWaiting = flagsUp();
      if (++waits == 3) release(*user);  // the user's thread ends
    };
    script(c.run, 1);
    EXPECT_EQ(waits, 3) << c.run;
    EXPECT_EQ(upWhileWaiting.size(), 1u) << c.run << ": only the user's flag is up";
    EXPECT_EQ(stubTrace, c.stubTrace) << c.run;
  }
}

// What the user switched while a step waited holds when the step runs: an
// accepted "M~BFlow-2D" sets Flag2Dim, the sediment dialog's TSC box FlagTSC.
TEST_F(Script, AStepThatWaitedRunsWhatTheSettingsSayWhenItStarts) {
  struct Case {
    const char *run;
    std::atomic<int> *userFlag;
    int *setting;
    const char *stubTrace;
  } cases[] = {
      {" W", &gFlagFlow, &Flag2Dim, "D(f)"},
      {" S", &gFlagSedim, &FlagTSC, "T(s)"},
  };
  static std::atomic<int> *user;
  static int *setting;
  for (const Case &c : cases) {
    stubTrace.clear();
    Flag2Dim = FlagTSC = 0;
    user = c.userFlag;
    setting = c.setting;
    {
      const auto hold = holdFlags();
      raiseHeld(*user);
    }
    setupHooks.waitWhileBusy = [](char) {
      *setting = 1;
      release(*user);
    };
    script(c.run, 1);
    EXPECT_EQ(stubTrace, c.stubTrace) << c.run;
    EXPECT_EQ(flagsUp(), "") << c.run;
  }
  Flag2Dim = FlagTSC = 0;
}

TEST_F(Script, StepsWithoutAConflictDoNotWait) {
  static int waits = 0;
  setupHooks.waitWhileBusy = [](char) { ++waits; };
  gFlagWriteX = 1;  // writing xcyc refuses none of them
  gFlagContour = 1;
  script(" WMQRSX", 1);
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(stubTrace, "W(fx) M(wx) Q(cx) R(rx) S(sx) X(x)");
}

// A flag the routine has cleared stays held until the step ends, so a menu
// command cannot start a second computation in between.
TEST_F(Script, AFlagStaysHeldUntilTheStepHasEnded) {
  static bool refusedAfterClear = false;
  routines.waterSolve = [] {
    gFlagFlow = 0;
    const auto hold = holdFlags();
    refusedAfterClear = refused(flowGuard());
  };
  script(" W", 1);
  EXPECT_TRUE(refusedAfterClear);
  EXPECT_TRUE(claim(flowGuard()));
}

class SetupThread : public InTempDir {
 protected:
  void TearDown() override {
    routines = builtRoutines();
    setupHooks = SetupHooks{};
    gFlagInit = 0;
    FreeArrays();
    InTempDir::TearDown();
  }
};

TEST_F(SetupThread, ARefusedTimeSeriesLeavesTheModelReadyAndRunsNoStep) {
  writeChannelCase("F 2 WMS\nF 36 1\n");
  writeFile("timei", "O -1 1 p 2 2 2\n");
  routines = stubRoutines();
  stubTrace.clear();
  EXPECT_NE(InitialThread(), 0);
  EXPECT_EQ(gFlagInit, 1);
  EXPECT_EQ(stubTrace, "");
}

}  // namespace
