// Bed-cell exchange terms and joint sediment sources.
#include "sediment/bed_exchange.h"

#include "flow3d/joint_rows.h"
#include "sediment/concentration_solver.h"
#include "store/model.h"

namespace {

// The last G 12 record of a joint, 0 when there is none.
int sourceRecord(int joint) {
  int found = 0;
  for (int r = 1; r <= SedSourceNo && r < 20; ++r)
    if (SedSource[r].location == joint) found = r;
  return found;
}

// Calls cell(i, j, k, q, q c) for every cell of a joint opening: q the water
// (m3/s) it brings in, q c the sediment (m3/s) of size l with it; c = 0 for
// a joint without a G 12 record (clean water, which still leaves the cell).
template <class Cell>
void forEachJointSource(int l, Cell cell) {
  if (MBFlow == nullptr) return;
  for (int p = 1; p <= IONo && p < 20; ++p) {
    const IORecord &io = IO[p];
    if (io.side <= 3) continue;
    const int joint = io.side - 10;
    if (joint < 1 || joint > MBNo) continue;
    const int r = sourceRecord(joint);
    const double c = r == 0 ? 0.0 : SedSource[r].conc[l];
    const int s = MBSkjot[joint];
    for (int k = io.b1; k <= io.b2; ++k)
      for (int j = io.a1; j <= io.a2; ++j) {
        if (j < 1 || j > ynumber + 1 || k < 1 || k > znumber + 1) continue;
        const double F = MBFlow[joint][0][j][k];
        const double q = F < 0.0 ? -0.001 * F : 0.0;
        cell(s, j, k, q, q * c);
      }
  }
}

}  // namespace

void addJointSources(int l) {
  forEachJointSource(l, [](int i, int j, int k, double, double v) { source[i][j][k] += v; });
}

void addJointInflowToDiagonal(int l, double sign) {
  forEachJointSource(l, [l, sign](int i, int j, int k, double q, double) {
    ap[l][i][j][k] += sign * q;
  });
}

void solveWithJointInflow(int l) {
  indexl = l;
  addJointSources(l);
  addJointInflowToDiagonal(l, 1.0);
  sole_gauseid();
  addJointInflowToDiagonal(l, -1.0);
}

double jointSourceTotal(int l) {
  double sum = 0.0;
  forEachJointSource(l, [&](int, int, int, double, double v) { sum += v; });
  return sum;
}

double jointBedSource(int l, int i, int j) {
  // Only the cross-sections in front of a joint take joint sources: the scan
  // of the openings is left out everywhere else (it runs for every column).
  bool front = false;
  for (int n = 1; n <= MBNo && n < 10; ++n) front = front || MBSkjot[n] == i;
  if (!front) return 0.0;
  double sum = 0.0;
  forEachJointSource(l, [&](int a, int b, int k, double, double v) {
    if (a == i && b == j && k == 2) sum += v;
  });
  return sum;
}

BedExchange bedExchange(int l, int i, int j, bool withJoint) {
  const bool joints = MBNo != 0;
  const ColumnRows c = columnRows(conc[l], i, j, joints);
  double in = aw[i][j][2] * c.ip1[2] + ae[i][j][2] * c.im1[2] + an[i][j][2] * c.jp1[2] +
              as[i][j][2] * c.jm1[2] + at[l][i][j][2] * c.own[3];
  double fromE = ae[i + 1][j][2], fromW = aw[i - 1][j][2];
  double fromN = an[i][j - 1][2], fromS = as[i][j + 1][2];
  if (joints) {
    if (Pi1MultiBlock[i + 1][j][0] != 0) {
      const double F = 0.001 * flow1[i][j][2];
      fromE = F > 0.0 ? F : 0.0;
    }
    if (Pi1MultiBlock[i][j][0] != 0) {
      const int n = Pi1MultiBlock[i][j][0], a = Pi1MultiBlock[i][j][1];
      fromW = a != 2 ? an[n][a][2] : as[n][a][2];
    }
    if (j == 2 && Pj1MultiBlock[i][0] != 0)
      fromN = ae[Pj1MultiBlock[i][0]][Pj1MultiBlock[i][1]][2];
    if (j == ynumber && Pj2MultiBlock[i][0] != 0)
      fromS = ae[Pj2MultiBlock[i][0]][Pj2MultiBlock[i][1]][2];
  }
  if (withJoint) in += jointBedSource(l, i, j);
  const double out = fromE + fromW + fromN + fromS + ab[l][i][j][3];
  return {in, out, in - out * c.own[2]};
}
