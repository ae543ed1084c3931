// Cell geometry of the grid: half cell sizes, face areas and normals, plan
// areas and the bed-cell half height, from the node coordinates.
#pragma once

// Computes the geometry of the whole grid from xval, yval and zval. Run again
// after every change of the node levels, followed by smetric.
void metric();

// Plan lengths of the grid-line segments: LineI[i][j] from node (i-1, j) to
// (i, j) (i = 2..xnumber, j = 1..ynumber), LineJ[i][j] from (i, j-1) to
// (i, j) (i = 1..xnumber, j = 2..ynumber), m.
void segmentLengths();
