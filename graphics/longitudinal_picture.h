// The longitudinal profile's picture along the grid line j = ynode: the
// cells of the vertical section with bed, top and walls, velocity arrows or
// the vertical profiles of one variable at every s-th cross-section, the
// porous bed, and (with texts on) header, caption, scale bar and frame.
// Horizontally either the distance along the line (positions recorded in
// xdistance) or, with FlagXCYC 1, the x coordinate Xc of the nodes.
#pragma once

#include "graphics/plot_geometry.h"
#include "graphics/profile_line.h"

namespace graphics {

// The multipliers of the variables' normalisers (the pressure's multiplies
// the profile itself); 1 at every opening of the window.
struct LongMultipliers {
  double vl = 1.0, cl = 1.0, dl = 1.0, kl = 1.0, tl = 1.0, pl = 1.0;
};

// The extents, factors and normalisers of one recording.
struct LongScales {
  int line = 1;          // j
  LineExtents extents;   // factor 0: nothing of the section is drawn
  double xmin = 10000.0;  // smallest Xc of the bed nodes (FlagXCYC 1), m
  double zf = 0.0, xf = 0.0;  // vertical and horizontal factors, units per metre
  double unit = 0.0;     // u = 0.5 W / xnumber, units
  double vn = 0.0;       // velocity normaliser 0.3 vmax vl, m/s
  double kmax = 0.0, pmax = 0.0, dmax = 0.0, tmax = 0.0, cmax = 0.0;  // normalisers
  double pressureGain = 1.0;  // pl, the factor of the pressure profile
  LevelScale level;      // screen height of a level
};
LongScales longScales(const PlotView &view, const LongMultipliers &mult);

// Every s-th cross-section carries a profile: s = 1, or 2 above 25
// cross-sections, 3 above 50 and 4 above 100.
int profileStep(int sections);

// The section along the distance, writing xdistance[1..xnumber].
void drawDistanceSection(Canvas &canvas, const PlotView &view, const LongScales &s);
// The section over the x coordinate of the nodes.
void drawXcSection(Canvas &canvas, const PlotView &view, const LongScales &s);
// The top of the porous layer, pink and short-dashed.
void drawPorousBed(Canvas &canvas, const PlotView &view, const LongScales &s);
// Header, caption (with the reference arrow of 'V'), scale bar, frame;
// calls show.
void drawLongTexts(Canvas &canvas, const LongScales &s);

void recordLongitudinal(Canvas &canvas, const PlotView &view, const LongMultipliers &mult,
                        bool textsOn);

}  // namespace graphics
