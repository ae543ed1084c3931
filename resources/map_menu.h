// Menu 15 of the plan-view map.
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// The nine items of kScaleItems in the same order, with the two-point zoom added at the end;
// kScalePulldown lacks that item, so the map needs its own table.
inline constexpr MenuEntry kMapScaleItems[] = {
    kScaleEnlarge, kScaleShrink, kScaleThick, kScaleThin, kScaleHigher,
    kScaleLower,   kScaleBack,   kScaleVarEnlarge, kScaleVarShrink, kScaleTwoPoint};

inline constexpr MenuEntry kMapGraphItems[] = {
    {700, "~Concentration"},       {701, "~Velocity"}, {702, "~Diffusion"},
    {703, "~Kinetic energy"},      {930, "~Sed. sample no."},
    {931, "D~ominant grain size"}, {1703, "~Pressure"}, {1704, "~Grid"}};

// The shared Z-val pull-down brings Depth-avg. (750) with it, and the System pull-down chosen here
// adds BedchangeT+ (134).
inline constexpr MenuEntry kMapMenu[] = {
    kMovePulldown,
    {kScaleMenuId, "~Scale", kMapScaleItems},
    kSystemBedchangePulldown,
    {kGraphMenuId, "~Graph", kMapGraphItems},
    kLvalPulldown,
    kZvalPulldown,
    kTimerPulldown,
};

}  // namespace resources
