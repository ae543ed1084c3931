// The command table of the main menu: every thread- or window-starting
// command against every busy flag, the refusals before the flags, the file
// commands on this thread, and the items this build leaves disabled.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/fakes/fake_platform.h"
#include "resources/main_menu.h"
#include "resources/monitor_dialog.h"
#include "shell/busy_flags.h"
#include "shell/main_window.h"
#include "shell/window_starts.h"
#include "store/model.h"
#include "tests/support/fixture.h"
#include "tests/support/stub_routines.h"

namespace {

using platform::MessageIcon;

std::string opened;  // the windows the stub starters opened, by name
// What the stub readVerify returns; anything but 0 stands for a "verify" file that could not be
// read.
int verifyResult = 0;

// Each stub only appends its name and a blank to `opened`, so a test sees which windows were asked
// for, how often and in what order.
WindowStarts stubWindows() {
  WindowStarts w{};
  w.editor = [] { opened += "editor "; };
  w.openGl2D = [] { opened += "gl2d "; };
  w.openGl3D = [] { opened += "gl3d "; };
  w.contour = [] { opened += "contour "; };
  w.colorMap = [] { opened += "colormap "; };
  w.map = [] { opened += "map "; };
  w.longProfile = [] { opened += "long "; };
  w.crossSection = [] { opened += "cross "; };
  w.verifyProfile = [] { opened += "vprofile "; };
  w.verifyMap = [] { opened += "vmap "; };
  w.animation = [] { opened += "anim "; };
  w.readVerify = [] { return verifyResult; };
  return w;
}

// Sends command ids to a real MainWindow through the fake platform's host. The tables of routines
// and windows are stubs, and what a command did is read from the boxes shown, the threads started,
// `opened`, stubTrace and the busy flags.
class MainCommands : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // Both tables are in place before the main window is created, because the menu disables the
    // items whose entry is null.
    routines = stubRoutines();
    windowStarts = stubWindows();
    fake_ = std::make_unique<platform::FakePlatform>();
    // A worker thread waits until runPending, which lets a test see the flag a command raises
    // before its routine has run and lowered it.
    fake_->threads.setDeferred(true);
    platform::openMonitor(resources::kMonitorDialog);
    hwndMain = platform::createWindow(
        platform::FrameSetup{" TORVU 1.4 ", resources::kMainMenu, {10, 270, 450, 60}, true},
        std::make_unique<MainWindow>());
    host_ = fake_->windows.find(" TORVU 1.4 ");
    nColors = 256;
    FlagTFS = FlagTSC = Flag2Dim = 0;
    // Without a component the water quality command would be refused by its own check before it
    // came to the busy flags.
    NoComponents = 1;
    opened.clear();
    stubTrace.clear();
    verifyResult = 0;
    clearFlags();
    gFlagInit = 1;
  }
  void TearDown() override {
    // Threads still waiting are run first, while the fake, the window and the stubs they use
    // exist. The built tables come back only after the fake has gone.
    fake_->threads.runPending();
    clearFlags();
    hwndMain = nullptr;
    fake_.reset();
    routines = builtRoutines();
    windowStarts = builtWindows();
    FlagTFS = FlagTSC = Flag2Dim = 0;
    NoComponents = 0;
    FreeArrays();
    InTempDir::TearDown();
  }
  void command(int id) { host_->command(id); }
  const std::vector<platform::ShownMessage> &boxes() const { return fake_->messageBoxes.shown(); }
  std::size_t threads() const { return fake_->threads.stacks().size(); }

  std::unique_ptr<platform::FakePlatform> fake_;
  platform::FakeHost *host_ = nullptr;
};

constexpr const char *kBlockedText =
    "The model you are trying to start is currently blocked by another process";

