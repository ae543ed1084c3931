/*
 * Turns the outcome of a flow run into a line of text, built from its numbers or, for a zero
 * central coefficient, copied from mc_message.
 */
#include "shell/flow_step_line.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "store/status.h"

std::string flowStepLine(const FlowOutcome &outcome) {
  char line[160];
  switch (outcome.end) {
    case FlowEnd::NotRun:
      return "";
    case FlowEnd::Converged:
      std::snprintf(line, sizeof line, "converged after %d iterations", outcome.iterations);
      return line;
    case FlowEnd::IterationLimit:
      // For a transient run, reaching the limit is the normal end, so no residual is given.
      if (outcome.transient)
        std::snprintf(line, sizeof line, "ran %d time steps", outcome.iterations);
      else
        std::snprintf(line, sizeof line,
                      "stopped at the iteration limit %d without convergence (largest residual "
                      "%.2e for equation %d)",
                      outcome.limit, outcome.largestResidual, outcome.residualEquation);
      return line;
    case FlowEnd::Diverged:
      return "diverged";
    case FlowEnd::Continuity:
      return "continuity failure";
    case FlowEnd::ZeroCentral: {  // the driver's "Error, wap(i,j,k) = value", without its line end
      std::string text;
      {
        // Other threads may write mc_message, so it is copied under the lock and trimmed
        // afterwards.
        const std::lock_guard<std::mutex> hold(statusLock);
        text.assign(mc_message, strnlen(mc_message, sizeof mc_message));
      }
      // If nothing but blanks is found, npos + 1 wraps to 0 and the result is empty.
      return text.substr(0, text.find_last_not_of(" \n") + 1);
    }
  }
  return "";
}
