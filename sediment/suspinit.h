// Starting field of every sediment size before the first sediment run.
#pragma once

// Inflow bed shear, bed concentrations, inflow bed composition, Rouse
// profiles from the bed-cell centre, scaling to the prescribed loads, the
// sum, the point source, "conres.pre" where present, and the Shields
// initialisation of the bed (BedFlags[0] 1). Logs to "boogie"; ends the
// process when the log cannot be opened (-3) or the formula letter is
// unknown (1); returns early on a size without diameter.
void suspinit();
