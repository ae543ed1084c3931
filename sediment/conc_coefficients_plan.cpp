// coeffe_setup: plan neighbour coefficients of the sediment equation (m3/s),
// the same for every size. Power law on the volume fluxes 0.001 flow1/flow2
// with the diffusivity diff; no diffusion across the inflow, outflow and side
// faces, nor anywhere with F 7 A (FlagDiffNonVert 0). The second-order scheme
// and joint grids take the flow routines' coefficients instead.
#include <algorithm>

#include "flow3d/coeffe_flow.h"
#include "flow3d/coeffe_sou.h"
#include "sediment/conc_coefficients.h"
#include "store/model.h"

namespace {

inline double pos(double x) { return x > 0.0 ? x : 0.0; }

// Diffusive part D A(P) of a face between cells with half widths hL, hH and
// diffusivities gL, gH (m2/s), face area in m2 and volume flux F in m3/s.
inline double faceDiffusion(double hL, double hH, double gL, double gH, double area, double F) {
  const double h = hL + hH;
  const double D = (gL * hH + gH * hL) / h * area / h;
  const double P = (F < 0.0 ? -F : F) / (D + 1e-20);
  return D * powerLawA(P);
}

void iFaces() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int i = 1; i <= X; ++i) {
    const bool diffusive = FlagDiffNonVert != 0 && i != 1 && i != X;
    for (int j = 2; j <= Y; ++j) {
      const double *fl = flow1[i][j], *hL = m_dist_x[i][j], *hH = m_dist_x[i + 1][j];
      const double *gL = diff[i][j], *gH = diff[i + 1][j], *area = m_ar_x[i][j];
      double *low = aw[i][j], *high = ae[i + 1][j];
      for (int k = 2; k <= Z; ++k) {
        const double F = 0.001 * fl[k];
        const double da = diffusive ? faceDiffusion(hL[k], hH[k], gL[k], gH[k], area[k], F) : 0.0;
        low[k] = da + pos(-F);
        high[k] = da + pos(F);
      }
    }
  }
}

void jFaces() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int i = 2; i <= X; ++i)
    for (int j = 1; j <= Y; ++j) {
      const bool diffusive = FlagDiffNonVert != 0 && j != 1 && j != Y;
      const double *fl = flow2[i][j], *hL = m_dist_y[i][j], *hH = m_dist_y[i][j + 1];
      const double *gL = diff[i][j], *gH = diff[i][j + 1], *area = m_ar_y[i][j];
      double *low = an[i][j], *high = as[i][j + 1];
      for (int k = 2; k <= Z; ++k) {
        const double F = 0.001 * fl[k];
        const double da = diffusive ? faceDiffusion(hL[k], hH[k], gL[k], gH[k], area[k], F) : 0.0;
        low[k] = da + pos(-F);
        high[k] = da + pos(F);
      }
    }
}

// The flow routines' coefficients (kg/s) for the second-order scheme or a
// joint grid. They see one fixed scalar equation, so what ran before (and
// StressDiff) does not change the sediment coefficients.
bool flowRoutineCoefficients() {
  if (SedimentScheme != 1 && MBNo < 1) return false;
  const int saved = Equation;
  Equation = kSedimentFlowEquation;
  if (SedimentScheme == 1)
    coeffe_SOU();
  else
    coeffe_flow();
  Equation = saved;
  return true;
}

// A cell that lies wholly below the bed level (the mean bed level of its four
// corner nodes above the mean level of its top nodes) exchanges nothing in plan.
void cutCellsBelowBed() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *z0 = zval[i][j], *z1 = zval[i][j - 1], *z2 = zval[i - 1][j],
                   *z3 = zval[i - 1][j - 1];
      const double zb = 0.25 * (z0[0] + z1[0] + z2[0] + z3[0]);
      for (int k = 2; k <= znumber; ++k) {
        const double zk = 0.25 * (z0[k] + z1[k] + z2[k] + z3[k]);
        if (zb > zk + 1e-6) ae[i][j][k] = aw[i][j][k] = as[i][j][k] = an[i][j][k] = 0.0;
      }
    }
}

// The end faces of the flow routines' coefficients get their convective
// entries in kg/s, then every plan coefficient is scaled to m3/s. The side
// end faces (an of row 1, as of row ynumber+1) are set here too: the flow
// routines clear or keep them, and a value the plan pass left in m3/s would
// otherwise be scaled a second time.
void endFacesToVolumeFluxes() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int j = 2; j <= Y; ++j)
    for (int k = 2; k <= Z; ++k) {
      ae[X + 1][j][k] = pos(flow1[X][j][k]);
      aw[1][j][k] = pos(-flow1[1][j][k]);
    }
  for (int i = 2; i <= X; ++i)
    for (int k = 2; k <= Z; ++k) {
      an[i][1][k] = pos(-flow2[i][1][k]);
      as[i][Y + 1][k] = pos(flow2[i][Y][k]);
    }
  double ***arrays[8] = {ae, aw, as, an, aee, aww, ass, ann};
  for (double ***a : arrays) {
    if (a == nullptr) continue;
    for (int i = 1; i <= X + 1; ++i)
      for (int j = 1; j <= Y + 1; ++j) {
        double *row = a[i][j];
        for (int k = 2; k <= Z; ++k) row[k] *= 0.001;
      }
  }
}

}  // namespace

void coeffe_setup() {
  if (FlagPrint == 0) {
    setStatus(mc_program, "In coeff-generator ");
    show();
  }
  iFaces();
  jFaces();
  const bool fromFlow = flowRoutineCoefficients();
  cutCellsBelowBed();
  if (fromFlow) endFacesToVolumeFluxes();
}
