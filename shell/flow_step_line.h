// The one line that says how a flow step of the run script ended.
#pragma once

#include <string>

#include "store/flow_outcome.h"

// "converged after N iterations", "stopped at the iteration limit N without
// convergence (largest residual R for equation E)" (steady runs), "ran N time
// steps" (transient runs to their end), "diverged", "continuity failure", or
// the driver's message of a zero central coefficient; empty when no flow
// driver ran.
std::string flowStepLine(const FlowOutcome &outcome);
