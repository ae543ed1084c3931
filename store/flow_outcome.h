// How the last run of a flow driver ended. Both flow drivers (WaterSolve and
// WaterSolve2D) set it at every return, the same way; the run script clears
// it before a flow step, and the headless runner reports it after the step.
#pragma once

enum class FlowEnd : int {
  NotRun,          // no flow driver ran since the last clearing
  Converged,       // the largest residual fell below 0.001
  IterationLimit,  // the outer iterations (time steps) ran to iterGlobalMax
  Diverged,        // the largest residual rose above 1e10 or is not a number
  Continuity,      // the mass imbalance failed the continuity test
  ZeroCentral,     // a central coefficient below 1e-30 (the text is in mc_message)
};

struct FlowOutcome {
  FlowEnd end = FlowEnd::NotRun;
  bool transient = false;  // TimeStep > 1e-8: each outer iteration is one time step
  int iterations = 0;      // outer iterations (time steps) this run started
  int limit = 0;           // iterGlobalMax of the run
  // The largest residual of the last inner iteration (ResMax) and the
  // equation that holds it (1 u, 2 v, 3 w, 4 pressure correction, 5 k,
  // 6 epsilon); 0 and 0 when no inner iteration ran.
  double largestResidual = 0.0;
  int residualEquation = 0;
};

inline FlowOutcome flowOutcome;

// The driver's outcome at one of its returns; `iterations` counts the outer
// iteration that ends the run.
inline void setFlowOutcome(FlowEnd end, bool transient, int iterations, int limit, double resMax,
                           int resEq) {
  flowOutcome = {end, transient, iterations, limit, resMax, resEq};
}
