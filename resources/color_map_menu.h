// Menu 22 of the colour map.
#pragma once

#include "resources/plot_menus.h"

namespace resources {

inline constexpr MenuEntry kColorMapScaleItems[] = {
    kScaleEnlarge, kScaleShrink, kScaleThick, kScaleThin,
    kScaleHigher,  kScaleLower,  kScaleBack,  kScaleTwoPoint};

// The quantities: 941 to 947 are the states 1 to 7, 935 the bed changes (14).
inline constexpr MenuEntry kColorMapGraphItems[] = {
    {941, "~Horiz. Velocity"}, {942, "~Depth"},         {943, "~Substrate"},
    {944, "S~hear stress"},    {945, "~Turb. surface"}, {946, "~Concentration"},
    {947, "~Vert. Velocity"},  {935, "~Bedchanges"}};

// The plan views' Z-val items without Depth-avg.
inline constexpr MenuEntry kColorMapZvalItems[] = {
    {964, "k~++"}, {965, "k~--"}, {709, "~1"}, {710, "~2"}, {711, "~3"},
    {712, "~5"},   {713, "~8"},   {714, "1~0"}, {715, "15"}, {716, "20"}};

inline constexpr MenuEntry kColorMapMenu[] = {
    kMovePulldown,
    {kScaleMenuId, "~Scale", kColorMapScaleItems},
    kSystemBedchangePulldown,
    {kGraphMenuId, "~Graph", kColorMapGraphItems},
    kLvalPulldown,
    {kZvalMenuId, "~Z-val node", kColorMapZvalItems},
    kTimerPulldown,
};

}  // namespace resources
