// The longitudinal profile as recorded: the section's cells, bed, top and
// walls, the velocity arrows, the profiles at every s-th cross-section with
// their closing lines, the gap after a joint cell, the x-coordinate variant,
// the porous bed, the texts and the guards of a dry line and missing values.
#include "graphics/longitudinal_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/plot_kinds.h"
#include "platform/picture.h"
#include "store/model.h"
#include "tests/graphics/profile_case.h"

using graphics::LongMultipliers;
using graphics::PlotView;
using platform::Picture;
using platform::Point;

namespace {

class LongPicture : public ProfileCase {
 protected:
  Picture record(bool textsOn = true, LongMultipliers mult = {}) {
    PlotView view;
    graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::Long));
    Picture p;
    graphics::recordLongitudinal(p, view, mult, textsOn);
    return p;
  }
  static bool has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static int starting(const std::vector<std::string> &lines, const std::string &prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string &l) {
      return l.rfind(prefix, 0) == 0;
    }));
  }
};

// The 4 by 4 grid of 10 m with three levels: the 30 m line and its 2 m of
// water give 23.33 units per metre; the grid lines lie at x = 0, 233, 466,
// 699 and the levels 0, 1, 2 at y = 100, 123, 146.
TEST_F(LongPicture, TheGridShowsEachCellWithTheBedAndTopInBlueAndTheWallsInRed) {
  buildProfiles(4, 4, 3);
  WallI[3][2][2] = 1;    // the low face of column 3, lower cell
  WallK[4][2][3] = -1;   // the top of column 4, upper cell
  const Picture p = record(false);
  EXPECT_EQ(xdistance[1], 0.0);
  EXPECT_EQ(xdistance[2], 233.0);
  EXPECT_EQ(xdistance[3], 466.0);
  EXPECT_EQ(xdistance[4], 699.0);
  const std::vector<std::string> black = drawnIn(p, "black");
  EXPECT_EQ(starting(black, "polyline"), 6);
  EXPECT_TRUE(has(black, "polyline 233 123 233 100 0 100 0 123"));  // column 2, lower cell
  const std::vector<std::string> blue = drawnIn(p, "blue");
  EXPECT_EQ(starting(blue, "line"), 6);
  EXPECT_TRUE(has(blue, "line 699 100"));  // the bed of column 4
  EXPECT_TRUE(has(blue, "line 699 146"));  // its top
  EXPECT_EQ(drawnIn(p, "red"), (std::vector<std::string>{"move 233 100", "line 233 123",
                                                          "move 466 146", "line 699 146"}));
  EXPECT_EQ(count(p, "color green"), 0);
  EXPECT_EQ(count(p, "text"), 0);
}

TEST_F(LongPicture, EveryLetterButTheVelocityVectorsAndTheGridDrawsProfiles) {
  EXPECT_EQ(graphics::profileStep(25), 1);
  EXPECT_EQ(graphics::profileStep(26), 2);
  EXPECT_EQ(graphics::profileStep(50), 2);
  EXPECT_EQ(graphics::profileStep(51), 3);
  EXPECT_EQ(graphics::profileStep(100), 3);
  EXPECT_EQ(graphics::profileStep(101), 4);
  // 60 cross-sections: every third one, i = 2, 5, ..., 59; the pressure 0
  // puts every profile on its axis (1.19 units per metre: the lowest
  // cell's centre is at y 100).
  buildProfiles(60, 4, 4);
  graph = 'p';
  const Picture p = record(false);
  std::vector<Point> expected;
  for (int i = 2; i <= 60; i += 3)
    expected.push_back({static_cast<int>((xdistance[i] + xdistance[i - 1]) / 2.0), 100});
  EXPECT_EQ(moves(drawnIn(p, "green")), expected);
  EXPECT_EQ(expected.size(), 20u);
  for (char letter : {'V', 'g', 'h', 'f', 'w'}) {
    graph = letter;
    EXPECT_TRUE(moves(drawnIn(record(false), "green")).size() != 20u) << letter;
  }
}

// xnumber 4: u = 87.5 units; the profile of cross-section 2 stands on the
// axis 116.5 between the lines at 0 and 233; its cells centre at 0.5, 1.5
// and 2.5 m (y 111, 135, 158), the surface at 3 m (170), the bed at 100.
TEST_F(LongPicture, ProfilesAreClosedAlongTheSurfaceTheAxisAndTheBed) {
  buildProfiles(4, 4, 4);
  fill(diff, 2e-3);
  graph = 'd';
  std::vector<std::string> green = drawnIn(record(false), "green");
  ASSERT_GE(green.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(green.begin(), green.begin() + 8),
            (std::vector<std::string>{"move 204 111", "line 204 135", "line 204 158",
                                      "line 116 170", "line 116 170", "line 116 100",
                                      "line 204 100", "line 204 111"}));
  // The velocity normal to the cross-section, 1 m/s: 1 / 0.3 u = 291.67.
  fill(xvel, 1.0);
  graph = 'v';
  green = drawnIn(record(false), "green");
  ASSERT_GE(green.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(green.begin(), green.begin() + 7),
            (std::vector<std::string>{"move 408 111", "line 408 135", "line 408 158",
                                      "line 408 170", "line 116 170", "line 116 100",
                                      "line 408 111"}));
  // The kinetic energy closes at the surface cell's value (0 here).
  fill(kinen, 0.01);
  for (int i = 0; i <= 5; ++i) kinen[i][2][5] = 0.0;
  graph = 'e';
  green = drawnIn(record(false), "green");
  ASSERT_GE(green.size(), 4u);
  EXPECT_EQ(green[3], "line 116 170");
}

