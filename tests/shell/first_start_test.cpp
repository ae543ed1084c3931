// The one-time start-up: the grid sizes of "control", a new control file and
// a rectangular grid from the start-up dialogs, then the set-up thread.
#include <gtest/gtest.h>

#include <string>

#include "platform/fakes/fake_platform.h"
#include "shell/busy_flags.h"
#include "shell/first_start.h"
#include "shell/model_routines.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"
#include "tests/support/stub_routines.h"

namespace {

constexpr int kMainParameters = 4001, kChannel = 2001;
constexpr int kOk = 1, kCancel = 2, kChannelOk = 3779;

class FirstStart : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // A started thread only waits in the fake until runPending, so a test can look at the files
    // and sizes before the set-up proper runs.
    fake.threads.setDeferred(true);
    FlagStart = 0;
    // The sizes and dimensions are globals that outlive a test. Zeroed here, they can only hold
    // what the start-up under test has put there.
    xnumber = ynumber = znumber = lnumber = 0;
    xdial = ydial = zdial = 0.0;
    Title[0] = '\0';
  }
  void TearDown() override {
    // The first test swaps in stub routines and its set-up thread fills the model's arrays; both
    // have to be undone before the next test.
    routines = builtRoutines();
    setupHooks = SetupHooks{};
    FlagStart = 0;
    clearFlags();
    FreeArrays();
    InTempDir::TearDown();
  }
  const std::vector<platform::ShownMessage> &boxes() const { return fake.messageBoxes.shown(); }
  platform::FakePlatform fake;
};

// The newline is kept. If there is none, npos + 1 wraps to 0 and the result is empty.
std::string firstLine(const std::string &text) { return text.substr(0, text.find('\n') + 1); }

// The text must end in a newline. The search starts one character before it, so as to find the end
// of the line before; for a single line rfind gives npos, npos + 1 is 0 and the whole text comes
// back.
std::string lastLine(const std::string &text) {
  const std::size_t end = text.size() - 1;
  return text.substr(text.rfind('\n', end - 1) + 1);
}

std::size_t lines(const std::string &text) { return std::count(text.begin(), text.end(), '\n'); }

TEST_F(FirstStart, AnEmptyFolderGetsAControlFileAndAChannelGrid) {
  // Answers are used up in the order queued. Cancelling the parameter dialog does not end the
  // start-up: the dialog comes up again until it is accepted.
  fake.dialogs.answer({kMainParameters, {}, {}, kCancel});
  fake.dialogs.answer({kMainParameters, {}, {}, kOk});
  fake.dialogs.answer({kChannel, {{5203, " 0 "}}, {}, kChannelOk});  // no length: again
  fake.dialogs.answer({kChannel, {}, {}, kChannelOk});               // 10 m by 5 m
  oneTimeStartUp();

  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[0].text, "Please fill the values in the dialog box to create control file");
  EXPECT_EQ(boxes()[0].title, "Control file not found");
  EXPECT_EQ(boxes()[1].text,
            "A rectangular grid will be created.\nPlease give the dimensions in the next dialog "
            "box.");
  EXPECT_EQ(boxes()[1].title, "Koordina and geodata files not found");
  for (const platform::ShownMessage &box : boxes()) {
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.icon, platform::MessageIcon::None);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
  }
  ASSERT_EQ(fake.dialogs.shown().size(), 4u);
  EXPECT_EQ(fake.dialogs.shown()[0].dialog, kMainParameters);
  EXPECT_EQ(fake.dialogs.shown()[1].dialog, kMainParameters);
  EXPECT_EQ(fake.dialogs.shown()[2].dialog, kChannel);
  EXPECT_EQ(fake.dialogs.shown()[3].dialog, kChannel);
  EXPECT_EQ(fake.dialogs.pendingAnswers(), 0u);

  EXPECT_NE(readFile("control").find("G 1 4 4 4 1"), std::string::npos);
  const std::string grid = readFile("koordina");
  // 4 by 4 nodes give 16 lines. Over 10 m by 5 m the spacing is 10/3 and 5/3, so node (2, 3) lies
  // at x = 1 * 10/3 = 3.333333 and y = 2 * 5/3 = 3.333333.
  EXPECT_EQ(lines(grid), 16u);
  EXPECT_EQ(firstLine(grid), "1 1 0.000000 0.000000 0.000000\n");
  EXPECT_EQ(lastLine(grid), "4 4 10.000000 5.000000 0.000000\n");
  EXPECT_NE(grid.find("\n2 3 3.333333 3.333333 0.000000\n"), std::string::npos);

  // The set-up thread is started, once, and sets the model up from them.
  ASSERT_EQ(fake.threads.stacks().size(), 1u);
  EXPECT_EQ(fake.threads.stacks()[0], 16384u);
  oneTimeStartUp();
  EXPECT_EQ(fake.threads.stacks().size(), 1u);
  // The stubs go in before the waiting thread is run, so that it calls them and not the built
  // routines.
  routines = stubRoutines();
  stubTrace.clear();
  EXPECT_EQ(fake.threads.runPending(), 1);
  EXPECT_EQ(gFlagInit, 1);
  EXPECT_EQ(xnumber, 4);
  EXPECT_DOUBLE_EQ(xval[4][4], 10.0);
}

