// The two dialogs of the first start: the main parameters (dialog 4001),
// and the length and width of the channel whose grid is generated when
// neither "koordina" nor "geodata" exists (dialog 2001).
#pragma once

namespace platform {
class WindowHost;
}

// Shows Title, the grid sizes, level, ManningInit and discharge. After OK an
// edited title (at most 29 characters) is always taken; the other values
// only all together, when every one passes its test (sizes above 3, at most
// 99 levels and 1..10 sediment sizes, 0 < M < 200, discharge above 0).
// Returns 1 then, else 0. The store's arrays are not remade: the new sizes
// serve the control file written next.
int editMain(platform::WindowHost *owner);

// Reads the length and width (m) into xdial and ydial after OK; the entries
// propose 10 m and 5 m. A text that is not a number keeps its value.
void channel_set(platform::WindowHost *owner);
