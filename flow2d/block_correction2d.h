// Additive block correction of the depth-averaged equations.
#pragma once

// Adds one correction per cross-section i = 2..xnumber to f[i][j][0] of every
// row j = 2..ynumber (blocked columns included): the correction that balances
// the summed equations of the cross-sections' active columns (wap < 1e15; no
// column takes part for epsilon). Uses pt and qt.
void BlockCorrection2D();
