// Point Gauss-Seidel solver of the sediment equation of size indexl, on the
// coefficients of coeffe_setup/coeffe_setup2 and the driver's source. Only
// the cells above the bed cell (k = 3..znumber) are solved; the bed cell and
// every cell outside the inner range are read as they stand.
#pragma once

// Block correction, then one forward and one backward sweep (joint grids with
// the power law: four sweeps per cell). The branch follows SedimentScheme and
// MBNo. Does nothing when conc is not allocated.
void sole_gauseid();

// Additive block correction of conc[indexl] over j-, k- and i-planes, in this
// order (power law only; nothing with SedimentScheme 1). Overwrites pt, qt.
void blockSedim();
