// surface_tfs: the transient free surface (free-surface mode 1).
#include "flow3d/surface_tfs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow3d/boundary.h"
#include "flow3d/constants.h"
#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "flow3d/surface_levels.h"
#include "flow3d/surface_rescale.h"
#include "flow3d/waterflow.h"
#include "store/model.h"

namespace {

constexpr double kTwoG = 19.62;            // 2 g, m/s2
constexpr double kInverseG = 0.101937;     // 1 / g, s2/m
constexpr double kMinCornerDepth = 0.02;   // m
constexpr double kManningExponent = 1.3333333;  // depth exponent of the head loss
constexpr int kSmoothingPasses = 10;

// Highest level k in 1..znumber-1 at which one of the four cells around node
// (i, j) has a wall on its lower face at k+1 (the bed gives 1, an obstacle its
// top); 0 when there is none, and then the bed level zval[i][j][0] is the base.
int wallLevel(int i, int j) {
  for (int k = znumber - 1; k >= 1; --k)
    if (WallK[i][j][k + 1] == 1 || WallK[i + 1][j][k + 1] == 1 || WallK[i][j + 1][k + 1] == 1 ||
        WallK[i + 1][j + 1][k + 1] == 1)
      return k;
  return 0;
}

// Squared Froude number of the open part of column (i, j): the cells from the
// top down to the bed or an obstacle top.
double columnFroude2(int i, int j) {
  const int Z = znumber;
  int low = Z;
  while (low > 1 && OBlok[i][j][low - 1] != 0 && WallK[i][j][low] != 1) --low;
  double speed2 = 0.0, halfDepth = 0.0;
  for (int k = low; k <= Z; ++k) {
    speed2 += xvel[i][j][k] * xvel[i][j][k] + yvel[i][j][k] * yvel[i][j][k];
    halfDepth += m_dist_z[i][j][k];
  }
  return speed2 / ((Z - low + 1) * kTwoG * halfDepth);
}

// A corner node of a column, with its share of the level change.
struct Corner {
  int i, j;
  int k0;         // base level of the stretching
  double depth;   // top minus base, m
  double w;       // share of the level change
  double c;       // slope-limiter correction, m
};
enum { A, B, C, D };  // corners (i,j), (i,j-1), (i-1,j), (i-1,j-1)

double top(const Corner &p) { return zval[p.i][p.j][znumber]; }

// Corner weights by the flow direction: the diagonals g1 (d to a) and g2 (c
// to b) against the top-cell velocity, plus an equalising part that grows
// large for subcritical flow.
void flowWeights(int i, int j, double froude2, Corner p[4]) {
  const int Z = znumber;
  const double u = xvel[i][j][Z], v = yvel[i][j][Z];
  const double g1x = xval[i][j] - xval[i - 1][j - 1], g1y = yval[i][j] - yval[i - 1][j - 1];
  const double g2x = xval[i][j - 1] - xval[i - 1][j], g2y = yval[i][j - 1] - yval[i - 1][j];
  // The diagonal's size enters by its components' magnitudes, so that the
  // equalising part stays positive on grids running towards -x or -y.
  const double diagonal = std::fabs(g1x) + std::fabs(g1y);  // m
  double e = TFSdiffratio * (std::fabs(u) + std::fabs(v)) * diagonal + 1e-10;
  // Still water (F2 = 0) takes the limit of 100 / F2: equal weights.
  e += froude2 < 1.0 ? 100.0 / std::max(froude2, 1e-20) : 1e-7;
  double w[4];
  diagonalShares(u * g1x + v * g1y, u * g2x + v * g2y, e, w);
  for (int n = 0; n < 4; ++n) p[n].w = w[n];
}

// Larger shares for corners on the domain edges and next to blocked top cells.
void dampWeights(int i, int j, Corner p[4]) {
  const int X = xnumber, Y = ynumber, Z = znumber;
  auto damp = [p](int a, int b, double f) {
    p[a].w *= f;
    p[b].w *= f;
  };
  if (j == 2) damp(B, D, TFSdampwall);
  if (j == Y) damp(A, C, TFSdampwall);
  if (i == 2) damp(C, D, TFSdampwall);
  if (i == X) damp(A, B, TFSdampwall);
  if (i < X && OBlok[i + 1][j][Z] == 0) damp(A, B, TFSdampobs);
  if (i > 2 && OBlok[i - 1][j][Z] == 0) damp(C, D, TFSdampobs);
  if (j < Y && OBlok[i][j + 1][Z] == 0) damp(A, C, TFSdampobs);
  if (j > 2 && OBlok[i][j - 1][Z] == 0) damp(B, D, TFSdampobs);
}

// Corrections that keep the new surface slope along each grid-line segment of
// the column within TFSuslope times the segment length.
void limitSlopes(int i, int j, double dh, Corner p[4]) {
  struct Segment {
    int first, second;
    double length;  // m
  };
  const Segment segments[4] = {{A, C, LineI[i][j]},
                               {B, D, LineI[i][j - 1]},
                               {A, B, LineJ[i][j]},
                               {C, D, LineJ[i - 1][j]}};
  for (const Segment &s : segments) {
    Corner &f = p[s.first], &g = p[s.second];
    const double slope = (top(f) - top(g)) + (f.w - g.w) * dh;
    const double limit = s.length * TFSuslope;
    if (std::fabs(slope) <= limit) continue;
    const double excess = slope > 0.0 ? slope - limit : slope + limit;
    f.c -= 0.5 * excess;
    g.c += 0.5 * excess;
  }
}

// Level change of one active column over the time step, shared among its
// four corners.
void columnLevelChange(int i, int j) {
  const int Z = znumber;
  const double q = flow1[i - 1][j][Z] - flow1[i][j][Z] + flow2[i][j - 1][Z] - flow2[i][j][Z] +
                   flow3[i][j][Z - 1];                     // net inflow, kg/s
  const double rise = q / (kRhoWater * m_armap[i][j]);     // m/s
  if (TFStopvelocity != 0.0) {
    const double r = std::fabs(flow3[i][j][Z - 1]) / (q + 1e-10);
    double &w = zvel[i][j][Z];
    w = (1.0 - TFStopvelocity * r) * w + TFStopvelocity * r * rise;
  }
  const double dh = rise * TimeStep;

  Corner p[4] = {{i, j, 0, 0, 0, 0}, {i, j - 1, 0, 0, 0, 0}, {i - 1, j, 0, 0, 0, 0},
                 {i - 1, j - 1, 0, 0, 0, 0}};
  for (Corner &c : p) {
    c.k0 = TFSmovewall == 0 ? wallLevel(c.i, c.j) : 1;
    c.depth = top(c) - zval[c.i][c.j][c.k0];
  }

  // The Froude estimate also decides the slope limiter, whatever the weights.
  const double froude2 = columnFroude2(i, j);
  if (TFSfroudeforward == 1)
    flowWeights(i, j, froude2, p);
  else
    for (Corner &c : p) c.w = 0.25;
  dampWeights(i, j, p);
  for (Corner &c : p)
    if (c.w * dh + c.depth < kMinCornerDepth) c.w = (kMinCornerDepth - c.depth) / (dh + 1e-50);
  if (TFSuslope > 1e-10 && i > 2 && i < xnumber - 1 && froude2 < 0.5) limitSlopes(i, j, dh, p);

  for (const Corner &c : p) stretchColumn(c.i, c.j, c.k0, dh * c.w + c.c);
}

// Manning head loss (m) along a segment of plan length L from the mean
// velocity of the cells beside it that count (a cell left out gives 0 and
// does not count), signed by the flow along the segment; n is the plan
// normal of the face on the segment, hA and hB the depths at its ends.
double headLoss(double uA, double vA, double uB, double vB, bool both, const double *n,
                double hA, double hB, double length) {
  double U = uA + uB, V = vA + vB;
  if (both) {
    U *= 0.5;
    V *= 0.5;
  }
  const double Un = U * n[1], Vn = V * n[0];
  const double h = 0.5 * (hA + hB);
  const double loss =
      (Un * Un + Vn * Vn) * length / (ManningInit * ManningInit * std::pow(h, kManningExponent));
  return Un + Vn < 0.0 ? -loss : loss;
}

double planLength(int i1, int j1, int i2, int j2) {
  return std::hypot(xval[i2][j2] - xval[i1][j1], yval[i2][j2] - yval[i1][j1]);
}

double nodeDepth(int i, int j) { return zval[i][j][znumber] - zval[i][j][1]; }

// Froude numbers and head losses at the corner nodes (FlagPresGrad 9).
void nodeFroudeAndLosses() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int i = 1; i <= X; ++i)
    for (int j = 1; j <= Y; ++j) {
      const NodeCells c = nodeCells(i, j, Z);
      if (c.count == 0) {
        Froude[i][j] = 1e-10;
      } else {
        double u, v;
        nodeVelocity(c, Z, u, v);
        const int k0 = wallLevel(i, j);
        Froude[i][j] = (u * u + v * v) * kInverseG / (zval[i][j][Z] - zval[i][j][k0]);
      }
      // Velocities of the cells around the node; 0 for a cell left out.
      double u[4], v[4];
      for (int n = 0; n < 4; ++n) {
        u[n] = c.use[n] ? xvel[c.ci[n]][c.cj[n]][Z] : 0.0;
        v[n] = c.use[n] ? yvel[c.ci[n]][c.cj[n]][Z] : 0.0;
      }
      if (j > 1)  // segment (i, j-1) - (i, j), between cells (i, j) and (i+1, j)
        Jdh[i][j] = headLoss(u[0], v[0], u[1], v[1], c.use[0] && c.use[1], m_vec_x[i][j],
                             nodeDepth(i, j), nodeDepth(i, j - 1), planLength(i, j - 1, i, j));
      if (i > 1)  // segment (i-1, j) - (i, j), between cells (i, j) and (i, j+1)
        Idh[i][j] = headLoss(u[0], v[0], u[2], v[2], c.use[0] && c.use[2], m_vec_y[i][j],
                             nodeDepth(i, j), nodeDepth(i - 1, j), planLength(i - 1, j, i, j));
    }
}

