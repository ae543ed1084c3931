// Menu 16 of the longitudinal profile.
#pragma once

#include "resources/plot_menus.h"

namespace resources {

// The pull-down of the section items (it sends no command).
constexpr int kYvalMenuId = 808;

inline constexpr MenuEntry kLongGraphItems[] = {
    {700, "~Concentration"},     {701, "Velocity ~vectors"}, {1706, "Velocity ~profiles"},
    {702, "~Diffusion"},         {703, "~Kinetic energy"},   {1704, "~Grid"},
    {1703, "P~ressure"}};

// Y-val node: j++, j--, the lines 2 to 30.
inline constexpr MenuEntry kLongYvalItems[] = {
    {962, "j~++"}, {963, "j~--"}, {809, "~2"},  {810, "~5"}, {811, "~8"}, {812, "~11"},
    {813, "14"},   {814, "17"},   {815, "21"},  {816, "25"}, {817, "30"}};

inline constexpr MenuEntry kLongitudinalMenu[] = {
    kMovePulldown,
    kScalePulldown,
    kSystemPulldown,
    {kGraphMenuId, "~Graph", kLongGraphItems},
    kLvalPulldown,
    {kYvalMenuId, "~Y-val node", kLongYvalItems},
    kTimerPulldown,
};

}  // namespace resources
