// The cross-section's picture as recorded: the distance variant with bed,
// top, walls, the blocked plan region and the section-plane arrows, the Yc
// variant with its one factor, the texts with the reference arrow and the
// scale bar, and dry or degenerate sections.
#include "graphics/cross_section_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/plot_kinds.h"
#include "platform/picture.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"

using graphics::PlotView;
using platform::Picture;

namespace {

class CrossPicture : public MapCase {
 protected:
  void TearDown() override {
    FlagXCYC = 0;
    iblok1 = iblok2 = jblok1 = jblok2 = 0;
    MapCase::TearDown();
  }
  // The grid of MapCase (10 m squares, 1 m levels) with i-face normals (1, 0),
  // shown at section 3.
  void buildSection(int x, int y, int z) {
    build(x, y, z);
    for (int i = 0; i <= x + 1; ++i)
      for (int j = 0; j <= y + 1; ++j) m_vec_x[i][j][0] = 1.0;
    xnode = 3;
  }
  PlotView view() const {
    PlotView v;
    graphics::resetView(v, graphics::plotKind(graphics::PlotKindId::Cross));
    return v;
  }
  Picture record(bool textsOn = true, PlotView v = {}, bool own = false) {
    if (!own) v = view();
    Picture p;
    graphics::recordCrossSection(p, v, textsOn);
    return p;
  }
  static bool has(const std::vector<std::string> &list, const std::string &item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  // Moves in the colour: two per arrow.
  static int movesIn(const Picture &p, const std::string &color) {
    const std::vector<std::string> drawn = drawnIn(p, color);
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](const std::string &l) {
      return l.rfind("move", 0) == 0;
    }));
  }
};

// Section 3 of a 5 by 6 by 4 grid: zmin 1 m (level 2), top 3 m at column 4,
// width 40 m; f = min(280 / 2, 630 / 40) = 15.75 units per metre. Levels
// 0, 1, 2, 3 m lie at y = 89, 105, 120, 136; the nodes j = 1, 2, 3 at
// x = 5, 162, 320.
TEST_F(CrossPicture, TheDistanceVariantDrawsBedTopWallsAndTheArrowsOfTheSectionPlane) {
  buildSection(5, 6, 4);
  graph = 'V';
  yvel[3][3][2] = 1.0;  // vmax 1: vn 0.3 m/s, unit 58.3
  WallJ[3][2][3] = 1;   // the left edge of cell (j 2, k 3)
  WallK[3][4][4] = -1;  // the top of cell (j 4, k 4)
  const Picture p = record(false);
  const std::vector<std::string> yellow = drawnIn(p, "yellow");
  EXPECT_EQ(yellow.size(), 2u * 5u);
  EXPECT_EQ(yellow[0], "move 5 89");
  EXPECT_EQ(yellow[1], "line 162 89");
  const std::vector<std::string> blue = drawnIn(p, "blue");
  EXPECT_TRUE(has(blue, "move 5 89"));
  EXPECT_TRUE(has(blue, "line 162 89"));  // the bed line at k = 1
  EXPECT_TRUE(has(blue, "move 5 136"));   // the top line at k = znumber - 1
  const std::vector<std::string> red = drawnIn(p, "red");
  EXPECT_EQ(red, (std::vector<std::string>{"move 5 105", "line 5 120", "move 320 136", "line 477 136"}));
  // The arrow of cell (3, 3, 2): from (241, 97) by 1 m/s across, 194 units.
  const std::vector<std::string> green = drawnIn(p, "green");
  const auto start = std::find(green.begin(), green.end(), "move 241 97");
  ASSERT_NE(start, green.end());
  EXPECT_EQ(*(start + 1), "line 435 97");
  EXPECT_EQ(movesIn(p, "green"), 2 * 5 * 3);
  EXPECT_EQ(count(p, "polyline"), 0);
  EXPECT_EQ(count(p, "color black"), 0);

  graph = 'g';
  const Picture grid = record(false);
  EXPECT_EQ(movesIn(grid, "green"), 0);
  const std::vector<std::string> black = drawnIn(grid, "black");
  EXPECT_EQ(black.size(), 2u * 5u * 3u);
  EXPECT_EQ(black[0], "move 5 105");
  EXPECT_EQ(black[1], "polyline 162 105 162 89 5 89 5 105");
}

TEST_F(CrossPicture, TheInPlaneVelocityTakesTheFaceNormal) {
  buildSection(5, 6, 4);
  graph = 'V';
  for (int j = 0; j <= 7; ++j) {
    m_vec_x[3][j][0] = 0.0;
    m_vec_x[3][j][1] = 1.0;  // the section runs along x
  }
  xvel[3][3][2] = -1.0;  // across: y u0 - x u1 = 1 m/s
  const std::vector<std::string> green = drawnIn(record(false), "green");
  const auto start = std::find(green.begin(), green.end(), "move 241 97");
  ASSERT_NE(start, green.end());
  EXPECT_EQ(*(start + 1), "line 435 97");
}

