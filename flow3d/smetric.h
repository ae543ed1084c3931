// Non-orthogonal difference terms of the cells, and the geometry of the cells
// that join a side block to the main block.
#pragma once

// Needs metric on the same levels and, with joints (MBNo > 0), MultiBlockInit.
void smetric();