// The flag a test sets before the command: i is gFlagInit 0; f s c r w x e
// are flow, sediment, components, read, write result, write xcyc, editor;
// o is the command's own window flag.
std::atomic<int> *stateFlag(char state, std::atomic<int> *own) {
  switch (state) {
    case 'f': return &gFlagFlow;
    case 's': return &gFlagSedim;
    case 'c': return &gFlagComp;
    case 'r': return &gFlagRead;
    case 'w': return &gFlagWriteR;
    case 'x': return &gFlagWriteX;
    case 'e': return &gFlagEdit;
    case 'o': return own;
    // '-' (nothing busy) and 'i' end here. They have no flag to raise; for 'i' the caller sets
    // gFlagInit to 0 instead.
    default: return nullptr;
  }
}

// Runs 19 commands against 10 states, each from cleared flags. A round either ends in the blocked
// box with nothing started, or in the command's own flag raised and one window or one thread
// started.
TEST_F(MainCommands, EachStartingCommandAgainstEachBusyFlag) {
  struct Case {
    int id;
    std::atomic<int> *raised;  // null: the command raises none of its own
    // Example: "isfr" for 109 means refused before the set-up and while sediment, flow or reading
    // is busy, but started while components, writing or the editor are.
    const char *refusedBy;     // the states giving the blocked box
    const char *program;       // status text; null: a window opens, no text
    const char *message;
    const char *opens;         // the window; null: a worker thread starts
  } cases[] = {
      {5380, &gFlagRead, "irf", " Reading result file ", nullptr, nullptr},
      {5381, &gFlagWriteR, "iwr", " WriteRes             ", " writing result file ", nullptr},
      {1122, &gFlagRead, "irf", " Reading xcyc file ", nullptr, nullptr},
      {600, &gFlagWriteX, "ix", " Writing xcyc file ", nullptr, nullptr},
      {5442, &gFlagFlow, "ifsr", " Water flow calculation ", nullptr, nullptr},
      {5445, &gFlagFlow, "ifsr", " Water flow calculation ", nullptr, nullptr},
      {109, &gFlagSedim, "isfr", " Suspended Sediments ", nullptr, nullptr},
      {1124, &gFlagComp, "isfrc", " Components ", nullptr, nullptr},
      {5410, &gFlagEdit, "ir", nullptr, nullptr, "editor "},
      {1121, &gFlagVectorColorMap, "io", nullptr, nullptr, "gl2d "},
      {108, &gFlagVectorColorMap3D, "io", nullptr, nullptr, "gl3d "},
      {9121, &gFlagContour, "io", nullptr, nullptr, "contour "},
      {1120, &gFlagColorMap, "io", nullptr, nullptr, "colormap "},
      {106, &gFlagMap, "io", nullptr, nullptr, "map "},
      {107, &gFlagLong, "io", nullptr, nullptr, "long "},
      {301, &gFlagCross, "io", nullptr, nullptr, "cross "},
      {9122, &gFlagVerifyProfile, "io", nullptr, nullptr, "vprofile "},
      {9123, &gFlagVerifyMap, "io", nullptr, nullptr, "vmap "},
      {105, &gFlagAnim, "io", nullptr, nullptr, "anim "},
  };
  for (const Case &c : cases)
    for (char state : std::string("-ifscrwxeo")) {
      // A command that starts a thread raises one of the lettered flags, so its own flag is
      // already covered by that letter.
      if (state == 'o' && c.opens == nullptr) continue;
      // For 5410 both letters mean the editor's own flag, and a second editor gives neither a box
      // nor a window, so it fits neither branch below.
      if ((state == 'e' || state == 'o') && c.id == 5410) continue;  // a second editor: below
      SCOPED_TRACE(testing::Message() << c.id << " with state " << state);
      clearFlags();
      gFlagInit = state == 'i' ? 0 : 1;
      if (std::atomic<int> *f = stateFlag(state, c.raised)) *f = 1;
      // The text "before" marks what the command has not touched: a refusal must leave the program
      // line as it was, and most starts leave the message line alone.
      setStatus(mc_program, "before");
      setStatus(mc_message, "before");
      show();
      const std::size_t boxesBefore = boxes().size(), threadsBefore = threads();
      opened.clear();
      command(c.id);
      // '-' is in no list, so with nothing busy every command has to start.
      const bool refused = std::string(c.refusedBy).find(state) != std::string::npos;
      if (refused) {
        ASSERT_EQ(boxes().size(), boxesBefore + 1);
        EXPECT_EQ(boxes().back().text, kBlockedText);
        EXPECT_EQ(boxes().back().title, "Information message");
        EXPECT_EQ(boxes().back().icon, MessageIcon::Error);
        EXPECT_EQ(boxes().back().owner, hwndMain);
        EXPECT_EQ(threads(), threadsBefore);
        EXPECT_EQ(opened, "");
        // If the state is the command's own flag, the test raised it and it stays 1. In the other
        // cases a refused command must not leave its flag up, or it would block itself from then
        // on.
        if (c.raised != stateFlag(state, c.raised)) {
          EXPECT_EQ(*c.raised, 0);
        }
        EXPECT_EQ(fake_->dialogs.monitorText(212), "before");
        continue;
      }
      EXPECT_EQ(boxes().size(), boxesBefore);
      // The flag is up as soon as the command returns, though the thread has not run yet. A second
      // command given in between is therefore refused.
      EXPECT_EQ(*c.raised, 1);
      if (c.opens != nullptr) {
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(threads(), threadsBefore);
        continue;
      }
      ASSERT_EQ(threads(), threadsBefore + 1);
      EXPECT_EQ(fake_->threads.stacks().back(), 16384u);
      EXPECT_EQ(fake_->dialogs.monitorText(212), c.program);
      EXPECT_EQ(fake_->dialogs.monitorText(214), c.message ? c.message : "before");
      // The thread runs its routine and leaves every flag down but the state's.
      fake_->threads.runPending();
      EXPECT_EQ(*c.raised, 0);
    }
}

