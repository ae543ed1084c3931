#include "graphics/contour_values.h"

#include <algorithm>

#include "store/model.h"

namespace graphics {

namespace {

// znode reads cell values within the arrays.
bool levelInArrays() { return znode >= 0 && znode <= znumber + 1; }

// The slot of OBlok that says whether a cell of the level takes part: znode,
// but the bed cell k = 2 at the depth-averaged level 0, whose own slot
// startup sets to 1 in every cell (blocked or not).
int activeSlot() { return znode == 0 ? 2 : std::clamp(znode, 1, znumber + 1); }

// Weighted mean of the values of two or four cells; 0 when none has area.
struct Mean {
  double sum = 0.0, weights = 0.0;
  void add(double w, double value) {
    if (w == 0.0) return;
    sum += w * value;
    weights += w;
  }
  double value() const { return weights > 0.0 ? sum / weights : 0.0; }
};

// The node lines j = 1 and j = ynumber beside a joined side block: the two
// main-block cells of the column and the joined cells of the side block.
void jointSide(const CellVariable &v, int **side, int jCell, int jNode) {
  const int k = znode;
  for (int i = 1; i <= xnumber; ++i) {
    const int a = side[i][0], b = side[i + 1][0];
    if (a == 0 && b == 0) continue;
    Mean m;
    if (i >= 2) m.add(areaWeight(m_armap[i][jCell]), v.at(i, jCell, k));
    if (i < xnumber) m.add(areaWeight(m_armap[i + 1][jCell]), v.at(i + 1, jCell, k));
    if (a != 0) m.add(areaWeight(m_armap[a][side[i][1]]), v.at(a, side[i][1], k));
    if (b != 0) m.add(areaWeight(m_armap[b][side[i + 1][1]]), v.at(b, side[i + 1][1], k));
    psc[i][jNode] = m.value();
  }
}

// Multi-block joints: the node lines beside a side block, then the node line
// before a joint cross-section from its own block only.
void jointNodeValues(const CellVariable &v) {
  const int k = znode;
  jointSide(v, Pj1MultiBlock, 2, 1);
  jointSide(v, Pj2MultiBlock, ynumber, ynumber);
  for (int i = 2; i <= xnumber - 1; ++i) {
    if (Pi1MultiBlock[i + 1][2][0] == 0) continue;
    for (int j = 1; j <= ynumber; ++j) {
      const int j1 = std::max(j, 2), j2 = j == ynumber ? j : j + 1;
      Mean m;
      m.add(areaWeight(m_armap[i][j1]), v.at(i, j1, k));
      m.add(areaWeight(m_armap[i][j2]), v.at(i, j2, k));
      psc[i][j] = m.value();
    }
  }
}

}  // namespace

CellVariable contourVariable(char letter) {
  switch (letter) {
    case 'V':
    case 'w':
    case 'c':
    case 'd':
    case 'e':
    case 'p':
    case 'q':
    case 'h': {
      if (!levelInArrays()) return CellVariable();
      return sectionVariable(letter);
    }
    case 'r': return CellVariable(Xks ? CellQuantity::Roughness : CellQuantity::None);
    case 's':
    case 'z':
    case 't':
    case 'y':
    case 'v': return sectionVariable(letter);
    default: return CellVariable();
  }
}

void contourNodeValues(const CellVariable &v) {
  const int k = znode;
  if (v.nodeLevel()) {
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) psc[i][j] = v.at(i, j, k);
    return;
  }
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) psc[i][j] = planNodeValue(v, i, j, k);
  if (MBNo > 0) jointNodeValues(v);
}

void automaticLevels(const CellVariable &v, double (&levels)[20]) {
  const int k = znode, active = activeSlot();
  double low = 1e8, high = -1e8;
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      if (OBlok[i][j][active] != 1) continue;
      const double value = v.at(i, j, k);
      low = std::min(low, value);
      high = std::max(high, value);
    }
  static constexpr double kShares[7] = {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95};
  for (int n = 0; n < 7; ++n) levels[n] = low + (high - low) * kShares[n];
}

void chooseLevels(const CellVariable &v) {
  if (contourNo >= 1) {
    ConNo = std::min(contourNo, 20);
    return;
  }
  ConNo = 7;
  // Without a variable the last automatic levels stay for the dialog.
  if (v.quantity() != CellQuantity::None) automaticLevels(v, contourLevels);
}

}  // namespace graphics
