// Ghost values of the depth-averaged flow at the outflow boundaries.
#pragma once

// Sets xvel, yvel, kinen, epsilon of the outflow ghost cells in the slot
// k = 0: the default outlet (no IO records) from the last inner cells where
// water leaves, scaled to the inflow unless FlagTFS is 1; updated outflow
// openings scaled to their discharge. Ends the process with 1 when nothing
// leaves the default outlet and with -3 when "boogie" cannot be opened.
void boundary2D();
