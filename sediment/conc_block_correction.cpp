// blockSedim: additive block correction of the sediment equation. The
// equations of the active cells (ap < 1e15, OBlok 1) of each plane are summed
// into one equation for the plane's correction d_p,
//   B_p d_p = U_p d_(p+1) + L_p d_(p-1) + R_p,
// where B_p keeps ap minus the in-plane links that stay in the solved range,
// U_p and L_p sum the links to the next and previous plane and R_p sums the
// cell residuals. Solved by recursion in pt (P) and qt (Q); d_p is added to
// every cell of the plane with OBlok 1 (k = 3..znumber). The j-, k- and
// i-passes follow each other, each on the values the one before corrected.
//
// Single-block grids make one walk over the cells: the residuals after a
// correction are the first residuals plus the coefficient sums that carry
// the correction of each plane to its neighbours, gathered per pair of plane
// indexes in the same walk. Joint grids, whose neighbours across a joint lie
// in other planes, walk the cells once per pass.
#include <algorithm>
#include <cmath>
#include <vector>

#include "flow3d/joint_rows.h"
#include "sediment/concentration_solver.h"
#include "store/model.h"

namespace {

constexpr double kActiveLimit = 1e15;  // ap at or above: the cell takes no part
constexpr double kFlush = 1e-100;

// Scratch kept between calls: repeated calls do not allocate.
double *scratch(size_t n) {
  static std::vector<double> buffer;
  if (buffer.size() < n) buffer.resize(n);
  std::fill(buffer.begin(), buffer.begin() + static_cast<long>(n), 0.0);
  return buffer.data();
}

struct Plane {
  double *B, *U, *L, *R;
};

// Recursion over the planes first..last and back-substitution: qt[p] ends
// holding the correction d_p; qt is 0 at first-1 and last+1.
void solvePlanes(const Plane &s, int first, int last, bool flushQ) {
  double P = 0.0, Q = 0.0;
  for (int p = first; p <= last; ++p) {
    double den = s.B[p] - s.L[p] * P;
    if (std::fabs(den / (s.B[p] + 1e-20)) < 1e-10) den = 1e30;
    P = s.U[p] / den;
    Q = (s.L[p] * Q + s.R[p]) / den;
    if (flushQ && std::fabs(Q) < kFlush) Q = 0.0;
    pt[p] = P;
    qt[p] = Q;
  }
  double d = 0.0;
  for (int p = last; p >= first; --p) {
    d = pt[p] * d + qt[p];
    qt[p] = d;
  }
  qt[first - 1] = 0.0;
  qt[last + 1] = 0.0;
}

struct Arrays {
  const double *ae, *aw, *as, *an, *at, *ab, *ap, *src;
  const int *act;
};

Arrays arrays(int l) {
  return {&ae[0][0][0],    &aw[0][0][0],    &as[0][0][0],  &an[0][0][0], &at[l][0][0][0],
          &ab[l][0][0][0], &ap[l][0][0][0], &source[0][0][0], &OBlok[0][0][0]};
}

// --- single block: one walk ------------------------------------------------

// Sums of one walk. For the k-pass residuals after the j-correction, per
// (j, k): the coefficients that carry d_j (same), d_(j-1) (low) and d_(j+1)
// (high) into the residuals. For the i-pass, per (i, j) the same for d_j,
// and per (i, k) for d_k.
struct Walk {
  Plane J, K, I;
  double *jkSame, *jkLow, *jkHigh;  // [j][k]
  double *ijSame, *ijLow, *ijHigh;  // [i][j]
  double *ikSame, *ikLow, *ikHigh;  // [i][k]
};

void walkCells(double ***cl, const Arrays &a, const Walk &w) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  const int NJ = ny + 2, NK = nz + 2;
  const long dj = nz + 2, di = static_cast<long>(ny + 2) * (nz + 2);
  double *KB = w.K.B, *KU = w.K.U, *KL = w.K.L, *KR = w.K.R;
  for (int i = 2; i <= nx; ++i) {
    double *iS = w.ikSame + i * NK, *iL = w.ikLow + i * NK, *iH = w.ikHigh + i * NK;
    for (int j = 2; j <= ny; ++j) {
      const long o = cellOffset(i, j);
      const double *v = cl[i][j], *vim = cl[i - 1][j], *vip = cl[i + 1][j], *vjm = cl[i][j - 1],
                   *vjp = cl[i][j + 1];
      const double *e = a.ae + o, *ww = a.aw + o, *s = a.as + o, *n = a.an + o, *t = a.at + o,
                   *b = a.ab + o, *p = a.ap + o, *src = a.src + o;
      const int *act = a.act + o;
      double *jS = w.jkSame + j * NK, *jL = w.jkLow + j * NK, *jH = w.jkHigh + j * NK;
      // Plan neighbours outside the solved range are never corrected, and
      // their links stay in every plane sum.
      const bool hasE = i > 2, hasW = i < nx, hasS = j > 2, hasN = j < ny;
      // Column sums over the active cells.
      double sp = 0.0, st = 0.0, sb = 0.0, se = 0.0, sw = 0.0, sn = 0.0, ss = 0.0, sr = 0.0;
      double sSame = 0.0, sLow = 0.0, sHigh = 0.0, ends = 0.0;
      for (int k = 3; k <= nz; ++k) {
        if (!(p[k] < kActiveLimit) || act[k] != 1) continue;
        const double r = src[k] + e[k] * vim[k] + ww[k] * vip[k] + s[k] * vjm[k] +
                         n[k] * vjp[k] + b[k] * v[k - 1] + t[k] * v[k + 1] - p[k] * v[k];
        // Links to neighbours that a correction moves.
        const double oE = hasE && act[k - di] ? e[k] : 0.0;
        const double oW = hasW && act[k + di] ? ww[k] : 0.0;
        const double oS = hasS && act[k - dj] ? s[k] : 0.0;
        const double oN = hasN && act[k + dj] ? n[k] : 0.0;
        const double oB = k > 3 && act[k - 1] ? b[k] : 0.0;
        const double oT = k < nz && act[k + 1] ? t[k] : 0.0;
        sp += p[k];
        st += t[k];
        sb += b[k];
        se += e[k];
        sw += ww[k];
        sn += n[k];
        ss += s[k];
        sr += r;
        if (k == 3) ends += b[k];
        if (k == nz) ends += t[k];
        KB[k] += p[k] - (hasN ? n[k] : 0.0) - (hasS ? s[k] : 0.0) - (hasE ? e[k] : 0.0) -
                 (hasW ? ww[k] : 0.0);
        KU[k] += t[k];
        KL[k] += b[k];
        KR[k] += r;
        const double same = oE + oW + oB + oT - p[k];
        jS[k] += same;
        jL[k] += oS;
        jH[k] += oN;
        sSame += same;
        sLow += oS;
        sHigh += oN;
        iS[k] += oE + oW + oS + oN - p[k];
        iL[k] += oB;
        iH[k] += oT;
      }
      // The links to the bed cell and above the top cell leave the solved
      // range and stay in B.
      const double vertical = st + sb - ends;
      w.J.B[j] += sp - vertical - (hasE ? se : 0.0) - (hasW ? sw : 0.0);
      w.J.U[j] += sn;
      w.J.L[j] += ss;
      w.J.R[j] += sr;
      w.I.B[i] += sp - vertical - (hasN ? sn : 0.0) - (hasS ? ss : 0.0);
      w.I.U[i] += sw;
      w.I.L[i] += se;
      w.I.R[i] += sr;
      w.ijSame[i * NJ + j] += sSame;
      w.ijLow[i * NJ + j] += sLow;
      w.ijHigh[i * NJ + j] += sHigh;
    }
  }
}

