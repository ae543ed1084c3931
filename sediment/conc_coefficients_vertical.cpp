// coeffe_setup2: vertical coefficients and diagonal of the sediment equation
// of every size. The net vertical volume flux through the top face of cell k
// is F = 0.001 flow3 - w armap (positive upwards): the fall velocity w adds
// a downward flux through every horizontal face. Power law by default, second
// order with SedimentScheme 1.
#include <cstdio>

#include "flow3d/blocked_boxes.h"
#include "sediment/conc_coefficients.h"
#include "sediment/sediment_constants.h"
#include "store/model.h"

namespace {

inline double pos(double x) { return x > 0.0 ? x : 0.0; }
inline double mag(double x) { return x < 0.0 ? -x : x; }

// Vertical conductance of the face between cells k and k+1 of a column with
// half heights h and diffusivities g, plan area A (m3/s).
inline double verticalConductance(const double *h, const double *g, int k, double A) {
  const double s = h[k] + h[k + 1];
  return (g[k] * h[k + 1] + g[k + 1] * h[k]) / s * A / s;
}

// --- power law -----------------------------------------------------------

void powerLawFaces(int l) {
  const double w = fallvelo[l];
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double A = m_armap[i][j];
      const double *h = m_dist_z[i][j], *g = diff[i][j], *fl = flow3[i][j];
      double *t = at[l][i][j], *b = ab[l][i][j];
      for (int k = 2; k <= Z; ++k) {
        const double F = 0.001 * fl[k] - w * A;
        double da = 0.0;  // no diffusion through the water surface
        if (k < Z) {
          const double D = verticalConductance(h, g, k, A);
          da = D * powerLawA(mag(F) / (D + 1e-30));
        }
        t[k] = da + pos(-F);
        b[k + 1] = da + pos(F);
      }
      b[2] = 0.0;      // no link below the bed cell
      b[Z + 1] = 0.0;
    }
}

// Walls cut the faces they lie on; settling stops on an obstacle top (the
// cell loses w A as its net outflow) and under a roof.
void powerLawWalls() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        const int wi = WallI[i][j][k], wj = WallJ[i][j][k], wk = WallK[i][j][k];
        if (wi == 1) ae[i][j][k] = aw[i - 1][j][k] = 0.0;
        if (wi == -1) aw[i][j][k] = ae[i + 1][j][k] = 0.0;
        if (wj == 1) as[i][j][k] = an[i][j - 1][k] = 0.0;
        if (wj == -1) an[i][j][k] = as[i][j + 1][k] = 0.0;
        if (wk == 0) continue;
        for (int l = 1; l <= lnumber; ++l) {
          const double wA = fallvelo[l] * m_armap[i][j];
          if (wk == 1) {
            ab[l][i][j][k] = at[l][i][j][k - 1] = 0.0;
            if (k != 2) ap[l][i][j][k] = -wA;
          } else if (wk == -1) {
            at[l][i][j][k] = ab[l][i][j][k + 1] = 0.0;
            if (k != 2) ap[l][i][j][k] = wA;
          }
        }
      }
}

void blockedCells() {
  forEachBlockedCell([](int i, int j, int k) {
    for (int l = 1; l <= lnumber; ++l) ap[l][i][j][k] += kInactiveAp;
  });
  if (FlagTSC == 0) return;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (kblok[i][j] == 0)
        for (int l = 1; l <= lnumber; ++l)
          for (int k = 2; k <= znumber; ++k) ap[l][i][j][k] += kInactiveAp;
}

void logCoefficients(FILE *log, int l, int i, int j, int k) {
  std::fprintf(log, "Coeffs: %g %g %g %g %g %g\n", ae[i][j][k], aw[i][j][k], as[i][j][k],
               an[i][j][k], at[l][i][j][k], ab[l][i][j][k]);
  setStatus(mc_message, "Error in coeff. gen.");
}

void powerLawDiagonal(FILE *log) {
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        const bool joint = Pi1MultiBlock[i][j][0] != 0;
        for (int k = 2; k <= znumber; ++k) {
          double S = an[i][j][k] + as[i][j][k] + ae[i][j][k] + aw[i][j][k] + at[l][i][j][k] +
                     ab[l][i][j][k];
          if (OBlok[i][j][k] == 0) S = kBlockedDiagonal;
          if (S < 1e-8 && !joint) {
            std::fprintf(log, "In coef2, Error, ap(%d,%d,%d,%d) = %g\n", l, i, j, k, S);
            logCoefficients(log, l, i, j, k);
            if (FlagTSC == 1)
              S += 1e-5;
            else
              FlagErrorBreak = 1;
          }
          ap[l][i][j][k] += S;
        }
      }
}

void powerLaw(FILE *log) {
  for (int l = 1; l <= lnumber; ++l) powerLawFaces(l);
  powerLawWalls();
  blockedCells();
  powerLawDiagonal(log);
}

