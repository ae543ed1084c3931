// The verification windows on the fake platform: their names, fonts and
// menus, the projection items, the multipliers and level keys, the items
// the map offers without acting on them, the picture files, and a "verify"
// of 70 profiles on a small grid.
#include "graphics/verify_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/verify_file.h"
#include "platform/fakes/fake_platform.h"
#include "store/model.h"
#include "tests/graphics/profile_case.h"

using graphics::verifyMapView;
using graphics::verifyProfileView;
using platform::FakeHost;
using platform::Key;

namespace {

// Every test gets its own FakePlatform with the fixture object, while the profile, view and scale
// variables are globals that outlive a test. SetUp therefore builds a small grid, and TearDown
// clears the profile counters that a test left behind.
class VerifyWindowTest : public ProfileCase {
 protected:
  void SetUp() override {
    ProfileCase::SetUp();
    buildProfiles(10, 6, 5);
  }
  void TearDown() override {
    // ReadVerify fills these globals; without the reset the next test would start with this test's
    // profiles and projection.
    NoVerifyProfiles = IndexVerifyProfiles = 0;
    ProfileCase::TearDown();
  }
  // Profiles at (12 + 10 p, 23) with one point each.
  static void readProfiles(int profiles) {
    std::string text;
    // Two profiles give "P 12 23 1" and "P 22 23 1", each followed by one line with the values of
    // its single point.
    for (int p = 0; p < profiles; ++p)
      text += "P " + std::to_string(12 + 10 * p) + " 23 1\n0.5 0.3 0.1\n";
    writeFile("verify", text);
    // A failed ASSERT leaves this helper but not the calling test, which then runs on without
    // profiles.
    ASSERT_EQ(ReadVerify(), 0);
  }
  FakeHost &openProfile() {
    // Set before opening, so that the check for 0 after closeWindow() shows that closing clears
    // it.
    gFlagVerifyProfile = 1;
    graphics::openVerifyProfileWindow();
    FakeHost *w = fake.windows.find(" VerifyProfile ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  FakeHost &openMap() {
    gFlagVerifyMap = 1;
    graphics::openVerifyMapWindow();
    FakeHost *w = fake.windows.find(" VerifyMap Graphics ");
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static const graphics::VerifyProfileMultipliers &multipliers(FakeHost &w) {
    // The cast is unchecked, so w has to be the host that openProfile returned.
    return static_cast<const graphics::VerifyProfileWindow &>(w.logic()).multipliers();
  }
  platform::FakePlatform fake;
};

TEST_F(VerifyWindowTest, TheProfileWindowStartsWithTheMagnitudeAndItsCourierEvenWithoutTexts) {
  readProfiles(1);
  // A projection left over from before; opening the window has to put it back to 0. The zscale of
  // 2.0 likewise has to arrive in the view as yscale.
  IndexVerifyProfiles = 2;
  zscale = 2.0;
  graphics::kindState(graphics::PlotKindId::VerifyProfile).FlagTextOff = 1;
  FakeHost &w = openProfile();
  EXPECT_EQ(IndexVerifyProfiles, 0);
  EXPECT_EQ(verifyProfileView.yscale, 2.0);
  // rfind with start 0 tries that position alone, so this asks whether the picture begins with
  // these three lines, even with the texts turned off.
  EXPECT_EQ(w.picture().text().rfind("font mono\ncharmode 3\ncharbox 14 20\n", 0), 0u);
  EXPECT_EQ(w.fakeMenu().text(9127), "~Paralell to plane");
  EXPECT_TRUE(w.fakeMenu().has(9561));
  // With one profile there is no line to project on.
  w.command(9126);
  EXPECT_EQ(IndexVerifyProfiles, 2);
  // Item 9127 is refused with one profile: the index stays at 2, yet the window draws once more.
  const int before = w.redraws();
  w.command(9127);
  EXPECT_EQ(IndexVerifyProfiles, 2);
  EXPECT_EQ(w.redraws(), before + 1);
  // Read again while the window is open; 9127 goes by the new number of profiles and now gives 3.
  readProfiles(2);
  w.command(9127);
  EXPECT_EQ(IndexVerifyProfiles, 3);
  w.command(9124);
  EXPECT_EQ(IndexVerifyProfiles, 0);
  w.closeWindow();
  EXPECT_EQ(gFlagVerifyProfile, 0);
}

TEST_F(VerifyWindowTest, TheProfileWindowsMultipliersKeysAndPictureFile) {
  readProfiles(2);
  FakeHost &w = openProfile();
  w.command(1706);  // velocity profiles
  w.key(Key::F9);
  // F9 halves the multiplier of the variable shown, 1.0 to 0.5; item 415 then multiplies by 2.1,
  // giving 1.05.
  EXPECT_EQ(multipliers(w).vvl, 0.5);
  w.command(415);
  EXPECT_DOUBLE_EQ(multipliers(w).vvl, 1.05);
  w.command(700);
  w.command(414);
  // Items 414 and F10 together give 0.5 * 2.1 = 1.05 for the new variable, and vvl keeps the value
  // it had.
  w.key(Key::F10);
  EXPECT_DOUBLE_EQ(multipliers(w).cvl, 1.05);
  EXPECT_DOUBLE_EQ(multipliers(w).vvl, 1.05);
  graph = 'g';
  w.key(Key::F9);  // no variable of its own
  EXPECT_DOUBLE_EQ(multipliers(w).cvl, 1.05);
  // F7 and F8 are the map's; Ctrl with the arrows scales one axis.
  const int before = w.redraws();
  w.key(Key::F8);
  EXPECT_EQ(w.redraws(), before);
  w.key(Key::Right, true);
  w.key(Key::Up, true);
  // If a key scaled both axes, the two presses would leave 1.69 in each scale.
  EXPECT_NEAR(verifyProfileView.xscale, 1.3, 1e-12);
  EXPECT_NEAR(verifyProfileView.yscale, 1.3, 1e-12);
  w.key(Key::Home);
  EXPECT_EQ(verifyProfileView.xscale, 1.0);
  EXPECT_DOUBLE_EQ(multipliers(w).cvl, 1.05);  // Back keeps the multipliers
  w.command(9571);
  EXPECT_EQ(w.timers().at(980), 5000u);
  w.command(100);
  EXPECT_EQ(w.saved(), (std::vector<std::string>{"vprof000.met"}));
  EXPECT_TRUE(fileExists("vprof000.met"));
  w.closeWindow();
  // The window was closed with vvl at 1.05; a newly opened one starts again from 1.0.
  EXPECT_EQ(multipliers(openProfile()).vvl, 1.0);
}

TEST_F(VerifyWindowTest, TheMapsLevelsArrowLengthAndTheItemsItDoesNotActOn) {
  readProfiles(2);
  // Different from 1.0, so that the check after Home shows a return to this scale and not to a
  // fixed one.
  xscale = 0.5;
  FakeHost &w = openMap();
  EXPECT_EQ(w.title(), " VerifyMap Graphics ");
  EXPECT_EQ(verifyMapView.xscale, 0.5);
  EXPECT_TRUE(w.timers().empty());
  EXPECT_EQ(w.picture().text().rfind("font mono\ncharmode 3\ncharbox 12 20\n", 0), 0u);
  EXPECT_TRUE(w.fakeMenu().has(134));
  EXPECT_TRUE(w.fakeMenu().has(750));
  EXPECT_FALSE(w.fakeMenu().has(9571));
  // Both the picture and the number of redraws are compared, since a redraw with the same result
  // would leave the text equal.
  const std::string picture = w.picture().text();
  const int before = w.redraws();
  w.command(750);
  w.command(134);
  EXPECT_EQ(w.redraws(), before);
  EXPECT_EQ(w.picture().text(), picture);
  EXPECT_EQ(znode, 2);
  // From level 2 the first three presses reach 5, the znumber of this grid, and the fourth is held
  // there. Below, five presses of F11 reach 0 and two more change nothing.
  w.key(Key::F12);
  w.key(Key::F12);
  w.key(Key::F12);
  w.key(Key::F12);
  EXPECT_EQ(znode, 5);
  w.command(716);  // 20, held at znumber
  EXPECT_EQ(znode, 5);
  for (int n = 0; n < 7; ++n) w.key(Key::F11);
  EXPECT_EQ(znode, 0);
  w.key(Key::F8);
  w.command(414);
  EXPECT_DOUBLE_EQ(verifyMapView.var_mult_scale, 2.1 * 2.1);
  w.key(Key::F7);
  EXPECT_DOUBLE_EQ(verifyMapView.var_mult_scale, 2.1 * 2.1 * 0.5);
  w.key(Key::Home);
  EXPECT_EQ(verifyMapView.var_mult_scale, 1.0);
  EXPECT_EQ(verifyMapView.xscale, 0.5);
  w.command(100);
  EXPECT_EQ(w.saved(), (std::vector<std::string>{"vmap000.met"}));
  EXPECT_TRUE(fileExists("vmap000.met"));
  w.closeWindow();
  EXPECT_EQ(gFlagVerifyMap, 0);
}

TEST_F(VerifyWindowTest, SeventyProfilesOnAnElevenByFiveGridOpenBothWindows) {
  buildProfiles(11, 5, 4);
  fill(xvel, 0.3);
  graph = 'v';
  std::string text;
  for (int p = 0; p < 70; ++p) text += "P " + std::to_string(15 + p) + " 15 1\n0.5 0.3 0.1\n";
  writeFile("verify", text);
  ASSERT_EQ(ReadVerify(), 0);
  // The read succeeds with 70 profiles in the file but holds the first 60.
  EXPECT_EQ(NoVerifyProfiles, 60);
  // Marks entries 0 to xnumber + 1 = 12, so that a write by either window while it opens would
  // show.
  for (int i = 0; i <= 12; ++i) xdistance[i] = -1.0;
  FakeHost &profile = openProfile();
  FakeHost &map = openMap();
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(xdistance[i], -1.0) << i;
  // The positions 15 to 74 m along a grid of 100 m: the nodes 3 to 8 on
  // the line j = 2 lie inside the grid.
  EXPECT_GT(count(profile.picture(), "color blue"), 10);
  EXPECT_GT(count(map.picture(), "linetype dot"), 10);
  profile.closeWindow();
  map.closeWindow();
}

}  // namespace