TEST_F(LongPicture, AJointCellLeavesAGapOfThirtyUnitsAndShiftsTheLaterProfiles) {
  buildProfiles(10, 4, 4);
  graph = 'p';
  record(false);
  double plain[11];
  for (int i = 1; i <= 10; ++i) plain[i] = xdistance[i];
  const std::vector<Point> plainAxes = moves(drawnIn(record(false), "green"));

  // Column 6 of line 2 joins the node (5, 2) of the main block.
  MBNo = 1;
  Pi1MultiBlock[6][2][0] = 5;
  Pi1MultiBlock[6][2][1] = 2;
  Pi1MultiBlock[6][2][2] = 3;
  const std::vector<Point> axes = moves(drawnIn(record(false), "green"));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(xdistance[i], plain[i] + (i >= 7 ? 30 : 0)) << i;
  ASSERT_EQ(axes.size(), 9u);
  ASSERT_EQ(plainAxes.size(), 9u);
  for (std::size_t n = 0; n < axes.size(); ++n) {
    const int i = static_cast<int>(n) + 2;
    EXPECT_NEAR(axes[n].x - plainAxes[n].x, i < 7 ? 0 : (i == 7 ? 15 : 30), 1) << i;
  }
}

TEST_F(LongPicture, VelocityArrowsFollowTheLineAndStopAtTheRightOfTheArea) {
  buildProfiles(4, 4, 3);
  fill(xvel, 0.5);
  fill(zvel, 0.05);
  graph = 'V';
  // 87.5 / (0.3 x 0.5) = 583.3 units per m/s: 291.7 along, 29.2 up.
  std::vector<std::string> green = drawnIn(record(false), "green");
  ASSERT_EQ(green.size(), 6u * 5u);
  EXPECT_EQ(green[0], "move 116 111");
  EXPECT_EQ(green[1], "line 408 140");
  // The section moved right: arrows whose centre lies at 950 or beyond are
  // left out, the cells are still drawn up to 1000.
  PlotView view;
  graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::Long));
  view.movex = 0.9;  // 630 units
  Picture p;
  graphics::recordLongitudinal(p, view, {}, false);
  green = drawnIn(p, "green");
  EXPECT_EQ(green.size(), 2u * 5u);  // column 2 only, centre 746.5
  EXPECT_EQ(starting(drawnIn(p, "blue"), "line"), 4);  // columns 2 and 3, x0 < 1000
}

TEST_F(LongPicture, TheXCoordinateVariantDrawsTheNodesWithTheVerticalFactorOnBothAxes) {
  buildProfiles(3, 4, 3);
  FlagXCYC = 1;
  graph = 'g';
  Picture p = record(false);
  EXPECT_EQ(count(p, "polyline"), 4);
  EXPECT_EQ(count(p, "color"), 1);
  graph = 'V';
  WallK[2][2][2] = 1;  // the bed of the first column is a wall
  p = record(false);
  // 20 m and 2 m: 35 units per metre; nodes at x 0, 350, 700 and
  // y 100, 135, 170.
  const std::vector<std::string> red = drawnIn(p, "red");
  EXPECT_EQ(red, (std::vector<std::string>{"move 0 100", "line 350 100"}));
  const std::vector<std::string> blue = drawnIn(p, "blue");
  EXPECT_EQ(starting(blue, "line"), 2);  // the top of each column
  EXPECT_TRUE(has(blue, "line 700 170"));
  // Green: the left face at i = 2, the right at i = 3, the beds but the
  // walled one, and an arrow per cell.
  const std::vector<std::string> green = drawnIn(p, "green");
  EXPECT_TRUE(has(green, "line 0 135"));
  EXPECT_TRUE(has(green, "line 700 135"));
  EXPECT_TRUE(has(green, "line 700 100"));
  EXPECT_EQ(starting(green, "line"), 2 + 2 + 1 + 4 * 3);
  FlagXCYC = 0;
}

