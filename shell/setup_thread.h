// The set-up thread: reads and sets up the model, then runs the run script
// of data set F 2. The desktop shell runs it on a worker thread at start;
// torvu-batch runs the same routine on its main thread. The steps call the
// computations through the routine table (shell/model_routines.h) and claim
// their busy flags by the main menu's rules (shell/busy_flags.h).
#pragma once

// What the caller adds to the set-up: the desktop shell opens the contour
// map after the last pass's S and waits for conflicting user activities;
// the headless runner reports the steps. Unset hooks do nothing.
struct SetupHooks {
  // A run-script letter whose computation this build does not hold.
  void (*notAvailable)(char letter) = nullptr;
  // Called before a step runs.
  void (*beforeStep)(char letter) = nullptr;
  // Called after a step ran. After D and W, flowOutcome (store/flow_outcome.h)
  // says how the flow driver ended, or NotRun when the step was skipped.
  void (*afterStep)(char letter) = nullptr;
  // A step finds its busy flag, or one that refuses it by the command table,
  // set by an activity the user started: called (the shell sleeps a little)
  // before the step looks again. Unset: the step runs at once.
  void (*waitWhileBusy)(char letter) = nullptr;
  // Opens the contour-map window (queued to the window thread); its window
  // clears gFlagContour when it closes. Unset: no window opens.
  void (*openContour)() = nullptr;
};
inline SetupHooks setupHooks;

// The model set up from "control" and the grid files: kread, the initial
// conditions, show, the multi-block maps (only with joinBlocks: the grid
// editor's re-setup keeps those of the first set-up), smetric, startup,
// gFlagInit 1.
void SetupModel(bool joinBlocks);

// Steps 1 to 6 of the set-up: kread, the initial conditions, show,
// MultiBlockInit, smetric, startup, gFlagInit 1, and "timei" when FlagTFS
// is above 0. Returns 0, or the non-zero code of ReadTimes (the run script
// must then not run).
int InitialSetup();

// The run script: run[0..9] over IterF2 passes. Ends early after a step S
// without sediment arrays or with FlagErrorBreak set.
void RunScript();

// The whole set-up thread: InitialSetup, then RunScript when it succeeded.
// Returns the result of InitialSetup.
int InitialThread();