// Whether node row i and the two rows downstream of it (those in the grid)
// are all strongly subcritical.
bool subcritical(int i, int j) {
  for (int n = i; n <= std::min(i + 2, xnumber); ++n)
    if (!(Froude[n][j] < 0.01)) return false;
  return true;
}

// Whether the surface between a node and its neighbour is open: not both top
// cells along the segment blocked.
bool openBetween(int i1, int j1, int i2, int j2) {
  const int Z = znumber;
  return OBlok[i1][j1][Z] != 0 || OBlok[i2][j2][Z] != 0;
}

// Subcritical surface parts move towards the mean of the neighbour levels
// carried across the head losses.
void manningSmoothing() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int pass = 0; pass < kSmoothingPasses; ++pass)
    for (int i = 1; i <= X; ++i)
      for (int j = 1; j <= Y; ++j) {
        if (!subcritical(i, j)) continue;
        double sum = 0.0;
        int n = 0;
        if (i > 1 && openBetween(i, j, i, j + 1)) {
          sum += zval[i - 1][j][Z] - Idh[i][j];
          ++n;
        }
        if (i < X && openBetween(i + 1, j, i + 1, j + 1)) {
          sum += zval[i + 1][j][Z] + Idh[i + 1][j];
          ++n;
        }
        if (j > 1 && openBetween(i, j, i + 1, j)) {
          sum += zval[i][j - 1][Z] - Jdh[i][j];
          ++n;
        }
        if (j < Y && openBetween(i, j + 1, i + 1, j + 1)) {
          sum += zval[i][j + 1][Z] + Jdh[i][j + 1];
          ++n;
        }
        const double level = zval[i][j][Z];
        const double target = n >= 2 ? sum / n : level;
        stretchColumn(i, j, wallLevel(i, j), 0.5 * (target - level));
      }
}

