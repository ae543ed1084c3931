// Ghost values at the outflow and at the free surface.
#pragma once

#include <cstdio>

// Brings the outlet ghost cells (default outlet or updated outflow openings)
// and the ghost cells above a free surface into line with the inner field.
// Ends the process with -3 when "boogie" cannot be opened and with 1 when no
// water leaves the default outlet.
void boundary();

// Ends the run when no water leaves the default outlet: appends the four
// lines of the error to the log (with the face and ghost values of the
// three-dimensional slots) and ends the process with kExitInput.
[[noreturn]] void zeroOutflowStop(FILE *log);
