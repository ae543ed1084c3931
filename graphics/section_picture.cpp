/*
 * Draws one plane of the three-dimensional grid as quadrilaterals coloured by a normalised value.
 * PaintVectorColorMap first fixes direction_, index_ and deltax_, because point and the drawing
 * methods read them. nodeValues then fills the shared array psc and sets the value range, and the
 * cells and arrows, or the legend, are sent to the sink. DrawColorCells reads psc back, so it
 * needs a nodeValues for the same section before it, under the same hold of pscLock.
 */
#include "graphics/section_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "graphics/section_colors.h"
#include "graphics/section_values.h"
#include "platform/gl_sink.h"
#include "store/model.h"
#include "store/plot_locks.h"

using platform::GlPrimitive;

namespace {

constexpr int kCross = 1, kLong = 2, kPlan = 3;

// Start values of the value range and of the box: a field wholly beyond them
// keeps them.
constexpr double kRangeStart = 10000.0;

template <std::size_t N, class... A>
std::string formatted(const char *format, A... args) {
  // snprintf writes at most N characters including the ending zero, so a longer text is cut to N -
  // 1 characters instead of overrunning the buffer.
  char text[N];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// Part text in its slot: cut at the slot's end (blanks fill a shorter one).
void place(std::string &title, std::size_t at, const std::string &part) {
  // resize does both the cutting and the filling, so parts must be placed in rising order of at:
  // going back to an earlier slot would cut off everything behind it.
  title.resize(at, ' ');
  title += part;
}

}  // namespace

GridBox sectionBox() {
  // Minima start high and maxima low, so that ordinary coordinates replace them at the first node.
  // An empty grid returns the start values, with each minimum above its maximum.
  GridBox b{kRangeStart, -kRangeStart, kRangeStart, -kRangeStart, kRangeStart, -kRangeStart};
  for (int i = 1; i <= xnumber; ++i) {
    for (int j = 1; j <= ynumber; ++j) {
      b.xmin = std::min(b.xmin, xval[i][j]), b.xmax = std::max(b.xmax, xval[i][j]);
      b.ymin = std::min(b.ymin, yval[i][j]), b.ymax = std::max(b.ymax, yval[i][j]);
      for (int k = 1; k <= znumber; ++k) {
        b.zmin = std::min(b.zmin, zval[i][j][k]), b.zmax = std::max(b.zmax, zval[i][j][k]);
      }
    }
  }
  return b;
}

std::string sectionTitle(int direction, int index, const std::string &variableText) {
  // Each prefix is exactly 19 characters while the index takes at most three, for example 14 + 3 +
  // 2 for a cross-section. Index 1000 makes it 20, and the last blank is cut when the variable
  // text is placed.
  std::string title = direction == kCross  ? formatted<40>("Cross-section %3d, ", index)
                      : direction == kLong ? formatted<40>("Long. section %3d, ", index)
                                           : formatted<40>("Plan level %3d,    ", index);
  place(title, 19, variableText);
  place(title, 40, " TORVU OpenGL 2D ");
  return title;
}

std::string variableTitle(char letter, bool defined) {
  // This return must precede the switch: for 'q' the text indexes QualityName by CompNo, which
  // sectionVariable has checked only when it yields a variable.
  if (!defined) return "(No variable chosen),";
  // The fixed texts are padded to 21 characters, which fills the title from 19 up to 40 without a
  // gap.
  switch (letter) {
    case 'V': return "Horizontal velocity, ";
    case 'x': return "Velocity, x-dir.,    ";
    case 'l': return "Velocity, y-dir.,    ";
    case 'w': return "Vertical velocity,   ";
    case 'e': return "Turb. kinetic energy,";
    case 'p': return "Pressure,            ";
    case 'd': return "Turbulent diffusion, ";
    case 'c': return "Concentration,       ";
    case 'q': {
      // QualityName holds 40 characters at most.
      char name[41] = {};
      // The array is zeroed and longer than the name, so the copy ends in a zero even if the name
      // fills its storage. A name over 19 characters widens the text, and sectionTitle cuts the
      // excess.
      std::memcpy(name, QualityName[CompNo], sizeof QualityName[CompNo]);
      return formatted<64>("%19s, ", name);
    }
    case 'z': return "Bed levels,          ";
    case 'y': return "Depth,               ";
    case 'v': return "Waterlevels,         ";
    case 't': return "Sediment thickness,  ";
    default: return "(No variable chosen),";
  }
}

// Both axes use the one factor deltax_, so the section is not distorted, and the box minimum maps
// to 0. With xmin 0, xmax 200 and ScalePlot 1, a node at x = 50 gets h = 0.25.
SectionPicture::Point2 SectionPicture::point(int a, int b) const {
  const int n = index_;
  switch (direction_) {
    case kCross:
      return {(yval[n][a] - box_.ymin) * deltax_, (zval[n][a][b] - box_.zmin) * deltax_};
    case kLong:
      return {(xval[a][n] - box_.xmin) * deltax_, (zval[a][n][b] - box_.zmin) * deltax_};
    default: return {(xval[a][b] - box_.xmin) * deltax_, (yval[a][b] - box_.ymin) * deltax_};
  }
}

// Three passes: raw node values into psc, the range over the open cells, then normalisation in
// place. The node means can include blocked cells that the range leaves out, so a normalised value
// may fall outside 0..1; rainbowColor gives it the colour of the nearer end.
void SectionPicture::nodeValues(char letter) {
  const CellVariable v = sectionVariable(letter);
  const int n = index_;
  // Only bed level and depth take the node's own value in the sections; in
  // the plan every level of the nodes does.
  const bool ownSection = v.quantity() == CellQuantity::BedLevel ||
                          v.quantity() == CellQuantity::Depth;
  // a, b: the section's two index directions and their ends.
  const int lastA = direction_ == kCross ? ynumber : xnumber;
  // In the plan b is the grid index j; in both sections it is the level k.
  const int lastB = direction_ == kPlan ? ynumber : znumber;
  auto cell = [&](int a, int b) {
    return direction_ == kCross ? v.at(n, a, b) : direction_ == kLong ? v.at(a, n, b)
                                                                      : v.at(a, b, n);
  };
  auto open = [&](int a, int b) {
    return (direction_ == kCross ? OBlok[n][a][b] : direction_ == kLong ? OBlok[a][n][b]
                                                                        : OBlok[a][b][n]) == 1;
  };
  for (int a = 1; a <= lastA; ++a) {
    for (int b = 1; b <= lastB; ++b) {
      double value;
      if (direction_ == kPlan) {
        value = v.nodeLevel() ? v.at(a, b, n) : planNodeValue(v, a, b, n);
      } else if (ownSection) {
        value = cell(a, b);
      } else {
        value = direction_ == kLong ? longNodeValue(v, a, n, b) : crossNodeValue(v, n, a, b);
      }
      psc[a][b] = value;
    }
  }
  // The range over the open cells of the section.
  varmin_ = kRangeStart, varmax_ = -kRangeStart;
  for (int a = 1; a <= lastA; ++a) {
    for (int b = 1; b <= lastB; ++b) {
      if (!open(a, b)) continue;
      const double value = cell(a, b);
      varmax_ = std::max(varmax_, value), varmin_ = std::min(varmin_, value);
    }
  }
  if (std::fabs(varmin_) < 1e-30) varmin_ = 0.0;
  // The 1e-10 keeps the factor finite when all open cells are equal. For a range of 2 to 6 the
  // factor is about 0.25, and a node value of 3 becomes 0.25.
  deltavar_ = 1.0 / (varmax_ - varmin_ + 1e-10);
  for (int a = 1; a <= lastA; ++a) {
    for (int b = 1; b <= lastB; ++b) psc[a][b] = (psc[a][b] - varmin_) * deltavar_;
  }
}

std::string SectionPicture::PaintVectorColorMap(platform::GlSink &gl) {
  // A FlagDirection other than 1 or 2 gives the plan.
  direction_ = FlagDirection == kCross ? kCross : FlagDirection == kLong ? kLong : kPlan;
  // The shared index as the arrays hold it (another window may have set it).
  const int shared = direction_ == kCross ? xnode : direction_ == kLong ? ynode : znode;
  // Only index_ is clamped, for use as an array index; the title below shows the shared index as
  // it was set.
  index_ = direction_ == kCross  ? std::clamp(xnode, 1, xnumber + 1)
           : direction_ == kLong ? std::clamp(ynode, 1, ynumber + 1)
                                 : std::clamp(znode, 0, znumber + 1);
  // The width in x sets the scale in all three directions, including the cross-section with its
  // horizontal y axis. The 1e-10 prevents division by zero for a box without width.
  deltax_ = ScalePlot / (box_.xmax - box_.xmin + 1e-10);

  // Held until return, because the cells are coloured from psc after nodeValues has filled it;
  // releasing it in between would let another holder replace the values.
  const std::lock_guard<std::mutex> hold(pscLock);
  // Read once, so that the values and the title belong to the same letter.
  const char letter = graph;
  nodeValues(letter);
  // The legend also needs nodeValues to have run, since its title reports the range found there.
  if (FlagLegend != 0) {
    DrawLegend(gl);
    return formatted<96>("Max.: %12e, Min.: %12e,  TORVU OpenGL 2D", varmax_, varmin_);
  }
  DrawColorCells(gl);
  if (FlagVector == 1) DrawVectors(gl);
  const bool defined = sectionVariable(letter).quantity() != CellQuantity::None;
  return sectionTitle(direction_, shared, variableTitle(letter, defined));
}

void SectionPicture::SetRainbowColor(platform::GlSink &gl, double value) const {
  const RainbowColor c = rainbowColor(value, ScaleColor);
  gl.color3d(c.red, c.green, c.blue);
}

void SectionPicture::DrawColorCells(platform::GlSink &gl) const {
  const int n = index_;
  auto corner = [&](bool blocked, int a, int b) {
    // The colour goes before the vertex because OpenGL attaches the current colour to each vertex
    // as it arrives.
    if (blocked) {
      gl.color3d(0.0, 0.0, 0.0);
    } else {
      SetRainbowColor(gl, psc[a][b]);
    }
    const Point2 p = point(a, b);
    if (direction_ == kPlan) {
      gl.vertex3f(static_cast<float>(p.h), static_cast<float>(p.v), 0.0f);
    } else {
      gl.vertex2f(static_cast<float>(p.h), static_cast<float>(p.v));
    }
  };
  // Corners counter-clockwise when the indexes grow to the right and upwards.
  auto quad = [&](bool blocked, int a, int b) {
    corner(blocked, a, b), corner(blocked, a - 1, b);
    corner(blocked, a - 1, b - 1), corner(blocked, a, b - 1);
  };
  // Cell (a, b) spans nodes a - 1 to a and b - 1 to b, so the loops start at 2 and N nodes give N
  // - 1 cells in a direction.
  gl.begin(GlPrimitive::Quads);
  if (direction_ == kCross) {
    for (int k = 2; k <= znumber; ++k)
      for (int j = 2; j <= ynumber; ++j) quad(OBlok[n][j][k] == 0, j, k);
  } else if (direction_ == kLong) {
    for (int k = 2; k <= znumber; ++k)
      for (int i = 2; i <= xnumber; ++i) quad(OBlok[i][n][k] == 0, i, k);
  } else {
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) quad(OBlok[i][j][n] == 0, i, j);
  }
  // The quadrilaterals must end here: each wall edge opens its own line strip, and OpenGL does not
  // allow nested begin and end pairs.
  gl.end();

