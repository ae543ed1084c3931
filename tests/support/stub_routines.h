// Test support: stub computations for the routine table of the run script and
// the worker threads. Each stub appends its letter to stubTrace, followed by
// the busy flags up while it runs, and clears its own flag at its end as the
// real routine does (the components, xcyc reader, initial conditions and
// sediment set-up leave theirs to the caller, as the real ones do).
#pragma once

#include <string>

#include "shell/model_routines.h"

// "W(f) M(w) S(s)": letters of the stubs in the order they ran.
inline std::string stubTrace;

// The busy flags up now, by letter: f flow, s sediment, c components, r read,
// w write result, x write xcyc.
std::string flagsUp();

// W waterSolve, D waterSolve2D, M sprintflow, R readres, X readXCYC, x
// writespider, V initial, Q components, 1 2 3 4 the sediment set-up in order,
// S morphology, T morphologyTsc, B bedchange.
ModelRoutines stubRoutines();

// Appends the letter and the flags up to stubTrace.
void noteStub(char letter);
