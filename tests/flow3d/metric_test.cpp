// Cell geometry on small fixture grids: unit cubes, a channel, a sheared and
// sloping grid, a mirrored grid, and the fatal cases.
#include <cmath>

#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

namespace {

class Metric : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    MBNo = 0;
    FlagRoof = 1;
  }
  void TearDown() override {
    MBNo = 0;
    InTempDir::TearDown();
  }
  // Allocates a grid of x*y*z lines with nodes at (a(i,j), b(i,j), c(i,j,k)).
  template <class F>
  void grid(int x, int y, int z, F node) {
    resetStore(x, y, z);
    ASSERT_EQ(qzalloc(), 0);
    for (int i = 1; i <= x; ++i)
      for (int j = 1; j <= y; ++j) {
        for (int k = 1; k <= z; ++k) node(i, j, k, xval[i][j], yval[i][j], zval[i][j][k]);
        zval[i][j][0] = zval[i][j][1];
      }
  }
  // Sum of the outward area vectors of cell (i,j,k); zero for a closed cell.
  static void closure(int i, int j, int k, double s[3]) {
    for (int c = 0; c < 3; ++c) s[c] = 0.0;
    for (int c = 0; c < 2; ++c) {
      s[c] += m_ar_x[i][j][k] * m_vec_x[i][j][c] - m_ar_x[i - 1][j][k] * m_vec_x[i - 1][j][c];
      s[c] += m_ar_y[i][j][k] * m_vec_y[i][j][c] - m_ar_y[i][j - 1][k] * m_vec_y[i][j - 1][c];
    }
    for (int c = 0; c < 3; ++c)
      s[c] += m_ar_z[i][j][k] * m_vec_z[i][j][k][c] - m_ar_z[i][j][k - 1] * m_vec_z[i][j][k - 1][c];
  }
};

TEST_F(Metric, UnitCubesGiveUnitAreasAndNormalsTowardsRisingIndex) {
  grid(4, 5, 4, [](int i, int j, int k, double &x, double &y, double &z) {
    x = i;
    y = j;
    z = k;
  });
  metric();
  smetric();
  for (int i = 2; i <= 4; ++i)
    for (int j = 2; j <= 5; ++j) {
      for (int k = 2; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(m_dist_x[i][j][k], 0.5);
        EXPECT_DOUBLE_EQ(m_dist_y[i][j][k], 0.5);
        EXPECT_DOUBLE_EQ(m_dist_z[i][j][k], 0.5);
        EXPECT_DOUBLE_EQ(m_ar_x[i][j][k], 1.0);
        EXPECT_DOUBLE_EQ(m_ar_y[i][j][k], 1.0);
        EXPECT_DOUBLE_EQ(dz3[i][j][k], 1.0);
        EXPECT_DOUBLE_EQ(dz1[i][j][k], 0.0);
      }
      for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(m_ar_z[i][j][k], 1.0);
        EXPECT_DOUBLE_EQ(m_vec_z[i][j][k][0], 0.0);
        EXPECT_DOUBLE_EQ(m_vec_z[i][j][k][2], 1.0);
      }
      EXPECT_DOUBLE_EQ(m_armap[i][j], 1.0);
      EXPECT_DOUBLE_EQ(m_vec_x[i][j][0], 1.0);
      EXPECT_DOUBLE_EQ(m_vec_x[i][j][1], 0.0);
      EXPECT_DOUBLE_EQ(m_vec_y[i][j][0], 0.0);
      EXPECT_DOUBLE_EQ(m_vec_y[i][j][1], 1.0);
      EXPECT_DOUBLE_EQ(m_dist_z[i][j][0], 1.5);  // half of the 3 m depth
      EXPECT_DOUBLE_EQ(m_ar_x[i][j][0], 3.0);
      EXPECT_DOUBLE_EQ(blevel[i][j], 0.5);
      EXPECT_DOUBLE_EQ(dx1[i][j], 1.0);
      EXPECT_DOUBLE_EQ(dy1[i][j], 0.0);
      EXPECT_DOUBLE_EQ(dx2[i][j], 0.0);
      EXPECT_DOUBLE_EQ(dy2[i][j], 1.0);
    }
  // Boundary i-faces on line 1 and 4, j-faces on line 1.
  EXPECT_DOUBLE_EQ(m_ar_x[1][3][2], 1.0);
  EXPECT_DOUBLE_EQ(m_ar_y[3][1][2], 1.0);
  // Ghost copies.
  EXPECT_DOUBLE_EQ(m_dist_z[1][3][3], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_z[5][3][3], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_x[0][3][3], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_x[5][3][3], 0.0);
  EXPECT_DOUBLE_EQ(m_dist_y[3][1][3], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_y[3][6][3], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_z[3][3][1], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_z[3][3][5], 0.5);
  EXPECT_DOUBLE_EQ(m_dist_z[3][3][6], 0.5);
  EXPECT_DOUBLE_EQ(blevel[1][3], 0.5);
  EXPECT_DOUBLE_EQ(blevel[5][3], 0.5);
  EXPECT_DOUBLE_EQ(zval[0][3][2], zval[1][3][2]);
}