TEST_F(LongPicture, ThePorousBedIsAPinkDashedLineWhateverTheTextSwitch) {
  buildProfiles(4, 4, 3);
  FlagBedPoros = 1;
  ASSERT_EQ(qzalloc(), 0);
  for (int i = 0; i <= 5; ++i) LevPorosBed[i][2][3] = 0.5;
  for (bool textsOn : {false, true}) {
    const std::string text = record(textsOn).text();
    const std::size_t at = text.find("color pink\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at),
              "color pink\nlinetype shortdash\nmove 116 111\nline 349 111\nline 582 111\n"
              "linetype solid\n");
  }
  FlagBedPoros = 0;
}

TEST_F(LongPicture, TheTextsNameTheVariableWithTheDefaultFont) {
  buildProfiles(10, 4, 4);
  fill(diff, 2e-3);
  fill(Pres, 1000.0);
  const std::pair<char, std::string> cases[] = {
      {'d', "Diffusivity(2,2,2) = 0.00200 "},
      {'p', "Pressure(2,2,2) = 1000.00 "},
      {'g', "Grid                 "},
      {'v', "Velocity(2,2,2) = 0.000000e+00     "},
      {'e', "k(2,2,2) = 0.000000e+00         "},
      {'h', std::string(35, ' ')},
      {'t', std::string(35, ' ')},  // no temperature in this model
  };
  for (const auto &[letter, caption] : cases) {
    graph = letter;
    const Picture p = record();
    const std::vector<std::string> shown = texts(p);
    ASSERT_EQ(shown.size(), 5u) << letter;
    EXPECT_EQ(shown[0], "Longitudinal");
    EXPECT_EQ(shown[1], "Straight channel");
    EXPECT_EQ(shown[3], caption) << letter;
    EXPECT_EQ(shown[4], "  10.0 m");
  }
  const std::string text = record().text();
  EXPECT_NE(text.find("font default\ncharmode 2\ncolor black\ntext 21 60 12 \"Longitudinal\"\n"
                      "text 280 60 30 \"Straight channel\"\ntext 21 12 35 "),
            std::string::npos);
  EXPECT_NE(text.find("text 21 36 35 "), std::string::npos);
  // The frame of the profiles reaches 980.
  EXPECT_NE(text.find("move 0 4\nline 0 680\nline 980 680\nline 980 4\nline 0 4\n"
                      "move 0 84\nline 980 84\nline 980 4\n"),
            std::string::npos);
  EXPECT_EQ(shows(), static_cast<int>(std::size(cases)) + 1);
}

TEST_F(LongPicture, TheReferenceArrowHasOneSignificantDigit) {
  // xnumber 10: u = 35; the arrow of a = 0.3 vmax 40 / 35 in one digit.
  buildProfiles(10, 4, 4);
  graph = 'V';
  struct Case {
    double vmax;
    const char *caption;
    int length;
  } cases[] = {{1.5, "Velocity, profile 2,  0.5 m/s arrow: ", 38},
               {7.0, "Velocity, profile 2,  2 m/s arrow: ", 33}};
  for (const Case &c : cases) {
    fill(xvel, c.vmax);
    const Picture p = record();
    EXPECT_EQ(texts(p)[3], c.caption);
    const std::string text = p.text();
    const std::string arrow = "color green\nmove 406 40\nline " + std::to_string(406 + c.length) +
                              " 40\n";
    EXPECT_NE(text.find(arrow), std::string::npos) << c.vmax;
  }
}

TEST_F(LongPicture, ADryOrDegenerateLineDrawsNoSection) {
  buildProfiles(4, 4, 3);
  fill(xvel, 1.0);
  graph = 'V';
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j)
      for (int k = 0; k <= 4; ++k) zval[i][j][k] = 2.0;  // no water
  Picture p = record();
  EXPECT_EQ(count(p, "polyline"), 0);
  EXPECT_EQ(drawnIn(p, "blue").size(), 0u);
  EXPECT_EQ(texts(p).size(), 4u);  // no scale bar
  EXPECT_NE(p.text().find("line 980 84"), std::string::npos);
  // Every node of the line at one place.
  buildProfiles(4, 4, 3);
  for (int i = 0; i <= 5; ++i) xval[i][2] = yval[i][2] = 5.0;
  graph = 'g';
  p = record();
  EXPECT_EQ(count(p, "polyline"), 0);
  EXPECT_EQ(texts(p).size(), 4u);
}

TEST_F(LongPicture, AConcentrationSizeTheModelLacksDrawsNoProfile) {
  buildProfiles(4, 4, 3, 2);
  fill(conc[1], 0.001);
  graph = 'c';
  lnode = 1;
  Picture p = record();
  EXPECT_EQ(moves(drawnIn(p, "green")).size(), 3u);
  EXPECT_EQ(texts(p)[3], "Concentration(1,2,2,2)=0.001000");
  lnode = 3;  // above lnumber
  p = record();
  EXPECT_EQ(count(p, "color green"), 0);
  EXPECT_EQ(texts(p)[3], "Concentration(3,2,2,2)=");
  lnode = 1;
  xnode = 70;  // left by another window
  EXPECT_EQ(texts(record())[3], "Concentration(1,70,2,2)=");
}

}  // namespace