TEST_F(FirstStart, TheSizesComeFromTheFirstG1OfTheControlFile) {
  // The G 2 record and the unreadable "G x" are passed over, and the second G 1 comes too late:
  // the sizes are 6, 5, 7 and 2.
  writeFile("control", "T sizes\nG 2 1 3 1 3 \nG x\nG 1 6 5 7 2\nG 1 9 9 9 9\n");
  writeFile("geodata", "survey\nE 10 20 1.5\nE 40 25 2.0\nE 20 5 0.0\nZ\n");
  oneTimeStartUp();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(fake.dialogs.shown().empty());
  EXPECT_EQ(xnumber, 6);
  EXPECT_EQ(ynumber, 5);
  EXPECT_EQ(znumber, 7);
  EXPECT_EQ(lnumber, 2);
  // The grid spans the survey points' bounding box, at level 0.
  const std::string grid = readFile("koordina");
  // 6 by 5 nodes give 30 lines. The points' x runs from 10 to 40 and their y from 5 to 25, so the
  // first corner (10, 5) is not itself a survey point.
  EXPECT_EQ(lines(grid), 30u);
  EXPECT_EQ(firstLine(grid), "1 1 10.000000 5.000000 0.000000\n");
  EXPECT_EQ(lastLine(grid), "6 5 40.000000 25.000000 0.000000\n");
  EXPECT_EQ(fake.threads.stacks().size(), 1u);
}

// An 'E' that no point follows (a word of a heading, a level written with an
// exponent) widens the box by nothing: it is no point at the origin.
TEST_F(FirstStart, AnEWithoutAPointLeavesTheBoxAlone) {
  writeFile("control", "G 1 4 4 4 1\n");
  // A false point at 0 would pull the first corner away from (5000, 7000). The failed attempt
  // after "1.5E" must also leave the E of the next line to be read, or the point (5300, 7060) and
  // with it the last corner would be lost.
  writeFile("geodata",
            "SURVEY OF THE REACH\n"
            "E 5000 7000 1.5E+00\n"
            "E 5300 7060 2.5E-01\n"
            "END\n");
  oneTimeStartUp();
  const std::string grid = readFile("koordina");
  EXPECT_EQ(firstLine(grid), "1 1 5000.000000 7000.000000 0.000000\n");
  EXPECT_EQ(lastLine(grid), "4 4 5300.000000 7060.000000 0.000000\n");
}

TEST_F(FirstStart, SurveyPointsWithoutAnyPointGiveTheUntouchedBox) {
  writeFile("control", "G 1 4 4 4 1\n");
  writeFile("geodata", "no points here\n");
  oneTimeStartUp();
  const std::string grid = readFile("koordina");
  // The box starts inverted, its minimum at 1e10 and its maximum at -1e10, so that the first point
  // replaces both. With no point these start values reach the grid.
  EXPECT_EQ(firstLine(grid), "1 1 10000000000.000000 10000000000.000000 0.000000\n");
  EXPECT_EQ(lastLine(grid), "4 4 -10000000000.000000 -10000000000.000000 0.000000\n");
}

TEST_F(FirstStart, AnExistingGridIsKept) {
  writeChannelCase("");
  const std::string grid = readFile("koordina");
  oneTimeStartUp();
  EXPECT_EQ(readFile("koordina"), grid);
  EXPECT_EQ(xnumber, 21);
  EXPECT_TRUE(boxes().empty());
}

}  // namespace