TEST_F(Metric, ChannelPlanAreasSumToTheChannelArea) {
  resetStore(21, 11, 6);
  ChannelShape shape;
  shape.slope = 0.001;
  shape.depth = 1.5;
  ASSERT_TRUE(buildChannel(shape));
  double plan = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      plan += m_armap[i][j];
      EXPECT_NEAR(m_dist_z[i][j][0], 0.75, 1e-12);
      EXPECT_NEAR(m_dist_x[i][j][0], 2.5, 1e-12);
      EXPECT_NEAR(m_dist_y[i][j][0], 0.5, 1e-12);
      EXPECT_NEAR(blevel[i][j], 0.15, 1e-12);
    }
  // The plan area is the horizontal projection of the sloping faces.
  EXPECT_NEAR(plan, 1000.0, 1e-9);
  // Every cross-section is 10 m by 1.5 m; every longitudinal face column 5 m by 1.5 m.
  for (int i = 1; i <= xnumber; ++i) {
    double area = 0.0;
    for (int j = 2; j <= ynumber; ++j) area += m_ar_x[i][j][0];
    EXPECT_NEAR(area, 15.0, 1e-9) << "section " << i;
  }
  EXPECT_NEAR(m_ar_y[5][1][0], 7.5, 1e-12);
  // Sloping bed: the horizontal faces tilt downstream.
  EXPECT_GT(m_vec_z[5][5][3][0], 0.0);
  EXPECT_NEAR(m_vec_z[5][5][3][0], 0.001 / std::sqrt(1.0 + 1e-6), 1e-12);
}

TEST_F(Metric, ShearedSlopingCellsCloseAndHaveSkewNormals) {
  const double s = 0.4;  // x shift per j
  grid(5, 5, 5, [s](int i, int j, int k, double &x, double &y, double &z) {
    x = 2.0 * i + s * j;
    y = 1.5 * j;
    const double bed = 0.1 * i + 0.05 * j * j + 0.02 * i * j;
    z = bed + (k - 1) * (0.6 + 0.03 * i + 0.01 * j);
  });
  metric();
  const double L = std::sqrt(s * s + 1.5 * 1.5);
  EXPECT_NEAR(m_vec_x[3][3][0], 1.5 / L, 1e-14);
  EXPECT_NEAR(m_vec_x[3][3][1], -s / L, 1e-14);
  EXPECT_NEAR(m_vec_y[3][3][0], 0.0, 1e-14);
  EXPECT_NEAR(m_vec_y[3][3][1], 1.0, 1e-14);
  // i-face on line 3 between rows 2 and 3: length L times the mean height.
  const double h = 0.5 * (zval[3][3][3] + zval[3][2][3] - zval[3][3][2] - zval[3][2][2]);
  EXPECT_NEAR(m_ar_x[3][3][3], L * h, 1e-13);
  for (int i = 2; i <= 5; ++i)
    for (int j = 2; j <= 5; ++j) {
      EXPECT_NEAR(m_armap[i][j], 3.0, 1e-12);  // parallelogram 2 m x 1.5 m
      for (int k = 2; k <= 5; ++k) {
        double sum[3];
        closure(i, j, k, sum);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(sum[c], 0.0, 1e-12) << i << j << k << c;
        EXPECT_GT(m_vec_z[i][j][k][2], 0.0);
      }
    }
}

