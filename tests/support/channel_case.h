// Test support: the files of a small steady case, a straight open channel of
// 100 m x 10 m on 21 x 11 x 6 grid lines, 5 m3/s at a downstream level of
// 1 m, bed slope 0.0005; extra data sets are appended to its "control".
#pragma once

#include <string>

// Writes "control" and "koordina" into the current folder.
void writeChannelCase(const std::string &extra);
