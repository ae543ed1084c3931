// Menus 20 (verification profile) and 21 (verification map).
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// The pull-down of the velocity projections (it sends no command).
constexpr int kProjectionMenuId = 9110;

inline constexpr MenuEntry kVerifyProfileGraphItems[] = {{700, "~Concentration"},
                                                         {1706, "Velocity ~profiles"}};

inline constexpr MenuEntry kProjectionItems[] = {
    {9124, "~Total"}, {9125, "~X direction"}, {9126, "~Y direction"},
    {9127, "~Paralell to plane"}};

inline constexpr MenuEntry kVerifyProfileMenu[] = {
    kMovePulldown,
    kScalePulldown,
    kSystemPulldown,
    {kGraphMenuId, "~Graph", kVerifyProfileGraphItems},
    {kProjectionMenuId, "~Projection velocity", kProjectionItems},
    kLvalPulldown,
    kTimerPulldown,
};

// BedchangeT+ (134) and Depth-avg. (750) are offered; the window does not
// act on them.
inline constexpr MenuEntry kVerifyMapMenu[] = {
    kMovePulldown,
    kScalePulldown,
    kSystemBedchangePulldown,
    kZvalPulldown,
};

}  // namespace resources