TEST_F(MainCommands, WorkerThreadsRunTheirRoutines) {
  // The letter in parentheses is the busy flag that was up while the routine ran. Command 109 runs
  // five routines in this order under the one sediment flag.
  const std::map<int, std::string> traces = {
      {5380, "R(r)"}, {5381, "M(w)"},     {1122, "X(r)"}, {600, "x(x)"},
      {5442, "W(f)"}, {5445, "D(f)"},     {1124, "Q(c)"},
      {109, "1(s) 2(s) 3(s) 4(s) S(s)"},
  };
  for (const auto &[id, trace] : traces) {
    stubTrace.clear();
    command(id);
    fake_->threads.runPending();
    EXPECT_EQ(stubTrace, trace) << id;
    EXPECT_EQ(flagsUp(), "") << id;
  }
}

TEST_F(MainCommands, TheFlowCommandsSwitchTheBranchOnlyWhenAccepted) {
  Flag2Dim = 0;
  gFlagFlow = 1;  // a three-dimensional computation runs
  // Flag2Dim selects the branch of the flow computation, so a refused command must not switch it
  // while another computation is running.
  command(5445);
  EXPECT_EQ(Flag2Dim, 0);
  gFlagFlow = 0;
  command(5445);
  EXPECT_EQ(Flag2Dim, 1);
  // Until the thread has run, gFlagFlow is still up and would refuse the next command, whatever
  // gFlagSedim says.
  fake_->threads.runPending();
  gFlagSedim = 1;
  command(5442);
  EXPECT_EQ(Flag2Dim, 1);
  gFlagSedim = 0;
  command(5442);
  EXPECT_EQ(Flag2Dim, 0);
  fake_->threads.runPending();
  // Only the two accepted commands ran: the depth-averaged routine first, then the
  // three-dimensional one.
  EXPECT_EQ(stubTrace, "D(f) W(f)");
}

