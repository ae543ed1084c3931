/*
 * Records the vertical section along one grid line as drawing calls. longScales runs first and
 * turns the store's arrays into extents, factors and normalisers; the drawing functions combine
 * these with the live cell values. The section is laid out either by distance, adding up column
 * widths from left to right, or by the x coordinate of the nodes. In the distance layout the
 * column edges go into xdistance, which the variable profiles of the second pass need. Texts
 * follow the section, and the porous bed comes last.
 */
#include "graphics/longitudinal_picture.h"

#include <algorithm>
#include <cmath>

#include "graphics/map_picture.h"
#include "graphics/section_cells.h"
#include "store/model.h"

namespace graphics {

namespace {

constexpr double kJointGap = 30.0;  // units left free after a joint cell

bool temperatureHeld() { return FlagTemp == 1 && temp != nullptr; }

// The offset of the profile of graph at cell (i, j, k), units.
double profileValue(const LongScales &s, int i, int j, int k) {
  // A value equal to its normaliser gives an offset of one unit u times the gain, and a negative
  // value falls left of the axis. hasProfile must have accepted graph first, since conc and temp
  // are indexed here without a test.
  const double u = s.unit;
  switch (graph) {
    case 'v':
      // The velocity normal to the cross-section.
      return (yvel[i][j][k] * m_vec_x[i][j][1] + xvel[i][j][k] * m_vec_x[i][j][0]) / s.vn * u *
             vgscale;
    case 'c': return conc[lnode][i][j][k] / s.cmax * u * cgscale;
    case 'd': return diff[i][j][k] / s.dmax * u * dgscale;
    case 'p': return Pres[i][j][k] / s.pmax * u * s.pressureGain;
    case 'e': return kinen[i][j][k] / s.kmax * u * kgscale;
    case 't': return temp[i][j][k] / s.tmax * u;
    default: return 0.0;
  }
}

// The gate before profileValue: 'c' and 't' pass only while their arrays can be read.
bool hasProfile() {
  switch (graph) {
    case 'v': case 'd': case 'p': case 'e': return true;
    case 'c': return concentrationHeld();
    case 't': return temperatureHeld();
    default: return false;
  }
}

// The centre height of cell (i, j, k): the mean of its four corner levels.
double centreHeight(Node left, int i, int j, int k) {
  // The left side is read at left's own i and j instead of assuming column i - 1 of the same line.
  return (zval[left.i][left.j][k - 1] + zval[left.i][left.j][k] + zval[i][j][k - 1] +
          zval[i][j][k]) /
         4.0;
}

// The profile of cross-section i around its axis xc.
void drawProfile(Canvas &canvas, const LongScales &s, int i, double xc) {
  const int j = s.line;
  const Node left = leftNode(i, j);
  const auto at = [&](double x, double z) {
    return Point{platform::plotInt(x), platform::plotInt(s.level(z))};
  };
  // Cell k lies between node levels k - 1 and k, so the profile starts with cell 2 and ends with
  // cell znumber.
  const Point first = at(xc + profileValue(s, i, j, 2), centreHeight(left, i, j, 2));
  canvas.move(first);
  Point last = first;
  for (int k = 3; k <= znumber; ++k) {
    last = at(xc + profileValue(s, i, j, k), centreHeight(left, i, j, k));
    canvas.line(last);
  }
  // Closed along the surface, down the axis and along the bed.
  const double surface = zval[i][j][znumber];
  // The outline normally rises straight from the last cell centre to the surface. For 'e' and 'c'
  // it goes to the value held at znumber + 1 instead, and for 'd' it returns to the axis.
  double xs = last.x;
  if (graph == 'e' || graph == 'c') xs = xc + profileValue(s, i, j, znumber + 1);
  if (graph == 'd') xs = xc;
  canvas.line(at(xs, surface));
  canvas.line(at(xc, surface));
  const Point bed = at(xc, (zval[i][j][1] + zval[left.i][left.j][1]) / 2.0);
  canvas.line(bed);
  // The velocity outline runs from the axis at the bed directly to the first point, so it starts
  // at zero there; the other variables first go along the bed to the first point's x.
  if (graph != 'v') canvas.line({first.x, bed.y});
  canvas.line(first);
}

}  // namespace

// The limits belong to the smaller step: 25 sections give 1 and 26 give 2. With 60 sections the
// step is 3, and the profiles stand at i = 2, 5, 8 and so on.
int profileStep(int sections) {
  if (sections > 100) return 4;
  if (sections > 50) return 3;
  if (sections > 25) return 2;
  return 1;
}

LongScales longScales(const PlotView &view, const LongMultipliers &mult) {
  LongScales s;
  const int j = s.line = profileLineShown();
  s.extents = lineExtents(j);
  for (int i = 1; i <= xnumber; ++i) s.xmin = std::min(s.xmin, Xc[i][j][1]);
  s.zf = s.extents.factor * view.yscale;
  s.xf = s.extents.factor * view.xscale;
  s.unit = 0.5 * kAreaWidth / xnumber;
  s.level = {view.movey * kAreaHeight, s.extents.zmin, s.zf};
  // The positive starting values keep the divisors above zero in a field of zeros: vmax 0.01 with
  // vl 1 gives vn 0.003. tmax keeps its start when no temperatures are held, but hasProfile then
  // refuses 't'.
  double vmax = 0.01, kmax = 1e-7, pmax = 0.001, dmax = 1e-6, tmax = -300.0;
  const bool temperature = temperatureHeld();
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      vmax = std::max({vmax, std::fabs(xvel[i][j][k]), std::fabs(yvel[i][j][k])});
      kmax = std::max(kmax, kinen[i][j][k]);
      pmax = std::max(pmax, std::fabs(Pres[i][j][k]));
      dmax = std::max(dmax, diff[i][j][k]);
      if (temperature) tmax = std::max(tmax, temp[i][j][k]);
    }
  s.dmax = dmax * mult.dl;
  s.kmax = kmax * mult.kl;
  s.tmax = tmax * mult.tl;
  // pmax stays without its multiplier because pl acts on the profile: a larger pl widens it,
  // whereas a larger dl, kl or tl narrows theirs.
  s.pmax = pmax;
  s.pressureGain = mult.pl;
  // conc is scanned only when it is shown and held; otherwise cmax stays 0 and is not used as a
  // divisor.
  if (graph == 'c' && concentrationHeld()) {
    double cmax = mult.cl * 1e-8;
    for (int i = 2; i <= xnumber; ++i)
      for (int k = 2; k <= znumber; ++k) cmax = std::max(cmax, mult.cl * conc[lnode][i][j][k]);
    s.cmax = cmax;
  }
  // With vl and vgscale at 1, a velocity component equal to vmax is drawn 1 / 0.3, about 3.3,
  // units u long.
  s.vn = mult.vl * 0.3 * vmax;
  return s;
}

