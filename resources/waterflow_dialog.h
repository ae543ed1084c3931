// Dialog 5000, the settings of the water-flow solvers: one column per
// equation (x-, y-, z-velocity, pressure, k, epsilon), the iteration limits,
// time step, wall roughness, solver choices and the free-surface mode.
#pragma once

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// Left edges of the six equation columns, under the words of the heading.
inline constexpr int kFlowColumn[7] = {0, 62, 110, 158, 206, 250, 298};

inline constexpr DialogItem kWaterflowItems[] = {
    {ItemKind::Label, 5090,
     "Equation:     x-velocity  y-velocity  z-velocity  pressure  kin. energy   epsilon", 6, 190, 338,
     10},
    {ItemKind::Label, 5091, "Relaxation", 6, 176, 54, 10},
    {ItemKind::Entry, 5001, "", kFlowColumn[1], 176, 40, 10},
    {ItemKind::Entry, 5002, "", kFlowColumn[2], 176, 40, 10},
    {ItemKind::Entry, 5003, "", kFlowColumn[3], 176, 40, 10},
    {ItemKind::Entry, 5004, "", kFlowColumn[4], 176, 40, 10},
    {ItemKind::Entry, 5005, "", kFlowColumn[5], 176, 40, 10},
    {ItemKind::Entry, 5006, "", kFlowColumn[6], 176, 40, 10},
    {ItemKind::Label, 5092, "Iterations", 6, 162, 54, 10},
    {ItemKind::Entry, 5011, "", kFlowColumn[1], 162, 40, 10},
    {ItemKind::Entry, 5012, "", kFlowColumn[2], 162, 40, 10},
    {ItemKind::Entry, 5013, "", kFlowColumn[3], 162, 40, 10},
    {ItemKind::Entry, 5014, "", kFlowColumn[4], 162, 40, 10},
    {ItemKind::Entry, 5015, "", kFlowColumn[5], 162, 40, 10},
    {ItemKind::Entry, 5016, "", kFlowColumn[6], 162, 40, 10},
    {ItemKind::Label, 5093, "Block-corr.", 6, 148, 54, 10},
    {ItemKind::CheckBox, 5021, "", kFlowColumn[1], 148, 20, 10},
    {ItemKind::CheckBox, 5022, "", kFlowColumn[2], 148, 20, 10},
    {ItemKind::CheckBox, 5023, "", kFlowColumn[3], 148, 20, 10},
    {ItemKind::CheckBox, 5024, "", kFlowColumn[4], 148, 20, 10},
    {ItemKind::CheckBox, 5025, "", kFlowColumn[5], 148, 20, 10},
    {ItemKind::CheckBox, 5026, "", kFlowColumn[6], 148, 20, 10},
    {ItemKind::Label, 5094, "SOU ", 6, 134, 54, 10},
    {ItemKind::CheckBox, 5031, "", kFlowColumn[1], 134, 20, 10},
    {ItemKind::CheckBox, 5032, "", kFlowColumn[2], 134, 20, 10},
    {ItemKind::CheckBox, 5033, "", kFlowColumn[3], 134, 20, 10},
    {ItemKind::CheckBox, 5035, "", kFlowColumn[5], 134, 20, 10},
    {ItemKind::CheckBox, 5036, "", kFlowColumn[6], 134, 20, 10},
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
inline constexpr platform::DialogTemplate kWaterflowDialog{
    5000, "Parameters for water flow calculaton", 45, 21, 349, 206, kWaterflowItems};

}  // namespace resources