  // Wall edges in black; the longitudinal section looks at the cells on both
  // sides of its grid line, the plan at the level and the one below it.
  bool black = false;
  auto edge = [&](int a0, int b0, int a1, int b1) {
    if (!black) gl.color3d(0.0, 0.0, 0.0), black = true;
    line(gl, a0, b0, a1, b1);
  };
  if (direction_ == kLong) {
    for (int k = 2; k <= znumber; ++k) {
      for (int i = 2; i <= xnumber; ++i) {
        // index_ is at least 1 in this direction, so n - 1 stays a valid index.
        auto either = [&](int ***wall, int side) {
          return wall[i][n][k] == side || wall[i][n - 1][k] == side;
        };
        // Side 1 puts the wall on the face with the lower index, -1 on the higher: WallK 1 draws
        // along k - 1, WallK -1 along k.
        if (either(WallK, 1)) edge(i - 1, k - 1, i, k - 1);
        if (either(WallK, -1)) edge(i - 1, k, i, k);
        if (either(WallI, 1)) edge(i - 1, k - 1, i - 1, k);
        if (either(WallI, -1)) edge(i, k - 1, i, k);
      }
    }
  } else if (direction_ == kPlan) {
    for (int i = 2; i <= xnumber; ++i) {
      for (int j = 2; j <= ynumber; ++j) {
        auto either = [&](int ***wall, int side) {
          // The test n >= 1 comes first, so that plan level 0 does not read level -1.
          return wall[i][j][n] == side || (n >= 1 && wall[i][j][n - 1] == side);
        };
        if (either(WallJ, 1)) edge(i - 1, j - 1, i, j - 1);
        if (either(WallJ, -1)) edge(i - 1, j, i, j);
        if (either(WallI, 1)) edge(i - 1, j - 1, i - 1, j);
        if (either(WallI, -1)) edge(i, j - 1, i, j);
      }
    }
  }
}

