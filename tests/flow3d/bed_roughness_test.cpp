// Bed and wall roughness of the first start-up, and the file "bedrough".
#include <cmath>
#include <string>

#include "flow3d/startup.h"
#include "tests/flow3d/startup_fixture.h"

namespace {

// The tests build the channel, put roughness input into XksWall, ManArray or a "bedrough" file,
// then call startup() and check the global Xks of the columns and XksWall. Input has to be in
// place before startup(), and a valid file record wins over the value its column would otherwise
// get. A repeated startup() in one test works on the globals the earlier call left.
class BedRoughness : public StartupTest {
 protected:
  // For m = 50 this gives (26 / 50)^6 = 0.0197706, the default expected below.
  static double strickler(double m) { return std::pow(26.0 / m, 6.0); }
};

TEST_F(BedRoughness, ColumnsTakeTheWallRoughnessOrTheStricklerValue) {
  channel();
  startup();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) EXPECT_NEAR(Xks[i][j], 0.0197706, 1e-7);
  EXPECT_NEAR(XksWall, 0.0197706, 1e-7);

  XksWall = 0.05;  // F 16 given at the next reading
  FlagInitialized = 0;
  startup();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) EXPECT_EQ(Xks[i][j], 0.05);
  EXPECT_EQ(XksWall, 0.05);
}

TEST_F(BedRoughness, CrossSectionManningValuesSurviveTheFirstSolverStart) {
  channel();
  for (int i = 1; i <= xnumber; ++i) ManArray[i] = 40.0 + 5.0 * i;  // W 5
  startup();                                                        // model set-up
  // XksWall already holds strickler(50) from the first call. Taken as a given wall roughness, it
  // would overwrite the columns: i = 3 would get 0.0198 instead of strickler(55) = 0.0112.
  startup();  // the first solver run: FlagInitialized is still 0
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      EXPECT_DOUBLE_EQ(Xks[i][j], strickler(40.0 + 5.0 * i)) << i;
  EXPECT_DOUBLE_EQ(XksWall, strickler(50.0)) << "walls take ManArray[0]";
  for (int i = 2; i <= xnumber; ++i) EXPECT_EQ(conc[0][i][3][2], 0.0);
}

TEST_F(BedRoughness, OnePointFileSetsItsColumn) {
  channel();
  writeFile("bedrough", "B 3 4 0.2\n");
  startup();
  EXPECT_EQ(Xks[3][4], 0.2);
  EXPECT_NEAR(Xks[3][3], 0.0197706, 1e-7);
  // The message is exactly 50 characters with its newline, so later log lines are not compared.
  EXPECT_EQ(log().substr(0, 50), "Have read 1 roughness points from file 'bedrough'\n");
}

TEST_F(BedRoughness, RecordsOutsideTheColumnsOrNotAboveZeroAreNotUsed) {
  channel();
  writeFile("bedrough",
            "Bed roughness of the reach\n"  // a B without indexes
            "B 1 5 0.1\n"                   // i outside 2..xnumber
            "B 3 4 0.2\n"
            "B 4 4 -0.3\n"
            "B 5 3 0\n"
            "B 2 2 5e-2\n");
  FlagPrint = 1;
  startup();
  EXPECT_EQ(Xks[3][4], 0.2);
  EXPECT_EQ(Xks[2][2], 0.05);
  EXPECT_NEAR(Xks[4][4], 0.0197706, 1e-7);
  EXPECT_NEAR(Xks[5][3], 0.0197706, 1e-7);
  // The count covers used records only, (3, 4) and (2, 2). The record with i = 1 is dropped
  // without a log line.
  EXPECT_EQ(log(),
            "Roughness -3.000000e-01 for i=4, j=4 in 'bedrough' not above 0, not used\n"
            "Roughness 0.000000e+00 for i=5, j=3 in 'bedrough' not above 0, not used\n"
            "Have read 2 roughness points from file 'bedrough'\n"
            "File 'innflow' not used      \n");
}

TEST_F(BedRoughness, ScanEndsWithItsBudget) {
  channel();
  // 20 * xnumber * ynumber + 1 = 601 characters of text before the record.
  writeFile("bedrough", std::string(601, '.') + "B 3 3 0.3\n");
  startup();
  EXPECT_NEAR(Xks[3][3], 0.0197706, 1e-7);
  // Now B is character 600, within the budget; before, it was character 602 and the column kept
  // its default.
  writeFile("bedrough", std::string(599, '.') + "B 3 3 0.3\n");
  FlagInitialized = 0;
  startup();
  EXPECT_EQ(Xks[3][3], 0.3);
}

}  // namespace
