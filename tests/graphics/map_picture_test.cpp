// The map picture as recorded: outlines, grid and walls of the cells,
// arrows and bars by the plotted letter, texts and their guards.
#include "graphics/map_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "graphics/plot_kinds.h"
#include "platform/picture.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"

using graphics::PlotView;
using platform::Point;
using platform::Picture;

namespace {

// Each record() starts from a fresh view that takes its shift and scales from the global store. A
// test therefore sets globals such as movex, graph or znode after build() and before record();
// setting them earlier is lost, because build() ends by restoring the defaults.
class MapPicture : public MapCase {
 protected:
  Picture record(bool textsOn = true) {
    PlotView view;
    graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::Map));
    Picture p;
    graphics::recordMapPicture(p, view, textsOn);
    return p;
  }
  static bool has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// On the 4 by 4 grid of 10 m squares the nodes lie at x = 0, 133, 266, 400
// and y = 100, 233, 366, 500 (13.33 units per metre, shifted 0.25 H up).
TEST_F(MapPicture, TheGridShowsEveryCellClosedInBlackWithBlueBoundaryFacesAndRedWalls) {
  build(4, 4, 4);
  // The two walls carry opposite signs because either sign has to draw a red face. Cell (2, 3) has
  // P0 at node (1, 2) and P1 at node (1, 3), hence the line from 0 233 to 0 366.
  WallI[2][3][2] = 1;   // face P0-P1 of cell (2, 3)
  WallJ[3][4][2] = -1;  // face P1-P2 of cell (3, 4)
  const Picture p = record(false);

  const std::vector<std::string> black = drawnIn(p, "black");
  EXPECT_EQ(std::count_if(black.begin(), black.end(),
                          [](const std::string &l) { return l.rfind("polyline", 0) == 0; }),
            9);
  // Cell (2, 2): a move to P3 and the polyline P0, P1, P2, P3 closes it.
  EXPECT_TRUE(has(black, "polyline 0 100 0 233 133 233 133 100"));

  const std::vector<std::string> blue = drawnIn(p, "blue");
  // The corner node starts two separate faces of cell (2, 2), one on each side, so the same move
  // occurs twice.
  EXPECT_EQ(std::count(blue.begin(), blue.end(), std::string("move 0 100")), 2);  // i = 2 and j = 2
  EXPECT_EQ(std::count_if(blue.begin(), blue.end(),
                          [](const std::string &l) { return l.rfind("line", 0) == 0; }),
            12);  // three faces on each of the four sides
  EXPECT_TRUE(has(blue, "line 0 233"));    // side i = 1 of cell (2, 2)
  EXPECT_TRUE(has(blue, "line 400 366"));  // side i = xnumber of cell (4, 3)

  EXPECT_EQ(drawnIn(p, "red"),
            (std::vector<std::string>{"move 0 233", "line 0 366", "move 133 500", "line 266 500"}));
  EXPECT_EQ(count(p, "color green"), 0);
  EXPECT_EQ(count(p, "text"), 0);
}

// Letters that have neither cell outlines nor arrows still show the block's edge and its walls.
// The edge gives 24 blue commands, a move and a line for each of its 12 faces, and the single wall
// gives 2 red ones.
TEST_F(MapPicture, LettersWithoutBarsShowOnlyTheOutlinesAndTheCaption) {
  build(4, 4, 4);
  WallI[3][3][2] = -1;
  // The captions as drawn: 30 characters.
  const std::pair<char, std::string> cases[] = {{'h', "Bed level changes" + std::string(12, ' ')},
                                                {'z', "Bed levels" + std::string(20, ' ')},
                                                {'v', ""},
                                                {'w', ""}};
  for (const auto &[letter, caption] : cases) {
    graph = letter;
    const Picture p = record();
    EXPECT_EQ(count(p, "polyline"), 0) << letter;
    EXPECT_EQ(count(p, "color green"), 0) << letter;
    EXPECT_EQ(drawnIn(p, "blue").size(), 24u) << letter;
    EXPECT_EQ(drawnIn(p, "red").size(), 2u) << letter;
    const std::vector<std::string> shown = texts(p);
    if (caption.empty()) {
      EXPECT_EQ(shown.size(), 4u) << letter;  // Map, title, date, scale label
    } else {
      ASSERT_EQ(shown.size(), 5u) << letter;
      EXPECT_EQ(shown[3], caption) << letter;
    }
  }
}

