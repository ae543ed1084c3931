#include "store/grid_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "store/kread.h"
#include "store/model.h"
#include "tests/store/kread_fixture.h"
#include "tests/store/store_case.h"
#include "tests/support/fixture.h"

namespace {

// A "koordina" of nodes i = 1..ni, j = 1..nj (i outer) at x = 2(i-1), y = j-1.
std::string koordina(int ni, int nj, const std::function<double(int, int)> &bed,
                     const std::function<double(int, int)> *top = nullptr) {
  std::string text;
  char line[160];
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j) {
      if (top == nullptr)
        std::snprintf(line, sizeof line, "%d %d %lf %lf %lf\n", i, j, 2.0 * (i - 1), j - 1.0, bed(i, j));
      else
        std::snprintf(line, sizeof line, "%d %d %lf %lf %lf %lf\n", i, j, 2.0 * (i - 1), j - 1.0,
                      bed(i, j), (*top)(i, j));
      text += line;
    }
  return text;
}

class GridInput : public StoreCase {
 protected:
  void SetUp() override {
    StoreCase::SetUp();
    build(11, 5, 5);
    FlagRoof = 1;
    level = 10.0;
    const double g3[] = {0, 0.0, 10.0, 40.0, 70.0, 100.0};
    for (int k = 0; k <= 5; ++k) zdistrib[k] = g3[k];
    DistribNo = 0;
    FlagDoubleI = FlagDoubleJ = 0;
    NonErodibleSource = 0;
    FlagXCYC = 0;
  }
  // Levels of node (i, j) between zb and zt by the G 3 distribution.
  static double levelAt(double zb, double zt, int k) { return zb + (zt - zb) * zdistrib[k] * 0.01; }
};

// A sloping channel of 11 by 5 nodes under a free surface at the W 1 level.
TEST_F(GridInput, ChannelLevelsFollowTheVerticalDistribution) {
  auto bed = [](int i, int j) { return 9.0 - 0.1 * (i - 1) - 0.05 * (j == 3); };
  writeFile("koordina", koordina(11, 5, bed));
  readGridFiles();
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 5; ++j) {
      const double zb = bed(i, j);
      EXPECT_DOUBLE_EQ(xval[i][j], 2.0 * (i - 1));
      EXPECT_DOUBLE_EQ(yval[i][j], j - 1.0);
      for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(zval[i][j][k], zb + (10.0 - zb) * zdistrib[k] / 100.0, 1e-12) << i << j << k;
        EXPECT_EQ(Xc[i][j][k], xval[i][j]);
        EXPECT_EQ(Yc[i][j][k], yval[i][j]);
      }
      EXPECT_EQ(zval[i][j][0], zval[i][j][1]);
      EXPECT_EQ(Surfaces[0][i][j], zval[i][j][1]);
      EXPECT_EQ(Surfaces[1][i][j], 0.0);
      EXPECT_EQ(Surfaces[2][i][j], 0.0);
      EXPECT_DOUBLE_EQ(Surfaces[3][i][j], zb - 10000.0);
    }
  EXPECT_DOUBLE_EQ(zval[6][3][5], 10.0);
  EXPECT_STREQ(mc_message, " Have read data file    ");
  EXPECT_EQ(readFile("boogie"), "");
}

// The free-surface top starts at the W 1 level and only rises, in file order.
TEST_F(GridInput, RunningTopDependsOnTheRecordOrder) {
  // Node (1,1) lies above the level: the top becomes 10.51 for every later node.
  auto bed = [](int i, int j) { return i == 1 && j == 1 ? 10.5 : 5.0; };
  writeFile("koordina", koordina(11, 5, bed));
  readGridFiles();
  EXPECT_DOUBLE_EQ(zval[1][1][5], 10.51);
  EXPECT_DOUBLE_EQ(zval[11][5][5], 10.51);
  EXPECT_DOUBLE_EQ(zval[11][5][3], levelAt(5.0, 10.51, 3));

  // The same nodes with (1,1) last: the nodes before it keep the level 10.
  std::string text = koordina(11, 5, bed);
  const std::string first = text.substr(0, text.find('\n') + 1);
  writeFile("koordina", text.substr(first.size()) + first);
  readGridFiles();
  EXPECT_DOUBLE_EQ(zval[11][5][5], 10.0);
  EXPECT_DOUBLE_EQ(zval[1][1][5], 10.51);

  // A bed exactly 0.01 below the top leaves the top as it is.
  writeFile("koordina", koordina(11, 5, [](int i, int) { return i == 1 ? 9.99 : 5.0; }));
  readGridFiles();
  EXPECT_DOUBLE_EQ(zval[1][1][5], 10.0);
  EXPECT_DOUBLE_EQ(zval[11][5][5], 10.0);
}

