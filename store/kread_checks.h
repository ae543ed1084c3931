// What kread does after its first pass: the G 7 checks, the allocation, the
// arrays that depend on data sets, the bed samples and the second pass (B, W 5).
#pragma once

#include <cstdio>

// Tests IO[1..IONo], logs every fault and sets IONo = -10 when there is one.
void checkIO();

namespace kreadsets {

// Closes "control" and the log, checks the openings, allocates the store and
// fills ManArray and ISkjotMB; returns the log opened again for appending.
FILE *checkAndAllocate(FILE *control, FILE *log);

// The second pass over "control": data sets B and W 5.
void readSecondPass(FILE *log);

// bedshear = -2 (not computed) and MutBlock = 1 (no joint) on the columns.
void setColumnMarks();

}  // namespace kreadsets
