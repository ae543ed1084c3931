// The survey points of "geodata" as the grid editor shows them: plan
// position and level as floats, and the four level bands of the colours.
#pragma once

#include <vector>

// Points 1..count of n + 2 elements each (n the points counted).
struct DisplayPoints {
  std::vector<float> xg, yg, zg;
  int count = 0;
  double band[5] = {};  // band[1..4]: the upper limits of the lower four colours, m
};

enum class DisplayRead { kRead, kNoFile, kNoMemory };

// Count pass: up to 900,000 characters, ended by 'Z', the end of the file or
// a character that is neither printable nor a line end (a CR is part of a
// line end); every 'E' counts. Read pass: the points after their 'E' until
// the counted ones are held, a 'Z' or the end of the file; a point that does
// not read whole is passed over, and mc_message tells when fewer than counted
// were read. Bands zmin + k (zmax - zmin) / 5 over the points held (zmin
// from 10000, zmax from -1000).
DisplayRead readDisplayPoints(DisplayPoints &points);

// Bytes the three arrays may take; negative: no limit. Lets tests run out of
// memory.
inline long displayMemoryLimit = -1;
