// Transient free surface: one time step of the water levels.
#pragma once

// Turns the net inflow of every column's top cell into a level change over
// TimeStep and shares it among the column's corner nodes (weights towards
// the downstream corners, damped at the edges and next to blocked cells, at
// least 0.02 m depth, limited slope); with FlagPresGrad 9 smooths subcritical
// parts of the surface by Manning head losses. Then sets the inlet level,
// applies the time-series levels, recomputes the geometry, rescales the
// boundary velocities and restarts the start-up, boundary values and face
// fluxes. Appends to "boogie"; empties "surflog" at Iter 1. Ends the process
// with -3 (or -4 at the reopening after the geometry) when a file cannot be
// opened.
void surface_tfs();
