// Corrections of the depth-averaged SIMPLE/SIMPLEC iteration.
#pragma once

// With p' = f[i][j][0]: corrects flow1, flow2, xvel, yvel and Pres in the slot
// k = 0 (fluxes by the face coefficients of the p' equation, velocities by
// the p' gradient over the column, pressure by relaxPressure p'); keeps walls,
// joint openings and blocked columns closed; with FlagFlowDirCor 1 turns
// round the high-i flux of a column that water leaves on all four sides.
void SimpleCorrections2D();
