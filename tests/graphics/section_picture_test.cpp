// The section picture of the OpenGL two-dimensional view: node values, value
// range, cells, walls, arrows, legend and title, read back from the recorded
// OpenGL calls.
#include "graphics/section_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "graphics/section_colors.h"
#include "graphics/section_values.h"
#include "platform/gl_sink.h"
#include "store/model.h"
#include "tests/graphics/section_case.h"

namespace {

class SectionPictureTest : public SectionCase {
 protected:
  // One paint of a picture made for the grid as it is now.
  std::string paint() {
    SectionPicture picture(sectionBox());
    gl_.reset();
    std::string title = picture.PaintVectorColorMap(gl_);
    varmin_ = picture.varmin(), varmax_ = picture.varmax(), deltax_ = picture.deltax();
    calls_ = parseGlCalls(gl_.text());
    return title;
  }
  std::vector<Corner> cellCorners() const {
    const auto quads = primitives(calls_, "quads");
    EXPECT_EQ(quads.size(), 1u);
    return quads.empty() ? std::vector<Corner>{} : corners(quads[0]);
  }
  std::vector<std::vector<GlCall>> strips() const { return primitives(calls_, "linestrip"); }

  platform::RecordingGlSink gl_;
  std::vector<GlCall> calls_;
  double varmin_ = 0, varmax_ = 0, deltax_ = 0;
};

TEST_F(SectionPictureTest, AUniformFieldIsAllBlueInEveryDirection) {
  fillCells(Pres, 5.0);
  for (int direction : {3, 2, 1}) {
    FlagDirection = direction;
    paint();
    EXPECT_EQ(varmin_, 5.0);
    EXPECT_EQ(varmax_, 5.0);
    const auto c = cellCorners();
    const std::size_t cells = direction == 3 ? 5 * 4 : direction == 2 ? 5 * 3 : 4 * 3;
    ASSERT_EQ(c.size(), 4 * cells);
    for (const Corner &p : c) {
      EXPECT_EQ(p.r, 0);
      EXPECT_EQ(p.g, 0);
      EXPECT_EQ(p.b, 1);
    }
    for (int a = 1; a <= 5; ++a) EXPECT_EQ(psc[a][2], 0.0) << direction;
    // At rest: no arrows, and no walls to draw.
    EXPECT_TRUE(strips().empty());
  }
}

TEST_F(SectionPictureTest, ValuesBeyondTheRangeStartKeepIt) {
  // All above 10000: the range starts at 10000, so nothing is blue.
  fillCells(Pres, [](int i, int, int) { return 20000.0 + i; });
  paint();
  EXPECT_EQ(varmin_, 10000.0);
  EXPECT_EQ(varmax_, 20006.0);
  for (const Corner &p : cellCorners()) EXPECT_EQ(p.b, 0.0);
}

TEST_F(SectionPictureTest, ASectionWithoutOpenCellsIsBlackAndItsLegendShowsTheStartValues) {
  fillCells(Pres, 3.0);
  openAll(0);
  paint();
  for (const Corner &p : cellCorners()) EXPECT_EQ(p.r + p.g + p.b, 0.0);
  FlagLegend = 1;
  EXPECT_EQ(paint(), "Max.: -1.000000e+04, Min.: 1.000000e+04,  TORVU OpenGL 2D");
  // Legend mode draws the two bars only.
  EXPECT_EQ(primitives(calls_, "quads").size(), 2u);
  EXPECT_TRUE(strips().empty());
}

TEST_F(SectionPictureTest, PlanNodesTakeBedLevelsThemselvesAndAverageOtherValues) {
  // Bed levels per node: node values are these, normalised by the range.
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][0] = 0.1 * i + 0.01 * j;
  graph = 'z';
  paint();
  EXPECT_NEAR(varmin_, 0.11, 1e-12);
  EXPECT_NEAR(varmax_, 0.65, 1e-12);
  EXPECT_NEAR(psc[3][4], (0.34 - 0.11) / (0.54 + 1e-10), 1e-12);

