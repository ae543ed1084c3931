// The suspended-sediment equations of one time step of the transient
// sediment computation: the storage term V/TimeStep on the coefficients of
// coeffe_setup2, the cap of the bed concentrations, and the inner
// iterations that solve every size and set the bed cells from the bed
// material the active layer holds.
#pragma once

// ap[l] += V/TimeStep in every inner cell (V the cell volume, m3).
void addStorageTerm();

// Bed concentrations conc[l][i][j][0] above 0.5 become 0.5, each with a
// warning line in "boogie".
void capBedConcentrations();

// iter_morph inner iterations; each solves every size on the storage source
// V/TimeStep conc_old and the joint sources, then sets the bed cells.
// `clipBound` is the bound of the second-order scheme (SedimentScheme 1):
// the largest inlet concentration met so far in the call, of any size.
void innerIterations(double &clipBound);
