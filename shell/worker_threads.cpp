#include "shell/worker_threads.h"

#include "shell/busy_flags.h"
#include "shell/model_routines.h"
#include "shell/window_starts.h"
#include "store/model.h"

namespace {

// Runs the routine, then releases the flag (also when the routine has
// cleared it itself).
void runThenRelease(void (*routine)(), std::atomic<int> &flag) {
  if (routine != nullptr) routine();
  release(flag);
}

}  // namespace

void MBFlowThread() {
  runThenRelease(Flag2Dim != 0 ? routines.waterSolve2D : routines.waterSolve, gFlagFlow);
}

void SedimentThread() {
  {
    const auto hold = holdFlags();
    raiseHeld(gFlagSedim);
  }
  routines.bedslopeCorr();
  routines.coeffeSetup();
  show();
  routines.coeffeSetup2();
  show();
  routines.suspinit();
  show();
  if (FlagTSC == 1)
    routines.morphologyTsc();
  else
    routines.morphology();
  show();
  release(gFlagSedim);
  graph = 'h';
  // Unlike the run script: after every run, and 'h' even when the map is open.
  if (windowStarts.contour != nullptr && claim(windowGuard(gFlagContour))) windowStarts.contour();
}

void ComponentsThread() { runThenRelease(routines.components, gFlagComp); }
void ReadThread() { runThenRelease(routines.readres, gFlagRead); }
void ReadXCYCThread() { runThenRelease(routines.readXCYC, gFlagRead); }
void WriteThread() { runThenRelease(routines.writespider, gFlagWriteX); }
void WriteResThread() { runThenRelease(routines.sprintflow, gFlagWriteR); }