TEST_F(GridInput, ClosedTopTakesEachNodesOwnRoof) {
  FlagRoof = 0;
  std::function<double(int, int)> roof = [](int i, int) { return 3.0 + i; };
  writeFile("koordina", koordina(11, 5, [](int, int j) { return 0.5 * j; }, &roof));
  readGridFiles();
  for (int i : {1, 7, 11})
    for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(zval[i][2][k], levelAt(1.0, 3.0 + i, k));
}

TEST_F(GridInput, MissingNodeEndsWithTheCounts) {
  std::string text = koordina(11, 5, [](int, int) { return 5.0; });
  // Drop node (4,2).
  const size_t at = text.find("4 2 ");
  text.erase(at, text.find('\n', at) + 1 - at);
  writeFile("koordina", text);
  EXPECT_EXIT(readGridFiles(), exitsWith(-1), "");
  EXPECT_EQ(readFile("boogie"),
            "Error in reading koordina file\nHave only read 54 coordinates in koordina file\n"
            "Necessary coordinates: 55\n");

  // A node given twice does not stand in for the missing one.
  writeFile("koordina", text + "1 1 0.0 0.0 4.0\n");
  std::remove("boogie");
  EXPECT_EXIT(readGridFiles(), exitsWith(-1), "");
  EXPECT_EQ(readFile("boogie"),
            "Error in reading koordina file\nHave only read 54 coordinates in koordina file\n"
            "Necessary coordinates: 55\n");
}

TEST_F(GridInput, MissingKoordinaEndsWithMinusFour) {
  EXPECT_EXIT(readGridFiles(), exitsWith(-4), "");
  EXPECT_EQ(readFile("boogie"), "Error, cannot open file 'koordina'\n");
}

// Indexes outside 1..n+1 are skipped but count towards the limit of 5 x n x m
// records; a node given twice takes its last record; a record that does not
// convert ends the file.
TEST_F(GridInput, RecordRules) {
  std::string text = koordina(11, 5, [](int, int) { return 5.0; });
  text += "2 2 0.0 0.0 6.0\n";      // given again: the last record wins
  text += "12 6 7.0 8.0 9.0\n";     // the ghost line n+1 is accepted
  text += "0 1 0.0 0.0 1.0\n13 1 0.0 0.0 1.0\n1 7 0.0 0.0 1.0\n";  // skipped
  for (int n = 0; n < 5 * 55 - 55 - 5; ++n) text += "0 0 0 0 0\n";
  text += "3 3 0.0 0.0 7.0\n";      // record 276: beyond the limit
  writeFile("koordina", text);
  readGridFiles();
  EXPECT_DOUBLE_EQ(zval[2][2][1], 6.0);
  EXPECT_DOUBLE_EQ(xval[12][6], 7.0);
  EXPECT_DOUBLE_EQ(zval[12][6][1], 9.0);
  EXPECT_DOUBLE_EQ(zval[3][3][1], 5.0);

  // A record that stops converting ends the reading; nodes after it are missing.
  text = koordina(11, 5, [](int, int) { return 5.0; });
  text.insert(text.find("6 1 "), "6 1 0.0 zero 5.0\n");
  writeFile("koordina", text);
  std::remove("boogie");
  EXPECT_EXIT(readGridFiles(), exitsWith(-1), "");
  EXPECT_NE(readFile("boogie").find("Have only read 25 coordinates"), std::string::npos);
}

// F 7 D and J: the file gives every second grid line; the lines between are means.
TEST_F(GridInput, DoublingFillsTheLinesBetween) {
  build(9, 5, 5);
  FlagDoubleI = 1;
  FlagDoubleJ = 1;
  auto bed = [](int i, int j) { return 1.0 + 0.5 * i + 0.1 * j * j; };
  writeFile("koordina", koordina(5, 3, bed));
  readGridFiles();  // no count check with doubling
  // Line n of the file is line 2n-1; x = 2(n-1) in the file, so x = i - 1 on line i.
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 5; ++j) {
      EXPECT_DOUBLE_EQ(xval[i][j], i - 1.0) << i << " " << j;
      EXPECT_DOUBLE_EQ(yval[i][j], 0.5 * (j - 1)) << i << " " << j;
    }
  auto fileBed = [&](int n, int m) { return bed(n, m); };
  // Odd lines in both directions are file nodes.
  EXPECT_DOUBLE_EQ(zval[5][3][1], fileBed(3, 2));
  EXPECT_DOUBLE_EQ(zval[9][5][1], fileBed(5, 3));
  // An even line in i is the mean of its neighbours; even in both, of four.
  EXPECT_DOUBLE_EQ(zval[4][1][1], 0.5 * (fileBed(2, 1) + fileBed(3, 1)));
  EXPECT_DOUBLE_EQ(zval[4][2][1],
                   0.25 * (fileBed(2, 1) + fileBed(3, 1) + fileBed(2, 2) + fileBed(3, 2)));
  // The top follows the level, so every level of the doubled node is a mean too.
  EXPECT_DOUBLE_EQ(zval[4][1][3],
                   0.5 * (levelAt(fileBed(2, 1), 10.0, 3) + levelAt(fileBed(3, 1), 10.0, 3)));
  EXPECT_EQ(zval[4][1][0], zval[4][1][1]);
}

