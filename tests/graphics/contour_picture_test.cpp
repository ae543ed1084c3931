// The contour map's picture as recorded: the lines of each level through the
// triangles of the cells (start, stepping, boundary, closing, joints, caps),
// how each is drawn, the level colours, the automatic levels, the legend and
// the captions with their guards.
#include "graphics/contour_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

#include "flow3d/metric.h"
#include "flow3d/multiblock.h"
#include "graphics/contour_values.h"
#include "store/model.h"
#include "store/plot_locks.h"
#include "tests/graphics/contour_case.h"
#include "tests/support/channel.h"

using platform::Picture;
using platform::Point;

namespace {

using ContourPicture = ContourCase;

// The plot y of the positions 0, 0.5, .. 4 m up the 11 by 5 channel.
std::vector<int> halfMetreRows() {
  std::vector<int> rows;
  for (int n = 0; n <= 8; ++n) rows.push_back(ContourCase::plotY(0.5 * n));
  return rows;
}

TEST_F(ContourPicture, BedLevelsRisingAlongTheChannelGiveOneStraightLinePerLevel) {
  buildUnit(11, 5);
  bedLevels([](double x, double) { return x; });
  graph = 'z';
  givenLevels({2.5, 5.5});
  const std::vector<ContourCase::Line> lines = contourLines(record());
  ASSERT_EQ(lines.size(), 2u);
  const double levels[2] = {2.5, 5.5};
  const char *colors[2] = {"darkblue", "blue"};
  for (int n = 0; n < 2; ++n) {
    const ContourCase::Line &l = lines[n];
    EXPECT_EQ(l.color, colors[n]);
    ASSERT_EQ(l.points.size(), 9u);
    EXPECT_EQ(l.splinePoints, 6);    // P1..P6
    EXPECT_EQ(l.polylinePoints, 3);  // P6..P8
    std::vector<int> ys;
    for (const Point &p : l.points) {
      EXPECT_EQ(p.x, plotX(levels[n])) << n;
      ys.push_back(p.y);
    }
    // Started on the bottom row, across every triangle up to the top line.
    EXPECT_EQ(ys, halfMetreRows()) << n;
  }
}

TEST_F(ContourPicture, ALineAroundAPeakClosesOnItsFirstPoint) {
  buildUnit(7, 7);
  bedLevels([](double x, double y) { return x == 3.0 && y == 3.0 ? 1.0 : 0.0; });
  graph = 'z';
  givenLevels({0.5});
  const std::vector<ContourCase::Line> lines = contourLines(record());
  ASSERT_EQ(lines.size(), 1u);
  const ContourCase::Line &l = lines[0];
  // The six triangles around the peak node, and the first point again.
  ASSERT_EQ(l.points.size(), 7u);
  EXPECT_EQ(l.points.front(), l.points.back());
  EXPECT_EQ(l.splinePoints, 6);
  EXPECT_EQ(l.polylinePoints, 1);
  for (const Point &p : l.points) {
    EXPECT_GE(p.x, plotX(2.5));
    EXPECT_LE(p.x, plotX(3.5));
    EXPECT_GE(p.y, plotY(2.5));
    EXPECT_LE(p.y, plotY(3.5));
  }
}

// A high corner node gives a line of two points across the corner triangle;
// a node without a value (NaN) stops a line after its first point. Neither
// draws a spline part.
TEST_F(ContourPicture, LinesOfOneOrTwoPointsDrawOnlyThePolyline) {
  buildUnit(5, 5);
  bedLevels([](double x, double y) { return x == 0.0 && y == 0.0 ? 1.0 : 0.0; });
  graph = 'z';
  givenLevels({0.5});
  std::vector<ContourCase::Line> lines = contourLines(record());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{plotX(0.5), plotY(0.0)}, {plotX(0.0), plotY(0.5)}}));
  EXPECT_EQ(lines[0].splinePoints, 0);
  EXPECT_EQ(lines[0].polylinePoints, 2);

  bedLevels([](double x, double y) { return x == 2.0 && y == 0.0 ? 1.0 : 0.0; });
  zval[2][2][0] = std::numeric_limits<double>::quiet_NaN();
  lines = contourLines(record());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{plotX(1.5), plotY(0.0)}}));
  EXPECT_EQ(lines[0].polylinePoints, 1);
  EXPECT_EQ(lines[1].points.size(), 2u);
  for (const ContourCase::Line &l : lines) EXPECT_EQ(l.splinePoints, 0);
}

