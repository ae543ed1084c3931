#include "store/point_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "store/result_file.h"
#include "tests/store/store_case.h"

namespace {

// Grid of 4 by 4 nodes, 10 m by 5 m cells: node (i, j) at x = 10 (i-1),
// y = 5 (j-1), bed 0.1 i + 0.01 j, layers 2/3 m thick. Cell fields vary
// linearly with the indexes, so means over four cells are known.
class PointOutput : public StoreCase {
 protected:
  void SetUp() override {
    StoreCase::SetUp();
    build(4, 4, 4, 1);
    for (int i = 0; i <= xnumber + 2; ++i)
      for (int j = 0; j <= ynumber + 2; ++j)
        for (int k = 0; k <= znumber + 2; ++k) {
          xvel[i][j][k] = i + 10.0 * j + 100.0 * k;
          yvel[i][j][k] = -xvel[i][j][k];
          zvel[i][j][k] = 0.001 * k;
          kinen[i][j][k] = 0.01 * i;
          epsilon[i][j][k] = 0.001 * j;
          for (int l = 0; l <= lnumber; ++l) conc[l][i][j][k] = (l + 1) * 1e-3 * (i + j + k);
        }
  }

  std::string interres(int mode, const std::string &interpol) {
    FlagInterpolVal = mode;
    writeFile("interpol", interpol);
    std::remove("interres");
    sprintflow();
    EXPECT_STREQ(mc_message, "have written result file  ");
    EXPECT_EQ(gFlagWriteR, 0);
    EXPECT_FALSE(fileExists("result"));
    return readFile("interres");
  }
};

TEST_F(PointOutput, BedLevelFromTheNearestCell) {
  // At the centre of cell (3, 3) the four corners weigh alike: their mean.
  EXPECT_EQ(interres(1, "M 15 7.5\n"), "M 15.000000 7.500000 0.275000\n");
  // On a node the inverse distance gives that node's level.
  EXPECT_EQ(interres(1, "M 20 10\n"), "M 20.000000 10.000000 0.330000\n");
  // Off the grid the nearest inner cell still answers; beyond every
  // candidate of the search there is none.
  const std::string far = interres(1, "M -50 -50\nM 100000 0\n");
  EXPECT_EQ(far.substr(0, 26), "M -50.000000 -50.000000 0.");
  EXPECT_NE(far.find("\nM 100000.000000 0.000000 not inside geometry\n"), std::string::npos);
}

TEST_F(PointOutput, VelocityProfileFromTheFourCellsAroundTheNode) {
  // Node (3, 3): the cells (3,3), (4,3), (3,4), (4,4) at equal distance.
  EXPECT_EQ(interres(2, "M 20 10\n"),
            "M 20.000000 10.000000\n"
            "2.330000 538.500000 -538.500000 0.005000 0.035000 0.003500\n"
            "1.996667 438.500000 -438.500000 0.004000 0.035000 0.003500\n"
            "1.330000 338.500000 -338.500000 0.003000 0.035000 0.003500\n"
            "0.663333 238.500000 -238.500000 0.002000 0.035000 0.003500\n"
            "0.330000 138.500000 -138.500000 0.001000 0.035000 0.003500\n");
  // Nearest node on the edge (1, 1), on the line i = xnumber, or none at all.
  EXPECT_EQ(interres(2, "M -50 -50\nM 30 10\nM 100000 0\n"),
            "M -50.000000 -50.000000 not inside geometry\n"
            "M 30.000000 10.000000 not inside geometry\n"
            "M 100000.000000 0.000000 not inside geometry\n");
}

TEST_F(PointOutput, ConcentrationProfilesOfEverySize) {
  EXPECT_EQ(interres(3, "M 20 10\n"),
            "C 20.000000 10.000000, size = 0\n"
            "2.330000 1.200000e-02\n"
            "1.996667 1.100000e-02\n"
            "1.330000 1.000000e-02\n"
            "0.663333 9.000000e-03\n"
            "0.330000 8.000000e-03\n"
            "C 20.000000 10.000000, size = 1\n"
            "2.330000 2.400000e-02\n"
            "1.996667 2.200000e-02\n"
            "1.330000 2.000000e-02\n"
            "0.663333 1.800000e-02\n"
            "0.330000 1.600000e-02\n");
}

TEST_F(PointOutput, OtherModesWriteOnlyTheOutsideLine) {
  EXPECT_EQ(interres(4, "M 20 10\nM -50 -50\n"), "M -50.000000 -50.000000 not inside geometry\n");
  EXPECT_EQ(interres(-1, "M 20 10\nM -50 -50\n"), "");
}

TEST_F(PointOutput, InterpolIsFreeTextWithinLimits) {
  // Text between the points; an M without two numbers gives no point.
  EXPECT_EQ(interres(1, "points of the survey:\n  M 15 7.5 first\nM\t20\n10 M abc\n"),
            "M 15.000000 7.500000 0.275000\n"
            "M 20.000000 10.000000 0.330000\n");
  // At most 1000 points.
  std::string many;
  for (int n = 0; n < 1005; ++n) many += "M 15 7.5\n";
  interres(1, many);
  EXPECT_EQ(lines("interres").size(), 1000u);
  // At most 30000 characters are scanned (the numbers not counted).
  EXPECT_EQ(interres(1, std::string(29999, 'x') + "M 15 7.5\n"), "M 15.000000 7.500000 0.275000\n");
  EXPECT_EQ(interres(1, std::string(30000, 'x') + "M 15 7.5\n"), "");
}

TEST_F(PointOutput, InterresThatCannotBeCreatedEndsWithMinus3) {
  FlagInterpolVal = 1;
  writeFile("interpol", "M 15 7.5\n");
  ASSERT_EQ(mkdir("interres", 0700), 0);
  EXPECT_EXIT(sprintflow(), exitsWith(kExitFile), "");
}

}  // namespace
