// Point output of the result writer: values at the points listed in
// "interpol" (written to "interres") and the water-level line "spillmid".
#pragma once

#include <cstdio>

inline constexpr int kInterpolMax = 1000;  // points read from "interpol"
inline double xint[kInterpolMax];          // plan x of each point, m
inline double yint[kInterpolMax];          // plan y of each point, m

// Reads "interpol" and writes "interres" in the mode FlagInterpolVal.
// false when "interpol" does not exist (nothing is written then); ends the
// process with -3 when "interres" cannot be created.
bool writeInterres();

// Writes one "spillmid" line per cross-section i = 1..xnumber.
void writeSpillmid(FILE *fp);
