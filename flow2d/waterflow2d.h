// Face mass fluxes of the depth-averaged flow.
#pragma once

// Rebuilds flow1[i][j][0] and flow2[i][j][0] (kg/s through the whole water
// column, positive towards rising index) from the depth-averaged velocities
// and pressure with a Rhie-Chow term; boundary faces from the ghost cells,
// joints from MBFlow, zero at walls and blocked columns.
void waterflow2D();
