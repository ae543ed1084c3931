// Coefficients of the suspended-sediment equation of every size, volume
// fluxes in m3/s:
//   ap[l] c = ae c(i-1) + aw c(i+1) + as c(j-1) + an c(j+1)
//             + ab[l] c(k-1) + at[l] c(k+1) + source
// (second-order scheme: + aee, aww, ass, ann, cabb[l] c(k-2), catt[l] c(k+2)).
// The plan coefficients are the flow equations' shared arrays and hold the
// sediment values only until the next flow or component coefficient build.
#pragma once

// Plan coefficients ae, aw, as, an of cells 2..xnumber, 2..ynumber,
// 2..znumber and of the end faces (the same for every size). With
// SedimentScheme 1 they come from coeffe_SOU, with joints (MBNo >= 1) from
// coeffe_flow, scaled to m3/s.
void coeffe_setup();

// Per size the vertical coefficients at, ab (catt, cabb) with the settling
// flux, the walls, blocked boxes and columns, and the diagonal ap. Logs
// degenerate diagonals and sets FlagErrorBreak (FlagTSC 1, power law: raises
// them by 1e-5 instead). Returns with nothing changed when the log cannot be
// opened.
void coeffe_setup2();

// The equation number the flow coefficient routines see while they build the
// sediment coefficients: a scalar equation, which adds no StressDiff.
inline constexpr int kSedimentFlowEquation = 7;

// Power-law factor max(0, (1 - 0.1 P)^5) of the Peclet number P.
inline double powerLawA(double P) {
  const double t = 1.0 - 0.1 * P;
  if (t <= 0.0) return 0.0;
  const double t2 = t * t;
  return t2 * t2 * t;
}
