// Test support: the files of a small steady case, a straight open channel of
// 100 m x 10 m on 21 x 11 x 6 grid lines, 5 m3/s at a downstream level of
// 1 m, bed slope 0.0005; extra data sets are appended to its "control".
#pragma once

#include <string>

// Writes "control" and "koordina" into the current folder.
void writeChannelCase(const std::string &extra);

// Sets up the case of the current folder as the program's set-up does:
// kread, the initial conditions, the joints, smetric and startup.
void setUpCase();

// The "koordina" of a straight channel on lines x 1..lines along the flow
// and y 1..width across: 5 m between the cross-sections, 1 m across, the bed
// falling 0.0005 per metre from 0.05 m.
std::string channelNodes(int lines, int width);
