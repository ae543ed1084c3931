// The three-dimensional field rebuilt from the depth-averaged solution.
#pragma once

// For every inner column with flow: a logarithmic velocity profile scaled to
// the depth-averaged velocity, an eddy viscosity reduced linearly in the
// lowest 30 % of the depth, k falling linearly from its bed value, epsilon
// from k and the viscosity, diff = 0.001 gama / Schmidt, and bedshear from a
// Manning-type law; the inflow and outflow ghost sections get uniform
// profiles. Columns at rest (or without a positive profile) keep theirs.
void rebuildProfile();

// bedshear of columns i = 1..xnumber+1, j = 2..ynumber from the bed cell of
// the rebuilt profile: 300 k (models 0, 1 and 7) or the log law (model 3).
void bedShear2D();
