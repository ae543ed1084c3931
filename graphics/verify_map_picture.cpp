#include "graphics/verify_map_picture.h"

#include <algorithm>

#include "graphics/verify_points.h"
#include "store/model.h"

namespace graphics {

namespace {

// The level of the corners, walls and speeds: znode, at least 2.
int mapLevel() { return std::clamp(znode, 2, znumber + 1); }

// The centre height of cell (id, jd) at level k.
double centreHeight(int id, int jd, int k) {
  double sum = 0.0;
  for (int level = k - 1; level <= k; ++level)
    sum += zval[id][jd][level] + zval[id - 1][jd][level] + zval[id][jd - 1][level] +
           zval[id - 1][jd - 1][level];
  return sum / 8.0;
}

// The arrows of one profile from S (real plot coordinates).
void drawProfileArrows(Canvas &canvas, const MapScales &s, const VerifyVelocities &vv) {
  const double sx = vv.x * s.plan.facx + s.plan.shiftx, sy = vv.y * s.plan.facy + s.plan.shifty;
  const double gain = s.unit * vgscale / (s.velmax + 1e-15);
  const auto at = [](double x, double y) { return Point{platform::plotInt(x), platform::plotInt(y)}; };
  const Point start = at(sx, sy);
  if (inPlotClip(start)) {
    canvas.setColor(Color::Green);
    drawArrow(canvas, start, at(sx + vv.u * gain, sy + vv.v * gain));
  }
  const Point measured = at(sx + 1.0, sy + 1.0);
  if (!inPlotClip(measured)) return;
  canvas.setColor(Color::Blue);
  canvas.setLineType(platform::LineType::Dot);
  drawArrow(canvas, measured, at(sx + vv.mu * gain, sy + vv.mv * gain));
  canvas.setLineType(platform::LineType::Solid);
}

}  // namespace

MapScales verifyMapScales(const PlotView &view) {
  const int k = mapLevel();
  return mapScales(view, k, k);
}

VerifyVelocities verifyVelocities(int p) {
  VerifyVelocities vv;
  const VerifyCells cells = verifyCells(p);
  if (!cells.usable) return vv;
  vv.usable = true;
  vv.x = VerifyXY[p][0];
  vv.y = VerifyXY[p][1];
  const int n = NoVerifyValues[p];
  if (znode == 0) {
    // The depth-averaged velocity and the means of the measured points.
    vv.u = interpolated(xvel, cells, 0);
    vv.v = interpolated(yvel, cells, 0);
    vv.mu = VerifyValues[p][0].value2;
    vv.mv = VerifyValues[p][0].value3;
    return vv;
  }
  const VerifyPoint &row = VerifyValues[p][std::min(znode, n)];
  vv.mu = row.value2;
  vv.mv = row.value3;
  // Between the cell centres around the measured level; below the lowest
  // the bed cell's values, above the highest those of the top slot.
  const int id = cells.id, jd = cells.jd;
  int kk = znumber + 1;
  for (int k = 2; k <= znumber; ++k)
    if (centreHeight(id, jd, k) > row.level) {
      kk = k;
      break;
    }
  double t = 0.0;
  if (kk > 2 && kk <= znumber) {
    const double upper = centreHeight(id, jd, kk), lower = centreHeight(id, jd, kk - 1);
    if (upper - lower > 0.0) t = std::clamp((upper - row.level) / (upper - lower), 0.0, 1.0);
  }
  vv.u = t * interpolated(xvel, cells, kk - 1) + (1.0 - t) * interpolated(xvel, cells, kk);
  vv.v = t * interpolated(yvel, cells, kk - 1) + (1.0 - t) * interpolated(yvel, cells, kk);
  return vv;
}

void recordVerifyMap(Canvas &canvas, const PlotView &view, bool textsOn) {
  const MapScales s = verifyMapScales(view);
  const int k = mapLevel();
  Pen pen(canvas);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      outlineCell(pen, i, j, cellCorners(s.plan, i, j, k).p, false, k, Color::Black);
  const int profiles = std::clamp(NoVerifyProfiles, 0, 60);
  for (int p = 0; p < profiles; ++p)
    if (const VerifyVelocities vv = verifyVelocities(p); vv.usable)
      drawProfileArrows(canvas, s, vv);
  if (textsOn) drawMapTexts(canvas, s, "VerifyMap", 'V');
}

}  // namespace graphics
