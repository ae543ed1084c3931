// Inflow and outflow openings (G 7): uniform ghost values that carry each
// opening's discharge, joint values in MBFlow, the continuity test of the
// given discharges, and then the residual norms.
#include "flow3d/openings.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "flow3d/residual_norms.h"
#include "store/model.h"

namespace {

constexpr double kRho = 1000.0;          // kg/m3: m3/s times kRho is kg/s
constexpr double kMinArea = 1e-20;       // m2; an opening with less has no face
constexpr double kContinuityTol = 1e-6;  // relative imbalance of the discharges

// Records 1..IONo, never past the end of the table.
int openingCount() {
  constexpr int slots = static_cast<int>(std::size(IO));
  return IONo < slots ? IONo : slots - 1;
}

// One face cell of an opening: its ghost cell, face area and normals.
struct FaceCell {
  int i, j, k;     // the ghost cell that takes the values
  double area;     // m2
  double n[3];     // unit normal of the face (plan faces: n[2] = 0)
  double m[2];     // plan normal of the neighbouring faces (sides +-1, +-2)
};

FaceCell faceCell(int side, int a, int b) {
  switch (side) {
    case 1:
      return {1, a, b, m_ar_x[1][a][b], {m_vec_x[1][a][0], m_vec_x[1][a][1], 0.0},
              {m_vec_y[2][a][0], m_vec_y[2][a][1]}};
    case -1:
      return {xnumber + 1, a, b, m_ar_x[xnumber][a][b],
              {m_vec_x[xnumber][a][0], m_vec_x[xnumber][a][1], 0.0},
              {m_vec_y[xnumber][a][0], m_vec_y[xnumber][a][1]}};
    case 2:
      return {a, 1, b, m_ar_y[a][1][b], {m_vec_y[a][1][0], m_vec_y[a][1][1], 0.0},
              {m_vec_x[a][2][0], m_vec_x[a][2][1]}};
    case -2:
      return {a, ynumber + 1, b, m_ar_y[a][ynumber][b],
              {m_vec_y[a][ynumber][0], m_vec_y[a][ynumber][1], 0.0},
              {m_vec_x[a][ynumber][0], m_vec_x[a][ynumber][1]}};
    case 3: {
      const double *n = m_vec_z[a][b][1];
      return {a, b, 1, m_ar_z[a][b][1], {n[0], n[1], n[2]}, {0.0, 0.0}};
    }
    default: {
      const double *n = m_vec_z[a][b][znumber];
      return {a, b, znumber + 1, m_ar_z[a][b][znumber], {n[0], n[1], n[2]}, {0.0, 0.0}};
    }
  }
}

// The face cell of a joint opening: (j, k) on the joint's grid line s.
FaceCell jointCell(int s, int j, int k) {
  return {s, j, k, m_ar_x[s][j][k], {m_vec_x[s][j][0], m_vec_x[s][j][1], 0.0},
          {m_vec_y[s][j][0], m_vec_y[s][j][1]}};
}

// Face area counted for the discharge: with a given direction (paralell 2)
// weighted by the direction's component along the face normal.
double countedArea(const IORecord &r, const FaceCell &f) {
  if (r.paralell != 2) return f.area;
  return f.area * (f.n[0] * r.dir1 + f.n[1] * r.dir2 + f.n[2] * r.dir3);
}

// Whether the record's face cells and joint lie inside the grid.
bool openingInGrid(const IORecord &r) {
  auto within = [](int lo, int hi, int size) { return lo >= 2 && hi <= size; };
  switch (r.side) {
    case 1: case -1: return within(r.a1, r.a2, ynumber) && within(r.b1, r.b2, znumber);
    case 2: case -2: return within(r.a1, r.a2, xnumber) && within(r.b1, r.b2, znumber);
    case 3: case -3: return within(r.a1, r.a2, xnumber) && within(r.b1, r.b2, ynumber);
    default: break;
  }
  const int b = r.side - 10;
  return b >= 1 && b <= MBNo && MBFlow != nullptr && MBSkjot[b] >= 1 && MBSkjot[b] <= xnumber &&
         within(r.a1, r.a2, ynumber) && within(r.b1, r.b2, znumber);
}

// The inflow direction: 0 along the face normal, 1 along the grid lines
// that meet the face, 2 the given direction (a component above 1 gives 0).
// family is 1, 2 or 3 for faces normal to i, j or k.
void direction(const IORecord &r, int family, double V, const FaceCell &f, double &u, double &v,
               double &w) {
  switch (r.paralell) {
    case 0:
      u = V * f.n[0];
      v = V * f.n[1];
      if (family == 3) w = V * f.n[2];
      break;
    case 1:
      if (family == 1) {
        u = V * f.m[1];
        v = -V * f.m[0];
      } else if (family == 2) {
        u = -V * f.m[1];
        v = V * f.m[0];
      } else {
        u = v = 0.0;
      }
      break;
    case 2:
      u = r.dir1 > 1.0 ? 0.0 : V * r.dir1;
      v = r.dir2 > 1.0 ? 0.0 : V * r.dir2;
      w = r.dir3 > 1.0 ? 0.0 : V * r.dir3;
      break;
    default:
      break;
  }
}

// Uniform values of an opening with the area sum A (m2).
struct OpeningValues {
  double V;    // velocity, m/s
  double k;    // m2/s2
  double eps;  // m2/s3
};

OpeningValues openingValues(double discharge, double A) {
  const double V = std::fabs(discharge) / A;
  const double k = 0.0025 * V * V;
  return {V, k, 0.8 * k * std::sqrt(k) / std::sqrt(std::fabs(A))};
}

// Fills the ghost cells of an opening on a grid face; returns the area sum.
double fillFace(const IORecord &r, FILE *log, int n) {
  double A = 0.0;
  for (int a = r.a1; a <= r.a2; ++a)
    for (int b = r.b1; b <= r.b2; ++b) A += countedArea(r, faceCell(r.side, a, b));
  if (std::fabs(A) < kMinArea) {
    std::fprintf(log, "Error: opening IO(%d) has no face area, not used\n", n);
    return 0.0;
  }
  const OpeningValues o = openingValues(r.discharge, A);
  const int family = std::abs(r.side);
  // Low faces point into the model along the normal: an outflow turns
  // round there, an inflow on the high faces.
  const bool flip = r.side > 0 ? r.type == 1 : r.type == 0;
  for (int a = r.a1; a <= r.a2; ++a)
    for (int b = r.b1; b <= r.b2; ++b) {
      const FaceCell f = faceCell(r.side, a, b);
      double u = xvel[f.i][f.j][f.k], v = yvel[f.i][f.j][f.k], w = zvel[f.i][f.j][f.k];
      if (family == 1) u = o.V;
      if (family == 2) v = o.V;
      if (family == 3) w = o.V;
      if (family != 3) w = 0.0;
      direction(r, family, o.V, f, u, v, w);
      if (flip) {
        u = -u;
        v = -v;
        w = -w;
      }
      xvel[f.i][f.j][f.k] = u;
      yvel[f.i][f.j][f.k] = v;
      zvel[f.i][f.j][f.k] = w;
      kinen[f.i][f.j][f.k] = o.k;
      epsilon[f.i][f.j][f.k] = o.eps;
    }
  return A;
}

// Fills MBFlow of a joint opening; returns the area sum. Entry 0 is the
// cell's share of the mass flux (kg/s); at an inflow the entries of u, v, w,
// k and epsilon carry value times flux, at an outflow they are 0.
double fillJoint(const IORecord &r, FILE *log, int n) {
  const int b = r.side - 10, s = MBSkjot[b];
  double A = 0.0;
  for (int j = r.a1; j <= r.a2; ++j)
    for (int k = r.b1; k <= r.b2; ++k) A += countedArea(r, jointCell(s, j, k));
  if (std::fabs(A) < kMinArea) {
    std::fprintf(log, "Error: opening IO(%d) has no face area, not used\n", n);
    return 0.0;
  }
  const OpeningValues o = openingValues(r.discharge, A);
  double **e[7];
  for (int q = 0; q < 7; ++q) e[q] = MBFlow[b][q];
  for (int j = r.a1; j <= r.a2; ++j)
    for (int k = r.b1; k <= r.b2; ++k) {
      const FaceCell f = jointCell(s, j, k);
      double u = o.V, v = e[2][j][k], w = 0.0;
      direction(r, 1, o.V, f, u, v, w);
      double flux = kRho * r.discharge * f.area / A;
      double ke = o.k, eps = o.eps;
      if (r.type == 0) {
        flux = -flux;
        const double by = -flux;
        u = -u * by;
        v = -v * by;
        w *= by;
        ke *= by;
        eps *= by;
      } else {
        u = v = w = ke = eps = 0.0;
      }
      e[0][j][k] = flux;
      e[1][j][k] = u;
      e[2][j][k] = v;
      e[3][j][k] = w;
      e[4][j][k] = 0.0;
      e[5][j][k] = ke;
      e[6][j][k] = eps;
    }
  return A;
}

// The depth-averaged slot k = 0 of a joint opening's values: the sums over
// its levels (assigned, so that every start-up gives the same values).
void averagedJoint(const IORecord &r) {
  const int b = r.side - 10;
  for (int e = 0; e < 7; ++e)
    for (int j = r.a1; j <= r.a2; ++j) {
      double sum = 0.0;
      for (int k = r.b1; k <= r.b2; ++k) sum += MBFlow[b][e][j][k];
      MBFlow[b][e][j][0] = sum;
    }
}

// The discharges must balance unless the free surface is transient.
void continuity(FILE *log, double &in, double &out) {
  in = out = 0.0;
  for (int n = 1; n <= openingCount(); ++n) {
    const double q = std::fabs(kRho * IO[n].discharge);
    if (IO[n].type == 1) out += q;
    else in += q;
  }
  if (FlagTFS == 1) return;
  if (std::fabs(in - out) / (in + out + 1e-6) > kContinuityTol) {
    std::fputs("Error in continuity, IO\n", log);
    std::fprintf(log, "FluxUt = %lf, FluxTot = %lf\n", in, out);
    fatal(log, kExitInput);
  }
}

// The default inlet and outlet carry no velocity when G 7 gives the openings
// and option C asks for it.
void clearDefaultOpenings(FILE *log) {
  for (int i : {1, xnumber + 1})
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) xvel[i][j][k] = yvel[i][j][k] = zvel[i][j][k] = 0.0;
  std::fputs("Default inflow and outflow set to zero\n", log);
}

}  // namespace

void setOpenings(FILE *log) {
  if (IONo <= 0) {
    if (FlagPrint == 0) std::fputs("IONo = 0\n", log);
    defaultResidualNorms(log);
    return;
  }
  if (FlagPrint == 0) std::fprintf(log, "IONo = %d\n", IONo);
  if (FlagInitialized == 0 && FlagInZero == 0) clearDefaultOpenings(log);
  double in, out;
  continuity(log, in, out);
  if (FlagPrint == 0) std::fprintf(log, "stest-01, xvel[1][2][2]=%e\n", xvel[1][2][2]);

  double momentum = 0.0;  // N
  for (int n = 1; n <= openingCount(); ++n) {
    const IORecord &r = IO[n];
    if (!openingInGrid(r)) {
      std::fprintf(log, "Error: opening IO(%d) lies outside the grid, not used\n", n);
      continue;
    }
    const double A = r.side > 10 ? fillJoint(r, log, n) : fillFace(r, log, n);
    if (r.side > 10 && Flag2Dim == 1) averagedJoint(r);
    if (A != 0.0) momentum += 500.0 * r.discharge * r.discharge / std::fabs(A);
  }
  openingResidualNorms(log, momentum, out);
}
