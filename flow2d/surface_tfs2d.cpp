// surface_tfs2D: the water surface of the depth-averaged model moved
// explicitly by one time step (free-surface mode 1).
#include "flow2d/surface_tfs2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow2d/columns.h"
#include "flow3d/boundary.h"
#include "flow3d/constants.h"
#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "flow3d/surface_levels.h"
#include "flow3d/surface_rescale.h"
#include "flow3d/waterflow.h"

namespace {

constexpr double kMinCornerDepth = 0.02;  // m
constexpr double kRhoG2 = 19620.0;        // 2 rho g: Pa per m of half depth

// A corner node of a column with its share of the level change.
struct Corner {
  int i, j;
  double depth;  // m, before this column's update
  double w;
};
enum { A, B, C, D };  // corners (i,j), (i,j-1), (i-1,j), (i-1,j-1)

double depthAt(int i, int j) { return zval[i][j][znumber] - zval[i][j][1]; }

// Weights towards the corners the depth-averaged velocity points at, plus an
// equal part growing with the speed; equal shares when the column loses water.
void flowWeights(int i, int j, double dh, Corner p[4]) {
  if (dh <= 0.0) {
    for (int n = 0; n < 4; ++n) p[n].w = 0.25;
    return;
  }
  const double u = xvel[i][j][0], v = yvel[i][j][0];
  const double a1 = xval[i][j] - xval[i - 1][j - 1], b1 = yval[i][j] - yval[i - 1][j - 1];
  const double a2 = xval[i][j - 1] - xval[i - 1][j], b2 = yval[i][j - 1] - yval[i - 1][j];
  // The diagonal enters by its components' magnitudes, so that the equal part
  // stays positive on grids running towards -x or -y.
  const double c = 0.05 * (std::fabs(a1) + std::fabs(b1)) * (std::fabs(u) + std::fabs(v)) + 1e-10;
  double w[4];
  diagonalShares(u * a1 + v * b1, u * a2 + v * b2, c, w);
  for (int n = 0; n < 4; ++n) p[n].w = w[n];
}

// Double shares for the corners on the grid edges and next to blocked columns.
void edgeWeights(int i, int j, Corner p[4]) {
  const int X = xnumber, Y = ynumber;
  auto twice = [p](int a, int b) {
    p[a].w *= 2.0;
    p[b].w *= 2.0;
  };
  if (j == 2) twice(B, D);
  if (j == Y) twice(A, C);
  if (i == 2) twice(C, D);
  if (i == X) twice(A, B);
  if (i < X && OBlok[i + 1][j][2] == 0) twice(A, B);
  if (i > 2 && OBlok[i - 1][j][2] == 0) twice(C, D);
  if (j < Y && OBlok[i][j + 1][2] == 0) twice(A, C);
  if (j > 2 && OBlok[i][j - 1][2] == 0) twice(B, D);
}

void columnLevelChange(int i, int j) {
  const double q = flow1[i - 1][j][0] - flow1[i][j][0] + flow2[i][j - 1][0] - flow2[i][j][0];
  const double dh = TimeStep * q / (kRhoWater * m_armap[i][j]);
  Corner p[4] = {{i, j, 0, 0}, {i, j - 1, 0, 0}, {i - 1, j, 0, 0}, {i - 1, j - 1, 0, 0}};
  for (Corner &c : p) c.depth = depthAt(c.i, c.j);
  flowWeights(i, j, dh, p);
  edgeWeights(i, j, p);
  for (Corner &c : p)
    if (c.w * dh + c.depth < kMinCornerDepth) c.w = (kMinCornerDepth - c.depth) / (dh + 1e-50);
  for (const Corner &c : p) stretchColumn(c.i, c.j, 1, dh * c.w);
}

// The record of "timei" at or after stime (strictly after when `after`),
// the last one past the end.
const TimeInRecord &seriesRecord(bool after) {
  return TimeIn[std::min(firstTimeInRecord(stime, after), TimeInNo - 1)];
}

// Upstream and downstream levels of the series: every node of the inlet line
// (1, j) and the outlet line (xnumber, j) stretched to them. A level below 0
// gives none.
void prescribedLevels() {
  if (TimeInNo < 1) return;
  const TimeInRecord &r = seriesRecord(false);
  const int Z = znumber;
  if (r.levelup >= 0.0)
    for (int j = 1; j <= ynumber; ++j) stretchColumn(1, j, 1, r.levelup - zval[1][j][Z]);
  if (r.leveldown >= 0.0)
    for (int j = 1; j <= ynumber; ++j)
      stretchColumn(xnumber, j, 1, r.leveldown - zval[xnumber][j][Z]);
}

// Inflow ghost velocities back to the inflow before the move, or to the
// series' inflow; the last inner cross-section to the series' outflow.
// Returns the last factor; a flux too small to divide by rescales nothing.
double rescale(double qin, const EndFluxes &now) {
  const FaceLevels lv = averagedLevels();
  double r = 1.0;
  bool scaleIn = fluxRatio(qin, now.in, r);
  if (TimeInNo >= 1) {
    const TimeInRecord &rec = seriesRecord(true);
    if (rec.qin > 0.0) scaleIn = fluxRatio(kRhoWater * rec.qin, now.in, r);
    if (scaleIn) scaleCrossSection(1, lv, r);
    if (rec.qout > 0.0 && fluxRatio(kRhoWater * rec.qout, now.out, r))
      scaleCrossSection(xnumber, lv, r);
  } else if (scaleIn) {
    scaleCrossSection(1, lv, r);
  }
  return r;
}

FILE *openLogOr(const char *message, int code) {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog(message, code);
  return log;
}

void writeSurfaceLog(FILE *log) {
  FILE *file = std::fopen("surflog", Iter == 1 ? "w" : "a");
  if (file == nullptr) {
    std::fputs("Cannot open file 'surflog'\n", log);
    fatal(log, kExitFile);
  }
  const int Z = znumber, i0 = xnumber / 2, j0 = ynumber / 2;
  for (int j = 1; j <= ynumber; ++j) std::fprintf(file, "WL(%d,%d) = %e\n", i0, j, zval[i0][j][Z]);
  for (int i = 1; i <= xnumber; ++i) std::fprintf(file, "WL(%d,%d) = %e\n", i, j0, zval[i][j0][Z]);
  std::fclose(file);
}

}  // namespace

void surface_tfs2D() {
  FILE *log = openLogOr("cannot open file 'boogie' ", kExitFile);
  if (FlagTSC != 1 && FlagTFS == 1) stime += TimeStep;

  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) columnLevelChange(i, j);
  const double qin = faceFluxes(averagedLevels()).in;
  prescribedLevels();

  std::fclose(log);
  metric();
  smetric();
  log = openLogOr("cannot open file 'boogie'", kExitMissing);

  const EndFluxes now = ghostFluxes(averagedLevels());
  const double r = rescale(qin, now);
  std::fprintf(log, "Inflow ratio change for outflow = %lf\n", r);
  std::fprintf(log, "Flux1o = %e, Flux1 = %e, Flux2 = %e\n", qin, now.in, now.out);
  FlagGridChange = 1;
  std::fclose(log);
  boundary();
  waterflow();

  forInnerColumns([](int i, int j) { Pres[i][j][0] = kRhoG2 * m_dist_z[i][j][0]; });

  log = openLogOr("cannot open file 'boogie' ", kExitFile);
  writeSurfaceLog(log);
  std::fclose(log);
}
