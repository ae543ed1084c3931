// The grid editor's long work: "koordina" written and the model set up again
// on a worker under the busy flags, the generators on a worker, and the bed
// interpolation started on its own thread and stopped when the editor closes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "grideditor/bed_interpolation.h"
#include "grideditor/grid_generators.h"
#include "shell/busy_flags.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/grideditor/editor_case.h"
#include "tests/support/channel_case.h"

namespace {

// The channel case of 21 x 11 x 6 lines set up as the set-up thread does.
class EditorSetup : public EditorCase {
 protected:
  void SetUp() override {
    EditorCase::SetUp();
    // The case files have to be on disk before InitialSetup(), which sets the model up from them.
    writeChannelCase("");
    InitialSetup();
  }
  void TearDown() override {
    // Several tests end with a claim still held, for example on readResultGuard(). Clearing the
    // flags here keeps such a claim from blocking the next test.
    clearFlags();
    EditorCase::TearDown();
  }
  // Compares the first occurrence of each text. A text that is missing gives false, so npos is
  // never taken for a late position.
  static bool before(const std::string &text, const char *first, const char *second) {
    const auto a = text.find(first), b = text.find(second);
    return a != std::string::npos && b != std::string::npos && a < b;
  }
};

TEST_F(EditorSetup, AnUntouchedGridIsWrittenAsItWasReadAndTheModelSetUpAgain) {
  // Both files go first, so whatever is read from them below was written by this run.
  std::remove("koordina");
  std::remove("boogie");
  platform::FakeHost &w = open();
  const int repaints = w.repaints();
  // Deferred work waits for runPending(). That leaves a gap between the command and the worker in
  // which gFlagInit can be cleared, so the 1 expected later can only come from the worker.
  fake.threads.setDeferred(true);
  w.command(7226);
  gFlagInit = 0;  // the set-up sets it again
  fake.threads.runPending();
  w.pump();
  EXPECT_EQ(readFile("koordina"), channelNodes(21, 11));
  EXPECT_EQ(gFlagInit, 1);
  EXPECT_EQ(gFlagRead, 0);
  const std::string log = readFile("boogie");
  EXPECT_TRUE(before(log, " In kread ", "Relaxation:")) << log;  // kread ... startup
  // The multi-block maps are those of the first set-up.
  EXPECT_EQ(log.find("Multi-block initiation"), std::string::npos);
  EXPECT_GT(w.repaints(), repaints);
  EXPECT_TRUE(boxes().empty());
  // One worker does the whole job: no further thread was started along the way.
  EXPECT_EQ(fake.threads.stacks().size(), 1u);
}

TEST_F(EditorSetup, AMovedNodeGoesIntoTheModel) {
  platform::FakeHost &w = open();
  // Node (4, 5) goes from x = 15.0 to 15.5. The file line holds i, j, x and y, so the same 15.5
  // must appear there and again in the model after the set-up.
  xval[4][5] += 0.5;
  // Threads are not deferred here, so the worker has finished when command() returns and the
  // results can be checked at once.
  w.command(7226);
  EXPECT_NE(readFile("koordina").find("4 5 15.500000 4.000000"), std::string::npos);
  EXPECT_EQ(xval[4][5], 15.5);
  EXPECT_GT(m_armap[4][5], 0.0);
}

TEST_F(EditorSetup, TheEditorWaitsForTheSetUpAndPaintsWhenItHasEnded) {
  platform::FakeHost &w = open();
  fake.threads.setDeferred(true);
  w.command(7226);
  EXPECT_EQ(gFlagRead, 1);  // the model is being read: the main menu waits
  // The pending set-up holds the flow claim as well as gFlagRead, so no computation can start on a
  // model that is about to be replaced.
  EXPECT_FALSE(claim(flowGuard()));
  gFlagInit = 0;  // the set-up sets it again
  const int repaints = w.repaints();
  const double movey = editor().view.e_movey;
  // A view command, a key, a second set-up and a click all arrive while the worker is pending.
  // None may move the view or paint, and runPending() returning 1 shows that the second 7226
  // started no other worker.
  w.command(405);
  w.key(platform::Key::Up);
  w.command(7226);
  click(10, 10);
  EXPECT_EQ(editor().view.e_movey, movey);
  EXPECT_EQ(w.repaints(), repaints);
  EXPECT_EQ(fake.threads.runPending(), 1);
  // The flags, the claim and the paint are checked only after the pump, which lets the window take
  // up the end of the worker.
  w.pump();
  EXPECT_EQ(gFlagRead, 0);
  EXPECT_EQ(gFlagInit, 1);
  EXPECT_TRUE(claim(flowGuard()));  // released
  release(gFlagFlow);
  EXPECT_EQ(w.repaints(), repaints + 1);
  // The same command that was ignored above works again, so the editor has stopped waiting.
  w.command(405);
  EXPECT_NE(editor().view.e_movey, movey);
}

TEST_F(EditorSetup, ARunningComputationOrReadingRefusesItWithTheBlockedBox) {
  writeFile("koordina", "kept\n");
  writeFile("boogie", "kept\n");
  for (std::atomic<int> *flag : {&gFlagFlow, &gFlagSedim, &gFlagComp, &gFlagRead}) {
    *flag = 1;
    open().command(7226);
    *flag = 0;
    // Each round opens and closes its own editor, so every flag is tried against a fresh window.
    window().closeWindow();
  }
  // A flow step of the run script whose driver has cleared its flag still
  // holds it until the step ends.
  ASSERT_TRUE(claim(flowGuard()));
  // The flag now reads 0 while the claim is still held. A test of the flag's value alone would let
  // the set-up through.
  gFlagFlow = 0;
  open().command(7226);
  release(gFlagFlow);
  // Four boxes come from the flags in the loop and the fifth from the held claim.
  EXPECT_EQ(boxes(),
            std::vector<std::string>(5, "Information message: The model you are trying to start is "
                                        "currently blocked by another process"));
  EXPECT_EQ(fake.messageBoxes.shown()[0].icon, platform::MessageIcon::Error);
  // The refusal comes before any writing, so both files keep their old text.
  EXPECT_EQ(readFile("koordina"), "kept\n");
  EXPECT_EQ(readFile("boogie"), "kept\n");
  EXPECT_TRUE(fake.threads.stacks().empty());
}

TEST_F(EditorSetup, OtherGridSizesInControlAreABoxAndNothingChanges) {
  std::string control = readFile("control");
  // The 9 characters "G 1 21 11" become "G 1 21 12": one more line in j than the model in memory,
  // which stays at 11.
  control.replace(control.find("G 1 21 11"), 9, "G 1 21 12");
  writeFile("control", control);
  writeFile("koordina", "kept\n");
  // The pointer is kept as well as the values: an unchanged xval shows that the arrays were not
  // allocated anew.
  double **x = xval;
  const NodeCopy before = NodeCopy::take();
  open().command(7226);
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         "Error message: The grid sizes in 'control' (21 12 6 1) differ from those "
                         "of the model (21 11 6 1).\nThe model is not set up again."});
  EXPECT_EQ(readFile("koordina"), "kept\n");
  EXPECT_EQ(xval, x);
  EXPECT_EQ(ynumber, 11);
  expectNodes(before, 0.0, [](int, int) { return true; });
  EXPECT_TRUE(fake.threads.stacks().empty());
  EXPECT_TRUE(claim(readResultGuard()));  // gFlagRead released
}

