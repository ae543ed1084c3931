// smetric: mean coordinate differences across each cell (dx1..dz3) for the
// non-orthogonal velocity corrections, then, for every cell of a joint
// cross-section, its geometry from the corners it shares with the main block.
#include "flow3d/smetric.h"

#include <cmath>

#include "store/model.h"

namespace {

constexpr double kMinJoint = 0.00001;  // m, m2: joint segment or face too small

struct Node {
  int i, j;
};

double xOf(Node n) { return xval[n.i][n.j]; }
double yOf(Node n) { return yval[n.i][n.j]; }
const double *zOf(Node n) { return zval[n.i][n.j]; }

// Plan normal and areas of the j-face of cell (c, row) from node p (at i) to
// node m (at i-1), the segment a normal cell's face runs along.
void jointFace(FILE *log, int n, int c, int row, Node p, Node m) {
  const double dx = xOf(p) - xOf(m), dy = yOf(p) - yOf(m);
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L < kMinJoint) {
    std::fprintf(log, " MB-met-Error for i=%d j=%d k=%d\n", n, ynumber + 1, znumber + 1);
    fatal(log, kExitGeometry);
  }
  m_vec_y[c][row][0] = -dy / L;
  m_vec_y[c][row][1] = dx / L;
  const double *zp = zOf(p), *zm = zOf(m);
  double column = 0.0;
  for (int k = 2; k <= znumber; ++k) {
    m_ar_y[c][row][k] = L * 0.5 * (zp[k] + zm[k] - zp[k - 1] - zm[k - 1]);
    column += m_ar_y[c][row][k];
  }
  m_ar_y[c][row][0] = column;  // the column face of the depth-averaged model
}

// Joint cell (c, q) of main-block column n with corners a, b, c, d in the
// places of (i,j), (i,j-1), (i-1,j), (i-1,j-1) of a normal cell.
void jointCell(FILE *log, int n, int c, int q, Node A, Node B, Node C, Node D, bool rightSide) {
  dx1[c][q] = 0.5 * (xOf(A) + xOf(B) - xOf(C) - xOf(D));
  dy1[c][q] = 0.5 * (yOf(A) + yOf(B) - yOf(C) - yOf(D));
  dx2[c][q] = 0.5 * (xOf(A) + xOf(C) - xOf(B) - xOf(D));
  dy2[c][q] = 0.5 * (yOf(A) + yOf(C) - yOf(B) - yOf(D));

  jointFace(log, n, c, q, A, C);
  if (q == 2) jointFace(log, n, c, 1, B, D);

  const double *za = zOf(A), *zb = zOf(B), *zc = zOf(C), *zd = zOf(D);
  double halfDepth = 0.0;
  for (int k = 2; k <= znumber; ++k) {
    const double e1 = 0.25 * (za[k] + zb[k] + za[k - 1] + zb[k - 1] - zc[k - 1] - zd[k - 1] -
                              zc[k] - zd[k]);
    const double e2 = 0.25 * (za[k] + zc[k] + za[k - 1] + zc[k - 1] - zb[k - 1] - zd[k - 1] -
                              zb[k] - zd[k]);
    const double e3 = 0.25 * (za[k] - za[k - 1] + zb[k] - zb[k - 1] + zc[k] - zc[k - 1] +
                              zd[k] - zd[k - 1]);
    dz1[c][q][k] = e1;
    dz2[c][q][k] = e2;
    dz3[c][q][k] = e3;
    m_dist_z[c][q][k] = 0.5 * e3;
    halfDepth += 0.5 * e3;
    m_dist_x[c][q][k] = 0.5 * std::sqrt(dx1[c][q] * dx1[c][q] + dy1[c][q] * dy1[c][q] + e1 * e1);
    m_dist_y[c][q][k] = 0.5 * std::sqrt(dx2[c][q] * dx2[c][q] + dy2[c][q] * dy2[c][q] + e2 * e2);
  }
  // The column values of the depth-averaged model from the same corners:
  // metric took the side block's own line c-1, which lies elsewhere.
  m_dist_z[c][q][0] = halfDepth;
  m_dist_x[c][q][0] = 0.5 * std::sqrt(dx1[c][q] * dx1[c][q] + dy1[c][q] * dy1[c][q]);
  m_dist_y[c][q][0] = 0.5 * std::sqrt(dx2[c][q] * dx2[c][q] + dy2[c][q] * dy2[c][q]);

  const double d1x = xOf(B) - xOf(C), d1y = yOf(B) - yOf(C);
  const double d2x = xOf(A) - xOf(D), d2y = yOf(A) - yOf(D);
  const double nz = d1x * d2y - d1y * d2x;
  for (int k = 1; k <= znumber; ++k) {
    const double d1z = zb[k] - zc[k], d2z = za[k] - zd[k];
    const double nx = d1y * d2z - d1z * d2y;
    const double ny = d1z * d2x - d1x * d2z;
    const double N = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (N < kMinJoint) {
      std::fputs(rightSide ? "MultiBlock error for right side\n" : "MultiBlock error for left side\n",
                 log);
      std::fprintf(log, "i=%d k=%d\n", n, k);
      std::fprintf(log, "ia=%d ja=%d\n", A.i, A.j);
      std::fprintf(log, "ib=%d jb=%d\n", B.i, B.j);
      std::fprintf(log, "ic=%d jc=%d\n", C.i, C.j);
      std::fprintf(log, "id=%d jd=%d\n", D.i, D.j);
      fatal(log, kExitGeometry);
    }
    m_ar_z[c][q][k] = 0.5 * N;
    m_vec_z[c][q][k][0] = nx / N;
    m_vec_z[c][q][k][1] = ny / N;
    m_vec_z[c][q][k][2] = nz / N;
  }
  m_armap[c][q] = m_ar_z[c][q][2] * m_vec_z[c][q][2][2];
}

}  // namespace

