#include "shell/setup_thread.h"

#include "flow2d/water_solve2d.h"
#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "flow3d/water_solve.h"
#include "sediment/bed_concentration.h"
#include "sediment/bedchange.h"
#include "sediment/components.h"
#include "sediment/conc_coefficients.h"
#include "sediment/morphology.h"
#include "sediment/morphology_tsc.h"
#include "sediment/suspinit.h"
#include "store/grid_input.h"
#include "store/kread.h"
#include "store/model.h"
#include "store/result_file.h"
#include "store/time_series.h"

namespace {

// A step with its busy flag up while it runs.
template <class Step>
void flagged(std::atomic<int> &flag, Step step) {
  flag = 1;
  step();
  flag = 0;
}

// Sediment set-up: bed-slope factor, coefficients, starting field.
void sedimentSetup() {
  bedslope_corr();
  coeffe_setup();
  coeffe_setup2();
  suspinit();
}

// S: the bed-change computation (transient with FlagTSC 1, else
// quasi-steady), then the step's end rules. False when the script ends here:
// no sediment arrays, or the computation stopped on an error.
bool sedimentStep(int pass) {
  gFlagSedim = 1;
  if (FlagTSC == 1)
    morphology_tsc();
  else
    morphology();
  gFlagSedim = 0;
  if (conc == nullptr || FlagErrorBreak == 1) return false;
  if (pass == IterF2 && gFlagContour != 1) {
    gFlagContour = 1;
    graph = 'h';
    if (setupHooks.openContour) setupHooks.openContour();
  }
  return true;
}

// D: the depth-averaged flow; W: the three-dimensional flow, or the
// depth-averaged one when the model is depth-averaged (F 44 1).
void flowStep(char letter) {
  flowOutcome = {};  // the driver that runs sets it; a skipped step leaves NotRun
  gFlagFlow = 1;
  if (letter == 'D' || Flag2Dim != 0)
    WaterSolve2D();  // the drivers clear gFlagFlow themselves
  else
    WaterSolve();
  gFlagFlow = 0;
}

// One letter of the script; false when the script must end here.
bool runStep(char letter, int pass) {
  switch (letter) {
    case 'D':
    case 'W':
      flowStep(letter);
      break;
    case 'M':
      flagged(gFlagWriteR, [] { sprintflow(); });
      break;
    case 'Q':
      flagged(gFlagComp, [] { Components(); });
      break;
    case 'R':
      if (pass <= 2) flagged(gFlagRead, [] { readres(); });
      break;
    case 'V':
      if (FlagRoof != 0) initial();
      break;
    case 'X':
      ReadXCYC();
      break;
    case 'I':
      flagged(gFlagSedim, sedimentSetup);
      break;
    case 'B':
      bedchange();
      break;
    case 'S':
      return sedimentStep(pass);
    default:
      return true;  // other characters are ignored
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
