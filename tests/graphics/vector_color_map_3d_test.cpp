// The OpenGL three-dimensional view's window, headless: its frame and menu,
// the default surface at opening, the set-up and paint sequence with the
// projection and rotations, the keys and menu commands, and the error
// routine.
#include "graphics/vector_color_map_3d.h"

#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "resources/vector_color_map_3d_menu.h"
#include "store/model.h"
#include "tests/graphics/surface_view_case.h"

using platform::Key;

namespace {

// Each test opens the view on a fake platform, drives it by keys, commands or direct calls, and
// checks the store's globals or the OpenGL text of the last paint. The view's state lives in those
// globals, so a test may set them directly and then repaint.
class VectorColorMap3DTest : public SurfaceViewCase {
 protected:
  platform::FakeHost &open() { return openGlView(fake_, gFlagVectorColorMap3D, VectorColorMap3DThread); }
  static std::string prologue(const platform::FakeHost &view) { return paintPrologue(view); }
  // Cuts the prologue before the switch to the modelview matrix, so that ortho and the rotations
  // are searched for in the projection part alone. If that switch is missing, find gives npos and
  // the whole prologue comes back.
  static std::string projection(const platform::FakeHost &view) {
    const std::string p = prologue(view);
    return p.substr(0, p.find("matrixmode modelview"));
  }

