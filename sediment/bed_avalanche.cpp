#include "sediment/bed_avalanche.h"

#include <cmath>

#include "store/model.h"

namespace {

// Active plan area of cell (i, j) (the ghost rows count when active).
inline double area(int i, int j) { return OBlok[i][j][2] == 1 ? m_armap[i][j] : 0.0; }

// Moves the bed of node (i, j) by s, its nodes k = 1..znumber-1 by
// s (zt - z) / (zt - z1): the bed node by the full share, the top not at all.
void shift(int i, int j, double s) {
  double *z = zval[i][j];
  const int top = znumber;
  const double zt = z[top], z1 = z[1];
  z[0] += s;
  const double height = zt - z1;
  if (!(std::fabs(height) > 0.0)) return;
  for (int k = 1; k < top; ++k) z[k] += s * (zt - z[k]) / height;
}

// Pair a (node ia, ja) and b (node ib, jb) at plan distance L with active
// areas Aa and Ab around them.
void settle(int ia, int ja, int ib, int jb, double L, double Aa, double Ab) {
  const double za = zval[ia][ja][0], zb = zval[ib][jb][0];
  const double excess = std::fabs(za - zb) - L * AngleAvalanche;
  if (!(excess > 0.0)) return;
  if (!(std::fabs(Aa) > 1e-10) || !(std::fabs(Ab) > 1e-10)) return;
  const double da = excess / (Aa / Ab + 1.0), db = excess - da;  // Aa da = Ab db
  if (za <= zb) {
    shift(ia, ja, da);
    shift(ib, jb, -db);
  } else {
    shift(ia, ja, -da);
    shift(ib, jb, db);
  }
}

void passAlongI() {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 1; j <= Y; ++j) {
      double Aa = 0.0, Ab = 0.0;
      if (j > 1) {
        Aa += area(i, j) + area(i + 1, j);
        Ab += area(i - 1, j) + area(i, j);
      }
      if (j < Y) {
        Aa += area(i, j + 1) + area(i + 1, j + 1);
        Ab += area(i - 1, j + 1) + area(i, j + 1);
      }
      settle(i, j, i - 1, j, LineI[i][j], Aa, Ab);
    }
}

void passAlongJ() {
  const int X = xnumber;
  for (int i = 1; i <= X; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double Aa = 0.0, Ab = 0.0;
      if (i > 1) {
        Aa += area(i, j) + area(i, j + 1);
        Ab += area(i, j - 1) + area(i, j);
      }
      if (i < X) {
        Aa += area(i + 1, j) + area(i + 1, j + 1);
        Ab += area(i + 1, j - 1) + area(i + 1, j);
      }
      settle(i, j, i, j - 1, LineJ[i][j], Aa, Ab);
    }
}

}  // namespace

void avalanche() {
  for (int n = 0; n < IterAvalanche; ++n) {
    passAlongI();
    passAlongJ();
  }
}
