// The bed change that command 134 of the plot windows runs.
#pragma once

namespace graphics {

// Applies the bed-level changes of bedlevchange to the grid (bedchange).
void moveBed();

}  // namespace graphics
