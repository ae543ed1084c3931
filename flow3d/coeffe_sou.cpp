// coeffe_SOU: neighbour coefficients of a transport equation by second-order
// upwind convection (linear extrapolation from the upwind cell U and the cell
// UU beyond it) and full central diffusion: 13 points per cell. Second
// neighbours that would reach across a wall or out of the domain are folded
// into the first neighbours.
#include "flow3d/coeffe_sou.h"

#include "flow3d/joint_rows.h"
#include "store/model.h"

namespace {

inline double pos(double x) { return x > 0.0 ? x : 0.0; }

// The coefficient slots of one face between a low cell Lo and a high cell Hi
// (positive flux Lo -> Hi), with LoPrev the cell before Lo and HiNext the cell
// after Hi on the same line, and the half widths of all four along the line.
struct SouFace {
  double *hiLo, *hiLoPrev;  // Hi towards Lo, Hi towards LoPrev (second neighbour)
  double *loLoPrev;         // Lo towards LoPrev
  double *loHi, *loHiNext;  // Lo towards Hi, Lo towards HiNext (second neighbour)
  double *hiHiNext;         // Hi towards HiNext
  double dLoPrev, dLo, dHi, dHiNext;
};

// Adds the face to its slots. D is the diffusive conductance; the face falls
// back to first-order upwind when `first` holds for its flow direction: at the
// line ends and where UU lies behind a wall (the wall flag of U on the face
// towards UU). There the downwind cell's UU coupling would be folded anyway,
// and the upwind cell must not keep its (e-1) m coupling across the wall,
// else the two cells would carry different face values.
inline void addFace(const SouFace &s, double F, double D, bool firstIfPos, bool firstIfNeg) {
  if (F > 0.0) {  // U = Lo, W = Hi, UU = LoPrev
    const double m = F;
    if (firstIfPos) {
      *s.hiLo += m + D;
    } else {
      const double e = (2.0 * s.dLo + s.dLoPrev) / (s.dLoPrev + s.dLo);
      *s.hiLo += e * m + D;
      *s.hiLoPrev = -(e - 1.0) * m;
      *s.loLoPrev += (e - 1.0) * m;
    }
    *s.loHi += D;
  } else {  // U = Hi, W = Lo, UU = HiNext; a zero flux counts here
    const double m = -F;
    if (firstIfNeg) {
      *s.loHi += m + D;
    } else {
      const double e = (2.0 * s.dHi + s.dHiNext) / (s.dHiNext + s.dHi);
      *s.loHi += e * m + D;
      *s.loHiNext = -(e - 1.0) * m;
      *s.hiHiNext += (e - 1.0) * m;
    }
    *s.hiLo += D;
  }
}

// Diffusive conductance of a face: interpolated gama over the distance of the
// two cell centres, times the face area (kg/s).
inline double conductance(double dA, double dB, double gA, double gB, double area) {
  const double r = 1.0 / (dA + dB);
  return (gA * dB + gB * dA) * r * area * r;
}

void clearAll() {
  double ***arrays[12] = {ae, aw, as, an, wab, wat, aee, aww, ass, ann, abb, att};
  for (double ***a : arrays)
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j)
        for (int k = 1; k <= znumber; ++k) a[i][j][k] = 0.0;
}

void kFaces() {
  const int Z = znumber;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double *d = m_dist_z[i][j], *g = gama[i][j], *area = m_ar_z[i][j], *F = flow3[i][j];
      double *const *n = m_vec_z[i][j];
      double *b = wab[i][j], *bb = abb[i][j], *t = wat[i][j], *tt = att[i][j];
      const int *wall = WallK[i][j];
      for (int k = 2; k <= Z - 1; ++k) {
        const SouFace s{&b[k + 1], &bb[k + 1], &b[k], &t[k], &tt[k], &t[k + 1],
                        d[k - 1], d[k], d[k + 1], d[k + 2]};
        const double D = conductance(d[k], d[k + 1], g[k], g[k + 1], area[k]) * n[k][2];
        addFace(s, F[k], D, k == 2 || wall[k] == 1, k == Z - 1 || wall[k + 1] == -1);
      }
      b[2] = pos(flow3[i][j][1]);
      t[Z] = pos(-flow3[i][j][Z]);
      bb[2] = 0.0;
      tt[Z] = 0.0;
    }
}

