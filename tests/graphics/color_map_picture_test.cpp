// The colour map's picture as recorded: automatic classes and the running
// maxima, the class of a value, the fills with their colours and patterns,
// the legend, the conversions of graph, the texts and the guards of the
// sediment arrays.
#include "graphics/color_map_picture.h"
#include "graphics/color_map_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "graphics/plot_kinds.h"
#include "platform/picture.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"
#include "tests/support/channel_case.h"

using graphics::ColorMapState;
using graphics::colorMapMaxima;
using graphics::PlotView;
using platform::Picture;

namespace {

// One filled area: its colour, pattern and outline.
struct Fill {
  std::string color, pattern, outline;
};

// The classes in Bio and the running maxima are globals that a recording fills and then keeps, so
// both are emptied before and after each test; otherwise a test would draw with the classes of the
// one before it. A count of 0 lets the next recording make automatic classes, while classes set
// with a count of their own are kept.
class ColorMapPicture : public MapCase {
 protected:
  void SetUp() override {
    MapCase::SetUp();
    for (BioLegend &b : Bio) b.count = 0;
    colorMapMaxima = {};
  }
  void TearDown() override {
    for (BioLegend &b : Bio) b.count = 0;
    colorMapMaxima = {};
    MapCase::TearDown();
  }
  // Records the picture of the state (graph 'f' unless set otherwise).
  Picture recordState(int &state, bool textsOn = true) {
    // A fresh view for each recording keeps the plot coordinates that the tests compare
    // independent of earlier recordings.
    PlotView view;
    graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::ColorMap));
    Picture p;
    graphics::recordColorMap(p, view, state, textsOn);
    return p;
  }
  // Works on a copy of the state, so a conversion made by the recording is lost here; a test that
  // checks the converted state calls recordState with its own variable.
  Picture record(int state = 5) {
    int s = state;
    return recordState(s);
  }
  // Walks the recorded lines in order and carries the last colour and pattern along, because the
  // picture sets them on lines of their own before the area they apply to. The result keeps the
  // drawing order.
  static std::vector<Fill> fills(const Picture &p) {
    std::vector<Fill> out;
    std::string color, pattern;
    bool inArea = false;
    for (const std::string &line : lines(p)) {
      if (line.rfind("color ", 0) == 0) color = line.substr(6);
      if (line.rfind("pattern ", 0) == 0) pattern = line.substr(8);
      if (line == "area begin") inArea = true;
      if (line == "area end") inArea = false;
      // Only a polyline between the area marks is a fill; the same word outside an area is a plain
      // line.
      if (inArea && line.rfind("polyline ", 0) == 0) out.push_back({color, pattern, line.substr(9)});
    }
    return out;
  }
  // The colour of the fill of cell (i, j) on the 4 by 4 grid: its outline
  // starts at node (i - 1, j - 1).
  static std::string fillColor(const Picture &p, int i, int j) {
    // Nodes lie 133 1/3 plot units apart from the origin (0, 100), cut to whole units. Cell (4, 3)
    // gives 133 * 2 + 2 / 3 = 266 and 100 + 133 + 1 / 3 = 233 in integer division, so "266 233 ".
    // The closing space keeps 233 from matching a longer number.
    const std::string start = std::to_string(133 * (i - 2) + (i - 2) / 3) + " " +
                              std::to_string(100 + 133 * (j - 2) + (j - 2) / 3) + " ";
    for (const Fill &f : fills(p))
      if (f.outline.rfind(start, 0) == 0) return f.color;
    // No fill starts there: the empty name differs from every colour, so the comparison in the
    // test fails.
    return "";
  }
  static bool has(const std::vector<std::string> &list, const std::string &item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

TEST_F(ColorMapPicture, AutomaticClassesAreMadeAtTheFirstDisplayAndKeptWhenALargerMaximumAppears) {
  build(4, 4, 4);
  graph = 'f';
  // The step between limits is the maximum over 4.0001, here exactly 1. The divisor is slightly
  // above 4 so that the maximum itself still exceeds the last limit.
  kinen[3][3][2] = 4.0001;  // the turbulence top: limits 0, 1, 2, 3, 4
  record(5);
  const BioLegend &b = Bio[5];
  ASSERT_EQ(b.count, 5);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(b.limit[k], k, 1e-12) << k;
    EXPECT_EQ(b.colour[k], k + 3);
    EXPECT_EQ(b.pattern[k], k + 3);
  }
  EXPECT_EQ(Bio[1].count, 0);  // only the state shown
  // The classes exist by now, so the second recording raises only the running maximum. Limits made
  // afresh would end at 4 * 100 / 4.0001, about 99.9975, instead of 4.
  kinen[3][3][2] = 100.0;
  record(5);
  EXPECT_NEAR(Bio[5].limit[4], 4.0, 1e-12);
  // The running maximum stays when the values fall again.
  kinen[3][3][2] = 0.0;
  record(5);
  EXPECT_NEAR(colorMapMaxima.kinen, 100.0, 1e-12);
  // The bed shear classes span 300 times it.
  record(4);
  // State 4 is first shown here, after the turbulence fell back to 0, so its classes come from the
  // maximum held, 100: the step is 30000 / 4.0001, about 7499.8.
  EXPECT_NEAR(Bio[4].limit[1], 300.0 * 100.0 / 4.0001, 1e-9);
}

