// The sediment balance of one size on the frozen flow: fluxes through the
// four sides of the grid, what the bed cells trap, and the cell continuity.
#pragma once

#include <cstdio>

struct SizeBalance {
  double I1, I2, J1, J2;  // kg/s through the faces i = 1, xnumber, j = 1, ynumber
  double trapped;         // kg/s deposited in the active bed cells
  double resid;           // |I1 - I2 - J2 + J1 - trapped| / incoming
  bool counts;            // something comes in (incoming above 1e-30)
};

// The balance of size l (sources as the last solve left them in `source`).
SizeBalance sizeBalance(int l);

// Checks every cell above the bed of size l for continuity of the sediment
// flux; logs the cells and the global defect as the report asks.
void cellContinuity(FILE *log, int l, const SizeBalance &b);
