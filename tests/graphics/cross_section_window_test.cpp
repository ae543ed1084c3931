// The cross-section window on the fake platform: opening with the control
// file's horizontal and vertical scales and no timer, the scale and
// arrow-length commands, the section items with their clamp, the keys with
// Ctrl, pictures and the text switch.
#include "graphics/cross_section_window.h"

#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"

using graphics::crossView;
using graphics::PlotView;
using platform::FakeHost;
using platform::Key;

namespace {

// Fixture for the window on a grid of 40 cross-sections, 4 by 4 each, starting at section 3. Tests
// send commands and keys to the fake host, then read the result from the globals crossView, xnode
// and graph, from the redraw count or from the recorded picture. As crossView outlives a window,
// tests of the view set it themselves first.
class CrossWindowTest : public MapCase {
 protected:
  void SetUp() override {
    MapCase::SetUp();
    // 40 sections, so that the largest section item but one list, 918, is reached without a clamp
    // and 921 needs one.
    build(40, 4, 4);
    xnode = 3;
  }
  void TearDown() override {
    // The flag is a global and would otherwise stay raised for the next test if a window was not
    // closed.
    gFlagCross = 0;
    MapCase::TearDown();
  }
  FakeHost &open() {
    gFlagCross = 1;  // set by the main menu's command
    graphics::openCrossSectionWindow();
    FakeHost *w = fake.windows.find(" Cross-section ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // The horizontal scale is kept in xscale and the vertical one in yscale. The tolerance absorbs
  // rounding in the scale factors, and the text names the failing case.
  void expectView(double movex, double movey, double horizontal, double vertical, double vmult,
                  const std::string &what) {
    EXPECT_NEAR(crossView.movex, movex, 1e-12) << what;
    EXPECT_NEAR(crossView.movey, movey, 1e-12) << what;
    EXPECT_NEAR(crossView.xscale, horizontal, 1e-12) << what;
    EXPECT_NEAR(crossView.yscale, vertical, 1e-12) << what;
    EXPECT_NEAR(crossView.var_mult_scale, vmult, 1e-12) << what;
  }
  platform::FakePlatform fake;
};

TEST_F(CrossWindowTest, OpensWithTheControlFilesCrossScalesAndNoTimerAndClearsItsFlag) {
  movex = 0.1;
  // Three different scales show which is used: the horizontal scale comes from yscale (2.0) and
  // the vertical from zscale (3.0), while xscale (5.0) must not appear.
  xscale = 5.0;
  yscale = 2.0;
  zscale = 3.0;
  crossView = {0.5, 0.5, 9.0, 9.0, 4.0};  // left from an earlier opening
  FakeHost &w = open();
  EXPECT_EQ(w.activations(), 1);
  EXPECT_EQ(w.redraws(), 1);
  expectView(0.1, 0.25, 2.0, 3.0, 1.0, "open");
  // No font: the default one, the character box 14 by 20.
  EXPECT_EQ(w.picture().text().rfind("charbox 14 20\n", 0), 0u);
  for (int id : {701, 1704, 960, 961, 909, 921, 100, 97, 419, 414, 415, 409})
    EXPECT_TRUE(w.fakeMenu().has(id)) << id;
  for (int id : {9571, 134, 418, 705, 964, 709}) EXPECT_FALSE(w.fakeMenu().has(id)) << id;
  // The item is not in the menu, and even when its command is sent no timer may start.
  w.command(9571);
  EXPECT_TRUE(w.timers().empty());
  w.closeWindow();
  EXPECT_EQ(gFlagCross, 0);
}

TEST_F(CrossWindowTest, CommandsMoveAndScaleTheSectionAndChangeTheArrowLength) {
  struct Case {
    int command;
    double movex, movey, horizontal, vertical, vmult;
  };
  // Results of one command from shift (0, 0.25) and scales 1. Opposite steps differ in size: left
  // gives -0.14 but right 0.16, and up adds 0.2 while down takes 0.21. 402 and 401 change both
  // scales, 406 and 407 the horizontal one, 416 and 417 the vertical one.
  const Case cases[] = {
      {408, -0.14, 0.25, 1, 1, 1},   {403, 0.16, 0.25, 1, 1, 1},    {404, 0, 0.45, 1, 1, 1},
      {405, 0, 0.04, 1, 1, 1},       {402, 0, 0.25, 1.2, 1.2, 1},   {401, 0, 0.25, 0.8, 0.8, 1},
      {406, 0, 0.25, 1.2, 1, 1},     {407, 0, 0.25, 0.8, 1, 1},     {416, 0, 0.25, 1, 1.25, 1},
      {417, 0, 0.25, 1, 0.8, 1},     {414, 0, 0.25, 1, 1, 0.5},     {415, 0, 0.25, 1, 1, 2.1},
  };
  FakeHost &w = open();
  for (const Case &c : cases) {
    // Set back before each command so that the steps do not add up.
    crossView = {0.0, 0.25, 1.0, 1.0, 1.0};
    const int before = w.redraws();
    w.command(c.command);
    EXPECT_EQ(w.redraws(), before + 1) << c.command;
    expectView(c.movex, c.movey, c.horizontal, c.vertical, c.vmult, std::to_string(c.command));
  }
  // Back takes the shift and scales, not the arrow length.
  crossView = {0.3, 0.3, 2.0, 2.0, 4.0};
  w.command(409);
  expectView(0.0, 0.25, 1.0, 1.0, 4.0, "409");
}

TEST_F(CrossWindowTest, KeysWithAndWithoutCtrl) {
  struct Case {
    Key key;
    bool ctrl;
    double movex, movey, horizontal, vertical, vmult;
  };
  // Ctrl turns the arrow keys from shifting to scaling one axis: Up and Down the vertical, Left
  // and Right the horizontal. The factors differ from the commands': 1.3 and 0.7 with Ctrl, and
  // 0.75 for PageDown where command 401 gives 0.8.
  const Case cases[] = {
      {Key::Up, true, 0, 0.25, 1, 1.3, 1},       {Key::Down, true, 0, 0.25, 1, 0.7, 1},
      {Key::Left, true, 0, 0.25, 0.7, 1, 1},     {Key::Right, true, 0, 0.25, 1.3, 1, 1},
      {Key::Up, false, 0, 0.45, 1, 1, 1},        {Key::Down, false, 0, 0.04, 1, 1, 1},
      {Key::Left, false, -0.14, 0.25, 1, 1, 1},  {Key::Right, false, 0.16, 0.25, 1, 1, 1},
      {Key::PageUp, false, 0, 0.25, 1.2, 1.2, 1}, {Key::PageDown, false, 0, 0.25, 0.75, 0.75, 1},
      {Key::F7, false, 0, 0.25, 1, 1, 2.1},      {Key::F8, false, 0, 0.25, 1, 1, 0.5},
  };
  FakeHost &w = open();
  for (const Case &c : cases) {
    crossView = {0.0, 0.25, 1.0, 1.0, 1.0};
    const int before = w.redraws();
    w.key(c.key, c.ctrl);
    EXPECT_EQ(w.redraws(), before + 1);
    expectView(c.movex, c.movey, c.horizontal, c.vertical, c.vmult,
               std::to_string(static_cast<int>(c.key)) + (c.ctrl ? " ctrl" : ""));
  }
  crossView = {0.3, 0.3, 2.0, 2.0, 4.0};
  // Home acts as command 409: the arrow length of 4.0 stays.
  w.key(Key::Home);
  expectView(0.0, 0.25, 1.0, 1.0, 4.0, "Home");
}

TEST_F(CrossWindowTest, SectionItemsAndKeysStayWithinTheCrossSections) {
  FakeHost &w = open();
  // The items name fixed sections with uneven steps, so the number cannot be computed from the id.
  const std::pair<int, int> items[] = {{909, 2},  {910, 5},  {911, 8},  {912, 11}, {913, 14},
                                       {914, 17}, {915, 21}, {916, 25}, {917, 30}, {918, 40}};
  for (const auto &[id, section] : items) {
    w.command(id);
    EXPECT_EQ(xnode, section) << id;
  }
  // 70 on a grid of 40 cross-sections: held at 40 before the redraw.
  w.command(921);
  EXPECT_EQ(xnode, 40);
  // The caption is the fourth text. Reading 40 there proves that the section was clamped before
  // the picture was recorded, not only afterwards.
  EXPECT_EQ(texts(w.picture())[3].rfind("Grid, section 40 ", 0), 0u);
  w.command(960);
  EXPECT_EQ(xnode, 40);
  w.key(Key::F12);
  EXPECT_EQ(xnode, 40);
  // The lower end: 961 and F11 step down and must stop at 1, the first section, not 0.
  xnode = 1;
  w.command(961);
  EXPECT_EQ(xnode, 1);
  w.key(Key::F11);
  EXPECT_EQ(xnode, 1);
  w.key(Key::F12);
  EXPECT_EQ(xnode, 2);
  w.command(701);
  EXPECT_EQ(graph, 'V');
  w.command(1704);
  EXPECT_EQ(graph, 'g');
}

TEST_F(CrossWindowTest, PicturesGoToCrossFilesAndTheClipboardAndTheTextSwitchKeepsShow) {
  // Number 000 is taken, so the next picture is 001.
  writeFile("cross000.met", "");
  FakeHost &w = open();
  w.command(100);
  EXPECT_EQ(w.saved(), std::vector<std::string>{"cross001.met"});
  w.command(97);
  EXPECT_EQ(w.copies().size(), 1u);
  // Still the one show of the opening: saving and copying add none.
  EXPECT_EQ(shows(), 1);
  // The first 419 removes every text but the new recording still ends in a show; the second brings
  // the texts back, title first.
  w.command(419);
  EXPECT_EQ(count(w.picture(), "text"), 0);
  EXPECT_EQ(shows(), 2);
  w.command(419);
  EXPECT_EQ(texts(w.picture())[0], "Cross-section");
}

}  // namespace
