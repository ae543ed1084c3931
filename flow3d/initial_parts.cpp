// Pieces shared by the initial conditions of free-surface and closed-conduit flow.
#include <algorithm>
#include <cstdio>

#include "flow3d/initial.h"
#include "store/model.h"

namespace initial_parts {

// The whole array is reset to 1 first, so a repeated call keeps nothing of an earlier region.
void setBlockedRegion() {
  const int x = xnumber, y = ynumber;
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j) kblok[i][j] = 1;
  // The control reader checks the region; keep it inside the arrays regardless.
  for (int i = std::max(iblok1, 0); i <= std::min(iblok2, x + 1); ++i)
    for (int j = std::max(jblok1, 0); j <= std::min(jblok2, y + 1); ++j) kblok[i][j] = 0;
}

bool restartLogDue() {
  if (FlagLoggfilUsed != 0) return false;
  FILE *f = std::fopen("loggfil.pre", "r");
  if (f == nullptr) return false;
  std::fclose(f);
  // Set only after the file has opened, so a missing file is tried again at the next call.
  FlagLoggfilUsed = 1;
  return true;
}

void copyGhostLines() {
  const int x = xnumber;
  for (int j = 1; j <= ynumber; ++j)
    for (int k = 1; k <= znumber; ++k) {
      zval[0][j][k] = zval[1][j][k];
      zval[x + 1][j][k] = zval[x][j][k];
    }
}

bool runScriptHas(char letter) {
  for (int n = 0; n <= 9; ++n)
    if (run[n] == letter) return true;
  return false;
}

void turnInflow() {
  if (FlagInflowDirection != 0) return;
  for (int j = 2; j <= ynumber; ++j) {
    const double nx = m_vec_y[2][j][0], ny = m_vec_y[2][j][1];
    for (int k = 2; k <= znumber; ++k) {
      // yvel comes first because it needs the unturned xvel: with nx = 0.6, ny = 0.8 and xvel = 2,
      // yvel becomes -1.2 and xvel 1.6.
      yvel[1][j][k] = -xvel[1][j][k] * nx;
      xvel[1][j][k] = xvel[1][j][k] * ny;
    }
  }
}

void clearStartVelocities() {
  const int x = xnumber, y = ynumber, z = znumber;
  for (int i = 1; i <= x + 1; ++i)
    for (int j = 1; j <= y + 1; ++j)
      for (int k = 1; k <= z + 1; ++k) {
        zvel[i][j][k] = 0.0;
        // Line i = 1 keeps the yvel that turnInflow gave it.
        if (i >= 2) yvel[i][j][k] = 0.0;
      }
  for (int i = std::max(iblok1, 0); i <= std::min(iblok2, x + 2); ++i)
    for (int j = std::max(jblok1, 0); j <= std::min(jblok2, y + 2); ++j)
      for (int k = 2; k <= z; ++k) xvel[i][j][k] = 0.0;
}

// Works in place, so i must run downwards: velocities 1, 2, 4 at sections 1 to 3 give 3 at i = 3,
// then 1.5 at i = 2. Upwards, i = 3 would average with the mean already stored at i = 2.
void cellMeans(int i) {
  avvelocity[i] = 0.5 * (avvelocity[i] + avvelocity[i - 1]);
  radius[i] = 0.5 * (radius[i] + radius[i - 1]);
}

}  // namespace initial_parts
