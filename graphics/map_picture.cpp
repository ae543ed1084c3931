/*
 * Draws the plan view of one level in two passes over the inner cells: outlines, grid and walls
 * first, then an arrow, bar or digit at each cell's centre. mapScales comes before both, as it
 * supplies the plan transform and the normalisers. Corner nodes are read at a level clamped into
 * the arrays, but cell values at znode itself, so they are left out when znode lies outside. Both
 * passes take their corners from cellCorners, which keeps them in agreement at block joints.
 */
#include "graphics/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "store/model.h"

namespace graphics {

namespace {

// Node level of the corners: znode from 2 up, else the bed nodes of level 1.
int nodeLevel() { return std::clamp(znode, 1, znumber + 1); }

// The cell values of the level can be read: znode within the arrays.
bool levelInArrays() { return znode >= 0 && znode <= znumber + 1; }

// MBNo is tested first, so this test does not read Pi1MultiBlock when there are no blocks.
bool jointCell(int i, int j) { return MBNo > 0 && Pi1MultiBlock[i][j][0] != 0; }

// A bar from the cell centre, plot units.
struct Bar {
  double dx = 0.0, dy = 0.0;
};

}  // namespace

bool concentrationHeld() { return conc != nullptr && lnode >= 0 && lnode <= lnumber; }

bool probeInGrid() {
  return xnode >= 1 && xnode <= xnumber + 1 && ynode >= 1 && ynode <= ynumber + 1 &&
         znode >= 0 && znode <= znumber + 1;
}

MapScales mapScales(const PlotView &view) { return mapScales(view, nodeLevel(), znode); }

MapScales mapScales(const PlotView &view, int lev, int kv) {
  if (Yc == nullptr) fatalUnlogged("plot: node coordinates Yc not allocated", kExitFile);
  const bool values = kv >= 0 && kv <= znumber + 1;
  // The 0.1 floors keep the scales finite when coordinates or velocities are all zero. pmax may
  // stay 0, which is why cellBar adds 1e-5 before dividing by it.
  double Xmax = 0.1, Ymax = 0.1, velmax = 0.1, pmax = 0.0;
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      Ymax = std::max(Ymax, std::fabs(Yc[i][j][lev]));
      Xmax = std::max(Xmax, std::fabs(Xc[i][j][lev]));
      // The node extents still count when kv is outside the arrays; only the cell values are
      // skipped.
      if (!values) continue;
      velmax = std::max({velmax, std::fabs(xvel[i][j][kv]), std::fabs(yvel[i][j][kv])});
      pmax = std::max(pmax, std::fabs(Pres[i][j][kv]));
    }
  }
  MapScales s;
  s.plan = planTransform(Xmax, Ymax, view);
  s.velmax = velmax;
  s.unit = kAreaWidth * 0.5 * view.var_mult_scale / (xnumber + 1);
  // Dividing by a quarter of the maximum gives the cell with the largest pressure a bar of about
  // four units.
  s.pmax = 0.25 * pmax;
  return s;
}

CellCorners cellCorners(const PlanTransform &plan, int i, int j, int lev) {
  const auto node = [&](int a, int b) { return plan.at(Xc[a][b][lev], Yc[a][b][lev]); };
  // The corners run round the cell: P0 and P1 on the side i - 1, P2 and P3 on the side i. Outlines
  // and walls rely on this order.
  CellCorners c{{node(i - 1, j - 1), node(i - 1, j), node(i, j), node(i, j - 1)}};
  if (jointCell(i, j)) {
    // The joined side is described by node column n and line s. With n = 12 and s = ynumber, P0
    // and P1 are nodes (12, ynumber) and (11, ynumber); with s = 2 they are (11, 1) and (12, 1),
    // in the opposite order.
    const int n = Pi1MultiBlock[i][j][0], s = Pi1MultiBlock[i][j][1];
    if (s == ynumber) {
      c.p[0] = node(n, s);
      c.p[1] = node(n - 1, s);
    } else {
      c.p[0] = node(n - 1, s - 1);
      c.p[1] = node(n, s - 1);
    }
  }
  return c;
}

void outlineCell(Pen &pen, int i, int j, const Point (&p)[4], bool grid, int wallLevel,
                 Color blockColor) {
  if (!jointCell(i, j)) {
    pen.color(blockColor);
    // Besides the first and last columns, a cell followed by a joint cell ends a block, so its i
    // side is drawn.
    if (i == 2)
      pen.clippedSegment(p[0], p[1]);
    else if (i == xnumber || Pi1MultiBlock[i + 1][j][0] != 0)
      pen.clippedSegment(p[2], p[3]);
    // The outer side lines are omitted where Pj1MultiBlock or Pj2MultiBlock has an entry for the
    // column.
    if (j == 2 && Pj1MultiBlock[i][0] == 0)
      pen.clippedSegment(p[0], p[3]);
    else if (j == ynumber && Pj2MultiBlock[i][0] == 0)
      pen.clippedSegment(p[1], p[2]);
  }
  if (grid && inPlotClip(p[0])) {
    pen.color(Color::Black);
    Canvas &c = pen.draw();
    // Starting at P3 lets the line through P0 to P3 close the outline.
    c.move(p[3]);
    const Point outline[4] = {p[0], p[1], p[2], p[3]};
    c.polyline(outline);
  }
  // This return must precede the wall tests, which use the level as an array index.
  if (wallLevel < 0) return;
  const int k = wallLevel;
  pen.color(Color::Red);
  // The sign selects the side: 1 is the side towards i - 1 or j - 1, and -1 the opposite one.
  if (WallI[i][j][k] == 1) pen.clippedSegment(p[0], p[1]);
  if (WallI[i][j][k] == -1) pen.clippedSegment(p[2], p[3]);
  if (WallJ[i][j][k] == 1) pen.clippedSegment(p[0], p[3]);
  if (WallJ[i][j][k] == -1) pen.clippedSegment(p[1], p[2]);
}

