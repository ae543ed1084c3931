/*
 * Turns the velocity or concentration field and the measured values into one drawing of vertical
 * profiles. recordVerifyProfile computes the scales once from the view, the multipliers and the
 * field along the shown grid line. Computed and measured values then share those scales, so their
 * offsets can be compared directly. An offset is the value divided by its normaliser, times a base
 * width, and is added to the axis of its profile. The texts come last and do not use the scales.
 */
#include "graphics/verify_profile_picture.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "graphics/map_picture.h"
#include "graphics/plot_texts.h"
#include "graphics/verify_points.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

namespace {

// The velocity (u, v) at profile p as IndexVerifyProfiles shows it: the
// magnitude, x, y, or the component along the line of the profiles (from
// the neighbouring profiles' positions).
double projected(double u, double v, int p) {
  switch (IndexVerifyProfiles) {
    case 1: return u;
    case 2: return v;
    case 3: {
      const int last = NoVerifyProfiles - 1;
      // Takes the direction from the two neighbours, or from one neighbour at the first and last
      // profile, so it needs at least two profiles. With dx = 3, dy = 4, u = 1 and v = 2 the
      // component is (3 + 8) / 5 = 2.2.
      const int from = p == 0 ? 0 : p - 1, to = p == 0 ? 1 : (p == last ? p : p + 1);
      const double dx = VerifyXY[to][0] - VerifyXY[from][0];
      const double dy = VerifyXY[to][1] - VerifyXY[from][1];
      // The small term keeps the quotient finite when both positions coincide; the result is then
      // 0.
      return (dx * u + dy * v) / (std::sqrt(dx * dx + dy * dy) + 1e-20);
    }
    default: return std::sqrt(u * u + v * v);
  }
}

// Draws a single profile. It refers to the scales without copying them, so they must outlive it.
struct ProfileDrawing {
  const VerifyProfileScales &s;
  int p;
  VerifyCells cells;
  bool velocity;  // 'v', else 'c'

  // The computed offset at level k, units.
  double computed(int k) const {
    if (velocity) {
      const int kv = std::min(k, znumber);  // the top point repeats the top cell
      return projected(interpolated(xvel, cells, kv), interpolated(yvel, cells, kv), p) / s.vn *
             s.unit * vgscale;
    }
    // The bed point k = 1 repeats cell 2, the lowest cell that has a centre height.
    return interpolated(conc[lnode], cells, k == 1 ? 2 : k) / s.cmax * s.unit * cgscale;
  }
  double measured(const VerifyPoint &m) const {
    if (velocity) return projected(m.value2, m.value3, p) / s.vn * s.unit * vgscale;
    return m.value2 / s.cmax * s.unit * cgscale;
  }
  // The height of point k of the computed profile: bed, cell centres, top.
  double height(int k) const {
    const double *z = zval[cells.id][cells.jd];
    if (k == 1) return z[1];
    if (k == znumber + 1) return z[znumber];
    return (z[k] + z[k - 1]) / 2.0;
  }

