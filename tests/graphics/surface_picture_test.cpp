// The picture of the OpenGL three-dimensional view: the surfaces of the
// table cut to the grid, the box, the value range over every surface, the
// node values, the cells of the three directions and the legend, read back
// from the recorded OpenGL calls.
#include "graphics/surface_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "graphics/section_values.h"
#include "platform/gl_sink.h"
#include "store/model.h"
#include "tests/graphics/surface_view_case.h"

namespace {

class SurfacePictureTest : public SurfaceViewCase {
 protected:
  // One paint of a picture made for the table and grid as they are now,
  // with every surface of the table shown.
  void paint() { paintShowing(surfaceCount()); }
  void paintShowing(int shown) {
    Local3DNo = shown;
    SurfacePicture picture(surfaceBox());
    gl_.reset();
    picture.PaintVectorColorMap3D(gl_);
    varmin3_ = picture.varmin3(), varmax3_ = picture.varmax3();
    calls_ = parseGlCalls(gl_.text());
  }
  // Every corner of every pair of the primitive, in order.
  std::vector<Corner3> all(const std::string &primitive) const {
    std::vector<Corner3> out;
    for (const auto &pair : primitives(calls_, primitive)) {
      const auto c = corners3(pair);
      out.insert(out.end(), c.begin(), c.end());
    }
    return out;
  }

  platform::RecordingGlSink gl_;
  std::vector<GlCall> calls_;
  double varmin3_ = 0, varmax3_ = 0;
};

TEST_F(SurfacePictureTest, TheDefaultSurfaceIsThePlanAtLevelTwoAndStaysInTheStore) {
  defaultSurface();
  expectDefaultSurface();
  // Once there, a record is never replaced.
  sOpenGl3D[0].index = 3;
  defaultSurface();
  EXPECT_EQ(sOpenGL3DNo, 1);
  EXPECT_EQ(sOpenGl3D[0].index, 3);
}

TEST_F(SurfacePictureTest, ThePlanIsOneSequenceOfQuadsOverTheSurfaceAtItsLevel) {
  defaultSurface();
  // Box over the nodes 2..6 x 2..5 at k = 2: centre (60, 6.25, 1/3) m (to
  // the 1e-10 guards), one scale 1/80 per metre on all three axes.
  const SurfaceBox box = surfaceBox();
  EXPECT_NEAR(box.xmin3, 60.0, 1e-6);
  EXPECT_NEAR(box.ymin3, 6.25, 1e-6);
  EXPECT_NEAR(box.zmin3, 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(box.deltax3, 1.0 / 80.0, 1e-12);
  paint();
  ASSERT_EQ(primitives(calls_, "quads").size(), 1u);
  EXPECT_TRUE(primitives(calls_, "quadstrip").empty());
  const auto c = all("quads");
  ASSERT_EQ(c.size(), 4u * 5 * 4);
  // Cell (2, 2): corners (2, 2), (1, 2), (1, 1), (2, 1), all at depth 0.
  const double x[] = {20, 0, 0, 20}, y[] = {2.5, 2.5, 0, 0};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(c[n].x, (x[n] - 60.0) / 80.0, 1e-6) << n;
    EXPECT_NEAR(c[n].y, (y[n] - 6.25) / 80.0, 1e-6) << n;
  }
  for (const Corner3 &p : c) EXPECT_NEAR(p.z, 0.0, 1e-9);
  // The last cell (6, 5) reaches the far corner node (6, 5).
  EXPECT_NEAR(c[4 * 19].x, 0.5, 1e-6);
  EXPECT_NEAR(c[4 * 19].y, (10.0 - 6.25) / 80.0, 1e-6);
  // Page Up's scale enlarges about the centre.
  ScalePlot3 = 2.0;
  paint();
  EXPECT_NEAR(all("quads")[4 * 19].x, 1.0, 1e-6);
}

TEST_F(SurfacePictureTest, SectionsAreOneQuadStripPerCellInSpace) {
  // Cross-section on line i = 3 over j 2..3, k 2..3; longitudinal section on
  // line j = 4 over i 5..6, k 4.
  addSurface(3, 1, 2, 3, 2, 3);
  addSurface(4, 2, 5, 6, 4, 4);
  paint();
  EXPECT_TRUE(primitives(calls_, "quads").empty());
  const auto strips = primitives(calls_, "quadstrip");
  ASSERT_EQ(strips.size(), 4u + 2u);
  const SurfaceBox box = surfaceBox();
  auto at = [&](double x, double y, double z) {
    return std::array<double, 3>{(x - box.xmin3) * box.deltax3, (y - box.ymin3) * box.deltax3,
                                 (z - box.zmin3) * box.deltax3};
  };
  auto expectCorners = [&](const std::vector<GlCall> &strip,
                           const std::array<std::array<double, 3>, 4> &nodes) {
    const auto c = corners3(strip);
    ASSERT_EQ(c.size(), 4u);
    for (int n = 0; n < 4; ++n) {
      EXPECT_NEAR(c[n].x, nodes[n][0], 1e-6) << n;
      EXPECT_NEAR(c[n].y, nodes[n][1], 1e-6) << n;
      EXPECT_NEAR(c[n].z, nodes[n][2], 1e-6) << n;
    }
  };
  // Cells a outer, b inner; corners (a-1, b-1), (a-1, b), (a, b-1), (a, b).
  // Cross-section cell (j 2, k 2): x = 40, y 0 and 2.5, z 0 and 1/3.
  expectCorners(strips[0], {at(40, 0, 0), at(40, 0, 1 / 3.0), at(40, 2.5, 0),
                            at(40, 2.5, 1 / 3.0)});
  // Its second cell is (j 2, k 3).
  expectCorners(strips[1], {at(40, 0, 1 / 3.0), at(40, 0, 2 / 3.0), at(40, 2.5, 1 / 3.0),
                            at(40, 2.5, 2 / 3.0)});
  // Longitudinal cell (i 5, k 4): y = 7.5, x 60 and 80, z 2/3 and 1.
  expectCorners(strips[4], {at(60, 7.5, 2 / 3.0), at(60, 7.5, 1), at(80, 7.5, 2 / 3.0),
                            at(80, 7.5, 1)});
}

TEST_F(SurfacePictureTest, TheBoxIsTakenOverAbsoluteValues) {
  // Mirrored in x: the box centre stays at +60 m, so the picture lies a
  // whole box width to the left of it.
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) xval[i][j] = -xval[i][j];
  defaultSurface();
  const SurfaceBox box = surfaceBox();
  EXPECT_NEAR(box.xmin3, 60.0, 1e-6);
  EXPECT_NEAR(box.xmax3, 100.0, 1e-9);
  paint();
  const auto c = all("quads");
  EXPECT_NEAR(c[0].x, (-20.0 - 60.0) / 80.0, 1e-6);
  for (const Corner3 &p : c) EXPECT_LT(p.x, -0.74);
}

