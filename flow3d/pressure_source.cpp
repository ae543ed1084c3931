// Pressure-gradient sources on the curvilinear grid: pressure differences
// along the three grid directions (Pa) times the area vectors of the cell
// faces (m2) give the force (N) that goes into `source`.
//
// Single-block variants (FlagPresGrad): 1 plain; 8 and "other" with
// second-order one-sided differences at the j ends and the bed (8 also
// depth-weighted inner j differences); 7 and 9 with horizontal differences
// taken at equal elevation. Their differences are on a two-cell scale.
// Grids with joints use their own one-cell variant.
#include "flow3d/pressure_source.h"

#include <algorithm>
#include <cstdio>

#include "flow3d/joint_rows.h"
#include "flow3d/pressure_coupling.h"
#include "store/model.h"

namespace {

enum class Kind { plain, second, depthWeighted, level7, level9, joints };

struct Diffs {
  double x, y, z;
};

// Centre level of cell (a, b, k): mean of its eight node levels, m.
double centre(int a, int b, int k) {
  double s = 0.0;
  for (int da = -1; da <= 0; ++da)
    for (int db = -1; db <= 0; ++db) s += zval[a + da][b + db][k - 1] + zval[a + da][b + db][k];
  return 0.125 * s;
}

// Pressure of column (a, b) at level z, interpolated between the two cell
// centres that bracket z (extrapolated below the bed cell's centre, and
// between the two top cells when no centre lies above z).
double levelPressure(int a, int b, double z, bool weight9) {
  int e = znumber;
  for (int q = 3; q <= znumber; ++q)
    if (centre(a, b, q) > z) {
      e = q;
      break;
    }
  const double above = centre(a, b, e) - z;
  const double w = weight9 ? above / (m_dist_z[a][b][e] + m_dist_z[a][b][e - 1])
                           : above * 0.5 / m_dist_z[a][b][e];
  return w * Pres[a][b][e - 1] + (1.0 - w) * Pres[a][b][e];
}

// Reference level of cell (i, j, k) limited by the columns that take part:
// first raised to each one's bed-cell centre, then lowered to each one's
// top-cell centre.
struct Column {
  int a, b;
};
double referenceLevel(int i, int j, int k, std::initializer_list<Column> cols) {
  double z = centre(i, j, k);
  for (const Column &c : cols) z = std::max(z, centre(c.a, c.b, 2));
  for (const Column &c : cols) z = std::min(z, centre(c.a, c.b, znumber));
  return z;
}

// Level-based differences of the horizontal directions.
double levelDxInner(int i, int j, int k, bool w9) {
  const double z = referenceLevel(i, j, k, {{i + 1, j}, {i - 1, j}});
  return levelPressure(i + 1, j, z, w9) - levelPressure(i - 1, j, z, w9);
}
double levelDyInner(int i, int j, int k, bool w9) {
  const double z = referenceLevel(i, j, k, {{i, j + 1}, {i, j - 1}});
  return levelPressure(i, j + 1, z, w9) - levelPressure(i, j - 1, z, w9);
}
double levelDxHigh(int i, int j, int k) {
  const double z = referenceLevel(i, j, k, {{i - 1, j}});
  return 2.0 * (levelPressure(i, j, z, true) - levelPressure(i - 1, j, z, true));
}
double levelDyLow(int i, int j, int k) {
  const double z = referenceLevel(i, j, k, {{i, j + 1}});
  return 2.0 * (levelPressure(i, j + 1, z, true) - levelPressure(i, j, z, true));
}
double levelDyHigh(int i, int j, int k) {
  const double z = referenceLevel(i, j, k, {{i, j - 1}});
  return 2.0 * (levelPressure(i, j, z, true) - levelPressure(i, j - 1, z, true));
}

// Second-order one-sided difference at the low end of a line, on the
// two-cell scale, from the values at m, m+1 and m+2. Next to the high end of
// the arrays (m+2 beyond the boundary cell) the first-order one doubled.
double lowSecond(double pm, double p1, double p2, bool inside) {
  return inside ? 4.0 * p1 - 3.0 * pm - p2 : 2.0 * (p1 - pm);
}

// Column ratio of variant 9: summed squared velocities of the cells from the
// top down to the first one with a wall below (included) over g times their
// depth.
double columnRatio(int i, int j) {
  double s = 0.0, h = 0.0;
  for (int k = znumber; k >= 2; --k) {
    s += xvel[i][j][k] * xvel[i][j][k] + yvel[i][j][k] * yvel[i][j][k];
    h += m_dist_z[i][j][k];
    if (WallK[i][j][k] == 1) break;
  }
  return s / (19.62 * h + 1e-30);
}

// Differences of the single-block variants at cell (i, j, k).
Diffs singleBlock(Kind kind, int i, int j, int k, double ratio) {
  double ***p = Pres;
  const int nx = xnumber, ny = ynumber, nz = znumber;
  const int wi = WallI[i][j][k], wj = WallJ[i][j][k], wk = WallK[i][j][k];
  const bool v9level = kind == Kind::level9 && ratio <= 1.0;
  Diffs d{};

  if (wi == 1 || i == 2)
    d.x = 2.0 * (p[i + 1][j][k] - p[i][j][k]);
  else if (wi == -1 || i == nx || (kind == Kind::level7 && WallI[i][j][k - 1] == -1))
    d.x = v9level ? levelDxHigh(i, j, k) : 2.0 * (p[i][j][k] - p[i - 1][j][k]);
  else if (v9level)
    d.x = levelDxInner(i, j, k, true);
  else if (kind == Kind::level7 && OBlok[i][j][2] != 0 && OBlok[i + 1][j][2] != 0 && k != nz)
    d.x = levelDxInner(i, j, k, false);
  else
    d.x = p[i + 1][j][k] - p[i - 1][j][k];

  const bool secondJ = kind == Kind::second || kind == Kind::depthWeighted;
  if (wj == 1 || j == 2) {
    // A low-side wall flag on the last row would take the level-based
    // difference into the boundary row, which has no cell heights (0/0).
    if (v9level && j < ny)
      d.y = levelDyLow(i, j, k);
    else if (secondJ)
      d.y = lowSecond(p[i][j][k], p[i][j + 1][k], j + 2 <= ny + 1 ? p[i][j + 2][k] : 0.0,
                      j + 2 <= ny + 1);
    else
      d.y = 2.0 * (p[i][j + 1][k] - p[i][j][k]);
  } else if (wj == -1 || j == ny) {
    if (v9level)
      d.y = levelDyHigh(i, j, k);
    else if (secondJ)
      d.y = 3.0 * p[i][j][k] - 4.0 * p[i][j - 1][k] + p[i][j - 2][k];
    else
      d.y = 2.0 * (p[i][j][k] - p[i][j - 1][k]);
  } else if (v9level) {
    d.y = levelDyInner(i, j, k, true);
  } else if (kind == Kind::level7 && OBlok[i][j][2] != 0) {
    d.y = levelDyInner(i, j, k, false);
  } else if (kind == Kind::depthWeighted) {
    const double hp = m_dist_z[i][j + 1][k], hm = m_dist_z[i][j - 1][k];
    d.y = ((p[i][j + 1][k] - p[i][j][k]) * hp + (p[i][j][k] - p[i][j - 1][k]) * hm) / (hp + hm);
  } else {
    d.y = p[i][j + 1][k] - p[i][j - 1][k];
  }

  if (wk == 1 || k == 2)
    d.z = secondJ ? lowSecond(p[i][j][k], p[i][j][k + 1], k + 2 <= nz + 1 ? p[i][j][k + 2] : 0.0,
                              k + 2 <= nz + 1)
                  : 2.0 * (p[i][j][k + 1] - p[i][j][k]);
  else if (wk == -1 || k == nz)
    d.z = 2.0 * (p[i][j][k] - p[i][j][k - 1]);
  else
    d.z = p[i][j][k + 1] - p[i][j][k - 1];
  return d;
}

// Differences of the joint variant at cell (i, j, k), on a one-cell scale.
// (sa, sb): side joint cell of the column's bank row, sa = 0 for none;
// (n, m): the main-block cell standing in for i-1, n = 0 for none.
Diffs jointBlock(int i, int j, int k, int sa, int sb, int n, int m) {
  return {jointDiffI(Pres, i, j, k, n, m), jointDiffJ(Pres, i, j, k, sa, sb),
          oneCellDiffK(Pres, i, j, k, znumber)};
}

// Force of the single-block variants: the differences times the summed area
// vectors of the two faces of each direction, component c (0 x, 1 y).
double singleForce(const Diffs &d, int i, int j, int k, int c, bool withVertical) {
  const double fx = m_ar_x[i][j][k] * m_vec_x[i][j][c] + m_ar_x[i - 1][j][k] * m_vec_x[i - 1][j][c];
  const double fy = m_ar_y[i][j][k] * m_vec_y[i][j][c] + m_ar_y[i][j - 1][k] * m_vec_y[i][j - 1][c];
  const double fz = m_ar_z[i][j][k] * m_vec_z[i][j][k][c] +
                    m_ar_z[i][j][k - 1] * m_vec_z[i][j][k - 1][c];
  const double vertical = withVertical ? d.z * fz : 0.0;
  return c == 0 ? 0.25 * (d.x * fx + d.y * fy + vertical)
                : 0.25 * (d.y * fy + d.x * fx + vertical);
}

Kind selectKind() {
  if (MBNo != 0) return Kind::joints;
  switch (FlagPresGrad) {
    case 1: return Kind::plain;
    case 8: return Kind::depthWeighted;
    case 9: return Kind::level9;
    case 7: return Kind::level7;
    default: return Kind::second;
  }
}

[[noreturn]] void unhandledEquation() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitInternal);
  std::fprintf(log, "Error, no pressure source for equation %d\n", Equation);
  fatal(log, kExitInternal);
}

}  // namespace

