// Menu 23 of the OpenGL two-dimensional view.
#pragma once

#include "platform/menu.h"

namespace resources {

using platform::MenuEntry;

inline constexpr MenuEntry kVcmDirection[] = {
    {8000, "~Plan"},        {8004, "~Longitudinal"}, {301, "~Cross-section"},
    {1201, "Follow ~grid"}, {8003, "Follow ~xyz"},
};
// Menu 24 uses this table too, so a change here shows in both OpenGL views.
inline constexpr MenuEntry kVcmMove[] = {
    {408, "~Left"}, {403, "~Right"}, {404, "~Up"}, {405, "~Down"}};
// The ids 414 and 415 are labelled for vectors here, while the plot windows show them as
// VarEnlarge and VarShrink.
inline constexpr MenuEntry kVcmScale[] = {
    {402, "~Enlarge"},      {401, "~Shrink"},       {409, "~Back"},
    {8005, "~Remove/Add Vectors"}, {414, "~VectorEnlarge"}, {415, "Vector~Shrink"},
    {8006, "ColorTo~Red"},  {8007, "ColorTo~Blue"},
};
// The ids jump from 707 to 717 because 708 names the profile pull-down and 709 to 716 its levels.
// The size is therefore id - 705 up to 707 and id - 714 from 717 on: 707 gives 2, 719 gives 5.
inline constexpr MenuEntry kVcmSedimentSize[] = {
    {705, "~Sum"}, {706, "~1"}, {707, "~2"}, {717, "~3"}, {718, "~4"},
    {719, "~5"},   {720, "~6"}, {721, "~7"}, {722, "~8"}, {723, "~9"},
};
inline constexpr MenuEntry kVcmQuality[] = {
    {941, "~1"},  {942, "~2"},  {943, "~3"},  {944, "~4"},  {945, "~5"},
    {946, "~6"},  {947, "~7"},  {948, "~8"},  {949, "~9"},  {950, "~10"},
    {951, "~11"}, {952, "~12"}, {953, "~13"}, {954, "~14"}, {955, "~15"},
};
// 699 names the "~Graph" submenu; the sediment-size submenu inside it gets
// an id of its own so that every id names one entry of this menu.
inline constexpr int kVcmSedimentSizeMenu = 698;
// Both nested tables hang below this pull-down. The three-dimensional menu has its own Graph table
// without the bed, water level and water quality entries, so a quantity added here does not appear
// there.
inline constexpr MenuEntry kVcmGraph[] = {
    {700, "~Concentration"},
    {701, "~Horiz. Velocity"},
    {1707, "~Vert. Velocity"},
    {8008, "~X-dir. Velocity"},
    {8009, "~Y-dir. Velocity"},
    {702, "~Diffusion"},
    {703, "~Kinetic energy"},
    {1703, "~Pressure"},
    {935, "~Bedchanges"},
    {936, "Bed ~levels"},
    {937, "Bed ~thickness sediments"},
    {8010, "~Waterlevels"},
    {kVcmSedimentSizeMenu, "~No. sediment size", kVcmSedimentSize},
    {940, "~Water quality", kVcmQuality},
};
// The number shown cannot be computed from the id: 712 is 5 and 713 is 8. After 716 the ids go on
// at 8012, since 717 to 723 are sediment sizes in this same menu.
inline constexpr MenuEntry kVcmProfile[] = {
    {964, "~++"},   {965, "~--"},   {709, "~1"},    {710, "~2"},    {711, "~3"},
    {712, "~5"},    {713, "~8"},    {714, "~10"},   {715, "~15"},   {716, "~20"},
    {8012, "~30"},  {8013, "~50"},  {8014, "~80"},  {8015, "~100"}, {8016, "~150"},
    {8017, "~200"},
};
// Legend has no table and is a choice on the bar itself. Move and Scale are named 116 and 118
// here, not 400 and 410 as in the plot windows, so code that enables a pull-down by id must know
// which menu it has.
inline constexpr MenuEntry kVectorColorMapMenu[] = {
    {8011, "~Legend"},
    {8018, "~Direction", kVcmDirection},
    {116, "~Move", kVcmMove},
    {118, "~Scale", kVcmScale},
    {699, "~Graph", kVcmGraph},
    {708, "~Profile no.", kVcmProfile},
};

}  // namespace resources
