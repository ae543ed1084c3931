// Dialog 200, the results monitor: a modeless dialog whose items show()
// fills (store/status.h) from any thread.
#pragma once

#include "platform/dialog.h"

namespace resources {

using platform::DialogItem;
using platform::ItemKind;

// The residuals fill two columns downwards: 5101 to 5103 under the velocities heading, 5104 to
// 5106 beside Pres., k and Eps. The zeros are the texts shown until the first update. The three
// columns join without a gap: 1 + 43 = 44, 44 + 54 = 98, 98 + 43 = 141, the full width.
inline constexpr DialogItem kMonitorItems[] = {
    {ItemKind::Label, 212, "", 0, 72, 141, 10},
    {ItemKind::Label, 214, "", 0, 62, 141, 10},
    {ItemKind::Label, 9201, "        Residuals:   ", 0, 52, 141, 10},
    {ItemKind::Label, 9208, " Velocities:      ", 0, 42, 141, 10},
    {ItemKind::Label, 5101, " 0.00e+00", 1, 32, 43, 10},
    {ItemKind::Label, 5102, " 0.00e+00", 1, 22, 43, 10},
    {ItemKind::Label, 5103, " 0.00e+00", 1, 12, 43, 10},
    {ItemKind::Label, 9209, "        Pres.:", 44, 32, 54, 10},
    {ItemKind::Label, 9210, "        k:", 44, 22, 54, 10},
    {ItemKind::Label, 9221, "        Eps.:", 44, 12, 54, 10},
    {ItemKind::Label, 5104, " 0.00e+00", 98, 32, 43, 10},
    {ItemKind::Label, 5105, " 0.00e+00", 98, 22, 43, 10},
    {ItemKind::Label, 5106, " 0.00e+00", 98, 12, 43, 10},
};

// The height is used up as well, the top row ending at 72 + 10 = 82, so another line needs a
// taller box. The template holds labels alone, with no button to close it.
inline constexpr platform::DialogTemplate kMonitorDialog{200, " Results monitor ", 3, 3, 141, 82,
                                                         kMonitorItems};

}  // namespace resources
