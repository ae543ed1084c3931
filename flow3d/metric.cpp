// metric: half cell extents, face areas, unit normals, plan areas of the grid
// columns and the half height of the bed cell. Index 0 of the metric arrays
// holds column values (sums over the column, plan half lengths).
#include "flow3d/metric.h"

#include <algorithm>
#include <cmath>

#include "store/model.h"

namespace {

constexpr double kMinFaceArea = 1e-10;   // |d1 x d2| below this: a face without area
constexpr double kMinSegment = 1e-10;    // m: plan segment too short for a normal
constexpr double kJointSlack = 0.00001;  // added at joint cross-sections, whose lines may coincide

template <class T>
void clearBlock(T *first, long count) {
  std::fill(first, first + count, T{});
}

// True when cross-section i (cells between grid lines i-1 and i) is the
// joint cross-section of a side block: its two bounding lines may coincide.
bool isJointSection(int i) {
  for (int l = 1; l <= MBNo; ++l)
    if (MBSkjot[l] == i - 1) return true;
  return false;
}

[[noreturn]] void segmentError(FILE *log, int i, int j) {
  std::fprintf(log, " Error for i=%d j=%d k=%d\n", i, j, znumber + 1);
  show();
  fatal(log, kExitLimits);
}

}  // namespace

void metric() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);

  const int x = xnumber, y = ynumber, z = znumber;
  const long X = x + 2, Y = y + 2, Z = z + 2;

  // 1. Clear (the whole blocks; m_armap and blevel keep their values).
  clearBlock(&m_dist_x[0][0][0], X * Y * Z);
  clearBlock(&m_dist_y[0][0][0], X * Y * Z);
  clearBlock(&m_dist_z[0][0][0], X * Y * (Z + 1));
  clearBlock(&m_ar_x[0][0][0], X * Y * Z);
  clearBlock(&m_ar_y[0][0][0], X * Y * Z);
  clearBlock(&m_ar_z[0][0][0], X * Y * Z);
  clearBlock(&m_vec_x[0][0][0], X * Y * 2);
  clearBlock(&m_vec_y[0][0][0], X * Y * 2);
  clearBlock(&m_vec_z[0][0][0][0], X * Y * Z * 3);

  // 2. Ghost line 0 takes the levels of line 1.
  for (int j = 0; j <= y + 1; ++j)
    for (int k = 0; k <= z + 1; ++k) zval[0][j][k] = zval[1][j][k];

  // 3. Half extents of the cells and of the columns.
  for (int i = 2; i <= x; ++i) {
    for (int j = 2; j <= y; ++j) {
      const double ax = xval[i][j], bx = xval[i][j - 1], cx = xval[i - 1][j], dx_ = xval[i - 1][j - 1];
      const double ay = yval[i][j], by = yval[i][j - 1], cy = yval[i - 1][j], dy_ = yval[i - 1][j - 1];
      // Plan differences across the column in i and in j, m.
      const double dxi = 0.5 * (ax - cx + bx - dx_), dyi = 0.5 * (ay - cy + by - dy_);
      const double dxj = 0.5 * (ax + cx - bx - dx_), dyj = 0.5 * (ay + cy - by - dy_);
      const double *za = zval[i][j], *zb = zval[i][j - 1], *zc = zval[i - 1][j], *zd = zval[i - 1][j - 1];
      double *distX = m_dist_x[i][j], *distY = m_dist_y[i][j], *distZ = m_dist_z[i][j];
      for (int k = 2; k <= z; ++k) {
        const double dzi = 0.25 * (za[k] - zc[k] + zb[k] - zd[k] + za[k - 1] - zc[k - 1] +
                                   zb[k - 1] - zd[k - 1]);
        const double dzj = 0.25 * (za[k] - zb[k] + zc[k] - zd[k] + za[k - 1] - zb[k - 1] +
                                   zc[k - 1] - zd[k - 1]);
        distX[k] = 0.5 * std::sqrt(dxi * dxi + dyi * dyi + dzi * dzi);
        distY[k] = 0.5 * std::sqrt(dxj * dxj + dyj * dyj + dzj * dzj);
        distZ[k] = 0.125 * (za[k] + zb[k] + zc[k] + zd[k] - za[k - 1] - zb[k - 1] - zc[k - 1] -
                            zd[k - 1]);
        distZ[0] += distZ[k];
      }
      distX[0] = 0.5 * std::sqrt(dxi * dxi + dyi * dyi);
      distY[0] = 0.5 * std::sqrt(dxj * dxj + dyj * dyj);
      blevel[i][j] = distZ[2];
    }
  }

  // 4. j-faces (on grid line j, between cells j and j+1).
  for (int i = 2; i <= x; ++i) {
    for (int j = 1; j <= y; ++j) {
      const double L = std::hypot(xval[i][j] - xval[i - 1][j], yval[i][j] - yval[i - 1][j]);
      const double *za = zval[i][j], *zc = zval[i - 1][j];
      double *area = m_ar_y[i][j];
      for (int k = 2; k <= z; ++k) {
        area[k] = L * 0.5 * (za[k] + zc[k] - za[k - 1] - zc[k - 1]);
        area[0] += area[k];
      }
    }
  }

  // 5. i-faces (on grid line i, between cells i and i+1).
  for (int i = 1; i <= x; ++i) {
    for (int j = 2; j <= y; ++j) {
      const double L = std::hypot(xval[i][j] - xval[i][j - 1], yval[i][j] - yval[i][j - 1]);
      const double *za = zval[i][j], *zb = zval[i][j - 1];
      double *area = m_ar_x[i][j];
      for (int k = 2; k <= z; ++k) {
        area[k] = L * 0.5 * (za[k] + zb[k] - za[k - 1] - zb[k - 1]);
        area[0] += area[k];
      }
    }
  }

  // 6. Horizontal faces from the cross product of the two diagonals.
  for (int i = 2; i <= x; ++i) {
    const double slack = isJointSection(i) ? kJointSlack : 0.0;
    for (int j = 2; j <= y; ++j) {
      const double d1x = xval[i][j - 1] - xval[i - 1][j], d1y = yval[i][j - 1] - yval[i - 1][j];
      const double d2x = xval[i][j] - xval[i - 1][j - 1], d2y = yval[i][j] - yval[i - 1][j - 1];
      const double nz = d1x * d2y - d1y * d2x;
      for (int k = 1; k <= z; ++k) {
        const double d1z = zval[i][j - 1][k] - zval[i - 1][j][k];
        const double d2z = zval[i][j][k] - zval[i - 1][j - 1][k];
        const double nx = d1y * d2z - d1z * d2y;
        const double ny = d1z * d2x - d1x * d2z;
        double N = std::sqrt(nx * nx + ny * ny + nz * nz);
        N += slack;
        if (N < kMinFaceArea) {
          std::fprintf(log, " Error in oqzmetric-44 for i=%d j=%d k=%d\n", i, j, k);
          fatal(log, kExitLimits);
        }
        m_ar_z[i][j][k] = 0.5 * N;
        double *n = m_vec_z[i][j][k];
        n[0] = nx / N;
        n[1] = ny / N;
        n[2] = nz / N;
      }
      m_armap[i][j] = m_ar_z[i][j][2] * m_vec_z[i][j][2][2];
    }
  }

  // 7. Plan normals of the i-faces and j-faces, towards rising index. A j-face
  //    of a joint cross-section may have no length; smetric gives it the joint
  //    geometry. Any other segment without length is a broken grid.
  for (int i = 1; i <= x; ++i) {
    for (int j = 2; j <= y; ++j) {
      const double dx = xval[i][j] - xval[i][j - 1], dy = yval[i][j] - yval[i][j - 1];
      const double L = std::sqrt(dx * dx + dy * dy);
      if (L < kMinSegment) segmentError(log, i, j);
      m_vec_x[i][j][0] = dy / L;
      m_vec_x[i][j][1] = -dx / L;
    }
  }
  for (int i = 2; i <= x; ++i) {
    const bool joint = isJointSection(i);
    for (int j = 1; j <= y; ++j) {
      const double dx = xval[i][j] - xval[i - 1][j], dy = yval[i][j] - yval[i - 1][j];
      const double L = std::sqrt(dx * dx + dy * dy);
      if (L < kMinSegment) {
        if (joint) continue;
        segmentError(log, i, j);
      }
      m_vec_y[i][j][0] = -dy / L;
      m_vec_y[i][j][1] = dx / L;
    }
  }

  // 8. Ghost values.
  for (int j = 2; j <= y; ++j) {
    for (int k = 2; k <= z; ++k) {
      m_ar_y[1][j][k] = 0.0;
      m_dist_z[1][j][k] = m_dist_z[2][j][k];
      m_dist_z[x + 1][j][k] = m_dist_z[x][j][k];
      m_dist_x[1][j][k] = m_dist_x[2][j][k];
      m_dist_x[0][j][k] = m_dist_x[2][j][k];
    }
    blevel[1][j] = blevel[2][j];
    blevel[x + 1][j] = blevel[x][j];
  }
  for (int i = 2; i <= x; ++i) {
    for (int j = 2; j <= y; ++j) {
      double *distZ = m_dist_z[i][j];
      distZ[1] = distZ[2];
      distZ[z + 1] = distZ[z];
      distZ[z + 2] = distZ[z];
    }
    for (int k = 2; k <= z; ++k) {
      m_dist_y[i][1][k] = m_dist_y[i][2][k];
      m_dist_y[i][y + 1][k] = m_dist_y[i][y][k];
    }
  }

  std::fclose(log);
}

void segmentLengths() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j)
      LineI[i][j] = std::hypot(xval[i][j] - xval[i - 1][j], yval[i][j] - yval[i - 1][j]);
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      LineJ[i][j] = std::hypot(xval[i][j] - xval[i][j - 1], yval[i][j] - yval[i][j - 1]);
}
