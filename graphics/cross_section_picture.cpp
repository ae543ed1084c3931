/*
 * Draws one cross-section from the live store. recordCrossSection first derives the velocity
 * scales, then lets one of two variants lay out the cells, by distance along the section or by Yc.
 * Each variant measures the section, gives up with 0 if it has no extent, and otherwise draws cell
 * by cell; the factor it returns goes into the scales, where the texts use it for the scale bar.
 */
#include "graphics/cross_section_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/section_cells.h"
#include "store/model.h"

namespace graphics {

namespace {

// Start value for the minimum searches. If a search meets no node it stays infinite, the extent
// then fails the test for being positive, and nothing is drawn.
constexpr double kNone = std::numeric_limits<double>::infinity();

// Plan distance between the nodes (i, a) and (i, b), m.
double planDistance(int i, int a, int b) {
  return std::hypot(xval[i][b] - xval[i][a], yval[i][b] - yval[i][a]);
}

// j is the left node of a cell, so the cell column tested is j + 1: with jblok1 = 4 and jblok2 =
// 6, nodes 3 to 5 are inside, which are cells 4 to 6. An iblok1 below 2 means there is no region.
bool inBlockedRegion(int i, int j) {
  return iblok1 >= 2 && iblok1 <= i && i <= iblok2 && jblok1 - 1 <= j && j < jblok2;
}

}  // namespace

int crossSectionShown() { return std::clamp(xnode, 1, xnumber + 1); }

CrossScales crossScales(const PlotView &view) {
  CrossScales s;
  s.section = crossSectionShown();
  const int i = s.section;
  // The floor keeps vn above zero in still water, since the arrow gain divides by it.
  double vmax = 0.0001;
  for (int j = 1; j <= ynumber; ++j)
    for (int k = 1; k <= znumber; ++k)
      vmax = std::max({vmax, std::fabs(yvel[i][j][k]), std::fabs(zvel[i][j][k]),
                       std::fabs(xvel[i][j][k])});
  // Arrow length goes with unit / vn, so a larger multiplier gives shorter arrows. At multiplier 1
  // a velocity of vmax is drawn 1 / 0.3, about 3.3, units long.
  s.vn = 0.3 * view.var_mult_scale * vmax;
  s.unit = 0.5 * kAreaWidth / ynumber;
  return s;
}

double drawDistanceSection(Canvas &canvas, const PlotView &view, const CrossScales &s) {
  const int i = s.section;
  double zmin = kNone;
  for (int j = 2; j <= ynumber; ++j) zmin = std::min(zmin, zval[i][j][2]);
  // The top of the section from column 4 (the narrowest grids have fewer).
  const double height = zval[i][std::min(4, ynumber)][znumber] - zmin;
  const double width = planDistance(i, 2, ynumber);
  // Written as a negated test so that a NaN extent is turned away too.
  if (!(height > 0.0) || !(width > 0.0)) return 0.0;  // dry or degenerate: nothing drawn
  // The smaller ratio makes both directions fit before the view's own scales are applied. For 100
  // m by 5 m the ratios are 0.009 times the area's width and 0.14 times its height.
  const double f = std::min(0.7 * kAreaHeight / height, 0.9 * kAreaWidth / width);
  const double vf = f * view.yscale, hf = f * view.xscale;
  const double base = view.movey * kAreaHeight + 5.0;
  const auto level = [&](double z) { return platform::plotInt(base + (z - zmin) * vf); };
  const double gain = s.unit / s.vn;
  Pen pen(canvas);
  double x0 = view.movex * kAreaWidth + 5.0;
  for (int j = 1; j <= ynumber - 1; ++j) {
    const double x1 = x0 + planDistance(i, j, j + 1) * hf;
    // Only the drawn edges are made integer; x0 and x1 stay unrounded, so errors do not add up
    // across the section and each cell's right edge equals the next one's left.
    const int left = platform::plotInt(x0), right = platform::plotInt(x1);
    const bool blocked = inBlockedRegion(i, j);
    const int c = j + 1;  // the cell column between nodes j and j + 1
    if (!blocked)
      segment(pen, Color::Yellow, {left, level(zval[i][j][0])}, {right, level(zval[i][c][0])});
    // A cell spans the node levels k and k + 1, and its velocities and walls are stored under its
    // upper right node, (c, k + 1).
    for (int k = 1; k <= znumber - 1; ++k) {
      const SectionCell cell{{left, level(zval[i][j][k + 1])}, {right, level(zval[i][c][k + 1])},
                             {right, level(zval[i][c][k])}, {left, level(zval[i][j][k])}};
      if (blocked) {
        pen.color(Color::Red);
        Canvas &area = pen.draw();
        area.setPattern(platform::Pattern::Diag1);
        area.beginArea(true);
        area.move(cell.ul);
        const Point rest[3] = {cell.ur, cell.lr, cell.ll};
        area.polyline(rest);
        area.endArea();
        cellOutline(area, cell);
        continue;
      }
      if (k == 1) segment(pen, Color::Blue, cell.ll, cell.lr);
      if (k == znumber - 1) segment(pen, Color::Blue, cell.ul, cell.ur);
      cellWalls(pen, cell, WallJ[i][c][k + 1], WallK[i][c][k + 1]);
      if (graph == 'g') {
        pen.color(Color::Black);
        cellOutline(pen.draw(), cell);
        continue;
      }
      // The velocity in the section plane: across it and upwards.
      const double across = yvel[i][c][k + 1] * m_vec_x[i][c][0] - xvel[i][c][k + 1] * m_vec_x[i][c][1];
      // The arrow sits at the cell's middle; the height is the mean of four corners because bed
      // and top may slope.
      centreArrow(pen, (x0 + x1) / 2.0, (cell.ul.y + cell.ur.y + cell.lr.y + cell.ll.y) / 4.0,
                  across * gain, zvel[i][c][k + 1] * gain);
    }
    x0 = x1;
  }
  return hf;
}

double drawYcSection(Canvas &canvas, const PlotView &view, const CrossScales &s) {
  const int i = s.section;
  double zmin = kNone, ymin = kNone, hmax = 0.0, wmax = 0.0;
  for (int j = 1; j <= ynumber; ++j) {
    zmin = std::min(zmin, zval[i][j][1]);
    for (int k = 1; k <= znumber; ++k) ymin = std::min(ymin, Yc[i][j][k]);
  }
  // A second pass is needed because the extents are measured from the minima, which are final only
  // after the first.
  for (int j = 1; j <= ynumber; ++j) {
    hmax = std::max(hmax, zval[i][j][znumber] - zmin);
    for (int k = 1; k <= znumber; ++k) wmax = std::max(wmax, Yc[i][j][k] - ymin);
  }
  if (!(hmax > 0.0) || !(wmax > 0.0)) return 0.0;  // dry or degenerate: nothing drawn
  const double fz = 0.7 * kAreaHeight * view.yscale / hmax;
  const double fy = 0.9 * kAreaWidth * view.xscale / wmax;
  // The geometric mean keeps the section undistorted: fz = 4 and fy = 1 give 2, and raising xscale
  // fourfold doubles both axes.
  const double f = std::sqrt(fz * fy);  // one factor for both axes
  const double shiftx = view.movex * kAreaWidth, shifty = view.movey * kAreaHeight;
  const auto node = [&](int j, int k) {
    return Point{platform::plotInt(shiftx + (Yc[i][j][k] - ymin) * f),
                 platform::plotInt(shifty + (zval[i][j][k] - zmin) * f)};
  };
  const double gain = s.unit / s.vn;
  Pen pen(canvas);
  for (int j = 2; j <= ynumber; ++j) {
    for (int k = 2; k <= znumber; ++k) {
      const SectionCell cell{node(j - 1, k), node(j, k), node(j, k - 1), node(j - 1, k - 1)};
      // The four comparisons mark cells on the left, right, bottom and top rim of the section. The
      // arrow takes yvel directly, as the horizontal axis here is the y coordinate.
      coordinateCell(pen, cell, WallJ[i][j][k], WallK[i][j][k], j == 2, j == ynumber, k == 2,
                     k == znumber, yvel[i][j][k] * gain, zvel[i][j][k] * gain);
    }
  }
  return f;
}

CrossScales recordCrossSection(Canvas &canvas, const PlotView &view, bool textsOn) {
  if (Yc == nullptr) fatalUnlogged("plot: node coordinates Yc not allocated", kExitFile);
  // The scales must come first, as both variants divide by vn; factor is known only after drawing
  // and must be set before the texts.
  CrossScales s = crossScales(view);
  s.factor = FlagXCYC != 0 ? drawYcSection(canvas, view, s) : drawDistanceSection(canvas, view, s);
  if (textsOn) drawCrossTexts(canvas, s);
  show();
  return s;
}

}  // namespace graphics
