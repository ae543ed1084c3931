// The one-time start-up of the program, before the results monitor and the
// main window exist: the grid sizes from "control" (or a new control file
// through the main-parameters dialog), a rectangular grid in "koordina" when
// it is missing, then the set-up thread with the shell's hooks.
#pragma once

// Runs once (FlagStart); later calls do nothing.
void oneTimeStartUp();

// The shell's hooks of the run script: a status line for a step this build
// does not hold, the wait while a user-started activity holds a conflicting
// flag, and the contour map after the last bed-change step.
void installShellHooks();
