/*
 * Builds a grid whose face normals point along the axes and reads recorded move lines back as
 * points.
 */
#include "tests/graphics/profile_case.h"

#include <cstdio>

#include "store/model.h"

void ProfileCase::TearDown() {
  // These flags are globals, so one left raised by a test would still be up in the next.
  gFlagLong = gFlagVerifyProfile = gFlagVerifyMap = 0;
  MapCase::TearDown();
}

void ProfileCase::buildProfiles(int x, int y, int z, int l) {
  build(x, y, z, l);
  // The loops run from 0 to x + 1 and y + 1 so that the cells around the grid get normals too.
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j) {
      m_vec_x[i][j][0] = 1.0;
      m_vec_x[i][j][1] = 0.0;
      m_vec_y[i][j][0] = 0.0;
      m_vec_y[i][j][1] = 1.0;
    }
}

void ProfileCase::fill(double ***a, double value) {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) a[i][j][k] = value;
}

std::vector<platform::Point> ProfileCase::moves(const std::vector<std::string> &lines) {
  std::vector<platform::Point> out;
  for (const std::string &line : lines) {
    platform::Point p;
    if (std::sscanf(line.c_str(), "move %d %d", &p.x, &p.y) == 2) out.push_back(p);
  }
  return out;
}
