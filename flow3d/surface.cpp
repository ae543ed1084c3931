// surface: the steady free-surface update. The pressure at the top of every
// column is turned into a water-level difference (1 Pa = 0.000101937 m)
// about a reference node, and the node columns are moved by it.
#include "flow3d/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow3d/constants.h"
#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "flow3d/surface_levels.h"
#include "flow3d/surface_rescale.h"
#include "store/model.h"

namespace {

// Array levels the update reads: velocities kv, pressure kp, wall flags kw.
struct Levels {
  int kv, kp, kw;
};

Levels arrayLevels() {
  if (Flag2Dim != 0) return {0, 0, 2};
  return {znumber, znumber + 1, znumber};
}

// Pressure at the water surface, Pres[i][j][znumber+1], extrapolated from the
// two top cells.
void surfacePressure() {
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double a = m_dist_z[i][j][Z], b = m_dist_z[i][j][Z - 1];
      const double w = (a + 2.0 * b) / (a + b);
      double *p = Pres[i][j];
      p[Z + 1] = (1.0 - w) * p[Z - 1] + w * p[Z];
    }
}

// A column held at the minimum depth: the mean of its corner bed nodes lies
// below the mean of its corner bed levels.
bool lowered(int i, int j) {
  double *const *z = zval[i];
  double *const *zm = zval[i - 1];
  const double levels = z[j][0] + zm[j][0] + z[j - 1][0] + zm[j - 1][0];
  const double nodes = z[j][1] + zm[j][1] + z[j - 1][1] + zm[j - 1][1];
  return 0.25 * levels > 0.25 * nodes + 1e-6;
}

// The surface pressure of a lowered column is kept from falling far below
// that of its neighbours.
void pressureFloor() {
  const int X = xnumber, Y = ynumber, Z = znumber, T = znumber + 1;
  for (int sweep = 0; sweep < Y / 2; ++sweep)
    for (int i = 2; i <= X; ++i)
      for (int j = 2; j <= Y; ++j) {
        if (!lowered(i, j)) continue;
        const double dy = 0.05 * m_dist_y[i][j][Z] * kPaToMetre;
        const double dx = 0.05 * m_dist_x[i][j][Z] * kPaToMetre;
        double &p = Pres[i][j][T];
        if (j != Y) p = std::max(p, Pres[i][j + 1][T] - dy);
        if (j != 2) p = std::max(p, Pres[i][j - 1][T] - dy);
        if (i != X) p = std::max(p, Pres[i + 1][j][T] - dx);
        if (i != 2) p = std::max(p, Pres[i - 1][j][T] - dx);
      }
}

// Mean surface pressure (Surfaces[5]) and squared mean surface velocity
// (Surfaces[4]) at every node. False, after the log lines, at the first node
// without a cell that counts.
bool nodeMeans(FILE *log, const Levels &lv) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      const NodeCells c = nodeCells(i, j, lv.kw);
      if (c.count == 0) {
        std::fputs("Error in pressure calculation\n", log);
        std::fprintf(log, "i=%d, j=%d\n", i, j);
        return false;
      }
      double p = 0.0;
      for (int n = 0; n < 4; ++n)
        if (c.use[n]) p += Pres[c.ci[n]][c.cj[n]][lv.kp];
      double u, v;
      nodeVelocity(c, lv.kv, u, v);
      Surfaces[5][i][j] = p / c.count;
      Surfaces[4][i][j] = u * u + v * v;
    }
  return true;
}

// Nodes on the bank rows next to a joined side block and on the joint lines
// take their pressure from the cells on both sides of the joint.
void jointNodeMeans(int kp) {
  const int Y = ynumber;
  auto P = [kp](int i, int j) { return Pres[i][j][kp]; };
  double **s = Surfaces[5];
  for (int n = 2; n <= xnumber - 1; ++n) {
    int q = Pj1MultiBlock[n][1];
    if (q > 0 && q != Y) {
      const int c = Pj1MultiBlock[n][0];
      s[n][1] = 0.25 * (P(n, 2) + P(n + 1, 2) + P(c, q) + P(c, q + 1));
    }
    q = Pj2MultiBlock[n][1];
    if (q > 0 && q != 2) {
      const int c = Pj2MultiBlock[n][0];
      s[n][Y] = 0.25 * (P(n, Y) + P(n + 1, Y) + P(c, q) + P(c, q - 1));
    }
  }
  for (int l = 1; l <= MBNo; ++l) {
    const int c = MBSkjot[l];
    for (int j = 2; j <= Y - 1; ++j) s[c][j] = 0.5 * (P(c, j) + P(c, j + 1));
    s[c][1] = P(c, 2);
    s[c][Y] = P(c, Y);
  }
}

// The node whose level stays fixed: its top level (m) and surface pressure (Pa).
struct Reference {
  double z, p;
};

Reference reference() {
  int i = iSurf, j = jSurf;
  if (iSurf == 0) {
    i = xnumber;
    j = ynumber / 2 + 1;
  }
  return {zval[i][j][znumber], FlagTFS == 3 ? 0.0 : Surfaces[5][i][j]};
}