void smetric() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);

  const int x = xnumber, y = ynumber, z = znumber;
  for (int i = 2; i <= x; ++i) {
    for (int j = 2; j <= y; ++j) {
      dx1[i][j] = 0.5 * (xval[i][j] + xval[i][j - 1] - xval[i - 1][j] - xval[i - 1][j - 1]);
      dy1[i][j] = 0.5 * (yval[i][j] + yval[i][j - 1] - yval[i - 1][j] - yval[i - 1][j - 1]);
      dx2[i][j] = 0.5 * (xval[i][j] + xval[i - 1][j] - xval[i][j - 1] - xval[i - 1][j - 1]);
      dy2[i][j] = 0.5 * (yval[i][j] + yval[i - 1][j] - yval[i][j - 1] - yval[i - 1][j - 1]);
      const double *za = zval[i][j], *zb = zval[i][j - 1], *zc = zval[i - 1][j], *zd = zval[i - 1][j - 1];
      double *e1 = dz1[i][j], *e2 = dz2[i][j], *e3 = dz3[i][j];
      const double *half = m_dist_z[i][j];
      for (int k = 2; k <= z; ++k) {
        e1[k] = 0.25 * (za[k] + zb[k] + za[k - 1] + zb[k - 1] - zc[k - 1] - zd[k - 1] - zc[k] - zd[k]);
        e2[k] = 0.25 * (za[k] + zc[k] + za[k - 1] + zc[k - 1] - zb[k - 1] - zd[k - 1] - zb[k] - zd[k]);
        e3[k] = 2.0 * half[k];
      }
    }
  }

  if (MBNo > 0) {
    for (int n = 2; n <= x; ++n) {
      if (Pj1MultiBlock[n][0] != 0) {
        const int c = Pj1MultiBlock[n][0], q = Pj1MultiBlock[n][1];
        std::fprintf(log, "MB setup for right side, Pj1(%d)=%d,%d\n", n, c, q);
        jointCell(log, n, c, q, {c, q}, {c, q - 1}, {n, 1}, {n - 1, 1}, true);
      }
      if (Pj2MultiBlock[n][0] != 0) {
        const int c = Pj2MultiBlock[n][0], q = Pj2MultiBlock[n][1];
        std::fprintf(log, "MB setup for left side, Pj2(%d)=%d,%d\n", n, c, q);
        jointCell(log, n, c, q, {c, q}, {c, q - 1}, {n - 1, y}, {n, y}, false);
      }
    }
  }
  std::fclose(log);
}
