// Test support for the profile windows: the plan grid of MapCase (10 m
// squares, 1 m layers) with the plan normals of its faces, so that the
// velocities along and across the grid lines are xvel and yvel.
#pragma once

#include "tests/graphics/map_case.h"

class ProfileCase : public MapCase {
 protected:
  void TearDown() override;
  // MapCase::build with the face normals (1, 0) of i-faces, (0, 1) of j-faces.
  void buildProfiles(int x, int y, int z, int l = 1);
  // Sets a flow field value on every cell of the grid.
  static void fill(double ***a, double value);
  // The first point of each "move" line among the lines.
  static std::vector<platform::Point> moves(const std::vector<std::string> &lines);
};
