// The grid step of the control-file reader ("koordina", the levels, zones,
// doubling, bed planes and "koomin") and the reader of the grid exchange
// files "koosurf" and "xcyc".
#include "store/grid_input.h"

#include <cstdio>
#include <vector>

#include "store/grid_records.h"
#include "store/kread.h"
#include "store/model.h"

namespace {

// Sets the levels of node (i, j) from bed zb to top zt by a distribution
// given in percent of the depth at k = 1..znumber.
void spreadLevels(int i, int j, double zb, double zt, const double *percent) {
  for (int k = 1; k <= znumber; ++k) zval[i][j][k] = zb + (zt - zb) * percent[k] * 0.01;
}

// Reads the "koordina" records into the nodes; returns how many distinct
// nodes of 1..xnumber x 1..ynumber were given.
int readKoordina(FILE *grid) {
  const bool freeSurface = FlagRoof == 1;
  const std::vector<NodeRecord> records = readNodeRecords(grid, freeSurface ? 3 : 4);
  std::vector<char> given(static_cast<size_t>(xnumber) * ynumber, 0);
  int nodes = 0;
  double top = level;  // running top of the free surface, m; never lowered
  for (const NodeRecord &r : records) {
    if (!nodeInRange(r)) continue;
    const double zb = r.v[2];
    double zt = r.v[3];
    if (freeSurface) {
      if (zb > top - 0.01) top = zb + 0.01;
      zt = top;
    }
    xval[r.i][r.j] = r.v[0];
    yval[r.i][r.j] = r.v[1];
    spreadLevels(r.i, r.j, zb, zt, zdistrib);
    if (r.i <= xnumber && r.j <= ynumber) {
      char &seen = given[static_cast<size_t>(r.i - 1) * ynumber + (r.j - 1)];
      nodes += seen == 0;
      seen = 1;
    }
  }
  return nodes;
}

// Vertical zones (G 16): columns of a region take the region's distribution
// between their bed and top as they stand.
void applyZones() {
  for (int r = 0; r < DistribNo; ++r) {
    const DistributionRecord &d = Distribution[r];
    for (int i = d.i1; i <= d.i2; ++i)
      for (int j = d.j1; j <= d.j2; ++j)
        spreadLevels(i, j, zval[i][j][1], zval[i][j][znumber], d.dist);
  }
}

// Node (i, j) becomes the mean of nodes (ia, ja) and (ib, jb), levels 1..znumber.
void meanNode(int i, int j, int ia, int ja, int ib, int jb) {
  xval[i][j] = 0.5 * (xval[ia][ja] + xval[ib][jb]);
  yval[i][j] = 0.5 * (yval[ia][ja] + yval[ib][jb]);
  for (int k = 1; k <= znumber; ++k) zval[i][j][k] = 0.5 * (zval[ia][ja][k] + zval[ib][jb][k]);
}

void copyNode(int i, int j, int from_i, int from_j) {
  xval[i][j] = xval[from_i][from_j];
  yval[i][j] = yval[from_i][from_j];
  for (int k = 1; k <= znumber; ++k) zval[i][j][k] = zval[from_i][from_j][k];
}

// The file gave every second grid line in i: line n of the file becomes line
// 2n-1, the lines between are the means of their neighbours. Lines are
// spread from the highest down so that no source is overwritten before use.
void doubleInI() {
  for (int i = (xnumber + 1) / 2; i >= 2; --i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      copyNode(2 * i - 1, j, i, j);
      meanNode(2 * i - 2, j, i, j, i - 1, j);
    }
}

void doubleInJ() {
  for (int j = (ynumber + 1) / 2; j >= 2; --j)
    for (int i = 1; i <= xnumber + 1; ++i) {
      copyNode(i, 2 * j - 1, i, j);
      meanNode(i, 2 * j - 2, i, j, i, j - 1);
    }
}

// Bed planes: initial bed, summed change, dry shift, then the non-erodible level.
void setBedPlanes() {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      for (int s = 0; s <= 3; ++s) Surfaces[s][i][j] = 0.0;
      zval[i][j][0] = Surfaces[0][i][j] = zval[i][j][1];
      switch (NonErodibleSource) {
        case 41: Surfaces[3][i][j] = zval[i][j][1] - NonErodibleDepth; break;
        case 42: Surfaces[3][i][j] = NonErodibleLevel; break;
        default: Surfaces[3][i][j] = zval[i][j][1] - 10000.0; break;
      }
    }
  // "koomin" overrides single nodes; it is optional.
  if (FILE *koomin = std::fopen("koomin", "r")) {
    for (const NodeRecord &r : readNodeRecords(koomin, 3))
      if (nodeInRange(r)) Surfaces[3][r.i][r.j] = r.v[2];
    std::fclose(koomin);
  }
}

