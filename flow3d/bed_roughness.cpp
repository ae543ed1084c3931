// Bed roughness ks per column and the wall roughness, and the optional file
// "bedrough" with records "B i j ks".
#include "flow3d/bed_roughness.h"

#include <cmath>

#include "flow3d/start_fields.h"
#include "store/model.h"
#include "store/scanner.h"

namespace {

// Strickler: ks = (26 / M)^6, m, from the Manning-Strickler coefficient M.
double stricklerKs(double manning) {
  const double r = 26.0 / manning;
  const double r2 = r * r;
  return r2 * r2 * r2;
}

}  // namespace

void bedRoughness() {
  if (FlagInitialized == 0) {
    // A wall roughness that an earlier start derived from Manning is no
    // given value: the columns then keep their own cross-section's M.
    const bool given = XksWall > 0.0 && XksWall != XksWallManning;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        Xks[i][j] = given ? XksWall : stricklerKs(ManArray[i]);
        conc[0][i][j][2] = 0.0;
      }
  }
  if (XksWall <= 0.0) {
    XksWall = stricklerKs(ManArray[0]);
    XksWallManning = XksWall;
  }
}

void readBedRoughness(FILE *log) {
  FILE *file = std::fopen("bedrough", "r");
  if (file == nullptr) {
    std::fputs("Did not use file 'bedrough'\n", log);
    return;
  }
  Scanner scan(file, 20L * xnumber * ynumber + 1);
  int count = 0;
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    if (c != 'B') continue;
    // A record whose two indexes do not convert is skipped.
    int i = 0, j = 0;
    if (!scan.readInt(i) || !scan.readInt(j)) continue;
    if (i < 2 || i > xnumber || j < 2 || j > ynumber) continue;
    double ks = 0.0;
    if (!scan.readDouble(ks)) continue;
    skipWhiteSpace(scan);
    if (!(ks > 0.0)) {
      std::fprintf(log, "Roughness %e for i=%d, j=%d in 'bedrough' not above 0, not used\n", ks,
                   i, j);
      continue;
    }
    Xks[i][j] = ks;
    ++count;
  }
  std::fprintf(log, "Have read %d roughness points from file 'bedrough'\n", count);
  std::fclose(file);
}
