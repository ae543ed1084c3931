// Test support for the flow routines: a straight open channel (by default
// 100 m long, 10 m wide, 1 m deep, see ChannelShape) with the options of a
// plain steady run, every array fresh and zero, no walls, joints, openings or
// blocked boxes; field fillers and cell centres (ghost cells included).
#pragma once

#include <concepts>
#include <functional>

#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

class FlowChannel : public InTempDir {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Allocates and builds the channel on x*y*z grid lines, twoD = 1 everywhere;
  // "boogie" is removed, so it holds only what the routine under test writes.
  void channel(int x, int y, int z, const ChannelShape &shape = {});

  // The start fields of the source-term tests: velocity 0, kinen 0.01 m2/s2,
  // epsilon 0.001 m2/s3, gama 0.5, conc 0, Xks 0.05 m everywhere.
  static void startFields();

  // Sets every element of a flow field, shape [X+1][Y+1][Z+1] (ghosts included).
  static void fillField(double ***a, double value);
  template <class F>
    requires std::invocable<F, int, int, int>
  static void fillField(double ***a, F value) {
    for (int i = 0; i <= xnumber + 2; ++i)
      for (int j = 0; j <= ynumber + 2; ++j)
        for (int k = 0; k <= znumber + 2; ++k) a[i][j][k] = value(i, j, k);
  }
  // Sets every element of a cell array, shape [X][Y][Z] (ghosts included).
  static void fillCells(double ***a, double value);
  template <class F>
    requires std::invocable<F, int, int, int>
  static void fillCells(double ***a, F value) {
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) a[i][j][k] = value(i, j, k);
  }

  // Centre of cell (i, j, k), m; a ghost cell's centre lies its half width
  // beyond the boundary face, so linear fields interpolate exactly there.
  static void centre(int i, int j, int k, double c[3]);
  // Velocity components u, v, w = g(centre) in every cell, ghosts included.
  static void setVelocity(const std::function<void(const double c[3], double vel[3])> &g);
  // Cell volume 2 armap hz, m3.
  static double volume(int i, int j, int k);
};
