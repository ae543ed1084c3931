// The program as the desktop application runs it, on the platform installed
// by the caller (Qt, or the fakes in tests).
#pragma once

#include <functional>

// Clears the flags and the store, runs the one-time start-up, opens the
// results monitor and the main window " TORVU 1.4 " (titled with the current
// directory when it fits 40 bytes), queries the screen's colours, then runs
// the event loop until the main window is closed. Returns 1.
int torvuMain(const std::function<void()> &eventLoop);