// i-faces; with joints, faces touching a joint cross-section are left to the
// joint paths and a face whose upwind-beyond cell is a joint cell falls back
// to first order.
void iFaces(bool joints) {
  const int X = xnumber;
  for (int i = 2; i <= X - 1; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (joints && (Pi1MultiBlock[i][j][0] != 0 || Pi1MultiBlock[i + 1][j][0] != 0)) continue;
      const bool lastNeg = i == X - 1 || (joints && Pi1MultiBlock[i + 2][j][0] != 0);
      const double *d0 = m_dist_x[i - 1][j], *d1 = m_dist_x[i][j], *d2 = m_dist_x[i + 1][j],
                   *d3 = m_dist_x[i + 2][j];
      const double *gL = gama[i][j], *gH = gama[i + 1][j], *area = m_ar_x[i][j], *F = flow1[i][j];
      double *eL = ae[i][j], *wL = aw[i][j], *wwL = aww[i][j];
      double *eH = ae[i + 1][j], *eeH = aee[i + 1][j], *wH = aw[i + 1][j];
      const int *wallL = WallI[i][j], *wallH = WallI[i + 1][j];
      for (int k = 2; k <= znumber; ++k) {
        const SouFace s{&eH[k], &eeH[k], &eL[k], &wL[k], &wwL[k], &wH[k],
                        d0[k], d1[k], d2[k], d3[k]};
        addFace(s, F[k], conductance(d1[k], d2[k], gL[k], gH[k], area[k]),
                i == 2 || wallL[k] == 1, lastNeg || wallH[k] == -1);
      }
    }
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      ae[2][j][k] = pos(flow1[1][j][k]);
      aw[X][j][k] = pos(-flow1[X][j][k]);
      aee[2][j][k] = 0.0;
      aww[X][j][k] = 0.0;
    }
}

void regularJFace(int i, int j) {
  const int Y = ynumber;
  const double *d0 = m_dist_y[i][j - 1], *d1 = m_dist_y[i][j], *d2 = m_dist_y[i][j + 1],
               *d3 = m_dist_y[i][j + 2];
  const double *gL = gama[i][j], *gH = gama[i][j + 1], *area = m_ar_y[i][j], *F = flow2[i][j];
  double *sL = as[i][j], *nL = an[i][j], *nnL = ann[i][j];
  double *sH = as[i][j + 1], *ssH = ass[i][j + 1], *nH = an[i][j + 1];
  const int *wallL = WallJ[i][j], *wallH = WallJ[i][j + 1];
  for (int k = 2; k <= znumber; ++k) {
    const SouFace s{&sH[k], &ssH[k], &sL[k], &nL[k], &nnL[k], &nH[k], d0[k], d1[k], d2[k], d3[k]};
    addFace(s, F[k], conductance(d1[k], d2[k], gL[k], gH[k], area[k]), j == 2 || wallL[k] == 1,
            j == Y - 1 || wallH[k] == -1);
  }
}

// The three faces of the joint path at bank j = 2 of column i, joined to the
// side-block cell (c, a): path (i,4), (i,3), (i,2), (c,a), (c+1,a), (c+2,a).
// Main-block cells are measured along j, side-block cells along i.
void jointPathLow(int i, int c, int a) {
  for (int k = 2; k <= znumber; ++k) {
    const double dm2 = m_dist_y[i][2][k], dm3 = m_dist_y[i][3][k], dm4 = m_dist_y[i][4][k];
    const double ds1 = m_dist_x[c][a][k], ds2 = m_dist_x[c + 1][a][k],
                 ds3 = m_dist_x[jointSection(c + 2)][a][k];
    const double gm2 = gama[i][2][k], gm3 = gama[i][3][k], gs1 = gama[c][a][k],
                 gs2 = gama[c + 1][a][k];
    // joint face (c,a) | (i,2), flux positive into (i,2)
    const SouFace fa{&as[i][2][k], &ass[i][2][k], &aw[c][a][k], &ae[c][a][k], &aee[c][a][k],
                     &an[i][2][k], ds2, ds1, dm2, dm3};
    addFace(fa, flow2[i][1][k], conductance(ds1, dm2, gs1, gm2, m_ar_y[i][1][k]), false, false);
    // face (i,2) | (i,3)
    const SouFace fb{&as[i][3][k], &ass[i][3][k], &as[i][2][k], &an[i][2][k], &ann[i][2][k],
                     &an[i][3][k], ds1, dm2, dm3, dm4};
    addFace(fb, flow2[i][2][k], conductance(dm2, dm3, gm2, gm3, m_ar_y[i][2][k]), false, false);
    // side-block face (c,a) | (c+1,a)
    const SouFace fc{&ae[c + 1][a][k], &aee[c + 1][a][k], &ae[c][a][k], &aw[c][a][k],
                     &aww[c][a][k], &aw[c + 1][a][k], dm2, ds1, ds2, ds3};
    addFace(fc, flow1[c][a][k], conductance(ds1, ds2, gs1, gs2, m_ar_x[c][a][k]), false, false);
  }
}

