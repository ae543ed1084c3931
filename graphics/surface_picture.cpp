/*
 * Draws the surfaces of the table sOpenGl3D, shaded by one variable. Each record is first cut to a
 * SurfaceRange, and cellOf maps its two running indexes to grid indexes, so one pair of loops
 * serves the three directions. A paint holds pscLock, finds the value range, and then has
 * nodeValues fill psc for one surface just before drawCells reads it. The box has to be computed
 * before the picture is built, because its centre and x extent place the vertices.
 */
#include "graphics/surface_picture.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "graphics/section_colors.h"
#include "graphics/section_values.h"
#include "platform/gl_sink.h"
#include "store/model.h"
#include "store/plot_locks.h"

using platform::GlPrimitive;

namespace {

constexpr int kCross = 1, kLong = 2, kPlan = 3;
constexpr int kSurfaceSlots = 49;  // records 0..48 of sOpenGl3D

// Start values of the value range: a field wholly beyond them keeps them.
constexpr double kRangeStart = 10000.0;
// Start values of the box.
constexpr double kBoxStart = 100000.0;

// Cell or node (a, b) of the surface as grid indexes (i, j, k).
struct Cell {
  int i, j, k;
};
// a and b run over the two free directions, in the order i, j, k with the fixed one left out: on a
// kLong surface of index 4, (7, 3) is cell (7, 4, 3). A direction other than 1 and 2 counts as a
// plan, so surfaceRange has to reject bad ones first.
Cell cellOf(const SurfaceRange &s, int a, int b) {
  switch (s.direction) {
    case kCross: return {s.index, a, b};
    case kLong: return {a, s.index, b};
    default: return {a, b, s.index};
  }
}

int blockFlag(const SurfaceRange &s, int a, int b) {
  const Cell c = cellOf(s, a, b);
  return OBlok[c.i][c.j][c.k];
}

}  // namespace

bool surfaceRange(const Surface3DRecord &r, SurfaceRange &s) {
  if (r.direction < kCross || r.direction > kPlan) return false;
  const int lastA = r.direction == kCross ? ynumber : xnumber;
  const int lastB = r.direction == kPlan ? ynumber : znumber;
  const int lastIndex =
      (r.direction == kCross ? xnumber : r.direction == kLong ? ynumber : znumber) + 1;
  // s is written before the test, so it counts only when the result is true. With xnumber 20, a
  // plan's a from 0 to 50 becomes 1 to 20, while 25 to 50 becomes 25 to 20 and fails as empty.
  s = {r.index, r.direction, std::max(r.a1, 1), std::min(r.a2, lastA), std::max(r.b1, 1),
       std::min(r.b2, lastB)};
  return s.index >= 0 && s.index <= lastIndex && s.a1 <= s.a2 && s.b1 <= s.b2;
}

int surfaceCount() { return std::clamp(sOpenGL3DNo, 0, kSurfaceSlots); }

void defaultSurface() {
  if (sOpenGL3DNo != 0) return;
  sOpenGl3D[0] = {2, kPlan, 2, xnumber, 2, ynumber, 0, 0};
  sOpenGL3DNo = 1;
}

SurfaceBox surfaceBox() {
  double lo[3] = {kBoxStart, kBoxStart, kBoxStart};
  double hi[3] = {-kBoxStart, -kBoxStart, -kBoxStart};
  SurfaceRange s;
  for (int n = 0; n < surfaceCount(); ++n) {
    if (!surfaceRange(sOpenGl3D[n], s)) continue;
    for (int a = s.a1; a <= s.a2; ++a) {
      for (int b = s.b1; b <= s.b2; ++b) {
        // Absolute values: a grid at negative coordinates is centred on its
        // mirror image.
        const Cell p = cellOf(s, a, b);
        const double x[3] = {std::fabs(xval[p.i][p.j]), std::fabs(yval[p.i][p.j]),
                             std::fabs(zval[p.i][p.j][p.k])};
        for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], x[d]), hi[d] = std::max(hi[d], x[d]);
      }
    }
  }
  double delta[3];
  for (int d = 0; d < 3; ++d) {
    // The small term keeps a flat direction from dividing by zero. Half the extent is then added
    // to the minimum: 2 to 6 gives delta 0.25 and the centre 2 + 0.5 / 0.25 = 4.
    delta[d] = 1.0 / (hi[d] - lo[d] + 1e-10);
    lo[d] += 0.5 / (delta[d] + 1e-10);
  }
  return {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], delta[0]};
}

