// Start fields of the solver start-up: the first flow field, the start
// pressure and the optional inflow file. Each step works on the store; the
// ones that log write to the log the start-up holds open.
#pragma once

#include <cstdio>

class Scanner;

// k and epsilon over the inflow face i = 1 from the Manning shear of the
// first cross-section: k falls linearly to half at the surface, the eddy
// viscosity rises from its near-bed value to the mean at 0.3 of the depth.
void inflowTurbulence();

// Copies the inflow k and epsilon into every cross-section; v = w = 0.
void spreadTurbulence();

// Zero values below the bed and in the side ghost cells; k = 0 and
// epsilon = 1e-4 above the top cell.
void ghostStartValues();

// invAP = 0; Pres = 0, or hydrostatic for the transient free-surface modes.
void startPressure();

// Start guess of a model with one multi-block joint.
void singleJointGuess();

// Inflow ghost velocities from "innflow" (optional).
void readInflowFile(FILE *log);

// Velocities of the initial-value boxes (G 8), clipped to the grid.
void initialValueBoxes();

// Pressure from the top levels against one fixed top node (InitPres > 0.001).
void surfaceStartPressure();

// Depth means (and column totals of the fluxes) in the k = 0 slots.
void depthAveragedSlots();

// Skips white space as the closing line end of a scanf format does; the
// characters skipped do not count against the scan budget.
void skipWhiteSpace(Scanner &scan);
