// What the quasi-steady and the transient bed-change computations share at
// their start: the log and the checks of the model.
#pragma once

#include <cstdio>

// Opens "boogie" for appending; when it cannot be opened, the status line
// says so (shown) and the process ends with -3.
FILE *openSedimentLog();

// lnumber + 1 above 20 sizes ends the process (1); joint sediment sources
// with several sizes give a warning; blocked boxes on a joint grid end the
// process (1). The lines go to the open log.
void morphologyChecks(FILE *log);
