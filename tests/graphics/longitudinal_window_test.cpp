// The longitudinal-profile window on the fake platform: opening with the
// control file's view and its font, the Y-val items and keys with their
// limits, the multipliers of VarEnlarge and VarShrink by variable, Ctrl
// with the arrows, Thick and Thin in the x-coordinate variant, the timer,
// and the picture file.
#include "graphics/longitudinal_window.h"

#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "store/model.h"
#include "tests/graphics/profile_case.h"

using graphics::longView;
using platform::FakeHost;
using platform::Key;

namespace {

class LongWindowTest : public ProfileCase {
 protected:
  void SetUp() override {
    ProfileCase::SetUp();
    buildProfiles(10, 6, 4);
  }
  FakeHost &open() {
    gFlagLong = 1;  // set by the main menu's command
    graphics::openLongitudinalWindow();
    FakeHost *w = fake.windows.find(" Longitudinal ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // The first velocity arrow: its start and its tip.
  static std::pair<platform::Point, platform::Point> firstArrow(const FakeHost &w) {
    const std::vector<std::string> green = drawnIn(w.picture(), "green");
    platform::Point a, b;
    EXPECT_GE(green.size(), 2u);
    std::sscanf(green[0].c_str(), "move %d %d", &a.x, &a.y);
    std::sscanf(green[1].c_str(), "line %d %d", &b.x, &b.y);
    return {a, b};
  }
  platform::FakePlatform fake;
};

TEST_F(LongWindowTest, OpensWithTheControlFilesViewAndAnUnturnedCourier) {
  movex = 0.1;
  xscale = 2.0;
  zscale = 3.0;
  FlagPlotVertical = 1;
  longView = {0.5, 0.5, 9.0, 9.0, 4.0};  // left from an earlier opening
  FakeHost &w = open();
  EXPECT_EQ(w.title(), " Longitudinal ");
  EXPECT_EQ(w.activations(), 1);
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(longView.movex, 0.1);
  EXPECT_EQ(longView.movey, 0.25);
  EXPECT_EQ(longView.xscale, 2.0);
  EXPECT_EQ(longView.yscale, 3.0);
  EXPECT_EQ(w.picture().text().rfind("font mono\ncharmode 3\ncharbox 14 20\n", 0), 0u);
  EXPECT_TRUE(w.timers().empty());
  EXPECT_EQ(w.fakeMenu().text(1706), "Velocity ~profiles");
  EXPECT_TRUE(w.fakeMenu().has(817));
  EXPECT_FALSE(w.fakeMenu().has(964));
  w.closeWindow();
  EXPECT_EQ(gFlagLong, 0);
  FlagPlotVertical = 0;
}

TEST_F(LongWindowTest, TheYvalItemsAndKeysKeepTheLineWithinTheGrid) {
  FakeHost &w = open();
  const std::pair<int, int> items[] = {{809, 2}, {810, 5}, {811, 6}, {812, 6}, {817, 6}};
  for (const auto &[id, line] : items) {
    w.command(id);
    EXPECT_EQ(ynode, line) << id;  // 8 to 30 are held at ynumber
  }
  w.command(962);
  EXPECT_EQ(ynode, 6);
  w.key(Key::F11);
  w.key(Key::F11);
  EXPECT_EQ(ynode, 4);
  w.key(Key::F12);
  EXPECT_EQ(ynode, 5);
  ynode = 2;
  const int before = w.redraws();
  for (int n = 0; n < 3; ++n) w.command(963);
  EXPECT_EQ(ynode, 1);
  w.key(Key::F11);
  EXPECT_EQ(ynode, 1);
  EXPECT_EQ(w.redraws(), before + 4);
}

TEST_F(LongWindowTest, VarEnlargeDoublesTheArrowsAndMultipliesThePressureProfile) {
  fill(xvel, 0.5);
  graph = 'V';
  FakeHost &w = open();
  const auto [start, tip] = firstArrow(w);
  w.command(414);
  const auto [start2, tip2] = firstArrow(w);
  EXPECT_EQ(start2, start);
  EXPECT_NEAR(tip2.x - start2.x, 2 * (tip.x - start.x), 1);
  w.key(Key::F7);  // as VarShrink: the normaliser times 2.1
  EXPECT_DOUBLE_EQ(static_cast<const graphics::LongitudinalWindow &>(w.logic()).multipliers().vl,
                   1.05);

  // The pressure profile: 1000 Pa of 1000 is one unit length (35) from the
  // axis, 73.5 after VarEnlarge.
  fill(Pres, 1000.0);
  graph = 'p';
  w.command(1703);
  const double axis = (xdistance[2] + xdistance[1]) / 2.0;
  EXPECT_EQ(moves(drawnIn(w.picture(), "green"))[0].x, static_cast<int>(axis + 35.0));
  w.key(Key::F8);
  EXPECT_EQ(moves(drawnIn(w.picture(), "green"))[0].x, static_cast<int>(axis + 73.5));
  w.command(415);
  EXPECT_EQ(moves(drawnIn(w.picture(), "green"))[0].x, static_cast<int>(axis + 36.75));

  // With the grid, VarEnlarge changes nothing.
  w.command(1704);
  const std::string grid = w.picture().text();
  w.command(414);
  EXPECT_EQ(w.picture().text(), grid);
  // Back restores the view, not the multipliers.
  w.command(402);
  w.command(409);
  EXPECT_EQ(longView.xscale, 1.0);
  EXPECT_DOUBLE_EQ(static_cast<const graphics::LongitudinalWindow &>(w.logic()).multipliers().pl,
                   2.1 * 0.5);
}

TEST_F(LongWindowTest, CtrlWithTheArrowsScalesOneAxisAndTheArrowsAloneMove) {
  FakeHost &w = open();
  struct Case {
    Key key;
    bool ctrl;
    double movex, movey, xscale, zscale;
  } cases[] = {{Key::Up, true, 0, 0.25, 1, 1.3},     {Key::Down, true, 0, 0.25, 1, 0.7},
               {Key::Left, true, 0, 0.25, 0.7, 1},   {Key::Right, true, 0, 0.25, 1.3, 1},
               {Key::Up, false, 0, 0.45, 1, 1},      {Key::Left, false, -0.14, 0.25, 1, 1},
               {Key::PageDown, false, 0, 0.25, 0.75, 0.75}};
  for (const Case &c : cases) {
    w.key(Key::Home);
    const int before = w.redraws();
    w.key(c.key, c.ctrl);
    EXPECT_EQ(w.redraws(), before + 1);
    EXPECT_NEAR(longView.movex, c.movex, 1e-12);
    EXPECT_NEAR(longView.movey, c.movey, 1e-12);
    EXPECT_NEAR(longView.xscale, c.xscale, 1e-12);
    EXPECT_NEAR(longView.yscale, c.zscale, 1e-12);
  }
}

TEST_F(LongWindowTest, WithTheNodesXCoordinateThickAndThinDoNothing) {
  FlagXCYC = 1;
  graph = 'g';
  FakeHost &w = open();
  const std::string plain = w.picture().text();
  for (int id : {406, 407}) {
    w.command(id);
    EXPECT_EQ(w.picture().text(), plain) << id;
  }
  w.command(409);
  w.command(416);  // Higher scales both axes
  EXPECT_NE(w.picture().text(), plain);
  FlagXCYC = 0;
  w.command(406);  // the distance variant: Thick widens
  const std::string thick = w.picture().text();
  w.command(407);
  EXPECT_NE(w.picture().text(), thick);
}

TEST_F(LongWindowTest, TimerPictureFileAndMultipliersOfTheNextOpening) {
  FakeHost &w = open();
  w.command(9531);
  w.command(9571);
  EXPECT_EQ(w.timers().at(980), 10000u);
  const int before = w.redraws();
  w.fireTimer(980);
  EXPECT_EQ(w.redraws(), before + 1);
  w.command(9581);
  EXPECT_TRUE(w.timers().empty());
  w.command(100);
  ASSERT_EQ(w.saved().size(), 1u);
  EXPECT_EQ(w.saved()[0], "longf000.met");
  EXPECT_TRUE(fileExists("longf000.met"));
  graph = 'c';
  w.command(414);
  w.command(419);  // texts off, kept for the next opening
  w.closeWindow();
  FakeHost &again = open();
  EXPECT_EQ(static_cast<const graphics::LongitudinalWindow &>(again.logic()).multipliers().cl, 1.0);
  EXPECT_EQ(count(again.picture(), "text"), 0);
  EXPECT_EQ(again.picture().text().rfind("font mono\ncharmode 3\ncharbox 14 20\n", 0), 0u);
}

}  // namespace
