// Test support for the contour map: a plan grid of 1 m squares (node (i, j)
// at x = i - 1, y = j - 1) with every cell active and of unit area, the
// control file's default view, and the contour lines of a recorded picture.
#pragma once

#include <string>
#include <vector>

#include "platform/picture.h"
#include "store/model.h"
#include "tests/graphics/map_case.h"

class ContourCase : public MapCase {
 protected:
  void TearDown() override;
  // An x by y by z grid of 1 m squares, level 0 flat, every cell active.
  void buildUnit(int x, int y, int z = 3);
  // Bed levels zval[i][j][0] of every node from f(x, y) of its position.
  template <class F>
  void bedLevels(F f) {
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) zval[i][j][0] = f(xval[i][j], yval[i][j]);
  }
  // Given levels (contourNo and contourLevels).
  static void givenLevels(std::initializer_list<double> levels);

  // The picture as the window records it, with the control file's view.
  static platform::Picture record(bool textsOn = true);

  // A contour line as drawn: a move to P0, then a poly-spline and a
  // polyline, or a polyline alone.
  struct Line {
    std::string color;
    std::vector<platform::Point> points;  // P0 .. P(n-1)
    int splinePoints = 0;                 // P1 .. P(3k)
    int polylinePoints = 0;               // P(3k) .. P(n-1)
  };
  static std::vector<Line> contourLines(const platform::Picture &picture);

 public:
  // Plot coordinates of a position in metres with the default view of this
  // grid (fac from the extents of the inner nodes).
  static int plotX(double x);
  static int plotY(double y);
};
