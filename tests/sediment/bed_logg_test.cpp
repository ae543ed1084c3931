// Restart of bed changes from "loggfil.pre" on a small channel and on a
// two-block grid.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "flow3d/metric.h"
#include "sediment/bed_logg.h"
#include "sediment/column_respacing.h"
#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

namespace {

// One block as the bed-change log writes it, change(i, j) per cell.
std::string block(double time, const std::function<double(int, int)> &change) {
  std::string text;
  char line[128];
  std::snprintf(line, sizeof line, "T  %lf seconds\n\n", time);
  text += line;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      std::snprintf(line, sizeof line, "a %4d %4d %9.6lf ", i, j, change(i, j));
      text += line;
      for (int l = 1; l <= lnumber; ++l) {
        std::snprintf(line, sizeof line, "%5.3lf ", 0.25 * l);
        text += line;
      }
      text += "\n";
    }
  return text + "\n\n";
}

class BedLogg : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    MBNo = 0;
    FlagRoof = 1;
    resetStore(6, 5, 5, 2);
    ChannelShape shape;
    shape.length = 10.0;
    shape.width = 4.0;
    shape.depth = 2.0;
    shape.bedInlet = 1.0;
    ASSERT_TRUE(buildChannel(shape));
    std::filesystem::remove(kLogName);
  }
  void TearDown() override {
    MBNo = 0;
    InTempDir::TearDown();
  }
};

TEST_F(BedLogg, TwoBlocksRaiseTheBedByTheirSum) {
  writeFile("loggfil.pre", block(3600.0, [](int, int) { return 0.1; }) +
                               block(7200.0, [](int, int) { return 0.05; }));
  bed_logg();
  EXPECT_DOUBLE_EQ(stime, 7200.0);
  EXPECT_EQ(readFile(kLogName),
            "\nLoggfile, time = 3600.000000 \n\n\nLoggfile, time = 7200.000000 \n\n");
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      EXPECT_NEAR(zval[i][j][0], 1.15, 1e-12);
      EXPECT_NEAR(zval[i][j][1], 1.15, 1e-12);         // bed node on the new bed
      EXPECT_NEAR(zval[i][j][5], 3.0, 1e-12);          // top stays
      EXPECT_NEAR(zval[i][j][3], 1.15 + 0.5 * 1.85, 1e-12);  // even spacing kept
      EXPECT_DOUBLE_EQ(Surfaces[1][i][j], 0.0);
    }
  EXPECT_DOUBLE_EQ(bedlevchange[0][4][3], 0.05);
  EXPECT_DOUBLE_EQ(bedgrain[1][4][3], 0.25);
  EXPECT_DOUBLE_EQ(bedgrain[2][4][3], 0.5);
}

TEST_F(BedLogg, ErosionNeverGoesBelowTheNonErodibleLevel) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) Surfaces[3][i][j] = 0.7;  // 0.3 m erodible
  writeFile("loggfil.pre", block(1.0, [](int, int) { return -0.2; }) +
                               block(2.0, [](int, int) { return -0.2; }) +
                               block(3.0, [](int, int) { return 0.05; }));
  bed_logg();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      // The second erosion would cut 0.1 m into the fixed layer: dropped whole.
      EXPECT_NEAR(zval[i][j][0], 0.85, 1e-12);
      EXPECT_GE(zval[i][j][1], Surfaces[3][i][j]);
    }
}

TEST_F(BedLogg, DepositionBelowTheNonErodibleLevelIsKept) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) Surfaces[3][i][j] = 1.5;  // above the bed at 1 m
  writeFile("loggfil.pre", block(1.0, [](int, int) { return 0.2; }) +
                               block(2.0, [](int, int) { return -0.1; }));
  bed_logg();
  // The deposit stays as the logged run made it; no erosion follows.
  EXPECT_NEAR(zval[3][3][0], 1.2, 1e-12);
  EXPECT_NEAR(zval[3][3][1], 1.2, 1e-12);
}