void drawDistanceSection(Canvas &canvas, const PlotView &view, const LongScales &s) {
  const int j = s.line;
  const double gain = s.unit * vgscale / s.vn;
  const auto y = [&](double z) { return platform::plotInt(s.level(z)); };
  Pen pen(canvas);
  double x0 = view.movex * kAreaWidth;
  xdistance[1] = x0;
  for (int i = 1; i <= xnumber - 1; ++i) {
    const int c = i + 1;  // the column between grid lines i and i + 1
    const Node left = leftNode(c, j);
    // The truncated right edge also starts the next column, so rounding opens no gap between them:
    // a left edge at 100 and a width of 37.8 give 137.
    const double x1 = std::trunc(x0 + planDistance(left, {c, j}) * s.xf);
    xdistance[c] = x1;
    // Columns starting outside the plot are not drawn, but their edges are still recorded and x0
    // still advances, or the later columns would move.
    if (x0 >= 0.0 && x0 < 1000.0) {
      const int xl = platform::plotInt(x0), xr = platform::plotInt(x1);
      // Here k is the lower node level, so the cell's values and walls are read at k + 1.
      for (int k = 1; k <= znumber - 1; ++k) {
        const SectionCell cell{{xl, y(zval[left.i][left.j][k + 1])}, {xr, y(zval[c][j][k + 1])},
                               {xr, y(zval[c][j][k])}, {xl, y(zval[left.i][left.j][k])}};
        if (graph == 'g') {
          pen.color(Color::Black);
          cellOutline(pen.draw(), cell);
        }
        if (k == 1) segment(pen, Color::Blue, cell.ll, cell.lr);
        if (k == znumber - 1) segment(pen, Color::Blue, cell.ul, cell.ur);
        cellWalls(pen, cell, WallI[c][j][k + 1], WallK[c][j][k + 1]);
        if (graph != 'V') continue;
        const double xm = (x0 + x1) / 2.0;
        if (!(xm > 0.0 && xm < 950.0)) continue;
        // Along the line, and upwards.
        const double along =
            xvel[c][j][k + 1] * m_vec_y[c][j][1] - yvel[c][j][k + 1] * m_vec_y[c][j][0];
        // Both components take the same gain, so different horizontal and vertical factors do not
        // turn the arrow.
        centreArrow(pen, xm, (cell.ul.y + cell.ur.y + cell.lr.y + cell.ll.y) / 4.0, along * gain,
                    zvel[c][j][k + 1] * gain);
      }
    }
    // The gap separates a joint column from the next one: an edge at 400 continues at 430.
    x0 = jointColumn(c, j) ? x1 + kJointGap : x1;
  }
  if (graph == 'V' || graph == 'g' || !hasProfile()) return;
  pen.color(Color::Green);
  Canvas &green = pen.draw();
  // A second pass, because each axis is the midpoint of two edges that the loop above has just
  // stored in xdistance.
  for (int i = 2; i <= xnumber; i += profileStep(xnumber)) {
    const double xc = (xdistance[i] + xdistance[i - 1]) / 2.0;
    if (xc > 0.0 && xc < 1000.0) drawProfile(green, s, i, xc);
  }
}

