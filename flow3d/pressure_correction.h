// Pressure-correction equation of the SIMPLE/SIMPLEC iteration.
#pragma once

// Writes the six neighbour coefficients of p' (inner cells and joint cells)
// from the face areas and the d-coefficient, and the mass imbalance (net
// inflow, kg/s) of every inner cell into `source`; in transient free-surface
// mode also the top-cell imbalance into zvel[i][j][0]. wap is left to the driver.
void pressure_correction();
