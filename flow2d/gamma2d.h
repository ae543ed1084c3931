// Effective viscosity of the depth-averaged equations.
#pragma once

// Writes gama (kg/(m s)) and diff (0.001 gama / Schmidt, m2/s) in the slot
// k = 0 of columns 1..xnumber+1, 1..ynumber+1 for the current Equation:
// molecular plus ArtEddyVisc, with the k-epsilon part (models 0 and 1) and
// the bed-generated part 110 h u* (models 0, 1 and 7).
void GammaCalc2D();
