// startup: blocked cells, walls, depth flags, openings, norms and relaxation
// limits on every call; the start fields the first time (FlagInitialized 0).
#include "flow3d/startup.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "flow3d/blocked_boxes.h"
#include "flow3d/bed_roughness.h"
#include "flow3d/openings.h"
#include "flow3d/start_fields.h"
#include "store/model.h"

namespace {

constexpr double kVonKarman = 0.4;        // von Karman constant
constexpr double kMinPlanArea = 1e-20;    // m2; below it the grid is mirrored or degenerate
constexpr int kOutBlockSlots = static_cast<int>(std::size(OutBlock));

// The records 1..count of a table with the given slots, never past its end.
int tableCount(int count, int slots) { return count < slots ? count : slots - 1; }
int boxCount() { return outBlockCount(); }

// Whether lo..hi lies within grid lines 1..size+1 (the arrays' inner and
// ghost cells), so that the box and the walls next to it index inside.
bool inGrid(int lo, int hi, int size) { return rangeInGrid(lo, hi, size); }

bool boxInGrid(const OutBlockRecord &b) { return outBlockInGrid(b); }

bool wallInGrid(const MWallRecord &w) {
  int nodeSize, aSize, bSize;
  switch (w.dir) {
    case 1: nodeSize = xnumber; aSize = ynumber; bSize = znumber; break;
    case 2: nodeSize = ynumber; aSize = xnumber; bSize = znumber; break;
    case 3: nodeSize = znumber; aSize = xnumber; bSize = ynumber; break;
    default: return false;
  }
  return inGrid(w.node, w.node, nodeSize) && inGrid(w.a1, w.a2, aSize) && inGrid(w.b1, w.b2, bSize);
}

// A plan area below 1e-20 (a mirrored grid gives negative areas).
void checkPlanAreas(FILE *log) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (m_armap[i][j] < kMinPlanArea) {
        std::fprintf(log, "Error, negative areas for cell i=%d, j=%d", i, j);
        fatal(log, kExitPlanArea);
      }
}

// TwoD = 0 where the depth over the square root of the plan area is
// below twoDratio.
void depthFlags() {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) twoD[i][j] = 1;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double half = 0.0;
      for (int k = 2; k <= znumber; ++k) half += m_dist_z[i][j][k];
      const double ratio = 2.0 * half / std::sqrt(m_armap[i][j]);
      if (ratio < twoDratio) twoD[i][j] = 0;
    }
}

// OBlok = 0 in the blocked boxes and above the bed cell of blocked
// plan columns. used[n] tells which boxes lie inside the grid.
void blockedCells(const bool *used) {
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) OBlok[i][j][k] = 1;
  for (int n = 1; n <= boxCount(); ++n) {
    if (!used[n]) continue;
    const OutBlockRecord &b = OutBlock[n];
    for (int i = b.i1; i <= b.i2; ++i)
      for (int j = b.j1; j <= b.j2; ++j)
        for (int k = b.k1; k <= b.k2; ++k) OBlok[i][j][k] = 0;
  }
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (kblok[i][j] == 0)
        for (int k = 3; k <= znumber; ++k) OBlok[i][j][k] = 0;
}

// Clears the wall flags of every level k >= 1, so that a wall of an earlier
// call (a box or wall since removed) does not stay. The k = 0 slots hold the
// depth-averaged walls, set once at the first start.
void clearWalls() {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) {
        WallI[i][j][k] = 0;
        WallJ[i][j][k] = 0;
        WallK[i][j][k] = 0;
      }
}

// Walls on the neighbour cells of the blocked boxes, by type:
// >= 1 the sides in i and j, >= 2 also the top, 3 also the bottom.
void boxWalls(const bool *used) {
  for (int n = 1; n <= boxCount(); ++n) {
    if (!used[n]) continue;
    const OutBlockRecord &b = OutBlock[n];
    if (b.type >= 1) {
      for (int i = b.i1; i <= b.i2; ++i)
        for (int k = b.k1; k <= b.k2; ++k) {
          if (b.j1 >= 4) WallJ[i][b.j1 - 1][k] = -1;
          if (b.j2 < ynumber - 1) WallJ[i][b.j2 + 1][k] = 1;
        }
      for (int j = b.j1; j <= b.j2; ++j)
        for (int k = b.k1; k <= b.k2; ++k) {
          if (b.i1 >= 4) WallI[b.i1 - 1][j][k] = -1;
          if (b.i2 < xnumber - 1) WallI[b.i2 + 1][j][k] = 1;
        }
    }
    for (int i = b.i1; i <= b.i2; ++i)
      for (int j = b.j1; j <= b.j2; ++j) {
        if (b.type >= 2 && b.k2 < znumber) WallK[i][j][b.k2 + 1] = 1;
        if (b.type == 3 && b.k1 >= 4) WallK[i][j][b.k1 - 1] = -1;
      }
  }
}

