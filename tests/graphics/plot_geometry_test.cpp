// The arrowhead in integers, legend values of one significant digit, and the
// plan transform of the plot windows.
#include "graphics/plot_geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/picture.h"

using graphics::arrowHead;
using platform::Point;

TEST(PlotGeometry, ArrowHeadsAreTheBarbsOfAnEighthOfTheArrowInIntegers) {
  struct Case {
    Point pc, pt, h1, h2;
  };
  // The barbs lie three eighths of the arrow back from the tip and one eighth to each side: for a
  // length of 40 along +x, 140 - 15 = 125 and 100 +/- 5. In the last case the exact x would be
  // -1.875; integers give -1, and the side offset of 0.375 becomes 0.
  const Case cases[] = {
      {{100, 100}, {140, 100}, {125, 105}, {125, 95}},  // along +x
      {{100, 100}, {100, 140}, {95, 125}, {105, 125}},  // along +y
      {{100, 100}, {60, 100}, {75, 95}, {75, 105}},     // along -x
      {{5, 5}, {5, 5}, {5, 5}, {5, 5}},                 // no length: the barbs sit on the tip
      {{0, 0}, {-3, 0}, {-1, 0}, {-1, 0}},              // halvings truncate toward zero
  };
  for (const Case &c : cases) {
    const graphics::ArrowHead head = arrowHead(c.pc, c.pt);
    EXPECT_EQ(head.h1, c.h1) << c.pt.x << " " << c.pt.y;
    EXPECT_EQ(head.h2, c.h2) << c.pt.x << " " << c.pt.y;
  }
}

TEST(PlotGeometry, AnArrowIsALineToItsTipAndTheTwoBarbs) {
  platform::Picture p;
  graphics::drawArrow(p, {100, 100}, {140, 100});
  // The pen stays at the tip after the shaft, so the first barb needs no move; the second is drawn
  // from its end back to the tip.
  EXPECT_EQ(p.text(), "move 100 100\nline 140 100\nline 125 105\nmove 125 95\nline 140 100\n");
}

TEST(PlotGeometry, LegendValuesKeepOneSignificantDigit) {
  struct Case {
    double value, digit;
  };
  // Further digits are cut off, not rounded, so 99.9 gives 90.
  const Case cases[] = {
      {40.0 / 35.0, 1.0}, {0.0734, 0.07}, {123.0, 100.0}, {5.0, 5.0},
      {10.0, 10.0},       {1.0, 1.0},     {99.9, 90.0},   {1e-30, 0.0},  // ten steps at most
  };
  for (const Case &c : cases)
    EXPECT_NEAR(graphics::oneSignificantDigit(c.value), c.digit, 1e-12) << c.value;
}

TEST(PlotGeometry, PlanPointsAreTruncatedAfterClamping) {
  graphics::PlotView view;
  view.movey = 0.25;
  const graphics::PlanTransform plan = graphics::planTransform(30.0, 30.0, view);
  // 30 m fill 400 units and movey adds 0.25 * 400 = 100, so 10 m give 133.33 and 233.33.
  // Truncation goes toward zero: -10 m give -133, not -134.
  EXPECT_EQ(plan.at(10.0, 10.0), (Point{133, 233}));
  EXPECT_EQ(plan.at(-10.0, -10.0), (Point{-133, -33}));
  const double inf = std::numeric_limits<double>::infinity();
  // Clamping has to come first because converting an infinite or too large double to int is
  // undefined in C++.
  EXPECT_EQ(plan.at(inf, -1e300), (Point{100000000, -100000000}));
  EXPECT_EQ(plan.at(std::numeric_limits<double>::quiet_NaN(), 0.0), (Point{0, 100}));
}

TEST(PlotGeometry, TheClipBoxHoldsTheFirstPointsThatAreDrawn) {
  EXPECT_TRUE(graphics::inPlotClip({0, 0}));
  EXPECT_TRUE(graphics::inPlotClip({899, 649}));
  EXPECT_FALSE(graphics::inPlotClip({900, 10}));
  EXPECT_FALSE(graphics::inPlotClip({10, 650}));
  EXPECT_FALSE(graphics::inPlotClip({-1, 10}));
}