  // Pressures: the four cells around a node, weighted by 1/sqrt(plan area).
  fillCells(Pres, [](int i, int j, int) { return double(10 * i + j); });
  const double area[2][2] = {{1, 4}, {9, 16}};
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) m_armap[3 + a][3 + b] = area[a][b];
  const CellVariable p = sectionVariable('p');
  const double w[4] = {1, 0.5, 1.0 / 3, 0.25}, v[4] = {33, 34, 43, 44};
  EXPECT_NEAR(planNodeValue(p, 3, 3, 2),
              (w[0] * v[0] + w[1] * v[1] + w[2] * v[2] + w[3] * v[3]) / (w[0] + w[1] + w[2] + w[3]),
              1e-12);
  // The first node takes cell 2, the last no cell beyond the grid.
  EXPECT_NEAR(planNodeValue(p, 1, 1, 2), 22.0, 1e-12);
  EXPECT_NEAR(planNodeValue(p, xnumber, ynumber, 2), 10.0 * xnumber + ynumber, 1e-12);
  // The range covers the open cells 1..size of the level.
  graph = 'p';
  paint();
  EXPECT_EQ(varmin_, 11.0);
  EXPECT_EQ(varmax_, 65.0);
}

TEST_F(SectionPictureTest, ALongitudinalSectionStepsOverBlockedCells) {
  FlagDirection = 2, ynode = 3;
  fillCells(Pres, [](int i, int, int k) { return double(10 * i + k); });
  for (int k = 0; k <= znumber + 1; ++k) OBlok[3][3][k] = 0;  // a pillar at i = 3
  const CellVariable p = sectionVariable('p');
  // Node (3, 2): cell 3 is blocked, so both i cells are 4; k steps up, and
  // the cell above the blocked one is blocked too, so k keeps 2 as well.
  const double u2 = 1 / std::sqrt(m_ar_y[4][3][2]), u3 = 1 / std::sqrt(m_ar_y[4][3][3]);
  EXPECT_NEAR(longNodeValue(p, 3, 3, 2), (u2 * 42 + u3 * 43) / (u2 + u3), 1e-12);
  // Node (2, 2): its i + 1 neighbour is blocked, so only cell 2 counts.
  const double w2 = 1 / std::sqrt(m_ar_y[2][3][2]), w3 = 1 / std::sqrt(m_ar_y[2][3][3]);
  EXPECT_NEAR(longNodeValue(p, 2, 3, 2), (w2 * 22 + w3 * 23) / (w2 + w3), 1e-12);
  paint();
  // No blocked value (30 + k) reaches the nodes beside the pillar.
  for (int i = 2; i <= 4; ++i) {
    for (int k = 1; k <= znumber; ++k) {
      const double value = psc[i][k] / (1.0 / (varmax_ - varmin_ + 1e-10)) + varmin_;
      EXPECT_TRUE(value < 30 || value > 35) << i << " " << k << " " << value;
    }
  }
  // The pillar's cells are black.
  const auto c = cellCorners();
  int black = 0;
  for (const Corner &p4 : c) black += p4.r + p4.g + p4.b == 0.0;
  EXPECT_EQ(black, 4 * 3);
}

TEST_F(SectionPictureTest, CellCornersRunCounterClockwiseUnlessTheGridIsMirrored) {
  auto signedAreas = [&](bool &allPositive, bool &allNegative) {
    const auto c = cellCorners();
    allPositive = allNegative = !c.empty();
    for (std::size_t q = 0; q + 3 < c.size(); q += 4) {
      double twice = 0;
      for (int e = 0; e < 4; ++e) {
        const Corner &p = c[q + e], &n = c[q + (e + 1) % 4];
        twice += p.x * n.y - n.x * p.y;
      }
      allPositive = allPositive && twice > 0;
      allNegative = allNegative && twice < 0;
    }
  };
  bool positive, negative;
  for (int direction : {3, 2, 1}) {
    FlagDirection = direction;
    paint();
    signedAreas(positive, negative);
    EXPECT_TRUE(positive) << direction;
  }
  // i running right to left: the plan's and the longitudinal section's cells
  // face away and the view culls them; the cross-section keeps its order.
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) xval[i][j] = -xval[i][j];
  for (int direction : {3, 2}) {
    FlagDirection = direction;
    paint();
    signedAreas(positive, negative);
    EXPECT_TRUE(negative) << direction;
  }
  // Plan cells lie at depth 0.
  FlagDirection = 3;
  paint();
  const auto quads = primitives(calls_, "quads");
  ASSERT_EQ(quads.size(), 1u);
  for (const GlCall &c : quads[0]) {
    if (c.name == "color3d") continue;
    EXPECT_EQ(c.name, "vertex3f");
    EXPECT_EQ(c.values[2], 0.0);
  }
}

