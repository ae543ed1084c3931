// Cell geometry of the grid: half cell sizes, face areas and normals, plan
// areas and the bed-cell half height, from the node coordinates.
#pragma once

// Computes the geometry of the whole grid from xval, yval and zval. Run again
// after every change of the node levels, followed by smetric.
void metric();