TEST_F(ContourPicture, ANodeOnTheLevelPutsThePointsOnTheNodes) {
  buildUnit(11, 5);
  bedLevels([](double x, double) { return x; });
  graph = 'z';
  givenLevels({3.0});
  const std::vector<ContourCase::Line> lines = contourLines(record());
  ASSERT_FALSE(lines.empty());
  std::vector<int> nodeRows;
  for (int j = 0; j < 5; ++j) nodeRows.push_back(plotY(j));
  for (const ContourCase::Line &l : lines)
    for (const Point &p : l.points) {
      EXPECT_EQ(p.x, plotX(3.0));
      EXPECT_NE(std::find(nodeRows.begin(), nodeRows.end(), p.y), nodeRows.end()) << p.y;
    }
}

// A line that comes back to a triangle crossed before ends one step later;
// a level stops after xnumber x ynumber lines.
TEST_F(ContourPicture, EveryTriangleStartsAtMostOneLineAndALevelHasAtMostXTimesYLines) {
  buildUnit(9, 9);
  // A checkerboard: every interior node is a peak or a pit.
  bedLevels([](double x, double y) { return (static_cast<int>(x + y) % 2) ? 1.0 : 0.0; });
  graph = 'z';
  givenLevels({0.5});
  const std::vector<ContourCase::Line> lines = contourLines(record());
  EXPECT_GT(lines.size(), 1u);
  EXPECT_LE(lines.size(), 81u);
  std::size_t points = 0;
  for (const ContourCase::Line &l : lines) points += l.points.size();
  // Each point beyond a line's first two enters another of the 128 triangles.
  EXPECT_LE(points, 2 * lines.size() + 128);
}

TEST_F(ContourPicture, ALineOfMoreThan999PointsIsDrawnAsFarAsItGot) {
  // A long channel whose level line runs along it across 2 x 1200 triangles.
  buildUnit(1201, 3);
  bedLevels([](double, double y) { return y; });
  graph = 'z';
  givenLevels({0.75});
  const std::vector<ContourCase::Line> lines = contourLines(record());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.size(), 999u);
  EXPECT_EQ(lines[0].splinePoints, 996);  // k = 332
  EXPECT_EQ(lines[0].polylinePoints, 3);
}

TEST_F(ContourPicture, AutomaticLevelsLieAt5To95PercentOfTheActiveInnerCells) {
  buildUnit(9, 5);
  // Inner cells i = 2..8 hold 0..100 (no level on a node); the boundary
  // nodes lie beyond.
  bedLevels([](double x, double) {
    // Nodes i = 0..10 at x = -1..9.
    static constexpr double kAlong[11] = {-10, -5, 0, 12, 33, 58, 71, 88, 100, 105, 110};
    return kAlong[static_cast<int>(x) + 1];
  });
  graph = 'z';
  const Picture p = record();
  EXPECT_EQ(ConNo, 7);
  const double expected[7] = {5, 20, 35, 50, 65, 80, 95};
  for (int n = 0; n < 7; ++n) EXPECT_NEAR(contourLevels[n], expected[n], 1e-12) << n;
  EXPECT_EQ(contourLines(p).size(), 7u);
  const std::vector<std::string> t = texts(p);
  EXPECT_NE(std::find(t.begin(), t.end(), "Bed levels, min=   5.00 m, max=  95.00 m"), t.end());
  // The legend: a line per level colour, "min." and "max.".
  EXPECT_NE(std::find(t.begin(), t.end(), "min."), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "max."), t.end());
  const std::vector<std::string> legend = drawnIn(p, "darkred");
  EXPECT_NE(std::find(legend.begin(), legend.end(), "move 21 136"), legend.end());
  EXPECT_NE(std::find(legend.begin(), legend.end(), "line 70 136"), legend.end());

  // A blocked cell takes no part.
  for (int j = 2; j <= 4; ++j) OBlok[8][j][znode] = 0;
  record();
  EXPECT_NEAR(contourLevels[6], 0.95 * 88.0, 1e-12);
}

