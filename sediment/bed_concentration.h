// Equilibrium concentration at the bed: the bed-slope factor on the critical
// shear and the bed concentration conc[l][i][j][0] of every size and column
// (i = 1..xnumber+1, j = 2..ynumber) by the formula SedimentFormula names.
#pragma once

// bedslope_correction[i][j] = cos(alpha) sqrt(1 - r^2), r = min(tan(alpha) /
// tan(0.942), 0.9), alpha the bed slope angle; 1 on the two end columns.
void bedslope_corr();

// Letter R: van Rijn's reference concentration at the bed-cell level, limited
// to MaxBedConc. Writes no log.
void concRijn();

// Letters E, A, S, Y, M, I: a transport capacity turned into a bed
// concentration through the depth integral of a log-law velocity times a
// Rouse profile. Logs to "boogie"; ends the process (code 1) for I when the
// bed-layer flux vanishes. Another letter leaves conc[l][i][j][0] unchanged.
void concEngelund();

// The bed concentration of the letter in force: concRijn for R, concEngelund
// for the others.
void bedConcentration();