// Bed, roof, side walls, the open sides of the joints, the extra
// walls of W 4 and the any-wall flag.
void channelWalls(FILE *log) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) Wall[i][j][k] = 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      WallK[i][j][2] = 1;
      if (FlagRoof == 0) WallK[i][j][znumber] = -1;
    }
  for (int i = 2; i <= xnumber; ++i)
    for (int k = 2; k <= znumber; ++k) {
      WallJ[i][2][k] = 1;
      WallJ[i][ynumber][k] = -1;
    }

  // The side block of a joint is attached along these columns: no side wall.
  for (int n = 1; n <= MBNo; ++n) {
    const int b = MBStart[n];
    const int first = std::abs(b), last = first + ynumber - 2;
    if (!inGrid(first, last, xnumber)) {
      std::fprintf(log, "Error: joint %d columns %d..%d outside the grid, side walls kept\n", n,
                   first, last);
      continue;
    }
    const int row = b >= 0 ? 2 : ynumber;
    for (int i = first; i <= last; ++i)
      for (int k = 2; k <= znumber; ++k) WallJ[i][row][k] = 0;
  }

  const int walls = tableCount(MWallNo, static_cast<int>(std::size(MWall)));
  for (int n = 1; n <= walls; ++n) {
    const MWallRecord &w = MWall[n];
    if (!wallInGrid(w)) {
      std::fprintf(log, "Error: MWall(%d) lies outside the grid, not used\n", n);
      continue;
    }
    for (int a = w.a1; a <= w.a2; ++a)
      for (int b = w.b1; b <= w.b2; ++b) {
        if (w.dir == 1) WallI[w.node][a][b] = w.posneg;
        if (w.dir == 2) WallJ[a][w.node][b] = w.posneg;
        if (w.dir == 3) WallK[a][b][w.node] = w.posneg;
      }
  }

  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k)
        if (WallI[i][j][k] != 0 || WallJ[i][j][k] != 0 || WallK[i][j][k] != 0) Wall[i][j][k] = 1;
}

// A factor inside (lower, 2), both bounds strict, else the lower bound.
double limited(double value, double lower) { return value > lower && value < 2.0 ? value : lower; }

void relaxationLimits(FILE *log) {
  relaxVelocity = limited(relax[1], 0.001);
  relaxPressure = limited(relax[4], 0.001);
  relaxK = limited(relax[5], 0.01);
  relaxEpsilon = limited(relax[6], 0.01);
  if (FlagPrint == 0)
    std::fprintf(log, "Relaxation: %lf %lf %lf %lf\n", relaxVelocity, relaxPressure, relaxK,
                 relaxEpsilon);
}

}  // namespace

void startup() {
  FILE *log = openLog();
  // Without a log the relaxation factors would stay unset and the next
  // solve would divide by them: stop instead of returning.
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  if (avvelocity == nullptr) {
    std::fputs("Error: In sinit: have not allocated arrays\n", log);
    fatal(log, kExitFile);
  }
  const bool first = FlagInitialized == 0;

  bool used[kOutBlockSlots] = {};
  for (int n = 1; n <= boxCount(); ++n) {
    used[n] = boxInGrid(OutBlock[n]);
    if (!used[n]) std::fprintf(log, "Error: OutBlock(%d) lies outside the grid, not used\n", n);
  }

  if (first) checkPlanAreas(log);
  if (first) inflowTurbulence();
  depthFlags();
  blockedCells(used);
  clearWalls();
  boxWalls(used);
  if (first) spreadTurbulence();
  Xkappa = kVonKarman;
  bedRoughness();
  if (first) readBedRoughness(log);
  if (first) ghostStartValues();
  setOpenings(log);
  channelWalls(log);
  relaxationLimits(log);
  if (first) {
    startPressure();
    singleJointGuess();
    readInflowFile(log);
    initialValueBoxes();
    surfaceStartPressure();
    depthAveragedSlots();
  }
  std::fclose(log);
}