TEST_F(ContourPicture, EightLevelsDrawBlackWithoutALegendAndSevenOnlyInTheNormalLayout) {
  buildUnit(11, 5);
  bedLevels([](double x, double) { return x; });
  graph = 'z';
  givenLevels({1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5});
  Picture p = record();
  std::vector<ContourCase::Line> lines = contourLines(p);
  ASSERT_EQ(lines.size(), 8u);
  for (const ContourCase::Line &l : lines) EXPECT_EQ(l.color, "black");
  std::vector<std::string> t = texts(p);
  EXPECT_EQ(std::find(t.begin(), t.end(), "min."), t.end());

  givenLevels({1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5});
  lines = contourLines(record());
  const char *colors[7] = {"darkblue", "blue", "cyan", "green", "pink", "red", "darkred"};
  ASSERT_EQ(lines.size(), 7u);
  for (int n = 0; n < 7; ++n) EXPECT_EQ(lines[n].color, colors[n]);
  t = texts(record());
  EXPECT_NE(std::find(t.begin(), t.end(), "min."), t.end());

  FlagPlotVertical = 1;
  t = texts(record());
  EXPECT_EQ(std::find(t.begin(), t.end(), "min."), t.end());
}

TEST_F(ContourPicture, TextsOffKeepCaptionLegendAndScaleBarButNotHeaderAndFrame) {
  buildUnit(11, 5);
  bedLevels([](double x, double) { return x; });
  graph = 'z';
  const Picture on = record(true), off = record(false);
  std::vector<std::string> t = texts(on);
  EXPECT_EQ(t.front(), "Contour Map");
  EXPECT_EQ(t[1], "Straight channel");
  EXPECT_EQ(t[2], "TORVU KGF-LBQ    Date: 05 Mar 2024");
  t = texts(off);
  EXPECT_EQ(t, (std::vector<std::string>{"Bed levels, min=   1.40 m, max=   8.60 m", "min.", "max.",
                                         "   1.0 m"}));
  EXPECT_EQ(count(off, "line 979"), 0);  // no frame
  EXPECT_EQ(shows(), 2);                 // with texts and without
}

TEST_F(ContourPicture, CaptionsNameTheVariableTheLevelAndTheFirstAndLastLevel) {
  buildUnit(6, 5);
  znode = 2;
  lnode = 1;
  givenLevels({1.5, 2.5});
  struct Case {
    char letter;
    const char *caption;
  };
  const Case cases[] = {
      {'V', "Horiz. velocity, level 2, min= 1.5000 m/s, max= 2.5000 m/s   "},
      {'w', "Vert. velocity, level 2, min= 1.5000 m/s, max= 2.5000 m/s   "},
      {'c', "Concentration, level 2, size 1, min= 1.500e+00, max= 2.500e+00"},
      {'d', "Diffusivity, level 2, min= 1.500e+00, max= 2.500e+00   "},
      {'e', "Turb. kin. en., level 2, min= 1.500e+00, max= 2.500e+00   "},
      {'p', "Pressure, level 2, min= 1.500e+00, max= 2.500e+00   "},
      {'r', "Roughness, min= 1.50000 m, max= 2.50000 m"},
      {'s', "Bed level changes, min= 1.5000 m, max= 2.5000 m   "},
      {'t', "Bed sediment thickness, min=   1.500 m, max=   2.500 m"},
      {'v', "Water levels, min=   1.50 m, max=   2.50 m"},
      {'y', "Depth, min=   1.50 m, max=   2.50 m"},
      {'z', "Bed levels, min=   1.50 m, max=   2.50 m"},
      {'h', "Select variable"},
      {'g', "Select variable"},
  };
  for (const Case &c : cases) {
    graph = c.letter;
    const std::vector<std::string> t = texts(record());
    EXPECT_NE(std::find(t.begin(), t.end(), c.caption), t.end()) << c.letter;
  }
}

// The sediment run opens the window on 'h': lines of the bed-level change,
// captioned "Select variable"; a letter without a variable draws none.
TEST_F(ContourPicture, BedChangeLinesAreDrawnUnderSelectVariable) {
  buildUnit(11, 5);
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 6; ++j) BedMove[i][j] = 0.01 * i;
  givenLevels({0.06});
  graph = 'h';
  EXPECT_EQ(contourLines(record()).size(), 1u);
  graph = 'g';
  EXPECT_TRUE(contourLines(record()).empty());
}