TEST_F(BedLogg, NodesTakeTheAreaWeightedMeanOfTheirCells) {
  // Cells of column i = 3 twice as long as the others: weight 1/sqrt(2).
  for (int i = 3; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) xval[i][j] += 2.0;
  metric();
  writeFile("loggfil.pre", block(5.0, [](int i, int j) {
              return (i == 3 && j == 3) ? 0.4 : (i == 4 && j == 3) ? 0.2 : 0.0;
            }));
  bed_logg();
  const double w3 = 1.0 / std::sqrt(4.0), w = 1.0 / std::sqrt(2.0);
  // Node (3,3): cells (3,3) and (3,4) of 4 m2, (4,3) and (4,4) of 2 m2.
  const double node33 = (w3 * 0.4 + w * 0.2) / (2 * w3 + 2 * w);
  EXPECT_NEAR(zval[3][3][0] - 1.0, node33, 1e-12);
  EXPECT_NEAR(zval[2][2][0] - 1.0, 0.4 * w3 / (2 * w3 + 2 * w), 1e-12);
  // Edge nodes take the plain mean of their two cells.
  EXPECT_NEAR(zval[1][3][0] - 1.0, 0.0, 1e-12);
  EXPECT_NEAR(zval[6][3][0] - 1.0, 0.0, 1e-12);
}

TEST_F(BedLogg, EdgeAndCornerNodesUseTheirOwnCells) {
  writeFile("loggfil.pre", block(5.0, [](int i, int j) { return 0.01 * i + 0.1 * j; }));
  bed_logg();
  auto b = [](int i, int j) { return 0.01 * i + 0.1 * j; };
  const double bed = 1.0;
  EXPECT_NEAR(zval[3][1][0] - bed, 0.5 * (b(3, 2) + b(4, 2)), 1e-12);
  EXPECT_NEAR(zval[3][5][0] - bed, 0.5 * (b(3, 5) + b(4, 5)), 1e-12);
  EXPECT_NEAR(zval[1][3][0] - bed, 0.5 * (b(2, 3) + b(2, 4)), 1e-12);
  EXPECT_NEAR(zval[6][3][0] - bed, 0.5 * (b(6, 3) + b(6, 4)), 1e-12);
  EXPECT_NEAR(zval[1][1][0] - bed, b(2, 2), 1e-12);
  EXPECT_NEAR(zval[6][1][0] - bed, b(6, 2), 1e-12);
  EXPECT_NEAR(zval[6][5][0] - bed, b(6, 5), 1e-12);
  EXPECT_NEAR(zval[1][5][0] - bed, b(2, 5), 1e-12);
  EXPECT_NEAR(zval[3][3][0] - bed, 0.25 * (b(3, 3) + b(4, 3) + b(3, 4) + b(4, 4)), 1e-12);
}

TEST_F(BedLogg, ThinColumnsKeepTheMinimumDepth) {
  // Depth measure: five half cell lengths of 1 m over xnumber = 6.
  const double dmin = 0.01 * columnDepthMeasure();
  EXPECT_NEAR(dmin, 0.01 * 5.0 / 6.0, 1e-15);
  writeFile("loggfil.pre", block(1.0, [](int, int) { return 2.5; }));
  bed_logg();
  EXPECT_NEAR(zval[3][3][0], 3.5, 1e-12);  // the bed rises above the top
  EXPECT_NEAR(zval[3][3][1], 3.0 - dmin, 1e-12);
  EXPECT_NEAR(zval[3][3][5], 3.0, 1e-12);
  EXPECT_LT(zval[3][3][4], 3.0);
  EXPECT_GT(zval[3][3][2], zval[3][3][1]);
}

TEST_F(BedLogg, RecordsOutsideTheGridAndStrayTextAreSkipped) {
  writeFile("loggfil.pre",
            "T  10.000000 seconds\n\n"
            "a    9    3  0.500000 0.100 0.200 \n"
            "x comment a    1    1  0.500000 0.100 0.200 \n"
            "a    3    3  0.400000 0.100 0.200 \n\n\n");
  bed_logg();
  EXPECT_DOUBLE_EQ(stime, 10.0);
  EXPECT_NEAR(zval[3][3][0], 1.1, 1e-12);
  EXPECT_NEAR(zval[2][2][0], 1.1, 1e-12);
  EXPECT_NEAR(zval[4][4][0], 1.0, 1e-12);
}

