// Grid generators of the grid editor. Each moves plan nodes (xval, yval) in
// place, and all but the elliptic smoother the bed node zval[i][j][1]; other
// levels, the cell geometry and the metric arrays are left to the editor's
// "Apply grid changes" or "New water level and grid". No arguments, no failure.
#pragma once

// Boundary lines: nodes between fixed ends (corners, NoMovePoints, joints)
// evenly spaced in the node index.
void sides();

// Elliptic smoother of the interior nodes with attraction points and lines
// (P, Q); levels untouched.
void elliptic();

// Interior nodes (not NoMovePoints) become the mean of their four diagonal
// neighbours, 501 sweeps.
void transfinite();

// Interior nodes linear between the boundary lines j = 1 and j = ynumber.
void Itransfinite();

// Interior nodes linear between the boundary lines i = 1 and i = xnumber.
void Jtransfinite();

// Interior nodes: the mean of Itransfinite and Jtransfinite.
void Mtransfinite();
