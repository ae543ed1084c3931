// The control-file reader and the working values one reading hands to its
// grid step.
#pragma once

// Reads "control" and the grid files into the store, or ends the process.
void kread();

// Working values of one reading (reset at every reading; not part of the store).
inline int FlagDoubleI;          // F 7 D: the grid file gives every second line in i
inline int FlagDoubleJ;          // F 7 J: the same in j
inline int NonErodibleSource;    // 0 bed - 10000, 41 bed - NonErodibleDepth, 42 NonErodibleLevel
inline double NonErodibleDepth;  // m below the bed (F 41)
inline double NonErodibleLevel;  // m (F 42)
