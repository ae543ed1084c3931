/*
 * Puts the animation tests on a known grid, flow and view, and works out expected values with
 * formulas of its own instead of calling the animation code. SetUp adds to the base fixture's
 * model. TearDown first puts the process-wide animation globals back and then lets the base
 * fixture finish, so these settings do not carry over to the next test.
 */
#include "tests/graphics/animation_case.h"

#include <algorithm>
#include <cmath>

#include "graphics/animation_window.h"
#include "store/model.h"

void AnimationCase::SetUp() {
  MapCase::SetUp();
  build(10, 5, 5);
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) m_armap[i][j] = 100.0;
  MouseScale = 2.0;
  graphics::ParFallVel = 0.0;
  graphics::speed = 1.0;
}

void AnimationCase::TearDown() {
  graphics::ParFallVel = 0.0;
  graphics::speed = 1.0;
  graphics::animationView = {};
  gFlagAnim = 0;
  FlagGridChange = 0;
  MBNo = 0;
  std::fill(std::begin(MBSkjot), std::end(MBSkjot), 0);
  MapCase::TearDown();
}

void AnimationCase::uniformFlow(double u, double v, double w, double d) {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) {
        xvel[i][j][k] = u;
        yvel[i][j][k] = v;
        zvel[i][j][k] = w;
        diff[i][j][k] = d;
      }
}

platform::Point AnimationCase::screenNode(int i, int j) {
  const double fac = std::min(700.0 / 90.0, 400.0 / 40.0);
  return {static_cast<int>(10.0 * (i - 1) * fac + 0.0),
          static_cast<int>(10.0 * (j - 1) * fac + 0.25 * 400.0)};
}

// The 1e-10 keeps still water finite, and the clamp then gives 100. A speed of 7 gives about 3.55.
double AnimationCase::expectedStep(double speed) {
  const double dt = 10.0 / (speed + 1e-10) * 30.0 / (std::sqrt(50.0) + 5.0);
  return std::clamp(dt, 0.01, 100.0);
}
