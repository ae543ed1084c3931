// Residual norms NormResidual[1..7] set by the solver start-up.
#pragma once

#include <cstdio>

// Norms of the default openings from the inflow (and, with a transient free
// surface, the outflow) ghost values. Ends the process with kExitLimits when
// the mean k or epsilon of the inlet is too small to scale by.
void defaultResidualNorms(FILE *log);

// Norms from the openings' momentum sum (N) and outflow mass flux (kg/s).
void openingResidualNorms(FILE *log, double momentum, double outflux);
