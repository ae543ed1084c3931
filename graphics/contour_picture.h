// The contour map's picture, drawn from the live store: block outlines and
// walls at the level znode, the lines of every level in its colour, and the
// header, caption, legend, scale bar and frame.
#pragma once

#include "graphics/plot_geometry.h"

namespace graphics {

// The plot transform of the nodes i = 2..xnumber-1, j = 2..ynumber-1 at the
// node level (znode from 2 up, else 1), extents from 0.1 m. Ends the
// process with -3 when Yc is not allocated.
PlanTransform contourTransform(const PlotView &view);

// The colour of level n of count levels: dark blue, blue, cyan, green,
// pink, red, dark red for up to 7 levels, black for every level of 8 or more.
Color levelColor(int n, int count);

// The texts (header and frame only with texts on), the legend of 7 levels
// and the scale bar; calls show. hasVariable: graph has a contour variable.
void drawContourTexts(Canvas &canvas, const PlanTransform &plan, bool textsOn, bool hasVariable);

// The whole picture; returns the plot transform (the zoom keeps its factors).
PlanTransform recordContourPicture(Canvas &canvas, const PlotView &view, bool textsOn);

}  // namespace graphics
