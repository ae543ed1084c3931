// Locks of the plot scratch that windows on different threads share: each is
// held by one window from the moment it fills the scratch until it has drawn
// from it.
#pragma once

#include <mutex>

// psc (store/arrays.h): node values of the plotted quantity; held from the
// first node value written to the last line drawn from them.
inline std::mutex pscLock;

// mc_v3 (store/status.h): header and caption texts of the plot windows; held
// from the formatting of a text until it has been drawn.
inline std::mutex mc_v3Lock;
