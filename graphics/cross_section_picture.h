// The cross-section's picture, drawn from the live store at the section
// i = xnode: the cells of the section with bed, top and walls, the blocked
// plan region as hatched red cells, cell outlines ('g') or the velocity
// arrows of the section plane, and (with texts on) the header, caption with
// its reference arrow, scale bar and frame. The horizontal axis is the
// distance along the section, or the node coordinate Yc when FlagXCYC is set.
#pragma once

#include "graphics/plot_geometry.h"

namespace graphics {

// The scales of one recording.
struct CrossScales {
  int section = 1;      // the cross-section drawn
  double vn = 0.0;      // velocity normaliser, 0.3 v_mult_scale vmax, m/s
  double unit = 0.0;    // plot units of an arrow of vn, 0.5 W / ynumber
  double factor = 0.0;  // horizontal plot units per metre; 0: nothing drawn
};

// The section xnode, held within the arrays (1..xnumber+1).
int crossSectionShown();

// The velocity scales of the section (the largest |u|, |v|, |w| over its
// nodes, at least 0.0001 m/s).
CrossScales crossScales(const PlotView &view);

// The section in the distance variant (the top level from column j = 4, or
// ynumber when the grid is narrower); returns the horizontal factor, 0 when
// the section has no height or width.
double drawDistanceSection(Canvas &canvas, const PlotView &view, const CrossScales &s);

// The section in the Yc variant (one factor sqrt(fz fy) for both axes);
// returns it, 0 when the section has no height or width.
double drawYcSection(Canvas &canvas, const PlotView &view, const CrossScales &s);

// Header, caption with the reference arrow, scale bar (when the section was
// drawn) and frame.
void drawCrossTexts(Canvas &canvas, const CrossScales &s);

// The whole picture; calls show at its end, with texts on or off. Ends the
// process with -3 when Yc is not allocated.
CrossScales recordCrossSection(Canvas &canvas, const PlotView &view, bool textsOn);

}  // namespace graphics
