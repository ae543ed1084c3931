// The depth-averaged flow driver: SIMPLE/SIMPLEC outer and inner iterations
// over u, v, the pressure correction, k and epsilon on the slot k = 0, with
// the three-dimensional field rebuilt after every outer iteration.
#pragma once

// Runs the depth-averaged computation on the store; clears gFlagFlow at every
// exit, sets FlagErrorBreak on divergence, a continuity failure or a zero
// central coefficient, and says how it ended in flowOutcome
// (store/flow_outcome.h).
void WaterSolve2D();

// Outer iterations of the depth-averaged driver since program start; paces
// the result files of the free-surface modes.
inline int IterTotal2D;
