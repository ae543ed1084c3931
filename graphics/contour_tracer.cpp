#include "graphics/contour_tracer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "store/model.h"

namespace graphics {

namespace {

// L lies between a and b (either may equal it).
bool between(double a, double b, double L) { return (a >= L && b <= L) || (a <= L && b >= L); }

constexpr int kJointTables = 10;  // MBSkjot, MBStart

}  // namespace

ContourTracer::ContourTracer(const PlanTransform &plan, int lev)
    : plan_(plan), lev_(lev), X_(xnumber), Y_(ynumber) {
  addStarts();
}

// The start candidates in the order of the search; the conditions that hang
// on the multi-block maps alone are settled here. The search tests the rest
// (an unmarked triangle, the level between the two nodes) as it goes. The
// level is tested on the nodes of the edge the line starts on, joint corners
// included: on a joint cell the plain node pairs of the row and joint rules
// are not that edge, and a start there put its first point on a node far
// from the level.
void ContourTracer::addStarts() {
  const int X = X_, Y = Y_;
  const auto add = [this](int I, int J, Triangle tri, Edge entry) {
    const Position at{I, J, tri, entry};
    Node p, q;
    edgeNodes(at, entry, p, q);
    starts_.push_back({at, p, q});
  };
  const auto free = [](int i, int j) { return Pi1MultiBlock[i][j][0] == 0; };
  starts_.reserve(4 * static_cast<std::size_t>(X) * Y);
  // Where a side block joins: the top of the joint cross-section.
  for (int n = 1; n <= MBNo && n < kJointTables; ++n) {
    if (MBStart[n] <= 0) continue;
    const int c = MBSkjot[n] + 1;
    if (c < 2 || c > X) continue;
    const int a = Pi1MultiBlock[c][Y][0], b = Pi1MultiBlock[c][Y][1];
    if (a < 1 || a > X || b < 1 || b > Y) continue;
    add(c, Y, UpperRight, E2);
  }
  for (int i = 2; i <= X; ++i)  // bottom row
    if (free(i, 1)) add(i, 2, LowerLeft, E1);
  for (int j = 2; j <= Y; ++j)  // right column
    add(X, j, UpperRight, E1);
  for (int i = X; i >= 2; --i)  // top row
    if (free(i, Y)) add(i, Y, UpperRight, E2);
  for (int j = Y; j >= 2; --j)  // left column
    if (free(2, j)) add(2, j, LowerLeft, E2);
  for (int j = 3; j <= Y - 1; ++j)  // interior
    for (int i = 3; i <= X - 1; ++i) {
      if (free(i, j - 1)) add(i, j, LowerLeft, E1);
      if (free(i, j)) add(i, j, LowerLeft, E2);
      add(i, j, UpperRight, E1);
      if (free(i, j)) add(i, j, UpperRight, E2);
    }
}

int ContourTracer::traceLevel(double L, Pen &pen) {
  std::fill_n(&graphDum[0][0][0], static_cast<std::size_t>(X_ + 2) * (Y_ + 2) * 2, 0);
  // The search begins at its first candidate after every line; the ones
  // before the last start failed then and cannot pass now (marks are only
  // added), so it takes up again at the last start.
  std::size_t cursor = 0;
  const long most = static_cast<long>(X_) * Y_;
  long lines = 0;
  Position start{};
  while (lines < most && findStart(L, cursor, start)) {
    draw(pen, trace(start, L));
    ++lines;
  }
  return static_cast<int>(lines);
}

bool ContourTracer::findStart(double L, std::size_t &cursor, Position &start) {
  for (; cursor < starts_.size(); ++cursor) {
    const Start &s = starts_[cursor];
    int &marked = mark(s.at);
    if (marked != 0 || !between(value(s.p), value(s.q), L)) continue;
    marked = 1;
    start = s.at;
    return true;
  }
  return false;
}

// The points of one line into splineArray_; returns their number.
int ContourTracer::trace(const Position &start, double L) {
  Position at = start;
  int points = 0, steps = 0;
  bool end = false;
  for (;;) {
    splineArray_[points++] = crossing(at, L);
    if (end) break;
    int &marked = mark(at);
    if (marked != 0 && steps >= 1) end = true;
    marked = 1;
    const Edge exit = exitEdge(at, L);
    if (exit == NoEdge) break;
    if (!cross(at, exit)) {
      end = true;  // the next step adds the exit point
    } else {
      if (at.I > X_ + 1 || at.J > Y_ + 1 || at.I < 1 || at.J < 1) break;
      // Across the grid boundary: the next point lies on the boundary line.
      const bool leaving = (at.tri == LowerLeft && at.entry == E2 && at.I == X_ + 1) ||
                           (at.tri == LowerLeft && at.entry == E1 && at.J == Y_ + 1) ||
                           (at.tri == UpperRight && at.entry == E2 && at.J == 1) ||
                           (at.tri == UpperRight && at.entry == E1 && at.I == 1);
      const bool closing = at.I == start.I && at.J == start.J && at.tri == start.tri && steps >= 1;
      if (leaving || closing) end = true;
    }
    ++steps;
    if (points >= kMostLinePoints || steps >= kMostLineSteps) break;
  }
  return points;
}

// Move to P0, a poly-spline through P1..P(3k), k = (n - 1) / 3, and a
// polyline through P(3k)..P(n-1).
void ContourTracer::draw(Pen &pen, int count) {
  Canvas &canvas = pen.draw();
  const std::span<const Point> p(splineArray_.data(), static_cast<std::size_t>(count));
  canvas.move(p[0]);
  const std::size_t last = 3 * static_cast<std::size_t>((count - 1) / 3);
  if (last > 0) canvas.polySpline(p.subspan(1, last));
  canvas.polyline(p.subspan(last));
}

int &ContourTracer::mark(const Position &at) const {
  const int I = std::clamp(at.I, 0, X_ + 1), J = std::clamp(at.J, 0, Y_ + 1);
  return graphDum[I][J][at.tri];
}

bool ContourTracer::jointCell(int I, int J) const {
  return MBNo > 0 && I >= 0 && I <= X_ + 1 && J >= 0 && J <= Y_ + 1 &&
         Pi1MultiBlock[I][J][0] != 0;
}

// A = node (I, J-1), B = node (I-1, J), D = node (I, J) in the upper-right
// and node (I-1, J-1) in the lower-left triangle; on a joint cell B and the
// lower-left D lie on the joined column's side line.
void ContourTracer::corners(const Position &at, Node &A, Node &B, Node &D) const {
  const int I = at.I, J = at.J;
  A = {I, J - 1};
  B = {I - 1, J};
  D = at.tri == UpperRight ? Node{I, J} : Node{I - 1, J - 1};
  if (!jointCell(I, J)) return;
  const int n = Pi1MultiBlock[I][J][0], s = Pi1MultiBlock[I][J][1];
  if (s == 2) {
    B = {n, 1};
    if (at.tri == LowerLeft) D = {n - 1, 1};
  } else {
    B = {n - 1, s};
    if (at.tri == LowerLeft) D = {n, s};
  }
}

// e1 from D to A, e2 from B to D, e3 from A to B.
void ContourTracer::edgeNodes(const Position &at, Edge e, Node &P, Node &Q) const {
  Node A, B, D;
  corners(at, A, B, D);
  switch (e) {
    case E1: P = D, Q = A; return;
    case E2: P = B, Q = D; return;
    default: P = A, Q = B; return;
  }
}

double ContourTracer::value(Node n) const {
  return psc[std::clamp(n.i, 0, X_ + 1)][std::clamp(n.j, 0, Y_ + 1)];
}

// The point of level L on the entry edge, linear between its end nodes in
// plot coordinates, truncated.
Point ContourTracer::crossing(const Position &at, double L) const {
  Node P, Q;
  edgeNodes(at, at.entry, P, Q);
  const double vp = value(P), vq = value(Q);
  const double t = std::clamp(std::fabs(L - vp) / (std::fabs(vq - vp) + 1e-30), 0.0, 1.0);
  const auto x = [this](Node n) {
    return plan_.x(Xc[std::clamp(n.i, 0, X_ + 1)][std::clamp(n.j, 0, Y_ + 1)][lev_]);
  };
  const auto y = [this](Node n) {
    return plan_.y(Yc[std::clamp(n.i, 0, X_ + 1)][std::clamp(n.j, 0, Y_ + 1)][lev_]);
  };
  return {platform::plotInt((1.0 - t) * x(P) + t * x(Q)),
          platform::plotInt((1.0 - t) * y(P) + t * y(Q))};
}

// The first of e1, e3, e2 but the entry edge whose end values lie on both
// sides of L (or on it).
ContourTracer::Edge ContourTracer::exitEdge(const Position &at, double L) const {
  for (Edge e : {E1, E3, E2}) {
    if (e == at.entry) continue;
    Node P, Q;
    edgeNodes(at, e, P, Q);
    if ((value(P) - L) * (value(Q) - L) <= 0.0) return e;
  }
  return NoEdge;
}

bool ContourTracer::cross(Position &at, Edge exit) const {
  const int I = at.I, J = at.J;
  const auto to = [&at](int i, int j, Triangle tri, Edge entry) {
    at = {i, j, tri, entry};
    return true;
  };
  const auto endHere = [&at, exit] {
    at.entry = exit;
    return false;
  };
  if (exit == E3) return to(I, J, at.tri == LowerLeft ? UpperRight : LowerLeft, E3);
  if (at.tri == LowerLeft) {
    if (exit == E1) {  // bottom
      if (jointCell(I, J) && J == 2) return endHere();
      if (J == 2 && Pj1MultiBlock[I][0] != 0)
        return to(Pj1MultiBlock[I][0], Pj1MultiBlock[I][1], LowerLeft, E2);
      return to(I, J - 1, UpperRight, E2);
    }
    // left
    if (!jointCell(I, J)) return to(I - 1, J, UpperRight, E1);
    const int n = Pi1MultiBlock[I][J][0];
    if (Pi1MultiBlock[I][J][1] == 2) return to(n, 2, LowerLeft, E1);
    return to(n, Y_, UpperRight, E2);
  }
  if (exit == E1) {  // right
    if (jointCell(I + 1, J)) return endHere();
    return to(I + 1, J, LowerLeft, E2);
  }
  // top
  if (jointCell(I, J) && J == Y_) return endHere();
  if (J == Y_ && Pj2MultiBlock[I][0] != 0)
    return to(Pj2MultiBlock[I][0], Pj2MultiBlock[I][1], LowerLeft, E2);
  return to(I, J + 1, LowerLeft, E1);
}

}  // namespace graphics
