// Pressure force of the depth-averaged momentum equations.
#pragma once

// Subtracts the pressure force (N) from source of the inner columns (slot
// k = 0) for Equation 1 (x) or 2 (y): the pressure differences across the
// column in i and j times the x or y parts of the column-face area vectors.
// Any other Equation ends the process with -8.
void pressure_source2D();
