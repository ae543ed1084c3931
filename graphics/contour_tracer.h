// The contour lines of one level through the node values in psc. Every grid
// cell (i, j) is split by the diagonal from node (i, j-1) to node (i-1, j)
// into a lower-left and an upper-right triangle; a line starts where the
// start search finds an unmarked triangle whose edge the level crosses,
// steps from triangle to triangle (across multi-block joints too), and
// ends on the grid boundary, where it closes, or at its caps. Each line is
// drawn as a poly-spline with a polyline for the points after its last
// full triple.
#pragma once

#include <array>
#include <vector>

#include "graphics/plot_geometry.h"

namespace graphics {

// Caps of one line and one level.
constexpr int kMostLinePoints = 999, kMostLineSteps = 1000;

class ContourTracer {
 public:
  // The node coordinates of level lev in the plot transform; the start
  // search follows the grid and the multi-block maps of the store.
  ContourTracer(const PlanTransform &plan, int lev);

  // Traces and draws every line of level L (at most xnumber x ynumber)
  // with the pen in its colour; clears the triangle marks first. Returns
  // the number of lines. The caller holds pscLock.
  int traceLevel(double L, Pen &pen);

 private:
  enum Triangle : unsigned char { LowerLeft = 0, UpperRight = 1 };
  enum Edge : unsigned char { NoEdge = 0, E1 = 1, E2 = 2, E3 = 3 };
  struct Node {
    int i, j;
  };
  // A triangle of cell (I, J) and the edge the line entered it by.
  struct Position {
    int I, J;
    Triangle tri;
    Edge entry;
  };
  // A start: the triangle, its entry edge and the edge's two nodes.
  struct Start {
    Position at;
    Node p, q;
  };

  void addStarts();
  bool findStart(double L, std::size_t &cursor, Position &start);
  int trace(const Position &start, double L);
  void draw(Pen &pen, int count);

  int &mark(const Position &at) const;
  void corners(const Position &at, Node &A, Node &B, Node &D) const;
  void edgeNodes(const Position &at, Edge e, Node &P, Node &Q) const;
  Point crossing(const Position &at, double L) const;
  Edge exitEdge(const Position &at, double L) const;
  // The next position over the exit edge; false: the line ends here, and
  // the exit edge becomes the entry edge of the same triangle.
  bool cross(Position &at, Edge exit) const;
  bool jointCell(int I, int J) const;
  double value(Node n) const;

  PlanTransform plan_;
  int lev_;
  int X_, Y_;  // xnumber, ynumber
  std::vector<Start> starts_;
  std::array<Point, kMostLinePoints + 1> splineArray_{};
};

}  // namespace graphics