TEST_F(MapPicture, VelocityArrowsStartAtTheCellCentresAndScaleWithTheLargestSpeed) {
  build(4, 4, 4);
  graph = 'V';
  for (int i = 2; i <= 4; ++i)
    for (int j = 2; j <= 4; ++j) xvel[i][j][2] = 2.0;
  // Cell (2, 2) now moves at 2.83 m/s, yet its arrow is 70 by 70 units: the scale comes from the
  // largest velocity component, 2, and not from the magnitude.
  yvel[2][2][2] = 2.0;
  const Picture p = record(false);
  // unit = 700 0.5 / 5 = 70 units for velmax 2 m/s; cell (2, 2) centres at
  // (66.5, 166.5), its arrow points up and right by 70 units each.
  const std::vector<std::string> green = drawnIn(p, "green");
  // An arrow takes five commands: a move to its start, the shaft, a line back to one barb, a move
  // to the other barb and a line to the tip again. Nine cells give 45.
  ASSERT_EQ(green.size(), 9u * 5u);
  EXPECT_EQ(std::vector<std::string>(green.begin(), green.begin() + 5),
            (std::vector<std::string>{"move 66 166", "line 136 236", "line 101 218",
                                      "move 118 201", "line 136 236"}));
  // The second arrow belongs to cell (2, 3), since j runs fastest. With no y component it stays
  // level at 299.
  EXPECT_EQ(green[5], "move 66 299");
  EXPECT_EQ(green[6], "line 136 299");
}

TEST_F(MapPicture, TheLegendSpeedHasOneDigitAndItsArrowIsDarkGrey) {
  build(9, 4, 4);
  graph = 'V';
  for (int i = 2; i <= 9; ++i)
    for (int j = 2; j <= 4; ++j) xvel[i][j][2] = (i == 5 && j == 3) ? -1.0 : 0.5;
  const Picture p = record();
  // unit = 350 / 10 = 35; L = 1 x 40 / 35, one digit: 1; arrow 35 units.
  EXPECT_TRUE(has(texts(p), "Velocity, level 2,  1 m/s arrow: "));
  EXPECT_EQ(drawnIn(p, "darkgray"),
            (std::vector<std::string>{"move 406 40", "line 441 40", "line 427 44", "move 427 35",
                                      "line 441 40"}));
}

// A bar is one move and one line from the cell centre, leaning sideways by a tenth of its height.
// Cell (2, 2) gets a value unlike the reference cell's so that a wrong reference would change its
// length.
TEST_F(MapPicture, ScalarBarsAreMeasuredAgainstCellThreeThree) {
  build(4, 4, 4);
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j) {
      diff[i][j][2] = 0.01;
      Pres[i][j][2] = 100.0;
    }
  diff[2][2][2] = 0.02;
  Pres[2][2][2] = -400.0;
  graph = 'd';
  // unit 70; dy = 0.02 / (0.01 + 1e-5) 70 = 139.86, dx = 13.99.
  std::vector<std::string> green = drawnIn(record(false), "green");
  ASSERT_EQ(green.size(), 18u);
  EXPECT_EQ(green[0], "move 66 166");
  // The centre 66.5, 166.5 plus 13.99 and 139.86 gives 80.49 and 306.36, cut to whole units.
  EXPECT_EQ(green[1], "line 80 306");
  graph = 'p';
  // pmax = 400 / 4: the bar of -400 Pa is 4 units long downwards, in pink.
  const Picture p = record(false);
  // Four units of 70 go down 280 and left 28, so the tip is at 38.5, -113.5. The cut is towards
  // zero, which gives -113.
  EXPECT_EQ(drawnIn(p, "pink"), (std::vector<std::string>{"move 66 166", "line 38 -113"}));
  // The other eight cells keep a positive pressure and stay green, two commands each.
  EXPECT_EQ(drawnIn(p, "green").size(), 16u);
}

