// Menu 19 of the contour map.
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// The Water quality submenu: components 1 to 15 (the window names them).
constexpr int kWaterQualityMenuId = 940;

// The shared kScalePulldown does not fit here: this table leaves out VarEnlarge (414) and
// VarShrink (415) and adds the two-point zoom and 7162.
inline constexpr MenuEntry kContourScaleItems[] = {
    kScaleEnlarge, kScaleShrink, kScaleThick, kScaleThin,     kScaleHigher,
    kScaleLower,   kScaleBack,   kScaleTwoPoint, {7162, "~Values"}};

// The id is 940 + component, so component 12 is 952. In the colour map's menu 941 to 947 mean
// other quantities, so an id can be read as a component only together with this menu.
inline constexpr MenuEntry kWaterQualityItems[] = {
    {941, "Component ~1"},  {942, "Component ~2"},  {943, "Component ~3"},
    {944, "Component ~4"},  {945, "Component ~5"},  {946, "Component ~6"},
    {947, "Component ~7"},  {948, "Component ~8"},  {949, "Component ~9"},
    {950, "Component 1~0"}, {951, "Component 11"},  {952, "Component 12"},
    {953, "Component 13"},  {954, "Component 14"},  {955, "Component 15"}};

// The water quality entry carries a table of its own and opens a second level below Graph; its id
// 940 names the submenu and is not component 0.
inline constexpr MenuEntry kContourGraphItems[] = {
    {700, "~Concentration"},
    {701, "~Horiz. Velocity"},
    {1707, "~Vert. Velocity"},
    {702, "~Diffusion"},
    {703, "~Kinetic energy"},
    {1703, "~Pressure"},
    {kWaterQualityMenuId, "~Water quality", kWaterQualityItems},
    {4704, "Bed ~roughness"},
    {935, "~Bedchanges"},
    {936, "Bed ~levels"},
    {937, "Bed ~thickness sediments"},
    {1708, "D~epth"},
    {1709, "W~aterlevel"}};

inline constexpr MenuEntry kContourMenu[] = {
    kMovePulldown,
    {kScaleMenuId, "~Scale", kContourScaleItems},
    kSystemPulldown,
    {kGraphMenuId, "~Graph", kContourGraphItems},
    kLvalPulldown,
    kZvalPulldown,
    kTimerPulldown,
};

}  // namespace resources
