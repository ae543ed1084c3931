// boundary: ghost values at the outflow and above the free surface.
// Volume fluxes here are m3/s: face area times (cell velocity . unit normal);
// normals point towards rising index, so water leaves a high-index face where
// the flux is positive and a low-index face where it is negative.
#include "flow3d/boundary.h"

#include <cmath>

#include "store/model.h"

namespace {

// Default outlet (no IO records): zero-gradient ghost values where water
// leaves, zero velocity where it would enter, and (steady surface) the
// outflow scaled to the inflow.
void defaultOutlet(FILE *log) {
  const int X = xnumber;
  double qIn = 0.0, qOut = 0.0;
  for (int j = 2; j <= ynumber; ++j) {
    const double *nIn = m_vec_x[1][j];
    const double *nOut = m_vec_x[X][j];
    for (int k = 2; k <= znumber; ++k) {
      qIn += m_ar_x[1][j][k] * (xvel[1][j][k] * nIn[0] + yvel[1][j][k] * nIn[1]);
      const double q = m_ar_x[X][j][k] * (xvel[X][j][k] * nOut[0] + yvel[X][j][k] * nOut[1]);
      if (q <= 0.0) {
        xvel[X + 1][j][k] = 0.0;
        yvel[X + 1][j][k] = 0.0;
      } else {
        xvel[X + 1][j][k] = xvel[X][j][k];
        yvel[X + 1][j][k] = yvel[X][j][k];
        kinen[X + 1][j][k] = kinen[X][j][k];
        epsilon[X + 1][j][k] = epsilon[X][j][k];
        zvel[X + 1][j][k] = 0.5 * (zvel[X + 1][j][k] + zvel[X][j][k]);
        qOut += q;
      }
    }
  }

  if (qOut < 1e-20) zeroOutflowStop(log);

  if (FlagTFS == 1) return;  // transient surface: extrapolated, not scaled
  const double r = qIn / (qOut + 1e-30);
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      xvel[X + 1][j][k] *= r;
      yvel[X + 1][j][k] *= r;
    }
  if (std::fabs(r - 1.0) > 0.1) {
    std::fprintf(log, "Utvel:%lf %lf\n", xvel[X + 1][3][3], yvel[X + 1][3][3]);
    std::fprintf(log, "FluxUt:%lf FluxInn:%lf \n", qOut, qIn);
  }
}

// Free surface: the ghost cell above the top cell takes its velocity and
// epsilon, k = 0, and (steady surface) a vertical velocity that makes the
// ghost velocity parallel to the surface face.
void surfaceTop() {
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double u = xvel[i][j][Z], v = yvel[i][j][Z];
      xvel[i][j][Z + 1] = u;
      yvel[i][j][Z + 1] = v;
      epsilon[i][j][Z + 1] = epsilon[i][j][Z];
      kinen[i][j][Z + 1] = 0.0;
      if (FlagTFS != 1) {
        const double *n = m_vec_z[i][j][Z];
        zvel[i][j][Z + 1] = -(u * n[0] + v * n[1]) / n[2];
      }
    }
}

// One face cell of an opening: ghost and inner cell, face area and normal.
struct OpeningCell {
  int gi, gj, gk;      // ghost cell
  int ii, ij, ik;      // inner cell
  double area;         // m2
  const double *n;     // unit normal, 2 components on sides 1, 2, 3 of them on side 3
};

OpeningCell openingCell(int side, int a, int b) {
  const int X = xnumber, Y = ynumber, Z = znumber;
  switch (side) {
    case -1: return {X + 1, a, b, X, a, b, m_ar_x[X][a][b], m_vec_x[X][a]};
    case 1: return {1, a, b, 2, a, b, m_ar_x[1][a][b], m_vec_x[1][a]};
    case -2: return {a, Y + 1, b, a, Y, b, m_ar_y[a][Y][b], m_vec_y[a][Y]};
    case 2: return {a, 1, b, a, 2, b, m_ar_y[a][1][b], m_vec_y[a][1]};
    case -3: return {a, b, Z + 1, a, b, Z, m_ar_z[a][b][Z], m_vec_z[a][b][Z]};
    default: return {a, b, 1, a, b, 2, m_ar_z[a][b][1], m_vec_z[a][b][1]};
  }
}

// Updated outflow opening: zero-gradient ghost values where water leaves,
// zero velocity elsewhere, then the ghost velocities scaled so that the
// opening carries its discharge. The factor is taken from magnitudes, so an
// opening on a low side (negative fluxes) keeps flowing out.
void updatedOpening(const IORecord &rec) {
  const int side = rec.side;
  const bool vertical = side == 3 || side == -3;
  double s = 0.0;
  for (int a = rec.a1; a <= rec.a2; ++a)
    for (int b = rec.b1; b <= rec.b2; ++b) {
      const OpeningCell c = openingCell(side, a, b);
      const double u = xvel[c.ii][c.ij][c.ik], v = yvel[c.ii][c.ij][c.ik];
      double vn = u * c.n[0] + v * c.n[1];
      if (vertical) vn += zvel[c.ii][c.ij][c.ik] * c.n[2];
      const double q = c.area * vn;
      const bool leaves = side < 0 ? q > 0.0 : q < 0.0;
      if (leaves) {
        xvel[c.gi][c.gj][c.gk] = u;
        yvel[c.gi][c.gj][c.gk] = v;
        zvel[c.gi][c.gj][c.gk] = zvel[c.ii][c.ij][c.ik];
        kinen[c.gi][c.gj][c.gk] = kinen[c.ii][c.ij][c.ik];
        epsilon[c.gi][c.gj][c.gk] = epsilon[c.ii][c.ij][c.ik];
        s += q;
      } else {
        xvel[c.gi][c.gj][c.gk] = 0.0;
        yvel[c.gi][c.gj][c.gk] = 0.0;
        if (vertical) zvel[c.gi][c.gj][c.gk] = 0.0;
      }
    }
  const double r = std::fabs(rec.discharge) / (std::fabs(s) + 1e-20);
  for (int a = rec.a1; a <= rec.a2; ++a)
    for (int b = rec.b1; b <= rec.b2; ++b) {
      const OpeningCell c = openingCell(side, a, b);
      xvel[c.gi][c.gj][c.gk] *= r;
      yvel[c.gi][c.gj][c.gk] *= r;
      if (vertical) zvel[c.gi][c.gj][c.gk] *= r;
    }
}

}  // namespace

void zeroOutflowStop(FILE *log) {
  const int X = xnumber;
  std::fputs("sbound: Error, zero flux out !\n", log);
  std::fputs("This error may be corrected with the use of G 7 data sets\n", log);
  std::fprintf(log, "A,vec(xnu,2,2)= %e %e %e\n", m_ar_x[X][2][2], m_vec_x[X][2][0],
               m_vec_x[X][2][1]);
  std::fprintf(log, "Velocity-out:%lf %lf\n", xvel[X + 1][3][3], yvel[X + 1][3][3]);
  fatal(log, kExitInput);
}

void boundary() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);

  if (IONo == 0) defaultOutlet(log);
  if (FlagRoof == 1) surfaceTop();
  for (int n = 1; n <= IONo; ++n) {
    const IORecord &rec = IO[n];
    if (rec.update != 1 || rec.type != 1) continue;
    if (rec.side == 0 || rec.side < -3 || rec.side > 3) continue;  // joints: not here
    updatedOpening(rec);
  }
  std::fclose(log);
}