// The mirror image at bank j = ynumber: path (i,Y-2), (i,Y-1), (i,Y), (c,a), (c+1,a), (c+2,a).
void jointPathHigh(int i, int c, int a) {
  const int Y = ynumber;
  for (int k = 2; k <= znumber; ++k) {
    const double dm0 = m_dist_y[i][Y - 2][k], dm1 = m_dist_y[i][Y - 1][k], dmY = m_dist_y[i][Y][k];
    const double ds1 = m_dist_x[c][a][k], ds2 = m_dist_x[c + 1][a][k],
                 ds3 = m_dist_x[jointSection(c + 2)][a][k];
    const double gm1 = gama[i][Y - 1][k], gmY = gama[i][Y][k], gs1 = gama[c][a][k],
                 gs2 = gama[c + 1][a][k];
    // joint face (i,Y) | (c,a), flux positive into (c,a)
    const SouFace fa{&ae[c][a][k], &aee[c][a][k], &as[i][Y][k], &an[i][Y][k], &ann[i][Y][k],
                     &aw[c][a][k], dm1, dmY, ds1, ds2};
    addFace(fa, flow2[i][Y][k], conductance(dmY, ds1, gmY, gs1, m_ar_y[i][Y][k]), false, false);
    // face (i,Y-1) | (i,Y)
    const SouFace fb{&as[i][Y][k], &ass[i][Y][k], &as[i][Y - 1][k], &an[i][Y - 1][k],
                     &ann[i][Y - 1][k], &an[i][Y][k], dm0, dm1, dmY, ds1};
    addFace(fb, flow2[i][Y - 1][k], conductance(dm1, dmY, gm1, gmY, m_ar_y[i][Y - 1][k]), false,
            false);
    // side-block face (c,a) | (c+1,a)
    const SouFace fc{&ae[c + 1][a][k], &aee[c + 1][a][k], &ae[c][a][k], &aw[c][a][k],
                     &aww[c][a][k], &aw[c + 1][a][k], dmY, ds1, ds2, ds3};
    addFace(fc, flow1[c][a][k], conductance(ds1, ds2, gs1, gs2, m_ar_x[c][a][k]), false, false);
  }
}

void jFaces(bool joints) {
  const int Y = ynumber;
  for (int i = 2; i <= xnumber; ++i) {
    const int c1 = joints ? Pj1MultiBlock[i][0] : 0, c2 = joints ? Pj2MultiBlock[i][0] : 0;
    for (int j = 2; j <= Y - 1; ++j) {
      if (c1 != 0 && j == 2)
        jointPathLow(i, c1, Pj1MultiBlock[i][1]);
      else if (c2 != 0 && j == Y - 1)
        jointPathHigh(i, c2, Pj2MultiBlock[i][1]);
      else
        regularJFace(i, j);
    }
    // Side faces where no joint replaces the bank.
    for (int k = 2; k <= znumber; ++k) {
      if (c1 == 0) {
        as[i][2][k] = pos(flow2[i][1][k]);
        ass[i][2][k] = 0.0;
      }
      if (c2 == 0) {
        an[i][Y][k] = pos(-flow2[i][Y][k]);
        ann[i][Y][k] = 0.0;
      }
    }
  }
}

inline void fold(double &second, double &first) {
  first += second;
  second = 0.0;
}

// Second neighbours across a wall or beyond the grid ends become couplings to
// the first neighbour, at the cell and at the next cell inwards.
void foldAtWallsAndEnds() {
  const int X = xnumber, Y = ynumber, Z = znumber;
  for (int i = 2; i <= X; ++i)
    for (int j = 2; j <= Y; ++j) {
      const bool bank1 = j == 2 && Pj1MultiBlock[i][0] == 0;
      const bool bank2 = j == Y && Pj2MultiBlock[i][0] == 0;
      for (int k = 2; k <= Z; ++k) {
        if (WallI[i][j][k] == 1 || i == 2) {
          fold(aee[i][j][k], ae[i][j][k]);
          fold(aee[i + 1][j][k], ae[i + 1][j][k]);
        }
        if (WallI[i][j][k] == -1 || i == X) {
          fold(aww[i][j][k], aw[i][j][k]);
          fold(aww[i - 1][j][k], aw[i - 1][j][k]);
        }
        if (WallJ[i][j][k] == 1 || bank1) {
          fold(ass[i][j][k], as[i][j][k]);
          fold(ass[i][j + 1][k], as[i][j + 1][k]);
        }
        if (WallJ[i][j][k] == -1 || bank2) {
          fold(ann[i][j][k], an[i][j][k]);
          fold(ann[i][j - 1][k], an[i][j - 1][k]);
        }
        if (WallK[i][j][k] == 1 || k == 2) {
          fold(abb[i][j][k], wab[i][j][k]);
          fold(abb[i][j][k + 1], wab[i][j][k + 1]);
        }
        if (WallK[i][j][k] == -1 || k == Z) {
          fold(att[i][j][k], wat[i][j][k]);
          fold(att[i][j][k - 1], wat[i][j][k - 1]);
        }
      }
    }
}

}  // namespace

void coeffe_SOU() {
  if (aee == nullptr || aww == nullptr || ass == nullptr || ann == nullptr || abb == nullptr ||
      att == nullptr)
    fatalNoLog("coeffe_SOU: second-order arrays not allocated", kExitFile);
  const bool joints = MBNo != 0;
  clearAll();
  kFaces();
  iFaces(joints);
  jFaces(joints);
  foldAtWallsAndEnds();
}