// --- second order --------------------------------------------------------

// The bed cell is a boundary value: its plan second neighbours fold into the
// first ones.
void foldBedCells() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      ae[i][j][2] += aee[i][j][2];
      aw[i][j][2] += aww[i][j][2];
      as[i][j][2] += ass[i][j][2];
      an[i][j][2] += ann[i][j][2];
      aee[i][j][2] = aww[i][j][2] = ass[i][j][2] = ann[i][j][2] = 0.0;
    }
}

void clearVertical(int l) {
  double ****arrays[4] = {at, ab, catt, cabb};
  for (double ****a : arrays)
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        double *row = a[l][i][j];
        for (int k = 0; k <= znumber + 1; ++k) row[k] = 0.0;
      }
}

// Faces k = 2..znumber-1 of one column: the face value is extrapolated from
// the two upstream cells, first order at the faces next to the bed cell and
// the surface cell; the second-upstream part of the outflow moves to the
// opposite neighbour of the losing cell.
void secondOrderColumn(int l, int i, int j) {
  const int Z = znumber;
  const double A = m_armap[i][j], w = fallvelo[l];
  const double *h = m_dist_z[i][j], *g = diff[i][j], *fl = flow3[i][j];
  double *t = at[l][i][j], *b = ab[l][i][j], *tt = catt[l][i][j], *bb = cabb[l][i][j];
  for (int k = 2; k <= Z - 1; ++k) {
    const double F = 0.001 * fl[k] - w * A;
    const double Dc = verticalConductance(h, g, k, A);
    const double D = Dc * powerLawA(mag(F) / (Dc + 1e-30));
    if (F > 0.0) {
      if (k == 2) {
        b[k + 1] += F + D;
      } else {
        const double r = (2.0 * h[k] + h[k - 1]) / (h[k - 1] + h[k]);
        b[k + 1] += r * F + D;
        bb[k + 1] = -(r - 1.0) * F;
        b[k] += (r - 1.0) * F;
      }
      t[k] += D;
    } else if (k == Z - 1) {
      b[k + 1] += D;
      t[k] += D - F;
    } else {
      const double r = (2.0 * h[k + 1] + h[k + 2]) / (h[k + 2] + h[k + 1]);
      t[k] += D - r * F;
      tt[k] = (r - 1.0) * F;
      t[k + 1] -= (r - 1.0) * F;
      b[k + 1] += D;
    }
  }
  // The bed cell links upwards only; the settling out of the surface cell
  // counts in its diagonal (at[znumber] is cleared after the diagonal).
  t[2] += tt[2];
  tt[2] = b[2] = bb[2] = 0.0;
  t[Z] = mag(w * A);
  tt[Z] = 0.0;
}

void secondOrderDiagonal(FILE *log, int l) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const bool joint = Pi1MultiBlock[i][j][0] != 0;
      for (int k = 2; k <= znumber; ++k) {
        double S = an[i][j][k] + as[i][j][k] + ae[i][j][k] + aw[i][j][k] + at[l][i][j][k] +
                   ab[l][i][j][k] + ann[i][j][k] + ass[i][j][k] + aee[i][j][k] + aww[i][j][k] +
                   catt[l][i][j][k] + cabb[l][i][j][k];
        if (OBlok[i][j][k] == 0) S = kBlockedDiagonal;
        if (S < 1e-8 && !joint) {
          std::fprintf(log, "In cofe2: Error, ap(%d,%d,%d,%d) = %g\n", l, i, j, k, S);
          FlagErrorBreak = 1;
          logCoefficients(log, l, i, j, k);
        }
        ap[l][i][j][k] += S;
      }
      at[l][i][j][znumber] = 0.0;
    }
}

void secondOrder(FILE *log) {
  foldBedCells();
  for (int l = 1; l <= lnumber; ++l) {
    clearVertical(l);
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) secondOrderColumn(l, i, j);
    secondOrderDiagonal(log, l);
  }
}

}  // namespace

void coeffe_setup2() {
  if (SedimentScheme == 1 && (catt == nullptr || cabb == nullptr || aee == nullptr ||
                              aww == nullptr || ass == nullptr || ann == nullptr))
    fatalNoLog("coeffe_setup2: second-order arrays not allocated", kExitFile);
  FILE *log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie' ");
    return;
  }
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) ap[l][i][j][k] = 0.0;
  if (Flag2Dim == 1)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 1; k <= znumber; ++k) flow3[i][j][k] = 0.0;
  if (debugging != 'E') {
    setStatus(mc_message, "In coeffe_setup2");
    show();
  }
  if (SedimentScheme == 1)
    secondOrder(log);
  else
    powerLaw(log);
  std::fclose(log);
}
