/*
 * Checks the status text that flowStepLine makes of each way a flow step can end.
 */
#include "shell/flow_step_line.h"

#include <gtest/gtest.h>

#include "store/status.h"

namespace {

TEST(FlowStepLine, SaysHowTheFlowStepEnded) {
  // Only the ZeroCentral row shows this text, less its trailing newline.
  setStatus(mc_message, "Error, wap(%d,%d,%d) = %e\n", 3, 4, 5, 0.0);
  struct Case {
    FlowOutcome outcome;
    const char *line;
  };
  // The second member marks a time-stepped run, for which reaching the limit is the normal end.
  const Case cases[] = {
      {{FlowEnd::NotRun}, ""},
      {{FlowEnd::Converged, false, 620, 3000, 9.9e-4, 5}, "converged after 620 iterations"},
      {{FlowEnd::Converged, true, 40, 120, 9.9e-4, 3}, "converged after 40 iterations"},
      {{FlowEnd::IterationLimit, false, 3000, 3000, 1.7, 4},
       "stopped at the iteration limit 3000 without convergence (largest residual 1.70e+00 for "
       "equation 4)"},
      {{FlowEnd::IterationLimit, true, 120, 120, 0.44, 3}, "ran 120 time steps"},
      {{FlowEnd::Diverged, false, 12, 300, 2e10, 1}, "diverged"},
      {{FlowEnd::Continuity, false, 2, 50, 0.5, 4}, "continuity failure"},
      {{FlowEnd::ZeroCentral, false, 1, 50, 0.0, 0}, "Error, wap(3,4,5) = 0.000000e+00"},
  };
  for (const Case &c : cases) EXPECT_EQ(flowStepLine(c.outcome), c.line);
}

}  // namespace