void singleBlock(double ***cl, int l) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  const int NI = nx + 2, NJ = ny + 2, NK = nz + 2;
  const size_t plane = static_cast<size_t>(std::max({NI, NJ, NK}));
  const size_t total = 14 * plane + 3 * static_cast<size_t>(NK) * NJ +
                       3 * static_cast<size_t>(NI) * NJ + 3 * static_cast<size_t>(NI) * NK;
  double *m = scratch(total);
  auto take = [&m](size_t n) {
    double *p = m;
    m += n;
    return p;
  };
  Walk w;
  for (Plane *p : {&w.J, &w.K, &w.I}) *p = {take(plane), take(plane), take(plane), take(plane)};
  w.jkSame = take(NJ * NK), w.jkLow = take(NJ * NK), w.jkHigh = take(NJ * NK);
  w.ijSame = take(NI * NJ), w.ijLow = take(NI * NJ), w.ijHigh = take(NI * NJ);
  w.ikSame = take(NI * NK), w.ikLow = take(NI * NK), w.ikHigh = take(NI * NK);
  double *dJ = take(plane), *dK = take(plane);
  walkCells(cl, arrays(l), w);

  // j-planes on the first residuals.
  solvePlanes(w.J, 2, ny, true);
  std::copy(qt, qt + NJ, dJ);
  // k-planes: residuals after the j-correction.
  for (int k = 3; k <= nz; ++k) {
    double r = w.K.R[k];
    for (int j = 2; j <= ny; ++j)
      r += w.jkSame[j * NK + k] * dJ[j] + w.jkLow[j * NK + k] * dJ[j - 1] +
           w.jkHigh[j * NK + k] * dJ[j + 1];
    w.K.R[k] = r;
  }
  solvePlanes(w.K, 3, nz, false);
  std::copy(qt, qt + NK, dK);
  // i-planes: residuals after both corrections.
  for (int i = 2; i <= nx; ++i) {
    double r = w.I.R[i];
    for (int j = 2; j <= ny; ++j)
      r += w.ijSame[i * NJ + j] * dJ[j] + w.ijLow[i * NJ + j] * dJ[j - 1] +
           w.ijHigh[i * NJ + j] * dJ[j + 1];
    for (int k = 3; k <= nz; ++k)
      r += w.ikSame[i * NK + k] * dK[k] + w.ikLow[i * NK + k] * dK[k - 1] +
           w.ikHigh[i * NK + k] * dK[k + 1];
    w.I.R[i] = r;
  }
  solvePlanes(w.I, 2, nx, true);

  const int *act = &OBlok[0][0][0];
  for (int i = 2; i <= nx; ++i) {
    const double dI = qt[i];
    for (int j = 2; j <= ny; ++j) {
      const long o = cellOffset(i, j);
      const double dIJ = dI + dJ[j];
      double *v = cl[i][j];
      for (int k = 3; k <= nz; ++k) v[k] += act[o + k] * (dIJ + dK[k]);
    }
  }
}