TEST_F(ColorMapPicture, TheVerticalVelocityClassesAreSymmetricAboutZero) {
  build(4, 4, 4);
  // The largest magnitude counts, so a single negative value sets limits from -0.8 upwards in
  // steps of 1.6 / 4.0001.
  zvel[2][3][2] = -0.8;
  record(7);
  const BioLegend &b = Bio[7];
  ASSERT_EQ(b.count, 5);
  EXPECT_NEAR(b.limit[0], -0.8, 1e-12);
  // This is about -0.00002. A velocity of 0 exceeds it and so takes class 3, brown, where an exact
  // 0 would have left it in class 2.
  EXPECT_NEAR(b.limit[2], -0.8 + 3.2 / 4.0001, 1e-12);
  EXPECT_EQ(fillColor(record(7), 2, 3), "black");  // -0.8 is not above the lowest limit
  EXPECT_EQ(fillColor(record(7), 3, 3), "brown");  // 0 lies just above the third limit
}

TEST_F(ColorMapPicture, AValueEqualToALimitLiesInTheLowerClassAndZeroInClassZero) {
  build(4, 4, 4);
  graph = 'f';
  kinen[3][3][2] = 4.0001;  // the top: limits 0 to 4 in black, cyan, pink, brown, red
  record(5);
  // The recording above has fixed the classes, so the cell values can be built from the limits
  // themselves and meet them without rounding differences.
  const BioLegend &b = Bio[5];
  kinen[2][2][2] = 0.0;
  kinen[2][3][2] = b.limit[1];  // top / 4.0001
  kinen[2][4][2] = 0.5 * b.limit[1];
  // A relative excess of 1e-9 is enough to pass limit 1 and move from class 1 to class 2, so the
  // comparison has no tolerance.
  kinen[3][2][2] = b.limit[1] * (1.0 + 1e-9);
  kinen[4][2][2] = b.limit[3] * 1.01;  // above 3 top / 4.0001
  const Picture p = record(5);
  EXPECT_EQ(fillColor(p, 2, 2), "black");
  EXPECT_EQ(fillColor(p, 2, 3), "cyan");
  EXPECT_EQ(fillColor(p, 2, 4), "cyan");
  EXPECT_EQ(fillColor(p, 3, 2), "pink");
  EXPECT_EQ(fillColor(p, 4, 2), "red");
  EXPECT_EQ(fillColor(p, 3, 3), "red");  // above the last limit: the last class
  const std::vector<Fill> all = fills(p);
  // The inner cells 2 to 4 in both directions, 3 by 3, are filled; the border cells are not.
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[0].pattern, "dense2");  // pattern index 3
  // Cell (2, 2) closed along p1, p2, p3, p4 after a move to p4.
  EXPECT_EQ(all[0].outline, "0 100 0 233 133 233 133 100");
}

TEST_F(ColorMapPicture, TheClassOfAValueTakesTheHighestLimitItExceeds) {
  BioLegend b{};
  b.count = 4;
  const double limits[] = {0.0, 1.0, 2.0, 3.0};
  std::copy(std::begin(limits), std::end(limits), b.limit);
  // A value above limit k takes class k + 1, held to the last class. So 2.5 exceeds limits 0, 1
  // and 2 and gives 3; 3.0 does not exceed limit 3 but exceeds limit 2 and gives 3 as well; 1e300
  // would give 4 and is held at 3.
  const std::pair<double, int> cases[] = {{-5.0, 0}, {0.0, 0}, {0.5, 1}, {1.0, 1},
                                          {2.5, 3},  {3.0, 3}, {1e300, 3}};
  for (const auto &[value, expected] : cases) EXPECT_EQ(graphics::classOf(b, value), expected) << value;
  // With a single class the value exceeds its limit, but there is no class above it to move to.
  b.count = 1;
  EXPECT_EQ(graphics::classOf(b, 9.0), 0);
}

