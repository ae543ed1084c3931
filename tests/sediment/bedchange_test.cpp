// Bed change and grid movement: the bed-change log, the sharing of the
// changes among the corner nodes, the erosion limit, the avalanche.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "flow3d/metric.h"
#include "sediment/bed_logg.h"
#include "sediment/bedchange.h"
#include "sediment/column_respacing.h"
#include "store/model.h"
#include "tests/sediment/sediment_case.h"

namespace {

// 5 m x 4 m channel on 1 m squares (6 x 5 nodes), 2 m deep in 4 layers, bed
// at 1 m, two sizes.
class BedChange : public SedimentCase {
 protected:
  void SetUp() override {
    SedimentCase::SetUp();
    channel(6, 5, 5, 2, {5.0, 4.0, 2.0, 0.0, 1.0});
    std::filesystem::remove("loggfil");
  }
  static void changes(double (*d)(int, int)) {
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) bedlevchange[0][i][j] = d(i, j);
  }
  static int blocks() {
    const std::string text = readFile("loggfil");
    int n = 0;
    for (size_t at = text.find("T  "); at != std::string::npos; at = text.find("T  ", at + 1)) ++n;
    return n;
  }
};

TEST_F(BedChange, LoggfilBlockBytes) {
  FreeArrays();
  channel(3, 3, 4, 2, {2.0, 2.0, 1.0});
  stime = 3600.5;
  double d[4] = {0.012345678, -0.5, 0.0, 1.25};
  int n = 0;
  for (int i = 2; i <= 3; ++i)
    for (int j = 2; j <= 3; ++j, ++n) {
      bedlevchange[0][i][j] = d[n];
      bedgrain[1][i][j] = 0.25 * n;
      bedgrain[2][i][j] = 1.0 - 0.25 * n;
    }
  writeLoggfil();
  EXPECT_EQ(readFile("loggfil"),
            "T  3600.500000 seconds\n\n"
            "a    2    2  0.012346 0.000 1.000 \n"
            "a    2    3 -0.500000 0.250 0.750 \n"
            "a    3    2  0.000000 0.500 0.500 \n"
            "a    3    3  1.250000 0.750 0.250 \n"
            "\n\n");
}

TEST_F(BedChange, OneBlockPerQuasiSteadyCallOnly) {
  changes([](int, int) { return 0.0; });
  bedchange();
  bedchange();
  EXPECT_EQ(blocks(), 2);
  FlagTSC = 1;
  bedchange();
  EXPECT_EQ(blocks(), 2);
}

TEST_F(BedChange, LogCopiedToTheRestartFileRestoresTheBed) {
  changes([](int i, int j) { return 0.01 * i - 0.02 * j + 0.003 * i * j; });
  stime = 120.0;
  bedchange();
  double bed[7][6];
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) bed[i][j] = zval[i][j][0];
  std::filesystem::rename("loggfil", "loggfil.pre");
  // A fresh grid as the next set-up reads it.
  fillChannelNodes({5.0, 4.0, 2.0, 0.0, 1.0});
  metric();
  bed_logg();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) EXPECT_NEAR(zval[i][j][0], bed[i][j], 5e-7) << i << j;
  EXPECT_DOUBLE_EQ(stime, 120.0);
}

TEST_F(BedChange, UniformChangeMovesEveryNodeByIt) {
  changes([](int, int) { return 0.2; });
  bedchange();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      EXPECT_NEAR(zval[i][j][0], 1.2, 1e-12);
      EXPECT_NEAR(zval[i][j][1], 1.2, 1e-12);
      EXPECT_NEAR(zval[i][j][5], 3.0, 1e-12);
      EXPECT_NEAR(Surfaces[1][i][j], 0.2, 1e-12);
    }
  EXPECT_NEAR(m_dist_z[3][3][3], 0.225, 1e-12);  // metrics of the moved grid
}

