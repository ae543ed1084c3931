// The map window on the fake platform: opening and closing, the shared
// commands and keys with their redraws, the two-point zoom, picture files,
// the clipboard, the timer, the state kept between openings, and the bed
// change of command 134 under the busy flags.
#include "graphics/map_window.h"

#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "resources/map_menu.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"

using graphics::mapView;
using platform::FakeHost;
using platform::Key;

namespace {

class MapWindowTest : public MapCase {
 protected:
  void SetUp() override {
    MapCase::SetUp();
    build(4, 4, 4);
  }
  FakeHost &open() {
    gFlagMap = 1;  // set by the main menu's command
    graphics::openMapWindow();
    FakeHost *w = fake.windows.find(" Map Graphics ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  platform::FakePlatform fake;
};

TEST_F(MapWindowTest, OpensWithTheControlFilesViewRecordedOnceAndClearsItsFlagWhenClosed) {
  movex = 0.1;
  xscale = 2.0;
  // The view must not take this value: yscale is expected to be 1.0 below, while xscale follows
  // the control value 2.0.
  zscale = 3.0;
  mapView = {0.5, 0.5, 9.0, 9.0, 4.0};  // left from an earlier opening
  FakeHost &w = open();
  EXPECT_EQ(w.title(), " Map Graphics ");
  EXPECT_EQ(w.activations(), 1);
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(mapView.movex, 0.1);
  EXPECT_EQ(mapView.movey, 0.25);
  EXPECT_EQ(mapView.xscale, 2.0);
  EXPECT_EQ(mapView.yscale, 1.0);
  EXPECT_EQ(mapView.var_mult_scale, 1.0);
  EXPECT_TRUE(w.timers().empty());
  EXPECT_TRUE(w.fakeMenu().has(134));
  EXPECT_EQ(w.fakeMenu().text(134), "~BedchangeT+");
  // rfind from position 0 can match only at the very start, so the result 0 means that the picture
  // begins with these three lines.
  EXPECT_EQ(w.picture().text().rfind("font mono\ncharmode 3\ncharbox 12 20\n", 0), 0u);
  w.closeWindow();
  EXPECT_EQ(gFlagMap, 0);
}

TEST_F(MapWindowTest, MovesAndScalesChangeTheViewAndRecordAgain) {
  struct Case {
    int command;
    double movex, movey, xscale, yscale;
  };
  // The steps are measured from the start view (0, 0.25, 1, 1) and are not symmetric: 403 adds
  // 0.16 and 408 takes 0.14, 404 lifts movey by 0.20 to 0.45 and 405 lowers it by 0.21 to 0.04.
  const Case cases[] = {
      {408, -0.14, 0.25, 1, 1},  {403, 0.16, 0.25, 1, 1},    {404, 0, 0.45, 1, 1},
      {405, 0, 0.04, 1, 1},      {402, 0, 0.25, 1.2, 1.2},   {401, 0, 0.25, 0.8, 0.8},
      {406, 0, 0.25, 1.2, 1},    {407, 0, 0.25, 0.8, 1},     {416, 0, 0.25, 1, 1.25},
      {417, 0, 0.25, 1, 0.8},
  };
  FakeHost &w = open();
  for (const Case &c : cases) {
    // Without this reset each case would start from the view left by the case before it, and the
    // expected values would no longer hold.
    graphics::resetView(mapView, graphics::plotKind(graphics::PlotKindId::Map));
    const int before = w.redraws();
    w.command(c.command);
    EXPECT_EQ(w.redraws(), before + 1) << c.command;
    EXPECT_NEAR(mapView.movex, c.movex, 1e-12) << c.command;
    EXPECT_NEAR(mapView.movey, c.movey, 1e-12) << c.command;
    EXPECT_NEAR(mapView.xscale, c.xscale, 1e-12) << c.command;
    EXPECT_NEAR(mapView.yscale, c.yscale, 1e-12) << c.command;
  }
}

TEST_F(MapWindowTest, KeysMoveScaleAndChangeTheArrowLengthAndHomeGoesBack) {
  FakeHost &w = open();
  w.key(Key::Left);
  w.key(Key::Up);
  w.key(Key::PageDown);
  w.key(Key::F8);
  EXPECT_NEAR(mapView.movex, -0.14, 1e-12);
  EXPECT_NEAR(mapView.movey, 0.45, 1e-12);
  EXPECT_NEAR(mapView.xscale, 0.75, 1e-12);
  EXPECT_NEAR(mapView.var_mult_scale, 2.1, 1e-12);
  w.key(Key::F7);
  // F8 multiplies the arrow length by 2.1 and F7 halves it, so the pair does not cancel: 1 * 2.1 *
  // 0.5 = 1.05.
  EXPECT_NEAR(mapView.var_mult_scale, 1.05, 1e-12);
  // One recording from the opening and one for each of the five keys so far.
  EXPECT_EQ(w.redraws(), 6);
  w.key(Key::F3);  // no key of the map
  EXPECT_EQ(w.redraws(), 6);
  w.key(Key::Home);
  EXPECT_EQ(mapView.movex, 0.0);
  EXPECT_EQ(mapView.xscale, 1.0);
  EXPECT_EQ(mapView.var_mult_scale, 1.0);
  // 414 multiplies like F8, so two of them give 2.1 * 2.1 = 4.41; adding 1.1 twice would give 3.2.
  w.command(414);
  w.command(414);
  EXPECT_NEAR(mapView.var_mult_scale, 4.41, 1e-12);
  w.command(409);
  EXPECT_EQ(mapView.var_mult_scale, 1.0);
}

TEST_F(MapWindowTest, LevelKeysStayWithinTheGridAndCommandsClampTheLevel) {
  FakeHost &w = open();
  znode = 0;
  w.key(Key::F11);
  EXPECT_EQ(znode, 0);
  znode = 4;
  w.key(Key::F12);
  EXPECT_EQ(znode, 4);
  w.command(965);
  EXPECT_EQ(znode, 3);
  w.command(716);  // Z-val node 20
  EXPECT_EQ(znode, 4);
  znode = 9;       // left by another window
  w.key(Key::Right);
  EXPECT_EQ(znode, 9);  // keys do not clamp
  // Even a command that only moves the view brings the level into 0 to 4: here 9 becomes 4, and
  // with 403 below -1 becomes 0.
  w.command(408);
  EXPECT_EQ(znode, 4);
  znode = -1;
  w.command(403);
  EXPECT_EQ(znode, 0);
}

TEST_F(MapWindowTest, GraphLevelAndSizeItemsSetTheSharedViewVariables) {
  FakeHost &w = open();
  const std::pair<int, char> letters[] = {{700, 'c'}, {701, 'V'},  {702, 'd'},  {703, 'e'},
                                          {930, 's'}, {931, 'b'},  {1703, 'p'}, {1704, 'g'}};
  for (const auto &[command, letter] : letters) {
    w.command(command);
    EXPECT_EQ(graph, letter) << command;
  }
  const std::pair<int, int> sizes[] = {{705, 0}, {706, 1}, {707, 2}, {717, 3}, {723, 9}};
  for (const auto &[command, size] : sizes) {
    w.command(command);
    EXPECT_EQ(lnode, size) << command;
  }
  // 964 has to come last: 712 has just put the level at 4, the top, and 964 must leave it there.
  const std::pair<int, int> levels[] = {{709, 1}, {710, 2}, {711, 3}, {712, 4}, {964, 4}};
  for (const auto &[command, level] : levels) {
    w.command(command);
    EXPECT_EQ(znode, level) << command;
  }
  // The opening records once, then each of the 8 letters, 5 sizes and 5 levels, even 964, which
  // leaves the level as it was: 19 in all.
  EXPECT_EQ(w.redraws(), 1 + 8 + 5 + 5);
}

TEST_F(MapWindowTest, DepthAveragedItemChangesNothing) {
  FakeHost &w = open();
  const std::string before = w.picture().text();
  w.command(750);
  EXPECT_EQ(znode, 2);
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(w.picture().text(), before);
}

TEST_F(MapWindowTest, TwoClicksAfterTheZoomCommandEnlargeAroundTheirMidPoint) {
  FakeHost &w = open();
  w.command(1704);
  const double facx = 400.0 / 30.0, facy = facx;  // units per metre of the 4 by 4 grid
  w.button1Down(100, 200);
  EXPECT_EQ(w.redraws(), 2);  // without 418 clicks do nothing
  EXPECT_EQ(mapView.xscale, 1.0);

  w.command(418);
  EXPECT_EQ(w.redraws(), 2);
  w.button1Down(100, 200);
  w.button1Down(100, 200);  // the same point: keeps waiting
  EXPECT_EQ(w.redraws(), 2);
  // Still 3 after the repeated point: the first point is held until a different one follows, and
  // the finished zoom sets the state back to 0.
  EXPECT_EQ(w.logicAs<graphics::MapWindow>().twoPointState(), 3);
  w.button1Down(200, 210);  // 100 across, 10 up: span 100
  EXPECT_EQ(w.redraws(), 3);
  EXPECT_EQ(w.logicAs<graphics::MapWindow>().twoPointState(), 0);
  // The factor is 700 over the span, and the span is the larger of the distance across and twice
  // the rise: max(100, 2 * 10) = 100 gives 7.
  EXPECT_NEAR(mapView.xscale, 7.0, 1e-12);
  EXPECT_NEAR(mapView.yscale, 7.0, 1e-12);
  EXPECT_EQ(P2im, 150);
  EXPECT_EQ(P2jm, 205);
  // The metres under the mid-point before the zoom lie there after it.
  const double x = (150 - 0.0) / facx, y = (205 - 100.0) / facy;
  // At scale 1 the mid-point (150, 205) lies 150 and 105 units from the offsets 0 and 0.25 * 400 =
  // 100. Enlarged, these become 1050 and 735, so movex must be (150 - 1050) / 700 and movey (205 -
  // 735) / 400 to keep the point in place.
  EXPECT_NEAR(x * facx * 7 + mapView.movex * 700, 150.0, 1e-9);
  EXPECT_NEAR(y * facy * 7 + mapView.movey * 400, 205.0, 1e-9);
}

TEST_F(MapWindowTest, ClicksAreScaledByTheMouseFactorAndTwiceTheRiseCanSetTheSpan) {
  MouseScale = 2.0;
  FakeHost &w = open();
  w.command(418);
  // With factor 2 the clicks become (100, 100) and (120, 150); twice the rise of 50 beats the 20
  // across, so the zoom is 700 / 100 = 7.
  w.button1Down(50, 50);
  w.button1Down(60, 75);  // 20 across, 50 up in plot units: span 100
  EXPECT_EQ(P2i1, 100);
  EXPECT_EQ(P2j2, 150);
  EXPECT_NEAR(mapView.xscale, 7.0, 1e-12);
}

TEST_F(MapWindowTest, SavingTakesTheFirstFreePictureNameAndCopyingPutsThePictureOnTheClipboard) {
  // An existing file takes number 000 even when it is empty, so saving has to move on to 001.
  writeFile("mapfl000.met", "");
  FakeHost &w = open();
  w.command(100);
  EXPECT_EQ(w.saved(), std::vector<std::string>{"mapfl001.met"});
  EXPECT_EQ(readFile("mapfl001.met"), w.picture().text());
  w.command(97);
  ASSERT_EQ(w.copies().size(), 1u);
  EXPECT_EQ(w.copies()[0], w.picture());
  EXPECT_EQ(w.redraws(), 1);
}

TEST_F(MapWindowTest, TextsOffHideTheTextsWithoutShowAndStaySoWhenOpenedAgain) {
  FakeHost &w = open();
  EXPECT_EQ(shows(), 1);
  w.command(419);
  EXPECT_EQ(shows(), 1);
  EXPECT_EQ(count(w.picture(), "text"), 0);
  EXPECT_EQ(count(w.picture(), "font"), 1);  // the font made while texts were on
  w.closeWindow();
  FakeHost &again = open();
  EXPECT_EQ(count(again.picture(), "text"), 0);
  EXPECT_EQ(count(again.picture(), "font"), 0);
  again.command(419);
  EXPECT_EQ(shows(), 2);
  EXPECT_EQ(texts(again.picture())[0], "Map");
}

TEST_F(MapWindowTest, TheTimerRecordsAgainAtItsPeriodAndKeepsThePeriodBetweenOpenings) {
  FakeHost &w = open();
  w.command(9571);
  EXPECT_EQ(w.timers().at(982), 5000u);
  w.command(9561);  // 100 S: the running timer keeps its period until the next Start
  EXPECT_EQ(w.timers().at(982), 5000u);
  w.command(9571);
  EXPECT_EQ(w.timers().at(982), 100000u);
  // The field changes without any command, so the new picture can only come from the timer's
  // recording.
  graph = 'V';
  xvel[3][3][2] = 1.0;
  const std::string before = w.picture().text();
  EXPECT_TRUE(w.fireTimer(982));
  // Only the opening and the timer have recorded; choosing a period and starting the timer do not.
  EXPECT_EQ(w.redraws(), 2);
  EXPECT_NE(w.picture().text(), before);
  w.command(9581);
  EXPECT_TRUE(w.timers().empty());
  w.closeWindow();
  FakeHost &again = open();
  again.command(9571);
  EXPECT_EQ(again.timers().at(982), 100000u);
}

TEST_F(MapWindowTest, TimerItemsSetTheirPeriods) {
  FakeHost &w = open();
  const std::pair<int, unsigned> periods[] = {{9511, 2000},  {9521, 5000},  {9531, 10000},
                                              {9541, 20000}, {9551, 50000}, {9561, 100000}};
  for (const auto &[command, period] : periods) {
    w.command(command);
    w.command(9571);
    EXPECT_EQ(w.timers().at(982), period) << command;
  }
}

// gFlagRead: results are being read into the arrays, or the grid editor sets
// the model up again from its grid.
TEST_F(MapWindowTest, BedChangeIsRefusedWithTheBlockedBoxWhileAComputationOrAReadingRuns) {
  FakeHost &w = open();
  // One flag is raised at a time and lowered again, so each of the four boxes shows that its flag
  // alone is enough to refuse.
  for (std::atomic<int> *flag : {&gFlagFlow, &gFlagSedim, &gFlagComp, &gFlagRead}) {
    *flag = 1;
    w.command(134);
    *flag = 0;
  }
  ASSERT_EQ(fake.messageBoxes.shown().size(), 4u);
  const platform::ShownMessage &box = fake.messageBoxes.shown()[0];
  EXPECT_EQ(box.text, "The model you are trying to start is currently blocked by another process");
  EXPECT_EQ(box.title, "Information message");
  EXPECT_EQ(box.icon, platform::MessageIcon::Error);
  EXPECT_EQ(box.owner, &w);
  EXPECT_TRUE(fake.threads.stacks().empty());
  EXPECT_EQ(gFlagSedim, 0);
}

TEST_F(MapWindowTest, BedChangeMovesTheBedOnAWorkerAsASedimentComputationAndTheWindowRecordsAfterIt) {
  buildChannelCase(5, 4, 4);
  bedlevchange[0][3][3] = 0.04;  // m, raising one column
  const double bed = zval[3][3][0];
  FakeHost &w = open();
  // Deferred threads hold the worker's job until runPending, which lets the test look at the state
  // between the command and the bed change.
  fake.threads.setDeferred(true);
  w.command(134);
  EXPECT_EQ(fake.threads.stacks().size(), 1u);
  // The flag is up although the worker has not run yet, so the window is blocked from the command
  // on.
  EXPECT_EQ(gFlagSedim, 1);
  EXPECT_EQ(zval[3][3][0], bed);
  w.command(408);  // ignored while the bed moves
  w.key(Key::Left);
  EXPECT_EQ(mapView.movex, 0.0);
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(fake.threads.runPending(), 1);
  EXPECT_GT(zval[3][3][0], bed + 0.005);
  EXPECT_TRUE(fileExists("loggfil"));
  w.pump();
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_EQ(w.redraws(), 2);
  // One step of -0.14 from 0 also shows that the 408 and the key given while the bed moved were
  // dropped, not kept for later.
  w.command(408);
  EXPECT_NEAR(mapView.movex, -0.14, 1e-12);
}

}  // namespace
