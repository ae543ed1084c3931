// The verification windows' pictures as recorded: the nearest node and its
// cells, the computed profiles and measured crosses along the line of the
// profiles with their projections, the computed and measured arrows of the
// map at a level or depth-averaged, and the guards of profiles without
// points or beyond the grid.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/plot_kinds.h"
#include "graphics/verify_map_picture.h"
#include "graphics/verify_points.h"
#include "graphics/verify_profile_picture.h"
#include "platform/picture.h"
#include "store/model.h"
#include "tests/graphics/profile_case.h"

using graphics::PlotView;
using platform::Picture;
using platform::Point;

namespace {

class VerifyPictures : public ProfileCase {
 protected:
  void SetUp() override {
    ProfileCase::SetUp();
    buildProfiles(10, 6, 5);
    NoVerifyProfiles = 0;
    IndexVerifyProfiles = 0;
  }
  void TearDown() override {
    for (auto &xy : VerifyXY) xy[0] = xy[1] = 0.0;
    for (auto &profile : VerifyValues)
      for (VerifyPoint &v : profile) v = {};
    for (int &n : NoVerifyValues) n = 0;
    NoVerifyProfiles = IndexVerifyProfiles = 0;
    ProfileCase::TearDown();
  }
  // Profile p at (x, y) with points of (level, value2, value3).
  static void profile(int p, double x, double y, std::initializer_list<VerifyPoint> points) {
    VerifyXY[p][0] = x;
    VerifyXY[p][1] = y;
    NoVerifyValues[p] = static_cast<int>(points.size());
    int m = 0;
    double sum2 = 0.0, sum3 = 0.0;
    for (const VerifyPoint &v : points) {
      VerifyValues[p][++m] = v;
      sum2 += v.value2;
      sum3 += v.value3;
    }
    if (m > 0) VerifyValues[p][0] = {0.0, sum2 / m, sum3 / m};
    NoVerifyProfiles = std::max(NoVerifyProfiles, p + 1);
  }
  static PlotView view(graphics::PlotKindId kind) {
    PlotView v;
    graphics::resetView(v, graphics::plotKind(kind));
    return v;
  }
  Picture recordProfile(bool textsOn = false) {
    Picture p;
    graphics::recordVerifyProfile(p, view(graphics::PlotKindId::VerifyProfile), {}, textsOn);
    return p;
  }
  Picture recordMap(bool textsOn = false) {
    Picture p;
    graphics::recordVerifyMap(p, view(graphics::PlotKindId::VerifyMap), textsOn);
    return p;
  }
};

TEST_F(VerifyPictures, TheNearestNodeGivesTheFourCellsAroundIt) {
  profile(0, 42.0, 23.0, {{1.0, 0.0, 0.0}});
  const graphics::VerifyCells c = graphics::verifyCells(0);
  ASSERT_TRUE(c.usable);
  EXPECT_EQ(c.id, 5);
  EXPECT_EQ(c.jd, 3);
  EXPECT_EQ(std::vector<int>(c.ci, c.ci + 4), (std::vector<int>{5, 5, 6, 6}));
  EXPECT_EQ(std::vector<int>(c.cj, c.cj + 4), (std::vector<int>{3, 4, 3, 4}));
  // The cell (5, 3) centres at (35, 15).
  EXPECT_NEAR(c.w[0], 1.0 / (std::hypot(7.0, 8.0) + 1e-6), 1e-12);
  for (int i = 0; i <= 11; ++i)
    for (int j = 0; j <= 7; ++j) xvel[i][j][3] = 10.0 * i + j;
  double expected = 0.0, weights = 0.0;
  for (int n = 0; n < 4; ++n) {
    expected += c.w[n] * (10.0 * c.ci[n] + c.cj[n]);
    weights += c.w[n];
  }
  EXPECT_NEAR(graphics::interpolated(xvel, c, 3), expected / weights, 1e-12);

  // Nodes on the boundary, far from every node, and profiles without points.
  const std::pair<double, double> unusable[] = {{1.0, 1.0}, {89.0, 20.0}, {40.0, 49.0},
                                                {50.0, 2e5}};
  for (const auto &[x, y] : unusable) {
    profile(0, x, y, {{1.0, 0.0, 0.0}});
    EXPECT_FALSE(graphics::verifyCells(0).usable) << x << " " << y;
  }
  profile(0, 42.0, 23.0, {});
  EXPECT_FALSE(graphics::verifyCells(0).usable);
}

// The line j = 2 is 90 m long and 4 m deep: 7.78 units per metre; the
// velocity 0.3 m/s of the largest gives vn = 0.09 and 35 / 0.09 units per
// m/s (116.7 for 0.3 m/s).
TEST_F(VerifyPictures, AProfileOnTheBoundaryIsSkippedAndThePositionStillAdvances) {
  fill(xvel, 0.3);
  graph = 'v';
  profile(0, 1.0, 1.0, {{0.5, 0.3, 0.0}});
  profile(1, 42.0, 23.0, {{0.5, 0.3, 0.0}, {1.5, 0.15, 0.0}});
  const Picture p = recordProfile();
  // Axis 10 + 46.53 m x 7.78 = 371.9, truncated to 371.
  const std::vector<std::string> blue = drawnIn(p, "blue");
  EXPECT_EQ(moves(blue), (std::vector<Point>{{487, 100}}));
  ASSERT_EQ(blue.size(), 1u + 5u + 3u);  // bed, four cell centres and the top, then the axis
  EXPECT_EQ(blue[5], "line 487 131");    // the top cell's value at the surface, 4 m
  EXPECT_EQ(std::vector<std::string>(blue.end() - 3, blue.end()),
            (std::vector<std::string>{"line 371 131", "line 371 100", "line 487 100"}));
  // Crosses of 10 units at (487, 103) and (429, 111).
  EXPECT_EQ(drawnIn(p, "red"),
            (std::vector<std::string>{"move 482 98", "line 492 108", "move 482 108", "line 492 98",
                                      "move 424 106", "line 434 116", "move 424 116",
                                      "line 434 106"}));
}

TEST_F(VerifyPictures, TheProjectionsOfTheVelocity) {
  fill(xvel, 0.3);
  fill(yvel, 0.4);
  graph = 'v';
  profile(0, 42.0, 23.0, {{0.5, 0.3, 0.4}});
  profile(1, 62.0, 23.0, {{0.5, 0.3, 0.4}});
  // vn = 0.12: 291.7 units per m/s; the profiles run along x.
  const std::pair<int, double> cases[] = {{0, 0.5}, {1, 0.3}, {2, 0.4}, {3, 0.3}};
  for (const auto &[index, speed] : cases) {
    IndexVerifyProfiles = index;
    const std::vector<Point> starts = moves(drawnIn(recordProfile(), "blue"));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].x, static_cast<int>(10 + speed * 35.0 / 0.12)) << index;
  }
}

