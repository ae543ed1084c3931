// Inflow and outflow openings (G 7) and joint values of the solver start-up.
#pragma once

#include <cstdio>

// Ghost values of every opening, joint values in MBFlow, the continuity
// test of the given discharges and the residual norms. Ends the process
// with kExitInput when the discharges do not balance.
void setOpenings(FILE *log);