TEST_F(BedChange, ErosionTable) {
  // Cell (3, 3): corners (3,3), (3,2), (2,2), (2,3); areas all 1 m2, so the
  // factors are 1/4 at inner nodes.
  const double d = -0.4;
  changes([](int i, int j) { return i == 3 && j == 3 ? -0.4 : 0.0; });
  // One corner may lose only 0.05 m: the others take more.
  Surfaces[3][2][2] = 0.95;
  double before[4];
  const int ci[4] = {3, 3, 2, 2}, cj[4] = {3, 2, 2, 3};
  for (int n = 0; n < 4; ++n) before[n] = zval[ci[n]][cj[n]][0];
  bedchange();
  double sum = 0.0;
  for (int n = 0; n < 4; ++n) sum += zval[ci[n]][cj[n]][0] - before[n];
  EXPECT_NEAR(zval[2][2][0], 0.95, 1e-10);
  EXPECT_NEAR(sum, d * (0.25 + 0.25 + 0.25 + 0.25), 1e-9);
  EXPECT_EQ(log(), "");
}

TEST_F(BedChange, ErosionOfACellAtItsLimitIsReported) {
  changes([](int i, int j) { return i == 3 && j == 3 ? -0.4 : 0.0; });
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) Surfaces[3][i][j] = 1.0;
  bedchange();
  EXPECT_EQ(log(),
            "Error in bed change, i,j,rest = 3 3 -0.400000\n"
            "move, factor, minmove = 0.000000 0.250000 0.000000\n"
            "move, factor, minmove = 0.000000 0.250000 0.000000\n"
            "move, factor, minmove = 0.000000 0.250000 0.000000\n"
            "move, factor, minmove = 0.000000 0.250000 0.000000\n");
  EXPECT_DOUBLE_EQ(zval[3][3][0], 1.0);
  // Deposition is never limited.
  changes([](int i, int j) { return i == 3 && j == 3 ? 0.4 : 0.0; });
  bedchange();
  EXPECT_NEAR(zval[3][3][0], 1.1, 1e-12);
}

TEST_F(BedChange, ThinColumnKeepsItsBedNodeBelowTheTop) {
  const double dmin = 0.03 * columnDepthMeasure();
  changes([](int, int) { return 2.5; });
  bedchange();
  EXPECT_NEAR(zval[3][3][0], 3.5, 1e-12);
  EXPECT_NEAR(zval[3][3][1], 3.0 - dmin, 1e-12);
}

TEST_F(BedChange, AllZeroChangeStillRespacesAndLogs) {
  // A column thinner than d_min: its bed node goes to d_min below the top.
  const double dmin = 0.03 * columnDepthMeasure();
  zval[3][3][0] = 2.99;
  const double bedCell = m_dist_z[3][3][2];
  changes([](int, int) { return 0.0; });
  bedchange();
  EXPECT_NEAR(zval[3][3][1], 3.0 - dmin, 1e-12);
  EXPECT_EQ(blocks(), 1);
  EXPECT_NE(readFile("loggfil").find("a    4    3  0.000000 "), std::string::npos);
  EXPECT_LT(m_dist_z[3][3][2], bedCell);  // the metrics follow the moved node
}

TEST_F(BedChange, NoLoggfilStillMovesTheGrid) {
  std::filesystem::create_directory("loggfil");
  changes([](int, int) { return 0.1; });
  bedchange();
  EXPECT_STREQ(mc_message, "cannot open file 'loggfil' ");
  EXPECT_NEAR(m_dist_z[3][3][3], 0.2375, 1e-12);
}

using BedChangeDeath = BedChange;

TEST_F(BedChangeDeath, ErosionLinesWithoutLogEnd) {
  changes([](int i, int j) { return i == 3 && j == 3 ? -0.4 : 0.0; });
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) Surfaces[3][i][j] = 1.0;
  blockLog();
  // The end goes through the one fatal end: the runner's report names it.
  fatalReport = [](const char *message, int) { std::fputs(message, stderr); };
  EXPECT_EXIT(bedchange(), exitsWith(-3), "cannot open file 'boogie' ");
  fatalReport = nullptr;
}

// Avalanche on nodes 5 m apart.
class Avalanche : public SedimentCase {
 protected:
  void SetUp() override {
    SedimentCase::SetUp();
    channel(6, 5, 5, 1, {25.0, 20.0, 2.0, 0.001, 1.0});
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) bedlevchange[0][i][j] = 0.0;
    IterAvalanche = 1;
    AngleAvalanche = 1.0;
  }
  static double bedAt(int i, int j) { return zval[i][j][0]; }
};

