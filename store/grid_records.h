// Node records shared by the grid files "koordina", "koomin" and "koosurf":
// "i j" followed by three or four reals, one record per node.
#pragma once

#include <cstdio>
#include <vector>

struct NodeRecord {
  int i, j;        // node indexes
  double v[4];     // x, y, then one or two levels (m)
};

// Reads records of `reals` (3 or 4) values after the two indexes until one
// does not convert completely or 5 * xnumber * ynumber records have been read.
// Returns every record read, those outside the grid included.
std::vector<NodeRecord> readNodeRecords(FILE *file, int reals);

// A record's node lies in 1..xnumber+1, 1..ynumber+1 (the others are skipped).
bool nodeInRange(const NodeRecord &r);

// Writes the grid-file records of "koordina": i, j, xval, yval, the bed
// zval[1], and with a closed top (FlagRoof not 1) the top zval[znumber].
void writeGridRecords(FILE *file);

// Writes "koosurf" records: i, j, xval, yval, bed zval[0], top zval[znumber].
void writeKoosurfRecords(FILE *file);
