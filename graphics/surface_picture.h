// The picture of the OpenGL three-dimensional view: grid surfaces of
// constant i, j or k (the table sOpenGl3D), their cells shaded by the
// normalised values of one variable at their corner nodes, in space, or, in
// legend mode, the two colour bars.
#pragma once

#include "store/records.h"

namespace platform {
class GlSink;
}

// View state of the picture, one set per process, kept when the view closes.
inline float xRotation = 0.0f, yRotation = 0.0f, zRotation = 0.0f;  // degrees
inline int FlagLegend3 = 0;        // non-zero: the colour bars instead of the surfaces
inline double ScaleColor3 = 1.0;   // exponent on the normalised values before colouring
inline double ScalePlot3 = 1.0;    // picture size factor
inline int Local3DNo = 0;          // surfaces drawn: the first records of sOpenGl3D

// A surface of the table as the view reads it: its ranges cut to the grid.
struct SurfaceRange {
  int index, direction;  // grid line held fixed; 1 i, 2 j, 3 k
  int a1, a2, b1, b2;    // cells a1..a2 x b1..b2; nodes from a1 - 1 and b1 - 1
};

// Record n of sOpenGl3D with a and b cut to 1..the grid size of their index
// direction; false when nothing of it lies in the arrays (direction outside
// 1..3, index outside 0..grid size + 1, an empty range).
bool surfaceRange(const Surface3DRecord &record, SurfaceRange &range);

// Surfaces of the table the view may read: sOpenGL3DNo within 0..49.
int surfaceCount();

// With no surface in the table, record 0 becomes the plan at k = 2 over
// i 2..xnumber, j 2..ynumber and the count 1; the store keeps it.
void defaultSurface();

// The box of the view, m: over the absolute values of the node coordinates
// of every surface of the table (nodes a1..a2 x b1..b2); the minima hold the
// centre of the box; deltax3 = 1 / x extent.
struct SurfaceBox {
  double xmin3, ymin3, zmin3;  // centre
  double xmax3, ymax3, zmax3;
  double deltax3;
};
SurfaceBox surfaceBox();

class SurfacePicture {
 public:
  explicit SurfacePicture(const SurfaceBox &box) : box_(box) {}

  // One paint: the value range over the open cells of every surface of the
  // table, then the surfaces shown or the legend; psc is held from the first
  // node value to the last vertex.
  void PaintVectorColorMap3D(platform::GlSink &gl);
  void DrawSurfaces3(platform::GlSink &gl) const;
  void DrawLegend3(platform::GlSink &gl) const;
  void SetRainbowColor3(platform::GlSink &gl, double value) const;

  // Of the last paint.
  double varmin3() const { return varmin3_; }
  double varmax3() const { return varmax3_; }

 private:
  // Node values of one surface into psc, normalised.
  void nodeValues(const SurfaceRange &s) const;
  void drawCells(platform::GlSink &gl, const SurfaceRange &s, double mult) const;

  SurfaceBox box_;
  char letter_ = 'g';
  double varmin3_ = 10000.0, varmax3_ = -10000.0, deltavar3_ = 0.0;
};
