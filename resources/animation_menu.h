// Menu 499 of the particle animation: the moves and scales of the plot
// windows, the particle sizes (settling velocities), Run and the speed.
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// Ids of the animation's own pull-downs (they send no command).
constexpr int kParticleMenuId = 505, kSpeedMenuId = 519;

inline constexpr MenuEntry kAnimationScaleItems[] = {kScaleEnlarge, kScaleShrink, kScaleThick,
                                                     kScaleThin, kScaleBack};

// The sizes 506 to 512 set settling velocities of 0 to 0.5 m/s.
inline constexpr MenuEntry kParticleItems[] = {
    {506, "~Zero"},   {507, "~0.1 mm"}, {508, "0~.2 mm"}, {509, "0.5 ~mm"},
    {510, "~1.0 mm"}, {511, "~2.0 mm"}, {512, "~5.0 mm"}};

inline constexpr MenuEntry kSpeedItems[] = {{520, "~Double"}, {521, "~Half"}};

inline constexpr MenuEntry kAnimationMenu[] = {
    kMovePulldown,
    {kScaleMenuId, "~Scale", kAnimationScaleItems},
    {kParticleMenuId, "~Particle", kParticleItems},
    {501, "~Run"},
    {kSpeedMenuId, "Sp~eed", kSpeedItems},
};

}  // namespace resources
