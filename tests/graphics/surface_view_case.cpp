/*
 * Puts the globals of the three-dimensional view at their start values before each test and reads
 * recorded vertices back with their colours. The base class is set up first and torn down last, so
 * the view's own resets run while the base set-up still stands.
 */
#include "tests/graphics/surface_view_case.h"

#include <gtest/gtest.h>

#include "graphics/vector_color_map_3d.h"
#include "store/model.h"

void SurfaceViewCase::SetUp() {
  SectionCase::SetUp();
  gFlagVectorColorMap3D = 0;
  sOpenGL3DNo = 0;
  Local3DNo = 0;
  xRotation = yRotation = zRotation = 0.0f;
  FlagLegend3 = 0;
  ScaleColor3 = ScalePlot3 = 1.0;
  vr_movex3 = vr_movey3 = 0.0;
}

void SurfaceViewCase::TearDown() {
  gFlagVectorColorMap3D = 0;
  sOpenGL3DNo = 0;
  SectionCase::TearDown();
}

void SurfaceViewCase::addSurface(int index, int direction, int a1, int a2, int b1, int b2) {
  sOpenGl3D[sOpenGL3DNo++] = {index, direction, a1, a2, b1, b2, 0, 0};
}

void SurfaceViewCase::expectDefaultSurface() {
  ASSERT_EQ(sOpenGL3DNo, 1);
  const Surface3DRecord &r = sOpenGl3D[0];
  EXPECT_EQ(r.index, 2);
  EXPECT_EQ(r.direction, 3);
  EXPECT_EQ(r.a1, 2);
  EXPECT_EQ(r.a2, xnumber);
  EXPECT_EQ(r.b1, 2);
  EXPECT_EQ(r.b2, ynumber);
  EXPECT_EQ(r.vector, 0);
  EXPECT_EQ(r.spare, 0);
}

std::vector<SurfaceViewCase::Corner3> SurfaceViewCase::corners3(const std::vector<GlCall> &pair) {
  std::vector<Corner3> out;
  // As in OpenGL, a vertex takes the last colour set before it; -1 shows up as a vertex recorded
  // before any colour of its pair.
  double r = -1, g = -1, b = -1;
  for (const GlCall &c : pair) {
    if (c.name == "color3d") {
      r = c.values[0], g = c.values[1], b = c.values[2];
    } else if (c.name == "vertex3d") {
      out.push_back({c.values[0], c.values[1], c.values[2], r, g, b});
    }
  }
  return out;
}