namespace {

// The reference-scaled bar of a scalar: dy = value / (value of cell (3, 3)
// + 1e-5) unit gain, dx = 0.1 dy.
Bar scalarBar(double value, double reference, double length) {
  // The small addend avoids a division by zero when the reference cell holds 0. A value of 1.0
  // against a reference of 0.5 and a length of 20 gives dy about 40 and dx about 4.
  const double dy = value / (reference + 1e-5) * length;
  return {0.1 * dy, dy};
}

// Second pass of a cell: arrow, bar or digit by graph, from the centre Pc.
void cellBar(Pen &pen, int i, int j, const Point (&p)[4], const MapScales &s) {
  const int k = znode;
  const double xm = (p[0].x + p[1].x + p[2].x + p[3].x) / 4.0;
  const double ym = (p[0].y + p[1].y + p[2].y + p[3].y) / 4.0;
  // The tip is computed from the unrounded centre, so the rounding of pc does not add to its own.
  const Point pc{platform::plotInt(xm), platform::plotInt(ym)};
  const auto tip = [&](Bar b) {
    return Point{platform::plotInt(xm + b.dx), platform::plotInt(ym + b.dy)};
  };
  pen.color(Color::Green);
  char digits[16];
  switch (graph) {
    case 'V': {
      if (!inPlotClip(pc)) return;
      // A component equal to velmax becomes unit * vgscale long.
      const double gain = s.unit * vgscale / s.velmax;
      drawArrow(pen.draw(), pc, tip({xvel[i][j][k] * gain, yvel[i][j][k] * gain}));
      return;
    }
    case 'c':
      if (!concentrationHeld()) return;
      pen.clippedSegment(
          pc, tip(scalarBar(conc[lnode][i][j][k], conc[lnode][3][3][k], s.unit * cgscale)));
      return;
    case 'd':
      pen.clippedSegment(pc, tip(scalarBar(diff[i][j][k], diff[3][3][k], s.unit * dgscale)));
      return;
    case 'e':
      pen.clippedSegment(pc, tip(scalarBar(kinen[i][j][k], kinen[3][3][k], s.unit)));
      return;
    case 'p': {
      const double dy = s.unit * Pres[i][j][k] / (s.pmax + 1e-5);
      // Negative pressure turns the bar downwards as well as pink.
      if (dy < 0) pen.color(Color::Pink);
      pen.clippedSegment(pc, tip({0.1 * dy, dy}));
      return;
    }
    case 's':
      // The first digit of the column's bed-sample number.
      if (intBedSediment == nullptr || !inPlotClip(pc)) return;
      std::snprintf(digits, sizeof digits, "%d", intBedSediment[i][j]);
      pen.draw().text(pc, 1, digits);
      return;
    case 'b': {
      // The dominant size: the first largest bed fraction; drawn unclipped.
      if (bedgrain == nullptr || lnumber < 1) return;
      int m = 1;
      // The strict comparison keeps the lower index on a tie: fractions 0.4, 0.4 and 0.2 give size
      // 1.
      for (int l = 2; l <= lnumber; ++l)
        if (bedgrain[l][i][j] > bedgrain[m][i][j]) m = l;
      std::snprintf(digits, sizeof digits, "%d", m);
      pen.draw().text(pc, 1, digits);
      return;
    }
    default: return;
  }
}

}  // namespace

void drawCellOutlines(Pen &pen, const PlanTransform &plan, bool grid) {
  const int lev = nodeLevel();
  // Walls are cell data and are not clamped: a znode above znumber + 1 still gives outlines from
  // the top nodes, but no walls.
  const int wallLevel = levelInArrays() ? znode : -1;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      outlineCell(pen, i, j, cellCorners(plan, i, j, lev).p, grid, wallLevel);
}

void drawMapCells(Canvas &canvas, const MapScales &s) {
  const int lev = nodeLevel();
  const bool grid = graph == 'g';
  Pen pen(canvas);
  drawCellOutlines(pen, s.plan, grid);
  // cellBar indexes the cell arrays with znode unchecked, so it must not run for a level outside
  // them.
  if (grid || !levelInArrays()) return;
  // A separate pass keeps the arrows and bars above the outlines of neighbouring cells.
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) cellBar(pen, i, j, cellCorners(s.plan, i, j, lev).p, s);
}

MapScales recordMapPicture(Canvas &canvas, const PlotView &view, bool textsOn) {
  const MapScales s = mapScales(view);
  drawMapCells(canvas, s);
  // The texts use the scales of the cells just drawn, so the legend matches the picture.
  if (textsOn) drawMapTexts(canvas, s);
  return s;
}

}  // namespace graphics
