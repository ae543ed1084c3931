// Point Gauss-Seidel solver of the 7-point system of the current equation.
#pragma once

// GaussIter passes of a forward and a backward sweep over the inner cells,
// updating the field `f` in place. Needs iAp = 1/wap on the inner cells.
// Returns 0; callers ignore it.
int WaterGaussSeidel();