TEST_F(MainCommands, ARefusedTimeSeriesStopsTheComputationCommands) {
  writeFile("timei", "O -1 1 p 2 2 2\n");
  plainStore(5, 5, 5, 1);
  NoComponents = 1;
  // The file holds a record that the reader refuses. The sediment and component commands read it
  // if either flag is set, the flow command for FlagTFS alone, and the depth-averaged flow not at
  // all.
  struct Case {
    int id;
    int tfs, tsc;
    const char *text;  // the error box; null: the command starts
  } cases[] = {
      {5442, 1, 0, "Error in reading timei file, see boogie file for error message"},
      {5442, 0, 1, nullptr},  // the flow command reads "timei" for FlagTFS only
      {5445, 1, 0, nullptr},  // the depth-averaged flow does not read "timei"
      {109, 1, 0, "Error in reading timei file, see boogie file for error message"},
      {109, 0, 1, "Error in reading timei file, see boogie file for error message"},
      {1124, 1, 0, "Error in reading timei file"},
      {1124, 0, 1, "Error in reading timei file"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    FlagTFS = c.tfs;
    FlagTSC = c.tsc;
    const std::size_t boxesBefore = boxes().size(), threadsBefore = threads();
    command(c.id);
    if (c.text == nullptr) {
      EXPECT_EQ(boxes().size(), boxesBefore);
      EXPECT_EQ(threads(), threadsBefore + 1);
      fake_->threads.runPending();
      continue;
    }
    ASSERT_EQ(boxes().size(), boxesBefore + 1);
    EXPECT_EQ(boxes().back().text, c.text);
    EXPECT_EQ(boxes().back().title, "Error message");
    EXPECT_EQ(boxes().back().icon, MessageIcon::None);
    EXPECT_EQ(threads(), threadsBefore);
    // The refusal leaves no busy flag up, so the command can be given again once the file is put
    // right.
    EXPECT_EQ(flagsUp(), "");
  }
}

TEST_F(MainCommands, AFailedAllocationStopsTheComputationCommands) {
  plainStore(5, 5, 5, 1);
  NoComponents = 1;
  FlagTFS = 1;
  // This limit makes the allocation fail, and -1 lifts it again for later tests. FlagTFS asks for
  // a time series as well, yet each command stops at the allocation with a single box.
  qzallocMemoryLimit = 1;
  for (int id : {5442, 5445, 109, 1124}) {
    const std::size_t boxesBefore = boxes().size();
    command(id);
    ASSERT_EQ(boxes().size(), boxesBefore + 1) << id;
    EXPECT_EQ(boxes().back().text, "Error in allocation of memory") << id;
    EXPECT_EQ(boxes().back().title, "Error message");
    EXPECT_EQ(flagsUp(), "") << id;
  }
  qzallocMemoryLimit = -1;
  EXPECT_EQ(threads(), 0u);
}

TEST_F(MainCommands, RefusalsBeforeTheBusyFlags) {
  nColors = 254;
  for (int id : {1121, 108}) {
    command(id);
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().text, "OpenGL graphics requires 256 colors or more");
    EXPECT_EQ(boxes().back().title, "Information message");
    EXPECT_EQ(boxes().back().icon, MessageIcon::Error);
  }
  // 254 colours are refused and 255 are let through. The box count stays at the two from the loop
  // above.
  nColors = 255;
  command(1121);
  EXPECT_EQ(opened, "gl2d ");
  EXPECT_EQ(boxes().size(), 2u);

  NoComponents = 0;
  command(1124);
  EXPECT_EQ(boxes().back().text,
            "Water quality parameters are not specified in the 'control' file");
  EXPECT_EQ(boxes().back().title, "Error message");
  EXPECT_EQ(boxes().back().icon, MessageIcon::Error);
  EXPECT_EQ(gFlagComp, 0);

  verifyResult = 1;
  opened.clear();
  for (int id : {9122, 9123}) command(id);
  EXPECT_EQ(boxes().back().text, "An error occured during reading of the 'verify' file");
  EXPECT_EQ(boxes().back().title, "Error message");
  EXPECT_EQ(boxes().back().icon, MessageIcon::Error);
  // Two boxes for the colours, one for the components and two for "verify".
  EXPECT_EQ(boxes().size(), 5u);
  EXPECT_EQ(opened, "");
  EXPECT_EQ(gFlagVerifyProfile + gFlagVerifyMap, 0);
  EXPECT_EQ(threads(), 0u);
}

