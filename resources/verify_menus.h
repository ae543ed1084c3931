// Menus 20 (verification profile) and 21 (verification map).
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// The pull-down of the velocity projections (it sends no command).
constexpr int kProjectionMenuId = 9110;

inline constexpr MenuEntry kVerifyScaleItems[] = {
    kScaleEnlarge, kScaleShrink, kScaleThick, kScaleThin, kScaleHigher,
    kScaleLower,   kScaleBack,   kScaleVarEnlarge, kScaleVarShrink};

inline constexpr MenuEntry kVerifyProfileSystemItems[] = {kSystemTextOffOn, kSystemSave,
                                                          kSystemCopy};

inline constexpr MenuEntry kVerifyProfileGraphItems[] = {{700, "~Concentration"},
                                                         {1706, "Velocity ~profiles"}};

inline constexpr MenuEntry kProjectionItems[] = {
    {9124, "~Total"}, {9125, "~X direction"}, {9126, "~Y direction"},
    {9127, "~Paralell to plane"}};

inline constexpr MenuEntry kVerifyProfileMenu[] = {
    kMovePulldown,
    {kScaleMenuId, "~Scale", kVerifyScaleItems},
    {kSystemMenuId, "S~ystem", kVerifyProfileSystemItems},
    {kGraphMenuId, "~Graph", kVerifyProfileGraphItems},
    {kProjectionMenuId, "~Projection velocity", kProjectionItems},
    kLvalPulldown,
    kTimerPulldown,
};

// 134 and Depth-avg. (750) are offered, and the window does not act on them.
inline constexpr MenuEntry kVerifyMapSystemItems[] = {kSystemTextOffOn, kSystemSave, kSystemCopy,
                                                      kSystemBedchange};

inline constexpr MenuEntry kVerifyMapMenu[] = {
    kMovePulldown,
    {kScaleMenuId, "~Scale", kVerifyScaleItems},
    {kSystemMenuId, "S~ystem", kVerifyMapSystemItems},
    kZvalPulldown,
};

}  // namespace resources
