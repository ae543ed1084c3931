// The colour scale of the OpenGL views and their two colour bars.
#include "graphics/section_colors.h"

#include <gtest/gtest.h>

#include "platform/gl_sink.h"
#include "tests/graphics/section_case.h"

namespace {

TEST(RainbowColor, BandsMeetWhereTheirConstantsSay) {
  struct Case {
    double v, exponent, r, g, b;
  };
  const Case cases[] = {
      {-0.5, 1.1, 0, 0, 1},  // below 0: blue whatever the exponent
      {0.0, 0.5, 0, 0, 1},
      {0.1, 1.0, 0, 0.3, 0.7},
      {0.3333333, 1.0, 0, 0.9999999, 1e-7},  // top of the lowest band
      {0.33333335, 1.0, (0.33333335 - 0.333333333) * 3, 1, 0},
      {0.5, 1.0, (0.5 - 0.333333333) * 3, 1, 0},
      {0.66666667, 1.0, (0.66666667 - 0.333333333) * 3, 1, 0},  // just above 1
      {0.8, 1.0, 1, 1 - (0.8 - 0.66666667) * 3, 0},
      {1.0, 1.0, 1, 1 - (1 - 0.66666667) * 3, 0},
      {1.0000001, 1.0, 1, 0, 0},
      {2.0, 0.5, 1, 0, 0},  // above 1: red whatever the exponent
      {0.25, 0.5, (0.5 - 0.333333333) * 3, 1, 0},  // a smaller exponent: redder
      {0.5, 2.0, 0, 0.75, 0.25},                   // a larger one: bluer
  };
  for (const Case &c : cases) {
    const RainbowColor got = rainbowColor(c.v, c.exponent);
    EXPECT_NEAR(got.red, c.r, 1e-12) << c.v << " ^ " << c.exponent;
    EXPECT_NEAR(got.green, c.g, 1e-12) << c.v << " ^ " << c.exponent;
    EXPECT_NEAR(got.blue, c.b, 1e-12) << c.v << " ^ " << c.exponent;
  }
  // The two constants leave a step between the bands.
  EXPECT_GT(rainbowColor(0.66666667, 1.0).red, 1.0);
  EXPECT_GT(rainbowColor(0.33333335, 1.0).red, 0.0);
}

TEST(ColorBars, TwoBarsOfHundredStepsWithTheirCorners) {
  platform::RecordingGlSink gl;
  drawColorBars(gl, 1.0);
  const auto bars = primitives(parseGlCalls(gl.text()), "quads");
  ASSERT_EQ(bars.size(), 2u);
  const auto horizontal = corners(bars[0]), vertical = corners(bars[1]);
  ASSERT_EQ(horizontal.size(), 400u);
  ASSERT_EQ(vertical.size(), 400u);
  for (int s = 0; s < 100; ++s) {
    const RainbowColor low = rainbowColor(s * 0.01, 1.0), high = rainbowColor((s + 1) * 0.01, 1.0);
    const double x0 = 0.1 + 0.003 * s, x1 = x0 + 0.003;
    const double y0 = 0.15 + 0.003 * s, y1 = y0 + 0.003;
    const Corner *h = &horizontal[4 * s], *v = &vertical[4 * s];
    // Left (lower) edge in the step's colour, right (upper) in the next one's.
    const double hx[4] = {x0, x0, x1, x1}, hy[4] = {0.1, 0.05, 0.05, 0.1};
    const double vx[4] = {0.05, 0.1, 0.1, 0.05}, vy[4] = {y0, y0, y1, y1};
    for (int c = 0; c < 4; ++c) {
      const RainbowColor &want = c < 2 ? low : high;
      EXPECT_NEAR(h[c].x, hx[c], 1e-6) << s;
      EXPECT_NEAR(h[c].y, hy[c], 1e-6) << s;
      EXPECT_NEAR(v[c].x, vx[c], 1e-6) << s;
      EXPECT_NEAR(v[c].y, vy[c], 1e-6) << s;
      EXPECT_NEAR(h[c].g, want.green, 1e-5) << s;
      EXPECT_NEAR(v[c].r, want.red, 1e-5) << s;
      EXPECT_NEAR(v[c].b, want.blue, 1e-5) << s;
    }
  }
  EXPECT_EQ(gl.text().rfind("begin quads\ncolor3d 0 0 1\nvertex2f 0.1 0.1\nvertex2f 0.1 0.05\n", 0), 0u);
}

}  // namespace
