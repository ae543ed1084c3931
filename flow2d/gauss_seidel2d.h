// Point Gauss-Seidel solver of the depth-averaged equations.
#pragma once

// GaussIter passes of a forward (i, j rising) and a backward sweep over the
// inner columns of f (slot k = 0) with iAp, across joints where there are
// joints; on a single block with FlagUnderflow, values below 1e-30 in
// magnitude are stored as 0.
void WaterGaussSeidel2D();
