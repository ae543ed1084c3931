/*
 * Moves the editor's grid between the model arrays and the two grid files, rebuilding the vertical
 * levels of each node as it reads.
 */
#include "grideditor/editor_grid_files.h"

#include <cstdio>

#include "store/grid_records.h"
#include "store/model.h"

namespace {

// Levels k = first..last of the column between bed zb and level zt by zdistrib (%).
void spread(double *z, int first, int last, double zb, double zt) {
  // With zb = 2, zt = 6 and zdistrib[k] = 25, the level is 3.
  for (int k = first; k <= last; ++k) z[k] = zb + (zt - zb) * zdistrib[k] * 0.01;
}

}  // namespace

bool readKoordinaMod() {
  FILE *file = std::fopen("koordina.mod", "r");
  if (file == nullptr) return false;
  const bool freeSurface = FlagRoof == 1;
  for (const NodeRecord &r : readNodeRecords(file, freeSurface ? 3 : 4)) {
    if (!nodeInRange(r)) continue;
    xval[r.i][r.j] = r.v[0];
    yval[r.i][r.j] = r.v[1];
    double *z = zval[r.i][r.j];
    const double zb = r.v[2];
    if (freeSurface)
      spread(z, 1, znumber - 1, zb, z[znumber]);
    else
      spread(z, 1, znumber, zb, r.v[3]);
    z[0] = zb;
  }
  std::fclose(file);
  return true;
}

bool writeKoordina() {
  FILE *file = std::fopen("koordina", "w");
  if (file == nullptr) return false;
  writeGridRecords(file);
  // Closing flushes buffered output, so a write error that shows up only then also returns false.
  return std::fclose(file) == 0;
}