TEST_F(BedLogg, NoBlockWithinTheFirstCharactersChangesNothing) {
  writeFile("loggfil.pre", std::string(499, '-') + block(1.0, [](int, int) { return 0.3; }));
  stime = -1.0;
  bed_logg();
  EXPECT_DOUBLE_EQ(stime, -1.0);
  EXPECT_DOUBLE_EQ(zval[3][3][0], 1.0);
  writeFile("loggfil.pre", std::string(498, '-') + block(1.0, [](int, int) { return 0.3; }));
  bed_logg();
  EXPECT_NEAR(zval[3][3][0], 1.3, 1e-12);
}

TEST_F(BedLogg, MissingFileLeavesTheGrid) {
  bed_logg();
  EXPECT_STREQ(mc_message, "have not used 'loggfil.pre' ");
  EXPECT_EQ(readFile(kLogName), "\nNo loggfile observed\n\n");
  EXPECT_DOUBLE_EQ(zval[3][3][0], 1.0);
  std::filesystem::remove(kLogName);
  std::filesystem::create_directory(kLogName);
  writeFile("loggfil.pre", block(1.0, [](int, int) { return 0.3; }));
  bed_logg();
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
  EXPECT_DOUBLE_EQ(zval[3][3][0], 1.0);
}

TEST(ColumnRespacing, ColumnWithoutHeightIsSpacedEvenly) {
  const int savedZ = znumber;
  znumber = 5;
  // A private column so the store need not be allocated.
  double column[7] = {1.0, 2.0, 2.0, 2.0, 2.0, 2.0, 0.0};
  double *rows[1] = {column};
  double **plane[1] = {rows};
  double ***saved = zval;
  zval = plane;
  respaceColumn(0, 0, 0.1);
  zval = saved;
  znumber = savedZ;
  EXPECT_DOUBLE_EQ(column[1], 1.0);
  EXPECT_DOUBLE_EQ(column[3], 1.5);
  EXPECT_DOUBLE_EQ(column[5], 2.0);
}

}  // namespace

namespace {

// Side block on lines 6..8 joined to the bank j = 2 of columns 2..4 after line 5.
class BedLoggJoint : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    resetStore(8, 4, 4, 1);
    ASSERT_EQ(qzalloc(), 0);
    fillSideBlockNodes(5, true);
    MBNo = 1;
    MBSkjot[1] = 5;
    MBStart[1] = 2;
    metric();
  }
  void TearDown() override {
    MBNo = 0;
    InTempDir::TearDown();
  }
};

TEST_F(BedLoggJoint, JointNodesTakeTheirChangesFromAcrossTheJoint) {
  // 0.2 m in the main block (cells i <= 5), 1 m in the joint and side cells.
  writeFile("loggfil.pre", block(1.0, [](int i, int) { return i <= 5 ? 0.2 : 1.0; }));
  bed_logg();
  // The maps are built for the restart even before MultiBlockInit.
  EXPECT_EQ(Pj1MultiBlock[3][0], 6);
  // Bank nodes of joined columns: half from the bank cells, half from the joint.
  EXPECT_NEAR(zval[2][1][0], 0.25 * 0.4 + 0.25 * 2.0, 1e-12);
  EXPECT_NEAR(zval[3][1][0], 0.6, 1e-12);
  EXPECT_NEAR(zval[4][1][0], 0.2, 1e-12);  // its joint row is the last: no rule
  // The last line of the main block keeps the main block's change.
  for (int j = 1; j <= 4; ++j) EXPECT_NEAR(zval[5][j][0], 0.2, 1e-12) << j;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 4; ++j)
      for (int k = 0; k <= 4; ++k) EXPECT_TRUE(std::isfinite(zval[i][j][k]));
}

}  // namespace