void SectionPicture::line(platform::GlSink &gl, int a0, int b0, int a1, int b1) const {
  const Point2 p = point(a0, b0), q = point(a1, b1);
  gl.begin(GlPrimitive::LineStrip);
  gl.vertex2f(static_cast<float>(p.h), static_cast<float>(p.v));
  gl.vertex2f(static_cast<float>(q.h), static_cast<float>(q.v));
  gl.end();
}

// (nh, nv) is the scaled arrow turned by 90 degrees. A scaled arrow of (8, 0) has its tip 8 to the
// right of s and its barbs ending at (5, 1) and (5, -1) from s; the second strip runs barb, tip,
// barb.
void SectionPicture::arrow(platform::GlSink &gl, Point2 s, double dh, double dv,
                           double scale) const {
  dh *= scale, dv *= scale;
  const double th = s.h + dh, tv = s.v + dv;
  // Head: back 3/8 of the arrow, out 1/8 of it to each side.
  const double nh = -dv, nv = dh;
  gl.begin(GlPrimitive::LineStrip);
  gl.vertex2d(s.h, s.v);
  gl.vertex2d(th, tv);
  gl.end();
  gl.begin(GlPrimitive::LineStrip);
  gl.vertex2d(th - 3.0 * dh / 8.0 + nh / 8.0, tv - 3.0 * dv / 8.0 + nv / 8.0);
  gl.vertex2d(th, tv);
  gl.vertex2d(th - 3.0 * dh / 8.0 - nh / 8.0, tv - 3.0 * dv / 8.0 - nv / 8.0);
  gl.end();
}