TEST_F(ColorMapPicture, FillsComeAfterTheOutlinesAndACellWhoseFourthCornerIsOffTheAreaIsNotFilled) {
  build(4, 4, 4);
  WallI[2][3][2] = 1;
  // This node is a corner of no other inner cell, so exactly one of the nine fills is lost.
  Xc[4][1][2] = -10.0;  // p4 of cell (4, 2) only, outside the extents' nodes
  int state = 5;
  const Picture p = recordState(state, false);
  const std::vector<Fill> all = fills(p);
  EXPECT_EQ(all.size(), 8u);
  EXPECT_EQ(count(p, "area begin"), 8);
  for (const Fill &f : all) EXPECT_EQ(f.outline.find("-133"), std::string::npos);
  const std::string text = p.text();
  // The first red and the last blue must both come before the first fill, so no blue outline is
  // drawn over the fills. A colour that is absent also fails, since find and rfind then return the
  // largest index.
  EXPECT_LT(text.find("color red"), text.find("area begin"));
  EXPECT_LT(text.rfind("color blue"), text.find("area begin"));
}

TEST_F(ColorMapPicture, TheLegendBoxesLieAtTheirPlacesAndShowTheLimitsFirstTenCharacters) {
  build(4, 4, 4);
  graph = 'f';
  BioLegend &b = Bio[5];
  // A count other than 0 makes the recording keep these three classes instead of making five
  // automatic ones.
  b.count = 3;
  const double limits[] = {0.0, 1e30, 2e30};  // "%lf" of 1e30 runs to 38 characters
  const int colours[] = {1, 2, 16}, patterns[] = {16, 10, 0};
  for (int k = 0; k < 3; ++k) {
    b.limit[k] = limits[k];
    b.colour[k] = colours[k];
    b.pattern[k] = patterns[k];
  }
  const Picture p = record(5);
  const std::vector<std::string> all = lines(p);
  const auto at = std::find(all.begin(), all.end(), "move 56 100");
  // The checks below step to the lines before and after this one, so they may run only when the
  // move was found. Each box is recorded as colour, pattern, move, box and text.
  ASSERT_NE(at, all.end());
  EXPECT_EQ(*(at - 2), "color green");
  EXPECT_EQ(*(at - 1), "pattern solid");
  EXPECT_EQ(*(at + 1), "box 105 135");
  // A limit is always shown in ten characters: "0.000000" has eight and is padded with two spaces,
  // while a longer one is cut.
  EXPECT_EQ(*(at + 2), "text 105 135 10 \"0.000000  \"");
  // Boxes follow each other 36 units apart: class k starts at 100 + 36k and ends at 135 + 36k, so
  // the third ends at 207.
  EXPECT_TRUE(has(all, "move 56 136"));
  EXPECT_TRUE(has(all, "box 105 171"));
  EXPECT_TRUE(has(all, "text 105 171 10 \"1000000000\""));
  EXPECT_TRUE(has(all, "box 105 207"));
  EXPECT_TRUE(has(all, "pattern diag1"));
  // Drawn with texts off too, and only for graph 'f'.
  int state = 5;
  EXPECT_EQ(count(recordState(state, false), "box"), 3);
  graph = 'V';
  const Picture other = record(5);
  EXPECT_EQ(count(other, "box"), 0);
  EXPECT_EQ(fills(other).size(), 9u);
}

TEST_F(ColorMapPicture, BedChangesOfTheContourMapShowAsStateFourteenWithTheReadersSevenClasses) {
  writeChannelCase("");
  setUpCase();
  viewDefaults();
  ASSERT_EQ(Bio[14].count, 7);
  BedMove[3][3] = 0.05;  // above 0.01: class 4, yellow
  graph = 'h';
  ColorMapState = 1;
  // The shared state itself is passed, so that the conversion of 'h' can be read back from it.
  const Picture p = recordState(ColorMapState);
  EXPECT_EQ(ColorMapState, 14);
  EXPECT_EQ(graph, 'f');  // for the other windows too
  // The letter is converted before classes are made, so the state held before the recording gets
  // none.
  EXPECT_EQ(Bio[1].count, 0);
  EXPECT_EQ(count(p, "box"), 7);
  const std::vector<Fill> all = fills(p);
  ASSERT_EQ(all.size(), 20u * 10u);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Fill &f) { return f.color == "yellow"; }), 1);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Fill &f) { return f.color == "cyan"; }), 199);
  EXPECT_EQ(all[0].pattern, "dense1");
  EXPECT_TRUE(has(texts(p), " Bedlevel changes           "));

  // The letter decides alone: the state still holds 14 from the recording above and is replaced by
  // 2.
  graph = 'z';
  recordState(ColorMapState);
  EXPECT_EQ(ColorMapState, 2);
  EXPECT_EQ(graph, 'f');
  EXPECT_EQ(Bio[2].count, 5);  // made at its first display
}

