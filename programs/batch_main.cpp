// torvu-batch: runs the case in the current folder without windows. It sets the
// model up as the program's set-up thread does (control file and grid,
// initial conditions, joints, geometry, start-up, time series) and then runs
// the run script of data set F 2. Steps that need the desktop application or
// computations this build does not contain are reported and skipped.
#include <cstdio>
#include <cstring>

#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "flow3d/water_solve.h"
#include "store/grid_input.h"
#include "store/kread.h"
#include "store/model.h"
#include "store/result_file.h"
#include "store/time_series.h"

namespace {

// The monitor of this runner: the status lines go to standard output.
void printItem(void *, int item, const char *text) {
  if (item == kItemMessage) std::printf("%s\n", text);
}

}  // namespace

int main() {
  SetArraysZero();
  int monitor = 0;
  hwndMess = &monitor;
  MonitorSetItemText = printItem;

  kread();
  if (FlagRoof == 0)
    initial_tunnel();
  else
    initial();
  show();
  MultiBlockInit();
  smetric();
  startup();
  gFlagInit = 1;
  if (FlagTFS > 0 && ReadTimes() != 0) {
    show();
    return 1;
  }

  for (int pass = 1; pass <= IterF2; ++pass)
    for (int n = 0; n < 10; ++n) {
      switch (run[n]) {
        case 'W':
          if (Flag2Dim != 0) {  // the depth-averaged driver is not part of this build
            std::printf("run step W of the depth-averaged model is not available in this runner\n");
            break;
          }
          gFlagFlow = 1;
          WaterSolve();
          gFlagFlow = 0;
          if (FlagErrorBreak == 1) return 2;
          break;
        case 'M':
          gFlagWriteR = 1;
          sprintflow();
          gFlagWriteR = 0;
          break;
        case 'R':
          if (pass <= 2) {
            gFlagRead = 1;
            readres();
            gFlagRead = 0;
          }
          break;
        case 'V':
          if (FlagRoof != 0) initial();
          break;
        case 'X':
          ReadXCYC();
          break;
        case 'B': case 'D': case 'I': case 'Q': case 'S':
          std::printf("run step %c is not available in this runner\n", run[n]);
          break;
        default:
          break;
      }
    }
  return 0;
}
