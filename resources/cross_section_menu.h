// Menu 17 of the cross-section.
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// The pull-down of the section items (it sends no command).
constexpr int kXvalMenuId = 908;

inline constexpr MenuEntry kCrossGraphItems[] = {{701, "~Velocity"}, {1704, "~Grid"}};

// X-val node: i++, i--, the sections 2 to 70.
inline constexpr MenuEntry kCrossXvalItems[] = {
    {960, "i~++"}, {961, "i~--"}, {909, "~2"},  {910, "~5"},  {911, "~8"},
    {912, "~11"},  {913, "14"},   {914, "17"},  {915, "21"},  {916, "25"},
    {917, "30"},   {918, "~40"},  {919, "50"},  {920, "~60"}, {921, "~70"}};

inline constexpr MenuEntry kCrossMenu[] = {
    kMovePulldown,
    kScalePulldown,
    kSystemPulldown,
    {kGraphMenuId, "~Graph", kCrossGraphItems},
    {kXvalMenuId, "~X-val node", kCrossXvalItems},
};

}  // namespace resources
