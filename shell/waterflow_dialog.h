// The water-flow parameters dialog (5000) of the main menu.
#pragma once

namespace platform {
class WindowHost;
}

// Per equation 1..6: relaxation (0.001 < r < 2), solver sweeps (1..49),
// block correction and second-order upwind (not for the pressure); the
// iteration limits, time step, inner iterations (all above 0), wall
// roughness (0 < ks < 100), the line solver and SIMPLEC, and the
// free-surface mode. "Apply" sets FlagFlowParamChange to 1, so that a
// running computation takes the settings up, then reads the items.
void editWaterflow(platform::WindowHost *owner);
