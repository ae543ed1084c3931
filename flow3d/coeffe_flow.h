// Power-law neighbour coefficients of a transport equation.
#pragma once

// Writes ae, aw, as, an, wab, wat (kg/s) of the inner and joint cells from the
// face fluxes and gama.
void coeffe_flow();

// Power-law factor max(0, (1 - 0.1 P)^5) + extra of a face with mass flux F
// and diffusive conductance D (P = |F/D|, capped at 20).
inline double powerLawFactor(double F, double D, double extra) {
  double P = F / (D + 1e-20);
  if (P < 0.0) P = -P;
  if (P > 20.0) P = 20.0;
  const double t = 1.0 - 0.1 * P;
  const double t2 = t * t;
  return (t > 0.0 ? t2 * t2 * t : 0.0) + extra;
}