TEST_F(Avalanche, GentleSlopeStays) {
  double bed[7][6];
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) bed[i][j] = bedAt(i, j);
  bedchange();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) EXPECT_NEAR(bedAt(i, j), bed[i][j], 1e-12);
}

TEST_F(Avalanche, SteepPairEndsExactlyAtTheLimit) {
  AngleAvalanche = 0.1;  // 0.5 m over 5 m
  // Bank node (3, 1) raised 0.9 m; its neighbours along i and j are steep.
  zval[3][1][0] += 0.9;
  const double s1 = Surfaces[1][3][1], top = zval[3][1][znumber];
  bedchange();
  EXPECT_LE(bedAt(3, 1) - bedAt(3, 2), 0.5 + 1e-9);
  EXPECT_LE(bedAt(3, 1) - bedAt(2, 1), 0.5 + 1e-9);
  EXPECT_GT(bedAt(3, 1) - bedAt(3, 2), 0.0);
  EXPECT_DOUBLE_EQ(Surfaces[1][3][1], s1);  // the avalanche is not a bed change
  // The bed node moves with the bed level, the top node stays.
  EXPECT_NEAR(zval[3][1][1], bedAt(3, 1), 1e-12);
  EXPECT_DOUBLE_EQ(zval[3][1][znumber], top);
}

TEST_F(Avalanche, PairAtTheLimitAndPairWithoutAreaDoNotMove) {
  AngleAvalanche = 0.2;  // 1 m over 5 m
  // Node (3,3) exactly 1 m above (2,3); its other neighbours level with it.
  zval[2][3][0] = zval[3][3][0] - 1.0;
  zval[4][3][0] = zval[3][2][0] = zval[3][4][0] = zval[3][3][0];
  // Keep (2,3)'s other neighbours level with it.
  zval[1][3][0] = zval[2][2][0] = zval[2][4][0] = zval[2][3][0];
  const double a = bedAt(3, 3), b = bedAt(2, 3);
  bedchange();
  EXPECT_NEAR(bedAt(3, 3), a, 1e-12);
  EXPECT_NEAR(bedAt(2, 3), b, 1e-12);
  // No active cell around the nodes of a steep pair: nothing moves.
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) OBlok[i][j][2] = 0;
  zval[2][3][0] -= 3.0;
  const double c = bedAt(2, 3);
  bedchange();
  EXPECT_NEAR(bedAt(2, 3), c, 1e-12);
}

TEST_F(Avalanche, MovesKeepTheVolumeOverTheActiveAreas) {
  // Each move keeps Aa da = Ab db: the sum of the node levels weighted by
  // the active plan area around each node stays.
  AngleAvalanche = 0.1;
  IterAvalanche = 3;
  zval[4][3][0] += 1.5;
  zval[6][1][0] -= 1.0;  // a corner node, smaller area around it
  zval[2][5][0] += 0.8;
  auto weighted = [] {
    double v = 0.0;
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) {
        double A = 0.0;
        for (int a = i; a <= i + 1; ++a)
          for (int b = j; b <= j + 1; ++b)
            if (OBlok[a][b][2] == 1) A += m_armap[a][b];
        v += A * zval[i][j][0];
      }
    return v;
  };
  const double before = weighted(), top = zval[4][3][0];
  bedchange();
  EXPECT_NEAR(weighted(), before, 1e-9);
  EXPECT_LT(zval[4][3][0], top);
}

TEST_F(BedChange, RestartRecordsOutsideTheGridChangeNothing) {
  const std::string valid = "a    3    3  0.100000 0.500 0.500 \n";
  writeFile("loggfil.pre", "T  5.000000 seconds\n\n"
                           "a    0    3  0.700000 0.500 0.500 \n" + valid +
                           "a   11    2  0.900000 0.500 0.500 \n\n\n");
  bed_logg();
  EXPECT_NEAR(zval[3][3][0], 1.025, 1e-12);  // a quarter of the one cell's 0.1 m
  EXPECT_NEAR(zval[1][3][0], 1.0, 1e-12);
  EXPECT_NEAR(zval[6][2][0], 1.0, 1e-12);
  EXPECT_EQ(bedlevchange[0][0][3], 0.0);
}

}  // namespace
