// Test support for the animation window: the plot windows' 10 m square grid
// of 10 by 5 nodes and 5 levels (top cell centres at 3.5 m, bed at 0), plan
// areas of 100 m2, still water, a calibrated mouse factor and the process
// state of the animation reset.
#pragma once

#include "platform/canvas.h"
#include "tests/graphics/map_case.h"

class AnimationCase : public MapCase {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The velocity (m/s) and diffusivity (m2/s) of every cell.
  static void uniformFlow(double u, double v, double w = 0.0, double d = 0.0);
  // The screen point of node (i, j) with the control file's view: 700 / 90
  // units per metre, 100 units up.
  static platform::Point screenNode(int i, int j);
  // dt of a column with plan area 100 m2 and |u| + |v| = speed.
  static double expectedStep(double speed);
};
