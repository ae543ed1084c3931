// Quasi-steady bed-change step on the frozen flow.
#pragma once

// The steady sediment computation, the deposition rate of every bed cell,
// a time step within which no column changes by more than MaxBedChange of
// half its water depth, the filling acceleration and smoothing options of
// F 23 and F 28, and bedlevchange[0] (m) for bedchange. Writes "conres" and
// "fracres" and a summary to "boogie". Moves no node.
void morphology();