TEST_F(SurfacePictureTest, TheValueRangeCoversRemovedSurfacesSoColoursStay) {
  fillCells(Pres, [](int, int, int k) { return 100.0 * k; });
  addSurface(4, 3, 2, xnumber, 2, ynumber);
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  paint();
  EXPECT_EQ(varmin3_, 200.0);
  EXPECT_EQ(varmax3_, 400.0);
  const auto both = all("quads");
  ASSERT_EQ(both.size(), 2u * 4 * 5 * 4);
  // The top level red, the bed level blue.
  EXPECT_EQ(both.front().r, 1.0);
  EXPECT_NEAR(both.front().g, 0.0, 1e-6);
  EXPECT_EQ(both.back().b, 1.0);
  // With the bed surface removed its cells still set the range: the top
  // surface stays red rather than turning uniform blue.
  paintShowing(1);
  EXPECT_EQ(varmax3_, 400.0);
  const auto first = all("quads");
  ASSERT_EQ(first.size(), both.size() / 2);
  for (std::size_t n = 0; n < first.size(); ++n) {
    EXPECT_EQ(first[n].r, both[n].r) << n;
    EXPECT_EQ(first[n].g, both[n].g) << n;
    EXPECT_EQ(first[n].b, both[n].b) << n;
  }
  // None shown: only the white background is left.
  paintShowing(0);
  EXPECT_TRUE(primitives(calls_, "quads").empty());
  EXPECT_EQ(varmax3_, 400.0);
}

TEST_F(SurfacePictureTest, BlockedCellsAreBlackAndLeaveTheRange) {
  fillCells(Pres, [](int i, int, int) { return 10.0 * i; });
  // The cells at i = 6 would hold the maximum, 60 Pa.
  for (int j = 2; j <= ynumber; ++j) OBlok[6][j][2] = 0;
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  paint();
  EXPECT_EQ(varmin3_, 20.0);
  EXPECT_EQ(varmax3_, 50.0);
  const auto c = all("quads");
  // Cells a = 6 are the last four of the sequence: black at every corner.
  for (std::size_t n = c.size() - 16; n < c.size(); ++n) EXPECT_EQ(c[n].r + c[n].g + c[n].b, 0.0);
  for (std::size_t n = 0; n < c.size() - 16; ++n) EXPECT_GT(c[n].r + c[n].g + c[n].b, 0.0);
}

