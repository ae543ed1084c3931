// sides: the four boundary lines, each split into segments between fixed
// nodes; the free nodes of a segment are placed linearly in the node index
// between its ends, for x, y and the bed level alike.
#include <utility>

#include "grideditor/grid_generators.h"
#include "grideditor/no_move_points.h"
#include "store/model.h"

namespace {

// Node m of a line as (i, j): along i at row j, or along j at column i.
struct Line {
  bool alongI;
  int fixed;
  std::pair<int, int> node(int m) const { return alongI ? std::pair{m, fixed} : std::pair{fixed, m}; }
};

// Moves nodes s+1..e-1 of the line onto the straight index line between
// nodes s and e, except those keep(m) holds.
template <class Keep>
void placeSegment(const Line &line, int s, int e, Keep keep) {
  const auto [is, js] = line.node(s);
  const auto [ie, je] = line.node(e);
  const double xs = xval[is][js], ys = yval[is][js], zs = zval[is][js][1];
  const double dx = xval[ie][je] - xs, dy = yval[ie][je] - ys, dz = zval[ie][je][1] - zs;
  for (int m = s + 1; m < e; ++m) {
    if (keep(m)) continue;
    const auto [i, j] = line.node(m);
    xval[i][j] = xs + dx * (m - s) / (e - s);
    yval[i][j] = ys + dy * (m - s) / (e - s);
    zval[i][j][1] = zs + dz * (m - s) / (e - s);
  }
}

// A bank line j = 1 or j = ynumber, running in i. Segments end at
// NoMovePoints, at columns next to a side block attached to this bank (map
// pj) and before a joint cross-section (whose cells sit at row jointRow of
// Pi1MultiBlock); the segment after a joint starts on the side block's first line.
void bankLine(int j, int **pj, int jointRow) {
  const int x = xnumber;
  const Line line{true, j};
  const auto joint = [jointRow](int i) { return Pi1MultiBlock[i][jointRow][0] != 0; };
  const auto ends = [&](int k) {
    return isNoMovePoint(k, j) || pj[k][0] + pj[k + 1][0] != 0 || joint(k + 1);
  };
  for (int s = 1; s < x;) {
    int e = s + 1;
    while (e < x && !ends(e)) ++e;
    placeSegment(line, s, e, [pj](int m) { return pj[m][0] != 0; });
    if (e >= x) break;
    s = joint(e + 1) ? e + 1 : e;
  }
}

// A line i = 1 or i = xnumber, running in j; only NoMovePoints split it.
void crossLine(int i) {
  const int y = ynumber;
  const Line line{false, i};
  for (int s = 1; s < y;) {
    int e = s + 1;
    while (e < y && !isNoMovePoint(i, e)) ++e;
    placeSegment(line, s, e, [](int) { return false; });
    s = e;
  }
}

}  // namespace

void sides() {
  bankLine(1, Pj1MultiBlock, 2);
  bankLine(ynumber, Pj2MultiBlock, ynumber);
  crossLine(1);
  crossLine(xnumber);
}