  void draw(Canvas &canvas, double xa) const {
    const auto at = [&](double x, double z) {
      return Point{platform::plotInt(x), platform::plotInt(s.level(z))};
    };
    canvas.setColor(Color::Blue);
    const Point first = at(xa + computed(1), height(1));
    canvas.move(first);
    Point last = first;
    for (int k = 2; k <= znumber + 1; ++k) {
      last = at(xa + computed(k), height(k));
      canvas.line(last);
    }
    // Closes the outline: from the top point across to the axis, down it to the level of the bed
    // point, and back to the start.
    const int axis = platform::plotInt(xa);
    canvas.line({axis, last.y});
    canvas.line({axis, first.y});
    canvas.line(first);
    canvas.setColor(Color::Red);
    for (int m = 1; m <= NoVerifyValues[p]; ++m) {
      const VerifyPoint &point = VerifyValues[p][m];
      const Point c = at(xa + measured(point), point.level);
      canvas.move({c.x - 5, c.y - 5});
      canvas.line({c.x + 5, c.y + 5});
      canvas.move({c.x - 5, c.y + 5});
      canvas.line({c.x + 5, c.y - 5});
    }
  }
};

void drawProfiles(Canvas &canvas, const PlotView &view, const VerifyProfileScales &s) {
  const bool velocity = graph == 'v';
  if (!velocity && !(graph == 'c' && concentrationHeld())) return;
  double axes[60];
  profileAxes(view, s.hf, axes);
  // The table of axes has 60 entries, so further profiles are not drawn.
  const int profiles = std::clamp(NoVerifyProfiles, 0, 60);
  for (int p = 0; p < profiles; ++p) {
    const ProfileDrawing d{s, p, verifyCells(p), velocity};
    if (d.cells.usable) d.draw(canvas, std::trunc(axes[p]));
  }
}

void drawTexts(Canvas &canvas) {
  canvas.setFont(platform::Font::Default);
  canvas.setCharMode(2);
  canvas.setColor(Color::Black);
  canvas.text(areaPoint(0.03, 0.15), 13, "VerifyProfile");
  drawTitle(canvas, areaPoint(0.4, 0.15));
  {
    const std::lock_guard<std::mutex> hold(mc_v3Lock);
    // The computing time of the time steps done.
    drawDateLine(canvas, areaPoint(0.03, 0.03), (Iter - 1) * TimeStep);
    const double first = VerifyValues[0][1].value2;  // row 1 of the first profile
    int count;
    if (graph == 'c')
      count = formatCaption(45, "Conc, prof 1, lev,1 = %lg           ", first);
    else if (graph == 'v')
      count = formatCaption(45, "Velocity, prof 1, lev,1 = %lg           ", first);
    else
      count = formatCaption(45, "Select a variable                    ");
    drawCaption(canvas, areaPoint(0.03, 0.09), count);
  }
  // Called after the block has ended, so mc_v3Lock is no longer held here.
  show();
  drawFrame(canvas, false);
}

}  // namespace

VerifyProfileScales verifyProfileScales(const PlotView &view,
                                        const VerifyProfileMultipliers &mult) {
  VerifyProfileScales s;
  const int j = profileLineShown();
  s.extents = lineExtents(j);
  s.vf = s.extents.factor * view.yscale;
  s.hf = s.extents.factor * view.xscale;
  s.unit = 0.5 * kAreaWidth / xnumber;
  s.level = {view.movey * kAreaHeight, s.extents.zmin, s.vf};
  // Starting at 0.01 keeps the velocity normaliser above zero in still water.
  double vmax = 0.01;
  // Compares the components separately: u = 3, v = 4 counts as 4, not as the magnitude 5.
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k)
      vmax = std::max({vmax, std::fabs(xvel[i][j][k]), std::fabs(yvel[i][j][k])});
  // With vvl = 1 and vmax = 2 this is 0.6, so a velocity of 0.6 is drawn s.unit * vgscale wide.
  s.vn = 0.3 * mult.vvl * vmax;
  // Otherwise cmax stays 0; drawProfiles tests the same condition before anything is divided by
  // it.
  if (graph == 'c' && concentrationHeld()) {
    double cmax = mult.cvl * 1e-8;
    for (int i = 2; i <= xnumber; ++i)
      for (int k = 2; k <= znumber; ++k) cmax = std::max(cmax, mult.cvl * conc[lnode][i][j][k]);
    s.cmax = cmax;
  }
  return s;
}

void profileAxes(const PlotView &view, double hf, double (&axes)[60]) {
  // The distances accumulate from here: profiles 3 m apart in x and 4 m in y, with hf = 2, get
  // axes 10 units apart.
  axes[0] = std::trunc(view.movex * kAreaWidth + 10.0);
  for (int p = 1; p < 60; ++p)
    axes[p] = axes[p - 1] + std::hypot(VerifyXY[p][0] - VerifyXY[p - 1][0],
                                       VerifyXY[p][1] - VerifyXY[p - 1][1]) *
                                hf;
}

void recordVerifyProfile(Canvas &canvas, const PlotView &view,
                         const VerifyProfileMultipliers &mult, bool textsOn) {
  const VerifyProfileScales s = verifyProfileScales(view, mult);
  if (s.extents.factor > 0.0) drawProfiles(canvas, view, s);
  if (textsOn) drawTexts(canvas);
}

}  // namespace graphics
