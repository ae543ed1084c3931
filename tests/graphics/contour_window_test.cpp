// The contour map window on the fake platform: opening with the shared view
// of the map, the Water quality submenu, the Graph items, the keys, the
// two-point zoom, picture files, and the contour values dialog 7150.
#include "graphics/contour_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/contour_dialog.h"
#include "graphics/contour_values.h"
#include "platform/fakes/fake_platform.h"
#include "resources/contour_menu.h"
#include "store/model.h"
#include "tests/graphics/contour_case.h"

using graphics::mapView;
using platform::DialogAnswer;
using platform::FakeHost;
using platform::Key;

namespace {

// Buttons a scripted dialog answer ends with: in the cases below only kOk can change the levels,
// while kCancel and any other value leave them as they were.
constexpr int kOk = 3779, kCancel = 3778;

// Each test gets a new fixture from gtest, so windows, scripted dialog answers and shown dialogs
// start empty, while the model's globals are shared by all tests. The window tests go through
// open(); the dialog tests call editContour directly and need no window.
class ContourWindowTest : public ContourCase {
 protected:
  void SetUp() override {
    ContourCase::SetUp();
    buildUnit(6, 5);
    // The bed rises along x, so a bed level picture (graph 'z') has a range to put contour lines
    // in.
    bedLevels([](double x, double) { return x; });
  }
  // Raises the flag and runs the thread function in the test itself, so the window is there when
  // it returns. The title must match with its blanks on both sides.
  FakeHost &open() {
    gFlagContour = 1;  // raised by the command, the run script or the sediment thread
    graphics::ContourThread();
    FakeHost *w = fake.windows.find(" Contour map ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  platform::FakePlatform fake;
};

TEST_F(ContourWindowTest, OpensOnTheMapsSharedViewWithTheCourierFontAndClearsItsFlag) {
  movex = 0.1;
  // Each value differs from the one expected after opening, so a field that was not reset would
  // show.
  mapView = {0.5, 0.5, 9.0, 9.0, 4.0};  // left by the map
  FakeHost &w = open();
  EXPECT_EQ(w.title(), " Contour map ");
  EXPECT_EQ(w.redraws(), 1);
  EXPECT_EQ(mapView.movex, 0.1);
  EXPECT_EQ(mapView.xscale, 1.0);
  EXPECT_EQ(mapView.var_mult_scale, 1.0);
  EXPECT_TRUE(w.timers().empty());
  // rfind with position 0 tests for a prefix: the font and character settings must come before
  // anything drawn.
  EXPECT_EQ(w.picture().text().rfind("font mono\ncharmode 3\ncharbox 12 20\n", 0), 0u);
  // No VarEnlarge, VarShrink or BedchangeT+ in menu 19.
  EXPECT_FALSE(w.fakeMenu().has(414));
  EXPECT_FALSE(w.fakeMenu().has(415));
  EXPECT_FALSE(w.fakeMenu().has(134));
  EXPECT_EQ(w.fakeMenu().text(7162), "~Values");
  w.command(402);
  EXPECT_NEAR(mapView.xscale, 1.2, 1e-12);  // the map's view moves too
  w.closeWindow();
  EXPECT_EQ(gFlagContour, 0);
}

TEST_F(ContourWindowTest, TheWaterQualityItemsAreNamedAfterTheComponentsAndTheRestDisabled) {
  // Component n belongs to item 941 + n, so three components name and enable 941 to 943, and 944
  // to 955 are disabled.
  NoComponents = 3;
  std::strcpy(QualityName[0], "Oxygen");
  std::strcpy(QualityName[1], "Nitrate");
  std::strcpy(QualityName[2], "Algae");
  FakeHost &w = open();
  EXPECT_TRUE(w.fakeMenu().enabled(resources::kWaterQualityMenuId));
  EXPECT_EQ(w.fakeMenu().text(941), "Oxygen");
  EXPECT_EQ(w.fakeMenu().text(943), "Algae");
  for (int id = 941; id <= 943; ++id) EXPECT_TRUE(w.fakeMenu().enabled(id)) << id;
  for (int id = 944; id <= 955; ++id) EXPECT_FALSE(w.fakeMenu().enabled(id)) << id;
  w.closeWindow();

  // With no components the submenu is disabled as a whole; its items are left enabled, as 941
  // shows.
  NoComponents = 0;
  FakeHost &again = open();
  EXPECT_FALSE(again.fakeMenu().enabled(resources::kWaterQualityMenuId));
  EXPECT_TRUE(again.fakeMenu().enabled(941));
}

TEST_F(ContourWindowTest, GraphItemsSetTheLetterAndRecordAgain) {
  FakeHost &w = open();
  const std::pair<int, char> letters[] = {
      {700, 'c'}, {701, 'V'}, {1707, 'w'}, {702, 'd'},  {703, 'e'},  {1703, 'p'},
      {935, 's'}, {936, 'z'}, {937, 't'},  {4704, 'r'}, {1708, 'y'}, {1709, 'v'}};
  for (const auto &[command, letter] : letters) {
    // Counted anew for each command, so that every item must redraw exactly once.
    const int before = w.redraws();
    w.command(command);
    EXPECT_EQ(graph, letter) << command;
    EXPECT_EQ(w.redraws(), before + 1) << command;
  }
  // A component item sets both the letter 'q' and the zero-based component: 943 - 941 = 2.
  w.command(943);
  EXPECT_EQ(graph, 'q');
  EXPECT_EQ(CompNo, 2);
  w.command(941);
  EXPECT_EQ(CompNo, 0);
}

TEST_F(ContourWindowTest, LevelKeysAndCommandsHoldTheLevelAndF7F8DoNothing) {
  FakeHost &w = open();
  const int redraws = w.redraws();
  w.key(Key::F7);
  w.key(Key::F8);
  EXPECT_EQ(w.redraws(), redraws);
  EXPECT_EQ(mapView.var_mult_scale, 1.0);
  // Level 3 is the highest one here, so F12 stays there; F11 likewise stays at 0.
  znode = 3;
  w.key(Key::F12);
  w.key(Key::F12);
  EXPECT_EQ(znode, 3);
  znode = 0;
  w.key(Key::F11);
  EXPECT_EQ(znode, 0);
  // A level beyond the range is brought back to 3 when a Graph item is chosen, without any level
  // key.
  znode = 9;  // left by another window
  w.command(936);
  EXPECT_EQ(znode, 3);
  // Home also resets the arrow factor here, unlike Home in the cross-section window, which keeps
  // it.
  mapView.var_mult_scale = 4.0;
  w.key(Key::Home);
  EXPECT_EQ(mapView.var_mult_scale, 1.0);
  EXPECT_EQ(mapView.movey, 0.25);
}

TEST_F(ContourWindowTest, TwoClicksZoomAroundTheirMidPoint) {
  FakeHost &w = open();
  // 418 starts the zoom and the second click completes it: the state is back at 0, and there is
  // one redraw for the opening and one for the whole zoom.
  w.command(418);
  w.button1Down(100, 200);
  w.button1Down(200, 210);
  EXPECT_NEAR(mapView.xscale, 7.0, 1e-12);
  EXPECT_EQ(w.logicAs<graphics::ContourWindow>().twoPointState(), 0);
  EXPECT_EQ(w.redraws(), 2);
}

TEST_F(ContourWindowTest, SaveToMetafileWritesTheNextContourPicture) {
  // Number 000 is taken, so the picture must go to 001 and not overwrite it.
  writeFile("conto000.met", "");
  FakeHost &w = open();
  w.command(100);
  EXPECT_EQ(w.saved(), (std::vector<std::string>{"conto001.met"}));
  EXPECT_FALSE(readFile("conto001.met").empty());
}

TEST_F(ContourWindowTest, ScaleValuesShowsTheLevelsAndRecordsWithTheNewOnes) {
  graph = 'z';
  givenLevels({2.5, 3.25});
  FakeHost &w = open();
  // The answer is queued before the command, which runs the dialog to its end. Field 7161 holds
  // the number of lines and 7151 to 7160 hold the first ten levels.
  fake.dialogs.answer({7150, {{7161, "1"}, {7151, " 1.5"}}, {}, kOk});
  w.command(7162);
  // ASSERT, not EXPECT, because the next line indexes the list.
  ASSERT_EQ(fake.dialogs.shown().size(), 1u);
  const platform::ShownDialog &d = fake.dialogs.shown()[0];
  EXPECT_EQ(d.owner, &w);
  EXPECT_EQ(d.texts.at(7161), "2");
  // Levels are shown nine wide with four decimals and a blank after them. Fields past the count
  // are filled too, as 7160 shows.
  EXPECT_EQ(d.texts.at(7151), "   2.5000 ");
  EXPECT_EQ(d.texts.at(7152), "   3.2500 ");
  EXPECT_EQ(d.texts.at(7160), "   0.0000 ");
  EXPECT_EQ(contourNo, 1);
  EXPECT_EQ(contourLevels[0], 1.5);
  EXPECT_EQ(w.redraws(), 2);
  EXPECT_EQ(contourLines(w.picture()).size(), 1u);
}

TEST_F(ContourWindowTest, NoLinesZeroSelectsTheAutomaticLevels) {
  givenLevels({2.5, 3.5});
  // A count of 0 is valid and means automatic levels; the next recording then sets the number
  // actually used, ConNo, to 7.
  fake.dialogs.answer({7150, {{7161, "0"}}, {}, kOk});
  editContour(nullptr);
  EXPECT_EQ(contourNo, 0);
  graph = 'z';
  record();
  EXPECT_EQ(ConNo, 7);
}

TEST_F(ContourWindowTest, CountsOutsideZeroToTenAndCancelLeaveTheLevels) {
  struct Case {
    const char *count;
    int button;
  };
  // Two counts out of range, one that is no number, then a valid count ended by Cancel and by
  // neither button. The typed level 9 must be dropped with the count in every case.
  const Case cases[] = {{"11", kOk}, {"-1", kOk}, {"x", kOk}, {"3", kCancel}, {"3", 0}};
  for (const Case &c : cases) {
    // Given again for each case, so that a change made by one cannot carry over to the next.
    givenLevels({2.5, 3.5});
    fake.dialogs.answer({7150, {{7161, c.count}, {7151, "9"}}, {}, c.button});
    EXPECT_EQ(editContour(nullptr), 0) << c.count;
    EXPECT_EQ(contourNo, 2) << c.count;
    EXPECT_EQ(contourLevels[0], 2.5) << c.count;
  }
  EXPECT_NE(std::string(mc_message).find("No. lines"), std::string::npos);  // "x" reported
}

TEST_F(ContourWindowTest, ACountAboveTenFromTheControlFileIsShownAndKeptOnOk) {
  contourNo = 15;
  // Thirds do not survive rounding to four decimals, so exact equality proves that the levels were
  // not read back from the shown texts. Levels 11 to 15 have no field at all.
  for (int n = 0; n < 15; ++n) contourLevels[n] = 1.0 / 3.0 + n;
  // Nothing is typed: the unchanged 15 is accepted, although a typed 11 is refused.
  fake.dialogs.answer({7150, {}, {}, kOk});
  editContour(nullptr);
  EXPECT_EQ(fake.dialogs.shown().back().texts.at(7161), "15");
  EXPECT_EQ(contourNo, 15);
  for (int n = 0; n < 15; ++n) EXPECT_EQ(contourLevels[n], 1.0 / 3.0 + n) << n;
}

TEST_F(ContourWindowTest, UntouchedLevelsKeepTheirValuesAndTypedOnesAreReadWhole) {
  givenLevels({1.0 / 3.0, 2.0, 7.0});
  // The count grows from 3 to 4, so 7154 supplies the new fourth level. One unreadable field does
  // not reject the rest: the call still returns 1 and the other levels are taken.
  fake.dialogs.answer(
      {7150, {{7161, "4"}, {7152, "12345.678912"}, {7153, "abc"}, {7154, "-0.5"}}, {}, kOk});
  EXPECT_EQ(editContour(nullptr), 1);
  EXPECT_EQ(contourNo, 4);
  EXPECT_EQ(contourLevels[0], 1.0 / 3.0);  // shown "   0.3333 ", left as it was
  EXPECT_EQ(contourLevels[1], 12345.678912);
  EXPECT_EQ(contourLevels[2], 7.0);  // not a number: kept and reported
  EXPECT_EQ(contourLevels[3], -0.5);
  EXPECT_NE(std::string(mc_message).find("'abc'"), std::string::npos);
}

}  // namespace
