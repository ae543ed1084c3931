// Assembly terms and field operations of the flow driver.
#pragma once

#include "store/model.h"

// Calls body(i, j, k) for the inner cells 2..xnumber, 2..ynumber, 2..znumber,
// k fastest.
template <class Body>
inline void forInnerCells(Body body) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) body(i, j, k);
}

// The previous-time-step field of an equation (null when it does not exist).
double ***oldField(int equation);

// wap and source set to 0 on all cells.
void clearCentralAndSource();

// Joint openings: MBFlow values as sources, outflow as a central term.
void addJointTerms();

// Implicit time term 1000 V / TimeStep on the inner cells.
void addTransientTerm(double ***phiOld);

// Density-current source of the w equation.
void addDensityCurrent();

// Flow resistance of the VolSource boxes on the velocity vel.
void addDragBoxes(double ***vel);

// Hydrostatic weight of the water in the w equation.
void addGravity();

// Drag of deposits above the grid bottom in the momentum equations.
void addDepositDrag(double ***vel, double ***velOld);

// Surface forcing of the w equation (transient free surface).
void addSurfaceForcing();

// Adds the neighbour sum to wap, under-relaxes with factor r and adds the
// implicit relaxation source. scheme: the equation whose sou selects the
// second-order neighbours.
void relaxEquation(double ***phi, double r, int scheme);

// Central-coefficient check of the u equation and the d-coefficients invAP,
// invFlow and invAPC. False after the error exit (logged, FlagErrorBreak set).
bool setFlowCoefficients();

// Blocked boxes: wap += 1e30; and their velocities set to 0 after a solve.
void blockOutBoxes();
void zeroInOutBoxes(double ***vel);

// Every cell of a transported-field block set to 0.
void zeroField(double ***phi);

// Every value not above floor raised to it.
void floorField(double ***phi, double floor);

// Sum of source over the inner cells (cont), its largest magnitude (defMax)
// and the first cell holding it.
void massImbalance(double &cont, double &defMax, int cell[3]);