// With an even xnumber the doubling reaches line xnumber-1 only.
TEST_F(GridInput, DoublingAnEvenGridLeavesTheLastLine) {
  build(10, 5, 5);
  FlagDoubleI = 1;
  std::string text = koordina(5, 5, [](int, int) { return 5.0; });
  text += "10 1 42.0 0.0 5.0\n";
  writeFile("koordina", text);
  readGridFiles();
  EXPECT_DOUBLE_EQ(xval[9][1], 8.0);
  EXPECT_DOUBLE_EQ(xval[8][1], 7.0);
  EXPECT_DOUBLE_EQ(xval[10][1], 42.0);
  EXPECT_DOUBLE_EQ(xval[10][2], 90.0);  // not given, not filled: as it was
}

TEST_F(GridInput, ZonesRespaceTheirColumns) {
  DistribNo = 1;
  Distribution[0] = DistributionRecord{2, 3, 1, 2, {}};
  const double dist[] = {0, 0.0, 50.0, 60.0, 90.0, 100.0};
  for (int k = 0; k <= 5; ++k) Distribution[0].dist[k] = dist[k];
  writeFile("koordina", koordina(11, 5, [](int, int) { return 4.0; }));
  readGridFiles();
  EXPECT_DOUBLE_EQ(zval[2][1][2], 7.0);
  EXPECT_DOUBLE_EQ(zval[3][2][4], 4.0 + 6.0 * 0.9);
  EXPECT_DOUBLE_EQ(zval[3][2][5], 10.0);
  EXPECT_DOUBLE_EQ(zval[4][2][2], 4.6);  // outside the zone: G 3
  EXPECT_DOUBLE_EQ(zval[3][3][2], 4.6);
}

TEST_F(GridInput, NonErodibleLevelAndKoomin) {
  writeFile("koordina", koordina(11, 5, [](int, int) { return 4.0; }));
  struct Case { int source; double expected; };
  for (const Case c : {Case{41, 4.0 - 2.5}, Case{42, -3.0}, Case{0, 4.0 - 10000.0}}) {
    NonErodibleSource = c.source;
    NonErodibleDepth = 2.5;
    NonErodibleLevel = -3.0;
    readGridFiles();
    EXPECT_DOUBLE_EQ(Surfaces[3][5][2], c.expected) << c.source;
  }
  // "koomin" overrides the nodes it gives; x and y are not used.
  writeFile("koomin", "5 2 99.0 99.0 1.25\n12 6 0 0 -7\n0 3 0 0 8\n");
  NonErodibleSource = 42;
  readGridFiles();
  EXPECT_DOUBLE_EQ(Surfaces[3][5][2], 1.25);
  EXPECT_DOUBLE_EQ(Surfaces[3][12][6], -7.0);
  EXPECT_DOUBLE_EQ(Surfaces[3][5][3], -3.0);
  EXPECT_DOUBLE_EQ(xval[5][2], 8.0);
}

// F 7 X without either exchange file: the per-level positions stay as they were.
TEST_F(GridInput, XcycOptionWithoutFilesKeepsPositions) {
  FlagXCYC = 1;
  writeFile("koordina", koordina(11, 5, [](int, int) { return 4.0; }));
  readGridFiles();
  EXPECT_EQ(Xc[3][3][3], 0.0);
  EXPECT_EQ(readFile("boogie"), "Have not used file 'koosurf'\ncannot open file 'xcyc' \n");
  EXPECT_STREQ(mc_message, " Have read data file    ");
}

// The reading ends with the grid step, which takes the reader's doubling and
// non-erodible choices: gridNodes() gives x = 10 i and a bed at 1.0.
class ReadingWithGrid : public KreadTest {};

TEST_F(ReadingWithGrid, ControlChoicesReachTheGrid) {
  writeFile("control", "G 1 9 5 5 1\nG 3 0 10 40 70 100\nF 7 D\nF 42 -4\nF 41 2.5\nW 1 50 10 10.5\n");
  kread();
  EXPECT_DOUBLE_EQ(xval[2][1], 15.0);   // between file lines 1 and 2
  EXPECT_DOUBLE_EQ(xval[9][1], 50.0);   // file line 5
  EXPECT_DOUBLE_EQ(zval[3][2][3], 1.0 + 9.5 * 0.4);
  EXPECT_DOUBLE_EQ(Surfaces[3][3][2], 1.0 - 2.5);  // F 41 came last
  EXPECT_STREQ(mc_message, " Have read data file    ");
}

}  // namespace