// "koosurf": bed and surface level per node. A file whose largest node
// differs from the grid's is of other grid sizes and is not used.
bool readKoosurf(FILE *log) {
  FILE *file = std::fopen("koosurf", "r");
  if (file == nullptr) {
    std::fputs("Have not used file 'koosurf'\n", log);
    return false;
  }
  const std::vector<NodeRecord> records = readNodeRecords(file, 4);
  std::fclose(file);
  int lastI = 0, lastJ = 0;
  for (const NodeRecord &r : records) {
    if (r.i > lastI) lastI = r.i;
    if (r.j > lastJ) lastJ = r.j;
  }
  if (lastI != xnumber || lastJ != ynumber) {
    std::fprintf(log, "File 'koosurf' does not fit the grid (last node %d %d, grid %d %d): not used\n",
                 lastI, lastJ, xnumber, ynumber);
    return false;
  }
  std::fputs("Have used file 'koosurf'\n", log);
  for (const NodeRecord &r : records) {
    if (!nodeInRange(r)) continue;
    xval[r.i][r.j] = r.v[0];
    yval[r.i][r.j] = r.v[1];
    zval[r.i][r.j][0] = r.v[2];
    zval[r.i][r.j][znumber] = r.v[3];
  }
  return true;
}

// Reads with a format whose values are not used (the header of "xcyc").
template <class... T>
void passOver(FILE *file, const char *format, T *...values) {
  if (std::fscanf(file, format, values...) == EOF) return;
}

// Reads one block of "xcyc" value by value; values the file does not supply
// leave their elements as they were.
void readBlock(FILE *file, double ***to, double **column) {
  bool more = true;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      for (int k = 1; k <= znumber && more; ++k) more = std::fscanf(file, "%lf", &to[i][j][k]) == 1;
      if (column != nullptr) column[i][j] = to[i][j][1];
    }
}

// "xcyc": the position and level of every node. A file of other grid sizes
// is not used.
bool readXcyc(FILE *log) {
  FILE *file = std::fopen("xcyc", "r");
  if (file == nullptr) {
    std::fputs("cannot open file 'xcyc' \n", log);
    setStatus(mc_message, "have not used file 'xcyc' ");
    return false;
  }
  int nx = 0, ny = 0, nz = 0;
  const int sizes = std::fscanf(file, "%d %d %d\n", &nx, &ny, &nz);
  if (sizes != 3 || nx != xnumber || ny != ynumber || nz != znumber) {
    std::fprintf(log, "File 'xcyc' does not fit the grid (sizes %d %d %d, grid %d %d %d): not used\n",
                 nx, ny, nz, xnumber, ynumber, znumber);
    std::fclose(file);
    return false;
  }
  int n[6];
  double r[6];
  passOver(file, "%d %d\n", &n[0], &n[1]);
  passOver(file, "%d %d\n", &n[0], &n[1]);
  passOver(file, "%lf %lf %lf %lf %lf %lf\n", &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
  for (int line = 0; line < 4; ++line)
    passOver(file, "%d %d %d %d %d %d\n", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
  for (int line = 0; line < 3; ++line) passOver(file, "%d\n", &n[0]);
  passOver(file, "%lf %lf %lf %lf\n", &r[0], &r[1], &r[2], &r[3]);
  for (long line = 0; line < static_cast<long>(ynumber - 1) * (znumber - 1); ++line)
    passOver(file, "%lf %lf %lf %lf\n", &r[0], &r[1], &r[2], &r[3]);
  std::fputs("Reading data from xcyc\n", log);
  readBlock(file, Xc, xval);
  readBlock(file, Yc, yval);
  readBlock(file, zval, nullptr);
  std::fclose(file);
  return true;
}

}  // namespace

void readGridFiles() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  FILE *grid = std::fopen("koordina", "r");
  if (grid == nullptr) {
    setStatus(mc_message, "cannot open file 'koordina' ");
    std::fputs("Error, cannot open file 'koordina'\n", log);
    fatal(log, kExitMissing);
  }
  const int nodes = readKoordina(grid);
  std::fclose(grid);
  applyZones();
  if (FlagDoubleI == 1) doubleInI();
  if (FlagDoubleJ == 1) doubleInJ();
  if (FlagDoubleI != 1 && FlagDoubleJ != 1 && nodes < xnumber * ynumber) {
    std::fputs("Error in reading koordina file\n", log);
    std::fprintf(log, "Have only read %d coordinates in koordina file\n", nodes);
    std::fprintf(log, "Necessary coordinates: %d\n", xnumber * ynumber);
    fatal(log, kExitGeometry);
  }
  std::fclose(log);

  setBedPlanes();
  if (FlagXCYC == 1) {
    ReadXCYC();
  } else {
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j)
        for (int k = 1; k <= znumber; ++k) {
          Xc[i][j][k] = xval[i][j];
          Yc[i][j][k] = yval[i][j];
        }
  }
  setStatus(mc_message, " Have read data file    ");
}

void ReadXCYC() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  const bool surf = readKoosurf(log);
  const bool grid = readXcyc(log);
  if (grid && !surf) {
    // The bed level follows the bed node of the file.
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) zval[i][j][0] = zval[i][j][1];
  } else if (surf && !grid) {
    // Vertical lines from the new bed to the new surface.
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) {
        const double zb = zval[i][j][0];
        const double d = (zval[i][j][znumber] - zb) * 0.01 / (znumber - 1);
        for (int k = 1; k <= znumber; ++k) {
          Xc[i][j][k] = xval[i][j];
          Yc[i][j][k] = yval[i][j];
          zval[i][j][k] = zb + (k - 1) * d * zdistrib[k];
        }
      }
  }
  std::fclose(log);
  setStatus(mc_message, "have read xcyc/koosurf ");
}