TEST_F(CrossPicture, ABlockedRegionCrossingTheSectionGivesRedHatchedCellsAndNoArrowsThere) {
  buildSection(5, 6, 4);
  graph = 'V';
  iblok1 = 2;
  iblok2 = 4;
  jblok1 = 3;  // columns from node j 2 up to node jblok2 = 4: cells 3 and 4
  jblok2 = 4;
  for (int j = 1; j <= 6; ++j)
    for (int k = 1; k <= 4; ++k) yvel[3][j][k] = 1.0;
  const Picture p = record(false);
  EXPECT_EQ(count(p, "area begin boundary"), 2 * 3);
  EXPECT_EQ(count(p, "pattern diag1"), 2 * 3);
  EXPECT_EQ(movesIn(p, "green"), 2 * 3 * 3);
  EXPECT_EQ(drawnIn(p, "yellow").size(), 2u * 3u);
  // Cell (j 3, k 1) closed along UL, UR, LR, LL and outlined again.
  const std::vector<std::string> red = drawnIn(p, "red");
  ASSERT_GE(red.size(), 7u);
  EXPECT_EQ(red[0], "pattern diag1");
  EXPECT_EQ(red[1], "area begin boundary");
  EXPECT_EQ(red[2], "move 162 105");
  EXPECT_EQ(red[3], "polyline 320 105 320 89 162 89");
  EXPECT_EQ(red[4], "area end");
  EXPECT_EQ(red[5], "move 162 105");
  EXPECT_EQ(red[6], "polyline 320 105 320 89 162 89 162 105");
  // Not at another section.
  xnode = 5;
  EXPECT_EQ(count(record(false), "area begin"), 0);
}

TEST_F(CrossPicture, TheYcVariantTakesOneFactorForBothAxesAndThickEnlargesBothByItsRoot) {
  buildSection(5, 6, 4);
  FlagXCYC = 1;
  graph = 'g';
  // zmin 0, hmax 3 m, ymin 0, wmax 50 m: f = sqrt(280 / 3 x 630 / 50).
  const auto outlineOfFirstCell = [](double f) {
    const int x = static_cast<int>(10.0 * f), y = static_cast<int>(100.0 + f);
    return "polyline " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) +
           " 100 0 100 0 " + std::to_string(y);
  };
  const double f = std::sqrt(280.0 / 3.0 * 630.0 / 50.0);
  std::vector<std::string> black = drawnIn(record(false), "black");
  ASSERT_EQ(black.size(), 2u * 5u * 3u);
  EXPECT_EQ(black[1], outlineOfFirstCell(f));
  PlotView thick = view();
  thick.xscale *= 1.2;
  black = drawnIn(record(false, thick, true), "black");
  EXPECT_EQ(black[1], outlineOfFirstCell(f * std::sqrt(1.2)));
  PlotView higher = view();
  higher.yscale *= 1.25;
  black = drawnIn(record(false, higher, true), "black");
  EXPECT_EQ(black[1], outlineOfFirstCell(f * std::sqrt(1.25)));
}

// Coordinates of a map projection (beyond 10000 m) give the picture of the
// same section near the origin: the minima start at the section's values.
TEST_F(CrossPicture, TheYcVariantOfASectionFarFromTheOriginIsThePictureOfTheSameSectionNearIt) {
  buildSection(5, 6, 4);
  FlagXCYC = 1;
  graph = 'g';
  const std::vector<std::string> near = drawnIn(record(false), "black");
  for (int j = 0; j <= 7; ++j)
    for (int k = 0; k <= 5; ++k) {
      Yc[3][j][k] += 250000.0;
      zval[3][j][k] += 12000.0;
    }
  EXPECT_EQ(drawnIn(record(false), "black"), near);
}

TEST_F(CrossPicture, TheYcVariantDrawsTheSectionEdgesWallsAndArrows) {
  buildSection(5, 6, 4);
  FlagXCYC = 1;
  graph = 'V';
  WallJ[3][3][3] = 1;
  WallK[3][2][2] = 1;  // the bottom of the corner cell: red, not green
  yvel[3][2][2] = 1.0;
  const Picture p = record(false);
  EXPECT_EQ(drawnIn(p, "red").size(), 4u);
  // Green: the left side (3 cells), the right side (3), the bottom (5 less
  // the wall), and every arrow (15 cells).
  EXPECT_EQ(movesIn(p, "green"), 3 + 3 + 4 + 2 * 15);
  EXPECT_EQ(movesIn(p, "blue"), 5);
  EXPECT_EQ(count(p, "polyline"), 0);
}