TEST_F(SurfacePictureTest, EveryLetterTakesItsCellValue) {
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  fillField(xvel, 3.0);
  fillField(yvel, 4.0);
  fillField(zvel, -0.5);
  fillField(kinen, 0.02);
  fillCells(Pres, 7.0);
  fillCells(diff, 0.3);
  ASSERT_NE(conc, nullptr);
  for (int l = 0; l <= lnumber; ++l) fillField(conc[l], 0.001 * (l + 1));
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) {
      BedMove[i][j] = 0.25;
      Surfaces[1][i][j] = -0.125;
      zval[i][j][0] = 2.0, zval[i][j][znumber] = 3.5;
    }
  FlagTemp = 1;
  ASSERT_EQ(qzalloc(), 0);
  fillCells(temp, 12.0);
  lnode = lnumber;
  const struct {
    char letter;
    double value;
  } cases[] = {{'V', 5.0},   {'x', 3.0},  {'l', 4.0},        {'w', -0.5},
               {'e', 0.02},  {'p', 7.0},  {'d', 0.3},        {'c', 0.001 * (lnumber + 1)},
               {'h', 0.25},  {'z', 2.0},  {'y', 1.5},        {'v', 3.5},
               {'s', -0.125}, {'t', 12.0}};
  for (const auto &c : cases) {
    graph = c.letter;
    paint();
    EXPECT_DOUBLE_EQ(varmin3_, c.value) << c.letter;
    EXPECT_DOUBLE_EQ(varmax3_, c.value) << c.letter;
  }
}

TEST_F(SurfacePictureTest, LettersWithoutAValueDrawEveryOpenCellBlue) {
  // Pressure varies, so a letter that read it would not be uniform.
  fillCells(Pres, [](int i, int j, int k) { return i + 10.0 * j + 100.0 * k; });
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  addSurface(3, 1, 2, ynumber, 2, znumber);
  OBlok[2][2][2] = 0;
  struct Case {
    const char *what;
    char letter;
    void (*prepare)();
  };
  const Case cases[] = {
      {"the default letter", 'g', [] {}},
      {"q, which has no value in this view", 'q', [] {}},
      {"t without temperature", 't', [] { FlagTemp = 0; }},
      {"c of a size beyond lnumber", 'c', [] { lnode = lnumber + 1; }},
      {"c of a negative size", 'c', [] { lnode = -1; }},
  };
  for (const Case &c : cases) {
    graph = c.letter;
    lnode = 0;
    c.prepare();
    paint();
    EXPECT_EQ(varmin3_, 0.0) << c.what;
    EXPECT_EQ(varmax3_, 0.0) << c.what;
    auto cells = all("quads");
    const auto strips = all("quadstrip");
    cells.insert(cells.end(), strips.begin(), strips.end());
    ASSERT_EQ(cells.size(), 4u * (20 + 12)) << c.what;
    int black = 0;
    for (const Corner3 &p : cells) {
      if (p.r + p.g + p.b == 0.0) {
        ++black;
        continue;
      }
      EXPECT_EQ(p.r, 0.0) << c.what;
      EXPECT_EQ(p.g, 0.0) << c.what;
      EXPECT_EQ(p.b, 1.0) << c.what;
    }
    EXPECT_EQ(black, 4) << c.what;  // the one blocked cell of the plan
  }
}

TEST_F(SurfacePictureTest, ConcentrationsBeforeAllocationHaveNoValue) {
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  double ****kept = conc;
  conc = nullptr;
  graph = 'c';
  paint();
  conc = kept;
  EXPECT_EQ(varmin3_, 0.0);
  EXPECT_EQ(varmax3_, 0.0);
  for (const Corner3 &p : all("quads")) EXPECT_EQ(p.b, 1.0);
}

