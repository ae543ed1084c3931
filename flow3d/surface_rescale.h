// Rescaling of the boundary velocities after a free-surface update has moved
// the grid: the face fluxes of the ghost velocities on the new face areas are
// brought back to the fluxes before the move, or to a prescribed discharge.
// Fluxes are mass fluxes, kg/s.
#pragma once

// Levels summed over a column face: 2..znumber, or the depth-averaged slot 0.
struct FaceLevels {
  int lo, hi;
};
FaceLevels flowLevels();      // 2..znumber
FaceLevels averagedLevels();  // 0..0

// Sums of flow1 over the inlet face (grid line 1) and the outlet face (grid
// line xnumber), j = 2..ynumber.
struct EndFluxes {
  double in, out;
};
EndFluxes faceFluxes(FaceLevels lv);

// Fluxes 1000 (u n_x + v n_y) A of the ghost velocities at i = 1 and
// i = xnumber+1 through the inlet and outlet faces, j = 2..ynumber.
EndFluxes ghostFluxes(FaceLevels lv);

// A flux ratio target / q: false (no rescaling) when q is too small to
// divide by, which would give NaN or huge boundary velocities.
bool fluxRatio(double target, double q, double &factor);

// Multiplies xvel and yvel of cross-section i (j = 2..ynumber) by f.
void scaleCrossSection(int i, FaceLevels lv, double f);

// The side ghost cells j = 1 and j = ynumber+1 (i = 2..xnumber) scaled so
// that their fluxes equal the sums of flow2 on the side faces.
void rescaleSides(FaceLevels lv);

// After the rescaling: the boundary values and face fluxes of the moved grid,
// depth-averaged (boundary2D, waterflow2D) or three-dimensional (boundary,
// waterflow).
void rebuildBoundaryFluxes(bool averaged);
