// The grid editor's dialogs: 9001, one attraction of the elliptic generator
// (its labels are set by the program), and 5200, the coordinates of one
// grid node.
#pragma once

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// Four rows of label and entry, the label's id being the entry's + 10 (1110 belongs to 1100). The
// y values count upwards from the bottom, so the rows at 78, 64, 50 and 36 run down the dialog to
// the buttons at 8.
inline constexpr DialogItem kAttractionItems[] = {
    {ItemKind::Label, 1110, "", 6, 78, 60, 10},
    {ItemKind::Entry, 1100, "", 70, 78, 60, 10},
    {ItemKind::Label, 1111, "", 6, 64, 60, 10},
    {ItemKind::Entry, 1101, "", 70, 64, 60, 10},
    {ItemKind::Label, 1112, "", 6, 50, 60, 10},
    {ItemKind::Entry, 1102, "", 70, 50, 60, 10},
    {ItemKind::Label, 1113, "", 6, 36, 60, 10},
    {ItemKind::Entry, 1103, "", 70, 36, 60, 10},
    {ItemKind::DefaultButton, 3779, "OK", 14, 8, 50, 14},
    {ItemKind::Button, 3778, "Cancel", 76, 8, 50, 14},
};
// The box is 140 by 100: the entries end at 70 + 60 = 130 and the top row at 78 + 10 = 88, so a
// fifth row needs a closer spacing or a taller box.
inline constexpr platform::DialogTemplate kAttractionDialog{9001, "Definitions", 25, 6, 140, 100,
                                                            kAttractionItems};

// Each label has the id of its entry + 10.
inline constexpr DialogItem kNodeItems[] = {
    {ItemKind::Label, 5211, "i-line", 6, 82, 56, 10},
    {ItemKind::Entry, 5201, "", 66, 82, 66, 10},
    {ItemKind::Label, 5212, "j-line", 6, 70, 56, 10},
    {ItemKind::Entry, 5202, "", 66, 70, 66, 10},
    {ItemKind::Label, 5213, "x-coordinate ", 6, 58, 56, 10},
    {ItemKind::Entry, 5203, "", 66, 58, 66, 10},
    {ItemKind::Label, 5214, "y-coordinate", 6, 46, 56, 10},
    {ItemKind::Entry, 5204, "", 66, 46, 66, 10},
    {ItemKind::Label, 5215, "z-coordinate", 6, 34, 56, 10},
    {ItemKind::Entry, 5205, "", 66, 34, 66, 10},
    {ItemKind::DefaultButton, 3779, "OK", 14, 8, 50, 14},
    {ItemKind::Button, 3778, "Cancel", 76, 8, 50, 14},
};
// Five rows fit the same 140 by 100 box because they are 12 apart and not 14; the lowest starts at
// 34, above the buttons' upper edge at 8 + 14 = 22. The ids 5203 and 5204 occur again in the
// channel dialog 2001, so an item id is unique within its dialog, not across the dialogs.
inline constexpr platform::DialogTemplate kNodeDialog{5200, "Input of koordinates", 25, 6, 140, 100,
                                                      kNodeItems};

}  // namespace resources
