// The OpenGL two-dimensional view's window, headless: its frame, the menu at
// creation, the set-up and paint sequence, the keys and menu commands, and
// the error routine.
#include "graphics/vector_color_map.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fakes/fake_platform.h"
#include "resources/vector_color_map_menu.h"
#include "store/model.h"
#include "tests/graphics/section_case.h"

using platform::Key;

namespace {

// The tests drive the view through its fake host and read the outcome from global variables that
// the view's keys and commands write. They set those globals directly too, so the order of
// assignments and commands within a test matters.
class VectorColorMapTest : public SectionCase {
 protected:
  // The flag is 1 while the window is open and 0 once it has closed, which lets one test open the
  // view, close it and open it again.
  platform::FakeHost &open() { return openGlView(fake_, gFlagVectorColorMap, VectorColorMapThread); }
  static std::string prologue(const platform::FakeHost &view) { return paintPrologue(view); }

  // GoogleTest builds a new fixture object for each test, so hosts, paint counts and message boxes
  // start afresh.
  platform::FakePlatform fake_;
};

TEST_F(VectorColorMapTest, TheViewOpensItsFrameAndClosingClearsItsFlag) {
  platform::FakeHost &view = open();
  EXPECT_EQ(gFlagVectorColorMap, 1);
  expectViewFrame(view, " TORVU OpenGL 2D ", resources::kVectorColorMapMenu,
                  static_cast<int>(platform::GlSurfaceKind::Rgba));
  // No thread is started for it: the window lives on the GUI thread.
  EXPECT_TRUE(fake_.threads.stacks().empty());
  view.closeWindow();
  EXPECT_EQ(gFlagVectorColorMap, 0);
  EXPECT_TRUE(fake_.messageBoxes.shown().empty());
}

TEST_F(VectorColorMapTest, TheMenuNamesTheComponentsAndDisablesTheRest) {
  // The menu takes its state at creation, so this view is closed and a second one opened once the
  // components have been set.
  platform::FakeHost &without = open();
  EXPECT_FALSE(without.fakeMenu().enabled(940));
  EXPECT_EQ(without.fakeMenu().text(699), "~Graph");
  EXPECT_EQ(without.fakeMenu().text(698), "~No. sediment size");
  EXPECT_EQ(without.fakeMenu().text(8013), "~50");
  without.closeWindow();

  // Three components fill items 941 to 943, the item being 941 plus the index: QualityName[2]
  // appears at 943. Items 944 to 955 keep their own text and stay disabled.
  NoComponents = 3;
  std::strcpy(QualityName[0], "Oxygen");
  std::strcpy(QualityName[1], "Nitrate");
  std::strcpy(QualityName[2], "Phosphate");
  platform::FakeHost &with = open();
  const platform::FakeMenu &menu = with.fakeMenu();
  EXPECT_TRUE(menu.enabled(940));
  EXPECT_EQ(menu.text(941), "Oxygen");
  EXPECT_EQ(menu.text(943), "Phosphate");
  EXPECT_TRUE(menu.enabled(943));
  for (int id = 944; id <= 955; ++id) EXPECT_FALSE(menu.enabled(id)) << id;
  EXPECT_EQ(menu.text(944), "~4");
}

TEST_F(VectorColorMapTest, SetUpAndThePaintSequence) {
  platform::FakeHost &view = open();
  // Read before the first repaint, so the text holds the set-up calls alone.
  EXPECT_EQ(view.glCalls().text(),
            "colormask 1 1 1 0\n"
            "depthmask 0\n"
            "enable cullface\n"
            "viewport 0 0 980 680\n");
  view.setClientSize({400, 400});
  view.repaint();
  EXPECT_EQ(prologue(view),
            "matrixmode projection\n"
            "loadidentity\n"
            "ortho 0 1 0 1 0 1\n"
            "matrixmode modelview\n"
            "pushattrib colorbuffer\n"
            "colormask 1 1 1 1\n"
            "indexmask 0xffffffff\n"
            "clearcolor 1 1 1 0\n"
            "clear color depth\n"
            "shademodel smooth\n"
            "polygonmode frontandback fill\n"
            "pushmatrix\n");
  const std::string &text = view.glCalls().text();
  // 24 is the length of the expected ending, 4 + 10 + 10 characters. The pops undo the prologue's
  // pushes in reverse order.
  EXPECT_EQ(text.substr(text.size() - 24), "end\npopmatrix\npopattrib\n");
  EXPECT_EQ(view.title(), "Plan level   2,    Pressure,             TORVU OpenGL 2D ");

  // Narrower than 50: projected as 50 wide; offsets move the box.
  view.setClientSize({30, 400});
  // The longer side spans 1 and the other its share: 50 / 400 = 0.125 wide, so x runs from 0.1 to
  // 0.225 and y from -0.05 to 0.95.
  vr_movex = 0.1, vr_movey = -0.05;
  view.repaint();
  EXPECT_NE(prologue(view).find("ortho 0.1 0.225 -0.05 0.95 0 1\n"), std::string::npos);
  // The viewport follows the true size.
  platform::RecordingGlSink gl;
  // Called directly with its own sink, so only the resize handler's output is compared. The 30
  // here is not raised to 50 as it is in the projection.
  view.logic().onGlResize(gl, {30, 20});
  EXPECT_EQ(gl.text(), "viewport 0 0 30 20\n");
  // The height has the same minimum: 20 counts as 50, and 50 / 800 = 0.0625.
  view.setClientSize({800, 20});
  vr_movex = vr_movey = 0;
  view.repaint();
  EXPECT_NE(prologue(view).find("ortho 0 1 0 0.0625 0 1\n"), std::string::npos);
}

TEST_F(VectorColorMapTest, KeysStepTheSectionWithinTheGridAndRepaint) {
  platform::FakeHost &view = open();
  int paints = view.repaints();
  // Plan: F12 up to znumber, F11 down to 0.
  znode = znumber - 1;
  view.key(Key::F12);
  EXPECT_EQ(znode, znumber);
  view.key(Key::F12);
  EXPECT_EQ(znode, znumber);
  // The second F12 leaves znode at its limit but still paints, hence two paints for one step.
  EXPECT_EQ(view.repaints(), paints + 2);
  znode = 1;
  view.key(Key::F11);
  view.key(Key::F11);
  EXPECT_EQ(znode, 0);
  // The sections stop at line 1 and at their grid size.
  view.command(8004);
  // Command 8004 has made ynode the index that F11 and F12 step.
  ynode = 1;
  view.key(Key::F11);
  EXPECT_EQ(ynode, 1);
  ynode = ynumber;
  view.key(Key::F12);
  EXPECT_EQ(ynode, ynumber);
  view.command(301);
  // Command 301 switches the keys to xnode. The first F11 goes from 2 to 1 and the second stays
  // there.
  xnode = 2;
  view.key(Key::F11);
  view.key(Key::F11);
  EXPECT_EQ(xnode, 1);
  view.key(Key::F12, true);  // with Ctrl as well
  EXPECT_EQ(xnode, 2);
  EXPECT_EQ(FlagDirection, 1);
  EXPECT_NE(view.title().find("Cross-section   2"), std::string::npos);
  // A key outside the table does nothing, not even a paint.
  paints = view.repaints();
  view.key(Key::F3);
  EXPECT_EQ(view.repaints(), paints);
}

TEST_F(VectorColorMapTest, ScaleAndMoveKeysAndHome) {
  platform::FakeHost &view = open();
  // Each key turns a value into value * factor + shift: from 2.0, F8 gives 1.8 and Down gives
  // 2.05.
  const struct {
    Key key;
    double *value, factor, shift;
  } keys[] = {
      {Key::F8, &ScaleColor, 0.9, 0},     {Key::F7, &ScaleColor, 1.1, 0},
      {Key::F6, &ScaleVector, 1.1, 0},    {Key::F5, &ScaleVector, 0.9, 0},
      {Key::PageUp, &ScalePlot, 1.2, 0},  {Key::PageDown, &ScalePlot, 0.75, 0},
      {Key::Down, &vr_movey, 1, 0.05},    {Key::Up, &vr_movey, 1, -0.05},
      {Key::Left, &vr_movex, 1, 0.05},    {Key::Right, &vr_movex, 1, -0.05},
  };
  for (const auto &k : keys) {
    *k.value = 2.0;
    view.key(k.key);
    EXPECT_DOUBLE_EQ(*k.value, 2.0 * k.factor + k.shift);
  }
  // Values away from their defaults, so that what Home resets can be told from what it leaves
  // alone.
  ScalePlot = 3, ScaleVector = 2, vr_movex = 0.3, vr_movey = -0.2;
  ScaleColor = 1.5, FlagLegend = 1, graph = 'x';
  view.command(8004);
  view.key(Key::Home);
  EXPECT_EQ(ScalePlot, 1.0);
  EXPECT_EQ(ScaleVector, 1.0);
  EXPECT_EQ(vr_movex, 0.0);
  EXPECT_EQ(vr_movey, 0.0);
  EXPECT_EQ(ScaleColor, 1.5);
  EXPECT_EQ(FlagLegend, 1);
  EXPECT_EQ(graph, 'x');
  EXPECT_EQ(FlagDirection, 2);
}

TEST_F(VectorColorMapTest, CommandsChangeTheStateAndOnlyWaterQualityRepaints) {
  NoComponents = 2;
  platform::FakeHost &view = open();
  // Taken once and compared after the long run of commands below, so a paint by any of them would
  // show.
  const int paints = view.repaints();
  const struct {
    int id;
    char letter;
  } letters[] = {{700, 'c'}, {701, 'V'}, {1707, 'w'}, {8008, 'x'}, {8009, 'l'}, {702, 'd'},
                 {703, 'e'}, {1703, 'p'}, {935, 'h'}, {936, 'z'}, {937, 't'}, {8010, 'v'}};
  for (const auto &l : letters) {
    view.command(l.id);
    EXPECT_EQ(graph, l.letter) << l.id;
  }
  // The ids have a gap: 705 to 707 give sizes 0 to 2, while from 717 on the size is the id less
  // 714.
  const int sizes[][2] = {{705, 0}, {706, 1}, {707, 2}, {717, 3}, {720, 6}, {723, 9}};
  for (const auto &s : sizes) {
    view.command(s[0]);
    EXPECT_EQ(lnode, s[1]) << s[0];
  }
  view.command(8011);
  EXPECT_EQ(FlagLegend, 1);
  view.command(8011);
  EXPECT_EQ(FlagLegend, 0);
  view.command(8005);
  EXPECT_EQ(FlagVector, 0);
  ScalePlot = 1;
  // The menu's steps differ from those of PageUp and PageDown: 1 goes to 1.3, then 1.3 * 0.8 =
  // 1.04.
  view.command(402);
  EXPECT_DOUBLE_EQ(ScalePlot, 1.3);
  view.command(401);
  EXPECT_DOUBLE_EQ(ScalePlot, 1.04);
  view.command(409);
  EXPECT_EQ(ScalePlot, 1.0);
  view.command(408);
  view.command(404);
  EXPECT_DOUBLE_EQ(vr_movex, 0.05);
  EXPECT_DOUBLE_EQ(vr_movey, -0.05);
  view.command(8006);
  EXPECT_DOUBLE_EQ(ScaleColor, 0.9);
  view.command(414);
  EXPECT_DOUBLE_EQ(ScaleVector, 1.1);
  // Profile items: the index of the direction shown, at most its grid size;
  // "~50" as its neighbours; the two Follow items do nothing.
  view.command(8000);
  view.command(711);
  EXPECT_EQ(znode, 3);
  // The item asks for 50, more than the grid has, so znode ends at znumber.
  view.command(8013);
  EXPECT_EQ(znode, znumber);
  view.command(8004);
  view.command(709);
  EXPECT_EQ(ynode, 1);
  // These two checks depend on ynode being 1 from the command before: 965 leaves it there and 964
  // takes it to 2.
  view.command(965);
  EXPECT_EQ(ynode, 1);
  view.command(964);
  EXPECT_EQ(ynode, 2);
  view.command(8017);
  EXPECT_EQ(ynode, ynumber);
  view.command(1201);
  view.command(8003);
  EXPECT_EQ(FlagDirection, 2);
  // Unlike the keys, these commands change the section and scales without a paint, so the new
  // state shows at the next one.
  EXPECT_EQ(view.repaints(), paints);
  // A water-quality item paints at once.
  view.command(942);
  EXPECT_EQ(CompNo, 1);
  EXPECT_EQ(graph, 'q');
  EXPECT_EQ(view.repaints(), paints + 1);
}

TEST_F(VectorColorMapTest, AFailedSetUpStepShowsTheBoxAndClosesOnlyTheView) {
  platform::FakeHost &view = open();
  // The error is raised by hand on an open view, and the pump lets the view handle what is pending
  // before its state is checked.
  platform::WindowEvents::glError(view.logic(), "Couldn't create an OpenGL context!\n");
  view.pump();
  expectSetUpErrorBox(fake_, "Couldn't create an OpenGL context!\n");
  EXPECT_TRUE(view.closed());
  EXPECT_EQ(gFlagVectorColorMap, 0);
  // The view can be opened again.
  EXPECT_FALSE(open().closed());
}

}  // namespace