TEST_F(SectionPictureTest, ArrowsHaveTheirHeadAndScaleByTheLargestComponent) {
  fillField(xvel, 2.0);
  fillField(yvel, 1.0);
  xvel[4][3][2] = -4.0;  // the largest magnitude of the plan level
  paint();
  const auto s = strips();
  ASSERT_EQ(s.size(), 2u * 5 * 4);  // shaft and head of every cell
  const double scale = 1.0 / (xnumber * 4.0);
  // Cell (2, 2): centre of its corners.
  const double sx = 0.25 * (xval[2][2] + xval[2][1] + xval[1][2] + xval[1][1]) * deltax_;
  const double sy = 0.25 * (yval[2][2] + yval[2][1] + yval[1][2] + yval[1][1]) * deltax_;
  const double dx = 2.0 * scale, dy = 1.0 * scale;
  const double tx = sx + dx, ty = sy + dy, nx = -dy, ny = dx;
  const double want[5][2] = {{sx, sy},
                             {tx, ty},
                             {tx - 3 * dx / 8 + nx / 8, ty - 3 * dy / 8 + ny / 8},
                             {tx, ty},
                             {tx - 3 * dx / 8 - nx / 8, ty - 3 * dy / 8 - ny / 8}};
  const auto shaft = corners(s[0]), head = corners(s[1]);
  ASSERT_EQ(shaft.size(), 2u);
  ASSERT_EQ(head.size(), 3u);
  for (int p = 0; p < 5; ++p) {
    const Corner &got = p < 2 ? shaft[p] : head[p - 2];
    EXPECT_NEAR(got.x, want[p][0], 1e-6) << p;
    EXPECT_NEAR(got.y, want[p][1], 1e-6) << p;
  }
  // Black, in double precision.
  EXPECT_NE(gl_.text().find("color3d 0 0 0\nbegin linestrip\nvertex2d"), std::string::npos);
  // Blocked cells carry no arrow; arrows off draws none.
  OBlok[2][2][2] = 0;
  paint();
  EXPECT_EQ(strips().size(), 2u * (5 * 4 - 1));
  FlagVector = 0;
  paint();
  EXPECT_TRUE(strips().empty());
}

TEST_F(SectionPictureTest, WallEdgesOfTheLongitudinalSectionAndThePlan) {
  // Longitudinal section on line 3: a bed wall in the cell on the far side of
  // the line, an obstacle's left face on this side.
  FlagDirection = 2, ynode = 3;
  WallK[4][2][2] = 1;
  WallI[5][3][3] = 1;
  paint();
  auto s = strips();
  ASSERT_EQ(s.size(), 2u);
  auto e0 = corners(s[0]), e1 = corners(s[1]);
  EXPECT_NEAR(e0[0].x, xval[3][3] * deltax_, 1e-7);
  EXPECT_NEAR(e0[1].x, xval[4][3] * deltax_, 1e-7);
  EXPECT_NEAR(e0[0].y, zval[3][3][1] * deltax_, 1e-7);
  EXPECT_NEAR(e1[0].x, xval[4][3] * deltax_, 1e-7);
  EXPECT_NEAR(e1[1].x, xval[4][3] * deltax_, 1e-7);
  EXPECT_NEAR(e1[0].y, zval[4][3][2] * deltax_, 1e-7);
  EXPECT_NEAR(e1[1].y, zval[4][3][3] * deltax_, 1e-7);
  EXPECT_NE(gl_.text().find("color3d 0 0 0\nbegin linestrip\nvertex2f"), std::string::npos);

  // Plan at level 3: a side wall on the level below, on the high-j face.
  FlagDirection = 3, znode = 3;
  WallK[4][2][2] = 0, WallI[5][3][3] = 0;
  WallJ[3][4][2] = -1;
  paint();
  s = strips();
  ASSERT_EQ(s.size(), 1u);
  e0 = corners(s[0]);
  EXPECT_NEAR(e0[0].x, xval[2][4] * deltax_, 1e-7);
  EXPECT_NEAR(e0[1].x, xval[3][4] * deltax_, 1e-7);
  EXPECT_NEAR(e0[0].y, yval[2][4] * deltax_, 1e-7);
  // The cross-section draws no wall edges.
  FlagDirection = 1, xnode = 3;
  WallJ[3][3][3] = 1, WallK[3][3][3] = 1;
  paint();
  EXPECT_TRUE(strips().empty());
}