// The digits in the cells are part of the plot and not of the texts, so they appear even when
// record() is called with the texts off. Sample 12 is drawn as "1", its first digit.
TEST_F(MapPicture, SampleNumbersShowTheirFirstDigitAndGrainSizesTheFirstLargestFraction) {
  build(4, 4, 4, 3);
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j) {
      intBedSediment[i][j] = 12;
      bedgrain[1][i][j] = 0.2;
      bedgrain[2][i][j] = 0.4;
      bedgrain[3][i][j] = 0.4;  // a tie: the smaller size wins
    }
  // Cells are drawn with (4, 4) last, so this one exception to the tie shows up as the final text.
  bedgrain[3][4][4] = 0.5;
  graph = 's';
  std::vector<std::string> shown = texts(record(false));
  EXPECT_EQ(shown, std::vector<std::string>(9, "1"));
  graph = 'b';
  shown = texts(record(false));
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("2")), 8);
  EXPECT_EQ(shown.back(), "3");
}

// No bed fraction is set here, and still each of the nine cells has to show size 1.
TEST_F(MapPicture, WithOneSedimentSizeTheDominantSizeIsOneEverywhere) {
  build(4, 4, 4, 1);
  graph = 'b';
  EXPECT_EQ(texts(record(false)), std::vector<std::string>(9, "1"));
}

// The arrays are null, so the recording has to test the pointers before it indexes them; reading
// through one would bring down the whole test program. The caption then stops after the equals
// sign.
TEST_F(MapPicture, AModelWithoutSedimentArraysDrawsNoBarsAndACaptionWithoutValue) {
  build(4, 4, 4);
  conc = nullptr;
  bedgrain = nullptr;
  intBedSediment = nullptr;
  for (char letter : {'c', 'b', 's'}) {
    graph = letter;
    const Picture p = record();
    EXPECT_EQ(count(p, "color green"), 0) << letter;
  }
  graph = 'c';
  EXPECT_TRUE(has(texts(record()), "Conc.(1,2,2,2)="));
}

TEST_F(MapPicture, ConcentrationsOfASizeBeyondTheModelAreNotRead) {
  build(4, 4, 4, 2);
  graph = 'c';
  // This is the reference cell (3, 3) for size 2. All nine cells then get a bar of two commands,
  // 18 in all.
  conc[2][3][3][2] = 0.001;
  lnode = 2;
  EXPECT_EQ(drawnIn(record(false), "green").size(), 18u);
  // Only two sizes were built. Size 3 must leave out both the bars and the caption's value, though
  // the caption still names the size asked for.
  lnode = 3;
  const Picture p = record();
  EXPECT_EQ(count(p, "color green"), 0);
  EXPECT_TRUE(has(texts(p), "Conc.(3,2,2,2)="));
}

TEST_F(MapPicture, ProbeCaptionsNameTheProbeCellAndGiveNoValueOutsideTheGrid) {
  build(4, 4, 4);
  Pres[3][4][2] = 12.5;
  graph = 'p';
  xnode = 3;
  ynode = 4;
  EXPECT_TRUE(has(texts(record()), "Pressure(3,4,2) =   12.50" + std::string(5, ' ')));
  // Column 70 lies far outside the 4 by 4 grid. The caption repeats the number but reads no cell.
  xnode = 70;
  EXPECT_TRUE(has(texts(record()), "Pressure(70,4,2) = "));
  xnode = 3;
  ynode = 30;
  graph = 'V';
  // For the velocity the vertical layout names the probe cell, where the horizontal one gives the
  // speed of the legend arrow.
  FlagPlotVertical = 1;
  EXPECT_TRUE(has(texts(record()), "Velocity(3,30,2)="));
}

TEST_F(MapPicture, LongValuesAreCutToTheDrawnCountAndStayInTheBuffer) {
  build(4, 4, 4);
  graph = 'p';
  // Printed in full this has 41 digits before the point. The caption keeps 30 characters: the 18
  // of "Pressure(2,2,2) = ", the 1 and eleven zeros.
  Pres[2][2][2] = 1e40;  // diverged
  FlagTFS = 1;
  // The time has some 300 digits, and the date line is still cut at 69 characters.
  stime = 1e300;
  const std::vector<std::string> shown = texts(record());
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[2].size(), 69u);
  EXPECT_EQ(shown[2].compare(0, 39, "TORVU KGF-LBQ    Date: 05 Mar 2024    C"), 0);
  EXPECT_EQ(shown[3], "Pressure(2,2,2) = 1" + std::string(11, '0'));
  // The global buffer itself must hold the cut text, not just the recorded command.
  EXPECT_EQ(std::strlen(mc_v3), 30u);
}

