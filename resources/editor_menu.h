// Menu 1001, the grid editor's menu: five pull-downs, the commands in menu
// order.
#pragma once

#include "platform/menu.h"

namespace resources {

using platform::MenuEntry;

// The rows stand in display order and the ids do not follow it (7222 comes before 7221), so a
// row's position cannot be worked out from its id.
inline constexpr MenuEntry kEditorUtilitiesMenu[] = {
    {7222, "~Show geomethrical points"}, {7221, "~Make bed interpolations"},
    {7224, "~Apply grid changes"},       {7225, "~Read koordina.mod"},
    {7226, "~New water level and grid"},
};
inline constexpr MenuEntry kEditorDefineMenu[] = {
    {7104, "~Give coordinates"},        {7105, "~Set NoMovePoint mode"},
    {7106, "~Delete NoMovePoint"},      {7107, "Point Attractions ~I"},
    {7108, "Point Attractions ~J"},     {7109, "Line ~Attractions I"},
    {7110, "Line A~ttractions J"},      {7111, "Delete ~last attraction"},
};
inline constexpr MenuEntry kEditorGenerateMenu[] = {
    {7200, "~Boundary"},     {7203, "~Elliptic"},       {7201, "Transfinite~I"},
    {7204, "Transfinite~J"}, {7205, "~Transfinite M"}, {7206, "~Average"},
};
// The same ids and labels as kMoveItems of the plot windows, but a separate table: a change there
// does not reach the editor.
inline constexpr MenuEntry kEditorMoveMenu[] = {
    {408, "~Left"}, {403, "~Right"}, {404, "~Up"}, {405, "~Down"}};
// The ids agree with the plot windows' scale items; the two-point zoom (418) comes first here, and
// 414 and 415 are absent.
inline constexpr MenuEntry kEditorScaleMenu[] = {
    {418, "~2-Point Enlarge"}, {402, "~Enlarge"}, {401, "~Shrink"}, {406, "Th~ick"},
    {407, "~Thin"},            {416, "~Higher"},  {417, "~Lower"},  {409, "~Back"},
};
// The pull-downs' own ids name them for enabling and text changes.
inline constexpr MenuEntry kEditorMenu[] = {
    {1002, "~Utilities", kEditorUtilitiesMenu}, {1003, "~Define", kEditorDefineMenu},
    {1004, "~Generate", kEditorGenerateMenu},   {1005, "~Move", kEditorMoveMenu},
    {1006, "~Scale", kEditorScaleMenu},
};
inline constexpr int kEditorMenuId = 1001;

}  // namespace resources