TEST_F(ContourPicture, CellValuesMeetAtTheNodesWeightedByOneOverTheRootOfTheArea) {
  buildUnit(4, 4);
  graph = 'd';
  znode = 2;
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j) diff[i][j][2] = i;
  m_armap[3][2] = m_armap[3][3] = 4.0;  // weight 1/2
  givenLevels({100.0});
  const std::lock_guard<std::mutex> hold(pscLock);
  graphics::contourNodeValues(graphics::contourVariable(graph));
  EXPECT_DOUBLE_EQ(psc[2][2], (2.0 + 2.0 + 0.5 * 3.0 + 0.5 * 3.0) / 3.0);
  EXPECT_DOUBLE_EQ(psc[1][1], 2.0);  // the corner takes cell (2, 2) alone
  EXPECT_DOUBLE_EQ(psc[4][4], 4.0);
}

// Without the concentration or component arrays 'c' and 'q' have no
// variable: nothing is traced and the caption asks for a variable.
TEST_F(ContourPicture, MissingConcentrationsOrComponentsTraceNothing) {
  buildUnit(6, 5);
  givenLevels({0.0});
  double ****held = conc;
  conc = nullptr;
  graph = 'c';
  Picture p = record();
  conc = held;
  EXPECT_TRUE(contourLines(p).empty());
  std::vector<std::string> t = texts(p);
  EXPECT_NE(std::find(t.begin(), t.end(), "Select variable"), t.end());

  graph = 'q';
  NoComponents = 3;  // named, but no arrays made
  CompNo = 1;
  p = record();
  EXPECT_TRUE(contourLines(p).empty());
  t = texts(p);
  EXPECT_NE(std::find(t.begin(), t.end(), "Select variable"), t.end());
}

// Captions stay within mc_v3: a component name of 39 characters, and the
// automatic levels of a level without an open cell (min 1e8, max -1e8).
TEST_F(ContourPicture, LongNamesAndEmptyLevelsStayWithinTheCaptionBuffer) {
  plainStore(6, 5, 3, 1);
  NoComponents = 1;
  ASSERT_EQ(qzalloc(), 0);
  viewDefaults();
  std::memset(QualityName[0], 'N', 39);
  QualityName[0][39] = '\0';
  graph = 'q';
  CompNo = 0;
  givenLevels({0.5});
  std::memset(mc_v3, 0, sizeof mc_v3);
  std::vector<std::string> t = texts(record());
  const std::string q = std::string(39, 'N') + ", min=5.000000e-01, max=5.0";
  EXPECT_NE(std::find(t.begin(), t.end(), q), t.end());
  EXPECT_EQ(q.size(), 66u);

  graph = 'V';
  contourNo = 0;  // automatic; every cell blocked
  for (int i = 0; i <= 7; ++i)
    for (int j = 0; j <= 6; ++j)
      for (int k = 0; k <= 4; ++k) OBlok[i][j][k] = 0;
  t = texts(record());
  EXPECT_DOUBLE_EQ(contourLevels[0], 1e8 - 2e8 * 0.05);
  const std::string v = "Horiz. velocity, level 2, min=90000000.0000 m/s, max=-90000000.";
  EXPECT_NE(std::find(t.begin(), t.end(), v), t.end());
  EXPECT_EQ(v.size(), 63u);
}

// At the depth-averaged level 0 the active cells are those whose bed cell
// (k = 2) is open: startup sets the k = 0 slot to 1 in every cell.
TEST_F(ContourPicture, DepthAveragedLevelsTakeTheBedCellsAsActive) {
  buildUnit(6, 5);
  znode = 0;
  graph = 'd';
  for (int i = 0; i <= 7; ++i)
    for (int j = 0; j <= 6; ++j) diff[i][j][0] = i;
  for (int j = 0; j <= 6; ++j) OBlok[5][j][2] = 0;  // the column i = 5 blocked (k = 0 still 1)
  record();
  EXPECT_DOUBLE_EQ(contourLevels[0], 2.0 + 2.0 * 0.05);  // cells 2..4
  EXPECT_DOUBLE_EQ(contourLevels[6], 2.0 + 2.0 * 0.95);
}