TEST_F(EditorSetup, AGridFileThatCannotBeCreatedIsABox) {
  std::remove("koordina");
  // A directory of that name makes opening the file for writing fail. The old file has to be
  // removed first, as the directory could not be made over it.
  std::filesystem::create_directory("koordina");
  open().command(7226);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error message: File koordina could not be opened"});
  EXPECT_TRUE(fake.threads.stacks().empty());
  EXPECT_TRUE(claim(readResultGuard()));
}

// A grid file that does not take the whole grid (a full disk) is not set up
// from.
TEST_F(EditorSetup, AGridFileThatCannotBeWrittenWholeIsABox) {
  std::remove("koordina");
  // Opening /dev/full succeeds and the writes to it fail for lack of space, so the error shows
  // only when the output is written or flushed, not at the open.
  std::filesystem::create_symlink("/dev/full", "koordina");
  std::remove("boogie");
  open().command(7226);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error message: File koordina could not be opened"});
  EXPECT_TRUE(fake.threads.stacks().empty());
  // With the log removed beforehand, its absence shows that the set-up never began.
  EXPECT_FALSE(std::filesystem::exists("boogie"));
  EXPECT_TRUE(claim(readResultGuard()));
}

// 9 x 7 nodes with the interior pushed about.
class EditorGenerators : public EditorCase {
 protected:
  void SetUp() override {
    EditorCase::SetUp();
    grid(9, 7, 4);
    for (int i = 2; i < 9; ++i)
      for (int j = 2; j < 7; ++j) {
        // The x shift depends on (i * j) % 3 and is -0.5, 0.2 or 0.9 m; node (2, 2) gives 4 % 3 =
        // 1 and moves by 0.2. That is small against the 10 m spacing, so the columns keep their
        // order.
        xval[i][j] += 0.7 * ((i * j) % 3) - 0.5;
        yval[i][j] -= 0.3 * ((i + j) % 4);
        zval[i][j][1] += 0.1 * i;
      }
    // Bends the edge i = 1, so a generator that takes its shape from the boundary does not work
    // from straight sides only.
    xval[1][4] += 3.0;
    addNoMovePoint(4, 4);
    Attract[1] = {5, 3, 0, 2.0, 0.5};
    AttractNo = 1;
  }
};

