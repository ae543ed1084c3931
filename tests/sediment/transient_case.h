// Test support of the transient sediment computation: the uniform channel
// flow of SedimentCase with the transient sediment arrays, one or two sizes,
// a time step and frozen flow (FlagTFS 0).
#pragma once

#include <string>

#include "tests/sediment/sediment_case.h"

class TransientCase : public SedimentCase {
 protected:
  void TearDown() override;

 public:
  // An x*y*z channel (length, width, depth from `shape`) with l sizes at U
  // m/s and bed shear tau N/m2, FlagTSC 1 with its arrays, dt seconds, N
  // steps (iterGlobalMax), iter inner iterations; size l of diameter
  // 0.0002 l m falling at 0.01 l m/s, bed of equal fractions, no bed load
  // formula (letter N keeps conc[l][i][j][0] as the test sets it). With
  // `second` the second-order scheme (SedimentScheme 1) and its arrays.
  void transientChannel(int x, int y, int z, int l, const ChannelShape &shape, double U = 1.0,
                        double tau = 0.5, double dt = 10.0, int N = 3, int iter = 5,
                        bool second = false);

  // The bed concentration c0 of every size in every column (i = 1..xnumber+1).
  static void bedConcentrations(double c0);

  // Every inlet ghost cell (i = 1) of size l at c.
  static void inletConcentration(int l, double c);

  // Lines of a text that start with `lead`.
  static int linesStartingWith(const std::string &text, const std::string &lead);
};
