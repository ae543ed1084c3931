// The averaging smoother and the three algebraic interpolations between
// opposite boundary lines. Each works on x, y and the bed level alike.
#include "grideditor/grid_generators.h"
#include "grideditor/no_move_points.h"
#include "store/model.h"

namespace {

constexpr int kAverageSweeps = 501;

// Applies v(i, j) for x, y and the bed level of every interior node, where
// v reads a node value through at(i, j).
template <class Value>
void eachInteriorNode(Value v) {
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      xval[i][j] = v([](int a, int b) { return xval[a][b]; }, i, j);
      yval[i][j] = v([](int a, int b) { return yval[a][b]; }, i, j);
      zval[i][j][1] = v([](int a, int b) { return zval[a][b][1]; }, i, j);
    }
}

// Linear between the lines j = 1 and j = ynumber.
template <class At>
double betweenJLines(At at, int i, int j) {
  const double b = double(j - 1) / (ynumber - 1);
  return b * at(i, ynumber) + (1.0 - b) * at(i, 1);
}

// Linear between the lines i = 1 and i = xnumber.
template <class At>
double betweenILines(At at, int i, int j) {
  const double b = double(i - 1) / (xnumber - 1);
  return b * at(xnumber, j) + (1.0 - b) * at(1, j);
}

}  // namespace

void transfinite() {
  for (int sweep = 0; sweep < kAverageSweeps; ++sweep) {
    for (int i = 2; i <= xnumber - 1; ++i)
      for (int j = 2; j <= ynumber - 1; ++j) {
        if (isNoMovePoint(i, j)) continue;
        xval[i][j] = 0.25 * (xval[i - 1][j - 1] + xval[i - 1][j + 1] + xval[i + 1][j + 1] +
                             xval[i + 1][j - 1]);
        yval[i][j] = 0.25 * (yval[i - 1][j - 1] + yval[i - 1][j + 1] + yval[i + 1][j + 1] +
                             yval[i + 1][j - 1]);
        zval[i][j][1] = 0.25 * (zval[i - 1][j - 1][1] + zval[i - 1][j + 1][1] +
                                zval[i + 1][j + 1][1] + zval[i + 1][j - 1][1]);
      }
  }
}

void Itransfinite() {
  eachInteriorNode([](auto at, int i, int j) { return betweenJLines(at, i, j); });
}

void Jtransfinite() {
  eachInteriorNode([](auto at, int i, int j) { return betweenILines(at, i, j); });
}

void Mtransfinite() {
  eachInteriorNode([](auto at, int i, int j) {
    return 0.5 * betweenILines(at, i, j) + 0.5 * betweenJLines(at, i, j);
  });
}