void drawXcSection(Canvas &canvas, const PlotView &view, const LongScales &s) {
  const int j = s.line;
  const double gain = s.unit * vgscale / s.vn;
  const double shift = view.movex * kAreaWidth;
  // Both axes take the vertical factor.
  const auto node = [&](int i, int k) {
    // xmin comes from the bed nodes alone, so a higher node with a smaller x is drawn left of the
    // shift.
    return Point{platform::plotInt(shift + (Xc[i][j][k] - s.xmin) * s.zf),
                 platform::plotInt(s.level(zval[i][j][k]))};
  };
  Pen pen(canvas);
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      const SectionCell cell{node(i - 1, k), node(i, k), node(i, k - 1), node(i - 1, k - 1)};
      // The four conditions mark the first and last column and the lowest and highest layer, where
      // the section has its outer edges.
      coordinateCell(pen, cell, WallI[i][j][k], WallK[i][j][k], i == 2, i == xnumber, k == 2,
                     k == znumber, xvel[i][j][k] * gain, zvel[i][j][k] * gain);
    }
}

void drawPorousBed(Canvas &canvas, const PlotView &view, const LongScales &s) {
  if (LevPorosBed == nullptr) return;
  const int j = s.line;
  canvas.setColor(Color::Pink);
  canvas.setLineType(platform::LineType::ShortDash);
  bool started = false;
  double x0 = view.movex * kAreaWidth;
  for (int i = 1; i <= xnumber - 1; ++i) {
    const int c = i + 1;
    const double x1 = std::trunc(x0 + planDistance(leftNode(c, j), {c, j}) * s.xf);
    if (x0 >= 0.0 && x0 < 1000.0) {
      // The middle of the column at the top of the porous layer.
      const Point p{platform::plotInt((x0 + x1) / 2.0),
                    platform::plotInt(s.level(LevPorosBed[c][j][3]))};
      // The first visible column only sets the starting point; each later one extends the line
      // from there.
      if (started) canvas.line(p);
      else canvas.move(p);
      started = true;
    }
    x0 = x1;
  }
  // The line type stays set on the canvas, so later drawing would otherwise be dashed too.
  canvas.setLineType(platform::LineType::Solid);
}

void recordLongitudinal(Canvas &canvas, const PlotView &view, const LongMultipliers &mult,
                        bool textsOn) {
  const LongScales s = longScales(view, mult);
  const bool drawable = s.extents.factor > 0.0;
  if (drawable) {
    if (FlagXCYC == 1) drawXcSection(canvas, view, s);
    else drawDistanceSection(canvas, view, s);
  }
  // The texts do not depend on drawable, so a plot without a section still shows its header and
  // caption.
  if (textsOn) drawLongTexts(canvas, s);
  if (drawable && FlagBedPoros == 1) drawPorousBed(canvas, view, s);
}

}  // namespace graphics
