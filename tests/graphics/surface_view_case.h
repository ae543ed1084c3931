// Test support for the OpenGL three-dimensional view: the channel of the
// section tests with the view's state at its start values, no surface in the
// table, and the recorded calls of one paint read back.
#pragma once

#include "graphics/surface_picture.h"
#include "tests/graphics/section_case.h"

class SurfaceViewCase : public SectionCase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Appends a record to sOpenGl3D.
  static void addSurface(int index, int direction, int a1, int a2, int b1, int b2);

  // The table holds the one default surface: the plan at k = 2 over i
  // 2..xnumber, j 2..ynumber, vector and spare 0.
  static void expectDefaultSurface();

  // The vertices of one begin/end pair with their colours, in space.
  struct Corner3 {
    double x, y, z;
    double r, g, b;
  };
  static std::vector<Corner3> corners3(const std::vector<GlCall> &pair);
};
