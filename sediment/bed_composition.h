// The bed composition follows what the bed cells deposit and erode: one
// update per outer iteration of the steady sediment driver.
#pragma once

#include <cstdio>

// Updates bedgrain[1..lnumber] of every column (i 2..xnumber, j 2..ynumber)
// by method BedFlags[1] (1..6; others change nothing) with weight w and the
// residual sum R of the iteration. Needs two sizes or more. Writes its
// non-convergence lines to `log` when it is not null.
void updateBedComposition(FILE *log, double w, double R);
