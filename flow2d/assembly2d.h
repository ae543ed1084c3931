// Assembly terms and column operations of the depth-averaged driver, all on
// the slot k = 0.
#pragma once

// wap and source set to 0 on every column, ghosts included.
void clearColumnEquation();

// Joint openings of the current Equation: MBFlow values as sources, outflow
// as a central term.
void addJointTerms2D();

// Implicit time term 1000 V / TimeStep with the previous field phiOld (none
// when it does not exist).
void addTransientTerm2D(double ***phiOld);

// Drag of deposits that bury a column above its lowest grid level (the
// transient sediment computation), with the mean of the previous and the
// current velocity; without a previous field the current one stands for it.
void addBuriedBedDrag(double ***vel, double ***velOld);

// Surface-slope force of the transient free surface on the momentum equations.
void addSurfaceSlope();

// Adds the neighbour sum to wap, under-relaxes by r and adds the implicit
// relaxation source.
void relaxColumns(double ***phi, double r);

// Central-coefficient check of the u equation and the d-coefficients invAP,
// invFlow and invAPC. False after "Error, wap(%d,%d) = %e" (logged, in
// mc_message, FlagErrorBreak set, show).
bool setFlowCoefficients2D();

// Blocked boxes: wap += 1e30 in their columns; phi = 0 there after a solve.
void blockBoxColumns();
void zeroBoxColumns(double ***phi);

// iAp = 1/wap on the inner columns.
void setInverseCentral2D();

// Every value of phi at k = 0 (columns 0..xnumber+1, 0..ynumber+1) not above
// floor raised to it.
void floorColumns(double ***phi, double floor);

// Sum of source over the inner columns (cont), its largest magnitude (defMax)
// and the first column holding it (iD, jD; left as they are when none).
void columnImbalance(double &cont, double &defMax, int &iD, int &jD);
