// Physical constants of the sediment routines, each named once (water
// density and the von Karman constant come with the flow constants).
#pragma once

#include "flow3d/constants.h"

inline constexpr double kGravity = 9.81;          // m/s2
inline constexpr double kUnitWeight = 9810.0;     // weight of water per volume, N/m3
inline constexpr double kNuWater = 1e-6;          // kinematic viscosity of water, m2/s
inline constexpr double kReposeAngle = 0.942;     // rad, fixed angle of repose (about 54 degrees)
inline constexpr double kInactiveAp = 1e30;       // added to ap: the cell takes no part
inline constexpr double kBlockedDiagonal = 1e25;  // diagonal of a cell with OBlok 0