TEST_F(MapPicture, TheDateLineShowsTheComputingTimeOfTransientRuns) {
  build(4, 4, 4);
  // The prefix picks the date line by its position. Its length field is 35 for a steady run and 69
  // once the computing time is added.
  EXPECT_TRUE(has(lines(record(), "text 21 12"), "text 21 12 35 \"TORVU KGF-LBQ    Date: 05 Mar 2024\""));
  FlagTFS = 1;
  stime = 12.5;
  EXPECT_TRUE(has(lines(record(), "text 21 12"),
                  "text 21 12 69 \"TORVU KGF-LBQ    Date: 05 Mar 2024    Comp. time:    12.500 sec.\""));
}

TEST_F(MapPicture, TextsOnGiveHeaderCaptionScaleBarFrameAndOneShow) {
  build(4, 4, 4);
  const Picture p = record();
  // build() set the counter back to zero, so this one call comes from the recording alone.
  EXPECT_EQ(shows(), 1);
  EXPECT_EQ(texts(p), (std::vector<std::string>{"Map", "Straight channel", "TORVU KGF-LBQ    Date: 05 Mar 2024",
                                                "Grid                         ", "  10.0 m"}));
  // The frame's far side 1.4 W is 979.99... before its truncation.
  // Scale bar: 0.2 W = 10.5 m, one digit 10 m = 133 units.
  const std::vector<std::string> all = lines(p);
  const auto bar = std::find(all.begin(), all.end(), "move 700 20");
  ASSERT_NE(bar, all.end());
  EXPECT_EQ(std::vector<std::string>(bar, bar + 5),
            (std::vector<std::string>{"move 700 20", "line 700 16", "line 833 16", "line 833 20",
                                      "text 726 20 8 \"  10.0 m\""}));
  // The frame is compared from the end of the list because it is recorded last, after the scale
  // bar. Anything drawn after it would break this check.
  EXPECT_EQ(std::vector<std::string>(all.end() - 8, all.end()),
            (std::vector<std::string>{"move 0 4", "line 0 680", "line 979 680", "line 979 4",
                                      "line 0 4", "move 0 84", "line 979 84", "line 979 4"}));
}

TEST_F(MapPicture, TextsOffGiveNoHeaderCaptionScaleBarFrameOrShow) {
  build(4, 4, 4);
  const Picture p = record(false);
  EXPECT_EQ(count(p, "text"), 0);
  EXPECT_EQ(count(p, "move 700 20"), 0);
  EXPECT_EQ(count(p, "line 0 680"), 0);
  EXPECT_EQ(shows(), 0);
}

TEST_F(MapPicture, TheVerticalLayoutDrawsItsHeaderAboveTheClipBox) {
  build(4, 4, 4);
  FlagPlotVertical = 1;
  const std::vector<std::string> t = lines(record(), "text");
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[0], "text 70 660 3 \"Map\"");
  EXPECT_EQ(t[1], "text 70 560 30 \"Straight channel\"");
  EXPECT_EQ(t[2].rfind("text 14 660 35 ", 0), 0u);
  EXPECT_EQ(t[3], "text 42 660 30 \"Grid                         \"");
  const std::vector<std::string> all = lines(record());
  // Here the picture ends in one dividing line at x = 98, where the horizontal layout ends in a
  // frame of eight commands.
  EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
            (std::vector<std::string>{"move 98 4", "line 98 680"}));
}

// The columns of nodes now lie near x = -140, -7, 127 and 260. The polyline of a cell starts at
// P0, so the cells of i = 3 start at -7 and are dropped whole although most of their area is
// inside the box. The three cells of i = 4 remain.
TEST_F(MapPicture, LinesWhoseFirstPointLeavesTheClipBoxAreSkippedWhole) {
  build(4, 4, 4);
  movex = -0.2;  // 140 units to the left: the nodes of i = 1 and 2 leave the box
  const Picture p = record(false);
  EXPECT_EQ(count(p, "polyline"), 3);  // only the cells of i = 4 start inside
  EXPECT_EQ(count(p, "move -140"), 0);
}

