// The verification map's picture: the plan view at the level znode (at
// least 2) with block outlines and walls, and at every measured profile the
// computed velocity interpolated there (green) beside the measured one
// (blue, dotted); with znode 0 the depth-averaged velocity and the profile's
// mean.
#pragma once

#include "graphics/map_picture.h"

namespace graphics {

// The extents at the level max(znode, 2); the unit takes var_mult_scale.
MapScales verifyMapScales(const PlotView &view);

// The computed and measured velocity of profile p at the level znode.
struct VerifyVelocities {
  bool usable = false;
  double x = 0.0, y = 0.0;    // position, m
  double u = 0.0, v = 0.0;    // computed, m/s
  double mu = 0.0, mv = 0.0;  // measured (row r of the profile), m/s
};
VerifyVelocities verifyVelocities(int p);

void recordVerifyMap(Canvas &canvas, const PlotView &view, bool textsOn);

}  // namespace graphics
