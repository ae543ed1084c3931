// Test support for the depth-averaged solvers: five-point systems on the
// slot k = 0 of the store and their dense solutions.
#pragma once

#include <vector>

// Random diagonally dominant coefficients at k = 0 of every column:
// neighbour coefficients in [0.1, 1), wap = dominance times their sum,
// iAp = 1/wap, source in [-0.5, 0.5); f at k = 0 random in [-1, 1).
void randomPlaneSystem(unsigned draw, double dominance = 1.2);

// Solution of the assembled five-point system on the inner columns (i outer),
// boundary values from f; across joints the neighbours of the joint maps.
std::vector<double> densePlaneSolution(bool joints);

// f[i][j][0] of the inner columns in the same order.
std::vector<double> planeValues();
