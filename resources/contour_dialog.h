// Dialog 7150 "Contour values": the number of lines and up to ten levels,
// the lowest (7151, "Min.:") at the bottom and the highest (7160, "Max.:")
// at the top.
#pragma once

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// Each label has the id of its entry + 100.
inline constexpr DialogItem kContourValuesItems[] = {
    {ItemKind::Label, 7261, "No. lines", 6, 180, 50, 10},
    {ItemKind::Entry, 7161, "", 60, 180, 60, 10},
    {ItemKind::Label, 7260, "Max.:", 6, 158, 50, 10},
    {ItemKind::Entry, 7160, "", 60, 158, 60, 10},
    {ItemKind::Entry, 7159, "", 60, 144, 60, 10},
    {ItemKind::Entry, 7158, "", 60, 130, 60, 10},
    {ItemKind::Entry, 7157, "", 60, 116, 60, 10},
    {ItemKind::Entry, 7156, "", 60, 102, 60, 10},
    {ItemKind::Entry, 7155, "", 60, 88, 60, 10},
    {ItemKind::Entry, 7154, "", 60, 74, 60, 10},
    {ItemKind::Entry, 7153, "", 60, 60, 60, 10},
    {ItemKind::Entry, 7152, "", 60, 46, 60, 10},
    {ItemKind::Label, 7251, "Min.:", 6, 32, 50, 10},
    {ItemKind::Entry, 7151, "", 60, 32, 60, 10},
    {ItemKind::DefaultButton, 3779, "OK", 10, 8, 50, 14},
    {ItemKind::Button, 3778, "Cancel", 70, 8, 50, 14},
};
inline constexpr platform::DialogTemplate kContourValuesDialog{7150, "Contour values", 200, 40,
                                                               130, 205, kContourValuesItems};

}  // namespace resources
