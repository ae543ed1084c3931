// The pictures of the animation window: the plan grid of the top level
// (or the calibration cross) with its texts, and the particle symbol that
// the window moves on its own.
#pragma once

#include "graphics/plot_geometry.h"
#include "platform/picture.h"

namespace graphics {

// Screen factors from the extents of xval, yval over the inner nodes (at
// least 0.1 m): s = min(W / Xmax, H / Ymax) times the view's magnifications.
PlanTransform animationTransform(const PlotView &view);

// The screen point of node (i, j) at the top level (Xc, Yc at znumber).
Point topNode(const PlanTransform &plan, int i, int j);

// The main picture: the closed black outline of every inner cell at the top
// level (not for graph 'r' nor while calibrating), the calibration cross
// while calibrating, and the texts in the default font.
void recordAnimationPicture(Canvas &canvas, const PlanTransform &plan, bool calibrating);

// The particle symbol: a green filled circle of radius 5 at the mark (only
// the colour and the move while calibrating).
platform::Picture particleSymbol(Point mark, bool calibrating);

}  // namespace graphics
