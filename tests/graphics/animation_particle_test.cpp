// The particle of the animation: release at a node column, the time step,
// the displacement with settling, the search of the new cell (locally and
// across a joint side) and the test whether it is still in the water.
#include "graphics/animation_particle.h"

#include <gtest/gtest.h>

#include "store/model.h"
#include "tests/graphics/animation_case.h"

using graphics::Particle;

namespace {

class AnimationParticleTest : public AnimationCase {};

Particle at(double x, double y, double z, int i, int j, int k) {
  Particle p;
  p.place[0] = x, p.place[1] = y, p.place[2] = z;
  p.kplace[0] = i, p.kplace[1] = j, p.kplace[2] = k;
  return p;
}

TEST_F(AnimationParticleTest, ReleaseTakesTheTopNodeAndTheMeanOfTheEightCornerLevels) {
  zval[2][1][5] = 8.0;  // one corner of the upper level raised by 4 m
  const Particle p = graphics::releaseAt(3, 2);
  EXPECT_EQ(p.kplace[0], 3);
  EXPECT_EQ(p.kplace[1], 2);
  EXPECT_EQ(p.kplace[2], 5);
  EXPECT_EQ(p.place[0], 20.0);
  EXPECT_EQ(p.place[1], 10.0);
  EXPECT_DOUBLE_EQ(p.place[2], 3.5 + 4.0 / 8.0);
}

TEST_F(AnimationParticleTest, TimeStepFollowsTheSurfaceSpeedWithinItsLimits) {
  struct Case {
    double u, v, dt;
  };
  const Case cases[] = {
      {0.0, 0.0, 100.0},                       // still water: the upper limit
      {0.1, 0.0, 100.0},                       // 248 s held at 100
      {3.0, -4.0, expectedStep(7.0)},          // |u| + |v|
      {-0.5, 0.0, expectedStep(0.5)},
      {1e6, 0.0, 0.01},                        // a very fast column: the lower limit
  };
  for (const Case &c : cases) {
    xvel[4][3][5] = c.u;
    yvel[4][3][5] = c.v;
    xvel[4][3][4] = 50.0;  // below the surface: not used
    EXPECT_DOUBLE_EQ(graphics::animationTimeStep(4, 3), c.dt) << c.u << " " << c.v;
  }
  m_armap[4][3] = 0.0;  // no area: the lower limit
  EXPECT_EQ(graphics::animationTimeStep(4, 3), 0.01);
}

TEST_F(AnimationParticleTest, SettlingIsTheFallVelocityLessTheDiffusivityAndNeverNegative) {
  struct Case {
    double fall, diffusivity, w, dZs;
  };
  const Case cases[] = {
      {0.5, 0.6, 0.0, 0.0},          // "5.0 mm" where diff exceeds 0.5: no settling
      {0.5, 0.1, 0.0, -0.4 * 20.0},  // 0.4 m/s for 10 s at speed 2
      {0.0, 0.0, 0.0, 0.0},          // "Zero" keeps the level
      {0.0, 0.0, 0.01, 0.2},
      {0.072, 0.002, 0.01, (0.01 - 0.07) * 20.0},
  };
  for (const Case &c : cases) {
    uniformFlow(0.3, -0.2, c.w, c.diffusivity);
    const graphics::Displacement d = graphics::particleDisplacement(
        at(25, 15, 3.5, 3, 2, 5), 10.0, 2.0, c.fall);
    EXPECT_DOUBLE_EQ(d.dXs, 6.0);
    EXPECT_DOUBLE_EQ(d.dYs, -4.0);
    EXPECT_NEAR(d.dZs, c.dZs, 1e-12) << c.fall << " " << c.diffusivity;
  }
}

TEST_F(AnimationParticleTest, NewCellIsTheNearestCentreAroundThePresentCell) {
  // Cell (a, b, c) has its centre at (10 a - 15, 10 b - 15, c - 1.5).
  Particle p = at(46.0, 24.0, 2.4, 4, 3, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 6);
  EXPECT_EQ(p.kplace[1], 4);
  EXPECT_EQ(p.kplace[2], 4);
  // Halfway between two cells the first (lower index) wins.
  p = at(30.0, 20.0, 3.5, 3, 3, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 4);
  EXPECT_EQ(p.kplace[1], 3);
  // Far downstream only cells up to i + 3 are searched.
  p = at(75.0, 35.0, 3.5, 3, 5, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 6);
  EXPECT_EQ(p.kplace[1], 5);
  // Below the bed and above the surface the levels stay within 2..znumber.
  p = at(25.0, 15.0, -40.0, 3, 2, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[2], 3);
  // Nothing nearer than 1e6 m: the cell is kept.
  p = at(2e6, 15.0, 3.5, 5, 2, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 5);
}

TEST_F(AnimationParticleTest, AtAJointSideTheWholePlanIsSearched) {
  MBNo = 1;
  for (int i = 0; i <= xnumber + 1; ++i) Pj2MultiBlock[i][0] = 1;  // side j = ynumber joined
  Particle p = at(75.0, 35.0, 3.5, 3, 5, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 9);
  EXPECT_EQ(p.kplace[1], 5);
  // Away from the joined side the search stays local.
  p = at(75.0, 35.0, 3.5, 3, 4, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 6);
  // The marks count only in a multi-block model.
  MBNo = 0;
  p = at(75.0, 35.0, 3.5, 3, 5, 5);
  graphics::findParticleCell(p);
  EXPECT_EQ(p.kplace[0], 6);
}

TEST_F(AnimationParticleTest, InTheWaterOnlyInInnerColumnsAboveTheBed) {
  struct Case {
    int i, j;
    double z;
    bool inWater;
  };
  const Case plain[] = {
      {3, 3, 3.5, true},   {2, 3, 3.5, false}, {10, 3, 3.5, false}, {9, 3, 3.5, true},
      {3, 2, 3.5, false},  {3, 5, 3.5, false}, {3, 4, 3.5, true},   {3, 3, 0.0, true},
      {3, 3, -0.01, false},
  };
  for (const Case &c : plain)
    EXPECT_EQ(graphics::particleInWater(at(0, 0, c.z, c.i, c.j, 2)), c.inWater)
        << c.i << " " << c.j << " " << c.z;
  // Sides with a joint continue the water; joint cross-sections do not.
  Pj1MultiBlock[3][0] = 1;
  Pj2MultiBlock[4][0] = 1;
  EXPECT_TRUE(graphics::particleInWater(at(0, 0, 3.5, 3, 2, 2)));
  EXPECT_TRUE(graphics::particleInWater(at(0, 0, 3.5, 4, 5, 2)));
  EXPECT_FALSE(graphics::particleInWater(at(0, 0, 3.5, 4, 2, 2)));
  MBSkjot[1] = 6;
  MBSkjot[2] = 7;
  EXPECT_FALSE(graphics::particleInWater(at(0, 0, 3.5, 6, 3, 2)));
  EXPECT_FALSE(graphics::particleInWater(at(0, 0, 3.5, 7, 3, 2)));
  EXPECT_TRUE(graphics::particleInWater(at(0, 0, 3.5, 8, 3, 2)));
  // The bed of the new column counts.
  zval[8][3][1] = 4.0;
  EXPECT_FALSE(graphics::particleInWater(at(0, 0, 3.5, 8, 3, 2)));
}

}  // namespace