// Level (m) the pressure asks for at node (i, j), minus its present level.
double levelError(int i, int j, const Reference &ref) {
  return (Surfaces[5][i][j] - ref.p) * kPaToMetre - (zval[i][j][znumber] - ref.z);
}

// Mean relative level error of the inner nodes.
double convergenceMeasure(const Reference &ref) {
  const int Z = znumber;
  double sum = 0.0;
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      const double e = levelError(i, j, ref) / (zval[i][j][1] - zval[i][j][Z]);
      sum += std::fabs(e / m_dist_z[i][j][Z]);
    }
  return sum / (double(xnumber) * ynumber);
}

// Every node column moves by the relaxed level error.
void moveLevels(const Reference &ref, double hmin) {
  const int Z = znumber;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      const double depth = zval[i][j][Z] - zval[i][j][1];
      double delta = levelError(i, j, ref) * RelaxSurface;
      // Fast surface flow keeps a depth of at least 0.02 u2 (m, u in m/s).
      const double speed2 = Surfaces[4][i][j];
      if (speed2 > 0.1 && delta + depth < 0.02 * speed2) delta = 0.02 * speed2 - depth;
      moveColumnTop(i, j, delta, hmin);
    }
}

// Bed levels at the outlet are kept just below their bed nodes where water
// leaves (transient sediment computation).
void outletBedLevels() {
  const int X = xnumber, Z = znumber;
  for (int j = 2; j <= ynumber; ++j) {
    if (!(std::fabs(flow1[X][j][Z]) > 1e-9)) continue;
    for (double *z : {zval[X][j], zval[X][j - 1]}) z[0] = std::min(z[0], z[1] - 1e-6);
  }
}

// Fluxes and factor of the closing report.
struct Rescaled {
  EndFluxes now;  // ghost-velocity fluxes on the new faces, before scaling, kg/s
  double f;       // last factor applied; 1 when none was
};

// Inlet and outlet (and, with openings, side) velocities rescaled to the
// fluxes before the move or to the discharges of the series, then the
// boundary values and fluxes rebuilt.
Rescaled rescale(const EndFluxes &before) {
  const bool averaged = Flag2Dim != 0;
  const FaceLevels lv = averaged ? averagedLevels() : flowLevels();
  Rescaled out{ghostFluxes(lv), 1.0};
  if (IONo > 0) rescaleSides(lv);

  // The record of the discharges: the first after stime, else the last.
  const TimeInRecord *rec =
      TimeInNo > 0 ? &TimeIn[std::min(firstTimeInRecord(stime, true), TimeInNo - 1)] : nullptr;
  double g;
  const double in = rec != nullptr && rec->qin > 0.0 ? rec->qin * kRhoWater : before.in;
  if (fluxRatio(in, out.now.in, g)) {
    scaleCrossSection(1, lv, g);
    out.f = g;
  }
  const double outflow = rec != nullptr && rec->qout > 0.0 ? rec->qout * kRhoWater : before.out;
  // Steady: the last inner cross-section, whose values boundary carries to
  // the ghost cells; depth-averaged: the ghost cells, only with an outflow.
  const bool outlet = !averaged || std::fabs(before.out) > 1e-10;
  if (outlet && fluxRatio(outflow, out.now.out, g)) {
    scaleCrossSection(averaged ? xnumber + 1 : xnumber, lv, g);
    out.f = g;
  }

  rebuildBoundaryFluxes(averaged);
  return out;
}

}  // namespace

void surface() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  if (FlagTSC != 1 && FlagTFS == 2) stime += TimeStep;

  const Levels lv = arrayLevels();
  if (Flag2Dim == 0) surfacePressure();
  if (FlagTFS != 3) pressureFloor();
  if (!nodeMeans(log, lv)) {
    std::fclose(log);
    return;
  }
  if (MBNo > 0) jointNodeMeans(lv.kp);

  const Reference ref = reference();
  const double convergence = convergenceMeasure(ref);
  const double hmin = minimumDepth(0.03);
  if (convergence < 0.01)
    std::fprintf(log, "Surface not updated, Convergence = %lf\n", convergence);
  else
    moveLevels(ref, hmin);

  const EndFluxes before = faceFluxes(Flag2Dim != 0 ? averagedLevels() : flowLevels());
  seriesLevels(hmin, false);
  if (FlagTSC == 1) outletBedLevels();
  std::fclose(log);
  metric();
  smetric();

  const Rescaled r = rescale(before);
  FlagGridChange = 1;

  if (FlagPrint == 0) {
    log = openLog();
    if (log == nullptr) fatalNoLog("cannot open file 'boogie'", kExitFile);
    std::fprintf(log, "Inflow ratio change for outflow = %lf\n", r.f);
    std::fprintf(log, "Flux1o = %e, Flux1 = %e, Flux2 = %e\n", before.in, r.now.in, r.now.out);
    std::fprintf(log, "Surface updated, Convergence = %lf\n", convergence);
    std::fclose(log);
  }
}
