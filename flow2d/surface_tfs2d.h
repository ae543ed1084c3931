// Transient free surface of the depth-averaged model: one time step.
#pragma once

// Turns the net inflow of every column into a level change over TimeStep,
// shares it among the column's four corner nodes (weights towards the
// downstream corners, doubled at the edges and next to blocked columns, at
// least 0.02 m depth) and stretches their vertical grid lines; imposes the
// levels of "timei", recomputes the geometry, rescales the inflow and outflow
// velocities, refreshes the three-dimensional ghost values and fluxes, sets
// Pres[..][0] hydrostatic and writes the levels along the two centre lines
// to "surflog" (emptied at Iter 1). Ends the process with -3 (-4 at the
// reopening after the geometry) when "boogie" or "surflog" cannot be opened.
void surface_tfs2D();
