// Dialog 6000, the sediment size classes 1 to 7 (inflow concentration,
// diameter, fall velocity), and dialog 6100, the sediment-transport options.
#pragma once

#include <array>

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// Slot 0 is a null filler so that a size number indexes its label directly; the loop below starts
// at 1 and never reads it.
inline constexpr const char *kSizeLabels[8] = {nullptr,  "Size 1", "Size 2", "Size 3",
                                               "Size 4", "Size 5", "Size 6", "Size 7"};

// The column heads, then per size n = 1..7 one row: its label 6040 + n and
// the entries 6000 + n (inflow), 6010 + n (size), 6020 + n (fall velocity);
// then the buttons.
inline constexpr auto kSedimentDataItems = [] {
  // Three heads, four items for each of seven sizes and two buttons make 33 items: indexes 0 to 2,
  // 3 to 30, and 31 and 32. Another size means changing this count, the loop bound, the labels and
  // the two button indexes together.
  std::array<DialogItem, 3 + 4 * 7 + 2> items{};
  items[0] = {ItemKind::Label, 6030, "Inflow", 60, 142, 74, 10};
  items[1] = {ItemKind::Label, 6031, "Size", 140, 142, 74, 10};
  items[2] = {ItemKind::Label, 6032, "Fallvel.", 220, 142, 74, 10};
  for (int n = 1; n <= 7; ++n) {
    // Size 1 lies at 128 and size 7 at 44, still above the buttons, which end at 22; n = 0 would
    // fall on the heads at 142.
    const int y = 142 - 14 * n;
    // Size 1 starts at items[3] and size 7 at items[27], whose last entry is items[30], so the
    // rows leave no unfilled item before the buttons.
    DialogItem *row = &items[3 + 4 * (n - 1)];
    // Size 3, for example, gets the label 6043 and the entries 6003, 6013 and 6023. The id blocks
    // are ten apart, so a size 11 would collide: its inflow entry 6011 is already the diameter of
    // size 1.
    row[0] = {ItemKind::Label, 6040 + n, kSizeLabels[n], 6, y, 50, 10};
    row[1] = {ItemKind::Entry, 6000 + n, "", 60, y, 74, 10};
    row[2] = {ItemKind::Entry, 6010 + n, "", 140, y, 74, 10};
    row[3] = {ItemKind::Entry, 6020 + n, "", 220, y, 74, 10};
  }
  // These indexes are written out and do not follow the loop; they must stay just behind the last
  // row.
  items[31] = {ItemKind::DefaultButton, 3779, "OK", 80, 8, 50, 14};
  items[32] = {ItemKind::Button, 3778, "Cancel", 170, 8, 50, 14};
  return items;
}();

inline constexpr platform::DialogTemplate kSedimentDataDialog{6000, "Sediment data", 67, 16, 305, 162,
                                                              kSedimentDataItems};

// The last number of a radio item is its group: 1 for the formula, 2 for the initial distribution,
// 3 for the recalculation. Ids do not follow the screen order: the formulas read 6101, 6103, 6105,
// 6104, 6102 from the top, and group 3 is 6123, 6124 and 6134, so neither a row number nor an id
// range identifies a choice. The frames have no field that links them to their contents; when a
// frame moves, the coordinates of the items inside must move too.
inline constexpr DialogItem kSedimentParamItems[] = {
    {ItemKind::GroupBox, 6140, "Sediment discharge formula", 6, 136, 172, 88},
    {ItemKind::Radio, 6101, "van Rijn", 12, 198, 160, 10, 1},
    {ItemKind::Radio, 6103, "Engelund/Hansen", 12, 186, 160, 10, 1},
    {ItemKind::Radio, 6105, "Mayer-Peter/Mueller", 12, 174, 160, 10, 1},
    {ItemKind::Radio, 6104, "Yang's streampower formula", 12, 162, 160, 10, 1},
    {ItemKind::Radio, 6102, "Ackers/White", 12, 150, 160, 10, 1},
    {ItemKind::GroupBox, 6141, "Parameters for van Rijn's formula", 186, 178, 180, 46},
    {ItemKind::Entry, 6110, "", 192, 190, 52, 10},
    {ItemKind::Entry, 6111, "", 250, 190, 52, 10},
    {ItemKind::Entry, 6112, "", 308, 190, 52, 10},
    {ItemKind::Label, 6153, "Relative sediment density", 186, 160, 120, 10},
    {ItemKind::Entry, 6113, "", 310, 160, 56, 10},
    {ItemKind::Label, 6154, "Shield's coefficient", 186, 146, 120, 10},
    {ItemKind::Entry, 6114, "", 310, 146, 56, 10},
    {ItemKind::Label, 6155, "Max. bed change ", 186, 132, 120, 10},
    {ItemKind::Entry, 6115, "", 310, 132, 56, 10},
    {ItemKind::Label, 6156, "Iterations for concentration", 186, 118, 120, 10},
    {ItemKind::Entry, 6116, "", 310, 118, 56, 10},
    {ItemKind::Label, 6157, "Convergence criteria", 186, 104, 120, 10},
    {ItemKind::Entry, 6133, "", 310, 104, 56, 10},
    {ItemKind::CheckBox, 6117, "SOU", 6, 122, 60, 10},
    {ItemKind::CheckBox, 6118, "Uniform inflow", 70, 122, 100, 10},
    {ItemKind::GroupBox, 6142, "Initial grain size distribution", 6, 66, 172, 52},
    {ItemKind::Radio, 6120, "User defined", 12, 96, 160, 10, 2},
    {ItemKind::Radio, 6121, "Shield's method", 12, 84, 160, 10, 2},
    {ItemKind::Radio, 6122, "Zero", 12, 72, 160, 10, 2},
    {ItemKind::GroupBox, 6143, "Grain size distribution recalculation", 186, 44, 180, 52},
    {ItemKind::Radio, 6123, "None", 192, 74, 170, 10, 3},
    {ItemKind::Radio, 6124, "Based on deposition", 192, 62, 170, 10, 3},
    {ItemKind::Radio, 6134, "Based on erosion and deposition", 192, 50, 170, 10, 3},
    {ItemKind::GroupBox, 6144, "Bed concentration limits", 6, 28, 172, 34},
    {ItemKind::CheckBox, 6128, "No erosion", 12, 36, 70, 10},
    {ItemKind::CheckBox, 6130, "Under inflow value", 86, 36, 88, 10},
    {ItemKind::CheckBox, 5063, "TSC", 192, 28, 60, 10},
    {ItemKind::DefaultButton, 3779, "OK", 120, 6, 50, 14},
    {ItemKind::Button, 3778, "Cancel", 200, 6, 50, 14},
};
// The upper frames end at 136 + 88 = 224 and 178 + 46 = 224, seven units below the box height of
// 231.
inline constexpr platform::DialogTemplate kSedimentParamDialog{
    6100, "Sediment parameters", 31, 6, 372, 231, kSedimentParamItems};

}  // namespace resources
