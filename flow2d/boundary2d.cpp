// boundary2D: ghost values of the depth-averaged flow (slot k = 0) at the
// outflow. Volume fluxes here are m3/s: column-face area times (velocity .
// unit normal); water leaves a high-index face where the flux is positive and
// a low-index face where it is negative.
#include "flow2d/boundary2d.h"

#include <cmath>
#include <cstdio>

#include "flow3d/boundary.h"
#include "store/model.h"

namespace {

double faceFlux(int i, int j, const double *n, double area) {
  return (xvel[i][j][0] * n[0] + yvel[i][j][0] * n[1]) * area;
}

// Zero-gradient ghost cell (gi, gj) from the inner cell (i, j).
void copyGhost(int gi, int gj, int i, int j) {
  xvel[gi][gj][0] = xvel[i][j][0];
  yvel[gi][gj][0] = yvel[i][j][0];
  kinen[gi][gj][0] = kinen[i][j][0];
  epsilon[gi][gj][0] = epsilon[i][j][0];
}

void stopGhost(int gi, int gj) {
  xvel[gi][gj][0] = 0.0;
  yvel[gi][gj][0] = 0.0;
}

void scaleGhost(int gi, int gj, double r) {
  xvel[gi][gj][0] *= r;
  yvel[gi][gj][0] *= r;
}

// Default outlet at i = xnumber: where water leaves the ghost cell takes the
// last inner cell's values, elsewhere it is stopped; unless the surface is
// transient the outflow is scaled to the inflow.
void defaultOutlet(FILE *log) {
  const int X = xnumber, Y = ynumber;
  double in = 0.0, out = 0.0;
  for (int j = 2; j <= Y; ++j) in += faceFlux(1, j, m_vec_x[1][j], m_ar_x[1][j][0]);
  for (int j = 2; j <= Y; ++j) {
    const double q = faceFlux(X, j, m_vec_x[X][j], m_ar_x[X][j][0]);
    if (q > 0.0) {
      copyGhost(X + 1, j, X, j);
      out += q;
    } else {
      stopGhost(X + 1, j);
    }
  }

  if (out < 1e-20) zeroOutflowStop(log);

  if (FlagTFS == 1) return;  // transient surface: extrapolated, not scaled
  const double r = in / (out + 1e-30);
  for (int j = 2; j <= Y; ++j) scaleGhost(X + 1, j, r);
  if (std::fabs(r - 1.0) > 0.1) {
    std::fprintf(log, "Utvel:%lf %lf\n", xvel[X + 1][3][3], yvel[X + 1][3][3]);
    std::fprintf(log, "FluxUt:%lf FluxInn:%lf \n", out, in);
  }
}

// One face cell of an opening on side +-1 or +-2: ghost and inner cell, the
// plan normal and the column-face area.
struct OpeningCell {
  int gi, gj, i, j;
  const double *n;
  double area;  // m2
};

OpeningCell openingCell(int side, int a) {
  const int X = xnumber, Y = ynumber;
  switch (side) {
    case -1: return {X + 1, a, X, a, m_vec_x[X][a], m_ar_x[X][a][0]};
    case 1: return {1, a, 2, a, m_vec_x[1][a], m_ar_x[1][a][0]};
    case -2: return {a, Y + 1, a, Y, m_vec_y[a][Y], m_ar_y[a][Y][0]};
    default: return {a, 1, a, 2, m_vec_y[a][1], m_ar_y[a][1][0]};
  }
}

// Updated outflow opening: zero-gradient ghost values where water leaves,
// stopped elsewhere, then scaled so that the opening carries its discharge.
// The factor is taken from magnitudes, so that an opening on a low side
// (negative outgoing fluxes) keeps flowing out.
void updatedOpening(const IORecord &rec) {
  const int size = rec.side == 1 || rec.side == -1 ? ynumber : xnumber;
  if (rec.a1 < 2 || rec.a2 > size) return;  // refused by the start-up
  double s = 0.0;
  for (int a = rec.a1; a <= rec.a2; ++a) {
    const OpeningCell c = openingCell(rec.side, a);
    const double q = faceFlux(c.i, c.j, c.n, c.area);
    if (rec.side < 0 ? q > 0.0 : q < 0.0) {
      copyGhost(c.gi, c.gj, c.i, c.j);
      s += q;
    } else {
      stopGhost(c.gi, c.gj);
    }
  }
  const double r = std::fabs(rec.discharge) / (std::fabs(s) + 1e-20);
  for (int a = rec.a1; a <= rec.a2; ++a) {
    const OpeningCell c = openingCell(rec.side, a);
    scaleGhost(c.gi, c.gj, r);
  }
}

}  // namespace

void boundary2D() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  if (IONo == 0) defaultOutlet(log);
  for (int n = 1; n <= IONo; ++n) {
    const IORecord &rec = IO[n];
    if (rec.update != 1 || rec.type != 1) continue;
    if (rec.side == 1 || rec.side == -1 || rec.side == 2 || rec.side == -2) updatedOpening(rec);
  }
  std::fclose(log);
}
