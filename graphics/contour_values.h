// What the contour map draws lines of: the variable of the letter in graph,
// its values at the grid nodes (into the store's psc) and the levels of the
// lines, given (contourNo, contourLevels) or placed between the smallest and
// largest cell value.
#pragma once

#include "graphics/section_values.h"

// Levels in use in the last recording: contourNo, or the seven automatic ones.
inline int ConNo;

namespace graphics {

// The contour variable of a letter: V w c d e p q r h (cell values at znode
// or per column) and s z t y v (node values). Any other letter, and a
// concentration or component that is not allocated, has none.
CellVariable contourVariable(char letter);

// psc[i][j] for the nodes i = 1..xnumber, j = 1..ynumber: node variables
// directly, cell variables as the 1/sqrt(area) mean of the four cells
// around the node, with the node lines beside and before multi-block joints
// taken from the cells that meet there. The caller holds pscLock.
void contourNodeValues(const CellVariable &v);

// The automatic levels: 5, 20, 35, 50, 65, 80 and 95 % of the range of the
// cell values over the active cells i = 2..xnumber-1, j = 2..ynumber-1
// (min 1e8 and max -1e8 when there is none).
void automaticLevels(const CellVariable &v, double (&levels)[20]);

// Sets ConNo and, without given levels, the automatic ones in contourLevels
// (kept as they are when there is no variable).
void chooseLevels(const CellVariable &v);

}  // namespace graphics
