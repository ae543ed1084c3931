// Dialog 5000, the settings of the water-flow solvers: one column per
// equation (x-, y-, z-velocity, pressure, k, epsilon), the iteration limits,
// time step, wall roughness, solver choices and the free-surface mode.
#pragma once

#include <array>
#include <iterator>

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// The heading, the row labels and the items below the equation columns.
inline constexpr DialogItem kWaterflowOther[] = {
    {ItemKind::Label, 5090,
     "Equation:     x-velocity  y-velocity  z-velocity  pressure  kin. energy   epsilon", 6, 190, 338,
     10},
    {ItemKind::Label, 5091, "Relaxation", 6, 176, 54, 10},
    {ItemKind::Label, 5092, "Iterations", 6, 162, 54, 10},
    {ItemKind::Label, 5093, "Block-corr.", 6, 148, 54, 10},
    {ItemKind::Label, 5094, "SOU ", 6, 134, 54, 10},
    {ItemKind::Label, 5095, "Max. iterations", 6, 110, 94, 10},
    {ItemKind::Entry, 5100, "", 104, 110, 56, 10},
    {ItemKind::Label, 5096, "Iterations for surface", 6, 96, 94, 10},
    {ItemKind::Entry, 5071, "", 104, 96, 56, 10},
    {ItemKind::Label, 5097, "Time step", 6, 82, 94, 10},
    {ItemKind::Entry, 5052, "", 104, 82, 56, 10},
    {ItemKind::Label, 5098, "Inner iter.", 6, 68, 94, 10},
    {ItemKind::Entry, 5053, "", 104, 68, 56, 10},
    {ItemKind::Label, 5099, "Wall roughness", 6, 54, 94, 10},
    {ItemKind::Entry, 5056, "", 104, 54, 56, 10},
    {ItemKind::CheckBox, 5050, "TDMA", 6, 36, 56, 10},
    {ItemKind::CheckBox, 5051, "SIMPLEC", 70, 36, 60, 10},
    {ItemKind::GroupBox, 5080, "Free surface options", 176, 36, 166, 88},
    {ItemKind::Radio, 5068, "Backwater calculation", 184, 96, 150, 10, 1},
    {ItemKind::Radio, 5066, "Tunnel", 184, 82, 150, 10, 1},
    {ItemKind::Radio, 5069, "Unsteady update", 184, 68, 150, 10, 1},
    {ItemKind::Radio, 5070, "Unsteady with gravity", 184, 54, 150, 10, 1},
    {ItemKind::DefaultButton, 1, "Apply", 100, 8, 60, 14},
    {ItemKind::Button, 2, "Cancel", 190, 8, 60, 14},
};

// Per equation e = 1..6 a column under its word of the heading: the
// relaxation entry 5000 + e, the iterations entry 5010 + e, the block
// correction box 5020 + e and, except for the pressure, the SOU box 5030 + e.
inline constexpr auto kWaterflowItems = [] {
  constexpr int kColumn[7] = {0, 62, 110, 158, 206, 250, 298};
  constexpr std::size_t kOther = std::size(kWaterflowOther);
  std::array<DialogItem, kOther + 6 * 4 - 1> items{};
  std::size_t n = 0;
  for (int e = 1; e <= 6; ++e) {
    items[n++] = {ItemKind::Entry, 5000 + e, "", kColumn[e], 176, 40, 10};
    items[n++] = {ItemKind::Entry, 5010 + e, "", kColumn[e], 162, 40, 10};
    items[n++] = {ItemKind::CheckBox, 5020 + e, "", kColumn[e], 148, 20, 10};
    if (e != 4) items[n++] = {ItemKind::CheckBox, 5030 + e, "", kColumn[e], 134, 20, 10};
  }
  for (const DialogItem &item : kWaterflowOther) items[n++] = item;
  return items;
}();

inline constexpr platform::DialogTemplate kWaterflowDialog{
    5000, "Parameters for water flow calculaton", 45, 21, 349, 206, kWaterflowItems};

}  // namespace resources