void SectionPicture::DrawVectors(platform::GlSink &gl) const {
  const int n = index_;
  // The two drawn components of cell (a, b) of the section.
  auto components = [&](int a, int b, double &h, double &v) {
    if (direction_ == kCross) {
      h = yvel[n][a][b], v = zvel[n][a][b];
    } else if (direction_ == kLong) {
      h = xvel[a][n][b], v = zvel[a][n][b];
    } else {
      h = xvel[a][b][n], v = yvel[a][b][n];
    }
  };
  const int lastA = direction_ == kCross ? ynumber : xnumber;
  const int lastB = direction_ == kPlan ? ynumber : znumber;
  double vmax = 0.0;
  for (int a = 2; a <= lastA; ++a) {
    for (int b = 2; b <= lastB; ++b) {
      double h, v;
      components(a, b, h, v);
      // The largest single component sets the scale, not the largest speed, and blocked cells
      // count as well.
      vmax = std::max({vmax, std::fabs(h), std::fabs(v)});
    }
  }
  // A field at rest has no arrow length.
  if (!(vmax > 0.0) || !std::isfinite(vmax)) return;
  // The largest component becomes ScaleVector divided by the grid count long. In a plan with
  // xnumber 50, ScaleVector 1 and vmax 2, the scale is 0.01 and that component is drawn 0.02
  // picture units long.
  const double scale = ScaleVector / ((direction_ == kPlan ? xnumber : ynumber) * vmax);

  gl.color3d(0.0, 0.0, 0.0);
  auto open = [&](int a, int b) {
    return (direction_ == kCross ? OBlok[n][a][b] : direction_ == kLong ? OBlok[a][n][b]
                                                                        : OBlok[a][b][n]) != 0;
  };
  // Start at the cell's centre: the mean of its corner coordinates.
  auto start = [&](int a, int b) -> Point2 {
    if (direction_ == kCross) {
      // yval has no level index, so two nodes give the horizontal centre, while the height needs
      // all four corners.
      const double h = 0.5 * (yval[n][a] + yval[n][a - 1]);
      const double v =
          0.25 * (zval[n][a][b] + zval[n][a - 1][b] + zval[n][a][b - 1] + zval[n][a - 1][b - 1]);
      return {(h - box_.ymin) * deltax_, (v - box_.zmin) * deltax_};
    }
    if (direction_ == kLong) {
      const double h = 0.5 * (xval[a][n] + xval[a - 1][n]);
      const double v =
          0.25 * (zval[a][n][b] + zval[a][n][b - 1] + zval[a - 1][n][b] + zval[a - 1][n][b - 1]);
      return {(h - box_.xmin) * deltax_, (v - box_.zmin) * deltax_};
    }
    const double h = 0.25 * (xval[a][b] + xval[a][b - 1] + xval[a - 1][b] + xval[a - 1][b - 1]);
    const double v = 0.25 * (yval[a][b] + yval[a][b - 1] + yval[a - 1][b] + yval[a - 1][b - 1]);
    return {(h - box_.xmin) * deltax_, (v - box_.ymin) * deltax_};
  };
  auto draw = [&](int a, int b) {
    if (!open(a, b)) return;
    double h, v;
    components(a, b, h, v);
    arrow(gl, start(a, b), h, v, scale);
  };
  if (direction_ == kPlan) {
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) draw(i, j);
  } else {
    for (int k = 2; k <= znumber; ++k)
      for (int a = 2; a <= lastA; ++a) draw(a, k);
  }
}

// Passing ScaleColor, as SetRainbowColor does, keeps the bars in step with the cell colours.
void SectionPicture::DrawLegend(platform::GlSink &gl) const { drawColorBars(gl, ScaleColor); }
