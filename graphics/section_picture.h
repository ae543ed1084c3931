// The picture of the OpenGL two-dimensional view: one plan level,
// longitudinal section or cross-section of the model, its cells shaded by
// the normalised values of one variable at their corner nodes, wall edges
// and velocity arrows over them, or, in legend mode, the two colour bars.
#pragma once

#include <string>

namespace platform {
class GlSink;
}

// View state of the picture, one set per process, kept when the view closes.
inline int FlagDirection = 3;     // 1 cross-section at i = xnode, 2 longitudinal at
                                  // j = ynode, 3 plan at k = znode
inline int FlagVector = 1;        // 1: velocity arrows over the cells
inline int FlagLegend = 0;        // non-zero: the colour bars instead of the section
inline double ScaleColor = 1.0;   // exponent on the normalised values before colouring
inline double ScaleVector = 1.0;  // arrow length factor
inline double ScalePlot = 1.0;    // picture size factor

// Bounding box of the grid nodes, m.
struct GridBox {
  double xmin, xmax, ymin, ymax, zmin, zmax;
};

// The box over xval, yval of the nodes i 1..xnumber, j 1..ynumber and zval of
// their levels 1..znumber, started at +-10000: a grid lying wholly beyond
// 10000 (or -10000) keeps the start value on that side.
GridBox sectionBox();

// The title of a section: "Plan level %3d,    ", "Long. section %3d, " or
// "Cross-section %3d, " at 0, the variable text at 19, " TORVU OpenGL 2D "
// at 40, each part cut where the next begins.
std::string sectionTitle(int direction, int index, const std::string &variableText);

// The variable text of the title for a letter of `graph` ("%19s, " with the
// component's name for 'q'); "(No variable chosen)," when the letter has no
// variable (defined false).
std::string variableTitle(char letter, bool defined);

class SectionPicture {
 public:
  explicit SectionPicture(const GridBox &box) : box_(box) {}

  // One paint: node values into psc (under its lock until the last vertex),
  // the value range of the open cells, normalisation, then the cells, walls
  // and arrows or the legend. Returns the window title.
  std::string PaintVectorColorMap(platform::GlSink &gl);
  void DrawColorCells(platform::GlSink &gl) const;
  void DrawVectors(platform::GlSink &gl) const;
  void DrawLegend(platform::GlSink &gl) const;
  void SetRainbowColor(platform::GlSink &gl, double value) const;

  // Of the last paint.
  double deltax() const { return deltax_; }
  double varmin() const { return varmin_; }
  double varmax() const { return varmax_; }

 private:
  struct Point2 {
    double h, v;
  };
  // Picture point of node (a, b) of the section shown.
  Point2 point(int a, int b) const;
  void nodeValues(char letter);
  // A two-point line strip between nodes.
  void line(platform::GlSink &gl, int a0, int b0, int a1, int b1) const;
  void arrow(platform::GlSink &gl, Point2 s, double dh, double dv, double scale) const;

  GridBox box_;
  int direction_ = 3;  // 1, 2 or 3 as FlagDirection
  int index_ = 2;      // the section's grid line or level, within the arrays
  double deltax_ = 0.0, varmin_ = 10000.0, varmax_ = -10000.0, deltavar_ = 0.0;
};
