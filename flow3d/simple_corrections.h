// SIMPLE/SIMPLEC corrections after the pressure-correction solve.
#pragma once

// Corrects the face mass fluxes, the cell velocities and the pressure with
// the solved p' (the array `f` designates). `source` keeps the imbalance that
// pressure_correction wrote. Flux reversals of the flow-direction correction
// are logged to "boogie".
void SimpleCorrections();