TEST_F(Metric, MirroredGridGivesNegativePlanAreas) {
  grid(4, 4, 4, [](int i, int j, int k, double &x, double &y, double &z) {
    x = i;
    y = -j;
    z = k;
  });
  metric();
  EXPECT_DOUBLE_EQ(m_armap[3][3], -1.0);
  EXPECT_DOUBLE_EQ(m_vec_z[3][3][2][2], -1.0);
  EXPECT_DOUBLE_EQ(m_ar_z[3][3][2], 1.0);
  EXPECT_DOUBLE_EQ(m_vec_x[3][3][0], -1.0);  // still along the i-face's own segment
}

TEST_F(Metric, CoincidentNodesOnALineEndTheRunWithTheirFace) {
  grid(4, 4, 4, [](int i, int j, int k, double &x, double &y, double &z) {
    x = i;
    y = (i == 2 && j == 3) ? 2.0 : j;  // node (2,3) on top of (2,2)
    z = k;
  });
  // The horizontal faces next to it still have area; the i-face on line 2
  // between rows 2 and 3 has no length.
  EXPECT_EXIT(metric(), exitsWith(kExitLimits), "");
  EXPECT_NE(readFile(kLogName).find(" Error for i=2 j=3 k=5\n"), std::string::npos)
      << readFile(kLogName);
}

TEST_F(Metric, CollapsedCellEndsTheRunWithItsFace) {
  grid(4, 4, 4, [](int i, int j, int k, double &x, double &y, double &z) {
    x = (i >= 3) ? 2.0 : i;  // lines 2, 3 and 4 coincide
    y = j;
    z = k;
  });
  EXPECT_EXIT(metric(), exitsWith(kExitLimits), "");
  EXPECT_EQ(readFile(kLogName).substr(readFile(kLogName).find(" Error in")),
            " Error in oqzmetric-44 for i=3 j=2 k=1\n");
}

TEST_F(Metric, JointCrossSectionMayHaveCoincidentLines) {
  // Lines 3 and 4 coincide: cross-section 4 is the joint after line 3.
  grid(6, 4, 4, [](int i, int j, int k, double &x, double &y, double &z) {
    x = i <= 3 ? i : i - 1;
    y = j;
    z = k;
  });
  MBNo = 1;
  MBSkjot[1] = 3;
  MBStart[1] = 2;
  metric();
  EXPECT_NEAR(m_ar_z[4][3][2], 0.5 * 0.00001, 1e-18);
  EXPECT_DOUBLE_EQ(m_vec_y[4][3][1], 0.0);  // left for the joint geometry
  EXPECT_DOUBLE_EQ(m_vec_y[5][3][1], 1.0);
  EXPECT_DOUBLE_EQ(m_dist_z[3][3][0], 1.5);
  // The same grid without the joint is broken.
  MBNo = 0;
  EXPECT_EXIT(metric(), exitsWith(kExitLimits), "");
}

TEST_F(Metric, NoLogEndsWithFileCode) {
  grid(4, 4, 4, [](int i, int j, int k, double &x, double &y, double &z) {
    x = i;
    y = j;
    z = k;
  });
  blockLog();
  EXPECT_EXIT(metric(), exitsWith(kExitFile), "");
  EXPECT_EXIT(smetric(), exitsWith(kExitFile), "");
}

}  // namespace
