// The three-dimensional flow driver: SIMPLE/SIMPLEC outer and inner
// iterations over u, v, w, the pressure correction, k and epsilon.
#pragma once

// Runs the flow computation on the store; clears gFlagFlow at every exit,
// sets FlagErrorBreak on divergence, a continuity failure or a zero central
// coefficient, and says how it ended in flowOutcome (store/flow_outcome.h).
void WaterSolve();

// Outer iterations started by every run of the driver since program start;
// the result-file rhythm counts it.
inline int IterTotal;
