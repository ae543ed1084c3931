// Pressure force of the momentum equations.
#pragma once

// Adds the pressure force of every inner cell to `source` of the current
// momentum equation (Equation 1 u, 2 v, 3 w), in the variant that MBNo and
// FlagPresGrad select. Another Equation ends the process. Returns 0.
int pressure_source();
