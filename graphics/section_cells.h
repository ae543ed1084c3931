// The cells of the vertical sections that the longitudinal profile and the
// cross-section draw: a cell's four corners in plot units, its edges, walls
// and outline, and the velocity arrow from its centre.
#pragma once

#include "graphics/plot_geometry.h"

namespace graphics {

// Upper left, upper right, lower right and lower left corner of a cell.
struct SectionCell {
  Point ul, ur, lr, ll;
};

// A move to a and a line to b in the colour.
void segment(Pen &pen, Color color, Point a, Point b);

// The closed outline UL, UR, LR, LL, UL in the canvas's colour.
void cellOutline(Canvas &canvas, const SectionCell &c);

// The red walls of a cell: side 1 on its left face, -1 on its right; bed 1
// on its bottom face, -1 on its top.
void cellWalls(Pen &pen, const SectionCell &c, int side, int bed);

// The edges of a cell drawn over its nodes' coordinates: each face a wall
// in red, else the section's first and last face and its bottom green and
// its top blue (first, last, bottom, top: the cell lies there).
void coordinateCellEdges(Pen &pen, const SectionCell &c, int side, int bed, bool first,
                         bool last, bool bottom, bool top);

// A green arrow from (x, y) by (dx, dy), plot units.
void centreArrow(Pen &pen, double x, double y, double dx, double dy);

// A cell of a section drawn over its nodes' coordinates: for `graph` 'g'
// its outline in black, else its edges (as coordinateCellEdges) and the
// arrow (dx, dy) from the mean of its corners.
void coordinateCell(Pen &pen, const SectionCell &c, int side, int bed, bool first, bool last,
                    bool bottom, bool top, double dx, double dy);

}  // namespace graphics