TEST_F(SurfacePictureTest, NodeValuesFollowTheSectionOfTheirDirection) {
  // A bed sloping along x: for 'z' every node takes its own bed level; for
  // 'p' the plan node is the weighted mean of the cells around it.
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) zval[i][j][0] = 0.1 * i;
  fillCells(Pres, [](int i, int j, int k) { return i * i + 3.0 * j + k; });
  addSurface(3, 3, 2, xnumber, 2, ynumber);
  addSurface(2, 1, 2, ynumber, 2, znumber);
  addSurface(3, 2, 2, xnumber, 2, znumber);
  graph = 'z';
  Local3DNo = 1;
  SurfacePicture picture(surfaceBox());
  gl_.reset();
  picture.PaintVectorColorMap3D(gl_);
  const double zmin = picture.varmin3(), zd = 1.0 / (picture.varmax3() - zmin + 1e-10);
  for (int a = 1; a <= xnumber; ++a)
    for (int b = 1; b <= ynumber; ++b) EXPECT_NEAR(psc[a][b], (0.1 * a - zmin) * zd, 1e-12);

  graph = 'p';
  const CellVariable p = surfaceVariable('p');
  for (int shown = 1; shown <= 3; ++shown) {
    Local3DNo = shown;
    picture.PaintVectorColorMap3D(gl_);
    const double lo = picture.varmin3(), d = 1.0 / (picture.varmax3() - lo + 1e-10);
    // psc holds the last surface drawn.
    for (int a = 1; a <= (shown == 2 ? ynumber : xnumber); ++a) {
      for (int b = 1; b <= (shown == 1 ? ynumber : znumber); ++b) {
        const double node = shown == 1   ? planNodeValue(p, a, b, 3)
                            : shown == 2 ? crossNodeValue(p, 2, a, b)
                                         : longNodeValue(p, a, 3, b);
        EXPECT_NEAR(psc[a][b], (node - lo) * d, 1e-12) << shown << " " << a << " " << b;
      }
    }
  }
}

TEST_F(SurfacePictureTest, SurfacesBeyondTheGridAreDrawnOnlyInsideIt) {
  // As a table written by hand could hold them: ranges past the grid, a
  // first index of 0, an index beyond the arrays, a direction that does not
  // exist. The reads stay in the arrays (the sanitized build checks).
  fillCells(Pres, 1.0);
  addSurface(2, 3, -3, 40, 0, 40);         // the whole plan at k = 2
  addSurface(znumber + 2, 3, 2, 3, 2, 3);  // beyond the arrays
  addSurface(-1, 1, 2, 3, 2, 3);           // below them
  addSurface(2, 4, 2, 3, 2, 3);            // no such direction
  addSurface(4, 2, 5, 3, 2, 3);            // empty range
  paint();
  const auto cuts = primitives(calls_, "quads");
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(corners3(cuts[0]).size(), 4u * xnumber * ynumber);
  EXPECT_TRUE(primitives(calls_, "quadstrip").empty());
  SurfaceRange s;
  ASSERT_TRUE(surfaceRange(sOpenGl3D[0], s));
  EXPECT_EQ(s.a1, 1);
  EXPECT_EQ(s.a2, xnumber);
  EXPECT_EQ(s.b1, 1);
  EXPECT_EQ(s.b2, ynumber);
  for (int n = 1; n < 5; ++n) EXPECT_FALSE(surfaceRange(sOpenGl3D[n], s)) << n;
  // The last line of each direction is in the arrays.
  const Surface3DRecord last[] = {{xnumber + 1, 1, 1, ynumber, 1, znumber, 0, 0},
                                  {ynumber + 1, 2, 1, xnumber, 1, znumber, 0, 0},
                                  {znumber + 1, 3, 1, xnumber, 1, ynumber, 0, 0}};
  for (const Surface3DRecord &r : last) EXPECT_TRUE(surfaceRange(r, s)) << r.direction;
  // A count beyond the table is read as the table.
  sOpenGL3DNo = 60;
  EXPECT_EQ(surfaceCount(), 49);
  sOpenGL3DNo = -2;
  EXPECT_EQ(surfaceCount(), 0);
  sOpenGL3DNo = 0;
}

TEST_F(SurfacePictureTest, TheLegendIsTheTwoBarsOfTheViewsExponent) {
  addSurface(2, 3, 2, xnumber, 2, ynumber);
  FlagLegend3 = 1;
  ScaleColor3 = 2.0;
  paint();
  const auto bars = primitives(calls_, "quads");
  ASSERT_EQ(bars.size(), 2u);
  // Step 50 of the horizontal bar: 0.5^2 = 0.25, blue to green.
  const auto c = corners(bars[0]);
  ASSERT_EQ(c.size(), 400u);
  EXPECT_NEAR(c[200].g, 0.75, 1e-9);
  EXPECT_NEAR(c[200].b, 0.25, 1e-9);
  EXPECT_EQ(gl_.text().find("vertex3d"), std::string::npos);
}

}  // namespace