  platform::FakePlatform fake_;
};

TEST_F(VectorColorMap3DTest, TheViewOpensItsFrameAndClosingClearsItsFlag) {
  platform::FakeHost &view = open();
  EXPECT_EQ(gFlagVectorColorMap3D, 1);
  expectViewFrame(view, " TORVU OpenGL 3D ", resources::kVectorColorMap3DMenu,
                  static_cast<int>(platform::GlSurfaceKind::RgbaDepth24));
  EXPECT_TRUE(fake_.threads.stacks().empty());
  // The title is never changed by a paint, in neither mode.
  view.repaint();
  // Written straight to the global, so the second paint is the one with the legend.
  FlagLegend3 = 1;
  view.repaint();
  EXPECT_EQ(view.title(), " TORVU OpenGL 3D ");
  view.closeWindow();
  EXPECT_EQ(gFlagVectorColorMap3D, 0);
  EXPECT_TRUE(fake_.messageBoxes.shown().empty());
}

// Each expected value is one step from the start values of SetUp: 0 + 5 degrees, 0 + 0.05, 1 *
// 1.2, 1 * 1.1, and the legend switched from 0 to 1. A reset at the second opening or its paint
// would bring the start values back.
TEST_F(VectorColorMap3DTest, TheViewStateIsKeptBetweenOpenings) {
  platform::FakeHost &first = open();
  first.key(Key::F3);
  first.key(Key::Left);
  first.key(Key::PageUp);
  first.key(Key::F7);
  first.command(8011);
  first.closeWindow();
  open().repaint();
  EXPECT_EQ(xRotation, 5.0f);
  EXPECT_DOUBLE_EQ(vr_movex3, 0.05);
  EXPECT_DOUBLE_EQ(ScalePlot3, 1.2);
  EXPECT_DOUBLE_EQ(ScaleColor3, 1.1);
  EXPECT_EQ(FlagLegend3, 1);
}

TEST_F(VectorColorMap3DTest, MenuTwentyFourWithItsMnemonics) {
  const platform::FakeMenu &menu = open().fakeMenu();
  const struct {
    int id;
    const char *text;
  } items[] = {{8011, "~Legend"},        {8018, "~Rotate"},         {8100, "~X axis +"},
               {8101, "X a~xis -"},      {8102, "~Y axis +"},       {8103, "Y ~axis -"},
               {8104, "~Z axis +"},      {8105, "Z ax~is -"},       {116, "~Move"},
               {408, "~Left"},           {403, "~Right"},           {404, "~Up"},
               {405, "~Down"},           {118, "~Scale"},           {402, "~Enlarge"},
               {401, "~Shrink"},         {409, "~Back"},            {8006, "ColorTo~Red"},
               {8007, "ColorTo~Blue"},   {699, "~Graph"},           {700, "~Concentration"},
               {701, "~Horiz. Velocity"}, {1707, "~Vert. Velocity"}, {8008, "~X-dir. Velocity"},
               {8009, "~Y-dir. Velocity"}, {702, "~Diffusion"},      {703, "~Kinetic energy"},
               {1703, "~Pressure"},      {698, "~No. sediment size"}, {705, "~Sum"},
               {706, "~1"},              {723, "~9"},               {708, "~Surfaces"},
               {8106, "~Remove last"},   {8107, "~Add"}};
  // EXPECT rather than ASSERT, so one wrong item does not hide the others; the id printed with a
  // failure tells which it was.
  for (const auto &item : items) EXPECT_EQ(menu.text(item.id), item.text) << item.id;
  // Nothing of menu 23 beyond what the two share.
  for (int id : {8000, 8005, 414, 935, 940, 964, 8013}) EXPECT_FALSE(menu.has(id)) << id;
}

// SetUp leaves the table empty, so it is the opening itself that has to enter the default record.
TEST_F(VectorColorMap3DTest, WithoutSurfacesTheViewShowsThePlanAtLevelTwo) {
  platform::FakeHost &view = open();
  expectDefaultSurface();
  EXPECT_EQ(Local3DNo, 1);
  view.repaint();
  const auto calls = parseGlCalls(view.glCalls().text());
  const auto quads = primitives(calls, "quads");
  ASSERT_EQ(quads.size(), 1u);
  const auto c = corners3(quads[0]);
  // The ranges start at 2, so a plan has (xnumber - 1) * (ynumber - 1) cells of four corners each;
  // with 6 and 5 that is 5 * 4 * 4 = 80.
  ASSERT_EQ(c.size(), 4u * (xnumber - 1) * (ynumber - 1));
  // The box is taken over this one level and centred on it, which puts every corner at depth 0.
  for (const Corner3 &p : c) EXPECT_NEAR(p.z, 0.0, 1e-9);
  view.closeWindow();
  // The store keeps it; the next opening starts at the table's count again.
  addSurface(3, 1, 2, ynumber, 2, znumber);
  open();
  // The added record became entry 1 behind the default one. A count of 2 with direction 3 still in
  // entry 0 shows that the second opening neither replaced the first record nor added another
  // default.
  EXPECT_EQ(sOpenGL3DNo, 2);
  EXPECT_EQ(Local3DNo, 2);
  EXPECT_EQ(sOpenGl3D[0].direction, 3);
}

TEST_F(VectorColorMap3DTest, SetUpAndThePaintSequence) {
  platform::FakeHost &view = open();
  // Only the colour mask: depth writes stay on, nothing is culled.
  EXPECT_EQ(view.glCalls().text(), "colormask 1 1 1 0\nviewport 0 0 980 680\n");
  view.setClientSize({400, 400});
  xRotation = 10, yRotation = -20, zRotation = 30;
  view.repaint();
  // The square client area gives the same span on both axes. The order matters: the rotations
  // follow ortho on the projection matrix, and the colour mask is opened after pushattrib, so that
  // the closing popattrib brings back the mask of the set-up.
  EXPECT_EQ(prologue(view),
            "matrixmode projection\n"
            "loadidentity\n"
            "ortho -1 1 -1 1 -10 10\n"
            "rotatef 10 1 0 0\n"
            "rotatef -20 0 1 0\n"
            "rotatef 30 0 0 1\n"
            "matrixmode modelview\n"
            "disable scissortest\n"
            "enable depthtest\n"
            "pushattrib colorbuffer\n"
            "colormask 1 1 1 1\n"
            "indexmask 0xffffffff\n"
            "clearcolor 1 1 1 0\n"
            "clear color depth\n"
            "shademodel smooth\n"
            "pushmatrix\n");
  const std::string &text = view.glCalls().text();
  // 24 is the length of the three closing calls with their line ends. The pops undo the pushes of
  // the prologue in reverse order.
  EXPECT_EQ(text.substr(text.size() - 24), "end\npopmatrix\npopattrib\n");

  // Wide: the longer side spans two units, centred on the offsets.
  view.setClientSize({800, 400});
  vr_movex3 = 0.1, vr_movey3 = -0.05;
  view.repaint();
  // The half height is 400 / 800 = 0.5. With the offsets added, x runs from -1 + 0.1 = -0.9 to 1.1
  // and y from -0.5 - 0.05 = -0.55 to 0.45.
  EXPECT_NE(projection(view).find("ortho -0.9 1.1 -0.55 0.45 -10 10\n"), std::string::npos);
  // Narrower than 50: projected as 50.
  view.setClientSize({20, 400});
  vr_movex3 = vr_movey3 = 0;
  view.repaint();
  // The width of 20 counts as 50, so the half width is 50 / 400 = 0.125, where 20 would give 0.05.
  EXPECT_NE(projection(view).find("ortho -0.125 0.125 -1 1 -10 10\n"), std::string::npos);
  // A sink of its own holds nothing but the resize. Here the true size is kept: the lower limit of
  // 50 belongs to the projection, not to the viewport.
  platform::RecordingGlSink gl;
  view.logic().onGlResize(gl, {20, 30});
  EXPECT_EQ(gl.text(), "viewport 0 0 20 30\n");
  // The legend is drawn under the same projection and rotations.
  FlagLegend3 = 1;
  view.repaint();
  EXPECT_NE(projection(view).find("rotatef 30 0 0 1\n"), std::string::npos);
  // The two pairs are the bars of the legend, which takes the place of the surfaces; the plan
  // alone would be one pair.
  EXPECT_EQ(primitives(parseGlCalls(view.glCalls().text()), "quads").size(), 2u);
}

TEST_F(VectorColorMap3DTest, KeysRotateMoveScaleAndRepaint) {
  platform::FakeHost &view = open();
  const struct {
    Key key;
    float *angle;
    float turn;
  } turns[] = {{Key::F3, &xRotation, 5},  {Key::F4, &xRotation, -5}, {Key::F5, &yRotation, 5},
               {Key::F6, &yRotation, -5}, {Key::F11, &zRotation, 5}, {Key::F12, &zRotation, -5}};
  // The angle starts at 10, not 0, so a key that set the angle instead of adding to it would fail.
  // Steps of 5 are exact in float, hence the plain comparison.
  for (const auto &t : turns) {
    const int paints = view.repaints();
    *t.angle = 10;
    view.key(t.key);
    EXPECT_EQ(*t.angle, 10 + t.turn);
    EXPECT_EQ(view.repaints(), paints + 1);
  }
  // F11 and F12 turn about z, as the projection shows.
  xRotation = yRotation = zRotation = 0;
  view.key(Key::F11);
  view.key(Key::F11);
  // Each key press paints by itself, so the text already shows both turns, 5 + 5 = 10, without a
  // repaint here.
  EXPECT_NE(projection(view).find("rotatef 0 1 0 0\nrotatef 0 0 1 0\nrotatef 10 0 0 1\n"),
            std::string::npos);
  // One row covers both kinds of key: the new value is the old one times factor plus shift.
  // Scaling keys have shift 0, moving keys factor 1.
  const struct {
    Key key;
    double *value, factor, shift;
  } keys[] = {
      {Key::F8, &ScaleColor3, 0.9, 0},    {Key::F7, &ScaleColor3, 1.1, 0},
      {Key::PageUp, &ScalePlot3, 1.2, 0}, {Key::PageDown, &ScalePlot3, 0.75, 0},
      {Key::Down, &vr_movey3, 1, 0.05},   {Key::Up, &vr_movey3, 1, -0.05},
      {Key::Left, &vr_movex3, 1, 0.05},   {Key::Right, &vr_movex3, 1, -0.05},
  };
  for (const auto &k : keys) {
    const int paints = view.repaints();
    *k.value = 2.0;
    view.key(k.key);
    // Starting from 2 tells a factor from a step: Page Up must give 2 * 1.2 = 2.4, while adding
    // 0.2 would give 2.2. From 1 both would end at 1.2.
    EXPECT_DOUBLE_EQ(*k.value, 2.0 * k.factor + k.shift);
    EXPECT_EQ(view.repaints(), paints + 1);
  }
  // Home: scale, offsets and the three rotations; colour, legend and the
  // variable stay.
  ScalePlot3 = 3, vr_movex3 = 0.3, vr_movey3 = -0.2;
  xRotation = 5, yRotation = 10, zRotation = -15;
  ScaleColor3 = 1.5, FlagLegend3 = 1, graph = 'x';
  // All eight values were moved off their start values, or to a known other one, so both what Home
  // resets and what it must leave alone can be seen.
  view.key(Key::Home);
  EXPECT_EQ(ScalePlot3, 1.0);
  EXPECT_EQ(vr_movex3, 0.0);
  EXPECT_EQ(vr_movey3, 0.0);
  EXPECT_EQ(xRotation, 0.0f);
  EXPECT_EQ(yRotation, 0.0f);
  EXPECT_EQ(zRotation, 0.0f);
  EXPECT_EQ(ScaleColor3, 1.5);
  EXPECT_EQ(FlagLegend3, 1);
  EXPECT_EQ(graph, 'x');
  // A key outside the table does nothing, not even a paint.
  const int paints = view.repaints();
  view.key(Key::F9);
  view.key(Key::F10);
  EXPECT_EQ(view.repaints(), paints);
}

TEST_F(VectorColorMap3DTest, CommandsOnlyChangeTheStateForTheNextPaint) {
  platform::FakeHost &view = open();
  // Compared once at the very end: none of the commands in between may paint, so a repaint added
  // anywhere in this test would break that last check.
  const int paints = view.repaints();
  const struct {
    int id;
    float *angle;
    float turn;
  } turns[] = {{8100, &xRotation, 5},  {8101, &xRotation, -5}, {8102, &yRotation, 5},
               {8103, &yRotation, -5}, {8104, &zRotation, 5},  {8105, &zRotation, -5}};
  for (const auto &t : turns) {
    *t.angle = 0;
    view.command(t.id);
    EXPECT_EQ(*t.angle, t.turn) << t.id;
  }
  // The menu's scale factors are not those of the keys: enlarge is 1.3 against 1.2 for Page Up,
  // shrink 0.8 against 0.75 for Page Down. Back has factor 0 and shift 1, so it gives 1 whatever
  // the scale was.
  const struct {
    int id;
    double *value, factor, shift;
  } values[] = {
      {408, &vr_movex3, 1, 0.05},   {403, &vr_movex3, 1, -0.05}, {404, &vr_movey3, 1, -0.05},
      {405, &vr_movey3, 1, 0.05},   {402, &ScalePlot3, 1.3, 0},  {401, &ScalePlot3, 0.8, 0},
      {409, &ScalePlot3, 0, 1},     {8006, &ScaleColor3, 0.9, 0}, {8007, &ScaleColor3, 1.1, 0},
  };
  for (const auto &v : values) {
    *v.value = 2.0;
    view.command(v.id);
    EXPECT_DOUBLE_EQ(*v.value, 2.0 * v.factor + v.shift) << v.id;
  }
  const struct {
    int id;
    char letter;
  } letters[] = {{700, 'c'}, {701, 'V'}, {1707, 'w'}, {8008, 'x'},
                 {8009, 'l'}, {702, 'd'}, {703, 'e'}, {1703, 'p'}};
  for (const auto &l : letters) {
    view.command(l.id);
    EXPECT_EQ(graph, l.letter) << l.id;
  }
  // The ids of the sizes are not in one run, as 708 is the surfaces menu. Up to 707 the size is id
  // - 705; in the rows from 717 on it is id - 714, so 720 gives 6. Size 0 is the sum.
  const int sizes[][2] = {{705, 0}, {706, 1}, {707, 2}, {717, 3}, {720, 6}, {723, 9}};
  for (const auto &s : sizes) {
    view.command(s[0]);
    EXPECT_EQ(lnode, s[1]) << s[0];
  }
  view.command(8011);
  EXPECT_EQ(FlagLegend3, 1);
  // The same command switches the legend off again, so it is a toggle and not a setter.
  view.command(8011);
  EXPECT_EQ(FlagLegend3, 0);
  // Items of menu 23 that this menu does not hold change nothing here.
  graph = 'p';
  view.command(935);
  view.command(941);
  EXPECT_EQ(graph, 'p');
  EXPECT_EQ(view.repaints(), paints);
}

// Two counts are at work: sOpenGL3DNo is what the table holds, Local3DNo how many of its first
// records are shown. Removing and adding move only the second, between 0 and the first, and the
// records stay in the table.
TEST_F(VectorColorMap3DTest, SurfacesAreRemovedAndAddedWithinTheTable) {
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  platform::FakeHost &view = open();
  ASSERT_EQ(Local3DNo, 1);
  // "Add" at the limit does nothing.
  view.command(8107);
  EXPECT_EQ(Local3DNo, 1);
  view.command(8106);
  EXPECT_EQ(Local3DNo, 0);
  // "Remove" at none does nothing; the picture is the white ground.
  view.command(8106);
  EXPECT_EQ(Local3DNo, 0);
  // Needed because the commands do not paint; without it the text below would still be that of an
  // earlier state.
  view.repaint();
  const std::string &text = view.glCalls().text();
  EXPECT_EQ(text.find("begin"), std::string::npos);
  EXPECT_NE(text.find("clear color depth\n"), std::string::npos);
  view.command(8107);
  EXPECT_EQ(Local3DNo, 1);
  view.command(8107);
  EXPECT_EQ(Local3DNo, 1);
  view.closeWindow();

  // Two surfaces, the top level first: removing the bed leaves the top's
  // colours as they were, red.
  fillCells(Pres, [](int, int, int k) { return 100.0 * k; });
  // Reuses the first record as the plan at level 4. With level 2 behind it, the values run from
  // 200 to 400, and the first surface lies wholly at the maximum.
  sOpenGl3D[0].index = 4;
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  platform::FakeHost &two = open();
  // The view was closed with one surface shown; opening starts again at the table's count.
  EXPECT_EQ(Local3DNo, 2);
  two.repaint();
  // Surfaces are drawn in table order, one quads pair for each plan, so pair 0 is the top level,
  // the one that is left after the removal.
  const auto both = corners3(primitives(parseGlCalls(two.glCalls().text()), "quads")[0]);
  two.command(8106);
  EXPECT_EQ(Local3DNo, 1);
  two.repaint();
  const auto quads = primitives(parseGlCalls(two.glCalls().text()), "quads");
  ASSERT_EQ(quads.size(), 1u);
  const auto one = corners3(quads[0]);
  // Has to hold before the loop, which indexes both lists by the length of one.
  ASSERT_EQ(one.size(), both.size());
  for (std::size_t n = 0; n < one.size(); ++n) EXPECT_EQ(one[n].r, both[n].r) << n;
  // 400 is still the top of the range because the removed surface keeps counting. A range over the
  // shown surface alone would have no width, and its cells would turn blue.
  EXPECT_EQ(one[0].r, 1.0);
}

TEST_F(VectorColorMap3DTest, AFailedSetUpStepShowsTheBoxAndClosesOnlyTheView) {
  platform::FakeHost &view = open();
  // The error is handed to a view that opened normally, so the test needs no platform on which the
  // set-up really fails.
  platform::WindowEvents::glError(view.logic(), "Could not bind OpenGL context to window!\n");
  view.pump();
  expectSetUpErrorBox(fake_, "Could not bind OpenGL context to window!\n");
  EXPECT_TRUE(view.closed());
  EXPECT_EQ(gFlagVectorColorMap3D, 0);
  // With the flag back at 0 the view can be opened again, so one failure does not shut it out for
  // the rest of the run.
  EXPECT_FALSE(open().closed());
}

}  // namespace