TEST_F(ColorMapPicture, ControlFileClassesReplaceTheAutomaticOnes) {
  // The line gives the state, the number of classes, and then limit, colour and pattern for each
  // class: 0.5 with 7 and 16, and 5.0 with 2 and 10. A value above 0.5 is already in the class
  // labelled 5.0.
  writeChannelCase("H 2 2 0.5 7 16 5.0 2 10\n");
  setUpCase();
  viewDefaults();
  graph = 'f';
  const Picture p = record(2);
  const BioLegend &b = Bio[2];
  ASSERT_EQ(b.count, 2);
  EXPECT_EQ(b.limit[1], 5.0);
  const std::vector<Fill> all = fills(p);
  ASSERT_EQ(all.size(), 200u);
  // Depths of about 1 m lie above 0.5 m: the last class, blue in the first
  // diagonal pattern.
  for (const Fill &f : all) {
    EXPECT_EQ(f.color, "blue");
    EXPECT_EQ(f.pattern, "diag1");
  }
  EXPECT_TRUE(has(texts(p), "0.500000  "));
  EXPECT_TRUE(has(texts(p), "5.000000  "));
}

TEST_F(ColorMapPicture, AModelWithoutSedimentArraysFillsNothingForTheirQuantities) {
  build(4, 4, 4);
  conc = nullptr;
  bedgrain = nullptr;
  BedMove = nullptr;
  graph = 'f';
  for (int state : {3, 6, 14}) {
    const Picture p = record(state);
    EXPECT_EQ(fills(p).size(), 0u) << state;
    EXPECT_EQ(count(p, "box"), 5) << state;  // the classes are there
  }
  // The search for the maxima passes over absent arrays too, so these stay at the 0 set in SetUp.
  EXPECT_EQ(colorMapMaxima.conc, 0.0);
  EXPECT_EQ(colorMapMaxima.bedChange, 0.0);
  EXPECT_EQ(fills(record(5)).size(), 9u);
}

TEST_F(ColorMapPicture, ConcentrationsOfASizeBeyondTheModelAreNotRead) {
  build(4, 4, 4, 1);
  conc[1][3][3][2] = 0.002;
  lnode = 1;
  // A recording updates the maxima of the other quantities as well, so showing turbulence is
  // enough to find the concentration.
  record(5);
  EXPECT_NEAR(colorMapMaxima.conc, 0.002, 1e-15);
  lnode = 2;
  // Raised so that a wrong read shows: were size 1 used in place of size 2, the maximum would
  // become 0.004.
  conc[1][3][3][2] = 0.004;
  EXPECT_EQ(fills(record(6)).size(), 0u);
  EXPECT_NEAR(colorMapMaxima.conc, 0.002, 1e-15);
  EXPECT_TRUE(has(texts(record(6)), " Concentration, size 2      "));
}

TEST_F(ColorMapPicture, TheSubstrateIsTheSizeAtWhichTheBedFractionsReachThreeTenths) {
  build(4, 4, 4, 3);
  gsize[1] = 0.001;
  gsize[2] = 0.004;
  gsize[3] = 0.02;
  // Fractions are summed from size 1 upwards. The first set gives 0.1, 0.2, 1.0 and passes 0.3 at
  // size 3; the second reaches it at size 1, where exactly 0.3 counts; the third never does.
  const double fractions[3][3] = {{0.1, 0.1, 0.8}, {0.3, 0.2, 0.5}, {0.0, 0.0, 0.0}};
  for (int l = 1; l <= 3; ++l) {
    bedgrain[l][2][2] = fractions[0][l - 1];
    bedgrain[l][3][3] = fractions[1][l - 1];
    bedgrain[l][4][4] = fractions[2][l - 1];
  }
  double value = 0.0;
  ASSERT_TRUE(graphics::cellValue(3, 2, 2, 2, value));
  EXPECT_EQ(value, 0.02);
  ASSERT_TRUE(graphics::cellValue(3, 3, 3, 2, value));
  EXPECT_EQ(value, 0.001);
  EXPECT_FALSE(graphics::cellValue(3, 4, 4, 2, value));  // no bed material: not filled
}

