// The longitudinal grid line j = ynode that the longitudinal profile and the
// verification profile draw along: its bed, top and length, the plot factor
// that fits it into the drawing area, and the screen height of a level.
#pragma once

#include "graphics/plot_geometry.h"

namespace graphics {

// The line shown: ynode, held within the grid's lines 1..ynumber (another
// window may leave ynode anywhere).
int profileLineShown();

// A node (i, j) of the plan grid.
struct Node {
  int i = 0, j = 0;
};

// Plan distance between two nodes of xval, yval, m.
double planDistance(Node a, Node b);

// The node left of column c on line j: (c - 1, j), or on a multi-block joint
// cell the joined main-block node (n, s) of Pi1MultiBlock[c][j].
Node leftNode(int c, int j);
bool jointColumn(int c, int j);

struct LineExtents {
  double zmin = 10000.0;  // lowest bed level zval[i][j][1], m
  double hmax = 0.0;      // highest top zval[i][j][znumber] above zmin, m
  double length = 0.0;    // plan length of the line, m
  // The fitting factor min(W / length, H / hmax), units per metre; 0 for a
  // dry or degenerate line (no height or no length), which draws nothing.
  double factor = 0.0;
};
LineExtents lineExtents(int j);

// The screen height of a level: movey H + (z - zmin) zf.
struct LevelScale {
  double base = 0.0, zmin = 0.0, zf = 0.0;
  double operator()(double z) const { return base + (z - zmin) * zf; }
};

}  // namespace graphics
