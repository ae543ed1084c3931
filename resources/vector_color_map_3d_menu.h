// Menu 24 of the OpenGL three-dimensional view.
#pragma once

#include "platform/menu.h"
#include "resources/vector_color_map_menu.h"

namespace resources {

inline constexpr MenuEntry kVcm3Rotate[] = {
    {8100, "~X axis +"}, {8101, "X a~xis -"}, {8102, "~Y axis +"},
    {8103, "Y ~axis -"}, {8104, "~Z axis +"}, {8105, "Z ax~is -"},
};
inline constexpr MenuEntry kVcm3Scale[] = {
    {402, "~Enlarge"},     {401, "~Shrink"},      {409, "~Back"},
    {8006, "ColorTo~Red"}, {8007, "ColorTo~Blue"},
};
// "~Move" and "~No. sediment size" are those of menu 23; the latter keeps
// its own id 698 inside "~Graph" (699).
inline constexpr MenuEntry kVcm3Graph[] = {
    {700, "~Concentration"},
    {701, "~Horiz. Velocity"},
    {1707, "~Vert. Velocity"},
    {8008, "~X-dir. Velocity"},
    {8009, "~Y-dir. Velocity"},
    {702, "~Diffusion"},
    {703, "~Kinetic energy"},
    {1703, "~Pressure"},
    {kVcmSedimentSizeMenu, "~No. sediment size", kVcmSedimentSize},
};
inline constexpr MenuEntry kVcm3Surfaces[] = {{8106, "~Remove last"}, {8107, "~Add"}};
inline constexpr MenuEntry kVectorColorMap3DMenu[] = {
    {8011, "~Legend"},
    {8018, "~Rotate", kVcm3Rotate},
    {116, "~Move", kVcmMove},
    {118, "~Scale", kVcm3Scale},
    {699, "~Graph", kVcm3Graph},
    {708, "~Surfaces", kVcm3Surfaces},
};

}  // namespace resources
