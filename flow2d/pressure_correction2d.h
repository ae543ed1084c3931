// The depth-averaged pressure-correction equation.
#pragma once

// Writes ae, aw, as, an (kg/(s Pa)) and source (the mass defect, kg/s) of the
// inner columns and the joint cells in the slot k = 0: a face coefficient
// G = 1000 A^2 d_f, so that a p' difference dp across the face changes its
// flux by G dp; 0 on the boundary faces, at walls and in front of joints.
void pressure_correction2D();
