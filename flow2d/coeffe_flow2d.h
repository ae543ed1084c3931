// Power-law neighbour coefficients of the depth-averaged equations.
#pragma once

// Writes ae, aw, as, an (kg/s) of the inner columns and the joint cells in the
// slot k = 0 from flow1, flow2 and gama: conductance times the power-law
// factor (plus StressDiff for the momentum equations) and the upwind part of
// the face flux; convection only on the boundary faces, 0 across walls and
// across the face in front of a joint.
void coeffe_flow2D();
