// Test support for the equation solvers: hand-made coefficient systems with
// known solutions, a dense reference solver and a hand-set multi-block map.
#pragma once

#include <vector>

// Options that decide which store arrays exist and which solver variants run,
// set to the plain single-block SIMPLE case (no second-order upwind, steady,
// no joints).
void plainSolverOptions();

// Random diagonally dominant coefficients on every cell: neighbour
// coefficients in [0.1, 1), wap = dominance times their sum, iAp = 1/wap,
// source in [-0.5, 0.5). With `second` the six second-neighbour coefficients too
// (their arrays must exist).
void randomSystem(unsigned seed, bool second, double dominance = 1.2);

// Random values in [-1, 1) on every cell of f, boundary values included.
void randomField(unsigned seed);

// The solution of the assembled system on the inner cells (i outermost, k
// innermost) by dense elimination, boundary values taken from f. Neighbours
// across joints follow the joint table when `joints`; second neighbours take
// part when `second`.
std::vector<double> denseSolution(bool joints, bool second);

// The inner cells of f in the same order.
std::vector<double> innerValues();

// Largest absolute difference of two vectors.
double maxDifference(const std::vector<double> &a, const std::vector<double> &b);

// One joint: a side block on the bank j = 2 joins after cross-section
// `skjot`; row q of its joint cross-section meets main column q + start - 2.
// Sets MBNo, MBSkjot, MBStart, ISkjotMB and the three maps.
void setJointMaps(int skjot, int start);
