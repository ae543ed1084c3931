/*
 * Resolves a variable letter to a CellVariable and evaluates it at cells or grid nodes. The letter
 * functions yield a variable without quantity for an unknown letter or an index out of range, and
 * at then returns 0. The three node functions pick the cells around a node and hand them to mean4,
 * which fetches each value through at and weights it by areaWeight.
 */
#include "graphics/section_values.h"

#include <cmath>

#include "store/model.h"

// Reads the model arrays at each call. field_ is only a pointer, so a CellVariable must not
// outlive the array it was made from.
double CellVariable::at(int i, int j, int k) const {
  double v = 0.0;
  switch (quantity_) {
    case CellQuantity::None: return 0.0;
    case CellQuantity::Field: v = field_[i][j][k]; break;
    case CellQuantity::HorizontalSpeed:
      v = std::sqrt(xvel[i][j][k] * xvel[i][j][k] + yvel[i][j][k] * yvel[i][j][k]);
      break;
    case CellQuantity::BedMove: v = BedMove[i][j]; break;
    case CellQuantity::BedLevel: v = zval[i][j][0]; break;
    case CellQuantity::Depth: v = zval[i][j][znumber] - zval[i][j][0]; break;
    case CellQuantity::WaterLevel: v = zval[i][j][znumber]; break;
    case CellQuantity::BedAboveInitial: v = zval[i][j][0] - Surfaces[0][i][j]; break;
    case CellQuantity::SedimentThickness: v = zval[i][j][0] - Surfaces[3][i][j]; break;
    case CellQuantity::SummedBedChange: v = Surfaces[1][i][j]; break;
    case CellQuantity::Roughness: v = Xks[i][j]; break;
  }
  return std::fabs(v) < 1e-30 ? 0.0 : v;
}

bool CellVariable::nodeLevel() const {
  switch (quantity_) {
    case CellQuantity::BedLevel:
    case CellQuantity::Depth:
    case CellQuantity::WaterLevel:
    case CellQuantity::BedAboveInitial:
    case CellQuantity::SedimentThickness: return true;
    default: return false;
  }
}

CellVariable sectionVariable(char letter) {
  using Q = CellQuantity;
  switch (letter) {
    case 'V': return CellVariable(xvel && yvel ? Q::HorizontalSpeed : Q::None);
    // A null array needs no test here: the constructor turns Field without an array into None.
    case 'x': return CellVariable(Q::Field, xvel);
    case 'l': return CellVariable(Q::Field, yvel);
    case 'w': return CellVariable(Q::Field, zvel);
    case 'e': return CellVariable(Q::Field, kinen);
    case 'p': return CellVariable(Q::Field, Pres);
    case 'd': return CellVariable(Q::Field, diff);
    case 'c':
      // These tests must come before conc[lnode] is read; lnode has to lie within both lnumber and
      // the extent allocated.
      if (conc == nullptr || lnode < 0 || lnode > lnumber || lnode >= allocatedExtent(&conc)) break;
      return CellVariable(Q::Field, conc[lnode]);
    case 'q':
      if (CompNo < 0 || CompNo >= componentsInUse()) break;
      return CellVariable(Q::Field, comp[CompNo]);
    case 'h': return CellVariable(BedMove ? Q::BedMove : Q::None);
    case 'z': return CellVariable(Q::BedLevel);
    case 'y': return CellVariable(Q::Depth);
    case 'v': return CellVariable(Q::WaterLevel);
    case 's': return CellVariable(Surfaces ? Q::BedAboveInitial : Q::None);
    case 't': return CellVariable(Surfaces ? Q::SedimentThickness : Q::None);
    default: break;
  }
  return CellVariable();
}

CellVariable surfaceVariable(char letter) {
  switch (letter) {
    case 's': return CellVariable(Surfaces ? CellQuantity::SummedBedChange : CellQuantity::None);
    // The temperature exists only while it is computed.
    case 't': return CellVariable(CellQuantity::Field, FlagTemp == 1 ? temp : nullptr);
    case 'q': return CellVariable();
    default: return sectionVariable(letter);
  }
}

double areaWeight(double area) { return area > 0.0 ? 1.0 / std::sqrt(area) : 0.0; }

namespace {

// Index pair around node n of 1..last: the node's own cell and the next one,
// the first node taking cell 2 and the last no cell beyond it.
void around(int n, int last, int &a1, int &a2) {
  // With last = 5, node 1 gives 2 and 2, node 3 gives 3 and 4, node 5 gives 5 and 5. A repeated
  // index counts its cells twice in both sum and weights, which leaves the mean unchanged.
  a1 = n == 1 ? 2 : n;
  a2 = n == last ? n : n + 1;
}

// Weighted mean of the four cells, taken about the first cell's value so
// that equal values give that value exactly: the normalisation divides by a
// range of 1e-10 when the field is uniform, which would show rounding.
template <class Value, class Area>
double mean4(int a1, int a2, int b1, int b2, Value value, Area area) {
  const double base = value(a1, b1);
  double sum = 0.0, weights = 0.0;
  for (int a : {a1, a2}) {
    for (int b : {b1, b2}) {
      const double w = areaWeight(area(a, b));
      sum += w * (value(a, b) - base);
      weights += w;
    }
  }
  // With equal areas and values 10, 10, 10 and 14 this gives 10 + 4 / 4 = 11. The result is 0 when
  // none of the cells has an area.
  return weights > 0.0 ? base + sum / weights : 0.0;
}

}  // namespace

double planNodeValue(const CellVariable &v, int i, int j, int k) {
  int i1, i2, j1, j2;
  around(i, xnumber, i1, i2);
  around(j, ynumber, j1, j2);
  return mean4(
      i1, i2, j1, j2, [&](int a, int b) { return v.at(a, b, k); },
      [](int a, int b) { return m_armap[a][b]; });
}

double longNodeValue(const CellVariable &v, int i, int j, int k) {
  // Blocked cells are stepped over towards the open side.
  const bool here = OBlok[i][j][k] == 0;
  // Inside the grid, cell 4 blocked and 5 open gives the pair 5, 5; 4 open and 5 blocked gives 4,
  // 4; both open gives 4, 5.
  const int i1 = i == 1 || (here && i < xnumber) ? i + 1 : i;
  // The test for the last node comes first, so OBlok is not read beyond it.
  const int i2 = i == xnumber || (i > 1 && OBlok[i + 1][j][k] == 0) ? i : i + 1;
  // Levels are tested only in column i and columns only at level k, so a blocked cell diagonal to
  // the node can still enter the mean.
  const int k1 = k == 1 || (here && k < znumber) ? k + 1 : k;
  const int k2 = k == znumber || (k > 1 && OBlok[i][j][k + 1] == 0) ? k : k + 1;
  return mean4(
      i1, i2, k1, k2, [&](int a, int b) { return v.at(a, j, b); },
      [j](int a, int b) { return m_ar_y[a][j][b]; });
}

// Unlike longNodeValue this does not look at OBlok, so blocked cells with an area count in the
// mean.
double crossNodeValue(const CellVariable &v, int i, int j, int k) {
  int j1, j2, k1, k2;
  around(j, ynumber, j1, j2);
  around(k, znumber, k1, k2);
  return mean4(
      j1, j2, k1, k2, [&](int a, int b) { return v.at(i, a, b); },
      [i](int a, int b) { return m_ar_x[i][a][b]; });
}