int pressure_source() {
  if (Equation < 1 || Equation > 3) unhandledEquation();
  const Kind kind = selectKind();
  const int eq = Equation;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (kind == Kind::joints) {
        const BankJoint bank = bankJointCell(i, j);
        const int n = Pi1MultiBlock[i][j][0], m = n != 0 ? Pi1MultiBlock[i][j][1] : 0;
        for (int k = 2; k <= znumber; ++k) {
          const Diffs d = jointBlock(i, j, k, bank.c, bank.q, n, m);
          if (eq == 3) {
            source[i][j][k] -= m_ar_z[i][j][k] * m_vec_z[i][j][k][2] * d.z;
          } else {
            const int c = eq - 1;
            source[i][j][k] -= m_ar_x[i][j][k] * m_vec_x[i][j][c] * d.x +
                               m_ar_y[i][j][k] * m_vec_y[i][j][c] * d.y +
                               m_ar_z[i][j][k] * m_vec_z[i][j][k][c] * d.z;
          }
        }
        continue;
      }
      const double ratio = kind == Kind::level9 ? columnRatio(i, j) : 0.0;
      for (int k = 2; k <= znumber; ++k) {
        Diffs d = singleBlock(kind, i, j, k, ratio);
        if (eq == 3) {
          source[i][j][k] -= 0.5 * m_armap[i][j] * d.z;
          continue;
        }
        // Variant 9 takes the vertical term into u and v only where the flow
        // is fast (ratio 1 or more) and the next cell in +i is open.
        if (kind == Kind::level9 && !(ratio >= 1.0 && OBlok[i + 1][j][k] != 0)) d.z = 0.0;
        source[i][j][k] -= singleForce(d, i, j, k, eq - 1, kind != Kind::level7);
      }
    }
  return 0;
}
