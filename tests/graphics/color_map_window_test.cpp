// The colour map window on the fake platform: opening with state 1 and the
// font, the quantities of the Graph menu and the conversion of 'h', the
// level items and keys down to level 1, the timer, the zoom, pictures, the
// bed change, and a model without sediment arrays on the timer.
#include "graphics/color_map_window.h"

#include <gtest/gtest.h>

#include "graphics/color_map_picture.h"
#include "platform/fakes/fake_platform.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"

using graphics::colorMapView;
using graphics::ColorMapState;
using platform::FakeHost;
using platform::Key;

namespace {

// Each test gets a 4 by 4 by 4 grid without classes or maxima. The fake platform is a member, so
// it exists before SetUp and outlives TearDown, and its windows can still be closed in between.
class ColorMapWindowTest : public MapCase {
 protected:
  void SetUp() override {
    MapCase::SetUp();
    for (BioLegend &b : Bio) b.count = 0;
    graphics::colorMapMaxima = {};
    build(4, 4, 4);
  }
  void TearDown() override {
    for (BioLegend &b : Bio) b.count = 0;
    graphics::colorMapMaxima = {};
    gFlagColorMap = 0;
    MapCase::TearDown();
  }
  FakeHost &open() {
    gFlagColorMap = 1;  // set by the main menu's command
    graphics::openColorMapWindow();
    // The window is found by its exact title, spaces included.
    FakeHost *w = fake.windows.find(" ColorMap Graphics ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  platform::FakePlatform fake;
};

TEST_F(ColorMapWindowTest, OpensAtStateOneWithTheControlFilesViewAndTheFontAndClearsItsFlag) {
  movex = 0.1;
  yscale = 2.0;
  colorMapView = {0.5, 0.5, 9.0, 9.0, 1.0};  // left from an earlier opening
  ColorMapState = 6;
  // Set before the opening, like the old view and state, to show what an opening resets: view and
  // state start afresh, while the text switch stays off.
  graphics::kindState(graphics::PlotKindId::ColorMap).FlagTextOff = 1;
  FakeHost &w = open();
  EXPECT_EQ(w.activations(), 1);
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(ColorMapState, 1);
  EXPECT_EQ(colorMapView.movex, 0.1);
  EXPECT_EQ(colorMapView.movey, 0.25);
  EXPECT_EQ(colorMapView.xscale, 1.0);
  EXPECT_EQ(colorMapView.yscale, 2.0);
  // The font is made whatever the text switch holds.
  EXPECT_EQ(w.picture().text().rfind("font mono\ncharmode 3\ncharbox 12 20\n", 0), 0u);
  EXPECT_EQ(count(w.picture(), "text"), 0);
  for (int id : {941, 947, 935, 97, 100, 134, 418, 419, 705, 723, 964, 965, 709, 716, 9571})
    EXPECT_TRUE(w.fakeMenu().has(id)) << id;
  for (int id : {414, 415, 750, 700, 1704}) EXPECT_FALSE(w.fakeMenu().has(id)) << id;
  EXPECT_TRUE(w.timers().empty());
  w.closeWindow();
  EXPECT_EQ(gFlagColorMap, 0);
}

TEST_F(ColorMapWindowTest, TheGraphItemsChooseTheQuantityAndBedchangesShowsStateFourteen) {
  FakeHost &w = open();
  for (int id = 941; id <= 947; ++id) {
    // Set anew in each pass, so that every item has to bring the letter back to 'f' itself.
    graph = 'V';
    w.command(id);
    EXPECT_EQ(graph, 'f') << id;
    EXPECT_EQ(ColorMapState, id - 940);
  }
  // One class of its own keeps the recording from making automatic classes for state 14.
  Bio[14].count = 1;
  Bio[14].limit[0] = 0.0;
  Bio[14].colour[0] = 7;
  Bio[14].pattern[0] = 16;
  w.command(935);
  EXPECT_EQ(ColorMapState, 14);
  EXPECT_EQ(graph, 'f');
  EXPECT_EQ(texts(w.picture()).back(), " Bedlevel changes           ");
  // One redraw for the opening, seven for the quantities and one for the bed changes.
  EXPECT_EQ(w.redraws(), 1 + 7 + 1);
}

TEST_F(ColorMapWindowTest, LevelItemsAndKeysStopAtLevelOneAndCommandsHoldTheLevelWithinTheGrid) {
  FakeHost &w = open();
  znode = 1;
  w.command(965);
  EXPECT_EQ(znode, 1);
  w.key(Key::F11);
  EXPECT_EQ(znode, 1);
  znode = 4;
  w.key(Key::F12);
  EXPECT_EQ(znode, 4);
  w.key(Key::F11);
  EXPECT_EQ(znode, 3);
  // The item asks for level 20 and is held to the top level of this grid.
  w.command(716);  // Z-val node 20
  EXPECT_EQ(znode, 4);
  // A key that does not change the level leaves it beyond the grid; the next command brings it
  // down to 4.
  znode = 9;  // left by another window
  w.key(Key::Up);
  EXPECT_EQ(znode, 9);
  w.command(404);
  EXPECT_EQ(znode, 4);
  w.key(Key::F8);  // no key of the colour map
  EXPECT_EQ(colorMapView.var_mult_scale, 1.0);
  // The opening and the seven commands and keys before F8 each redraw, even where the level was
  // already at its end and did not change.
  EXPECT_EQ(w.redraws(), 8);  // F8 made none
}

TEST_F(ColorMapWindowTest, TheTimerFollowsTheArraysAndMaximaAndClassesStayAcrossOpenings) {
  FakeHost &w = open();
  w.command(945);  // turbulence
  // Changed after the redraw of the command, so the picture can show it only once the timer fires.
  kinen[3][3][2] = 0.4;
  w.command(9531);
  w.command(9571);
  EXPECT_EQ(w.timers().at(982), 10000u);
  const std::string before = w.picture().text();
  EXPECT_TRUE(w.fireTimer(982));
  EXPECT_NE(w.picture().text(), before);
  EXPECT_NEAR(graphics::colorMapMaxima.kinen, 0.4, 1e-12);
  // Copied before closing, to compare with the classes found at the next opening.
  const double limit = Bio[5].limit[1];
  w.closeWindow();
  kinen[3][3][2] = 0.0;
  FakeHost &again = open();
  again.command(945);
  // The field is 0 again, so 0.4 can only be the maximum held from the first opening.
  EXPECT_NEAR(graphics::colorMapMaxima.kinen, 0.4, 1e-12);
  EXPECT_EQ(Bio[5].limit[1], limit);
}

TEST_F(ColorMapWindowTest, AModelWithoutSedimentArraysOpensAndRedrawsOnItsTimer) {
  conc = nullptr;
  bedgrain = nullptr;
  BedMove = nullptr;
  lnode = 4;
  FakeHost &w = open();
  for (int id : {943, 946, 935}) {
    w.command(id);
    // Starts the timer, whose redraw must succeed with the array of this quantity absent.
    w.command(9571);
    EXPECT_TRUE(w.fireTimer(982));
    EXPECT_EQ(count(w.picture(), "area begin"), 0) << id;
  }
  w.command(941);
  // The timer keeps running when the quantity changes, so it fires without being started again.
  EXPECT_TRUE(w.fireTimer(982));
  EXPECT_EQ(count(w.picture(), "area begin"), 9);
}

TEST_F(ColorMapWindowTest, TwoClicksAfterTheZoomCommandEnlargeTheColourMap) {
  FakeHost &w = open();
  w.command(418);
  w.button1Down(100, 200);
  w.button1Down(200, 210);
  // The clicks span 100 by 10 units, yet both directions get the same factor, so the map keeps its
  // proportions.
  EXPECT_NEAR(colorMapView.xscale, 7.0, 1e-12);
  EXPECT_NEAR(colorMapView.yscale, 7.0, 1e-12);
  // The first click only marks a corner; the opening and the second click redraw.
  EXPECT_EQ(w.redraws(), 2);
}

TEST_F(ColorMapWindowTest, PicturesGoToColourFilesAndTheClipboard) {
  FakeHost &w = open();
  w.command(100);
  w.command(97);
  EXPECT_EQ(w.saved(), std::vector<std::string>{"color000.met"});
  EXPECT_EQ(readFile("color000.met"), w.picture().text());
  ASSERT_EQ(w.copies().size(), 1u);
  EXPECT_EQ(w.copies()[0], w.picture());
}

TEST_F(ColorMapWindowTest, BedChangeRunsOnAWorkerAndIsRefusedWhileAFlowRuns) {
  FakeHost &w = open();
  gFlagFlow = 1;
  w.command(134);
  // Cleared so that the same command is accepted further down.
  gFlagFlow = 0;
  ASSERT_EQ(fake.messageBoxes.shown().size(), 1u);
  EXPECT_EQ(fake.messageBoxes.shown()[0].owner, &w);
  EXPECT_TRUE(fake.threads.stacks().empty());

  buildChannelCase(5, 4, 4);
  bedlevchange[0][3][3] = 0.04;
  const double bed = zval[3][3][0];
  // The worker is held back until runPending, so the flag can be seen set while the run is still
  // waiting.
  fake.threads.setDeferred(true);
  w.command(134);
  EXPECT_EQ(gFlagSedim, 1);
  EXPECT_EQ(fake.threads.runPending(), 1);
  EXPECT_GT(zval[3][3][0], bed);
  // The flag is checked only after the window has handled its messages, which is where the end of
  // the run is taken up.
  w.pump();
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_EQ(w.redraws(), 2);
}

}  // namespace