TEST_F(VerifyPictures, TheConcentrationProfileTakesLevelTwoAtTheBed) {
  fill(conc[1], 0.002);
  for (int i = 0; i <= 11; ++i)
    for (int j = 0; j <= 7; ++j) conc[1][i][j][1] = 0.0;
  graph = 'c';
  lnode = 1;
  profile(0, 42.0, 23.0, {{0.5, 0.001, 0.0}});
  Picture p = recordProfile();
  EXPECT_EQ(moves(drawnIn(p, "blue")), (std::vector<Point>{{10 + 35, 100}}));
  EXPECT_EQ(moves(drawnIn(p, "red"))[0].x, 10 + 17 - 5);  // 0.001 of 0.002: half a unit
  // A size the model lacks, or a letter other than v and c: nothing.
  for (auto [letter, size] : {std::pair{'c', 2}, std::pair{'V', 1}, std::pair{'g', 1}}) {
    graph = letter;
    lnode = size;
    p = recordProfile();
    EXPECT_EQ(count(p, "color"), 0) << letter;
  }
}

TEST_F(VerifyPictures, ProfilesKeepTheirPositionsOutOfTheCrossSectionTable) {
  // 60 profiles along a grid of 10 cross-sections: xdistance (12 values)
  // stays as the longitudinal profile left it.
  fill(xvel, 0.3);
  graph = 'v';
  for (int p = 0; p < 60; ++p) profile(p, 12.0 + p, 23.0, {{0.5, 0.3, 0.0}});
  for (int i = 0; i <= 11; ++i) xdistance[i] = -1.0;
  const Picture p = recordProfile();
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(xdistance[i], -1.0) << i;
  EXPECT_EQ(moves(drawnIn(p, "blue")).size(), 60u);
  double axes[60];
  graphics::profileAxes(view(graphics::PlotKindId::VerifyProfile), 700.0 / 90.0, axes);
  EXPECT_EQ(axes[0], 10.0);
  EXPECT_NEAR(axes[59], 10.0 + 59 * 700.0 / 90.0, 1e-9);
}

