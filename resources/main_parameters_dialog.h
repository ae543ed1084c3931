// Dialog 4001, the main parameters (grid sizes, title, start values), and
// dialog 2001, the length and width of a channel to be generated: the two
// dialogs of the first start.
#pragma once

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// Each label has the id of its entry + 100.
inline constexpr DialogItem kMainParametersItems[] = {
    {ItemKind::Label, 4102, "Title:", 6, 142, 36, 10},
    {ItemKind::Entry, 4002, "", 44, 142, 158, 10},
    {ItemKind::Label, 4103, "Cell walls in streamwise direction:", 6, 124, 152, 10},
    {ItemKind::Entry, 4003, "", 162, 124, 40, 10},
    {ItemKind::Label, 4104, "Cell walls in cross-stream direction:", 6, 110, 152, 10},
    {ItemKind::Entry, 4004, "", 162, 110, 40, 10},
    {ItemKind::Label, 4105, "Cell walls in vertical direction:", 6, 96, 152, 10},
    {ItemKind::Entry, 4005, "", 162, 96, 40, 10},
    {ItemKind::Label, 4106, "Sediment sizes:", 6, 82, 152, 10},
    {ItemKind::Entry, 4006, "", 162, 82, 40, 10},
    {ItemKind::Label, 4107, "Downstream waterlevel (meters):", 6, 64, 152, 10},
    {ItemKind::Entry, 4007, "", 162, 64, 40, 10},
    {ItemKind::Label, 4108, "Manning's M:", 6, 50, 152, 10},
    {ItemKind::Entry, 4008, "", 162, 50, 40, 10},
    {ItemKind::Label, 4109, "Water discharge (qm/s):", 6, 36, 152, 10},
    {ItemKind::Entry, 4009, "", 162, 36, 40, 10},
    {ItemKind::DefaultButton, 1, "OK", 40, 8, 50, 14},
    {ItemKind::Button, 2, "Cancel", 118, 8, 50, 14},
};
// The buttons have the ids 1 and 2 here, while the channel dialog's OK is 3779, so the two dialogs
// of the first start cannot share a test for the closing button. Rows are 14 apart within a group
// and 18 between groups: 142 to 124 sets off the title, 82 to 64 the start values.
inline constexpr platform::DialogTemplate kMainParametersDialog{4001, "Main parameters", 75, 8, 209, 162,
                                                                kMainParametersItems};

// The ids follow the rule of the table above, 5303 being the label of 5203. The entries start
// filled in with a length of 10.0 and a width of 5.0 metres; the texts have a blank at both ends,
// so code that reads them must accept blanks around the number.
inline constexpr DialogItem kChannelItems[] = {
    {ItemKind::Label, 5303, "Channel length (meters)", 3, 34, 107, 10},
    {ItemKind::Entry, 5203, " 10.0 ", 111, 34, 36, 10},
    {ItemKind::Label, 5304, "Channel width (meters)", 3, 21, 107, 10},
    {ItemKind::Entry, 5204, " 5.0 ", 111, 21, 36, 10},
    {ItemKind::DefaultButton, 3779, "OK", 50, 3, 50, 14},
};
// OK is the sole button: the template has no Cancel item (3778) to look up or to enable.
inline constexpr platform::DialogTemplate kChannelDialog{2001, "Geometry input", 135, 93, 150, 50,
                                                         kChannelItems};

}  // namespace resources
