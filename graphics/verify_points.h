// Where the measured profiles of "verify" meet the grid: the nearest node of
// a profile's position and the four cells around it, whose values are
// averaged by inverse distance to give the computed value there.
#pragma once

namespace graphics {

struct VerifyCells {
  bool usable = false;  // the nearest node is an inner node (and the profile has points)
  int id = 0, jd = 0;   // nearest node
  int ci[4] = {}, cj[4] = {};  // the cells sharing it
  double w[4] = {};            // 1 / (distance to the cell centre + 1e-6), 1/m
};

// The cells of profile p: the nearest node among i = 1..xnumber+1,
// j = 1..ynumber+1 (the first of equals, only within 10000 m), usable when
// 1 < id < xnumber and 1 < jd < ynumber and the profile has a point.
VerifyCells verifyCells(int p);

// The weighted mean of the four cells' values of a at level k.
double interpolated(double ***a, const VerifyCells &cells, int k);

}  // namespace graphics