// Converting a double that is infinite, not a number or too large to an int is undefined in C++,
// so coordinates have to be clamped before the cut to whole units. The test asks only that each
// letter still yields a picture.
TEST_F(MapPicture, HugeAndInfiniteValuesGiveClampedCoordinates) {
  build(4, 4, 4);
  // At the default znode of 2 the corners come from node level 1, so the bad values are put there.
  Xc[3][3][1] = 1e300;
  Yc[4][2][1] = -std::numeric_limits<double>::infinity();
  xvel[3][3][2] = 1e300;
  yvel[2][2][2] = std::numeric_limits<double>::quiet_NaN();
  vgscale = 1e300;  // arrows far beyond the window
  for (char letter : {'g', 'V', 'p', 'e'}) {
    graph = letter;
    const Picture p = record();
    EXPECT_FALSE(p.empty()) << letter;
  }
}

TEST_F(MapPicture, ZnodeZeroAndOneTakeTheBedNodesAndReadTheCellsAtZnode) {
  build(4, 4, 4);
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 5; ++j) Xc[i][j][1] = 10.0 * (i - 1) + 5.0;  // level 1 shifted 5 m
  graph = 'g';
  znode = 0;
  // The wall sits at k = 0, the plain znode, and is drawn along the nodes of level 1. Corner level
  // and cell level are thus chosen separately.
  WallI[2][2][0] = 1;
  const Picture p = record(false);
  EXPECT_TRUE(has(lines(p), "polyline 66 100 66 233 200 233 200 100"));
  EXPECT_EQ(drawnIn(p, "red"), (std::vector<std::string>{"move 66 100", "line 66 233"}));
}

TEST_F(MapPicture, JointCellsTakeTheirFirstCornersFromTheJoinedColumn) {
  build(6, 4, 4);
  MBNo = 1;
  // Cell (5, 4) joined at the bank j = ynumber of column 3, cell (5, 2) at j = 2.
  Pi1MultiBlock[5][4][0] = 3;
  Pi1MultiBlock[5][4][1] = 4;
  Pi1MultiBlock[5][2][0] = 3;
  Pi1MultiBlock[5][2][1] = 2;
  graphics::PlotView view;
  graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::Map));
  const graphics::MapScales s = graphics::mapScales(view);
  // Expected corners pass through the same scales as cellCorners uses, so the rounded points can
  // be compared exactly.
  const auto node = [&](int a, int b) { return s.plan.at(Xc[a][b][1], Yc[a][b][1]); };
  graphics::CellCorners c = graphics::cellCorners(s.plan, 5, 4, 1);
  // Unjoined, P0 and P1 of this cell would be nodes (4, 3) and (4, 4). The join replaces them with
  // the two nodes of column 3's bank face, while P2 stays the cell's own node.
  EXPECT_EQ(c.p[0], node(3, 4));
  EXPECT_EQ(c.p[1], node(2, 4));
  EXPECT_EQ(c.p[2], node(5, 4));
  c = graphics::cellCorners(s.plan, 5, 2, 1);
  // At the low bank the two nodes come in the opposite order, (2, 1) before (3, 1), and lie at j =
  // 1, the outer side of the joined cell.
  EXPECT_EQ(c.p[0], node(2, 1));
  EXPECT_EQ(c.p[1], node(3, 1));
  // Joint cells draw no block outline; the cell before one closes its block.
  graph = 'h';
  const std::vector<std::string> blue = drawnIn(record(false), "blue");
  const Point before = node(4, 4);
  EXPECT_TRUE(has(blue, "move " + std::to_string(before.x) + " " + std::to_string(before.y)));
  // Neither viewDefaults() nor MapCase::TearDown() touches MBNo, so the test puts it back itself.
  MBNo = 0;
}

using MapPictureDeath = MapPicture;

TEST_F(MapPictureDeath, ARecordingWithoutNodeCoordinatesEndsTheProcess) {
  build(4, 4, 4);
  // In this style the child process runs the test again from its start, so it builds its own store
  // before it reaches the statement below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The arrays are freed in the child process only; the parent's store stays whole for TearDown.
  // If record() returned instead of exiting with kExitFile, the check would fail.
  EXPECT_EXIT(
      {
        FreeArrays();  // a store before the allocation
        record();
      },
      exitsWith(kExitFile), "");
}

}  // namespace