// Velocity head over the Manning loss of a reach: 2 U2 L / (h^4/3 M2), m.
double inletRise(double U, double length, double depth) {
  return 2.0 * U * U * length / (std::pow(depth, 1.333333) * ManningInit * ManningInit);
}

// The inlet columns (i = 1) stretched to the level of the first
// cross-section plus the Manning head loss of the inflow.
void inletLevel() {
  const int Y = ynumber, Z = znumber;
  if (IONo == 0) {
    double depth = 0.0, half = 0.0, q = 0.0, area = 0.0;
    for (int j = 2; j <= Y; ++j) {
      depth += nodeDepth(1, j);
      half += m_dist_x[2][j][Z];
      for (int k = 2; k <= Z; ++k) {
        q += flow1[1][j][k];
        area += m_ar_x[1][j][k];
      }
    }
    depth /= Y - 1;
    half /= Y - 1;
    const double U = q / (kRhoWater * area);
    double level = 0.0;
    for (int j = 1; j <= Y; ++j) level += zval[2][j][Z];
    level = level / Y + inletRise(U, half, depth);
    for (int j = 1; j <= Y; ++j) stretchColumn(1, j, 1, level - zval[1][j][Z]);
  } else {
    for (int j = 1; j <= Y; ++j) {
      const int jj = std::max(j, 2);
      double s = 0.0;
      for (int k = 2; k <= Z; ++k) s += flow1[1][jj][k] / m_ar_x[1][jj][k];
      const double U = s / (kRhoWater * (Z - 1));
      const double level = zval[2][j][Z] + inletRise(U, m_dist_x[1][jj][Z], nodeDepth(1, j));
      stretchColumn(1, j, 1, level - zval[1][j][Z]);
    }
  }
}

