// The largest residual of the flow equations a run solves, for the
// convergence and divergence tests of both flow drivers: u and v, w in the
// three-dimensional run, the pressure correction unless the depth-averaged
// run moves a transient free surface, k and epsilon with the k-epsilon
// models. A residual left by an equation the run does not solve (an earlier
// run's k, say) neither holds back convergence nor counts as divergence.
#pragma once

#include <cmath>

#include "store/model.h"

struct Residuals {
  double max = 0.0;  // largest MaxResidual of the solved equations, at least 0
  int equation = 0;  // the equation holding it (0: all are 0)
  bool nan = false;  // one of them is not a number
  bool converged() const { return !nan && max < 0.001; }
  bool diverged() const { return nan || max > 1e10; }
};

inline Residuals solvedResiduals(bool threeD = false) {
  Residuals r;
  for (int e = 1; e <= 6; ++e) {
    const bool solved = e <= 2 || (e == 3 && threeD) || (e == 4 && (threeD || FlagTFS != 1)) ||
                        (e >= 5 && TurbulenceModel < 2);
    if (!solved) continue;
    const double m = MaxResidual[e];
    if (std::isnan(m)) r.nan = true;
    if (m > r.max) {  // a later equation only when strictly larger
      r.max = m;
      r.equation = e;
    }
  }
  return r;
}
