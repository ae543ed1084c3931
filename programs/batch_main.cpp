// torvu-batch: runs the case in the current folder without windows, through
// the same set-up thread routine as the desktop program: control file and
// grid, initial conditions, joints, geometry, start-up, time series, then the
// run script of data set F 2. Steps whose computation this build does not
// hold are reported and skipped.
#include <cstdio>

#include "shell/setup_thread.h"
#include "store/model.h"

namespace {

// The monitor of this runner: the status lines go to standard output.
void printItem(void *, int item, const char *text) {
  if (item == kItemMessage) std::printf("%s\n", text);
}

void reportNotAvailable(char letter) {
  std::printf("run step %c is not available in this runner\n", letter);
}

bool flowFailed = false;

void noteStep(char letter) {
  if ((letter == 'W' || letter == 'D') && FlagErrorBreak == 1) flowFailed = true;
}

}  // namespace

int main() {
  SetArraysZero();
  int monitor = 0;
  hwndMess = &monitor;
  MonitorSetItemText = printItem;
  setupHooks.notAvailable = reportNotAvailable;
  setupHooks.afterStep = noteStep;

  if (InitialSetup() != 0) {
    show();
    return 1;
  }
  RunScript();
  return flowFailed ? 2 : 0;
}
