// Test support: the files of a small sediment case, a 30 m by 4 m channel
// of 7 by 5 by 5 grid lines carrying 1 m3/s with one sediment size, on a
// bed falling 0.5 mm per grid line.
#pragma once

#include <string>

// Writes "control" (its data sets, then `extra`, such as the run script)
// and "koordina" into the current folder.
void writeSedimentChannel(const std::string &extra);
