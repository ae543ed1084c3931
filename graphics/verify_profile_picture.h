// The verification profile's picture: along the line through the measured
// positions, at each one the computed profile interpolated there (blue) and
// the measured points as crosses (red), for the velocity ('v', by the
// projection IndexVerifyProfiles) or the concentration ('c').
#pragma once

#include "graphics/plot_geometry.h"
#include "graphics/profile_line.h"

namespace graphics {

struct VerifyProfileMultipliers {
  double vvl = 1.0, cvl = 1.0;  // of the velocity and concentration normalisers
};

struct VerifyProfileScales {
  LineExtents extents;  // of the grid line ynode; factor 0: nothing drawn
  double vf = 0.0, hf = 0.0;  // vertical and horizontal factors, units per metre
  double unit = 0.0;          // 0.5 W / xnumber, units
  double vn = 0.0;            // 0.3 vvl vmax, m/s
  double cmax = 0.0;          // largest cvl conc of the line
  LevelScale level;
};
VerifyProfileScales verifyProfileScales(const PlotView &view,
                                        const VerifyProfileMultipliers &mult);

// The axis of every profile: the first 10 units right of the shift, each
// further one its plan distance from the one before times hf. Kept in a
// table of its own for the 60 profiles a reading may give.
void profileAxes(const PlotView &view, double hf, double (&axes)[60]);

void recordVerifyProfile(Canvas &canvas, const PlotView &view,
                         const VerifyProfileMultipliers &mult, bool textsOn);

}  // namespace graphics
