// The animation window on the fake platform: its picture and symbol, the
// calibration of the mouse factor, releases by click and at the probe
// column, the ticks of Run moving only the symbol, the returns to the
// release point, the menu, the keys and the state kept between openings.
#include "graphics/animation_window.h"

#include <gtest/gtest.h>

#include "graphics/map_window.h"
#include "platform/fakes/fake_platform.h"
#include "store/model.h"
#include "tests/graphics/animation_case.h"

using graphics::AnimationWindow;
using graphics::animationView;
using platform::FakeHost;
using platform::Key;
using platform::Point;

namespace {

// Runs the real window logic on a fake platform built anew for each test. open() starts the window
// as the menu command does, and logic() reaches the object behind the host, so a test can compare
// the recorded drawing with the particle's state.
class AnimationWindowTest : public AnimationCase {
 protected:
  FakeHost &open() {
    gFlagAnim = 1;  // set by the main menu's command
    graphics::AnimateThread();
    FakeHost *w = fake.windows.find(" Animation window ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static AnimationWindow &logic(FakeHost &w) { return w.logicAs<AnimationWindow>(); }
  // The symbol as recorded: a green circle of radius 5 at the point.
  static std::string symbolAt(Point p) {
    // The text is compared whole, so the order of colour, move and arc matters as well as the
    // point.
    return "color green\nmove " + std::to_string(p.x) + " " + std::to_string(p.y) + "\narc 5\n";
  }
  platform::FakePlatform fake;
};

TEST_F(AnimationWindowTest, OpensWithTheGridOfTheTopLevelTheTextsAndTheSymbolAtTheProbeNode) {
  movex = 0.1;
  xscale = 2.0;
  // All four shifts and scales differ from the values expected after opening, so a view that was
  // kept or only partly reset would show up.
  animationView = {0.5, 0.5, 9.0, 9.0, 1.0};  // left from an earlier opening
  xnode = 3;
  ynode = 2;
  FakeHost &w = open();
  EXPECT_EQ(w.title(), " Animation window ");
  EXPECT_EQ(w.activations(), 1);
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(animationView.movex, 0.1);
  EXPECT_EQ(animationView.movey, 0.25);
  EXPECT_EQ(animationView.xscale, 2.0);
  EXPECT_EQ(animationView.yscale, 1.0);
  EXPECT_TRUE(w.timers().empty());
  EXPECT_EQ(logic(w).flagScaled(), 0);

  // The top level's nodes: 700 / 90 units per metre, twice that across.
  const double fac = 700.0 / 90.0;
  // The mapping of screenNode with an x scale of 2 and a shift of 0.1 of the width: node (3, 2)
  // lands at (381, 177).
  const auto node = [&](int i, int j) {
    return Point{static_cast<int>(10.0 * (i - 1) * fac * 2.0 + 0.1 * 700.0),
                 static_cast<int>(10.0 * (j - 1) * fac + 0.25 * 400.0)};
  };
  const std::vector<std::string> grid = lines(w.picture(), "polyline");
  // Ten by five nodes enclose 9 by 4 cells, one polyline each. The assertion stops the test here
  // because grid[0] is read next.
  ASSERT_EQ(grid.size(), 9u * 4u);
  const Point p0 = node(1, 1), p1 = node(1, 2), p2 = node(2, 2), p3 = node(2, 1);
  // The outline runs around the cell from its lowest indices and does not repeat the first point
  // at the end.
  EXPECT_EQ(grid[0], "polyline " + std::to_string(p0.x) + " " + std::to_string(p0.y) + " " +
                         std::to_string(p1.x) + " " + std::to_string(p1.y) + " " +
                         std::to_string(p2.x) + " " + std::to_string(p2.y) + " " +
                         std::to_string(p3.x) + " " + std::to_string(p3.y));
  EXPECT_EQ(drawnIn(w.picture(), "black").size(), lines(w.picture()).size() - 2);  // charbox, color
  EXPECT_EQ(count(w.picture(), "font"), 0);  // the default font
  EXPECT_EQ(count(w.picture(), "charangle"), 0);
  EXPECT_EQ(lines(w.picture(), "text"),
            (std::vector<std::string>{"text 21 60 15 \"TORVU-Animation\"",
                                      "text 21 36 30 \"Straight channel\"",
                                      "text 21 12 16 \"TORVU  KGF - LBQ\""}));
  // The symbol is recorded apart from the main picture, which lets a tick shift it by an offset
  // while the grid stays as drawn.
  EXPECT_EQ(w.dynamic().text(), symbolAt(node(3, 2)));
  EXPECT_EQ(w.dynamicOffset(), (Point{0, 0}));

  // Released at the probe column: the top cell, its mean corner level.
  const graphics::Particle &p = logic(w).particle();
  EXPECT_EQ(p.kplace[0], 3);
  EXPECT_EQ(p.kplace[1], 2);
  EXPECT_EQ(p.kplace[2], 5);
  EXPECT_EQ(p.place[0], 20.0);
  EXPECT_EQ(p.place[1], 10.0);
  EXPECT_EQ(p.place[2], 3.5);
  EXPECT_EQ(logic(w).releasePoint().place[0], 20.0);
  EXPECT_EQ(logic(w).timeStep(), 100.0);  // still water
  w.closeWindow();
  EXPECT_EQ(gFlagAnim, 0);
}

TEST_F(AnimationWindowTest, AProbeOutsideTheGridReleasesInTheNearestInnerColumn) {
  struct Case {
    int xnode, ynode, i, j;
  };
  // The release column is held within 2 to 10 and 2 to 5, each index on its own: (11, 1) becomes
  // (10, 2).
  const Case cases[] = {{70, 30, 10, 5}, {0, -3, 2, 2}, {11, 1, 10, 2}};
  for (const Case &c : cases) {
    xnode = c.xnode;
    ynode = c.ynode;
    FakeHost &w = open();
    EXPECT_EQ(logic(w).particle().kplace[0], c.i) << c.xnode;
    EXPECT_EQ(logic(w).particle().kplace[1], c.j) << c.ynode;
    EXPECT_EQ(w.dynamic().text(), symbolAt(screenNode(c.i, c.j)));
    EXPECT_EQ(xnode, c.xnode);  // the shared probe is left alone
    w.closeWindow();
  }
}

TEST_F(AnimationWindowTest, TextsFollowTheVerticalLayoutAndGraphRLeavesTheGridOut) {
  // Upright, the three texts share x = 21 and lie 24 units apart in y. In the vertical layout they
  // share y = 660, lie 28 units apart in x and need the turned character angle.
  FlagPlotVertical = 1;
  graph = 'r';
  FakeHost &w = open();
  EXPECT_EQ(count(w.picture(), "polyline"), 0);
  EXPECT_EQ(lines(w.picture(), "charangle"), std::vector<std::string>{"charangle 0 -1"});
  EXPECT_EQ(lines(w.picture(), "text"),
            (std::vector<std::string>{"text 70 660 15 \"TORVU-Animation\"",
                                      "text 42 660 30 \"Straight channel\"",
                                      "text 14 660 16 \"TORVU  KGF - LBQ\""}));
  // The layout flag is a global that outlives the window, so it goes back to 0 for the tests that
  // follow.
  FlagPlotVertical = 0;
}

TEST_F(AnimationWindowTest, TheFirstOpeningWaitsForTheCalibrationClickOnTheCross) {
  // A factor of exactly 1.0 at opening is what starts the calibration; the fixture's 2.0 skips it
  // in the other tests.
  MouseScale = 1.0;
  FakeHost &w = open();
  EXPECT_EQ(logic(w).flagScaled(), 1);
  EXPECT_EQ(count(w.picture(), "polyline"), 0);
  // The two strokes cross at (300, 300). The factor is 300 divided by the clicked pixel's x, so a
  // click at 150 gives 2.0.
  EXPECT_EQ(lines(w.picture(), "move"), (std::vector<std::string>{"move 280 280", "move 280 320"}));
  EXPECT_EQ(lines(w.picture(), "line"), (std::vector<std::string>{"line 320 320", "line 320 280"}));
  EXPECT_EQ(texts(w.picture())[0], "Click the mouse on the cross");
  EXPECT_EQ(count(w.dynamic(), "arc"), 0);  // no symbol yet

  // An x of 0 would mean dividing by zero, so the click changes neither the flag nor the factor
  // and causes no redraw.
  w.button1Down(0, 200);  // cannot calibrate: still waiting
  EXPECT_EQ(logic(w).flagScaled(), 1);
  EXPECT_EQ(MouseScale, 1.0);
  EXPECT_EQ(w.redraws(), 1);

  w.button1Down(150, 200);
  EXPECT_EQ(logic(w).flagScaled(), 0);
  EXPECT_EQ(MouseScale, 2.0);
  // The accepted click records the picture again, now with the 36 grid cells in place of the
  // cross, and also releases the particle.
  EXPECT_EQ(w.redraws(), 2);
  EXPECT_EQ(count(w.picture(), "polyline"), 36);
  EXPECT_EQ(texts(w.picture())[0], "TORVU-Animation");
  EXPECT_EQ(w.dynamic().text(), symbolAt({150, 200}));  // the click, before the new factor
  EXPECT_EQ(logic(w).particle().kplace[0], 3);  // node (3, 2) at (155, 177) is nearest
  EXPECT_EQ(logic(w).particle().kplace[1], 2);

  // Every plot window's zoom takes the new factor.
  gFlagMap = 1;
  graphics::openMapWindow();
  FakeHost &map = *fake.windows.find(" Map Graphics ");
  // After this command a click sets the first zoom corner, stored in plot units: pixel (10, 15)
  // times 2 is (20, 30).
  map.command(418);
  map.button1Down(10, 15);
  EXPECT_EQ(P2i1, 20);
  EXPECT_EQ(P2j1, 30);
  map.closeWindow();
}

TEST_F(AnimationWindowTest, TheCalibratedFactorStaysWithinTheControlFilesRange) {
  // The factor is 300 / x held within 0.5 and 5: 75 gives 4, 59 would give 5.08 and is cut to 5,
  // and 900 would give 0.33 and is raised to 0.5.
  const std::pair<int, double> cases[] = {
      {150, 2.0}, {300, 1.0}, {1, 5.0}, {59, 5.0}, {75, 4.0}, {600, 0.5}, {900, 0.5}};
  for (const auto &[pixel, factor] : cases) {
    // The previous click left its own factor in the global, so it must return to 1.0 or the window
    // would open already calibrated.
    MouseScale = 1.0;
    FakeHost &w = open();
    w.button1Down(pixel, 100);
    EXPECT_EQ(MouseScale, factor) << pixel;
    EXPECT_EQ(logic(w).flagScaled(), 0) << pixel;
    w.closeWindow();
  }
}

TEST_F(AnimationWindowTest, AClickReleasesTheParticleAtTheNearestNode) {
  FakeHost &w = open();
  const Point n = screenNode(6, 4);  // (388, 333)
  // The click is pixel (197, 164), or (394, 328) in plot units, a few units off the node. That
  // separates the two results: the particle snaps to the node, while the symbol stays where the
  // click was.
  w.button1Down((n.x + 6) / 2, (n.y - 4) / 2);  // twice the pixels in plot units
  EXPECT_EQ(w.redraws(), 2);
  const graphics::Particle &p = logic(w).particle();
  EXPECT_EQ(p.kplace[0], 6);
  EXPECT_EQ(p.kplace[1], 4);
  EXPECT_EQ(p.kplace[2], 5);
  EXPECT_EQ(p.place[0], 50.0);
  EXPECT_EQ(p.place[1], 30.0);
  EXPECT_EQ(p.place[2], 3.5);
  EXPECT_EQ(logic(w).releasePoint().kplace[0], 6);
  const Point mark{(n.x + 6) / 2 * 2, (n.y - 4) / 2 * 2};
  EXPECT_EQ(logic(w).releaseMark(), mark);
  EXPECT_EQ(w.dynamic().text(), symbolAt(mark));
  // Nodes of the outer lines count too; far from every node the column stays.
  w.button1Down(0, 50);
  // Pixel (0, 50) is (0, 100) in plot units, exactly node (1, 1). A click may thus pick column 1,
  // whereas the probe column is held at 2 or more.
  EXPECT_EQ(logic(w).particle().kplace[0], 1);
  EXPECT_EQ(logic(w).particle().kplace[1], 1);
  w.button1Down(5000, 5000);
  EXPECT_EQ(logic(w).particle().kplace[0], 1);
  // The symbol follows the click even when no node is near enough to change the column.
  EXPECT_EQ(w.dynamic().text(), symbolAt({10000, 10000}));
}

TEST_F(AnimationWindowTest, TicksMoveOnlyTheSymbolDownstreamAndReturnAtTheLastColumn) {
  // At 0.1 m/s the step formula gives about 248 s, which is held at 100.
  uniformFlow(0.1, 0.0);  // dt 100 s: one cell of 10 m per tick
  xnode = ynode = 3;
  FakeHost &w = open();
  w.command(501);
  EXPECT_EQ(w.timers().at(800), 100u);
  // Run records the picture once more before the first tick; the ticks that follow must leave this
  // count alone.
  EXPECT_EQ(w.redraws(), 2);
  const platform::Picture main = w.picture(), symbol = w.dynamic();
  // Each tick's move of 77.8 units is cut to whole units before it is added, so six ticks give 462
  // and not 466.
  const int step = static_cast<int>(10.0 * 700.0 / 90.0);  // 77 units per tick
  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(w.fireTimer(800));
    EXPECT_EQ(w.dynamicOffset(), (Point{n * step, 0})) << n;
    // After the first tick x is 30, midway between the centres of cells 4 and 5 at 25 and 35; the
    // lower index wins.
    EXPECT_EQ(logic(w).particle().kplace[0], 3 + n) << n;  // halfway: the lower cell
    EXPECT_NEAR(logic(w).particle().place[0], 20.0 + 10.0 * n, 1e-9);
    EXPECT_EQ(logic(w).particle().place[2], 3.5);  // "Zero" keeps the level
  }
  EXPECT_EQ(w.redraws(), 2);
  EXPECT_EQ(w.picture(), main);
  EXPECT_EQ(w.dynamic(), symbol);
  // The seventh tick would put the particle in cell 10, which no longer counts as water. The
  // return resets place and offset without a redraw, and the timer keeps running.
  ASSERT_TRUE(w.fireTimer(800));  // reaches i = xnumber: back at the release point
  EXPECT_EQ(w.dynamicOffset(), (Point{0, 0}));
  EXPECT_EQ(logic(w).particle().kplace[0], 3);
  EXPECT_EQ(logic(w).particle().place[0], 20.0);
  EXPECT_EQ(w.redraws(), 2);
  ASSERT_TRUE(w.fireTimer(800));  // and off again
  EXPECT_EQ(w.dynamicOffset(), (Point{step, 0}));
  // The particle stands at x = 30 in cell 4 when Run is given again, so later returns lead there
  // and no longer to cell 3.
  w.command(501);  // Run again restarts the timer and records
  EXPECT_EQ(w.timers().at(800), 100u);
  EXPECT_EQ(w.dynamicOffset(), (Point{0, 0}));
  // The recording made the particle's position its release point.
  EXPECT_EQ(logic(w).releasePoint().kplace[0], 4);
}

TEST_F(AnimationWindowTest, AParticleAtTheUpstreamColumnOrBelowTheBedReturns) {
  // Going upstream, x falls from 40 to 30, 20 and 10, and the cell from 5 to 4, 3 and 2.
  uniformFlow(-0.1, 0.0);
  xnode = 5;
  ynode = 3;
  FakeHost &w = open();
  w.command(501);
  ASSERT_TRUE(w.fireTimer(800));
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_EQ(logic(w).particle().kplace[0], 3);
  // Cutting to whole units goes toward zero, so each tick counts -77 and not -78.
  EXPECT_EQ(w.dynamicOffset().x, -2 * static_cast<int>(10.0 * 700.0 / 90.0));
  ASSERT_TRUE(w.fireTimer(800));  // i = 2
  EXPECT_EQ(logic(w).particle().kplace[0], 5);
  EXPECT_EQ(w.dynamicOffset(), (Point{0, 0}));

  uniformFlow(0.0, 0.0);
  // The fall is 0.8 m, from 3.5 to 2.7, which is nearer to the centre of level 4 at 2.5 than to
  // that of level 5 at 3.5.
  w.command(507);  // "0.1 mm": 0.008 m/s for 100 s, one level down
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_NEAR(logic(w).particle().place[2], 2.7, 1e-12);
  EXPECT_EQ(logic(w).particle().kplace[2], 4);
  // Choosing a size records nothing, so the release point is still at 3.5 and the particle returns
  // there, not to 2.7.
  w.command(512);  // "5.0 mm": 50 m below the bed in one tick
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_EQ(logic(w).particle().place[2], 3.5);
  EXPECT_EQ(logic(w).particle().kplace[2], 5);
  // The net fall velocity would be 0.5 - 0.6, which is held at zero, so the particle does not rise
  // either.
  uniformFlow(0.0, 0.0, 0.0, 0.6);  // diffusivity above the fall velocity: no settling
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_EQ(logic(w).particle().place[2], 3.5);
}

TEST_F(AnimationWindowTest, AMovedGridAsksForARedrawAtTheNextTick) {
  uniformFlow(0.1, 0.0);
  xnode = ynode = 3;
  FakeHost &w = open();
  w.command(501);
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_EQ(w.redraws(), 2);
  FlagGridChange = 1;
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) Xc[i][j][znumber] += 5.0;
  // Copied after the nodes have moved but before the tick, because the recorded picture changes
  // only when it is drawn again.
  const platform::Picture before = w.picture();
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_EQ(w.redraws(), 3);
  EXPECT_NE(w.picture(), before);
  // The second tick still carries the particle from 30 to 40 m. The new recording then draws the
  // symbol at that place, so the offset starts again from zero.
  EXPECT_EQ(w.dynamicOffset(), (Point{0, 0}));
  EXPECT_EQ(logic(w).releasePoint().kplace[0], 5);  // where the particle was
  EXPECT_NEAR(logic(w).releasePoint().place[0], 40.0, 1e-9);
}

TEST_F(AnimationWindowTest, ParticleSizesAndSpeedChangeNoPictureAndAreKeptBetweenOpenings) {
  FakeHost &w = open();
  // The last entry repeats 509 so that a velocity other than zero is left to be found after the
  // window is reopened.
  const std::pair<int, double> sizes[] = {{507, 0.008}, {508, 0.022}, {509, 0.072}, {510, 0.14},
                                          {511, 0.25},  {512, 0.5},   {506, 0.0},   {509, 0.072}};
  for (const auto &[command, velocity] : sizes) {
    w.command(command);
    EXPECT_EQ(graphics::ParFallVel, velocity) << command;
  }
  // The speed goes from 1 to 2, 4 and back to 2.
  w.command(520);
  w.command(520);
  w.command(521);
  EXPECT_EQ(graphics::speed, 2.0);
  EXPECT_EQ(w.redraws(), 1);
  // This shifts the view to the left, so the zero expected after reopening shows that the view is
  // reset while size and speed are kept.
  w.command(408);
  w.closeWindow();
  open();
  EXPECT_EQ(graphics::ParFallVel, 0.072);
  EXPECT_EQ(graphics::speed, 2.0);
  EXPECT_EQ(animationView.movex, 0.0);  // the view is the control file's again
}

TEST_F(AnimationWindowTest, TheSpeedFactorScalesTheMove) {
  uniformFlow(0.05, 0.0);  // dt 100 s: 5 m per tick at speed 1
  xnode = ynode = 3;
  FakeHost &w = open();
  // The doubled speed turns the 5 m of one tick into 10 m, from 20 to 30.
  w.command(520);
  w.command(501);
  ASSERT_TRUE(w.fireTimer(800));
  EXPECT_NEAR(logic(w).particle().place[0], 30.0, 1e-9);
}

TEST_F(AnimationWindowTest, MovesScalesAndKeysChangeTheViewAndRecordAgain) {
  struct Case {
    int command;
    double movex, movey, xscale, yscale;
  };
  const Case commands[] = {
      {408, -0.14, 0.25, 1, 1}, {403, 0.16, 0.25, 1, 1},  {404, 0, 0.45, 1, 1},
      {405, 0, 0.04, 1, 1},     {402, 0, 0.25, 1.2, 1.2}, {401, 0, 0.25, 0.8, 0.8},
      {406, 0, 0.25, 1.2, 1},   {407, 0, 0.25, 0.8, 1},
  };
  FakeHost &w = open();
  for (const Case &c : commands) {
    // Without the reset the shifts and scales would add up from one case to the next. The steps
    // are not symmetric: left takes 0.14 and right adds 0.16.
    graphics::resetView(animationView, graphics::plotKind(graphics::PlotKindId::Animation));
    const int before = w.redraws();
    w.command(c.command);
    EXPECT_EQ(w.redraws(), before + 1) << c.command;
    EXPECT_NEAR(animationView.movex, c.movex, 1e-12) << c.command;
    EXPECT_NEAR(animationView.movey, c.movey, 1e-12) << c.command;
    EXPECT_NEAR(animationView.xscale, c.xscale, 1e-12) << c.command;
    EXPECT_NEAR(animationView.yscale, c.yscale, 1e-12) << c.command;
  }
  // The last case left the x scale at 0.8, so 1.0 shows that this command restores the view.
  w.command(409);
  EXPECT_EQ(animationView.xscale, 1.0);
  EXPECT_EQ(animationView.movey, 0.25);

  w.key(Key::Left);
  w.key(Key::Up);
  w.key(Key::PageUp);
  w.key(Key::PageDown);
  EXPECT_NEAR(animationView.movex, -0.14, 1e-12);
  EXPECT_NEAR(animationView.movey, 0.45, 1e-12);
  // The two page keys do not cancel each other: one press of each leaves 0.9 of the scale.
  EXPECT_NEAR(animationView.xscale, 0.9, 1e-12);
  w.key(Key::Right);
  w.key(Key::Down);
  // The shifts carry on from the earlier keys: -0.14 + 0.16 is 0.02, and 0.45 - 0.21 is 0.24.
  EXPECT_NEAR(animationView.movex, 0.02, 1e-12);
  EXPECT_NEAR(animationView.movey, 0.24, 1e-12);
  const int redraws = w.redraws();
  for (Key key : {Key::Home, Key::F12, Key::F11, Key::F8, Key::F7}) w.key(key);
  EXPECT_EQ(w.redraws(), redraws);  // no other key has an effect
  EXPECT_NEAR(animationView.movex, 0.02, 1e-12);
  EXPECT_EQ(znode, 2);
  // The view shifts the grid: node (1, 1) at trunc(0.02 W), trunc(0.24 H), 13.99.. and 96.
  const int x = static_cast<int>(animationView.movex * 700);
  // Node (1, 1) lies at the grid's origin, so its point is the shift alone and the changed scale
  // has no part in it.
  const int y = static_cast<int>(animationView.movey * 400);
  const std::string shifted = "polyline " + std::to_string(x) + " " + std::to_string(y) + " ";
  EXPECT_EQ(shifted, "polyline 13 96 ");
  // Finding the text at position 0 means the first polyline begins with this point; its other
  // corners depend on the scale and are left open.
  EXPECT_EQ(lines(w.picture(), "polyline")[0].rfind(shifted, 0), 0u);
}

TEST_F(AnimationWindowTest, MenuHoldsTheAnimationItemsOnly) {
  FakeHost &w = open();
  const std::pair<int, const char *> items[] = {
      {408, "~Left"},    {403, "~Right"},   {404, "~Up"},      {405, "~Down"},
      {402, "~Enlarge"}, {401, "~Shrink"},  {406, "Th~ick"},   {407, "~Thin"},
      {409, "~Back"},    {506, "~Zero"},    {507, "~0.1 mm"},  {508, "0~.2 mm"},
      {509, "0.5 ~mm"},  {510, "~1.0 mm"},  {511, "~2.0 mm"},  {512, "~5.0 mm"},
      {501, "~Run"},     {520, "~Double"},  {521, "~Half"},    {400, "~Move"},
      {410, "~Scale"},   {505, "~Particle"}, {519, "Sp~eed"},
  };
  // The tilde stands before an item's mnemonic letter and is part of the compared text, so moving
  // it to another letter fails the test too.
  for (const auto &[id, text] : items) EXPECT_EQ(w.fakeMenu().text(id), text) << id;
  for (int id : {100, 97, 418, 419, 416, 414, 9571, 9581, 964, 705})
    EXPECT_FALSE(w.fakeMenu().has(id)) << id;
}

}  // namespace