TEST_F(MainCommands, TheParameterDialogsRunOwnedByTheMainWindow) {
  for (int id : {5409, 5412, 5400}) command(id);
  // The dialogs appear in the order of the commands: 5409 opens 5000, 5412 opens 6000 and 5400
  // opens 6100.
  ASSERT_EQ(fake_->dialogs.shown().size(), 3u);
  EXPECT_EQ(fake_->dialogs.shown()[0].dialog, 5000);
  EXPECT_EQ(fake_->dialogs.shown()[1].dialog, 6000);
  EXPECT_EQ(fake_->dialogs.shown()[2].dialog, 6100);
  for (const platform::ShownDialog &d : fake_->dialogs.shown()) EXPECT_EQ(d.owner, hwndMain);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(MainCommands, TheBuiltWindowsOpenWithTheirFlag) {
  plainStore(5, 5, 5, 1);  // the model the view shows
  ASSERT_EQ(qzalloc(), 0);
  // The main window already exists, and still opens the built windows from here on: a command
  // looks in the table when it is given, not when the window is made.
  windowStarts = builtWindows();
  command(1121);
  platform::FakeHost *view = fake_->windows.find(" TORVU OpenGL 2D ");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(gFlagVectorColorMap, 1);
  command(1121);
  EXPECT_EQ(boxes().back().text, kBlockedText);
  view->closeWindow();
  EXPECT_EQ(gFlagVectorColorMap, 0);

  // The count before the command is also the index of the next window, which is how the map window
  // is reached without its title.
  const std::size_t windows = fake_->windows.count();
  command(106);
  ASSERT_EQ(fake_->windows.count(), windows + 1);
  EXPECT_EQ(gFlagMap, 1);
  fake_->windows.window(windows).closeWindow();
  EXPECT_EQ(gFlagMap, 0);

  struct Plot {
    int id;
    std::atomic<int> *flag;
    const char *title;
  };
  // One profile: a P record, then a line of three values. The faulty file further down has only
  // two values on that line.
  writeFile("verify", "P 12 13 1\n0.5 0.2 0.0\n");  // read before the verification windows
  for (const Plot &p : {Plot{1120, &gFlagColorMap, " ColorMap Graphics "},
                        Plot{301, &gFlagCross, " Cross-section "},
                        Plot{9121, &gFlagContour, " Contour map "},
                        Plot{107, &gFlagLong, " Longitudinal "},
                        Plot{9122, &gFlagVerifyProfile, " VerifyProfile "},
                        Plot{9123, &gFlagVerifyMap, " VerifyMap Graphics "}}) {
    command(p.id);
    platform::FakeHost *w = fake_->windows.find(p.title);
    ASSERT_NE(w, nullptr) << p.id;
    EXPECT_EQ(*p.flag, 1);
    w->closeWindow();
    EXPECT_EQ(*p.flag, 0);
  }

  EXPECT_EQ(NoVerifyProfiles, 1);

  // A "verify" that does not read: the box, no window, the tables kept.
  writeFile("verify", "P 12 13 1\n0.5 0.2\n");
  const std::size_t before = fake_->windows.count();
  for (int id : {9122, 9123}) {
    command(id);
    EXPECT_EQ(boxes().back().text, "An error occured during reading of the 'verify' file");
  }
  EXPECT_EQ(fake_->windows.count(), before);
  EXPECT_EQ(gFlagVerifyProfile + gFlagVerifyMap, 0);
  // The second number of the P record read earlier is still there after the failed reads.
  EXPECT_EQ(VerifyXY[0][1], 13.0);
  NoVerifyProfiles = 0;

  command(105);
  platform::FakeHost *animation = fake_->windows.find(" Animation window ");
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(gFlagAnim, 1);
  EXPECT_TRUE(animation->fakeMenu().has(501));
  command(105);
  EXPECT_EQ(boxes().back().text, kBlockedText);
  animation->closeWindow();
  EXPECT_EQ(gFlagAnim, 0);
}

TEST_F(MainCommands, ASecondGridEditorDoesNothing) {
  command(5410);
  command(5410);
  // Unlike the other windows, the editor ignores a second command without showing the blocked box.
  EXPECT_EQ(opened, "editor ");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(MainCommands, FileCommandsOnThisThread) {
  // Before the set-up: nothing is written or read.
  gFlagInit = 0;
  // Before the set-up these commands are dropped silently, with no box to say so.
  for (int id : {5378, 5379, 5393, 5394}) command(id);
  EXPECT_FALSE(fileExists("control.new"));
  EXPECT_FALSE(fileExists("koordina.new"));
  EXPECT_FALSE(fileExists("conres"));
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(threads(), 0u);

  // 5379 writes the grid once it exists, whatever gFlagInit says.
  plainStore(4, 4, 4, 1);
  ASSERT_EQ(qzalloc(), 0);
  FlagRoof = 1;
  command(5379);
  // The first line is 31 characters long with its newline, so the comparison also shows that
  // nothing follows the third value when FlagRoof is 1.
  EXPECT_EQ(readFile("koordina.new").substr(0, 31), "1 1 0.000000 0.000000 0.000000\n");
  gFlagInit = 1;
  command(5378);
  EXPECT_TRUE(fileExists("control.new"));
  command(5393);
  EXPECT_TRUE(fileExists("conres"));
  EXPECT_EQ(threads(), 0u);
}

TEST_F(MainCommands, PorosityAndHelpBoxes) {
  command(7223);  // no grid: the porosity file cannot be made
  // Both boxes come from the one command: the notice that work has begun, then its result.
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0].text, "Have started to make porosity file.\nPlease wait for next dialog box");
  EXPECT_EQ(boxes()[1].text,
            "An error occured during porosity file making, see file 'boogie.por' ");
  command(5632);
  ASSERT_EQ(boxes().size(), 3u);
  EXPECT_EQ(boxes()[2].text,
            "Direct on-line help is not implemented.\nStart the online manual (torvu.inf)\n"
            "at the command prompt by the OS/2 command:\n'view torvu.inf <CR>'");
  for (const platform::ShownMessage &box : boxes()) {
    EXPECT_EQ(box.title, "Information message");
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(box.owner, hwndMain);
  }
}

TEST_F(MainCommands, ItemsOfRoutinesAndWindowsTheBuildLacksAreDisabled) {
  routines.waterSolve2D = nullptr;
  routines.morphology = nullptr;
  windowStarts = WindowStarts{};
  // A second window is made because the first got its menu in SetUp, when the tables were still
  // full.
  platform::createWindow(platform::FrameSetup{"second", resources::kMainMenu, {}, false},
                         std::make_unique<MainWindow>());
  const platform::FakeMenu &menu = fake_->windows.find("second")->fakeMenu();
  // 5445 and 109 lost their routines and the others their window starters. 5442 and 1124, whose
  // routines are still set, stay enabled below.
  for (int id : {5445, 109, 5410, 1121, 108, 9121, 1120, 106, 107, 301, 9122, 9123, 105})
    EXPECT_FALSE(menu.enabled(id)) << id;
  for (int id : {5378, 5379, 5380, 5381, 5394, 5393, 1122, 600, 7223, 5442, 1124, 5632})
    EXPECT_TRUE(menu.enabled(id)) << id;
  // A command that reaches the window anyway does nothing.
  command(5445);
  command(109);
  command(9121);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(threads(), 0u);
  EXPECT_EQ(flagsUp(), "");
}

}  // namespace
