// The sediment dialogs of the main menu: the size classes (6000) and the
// sediment-transport options (6100).
#pragma once

namespace platform {
class WindowHost;
}

// Sizes 1..7: inflow concentration (above 0), diameter (0 < d < 1 m) and
// fall velocity (above 0, m/s). Size 1 is always shown and read; a size
// beyond lnumber shows "N/A" in its three entries and is not read.
void editSedimData(platform::WindowHost *owner);

// The transport formula, the van Rijn parameters, density, Shields
// coefficient, largest bed change, iterations and convergence limit of the
// concentration, second-order upwind, uniform inflow, the two grain-size
// distribution switches, the two bed-concentration limits and the transient
// sediment computation. Numbers are taken as typed, without range tests.
void editSedimParam(platform::WindowHost *owner);
