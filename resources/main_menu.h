// Menu 4096, the main window's menu: four pull-downs and the help item on the
// menu bar, the commands in menu order.
#pragma once

#include "platform/menu.h"

namespace resources {

using platform::MenuEntry;

// The ids come from several number ranges (53xx, 1122, 600, 7223), so a range test cannot tell the
// file commands from the others.
inline constexpr MenuEntry kMainFileMenu[] = {
    {5378, "Write c~ontrol.new"}, {5379, "Write ~koordina.new"}, {5380, "Read ~result"},
    {5381, "Write r~esult"},      {5394, "Read co~nres.pre"},    {5393, "Write conre~s"},
    {1122, "Read ~xcyc/koosurf"}, {600, "Write xc~yc/koosurf"},  {7223, "Make ~porosity file"},
};
inline constexpr MenuEntry kMainEditorMenu[] = {
    {5410, "~GridEditor"},
    {5409, "~Waterflow parameters"},
    {5412, "~Sediment data"},
    {5400, "~Sediment parameters"},
};
inline constexpr MenuEntry kMainComputationsMenu[] = {
    {5442, "~VEVero-3Z"}, {5445, "M~BFlow-2D"}, {109, "~Sediment"}, {1124, "~Water quality"}};
// The id 301 also stands for the cross-section in the Direction pull-down of menu 23, so both
// menus use one number for that choice.
inline constexpr MenuEntry kMainGraphicsMenu[] = {
    {1121, "OpenGL ~2D"},   {108, "OpenGL ~3D"},
    {9121, "C~ontour map"}, {1120, "Colo~r map"},
    {106, "~Map"},          {107, "~Longitudinal profile"},
    {301, "~Cross-section"}, {9122, "~VerifyProfile"},
    {9123, "Veri~fyMap"},   {105, "~Animation"},
};
// Help has no item table and is therefore a choice on the bar itself; the ids of the other four
// name pull-downs.
inline constexpr MenuEntry kMainMenu[] = {
    {5376, "~File", kMainFileMenu},
    {5411, "~Input Editor", kMainEditorMenu},
    {5440, "~Computations", kMainComputationsMenu},
    {5424, "~Graphics", kMainGraphicsMenu},
    {5632, "~Help"},
};
inline constexpr int kMainMenuId = 4096;

}  // namespace resources