TEST_F(VerifyPictures, TheProfilesCaptionAndComputingTime) {
  FlagTFS = 1;
  Iter = 11;
  TimeStep = 0.5;
  profile(0, 42.0, 23.0, {{0.5, 0.25, 0.0}});
  const std::pair<char, std::string> cases[] = {
      {'v', "Velocity, prof 1, lev,1 = 0.25           "},
      {'c', "Conc, prof 1, lev,1 = 0.25           "},
      {'g', "Select a variable                    "}};
  for (const auto &[letter, caption] : cases) {
    graph = letter;
    const Picture p = recordProfile(true);
    const std::vector<std::string> shown = texts(p);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "VerifyProfile");
    EXPECT_EQ(shown[2], "TORVU KGF-LBQ    Date: 05 Mar 2024    Comp. time:     5.000 sec.");
    EXPECT_EQ(shown[3], caption);
  }
  const std::string text = recordProfile(true).text();
  EXPECT_NE(text.find("font default\ncharmode 2\ncolor black\ntext 21 60 13 \"VerifyProfile\"\n"
                      "text 280 60 30 "),
            std::string::npos);
  EXPECT_NE(text.find("text 21 36 45 "), std::string::npos);
  EXPECT_NE(text.find("line 979 84\nline 979 4\n"), std::string::npos);  // no scale bar
  FlagTFS = 0;
  Iter = 0;
  TimeStep = 1e-20;
}

// The map at level 2: 7.78 units per metre, the area shifted 100 up; the
// largest speed 1 m/s takes 31.8 units (700 x 0.5 / 11).
TEST_F(VerifyPictures, TheMapComparesTheComputedArrowWithTheDottedMeasuredOne) {
  fill(xvel, 1.0);
  WallJ[4][4][2] = 1;
  profile(0, 42.0, 23.0, {{0.2, 0.5, 0.0}});
  znode = 1;  // corners and walls of level 2, the measured row 1
  const Picture p = recordMap();
  const std::string text = p.text();
  EXPECT_NE(text.find("color green\nmove 326 278\nline 358 278\n"), std::string::npos);
  EXPECT_NE(text.find("color blue\nlinetype dot\nmove 327 279\nline 342 278\n"),
            std::string::npos);
  EXPECT_NE(text.find("linetype solid\n"), std::string::npos);
  // The wall on the low j-face of cell (4, 4), from node (3, 3) to (4, 3).
  EXPECT_EQ(drawnIn(p, "red"), (std::vector<std::string>{"move 155 255", "line 233 255"}));
  EXPECT_EQ(count(p, "polyline"), 0);
  // Block outline: the four sides of the 90 m by 50 m plan, in black (before
  // and after the red wall).
  EXPECT_EQ(count(p, "color black"), 2);
  EXPECT_EQ(static_cast<int>(drawnIn(p, "black").size()), 2 * (2 * 9 + 2 * 5));
}

TEST_F(VerifyPictures, TheMapsComputedVelocityAtTheMeasuredLevel) {
  // Cell centres at 0.5, 1.5, 2.5 and 3.5 m for levels 2 to 5.
  for (int i = 0; i <= 11; ++i)
    for (int j = 0; j <= 7; ++j)
      for (int k = 0; k <= 6; ++k) xvel[i][j][k] = k;
  const std::pair<double, double> cases[] = {{0.2, 2.0}, {1.0, 2.5}, {3.0, 4.5}, {3.6, 6.0},
                                             {-1.0, 2.0}};
  znode = 1;
  for (const auto &[level, u] : cases) {
    profile(0, 42.0, 23.0, {{level, 0.5, 0.1}});
    const graphics::VerifyVelocities vv = graphics::verifyVelocities(0);
    ASSERT_TRUE(vv.usable);
    EXPECT_NEAR(vv.u, u, 1e-12) << level;
    EXPECT_EQ(vv.mu, 0.5);
  }
  // znode above the profile's points: its last point.
  profile(0, 42.0, 23.0, {{0.2, 0.5, 0.1}, {1.0, 0.7, 0.2}});
  znode = 4;
  graphics::VerifyVelocities vv = graphics::verifyVelocities(0);
  EXPECT_NEAR(vv.u, 2.5, 1e-12);
  EXPECT_EQ(vv.mu, 0.7);
  EXPECT_EQ(vv.mv, 0.2);
  // znode 0: the depth-averaged slot and the profile's means.
  znode = 0;
  vv = graphics::verifyVelocities(0);
  EXPECT_EQ(vv.u, 0.0);
  EXPECT_DOUBLE_EQ(vv.mu, 0.6);
  EXPECT_DOUBLE_EQ(vv.mv, 0.15);
  for (int i = 0; i <= 11; ++i)
    for (int j = 0; j <= 7; ++j) yvel[i][j][0] = 0.8;
  EXPECT_DOUBLE_EQ(graphics::verifyVelocities(0).v, 0.8);
}

TEST_F(VerifyPictures, TheMapsTextsNameItAndCaptionTheVelocity) {
  graph = 'c';  // the map's caption is the velocity's whatever graph holds
  znode = 0;
  // Still water: the smallest largest speed, 0.1 m/s, and its arrow.
  const std::vector<std::string> shown = texts(recordMap(true));
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], "VerifyMap");
  EXPECT_EQ(shown[3], "Velocity, level 0,  0.1 m/s arrow: ");
  EXPECT_EQ(shows(), 1);
}

}  // namespace