TEST_F(CrossPicture, TextsGiveTheCaptionWithItsReferenceArrowTheScaleBarAndTheFrame) {
  buildSection(5, 6, 4);
  graph = 'V';
  yvel[3][3][2] = 1.0;
  const Picture p = record();
  const std::vector<std::string> all = lines(p);
  const std::vector<std::string> t = lines(p, "text ");
  EXPECT_EQ(t[0], "text 21 60 13 \"Cross-section\"");
  EXPECT_EQ(t[1], "text 280 60 30 \"Straight channel\"");
  EXPECT_EQ(t[2], "text 21 12 35 \"TORVU KGF-LBQ    Date: 05 Mar 2024\"");
  // 0.3 x 40 / 58.3 m/s in one significant digit, and its arrow of 38 units.
  EXPECT_EQ(t[3], "text 21 36 40 \"Velocity, section 3,  0.2 m/s arrow: \"");
  const auto arrow = std::find(all.begin(), all.end(), "move 406 40");
  ASSERT_NE(arrow, all.end());
  EXPECT_EQ(*(arrow - 1), "color green");
  EXPECT_EQ(*(arrow + 1), "line 444 40");
  // 0.2 W / 15.75 m in one digit: 8 m, 126 units.
  EXPECT_TRUE(has(all, "move 700 20"));
  EXPECT_TRUE(has(all, "line 826 16"));
  EXPECT_EQ(t[4], "text 725 20 8 \"   8.0 m\"");
  for (const char *frame : {"move 0 4", "line 0 680", "line 980 680", "line 980 4", "move 0 84",
                            "line 980 84"})
    EXPECT_TRUE(has(all, frame)) << frame;
  const std::string text = p.text();
  EXPECT_LT(text.find("font default\ncharmode 2\ncolor black\n"), text.find("text 21 60"));
  EXPECT_EQ(shows(), 1);

  graph = 'g';
  EXPECT_EQ(lines(record(), "text ")[3],
            "text 21 36 40 \"Grid, section 3" + std::string(25, ' ') + "\"");  // 40 drawn
  // Without texts the picture still ends with show.
  const Picture bare = record(false);
  EXPECT_EQ(count(bare, "text"), 0);
  EXPECT_EQ(shows(), 3);
}

TEST_F(CrossPicture, DryAndDegenerateSectionsDrawNothingOfTheSection) {
  struct Case {
    const char *what;
    int xcyc;
    void (*spoil)();
  };
  const auto dry = [] {
    for (int j = 0; j <= 7; ++j)
      for (int k = 0; k <= 5; ++k) zval[3][j][k] = 0.0;
  };
  const auto narrow = [] {
    for (int j = 0; j <= 7; ++j) {
      yval[3][j] = 0.0;
      for (int k = 0; k <= 5; ++k) Yc[3][j][k] = 0.0;
    }
  };
  const Case cases[] = {{"dry", 0, dry}, {"dry, Yc", 1, dry}, {"no width", 0, narrow},
                        {"no width, Yc", 1, narrow}};
  for (const Case &c : cases) {
    buildSection(5, 6, 4);
    graph = 'V';
    FlagXCYC = c.xcyc;
    c.spoil();
    const Picture p = record();
    EXPECT_EQ(movesIn(p, "green"), 2) << c.what;  // the reference arrow only
    EXPECT_EQ(count(p, "color yellow") + count(p, "color blue") + count(p, "color red"), 0)
        << c.what;
    EXPECT_EQ(lines(p, "text ").size(), 4u) << c.what;  // no scale bar
  }
}

TEST_F(CrossPicture, NarrowGridsTakeTheTopFromTheirLastColumn) {
  buildSection(5, 3, 4);
  zval[3][4][4] = 100.0;  // the ghost column beyond ynumber
  // Top 3 m at column 3: f = min(280 / 2, 630 / 10) = 63; the scale bar
  // of 0.2 W / 63 = 2.2 m shows 2 m (40 m with the ghost column's top).
  EXPECT_TRUE(has(texts(record()), "   2.0 m"));
  buildSection(5, 2, 4);  // one column: no width
  graph = 'V';
  EXPECT_EQ(movesIn(record(), "green"), 2);
}

TEST_F(CrossPicture, ASectionBeyondTheArraysShowsTheLastOne) {
  buildSection(5, 6, 4);
  xnode = 70;
  graph = 'g';
  EXPECT_NE(lines(record(), "text ")[3].find("section 6 "), std::string::npos);
  xnode = 0;
  EXPECT_NE(lines(record(), "text ")[3].find("section 1 "), std::string::npos);
}

using CrossPictureDeath = CrossPicture;

TEST_F(CrossPictureDeath, ARecordingWithoutNodeCoordinatesEndsTheProcess) {
  buildSection(5, 6, 4);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FreeArrays();  // a store before the allocation
        record();
      },
      exitsWith(kExitFile), "");
}

}  // namespace
