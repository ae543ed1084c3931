#include "flow3d/surface_levels.h"

#include <algorithm>
#include <cmath>

#include "store/model.h"

NodeCells nodeCells(int i, int j, int kw) {
  const int X = xnumber, Y = ynumber;
  NodeCells c{{i, i + 1, i, i + 1}, {j, j, j + 1, j + 1}, {}, 0};
  c.use[0] = !(WallI[i + 1][j][kw] == 1 || WallJ[i][j + 1][kw] == 1 || i == 1 || j == 1);
  c.use[1] = !(WallI[i][j][kw] == -1 || WallJ[i + 1][j + 1][kw] == 1 || i == X || j == 1);
  c.use[2] = !(WallI[i + 1][j + 1][kw] == 1 || WallJ[i][j][kw] == -1 || i == 1 || j == Y);
  c.use[3] = !(WallI[i][j + 1][kw] == -1 || WallJ[i + 1][j][kw] == -1 || i == X || j == Y);
  for (bool u : c.use) c.count += u ? 1 : 0;
  return c;
}

void nodeVelocity(const NodeCells &c, int kv, double &u, double &v) {
  u = v = 0.0;
  for (int n = 0; n < 4; ++n)
    if (c.use[n]) {
      u += xvel[c.ci[n]][c.cj[n]][kv];
      v += yvel[c.ci[n]][c.cj[n]][kv];
    }
  u /= c.count;
  v /= c.count;
}

double minimumDepth(double factor) {
  const int jm = ynumber / 2 + 1;
  double length = 0.0;
  for (int i = 2; i <= xnumber; ++i) length += m_dist_x[i][jm][znumber];
  return factor * length / xnumber;
}

void stretchColumn(int i, int j, int k0, double delta) {
  double *z = zval[i][j];
  const double base = z[k0];
  const double depth = z[znumber] - base;
  if (std::fabs(depth) < 1e-12) {
    // No depth to stretch: the nodes rise evenly spaced from the base.
    for (int k = znumber; k > k0; --k) z[k] += delta * (k - k0) / (znumber - k0);
    return;
  }
  const double scale = delta / depth;
  for (int k = znumber; k > k0; --k) z[k] += (z[k] - base) * scale;
}

void moveColumnTop(int i, int j, double delta, double hmin) {
  double *z = zval[i][j];
  const int Z = znumber;
  const double top = z[Z], bed = z[1], depth = top - bed;
  if (delta + depth - hmin < 0.0) {
    // Too shallow: keep hmin below the new top, the bed node goes down.
    const double newBed = top + delta - hmin;
    Surfaces[2][i][j] += newBed - bed;
    const double scale = hmin / depth;
    for (int k = Z; k >= 1; --k) z[k] = newBed + scale * (z[k] - bed);
  } else if (delta > 0.0 && z[0] > bed) {
    // Rising over a lowered bed node: lift the column back towards the bed
    // level first, stretch with what is left.
    const double gap = z[0] - bed;
    const double lift = std::min(delta, gap);
    for (int k = Z; k >= 1; --k) z[k] += lift;
    if (delta > gap) {
      const double scale = (delta - gap) / depth;
      for (int k = Z; k >= 1; --k) z[k] += scale * (z[k] - z[1]);
    }
  } else {
    stretchColumn(i, j, 1, delta);
  }
}

void diagonalShares(double s1, double s2, double e, double w[4]) {
  w[0] = std::max(0.0, s1) + e;
  w[1] = std::max(0.0, s2) + e;
  w[2] = std::max(0.0, -s2) + e;
  w[3] = std::max(0.0, -s1) + e;
  const double sum = w[0] + w[1] + w[2] + w[3];
  for (int n = 0; n < 4; ++n) w[n] /= sum;
}

int firstTimeInRecord(double t, bool after) {
  for (int n = 0; n < TimeInNo; ++n)
    if (after ? TimeIn[n].time > t : TimeIn[n].time >= t) return n;
  return TimeInNo;
}

double SeriesPoint::value(double TimeInRecord::*field) const {
  return w * (TimeIn[r].*field) + (1.0 - w) * (TimeIn[next].*field);
}

SeriesPoint seriesPoint(double t, bool after) {
  const int r = std::clamp(firstTimeInRecord(t, after) - 1, 0, TimeInNo - 1);
  if (r == TimeInNo - 1) return {r, r, 1.0};
  // Between two given records only: before the first record the weight
  // stays at 1 (the first record's values), never an extrapolation.
  const double t0 = TimeIn[r].time, t1 = TimeIn[r + 1].time;
  const double w = std::clamp((t1 - t) / ((t1 - t0) + 1e-20), 0.0, 1.0);
  return {r, r + 1, w};
}

namespace {

// Level of one field at the series point, record r prescribing it: a next
// record that prescribes none (below 0) is no level to interpolate towards,
// so r's level holds until it.
double seriesLevel(const SeriesPoint &at, double TimeInRecord::*field) {
  return TimeIn[at.next].*field >= 0.0 ? at.value(field) : TimeIn[at.r].*field;
}

}  // namespace

void seriesLevels(double hmin, bool upstreamNeedsNext) {
  if (TimeInNo <= 0) return;
  const int X = xnumber, Z = znumber;
  const SeriesPoint at = seriesPoint(stime, false);
  const TimeInRecord &r = TimeIn[at.r], &next = TimeIn[at.next];
  if (r.levelup >= 0.0 && (!upstreamNeedsNext || next.levelup >= 0.0)) {
    const double level = seriesLevel(at, &TimeInRecord::levelup);
    for (int j = 1; j <= ynumber; ++j) stretchColumn(1, j, 1, level - zval[1][j][Z]);
  }
  if (r.leveldown >= 0.0) {
    const double level = seriesLevel(at, &TimeInRecord::leveldown);
    for (int j = 1; j <= ynumber; ++j)
      if (std::fabs(flow1[X][j][Z]) + std::fabs(flow1[X][j + 1][Z]) > 1e-7)
        moveColumnTop(X, j, level - zval[X][j][Z], hmin);
  }
}
