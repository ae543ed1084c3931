// A window's logic driven headless through the fakes: menu commands, keys,
// timer ticks, dialog answers, message boxes, long tasks and closing turn
// into the expected calls and state.
#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "tests/platform/test_window.h"

using platform::DialogAnswer;
using platform::FakeHost;
using platform::FrameSetup;
using platform::Key;

namespace {

// Opens a TestWindow on the fake platform, feeds it input through its FakeHost and checks the
// logic's fields together with what the fakes recorded. Nothing is delivered by itself: a test
// fires timers, queues dialog answers before the command that shows the dialog, runs deferred
// tasks and pumps the window. Redraw counts start at 1, because creation already asks for one.
class WindowLogicTest : public ::testing::Test {
 protected:
  // The new window is the last in the fake's list, so a test may open several and keep a reference
  // to each. The flag and counter belong to the caller and must outlive any task that uses them.
  FakeHost &open(std::atomic<int> *flag = nullptr, std::atomic<int> *work = nullptr,
                 bool main = false) {
    FrameSetup setup{" Map Graphics ", example::kMenu, {}, main, &busy};
    platform::createWindow(setup, std::make_unique<TestWindow>(flag, work));
    return fake.windows.window(fake.windows.count() - 1);
  }
  platform::FakePlatform fake;
  // Starts at 1, as if the opening command had set it, so that clearing on close can be seen.
  std::atomic<int> busy{1};
};

TEST_F(WindowLogicTest, CreationRecordsThePictureOnceWithTheTitleAndMenuOfItsFrame) {
  FakeHost &w = open();
  EXPECT_EQ(w.title(), " Map Graphics ");
  EXPECT_EQ(w.redraws(), 1);
  // With movex and lines both 0 the line runs level from x = 0 to x = 100.
  EXPECT_EQ(w.picture().text(), "move 0 10\nline 100 10\n");
  EXPECT_EQ(w.fakeMenu().text(9571), "~Start");
  EXPECT_TRUE(w.fakeMenu().has(940));
}

TEST_F(WindowLogicTest, CommandsAndKeysChangeTheViewAndRecordAgain) {
  FakeHost &w = open();
  auto &logic = w.logicAs<TestWindow>();
  w.command(403);
  w.command(403);
  w.command(408);
  // 0.16 + 0.16 - 0.14 = 0.18, and 0.18 * 700 = 126 is where the line starts below.
  EXPECT_DOUBLE_EQ(logic.movex, 0.18);
  EXPECT_EQ(w.redraws(), 4);
  EXPECT_EQ(w.picture().text(), "move 126 10\nline 226 10\n");
  w.key(Key::Up, true);
  w.key(Key::Up, false);
  // Only the Up with ctrl scales; the plain one is still counted and redrawn.
  EXPECT_DOUBLE_EQ(logic.scale, 1.3);
  EXPECT_EQ(logic.keys, 2);
  EXPECT_FALSE(logic.lastKey.ctrl);
  w.button1Down(150, 20);
  w.button1Up(160, 25);
  EXPECT_EQ(logic.down, (platform::Point{150, 20}));
  EXPECT_EQ(logic.up, (platform::Point{160, 25}));
  // Unknown commands change nothing.
  w.command(12345);
  // Creation, three commands and two keys make six; the mouse buttons ask for no redraw.
  EXPECT_EQ(w.redraws(), 6);
}

TEST_F(WindowLogicTest, TimerStartsWithThePeriodInForceAndANewPeriodWaitsForTheNextStart) {
  FakeHost &w = open();
  auto &logic = w.logicAs<TestWindow>();
  EXPECT_FALSE(w.fireTimer(TestWindow::kTimer));  // not started yet
  w.command(9571);
  EXPECT_EQ(w.timers().at(TestWindow::kTimer), 5000u);
  w.command(9511);  // 2 S: the running timer keeps its period
  EXPECT_EQ(w.timers().at(TestWindow::kTimer), 5000u);
  EXPECT_TRUE(w.fireTimer(TestWindow::kTimer));
  EXPECT_TRUE(w.fireTimer(TestWindow::kTimer));
  EXPECT_EQ(logic.ticks, 2);
  // One from creation and one for each of the two ticks; starting the timer and choosing a period
  // add none.
  EXPECT_EQ(w.redraws(), 3);
  w.command(9571);  // restarted with the new period
  EXPECT_EQ(w.timers().at(TestWindow::kTimer), 2000u);
  w.startTimer(7, 100);  // a timer of another id is ignored by the window
  EXPECT_TRUE(w.fireTimer(7));
  EXPECT_EQ(logic.ticks, 2);
  w.command(9581);
  EXPECT_FALSE(w.fireTimer(TestWindow::kTimer));
  EXPECT_EQ(logic.ticks, 2);
}

TEST_F(WindowLogicTest, DialogAnswersAreReadBackAsTheDialogRoutineAsks) {
  FakeHost &w = open();
  auto &logic = w.logicAs<TestWindow>();
  logic.lines = 4;
  logic.minimum = "1.5";
  // Queued before the command, since editValues runs the dialog to its end within it. The answer
  // holds the dialog id, the texts typed, the buttons set and the closing result.
  fake.dialogs.answer({7150, {{7161, " 7 "}, {7151, "12.345678901"}}, {{5021, true}, {5066, true}},
                       3779});
  w.command(7162);
  ASSERT_EQ(fake.dialogs.shown().size(), 1u);
  const platform::ShownDialog &shown = fake.dialogs.shown()[0];
  EXPECT_EQ(shown.owner, &w);
  EXPECT_EQ(shown.texts.at(7161), "4");
  EXPECT_EQ(shown.texts.at(7151), "1.5");
  EXPECT_EQ(shown.texts.at(7180), "No. lines");  // template text
  EXPECT_FALSE(shown.checked.count(5068) && shown.checked.at(5068));  // none selected
  EXPECT_FALSE(shown.checked.count(5066) && shown.checked.at(5066));
  EXPECT_EQ(logic.dialogResult, 3779);
  // The blanks around the 7 do not stop it from being read as a number.
  EXPECT_EQ(logic.lines, 7);
  EXPECT_EQ(logic.minimum, "12.3456789");  // cut at the query limit of 10
  EXPECT_TRUE(logic.blockCorr);
  EXPECT_TRUE(logic.tunnel);
  EXPECT_FALSE(logic.backwater);

  // A non-number leaves the value; the other radio button clears the first.
  fake.dialogs.answer({7150, {{7161, "x1"}}, {{5068, true}}, 3779});
  w.command(7162);
  EXPECT_EQ(logic.lines, 7);
  // The answer sets only 5068, while the dialog opened with 5066 set from the tunnel flag, so both
  // flags must change.
  EXPECT_TRUE(logic.backwater);
  EXPECT_FALSE(logic.tunnel);

  // Cancel and a dismissed dialog change nothing.
  fake.dialogs.answer({7150, {{7161, "9"}}, {}, 3778});
  w.command(7162);
  w.command(7162);  // no answer left: dismissed
  EXPECT_EQ(logic.dialogResult, platform::kDialogDismissed);
  EXPECT_EQ(logic.lines, 7);
  // The second command found the queue empty, which the fake notes under the dialog's id.
  EXPECT_EQ(fake.dialogs.unanswered(), std::vector<int>{7150});
}

TEST_F(WindowLogicTest, MessageBoxesAreRecordedWithTheirOwner) {
  FakeHost &w = open();
  w.command(5632);
  ASSERT_EQ(fake.messageBoxes.shown().size(), 1u);
  const platform::ShownMessage &box = fake.messageBoxes.shown()[0];
  EXPECT_EQ(box.owner, &w);
  EXPECT_EQ(box.title, "Information message");
  EXPECT_EQ(box.text, "Direct on-line help is not implemented.\nSee the manual");
  EXPECT_EQ(box.icon, platform::MessageIcon::None);
}

// The second command must undo the first, as mode flips between 0 and 1.
TEST_F(WindowLogicTest, MenuItemsChangeTextEnablingAndTick) {
  FakeHost &w = open();
  w.command(7105);
  EXPECT_TRUE(w.fakeMenu().checked(7105));
  EXPECT_FALSE(w.fakeMenu().enabled(940));
  EXPECT_EQ(w.fakeMenu().text(941), "Sand");
  w.command(7105);
  EXPECT_FALSE(w.fakeMenu().checked(7105));
  EXPECT_TRUE(w.fakeMenu().enabled(940));
}

TEST_F(WindowLogicTest, ALongTaskRunsOnAWorkerWhileTheWindowIgnoresConflictingInput) {
  std::atomic<int> flag{0}, work{0};
  // Holds the task's body back until runPending, so the state during the task can be checked
  // without a race.
  fake.threads.setDeferred(true);
  FakeHost &w = open(&flag, &work);
  auto &logic = w.logicAs<TestWindow>();
  w.command(134);
  EXPECT_EQ(logic.lastTask, platform::TaskStart::Started);
  EXPECT_TRUE(logic.busy());
  // Set on starting the task, before its body has run.
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(fake.threads.stacks().size(), 1u);
  EXPECT_GE(fake.threads.stacks()[0], platform::kMinStackBytes);
  // Meanwhile: a second start, moves, keys and ticks are ignored, the help
  // box still works, no redraw is made.
  w.command(134);
  // Still one stack request, so the second start never reached the thread layer.
  EXPECT_EQ(fake.threads.stacks().size(), 1u);
  w.command(403);
  w.key(Key::Left);
  w.command(9571);
  EXPECT_DOUBLE_EQ(logic.movex, 0.0);
  EXPECT_EQ(logic.keys, 0);
  EXPECT_TRUE(w.timers().empty());
  w.command(5632);
  EXPECT_EQ(fake.messageBoxes.shown().size(), 1u);
  // Still the one from creation: neither the task's start nor the help box redraws.
  EXPECT_EQ(w.redraws(), 1);
  // The work ends: the flag is cleared and the window records anew.
  EXPECT_EQ(fake.threads.runPending(), 1);
  EXPECT_EQ(work, 1);
  EXPECT_EQ(flag, 0);
  // The end of the task reaches the window through the pump; only after it are the idle state and
  // the new redraw checked.
  w.pump();
  EXPECT_FALSE(logic.busy());
  EXPECT_EQ(w.redraws(), 2);
  w.command(403);
  EXPECT_DOUBLE_EQ(logic.movex, 0.16);
}

// The flag may be shared with other work, so a start that finds it set must neither run the body
// nor reset it.
TEST_F(WindowLogicTest, ALongTaskIsBlockedWhileItsFlagIsSetElsewhere) {
  std::atomic<int> flag{1}, work{0};
  FakeHost &w = open(&flag, &work);
  w.command(134);
  EXPECT_EQ(w.logicAs<TestWindow>().lastTask, platform::TaskStart::Blocked);
  EXPECT_EQ(work, 0);
  EXPECT_EQ(flag, 1);  // not ours to clear
}

// The FakeHost can still be queried after closing, which lets the test check the stopped timer and
// the ignored command. Only closing a window opened as main asks the application to quit.
TEST_F(WindowLogicTest, ClosingRunsTheEpilogueAndClearsTheBusyFlag) {
  FakeHost &w = open();
  bool destroyed = false;
  w.logicAs<TestWindow>().destroyed = &destroyed;
  w.command(9571);
  w.closeWindow();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(busy, 0);
  EXPECT_TRUE(w.closed());
  EXPECT_TRUE(w.timers().empty());
  EXPECT_FALSE(fake.windows.quitRequested());
  w.command(403);  // a closed window takes no more input
  EXPECT_EQ(w.redraws(), 1);

  FakeHost &main = open(nullptr, nullptr, true);
  main.close();  // as the logic asks: handled at the next pump
  main.pump();
  EXPECT_TRUE(main.closed());
  EXPECT_TRUE(fake.windows.quitRequested());
}

// The body runs after the close, so it may use only the counter pointer it copied. The shared flag
// must still be cleared, or later tasks would stay blocked, but no redraw may follow.
TEST_F(WindowLogicTest, ALongTaskEndingAfterItsWindowClosedIsDropped) {
  std::atomic<int> flag{0}, work{0};
  fake.threads.setDeferred(true);
  FakeHost &w = open(&flag, &work);
  w.command(134);
  w.closeWindow();
  EXPECT_EQ(fake.threads.runPending(), 1);
  EXPECT_EQ(flag, 0);
  w.pump();
  EXPECT_EQ(w.redraws(), 1);
}

// Here the window comes from a factory and is found by its title. The null busy flag shows that a
// frame can do without one.
TEST_F(WindowLogicTest, OpenWindowCreatesTheRequestedWindow) {
  platform::openWindow({" Contour map ", {}, {}, false, nullptr},
                       [] { return std::make_unique<TestWindow>(); });
  FakeHost *w = fake.windows.find(" Contour map ");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->redraws(), 1);
}

TEST_F(WindowLogicTest, ScreenColourCountIsInjected) {
  fake.screen.colors = 254;
  EXPECT_EQ(platform::screenColorCount(), 254);
}

}  // namespace