// Each generator is first called directly to get the expected nodes, then run by its command from
// the same start. The two results must agree exactly, with tolerance 0.
TEST_F(EditorGenerators, EachCommandRunsItsGeneratorOnAWorkerAndPaintsWhenItHasEnded) {
  struct Case {
    int id;
    void (*generator)();
  } cases[] = {{7200, sides},         {7203, elliptic},     {7201, Itransfinite},
               {7204, Jtransfinite},  {7205, Mtransfinite}, {7206, transfinite}};
  platform::FakeHost &w = open();
  const NodeCopy start = NodeCopy::take();
  auto restore = [&] {
    // Puts back x, y and level 1 only, border lines included. The other levels are not restored,
    // though expectNodes compares them too.
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        xval[i][j] = start.X(i, j);
        yval[i][j] = start.Y(i, j);
        zval[i][j][1] = start.Z(i, j, 1);
      }
  };
  fake.threads.setDeferred(true);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    restore();
    c.generator();
    const NodeCopy expected = NodeCopy::take();
    restore();
    const int repaints = w.repaints();
    w.command(c.id);
    w.command(405);  // ignored while it runs
    // Still the start value: the command has only queued the generator.
    EXPECT_EQ(xval[3][3], start.X(3, 3));
    EXPECT_EQ(fake.threads.runPending(), 1);
    w.pump();
    expectNodes(expected, 0.0, [](int, int) { return true; });
    EXPECT_EQ(w.repaints(), repaints + 1);
  }
  // Had one of the 405 commands been carried out, the view would have moved down from 0.25.
  EXPECT_EQ(editor().view.e_movey, 0.25);
}

class EditorBedInterpolation : public EditorCase {
 protected:
  void SetUp() override {
    EditorCase::SetUp();
    grid(5, 4, 4);
    // Four points of level 7.0 surround the grid, which covers x 0..40 and y 0..12. Interpolating
    // between equal levels gives 7.0 at any node, whatever the weights.
    writeFile("geodata", "E -100 -100 7.0\nE 1000 -100 7.0\nE -100 1000 7.0\nE 1000 1000 7.0\n");
    tBedInter = 0;
  }
  void TearDown() override {
    tBedInter = 0;
    EditorCase::TearDown();
  }
};

TEST_F(EditorBedInterpolation, StartsOnItsOwnThreadAfterTheBoxAndGivesTheNodesTheirLevels) {
  open().command(7221);
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         "Information message: Will start making bed interpolations\nThis is "
                         "started in a separate thread\nand may take some time before it is "
                         "finished"});
  EXPECT_EQ(fake.messageBoxes.shown()[0].icon, platform::MessageIcon::None);
  EXPECT_EQ(fake.threads.stacks(), std::vector<std::size_t>{16384});
  // The bed at this node was 5.0 + 0.01 * 20 - 0.02 * 4 = 5.12 before the run.
  EXPECT_DOUBLE_EQ(zval[3][2][1], 7.0);
  EXPECT_EQ(tBedInter, 0);
  EXPECT_STREQ(mc_message, "Finished bed interpolation");
}

TEST_F(EditorBedInterpolation, ASecondStartIsRefusedAndClosingTheEditorStopsIt) {
  const NodeCopy before = NodeCopy::take();
  fake.threads.setDeferred(true);
  platform::FakeHost &w = open();
  w.command(7221);
  EXPECT_EQ(tBedInter, 1);
  w.command(7221);
  // An assertion, because the next lines index the second box: the first announces the start, the
  // second refuses the repeat.
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1], "Error message: Process running");
  EXPECT_EQ(fake.messageBoxes.shown()[1].icon, platform::MessageIcon::Error);
  w.closeWindow();
  // The queued worker still runs after the window has closed, and has to clear tBedInter itself.
  EXPECT_EQ(fake.threads.runPending(), 1);  // it meets its stop before the first node
  EXPECT_EQ(tBedInter, 0);
  expectNodes(before, 0.0, [](int, int) { return true; });
}

}  // namespace
