// The F data sets of the control file (first pass of kread).
#pragma once

#include <cstdio>

#include "store/scanner.h"

namespace kreadsets {

// Reads one F data set after its key letter; refusals end the process.
void readF(Scanner &scan, FILE *log);

}  // namespace kreadsets