// --- joint grids: one walk per pass --------------------------------------

enum class Family { J, K, I };

template <Family kFam>
void jointPlanes(double ***cl, const Arrays &a, const Plane &s) {
  const int nx = xnumber, ny = ynumber, nz = znumber;
  for (int i = 2; i <= nx; ++i)
    for (int j = 2; j <= ny; ++j) {
      const long o = cellOffset(i, j);
      const ColumnRows r = columnRows(cl, i, j, true);
      const double *v = r.own;
      for (int k = 3; k <= nz; ++k) {
        const long x = o + k;
        const double p = a.ap[x];
        if (!(p < kActiveLimit) || a.act[x] != 1) continue;
        const double res = a.src[x] + a.ae[x] * r.im1[k] + a.aw[x] * r.ip1[k] +
                           a.as[x] * r.jm1[k] + a.an[x] * r.jp1[k] + a.ab[x] * v[k - 1] +
                           a.at[x] * v[k + 1] - p * v[k];
        double b = p, up, low;
        int q;
        if constexpr (kFam == Family::J) {
          q = j;
          if (i != nx) b -= a.aw[x];
          if (i != 2) b -= a.ae[x];
          if (k != nz) b -= a.at[x];
          if (k != 3) b -= a.ab[x];
          up = a.an[x];
          low = a.as[x];
        } else if constexpr (kFam == Family::K) {
          q = k;
          if (j != ny) b -= a.an[x];
          if (j != 2) b -= a.as[x];
          if (i != nx) b -= a.aw[x];
          if (i != 2) b -= a.ae[x];
          up = a.at[x];
          low = a.ab[x];
        } else {
          q = i;
          if (j != ny) b -= a.an[x];
          if (j != 2) b -= a.as[x];
          if (k != nz) b -= a.at[x];
          if (k != 3) b -= a.ab[x];
          up = a.aw[x];
          low = a.ae[x];
        }
        s.B[q] += b;
        s.U[q] += up;
        s.L[q] += low;
        s.R[q] += res;
      }
    }
}

template <Family kFam>
void jointPass(double ***cl, const Arrays &a) {
  constexpr int first = kFam == Family::K ? 3 : 2;
  const int last = kFam == Family::J ? ynumber : kFam == Family::K ? znumber : xnumber;
  const size_t n = static_cast<size_t>(last) + 2;
  double *m = scratch(4 * n);
  const Plane s{m, m + n, m + 2 * n, m + 3 * n};
  jointPlanes<kFam>(cl, a, s);
  solvePlanes(s, first, last, kFam != Family::K);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const long o = cellOffset(i, j);
      double *v = cl[i][j];
      for (int k = 3; k <= znumber; ++k) {
        const int q = kFam == Family::J ? j : kFam == Family::K ? k : i;
        v[k] += a.act[o + k] * qt[q];
      }
    }
}

}  // namespace

void blockSedim() {
  if (SedimentScheme == 1 || conc == nullptr) return;
  const int l = indexl;
  double ***cl = conc[l];
  if (MBNo == 0) {
    singleBlock(cl, l);
    return;
  }
  const Arrays a = arrays(l);
  jointPass<Family::J>(cl, a);
  jointPass<Family::K>(cl, a);
  jointPass<Family::I>(cl, a);
}
