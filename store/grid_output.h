// Writers of the grid files: the exchange files "koosurf" and "xcyc", and the
// grid as "koordina.new".
#pragma once

// Writes "koosurf" and "xcyc" (grid, solver settings and inflow profile);
// clears gFlagWriteX when it returns.
void writespider();

// Writes "koordina.new" and, with the transient free surface, "koosurf".
void writekoor();
