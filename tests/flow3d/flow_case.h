// Test support for the equation-source routines: a small straight channel with
// every flow field set, cell centres (ghost cells included) for fields given as
// functions of position, and the options of a plain steady run.
#pragma once

#include <functional>
#include <string>

#include "tests/support/channel.h"
#include "tests/support/fixture.h"

class FlowCase : public InTempDir {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:

  // Grid of x*y*z lines for the channel; velocity 0, kinen 0.01, epsilon 0.001,
  // gama 0.5, conc 0, Xks 0.05 everywhere; no walls. False when it fails.
  bool build(int x, int y, int z, const ChannelShape &shape = {});

  // Centre of cell (i, j, k), m; a ghost cell's centre lies its half width
  // beyond the boundary face, so linear fields interpolate exactly there.
  static void centre(int i, int j, int k, double c[3]);

  // Velocity components u, v, w = g(centre) in every cell, ghosts included.
  static void setVelocity(const std::function<void(const double c[3], double vel[3])> &g);

  // Sets every element of a field of the flow-field shape [X+1][Y+1][Z+1].
  static void fillField(double ***field, double value);
  // Sets every element of a cell array of shape [X][Y][Z].
  static void fillCells(double ***field, double value);

  // Makes "boogie" impossible to open (a folder takes its name).
  static void blockLog();
  // Cell volume 2 armap hz, m3.
  static double volume(int i, int j, int k);
};
