// Test support of the sediment routines: a small straight channel (see
// ChannelShape) with the walls and active-cell flags the flow start-up would
// give, still water, a constant diffusivity and the sediment options of a
// fresh control file.
#pragma once

#include <string>

#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

class SedimentCase : public InTempDir {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Allocates and builds an x*y*z channel with l sizes; bed walls (WallK 1
  // at k = 2) and side walls as the start-up sets them, OBlok and kblok 1,
  // flows 0, diff = diffusivity (m2/s) everywhere; "boogie" is emptied.
  // With `second` the second-order arrays are made (SedimentScheme 1).
  void channel(int x, int y, int z, int l, const ChannelShape &shape = {},
               double diffusivity = 0.01, bool second = false);

  // A uniform flow along i at U m/s in every cell (ghosts included), its
  // face fluxes flow1 (kg/s), no flow across j or k, bed shear tau (N/m2)
  // in every column, and the entrance values of the initial conditions
  // (avvelocity, radius) that give the entrance shear tau.
  static void uniformFlow(double U, double tau);

  // Parameter defaults of the sediment data sets (F 4, F 6, F 8, F 10, F 11,
  // F 26, F 27, F 30, F 55, ...) and of the switches the routines test.
  static void sedimentDefaults();

  // Joints 1 and 2 in front of cross-sections s1 and s2 (MBNo 2 and its
  // arrays made by the caller), an opening over the whole face of each
  // (sides 11, 12), inflowPerCell kg/s of water into every cell of both
  // (MBFlow[b][0] = -inflowPerCell) and one G 12 record, for joint 2 only.
  static void twoJointOpenings(int s1, int s2, double inflowPerCell,
                               const SedSourceRecord &joint2);

  static void clearLog();
  static std::string log();
};
