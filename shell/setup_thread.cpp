#include "shell/setup_thread.h"

#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "shell/busy_flags.h"
#include "shell/model_routines.h"
#include "store/kread.h"
#include "store/model.h"
#include "store/time_series.h"

namespace {

void notAvailable(char letter) {
  if (setupHooks.notAvailable) setupHooks.notAvailable(letter);
}

// Waits while the guard refuses the step (when the caller waits at all), then
// raises and holds the step's flag, if it has one.
void claimStep(char letter, const FlagGuard &guard) {
  for (;;) {
    {
      const auto hold = holdFlags();
      if (setupHooks.waitWhileBusy == nullptr || !refused(guard)) {
        raiseFor(guard);
        return;
      }
    }
    setupHooks.waitWhileBusy(letter);
  }
}

// A step with its busy flag (or none) claimed while it runs.
template <class Step>
void claimed(char letter, const FlagGuard &guard, Step step) {
  claimStep(letter, guard);
  step();
  if (guard.raise != nullptr) release(*guard.raise);
}

// The same waits without raising a flag: the steps B, V and X raise none.
FlagGuard waitOnly(FlagGuard guard) {
  guard.raise = nullptr;
  return guard;
}

// D: the depth-averaged flow; W: the three-dimensional flow, or the
// depth-averaged one when the model is depth-averaged (F 44 1).
using Routine = void (*)();
Routine flowDriver(char letter) {
  return (letter == 'D' || Flag2Dim != 0) ? routines.waterSolve2D : routines.waterSolve;
}

// Chosen again once the step holds its flag: while it waited, an accepted
// flow command may have switched Flag2Dim.
void flowStep(char letter) {
  flowOutcome = {};  // the driver that runs sets it; a skipped step leaves NotRun
  if (flowDriver(letter) == nullptr) {
    notAvailable(letter);
    return;
  }
  claimed(letter, flowGuard(), [letter] {  // the drivers clear gFlagFlow themselves
    if (Routine solve = flowDriver(letter))
      solve();
    else
      notAvailable(letter);
  });
}

// A step of one routine, reported when this build does not hold it.
void routineStep(char letter, const FlagGuard &guard, void (*routine)()) {
  if (routine == nullptr)
    notAvailable(letter);
  else
    claimed(letter, guard, routine);
}

void sedimentSetupStep() {
  if (!routines.bedslopeCorr || !routines.coeffeSetup || !routines.coeffeSetup2 ||
      !routines.suspinit) {
    notAvailable('I');
    return;
  }
  claimed('I', sedimentGuard(), [] {
    routines.bedslopeCorr();
    routines.coeffeSetup();
    routines.coeffeSetup2();
    routines.suspinit();
  });
}

Routine bedChangeRoutine() { return FlagTSC == 1 ? routines.morphologyTsc : routines.morphology; }

// S: the bed-change computation, chosen again once the step holds its flag
// (FlagTSC may have changed while it waited); false when the script ends
// after it.
bool bedChangeStep(int pass) {
  if (bedChangeRoutine() == nullptr) {
    notAvailable('S');
    return true;
  }
  claimed('S', sedimentGuard(), [] {
    if (Routine compute = bedChangeRoutine())
      compute();
    else
      notAvailable('S');
  });
  if (conc == nullptr || FlagErrorBreak == 1) return false;
  // The contour map of the bed-level change after the last pass, unless open.
  if (pass == IterF2 && setupHooks.openContour != nullptr && claim(windowGuard(gFlagContour))) {
    graph = 'h';
    setupHooks.openContour();
  }
  return true;
}

// One letter of the script; false when the script must end here.
bool runStep(char letter, int pass) {
  switch (letter) {
    case 'D':
    case 'W':
      flowStep(letter);
      break;
    case 'M':
      routineStep(letter, writeResultGuard(), routines.sprintflow);
      break;
    case 'Q':
      routineStep(letter, componentsGuard(), routines.components);
      break;
    case 'R':
      if (pass <= 2) routineStep(letter, readResultGuard(), routines.readres);
      break;
    case 'V':
      if (FlagRoof != 0) routineStep(letter, waitOnly(flowGuard()), routines.initial);
      break;
    case 'X':
      routineStep(letter, waitOnly(readResultGuard()), routines.readXCYC);
      break;
    case 'B':
      routineStep(letter, waitOnly(sedimentGuard()), routines.bedchange);
      break;
    case 'I':
      sedimentSetupStep();
      break;
    case 'S':
      return bedChangeStep(pass);
    default:
      break;  // other characters are ignored
  }
  return true;
}

bool isStep(char c) {
  switch (c) {
    case 'B': case 'D': case 'I': case 'M': case 'Q': case 'R': case 'S': case 'V': case 'W':
    case 'X':
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetupModel(bool joinBlocks) {
  kread();
  if (FlagRoof == 0)
    initial_tunnel();
  else
    initial();
  show();
  if (joinBlocks) MultiBlockInit();
  smetric();
  startup();
  gFlagInit = 1;
}

int InitialSetup() {
  SetupModel(true);
  if (FlagTFS > 0) return ReadTimes();
  return 0;
}

void RunScript() {
  for (int pass = 1; pass <= IterF2; ++pass)
    for (int n = 0; n < 10; ++n) {
      const char letter = run[n];
      if (letter == '\0') break;  // what follows the script's end is not read
      if (!isStep(letter)) continue;
      if (setupHooks.beforeStep) setupHooks.beforeStep(letter);
      const bool goOn = runStep(letter, pass);
      if (setupHooks.afterStep) setupHooks.afterStep(letter);
      if (!goOn) return;
    }
}

int InitialThread() {
  const int code = InitialSetup();
  if (code == 0) RunScript();
  return code;
}