void SurfacePicture::PaintVectorColorMap3D(platform::GlSink &gl) {
  const std::lock_guard<std::mutex> hold(pscLock);
  // Kept for the whole paint, so that the range and nodeValues look up the same letter.
  letter_ = graph;
  const CellVariable v = surfaceVariable(letter_);
  // The range over every surface of the table, shown or not, so that the
  // colours stay when surfaces are removed or added.
  varmin3_ = kRangeStart, varmax3_ = -kRangeStart;
  SurfaceRange s;
  for (int n = 0; n < surfaceCount(); ++n) {
    if (!surfaceRange(sOpenGl3D[n], s)) continue;
    for (int a = s.a1; a <= s.a2; ++a) {
      for (int b = s.b1; b <= s.b2; ++b) {
        if (blockFlag(s, a, b) != 1) continue;
        const Cell c = cellOf(s, a, b);
        const double value = v.at(c.i, c.j, c.k);
        varmin3_ = std::min(varmin3_, value), varmax3_ = std::max(varmax3_, value);
      }
    }
  }
  deltavar3_ = 1.0 / (varmax3_ - varmin3_ + 1e-10);
  if (FlagLegend3 == 0) {
    DrawSurfaces3(gl);
  } else {
    DrawLegend3(gl);
  }
}

void SurfacePicture::nodeValues(const SurfaceRange &s) const {
  const CellVariable v = surfaceVariable(letter_);
  // Bed level and depth take the node's own column value; every other
  // variable the weighted mean of the cells around the node as in the
  // section of the same direction.
  const bool own = v.quantity() == CellQuantity::BedLevel || v.quantity() == CellQuantity::Depth;
  for (int a = s.a1 - 1; a <= s.a2; ++a) {
    for (int b = s.b1 - 1; b <= s.b2; ++b) {
      double value;
      if (own) {
        const Cell p = cellOf(s, a, b);
        value = v.at(p.i, p.j, p.k);
      } else if (s.direction == kCross) {
        value = crossNodeValue(v, s.index, a, b);
      } else if (s.direction == kLong) {
        value = longNodeValue(v, a, s.index, b);
      } else {
        value = planNodeValue(v, a, b, s.index);
      }
      // With a range of 2 to 6 the value 5 becomes 0.75. A node's own bed level or depth can land
      // outside 0..1, because the range covers open cells only and leaves out the nodes at a1 - 1
      // and b1 - 1.
      psc[a][b] = (value - varmin3_) * deltavar3_;
    }
  }
}

void SurfacePicture::DrawSurfaces3(platform::GlSink &gl) const {
  // One factor for x, y and z keeps the proportions; at ScalePlot3 1 the x extent is one picture
  // unit.
  const double mult = box_.deltax3 * ScalePlot3;
  const int shown = std::min(Local3DNo, surfaceCount());
  SurfaceRange s;
  for (int n = 0; n < shown; ++n) {
    if (!surfaceRange(sOpenGl3D[n], s)) continue;
    // psc holds one surface at a time, so filling and drawing must stay paired in this order.
    nodeValues(s);
    drawCells(gl, s, mult);
  }
}

void SurfacePicture::drawCells(platform::GlSink &gl, const SurfaceRange &s, double mult) const {
  auto corner = [&](bool blocked, int a, int b) {
    // The colour goes first because OpenGL gives a vertex the colour current at that moment.
    // blocked belongs to the cell, so a node shared with an open cell is sent again in that cell's
    // own shade.
    if (blocked) {
      gl.color3d(0.0, 0.0, 0.0);
    } else {
      SetRainbowColor3(gl, psc[a][b]);
    }
    const Cell p = cellOf(s, a, b);
    gl.vertex3d((xval[p.i][p.j] - box_.xmin3) * mult, (yval[p.i][p.j] - box_.ymin3) * mult,
                (zval[p.i][p.j][p.k] - box_.zmin3) * mult);
  };
  if (s.direction == kPlan) {
    gl.begin(GlPrimitive::Quads);
    for (int a = s.a1; a <= s.a2; ++a) {
      for (int b = s.b1; b <= s.b2; ++b) {
        const bool blocked = blockFlag(s, a, b) == 0;
        corner(blocked, a, b), corner(blocked, a - 1, b);
        corner(blocked, a - 1, b - 1), corner(blocked, a, b - 1);
      }
    }
    gl.end();
    return;
  }
  // The sections: one strip per cell.
  for (int a = s.a1; a <= s.a2; ++a) {
    for (int b = s.b1; b <= s.b2; ++b) {
      const bool blocked = blockFlag(s, a, b) == 0;
      gl.begin(GlPrimitive::QuadStrip);
      // A quad strip takes its corners in pairs, so the order zigzags across the cell where the
      // plan's quads go round it.
      corner(blocked, a - 1, b - 1), corner(blocked, a - 1, b);
      corner(blocked, a, b - 1), corner(blocked, a, b);
      gl.end();
    }
  }
}

void SurfacePicture::DrawLegend3(platform::GlSink &gl) const { drawColorBars(gl, ScaleColor3); }

void SurfacePicture::SetRainbowColor3(platform::GlSink &gl, double value) const {
  const RainbowColor c = rainbowColor(value, ScaleColor3);
  gl.color3d(c.red, c.green, c.blue);
}