TEST_F(ColorMapPicture, CellValuesOfTheQuantities) {
  build(4, 4, 4, 2);
  znode = 3;
  xvel[3][2][3] = 3.0;
  yvel[3][2][3] = 4.0;
  zval[3][2][4] = 2.5;
  // The two cells differ to show which one is read: bed shear takes the bed cell, 300 * 0.01 = 3,
  // and turbulence takes the level asked for, 0.02.
  kinen[3][2][2] = 0.01;
  kinen[3][2][3] = 0.02;
  conc[2][3][2][3] = 0.003;
  zvel[3][2][3] = -0.1;
  BedMove[3][2] = -0.2;
  lnode = 2;
  const std::pair<int, double> cases[] = {{1, 5.0},  {2, 2.5},  {4, 3.0},  {5, 0.02},
                                          {6, 0.003}, {7, -0.1}, {14, -0.2}};
  for (const auto &[state, expected] : cases) {
    double value = 0.0;
    ASSERT_TRUE(graphics::cellValue(state, 3, 2, 3, value)) << state;
    EXPECT_NEAR(value, expected, 1e-12) << state;
  }
}

TEST_F(ColorMapPicture, TextsDrawTheHeaderTheCaptionOfTheStateAndTheFrameWithoutAScaleBar) {
  build(4, 4, 4);
  graph = 'f';
  znode = 3;
  lnode = 1;
  const Picture p = record(1);
  EXPECT_EQ(texts(p).back(), " Velocity, level 3           ");
  const std::vector<std::string> t = lines(p, "text ");
  // Counted from the end because the limits of the legend are texts too and come first.
  EXPECT_EQ(t[t.size() - 4], "text 21 60 8 \"ColorMap\"");
  EXPECT_EQ(t[t.size() - 3], "text 105 60 30 \"Straight channel\"");
  EXPECT_EQ(t[t.size() - 2], "text 21 12 35 \"TORVU KGF-LBQ    Date: 05 Mar 2024\"");
  EXPECT_EQ(t.back().rfind("text 21 36 30 ", 0), 0u);
  EXPECT_EQ(shows(), 1);
  EXPECT_EQ(count(p, "polyline"), 9);  // the fills; the frame is drawn with lines
  EXPECT_TRUE(has(lines(p), "line 979 680"));
  EXPECT_FALSE(has(texts(p), "   5.0 m"));

  const std::pair<int, std::string> captions[] = {
      {2, " Depth                        "}, {3, " Substrate                    "},
      {4, " Bed shear stress             "}, {5, " Turb. at surface            "},
      {6, " Concentration, size 1      "},   {7, " Vertical velocity, level 3  "},
      {14, " Bedlevel changes           "},  {9, " No variable selected         "}};
  for (const auto &[state, caption] : captions) EXPECT_EQ(texts(record(state)).back(), caption) << state;

  FlagPlotVertical = 1;
  const std::vector<std::string> v = lines(record(2), "text ");
  EXPECT_EQ(v[v.size() - 4], "text 70 660 8 \"ColorMap\"");
  EXPECT_EQ(v[v.size() - 3], "text 70 520 30 \"Straight channel\"");
  EXPECT_EQ(v.back().rfind("text 42 660 30 ", 0), 0u);

  int state = 2;
  // The recordings above have already raised the count, so only its change tells that texts off
  // adds none.
  const int before = shows();
  EXPECT_EQ(count(recordState(state, false), "text "), 5);  // the legend only
  EXPECT_EQ(shows(), before);
}

TEST_F(ColorMapPicture, AStateWithoutClassesFillsNothingAndDrawsNoLegend) {
  build(4, 4, 4);
  graph = 'f';
  const Picture p = record(9);
  EXPECT_EQ(fills(p).size(), 0u);
  EXPECT_EQ(count(p, "box"), 0);
  EXPECT_EQ(Bio[9].count, 0);
}

using ColorMapPictureDeath = ColorMapPicture;

TEST_F(ColorMapPictureDeath, ARecordingWithoutNodeCoordinatesEndsTheProcess) {
  build(4, 4, 4);
  // In this style the test is run again in a new process for the statement, so the arrays are
  // freed only there and TearDown still finds them here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FreeArrays();  // a store before the allocation
        record(1);
      },
      exitsWith(kExitFile), "");
}

}  // namespace
