// Test support for the flow-equation routines: a straight open channel (by
// default 100 m long, 10 m wide, 1 m deep) with the solver options set, every
// array fresh and zero, no walls, joints, openings or blocked boxes.
#pragma once

#include <algorithm>
#include <cstdio>

#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

class FlowChannel : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    MBNo = 0;
    IONo = 0;
    OutBlockNo = 0;
    FlagRoof = 1;
    FlagTFS = 0;
    FlagTSC = 0;
    FlagBedPoros = 0;
    FlagTemp = 0;
    NoComponents = 0;
    SedimentScheme = 0;
    TimeStep = 1e-20;
    RelaxRhieChow = 0.5;
    relaxVelocity = 0.8;
    simple = 'Y';
    std::fill(sou, sou + 20, 0);
    sou[1] = 1;  // allocates the second-neighbour arrays
    Equation = 1;
    StressDiff = 0.0;
    ArtDiff = 0.0;
    TurbulenceModel = 0;
    ArtEddyVisc = 0.0;
    Schmidt = 1.0;
    relaxDensityTurb = 0.0;
    SourDens = 0.0;
  }
  void TearDown() override {
    std::fill(sou, sou + 20, 0);
    MBNo = 0;
    IONo = 0;
    OutBlockNo = 0;
    InTempDir::TearDown();
  }
  // Allocates and builds the channel on x*y*z grid lines.
  void channel(int x, int y, int z, const ChannelShape &shape = {}) {
    resetStore(x, y, z);
    ASSERT_TRUE(buildChannel(shape));
    std::remove("boogie");  // the log then holds only what the routine under test writes
    for (int i = 0; i <= x + 1; ++i)
      for (int j = 0; j <= y + 1; ++j) twoD[i][j] = 1;
  }
  // Sets a field on every cell, ghost cells included.
  template <class F>
  static void fillField(double ***a, F value) {
    for (int i = 0; i <= xnumber + 2; ++i)
      for (int j = 0; j <= ynumber + 2; ++j)
        for (int k = 0; k <= znumber + 2; ++k) a[i][j][k] = value(i, j, k);
  }
  template <class F>
  static void fillCells(double ***a, F value) {
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) a[i][j][k] = value(i, j, k);
  }
};