TEST_F(SectionPictureTest, TitlesHoldTheirPartsAtFixedPositions) {
  EXPECT_EQ(paint(), "Plan level   2,    Pressure,             TORVU OpenGL 2D ");
  FlagDirection = 2, ynode = 3, graph = 'V';
  EXPECT_EQ(paint(), "Long. section   3, Horizontal velocity,  TORVU OpenGL 2D ");
  FlagDirection = 1, xnode = 4, graph = 'g';
  EXPECT_EQ(paint(), "Cross-section   4, (No variable chosen), TORVU OpenGL 2D ");
  // A four-digit index is cut by the variable text.
  EXPECT_EQ(sectionTitle(3, 1234, "Depth,               "),
            "Plan level 1234,   Depth,                TORVU OpenGL 2D ");
  const char letters[] = "xlwepdczyvsth";
  for (const char *c = letters; *c; ++c) {
    const std::string text = variableTitle(*c, true);
    EXPECT_EQ(text.size(), 21u) << *c;
    EXPECT_EQ(sectionTitle(3, 2, text).size(), 57u) << *c;
  }
  EXPECT_EQ(variableTitle('h', true), "(No variable chosen),");
  EXPECT_EQ(variableTitle('s', true), "(No variable chosen),");
}

TEST_F(SectionPictureTest, AComponentNameIsRightAlignedAndCutAtPosition40) {
  resetStore(6, 5, 4);
  NoComponents = 2;
  channel(6, 5, 4);
  openAll(1);
  std::strcpy(QualityName[0], "Oxygen");
  std::strcpy(QualityName[1], "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters
  fillField(comp[1], 7.0);
  graph = 'q', CompNo = 0;
  EXPECT_EQ(paint(), "Plan level   2,                 Oxygen,  TORVU OpenGL 2D ");
  CompNo = 1;
  EXPECT_EQ(paint(), "Plan level   2,    ABCDEFGHIJKLMNOPQRSTU TORVU OpenGL 2D ");
  EXPECT_EQ(varmin_, 7.0);
  // A component that does not exist is no variable: one colour, and the
  // title says so.
  CompNo = 2;
  EXPECT_EQ(paint(), "Plan level   2,    (No variable chosen), TORVU OpenGL 2D ");
  for (const Corner &p : cellCorners()) EXPECT_EQ(p.b, 1.0);
}

TEST_F(SectionPictureTest, ASedimentSizeBeyondTheSizesIsNoVariable) {
  graph = 'c';
  fillField(conc[1], 0.002);
  lnode = 1;
  EXPECT_EQ(paint(), "Plan level   2,    Concentration,        TORVU OpenGL 2D ");
  EXPECT_EQ(varmax_, 0.002);
  lnode = lnumber + 1;
  EXPECT_EQ(paint(), "Plan level   2,    (No variable chosen), TORVU OpenGL 2D ");
  EXPECT_EQ(varmax_, 0.0);
  for (const Corner &p : cellCorners()) EXPECT_EQ(p.b, 1.0);
}

TEST_F(SectionPictureTest, PicturePointsScaleBothAxesByTheBoxWidth) {
  const GridBox box = sectionBox();
  EXPECT_EQ(box.xmin, 0.0);
  EXPECT_EQ(box.xmax, 100.0);
  EXPECT_EQ(box.ymax, 10.0);
  EXPECT_EQ(box.zmax, 1.0);
  ScalePlot = 2.0;
  FlagDirection = 1;
  paint();
  EXPECT_NEAR(deltax_, 2.0 / 100.0, 1e-13);
  // First corner of the cross-section: node (2, 2) at y 2.5 m, z 1/3 m.
  const auto c = cellCorners();
  EXPECT_NEAR(c[0].x, 2.5 * 0.02, 1e-7);
  EXPECT_NEAR(c[0].y, zval[2][2][2] * 0.02, 1e-7);
  // A grid wholly above 10000 keeps the start value as its minimum.
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) xval[i][j] += 20000.0;
  EXPECT_EQ(sectionBox().xmin, 10000.0);
}

}  // namespace
