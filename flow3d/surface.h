// Steady (and quasi-steady) free-surface update.
#pragma once

// Moves the water surface towards the level the pressure at the top of every
// column asks for, relative to a fixed reference node; keeps nearly dry
// columns at a minimum depth; applies the time-series levels; recomputes the
// geometry; rescales the boundary velocities to the new face areas and
// rebuilds the boundary values and face fluxes (depth-averaged ones when
// Flag2Dim is set). Sets FlagGridChange. Appends to "boogie"; ends the process
// with -3 when the log cannot be opened.
void surface();