// Discharge (m3/s) of one field of the series at stime, from the point of the
// first record after stime: the record's own value when it is the last one,
// else the interpolation between two records that both prescribe it. False
// when the series prescribes nothing there.
bool seriesDischarge(const SeriesPoint &at, double TimeInRecord::*field, double &q) {
  if (at.last()) {
    q = TimeIn[at.r].*field;
    return q > 0.0;
  }
  if (!(TimeIn[at.r].*field > 0.0 && TimeIn[at.next].*field > 0.0)) return false;
  q = at.value(field);
  return true;
}

// Boundary velocities on the new faces: the sides always back to their old
// fluxes; inlet and outlet only once the series has started, to its
// discharges (the outlet keeps the inlet factor when none is given). Returns
// the last factor (F_in / Q_in when nothing else applies; 1 without a flux).
double rescale(const EndFluxes &before, const EndFluxes &now) {
  const FaceLevels lv = flowLevels();
  rescaleSides(lv);
  double f = 1.0;
  fluxRatio(before.in, now.in, f);
  if (!(TimeInNo > 0 && TimeIn[0].time < stime)) return f;

  const SeriesPoint at = seriesPoint(stime, true);
  double q;
  if (seriesDischarge(at, &TimeInRecord::qin, q)) fluxRatio(q * kRhoWater, now.in, f);
  scaleCrossSection(1, lv, f);
  if (seriesDischarge(at, &TimeInRecord::qout, q)) fluxRatio(q * kRhoWater, now.out, f);
  scaleCrossSection(xnumber, lv, f);
  return f;
}

// "surflog": emptied at the first iteration, else opened for appending.
void touchSurfaceLog(FILE *log) {
  FILE *file = std::fopen("surflog", Iter == 1 ? "w" : "a");
  if (file == nullptr) {
    std::fputs("Cannot open file 'surflog'\n", log);
    fatal(log, kExitFile);
  }
  std::fclose(file);
}

}  // namespace

void surface_tfs() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  const double hmin = minimumDepth(0.01);
  if (FlagTSC != 1) stime += TimeStep;

  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (OBlok[i][j][znumber] != 0) columnLevelChange(i, j);
  if (FlagPresGrad == 9) {
    nodeFroudeAndLosses();
    manningSmoothing();
  }

  const EndFluxes before = faceFluxes(flowLevels());
  inletLevel();
  seriesLevels(hmin, true);

  std::fclose(log);
  metric();
  smetric();
  log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie'", kExitMissing);

  const EndFluxes now = ghostFluxes(flowLevels());
  const double f = rescale(before, now);
  if (FlagPrint == 0) {
    std::fprintf(log, "Inflow ratio change for outflow = %lf\n", f);
    std::fprintf(log, "Flux1o = %e, Flux1 = %e, Flux2 = %e\n", before.in, now.in, now.out);
  }
  std::fclose(log);
  startup();
  boundary();
  waterflow();

  log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  if (FlagPrint == 0) touchSurfaceLog(log);
  std::fclose(log);
}