// A side block joined to bank j = 1 of a main block (tests/support): the
// line of x = 1.5 comes through the side block and across the joint into
// the main block's first cell row.
TEST_F(ContourPicture, ALineCrossesAMultiBlockJointIntoTheMainBlock) {
  plainStore(8, 4, 4, 1);
  MBNo = 1;
  MBSkjot[1] = 5;
  MBStart[1] = 2;
  ASSERT_EQ(qzalloc(), 0);
  viewDefaults();
  fillSideBlockNodes(5, true);
  metric();
  MultiBlockInit();
  ASSERT_EQ(Pi1MultiBlock[6][3][0], 3);
  for (int i = 0; i <= 9; ++i)
    for (int j = 0; j <= 5; ++j) {
      zval[i][j][0] = xval[i][j];
      for (int k = 0; k <= 5; ++k) {
        Xc[i][j][k] = xval[i][j];
        Yc[i][j][k] = yval[i][j];
      }
    }
  graph = 'z';
  givenLevels({1.5});
  const std::vector<ContourCase::Line> lines = contourLines(record());
  bool crossed = false;
  for (const ContourCase::Line &l : lines) {
    bool inSide = false, onJoint = false;
    for (const Point &p : l.points) {
      inSide = inSide || p.y < plotY(0.0);
      onJoint = onJoint || (p.y == plotY(0.0) && p.x == plotX(1.5));
    }
    crossed = crossed || (inSide && onJoint);
  }
  EXPECT_TRUE(crossed);
  MBNo = 0;
}

// Side blocks joined to either bank, planes z = x + a y: every point of
// every line lies on its level. On the joint column the row and joint start
// rules named plain node pairs that are not the edge the line starts on, so
// a line began on a node of another level (bank j = 1: the bottom row at
// z = -0.3 for the level 0.7, drawn as a segment across the joint cell, and
// the joint rule at z = 2.7 for the level 3.1).
TEST_F(ContourPicture, LinesOnSideBlocksStartOnlyWhereTheLevelCrossesTheirEdge) {
  for (const bool bankTwo : {true, false})
    for (const double a : {0.3, 0.0}) {
    SCOPED_TRACE(std::string(bankTwo ? "side block at j = 1" : "side block at j = ynumber") +
                 ", a = " + std::to_string(a));
    plainStore(8, 4, 4, 1);
    MBNo = 1;
    MBSkjot[1] = 5;
    MBStart[1] = bankTwo ? 2 : -2;
    ASSERT_EQ(qzalloc(), 0);
    viewDefaults();
    fillSideBlockNodes(5, bankTwo);
    metric();
    MultiBlockInit();
    const auto plane = [a](double x, double y) { return x + a * y; };
    for (int i = 0; i <= 9; ++i)
      for (int j = 0; j <= 5; ++j) {
        zval[i][j][0] = plane(xval[i][j], yval[i][j]);
        for (int k = 0; k <= 5; ++k) {
          Xc[i][j][k] = xval[i][j];
          Yc[i][j][k] = yval[i][j];
        }
      }
    graph = 'z';
    const double levels[5] = {0.5, 0.7, 1.5, 2.2, 3.1};
    givenLevels({levels[0], levels[1], levels[2], levels[3], levels[4]});
    // Plot units per metre and the origin, from two nodes of the grid.
    const double fx = plotX(1.0) - plotX(0.0), fy = plotY(1.0) - plotY(0.0);
    const std::map<std::string, double> levelOf = {
        {"darkblue", levels[0]}, {"blue", levels[1]}, {"cyan", levels[2]},
        {"green", levels[3]},   {"pink", levels[4]}};
    const std::vector<ContourCase::Line> lines = contourLines(record(false));
    ASSERT_FALSE(lines.empty());
    for (const ContourCase::Line &l : lines)
      for (const Point &p : l.points) {
        const double x = (p.x - plotX(0.0)) / fx, y = (p.y - plotY(0.0)) / fy;
        // Truncation moves a point by less than a unit in x and y.
        EXPECT_NEAR(plane(x, y), levelOf.at(l.color), 1.3 / fx + a * 1.3 / fy)
            << l.color << " (" << p.x << ", " << p.y << ")";
      }
    MBNo = 0;
    }
}

using ContourPictureDeath = ContourCase;

TEST_F(ContourPictureDeath, ARecordingWithoutNodeCoordinatesEndsTheProcess) {
  buildUnit(4, 4);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FreeArrays();  // a store before the allocation
        record();
      },
      exitsWith(kExitFile), "");
}

TEST(ContourColors, SevenColoursUpToSevenLevelsAndBlackFromEight) {
  using graphics::levelColor;
  using platform::Color;
  EXPECT_EQ(levelColor(0, 2), Color::DarkBlue);
  EXPECT_EQ(levelColor(6, 7), Color::DarkRed);
  EXPECT_EQ(levelColor(0, 8), Color::Black);
  EXPECT_EQ(levelColor(9, 20), Color::Black);
}

}  // namespace
