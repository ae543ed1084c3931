/*
 * Checks how the grid is written to text files and read back. writespider() turns the global grid
 * and flow arrays into "xcyc" and "koosurf", ReadXCYC() loads these two into the arrays again, and
 * writekoor() writes "koordina.new", which must equal the "koordina" that readGridFiles() took in.
 * The functions share state through globals and through files with fixed names, so the order of
 * calls matters: makeGrid() first, then setFlow() where writespider() follows. Files and logs are
 * removed between steps when a later step must not see them.
 */
#include "store/grid_output.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "store/grid_input.h"
#include "store/kread.h"
#include "store/model.h"
#include "tests/store/store_case.h"
#include "tests/support/fixture.h"

namespace {

class GridOutput : public StoreCase {
 protected:
  void SetUp() override {
    StoreCase::SetUp();
    // FlagRoof 1 is the free surface, under which "koordina" records have five fields. gFlagWriteX
    // starts at 1 so that a 0 after writespider() can only come from that call.
    FlagRoof = 1;
    FlagXCYC = 0;
    gFlagWriteX = 1;
  }
  // A grid whose columns deepen with j: bed 1 + 0.1 i, depth 2 + 0.5 j,
  // levels evenly spaced; x = i + 0.5 j, y = 0.25 j.
  void makeGrid(int x, int y, int z) {
    // The loops below run over the sizes that build() sets, so it has to come first.
    build(x, y, z);
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) {
        xval[i][j] = i + 0.5 * j;
        yval[i][j] = 0.25 * j;
        const double depth = 2.0 + 0.5 * j;
        // Node (1,2) with four levels: bed 1.1, depth 3.0, so the levels are 1.1, 2.1, 3.1 and
        // 4.1. The division needs at least two levels.
        for (int k = 1; k <= znumber; ++k) zval[i][j][k] = 1.0 + 0.1 * i + (k - 1) * depth / (znumber - 1);
        // Level 0 repeats the bed level, the same rule that readGridFiles() and ReadXCYC() keep.
        zval[i][j][0] = zval[i][j][1];
      }
  }
  // Solver settings and the first cross-section's flow of the golden file.
  void setFlow() {
    iterGlobalMax = 40000;
    IterSurface = 50000;
    FlagWall = 0;
    const double r[] = {0, 0.8, 0.8, 0.8, 0.2, 0.5, 0.5};
    const int sw[] = {0, 1, 1, 1, 5, 1, 1};
    // The six entries are mostly unequal in relax and sweeps, and only entry 5 is set in sou and
    // corr, so a shifted column shows up in the golden text.
    for (int e = 1; e <= 6; ++e) {
      relax[e] = r[e];
      sweeps[e] = sw[e];
      blockcorr[e] = 0;
      sou[e] = e == 5;
      corr[e] = e == 5;
    }
    iblok1 = iblok2 = jblok1 = jblok2 = 0;
    conti = 'N';
    simple = 'Y';
    lcray = 'N';
    XksWall = 0.05;
    avvelocity[1] = 0.8;
    radius[1] = 2.5;
    ManArray[0] = 40.0;
    EddyMult = 1.0;
    for (int j = 1; j <= ynumber; ++j)
      for (int k = 1; k <= znumber; ++k) {
        // The velocity differs for each j and k, which makes the order of the profile lines
        // visible: 0.22 is j = 2, k = 2, and 0.32 is j = 3, k = 2.
        xvel[1][j][k] = 0.1 * j + 0.01 * k;
        yvel[1][j][k] = -0.02 * k;
      }
  }
};

// The exchange file: settings, the log-law inflow profile (k falling from
// tau/300 at the bed cell, epsilon falling upwards) and the three blocks.
TEST_F(GridOutput, XcycGoldenBytes) {
  makeGrid(4, 4, 4);
  setFlow();
  // The profile lines start at j = 2, k = 2 with k running fastest. Their k values stand as 5 : 4
  // : 3 over the three cells and do not depend on j. Epsilon in the bed cell does: it goes with
  // the inverse of the mean depth of nodes j-1 and j, here 2.75, 3.25 and 3.75, which gives
  // 0.00084801, 0.00071755 and 0.00062187. From k = 3 upwards it is the same for each j.
  writespider();
  const std::string expected =
      "   4   4   4\n"
      "  40000  50000\n"
      "  0  1\n"
      " 0.80  0.80  0.80  0.20  0.50  0.50 \n"
      "  1  1  1  5  1  1\n"
      "  0  0  0  0  0  0\n"
      "  0  0  0  0  1  0\n"
      "  0  0  0  0  1  0\n"
      "   0\n"
      "   2\n"
      "   0\n"
      "  0.0000 0.050000 0.050000 0.050000\n"
      " 0.2200   -0.0400   0.009638   0.00084801\n"
      " 0.2300   -0.0600   0.007710   0.00036182\n"
      " 0.2400   -0.0800   0.005783   0.00020352\n"
      " 0.3200   -0.0400   0.009638   0.00071755\n"
      " 0.3300   -0.0600   0.007710   0.00036182\n"
      " 0.3400   -0.0800   0.005783   0.00020352\n"
      " 0.4200   -0.0400   0.009638   0.00062187\n"
      " 0.4300   -0.0600   0.007710   0.00036182\n"
      " 0.4400   -0.0800   0.005783   0.00020352\n"
      "   1.5000   1.5000   1.5000   1.5000\n"
      "   2.0000   2.0000   2.0000   2.0000\n"
      "   2.5000   2.5000   2.5000   2.5000\n"
      "   3.0000   3.0000   3.0000   3.0000\n"
      "   2.5000   2.5000   2.5000   2.5000\n"
      "   3.0000   3.0000   3.0000   3.0000\n"
      "   3.5000   3.5000   3.5000   3.5000\n"
      "   4.0000   4.0000   4.0000   4.0000\n"
      "   3.5000   3.5000   3.5000   3.5000\n"
      "   4.0000   4.0000   4.0000   4.0000\n"
      "   4.5000   4.5000   4.5000   4.5000\n"
      "   5.0000   5.0000   5.0000   5.0000\n"
      "   4.5000   4.5000   4.5000   4.5000\n"
      "   5.0000   5.0000   5.0000   5.0000\n"
      "   5.5000   5.5000   5.5000   5.5000\n"
      "   6.0000   6.0000   6.0000   6.0000\n"
      "   0.2500   0.2500   0.2500   0.2500\n"
      "   0.5000   0.5000   0.5000   0.5000\n"
      "   0.7500   0.7500   0.7500   0.7500\n"
      "   1.0000   1.0000   1.0000   1.0000\n"
      "   0.2500   0.2500   0.2500   0.2500\n"
      "   0.5000   0.5000   0.5000   0.5000\n"
      "   0.7500   0.7500   0.7500   0.7500\n"
      "   1.0000   1.0000   1.0000   1.0000\n"
      "   0.2500   0.2500   0.2500   0.2500\n"
      "   0.5000   0.5000   0.5000   0.5000\n"
      "   0.7500   0.7500   0.7500   0.7500\n"
      "   1.0000   1.0000   1.0000   1.0000\n"
      "   0.2500   0.2500   0.2500   0.2500\n"
      "   0.5000   0.5000   0.5000   0.5000\n"
      "   0.7500   0.7500   0.7500   0.7500\n"
      "   1.0000   1.0000   1.0000   1.0000\n"
      "  1.10000  1.93333  2.76667  3.60000\n"
      "  1.10000  2.10000  3.10000  4.10000\n"
      "  1.10000  2.26667  3.43333  4.60000\n"
      "  1.10000  2.43333  3.76667  5.10000\n"
      "  1.20000  2.03333  2.86667  3.70000\n"
      "  1.20000  2.20000  3.20000  4.20000\n"
      "  1.20000  2.36667  3.53333  4.70000\n"
      "  1.20000  2.53333  3.86667  5.20000\n"
      "  1.30000  2.13333  2.96667  3.80000\n"
      "  1.30000  2.30000  3.30000  4.30000\n"
      "  1.30000  2.46667  3.63333  4.80000\n"
      "  1.30000  2.63333  3.96667  5.30000\n"
      "  1.40000  2.23333  3.06667  3.90000\n"
      "  1.40000  2.40000  3.40000  4.40000\n"
      "  1.40000  2.56667  3.73333  4.90000\n"
      "  1.40000  2.73333  4.06667  5.40000\n";
  EXPECT_EQ(readFile("xcyc"), expected);
  // One line per node with j running fastest: i, j, x, y, then the bed and the top level. The
  // levels between are not in this file, so they can come back only from "xcyc" or by re-spacing.
  EXPECT_EQ(readFile("koosurf"),
            "1 1 1.500000 0.250000 1.100000 3.600000\n"
            "1 2 2.000000 0.500000 1.100000 4.100000\n"
            "1 3 2.500000 0.750000 1.100000 4.600000\n"
            "1 4 3.000000 1.000000 1.100000 5.100000\n"
            "2 1 2.500000 0.250000 1.200000 3.700000\n"
            "2 2 3.000000 0.500000 1.200000 4.200000\n"
            "2 3 3.500000 0.750000 1.200000 4.700000\n"
            "2 4 4.000000 1.000000 1.200000 5.200000\n"
            "3 1 3.500000 0.250000 1.300000 3.800000\n"
            "3 2 4.000000 0.500000 1.300000 4.300000\n"
            "3 3 4.500000 0.750000 1.300000 4.800000\n"
            "3 4 5.000000 1.000000 1.300000 5.300000\n"
            "4 1 4.500000 0.250000 1.400000 3.900000\n"
            "4 2 5.000000 0.500000 1.400000 4.400000\n"
            "4 3 5.500000 0.750000 1.400000 4.900000\n"
            "4 4 6.000000 1.000000 1.400000 5.400000\n");
  EXPECT_STREQ(mc_message, " Have written griddata ");
  EXPECT_STREQ(mc_program, " In writespider             ");
  EXPECT_EQ(gFlagWriteX, 0);
}

// A zero radius or a dry column leaves the profile undefined: it is written as 0.
TEST_F(GridOutput, UndefinedProfileValuesAreZero) {
  makeGrid(4, 4, 4);
  setFlow();
  radius[1] = 0.0;
  writespider();
  // The velocities are still written; only k and epsilon turn to 0. The leading line break in the
  // search text ties the match to the start of a line.
  EXPECT_NE(readFile("xcyc").find("\n 0.2200   -0.0400   0.000000   0.00000000\n"), std::string::npos);
  // The radius is put back so that the second write meets the dry column alone; otherwise the zero
  // radius would still explain the zeros.
  radius[1] = 2.5;
  for (int j = 1; j <= 4; ++j)
    for (int k = 1; k <= 4; ++k) zval[1][j][k] = 1.0;
  writespider();
  EXPECT_NE(readFile("xcyc").find("\n 0.2200   -0.0400   0.000000   0.00000000\n"), std::string::npos);
}

// Each column of a block: line breaks after k = 8, 16, 24 and at its end, so
// a column of 8 levels ends on an empty line and one of 30 takes four lines.
TEST_F(GridOutput, BlockLinesOfLongColumns) {
  // 8 levels end exactly on a line break, while 30 need three full lines and a rest of six.
  for (int z : {8, 30}) {
    makeGrid(4, 4, z);
    setFlow();
    writespider();
    const std::string text = readFile("xcyc");
    // Node (1,1) has x = 1.5, so the first match is the start of the x block.
    const size_t xBlock = text.find("   1.5000");
    ASSERT_NE(xBlock, std::string::npos);
    std::string eight, six;
    for (int k = 1; k <= 8; ++k) eight += "   1.5000";
    for (int k = 1; k <= 6; ++k) six += "   1.5000";
    // Each number is 9 characters wide, so a full line has 72 plus its break. 8 levels give 72 +
    // 2, the break after k = 8 and the one that ends the column. 30 levels give 3 * 73 + 55, the
    // last line being 6 * 9 + 1.
    if (z == 8)
      EXPECT_EQ(text.substr(xBlock, 72 + 2), eight + "\n\n");
    else
      EXPECT_EQ(text.substr(xBlock, 3 * 73 + 55), eight + "\n" + eight + "\n" + eight + "\n" + six + "\n");
  }
}

// writespider then ReadXCYC gives back the grid; the line positions per level
// are those of the columns.
TEST_F(GridOutput, ExchangeFilesReproduceTheGrid) {
  for (int z : {8, 5}) {
    makeGrid(5, 4, z);
    setFlow();
    writespider();
    // Sized for the larger run: i to 5, j to 4 and k from 0 to 8, with index 0 of i and j unused.
    double saved[6][5][9];
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 4; ++j)
        for (int k = 0; k <= z; ++k) saved[i][j][k] = zval[i][j][k];
    // The whole grid with its border lines is overwritten with -1, a value no node has, so a
    // position or level that the reading leaves out fails the checks below.
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 5; ++j) {
        xval[i][j] = yval[i][j] = -1.0;
        for (int k = 0; k <= z + 1; ++k) zval[i][j][k] = Xc[i][j][k] = Yc[i][j][k] = -1.0;
      }
    ReadXCYC();
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 4; ++j) {
        // Multiples of 0.25 survive the decimals of both files without loss, hence the tight
        // tolerance. The levels have five decimals in "xcyc", so they may be off by half of the
        // last digit, 5e-6.
        EXPECT_NEAR(xval[i][j], i + 0.5 * j, 1e-12);
        EXPECT_NEAR(yval[i][j], 0.25 * j, 1e-12);
        for (int k = 0; k <= z; ++k) EXPECT_NEAR(zval[i][j][k], saved[i][j][k], 5e-6) << z << i << j << k;
        for (int k = 1; k <= z; ++k) {
          EXPECT_EQ(Xc[i][j][k], xval[i][j]);
          EXPECT_EQ(Yc[i][j][k], yval[i][j]);
        }
      }
    EXPECT_EQ(readFile("boogie"), "Have used file 'koosurf'\nReading data from xcyc\n");
    EXPECT_STREQ(mc_message, "have read xcyc/koosurf ");
    // The log of the first size must not stand in front of the lines expected for the second.
    std::remove("boogie");
  }
}

// One exchange file alone: "xcyc" sets the bed level from its bed node;
// "koosurf" re-spaces the columns between its bed and surface.
TEST_F(GridOutput, OneExchangeFileAlone) {
  makeGrid(4, 4, 5);
  setFlow();
  writespider();
  // "koosurf" is only renamed, because the second half of the test needs it again without "xcyc".
  std::rename("koosurf", "koosurf.keep");
  // A wrong bed level as a marker: "xcyc" holds levels 1 to znumber, and level 0 has to be set
  // from level 1, which is 1 + 0.1 * 2 = 1.2 here.
  zval[2][3][0] = -5.0;
  ReadXCYC();
  EXPECT_DOUBLE_EQ(zval[2][3][0], 1.2);
  EXPECT_EQ(readFile("boogie"), "Have not used file 'koosurf'\nReading data from xcyc\n");

  std::rename("koosurf.keep", "koosurf");
  std::remove("xcyc");
  std::remove("boogie");
  // Uneven spacing, unlike the even columns of makeGrid(), so the re-spaced levels differ from the
  // ones already in the arrays.
  const double z4[] = {0, 0.0, 20.0, 50.0, 80.0, 100.0};
  for (int k = 0; k <= 5; ++k) zdistrib[k] = z4[k];
  Xc[2][3][4] = 0.0;
  ReadXCYC();
  // zb = 1.2, H = 3.5: level k = zb + (k-1) H/(znumber-1) zdistrib[k]/100.
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(zval[2][3][k], 1.2 + (k - 1) * 3.5 / 4.0 * z4[k] / 100.0, 1e-12);
  EXPECT_EQ(Xc[2][3][4], xval[2][3]);
  EXPECT_EQ(readFile("boogie"), "Have used file 'koosurf'\ncannot open file 'xcyc' \n");
  // The message is the same when one of the two files is absent; only the log tells them apart.
  EXPECT_STREQ(mc_message, "have read xcyc/koosurf ");
}

// Exchange files of another grid are refused with a log line and change nothing.
TEST_F(GridOutput, ExchangeFilesOfOtherSizesAreRefused) {
  makeGrid(5, 4, 5);
  setFlow();
  writespider();
  // The files keep the sizes 5 4 5 while the arrays now have 4 4 5, so the one mismatch in i is
  // enough to refuse both.
  makeGrid(4, 4, 5);
  // Markers at the bed and inside the column. "koosurf" would change level 3 and "xcyc" both, so
  // either file being used shows up.
  zval[2][2][0] = zval[2][2][3] = -9.0;
  ReadXCYC();
  EXPECT_EQ(zval[2][2][0], -9.0);
  EXPECT_EQ(zval[2][2][3], -9.0);
  EXPECT_EQ(readFile("boogie"),
            "File 'koosurf' does not fit the grid (last node 5 4, grid 4 4): not used\n"
            "File 'xcyc' does not fit the grid (sizes 5 4 5, grid 4 4 5): not used\n");

  // A smaller koosurf is refused too.
  writeFile("koosurf", "1 1 0 0 0 0\n3 4 0 0 0 0\n");
  std::remove("boogie");
  ReadXCYC();
  EXPECT_EQ(zval[2][2][0], -9.0);
  // Only the start of the log is compared, since the line on the old "xcyc" follows. The fit is
  // judged by the last node, 3 4.
  EXPECT_EQ(readFile("boogie").substr(0, 70),
            "File 'koosurf' does not fit the grid (last node 3 4, grid 4 4): not us");
}

// A short "xcyc" leaves what it does not supply.
TEST_F(GridOutput, ShortXcycKeepsTheRest) {
  makeGrid(4, 4, 4);
  setFlow();
  writespider();
  std::remove("koosurf");
  std::string text = readFile("xcyc");
  // The first z value is 1.10000 with five decimals; the x and y blocks have four, so the cut
  // falls exactly where the z block begins.
  writeFile("xcyc", text.substr(0, text.find("  1.10000")));  // no z block
  zval[3][3][2] = -4.0;
  ReadXCYC();
  EXPECT_EQ(zval[3][3][2], -4.0);
  EXPECT_EQ(zval[3][3][0], zval[3][3][1]);
}

TEST_F(GridOutput, SpiderReportsFilesItCannotCreate) {
  makeGrid(4, 4, 4);
  setFlow();
  // A directory of the same name makes the creation of the file fail.
  mkdir("koosurf", 0755);
  writespider();
  EXPECT_STREQ(mc_message, " cannot open file koosurf");
  EXPECT_EQ(gFlagWriteX, 0);
  // "koosurf" is opened first, and its failure ends writespider() before "xcyc" is made. The write
  // request is cleared all the same.
  EXPECT_FALSE(fileExists("xcyc"));

  rmdir("koosurf");
  mkdir("xcyc", 0755);
  // A failure on "xcyc" ends the program instead of returning with a message. EXPECT_EXIT runs the
  // call in a child process, so the test itself goes on.
  EXPECT_EXIT(writespider(), exitsWith(-3), "");
}

// "koordina.new": five fields under a free surface, six under a roof;
// "koosurf" only with the transient free surface (FlagTFS 1).
TEST_F(GridOutput, KoordinaNewGoldenBytes) {
  makeGrid(4, 4, 4);
  writekoor();
  const std::string text = readFile("koordina.new");
  // A record of five fields takes 31 characters with its line break, so 62 covers two records;
  // with the top level as sixth field it takes 40.
  EXPECT_EQ(text.substr(0, 62), "1 1 1.500000 0.250000 1.100000\n1 2 2.000000 0.500000 1.100000\n");
  EXPECT_EQ(text.substr(text.size() - 31), "4 4 6.000000 1.000000 1.400000\n");
  EXPECT_FALSE(fileExists("koosurf"));

  FlagRoof = 0;
  FlagTFS = 2;
  writekoor();
  EXPECT_EQ(readFile("koordina.new").substr(0, 40), "1 1 1.500000 0.250000 1.100000 3.600000\n");
  EXPECT_FALSE(fileExists("koosurf"));

  FlagTFS = 1;
  writekoor();
  EXPECT_EQ(readFile("koosurf").substr(0, 40), "1 1 1.500000 0.250000 1.100000 3.600000\n");
}

TEST_F(GridOutput, KoorReportsFilesItCannotCreate) {
  makeGrid(4, 4, 4);
  mkdir("koordina.new", 0755);
  writekoor();
  EXPECT_STREQ(mc_message, "cannot open file 'koordina.new' ");
  rmdir("koordina.new");
  FlagTFS = 1;
  mkdir("koosurf", 0755);
  writekoor();
  EXPECT_STREQ(mc_message, "cannot open file 'koosurf' ");
  // "koordina.new" is written before "koosurf" is tried, so it remains after the second failure.
  // Neither failure ends the program.
  EXPECT_TRUE(fileExists("koordina.new"));
}

// The grid stage then writekoor: "koordina.new" is the "koordina" it read.
TEST_F(GridOutput, KoordinaNewReproducesKoordina) {
  for (int roof : {1, 0}) {
    makeGrid(6, 4, 5);
    FlagRoof = roof;
    // The level lies above all beds (the highest is about 0.09), so the running top of the free
    // surface never moves.
    level = 10.0;
    // 0, 25, 50, 75 and 100 percent: level 1 falls on the bed and level 5 on the roof, the two
    // levels that writekoor() writes back.
    for (int k = 1; k <= 5; ++k) zdistrib[k] = 25.0 * (k - 1);
    DistribNo = 0;
    FlagDoubleI = FlagDoubleJ = 0;
    NonErodibleSource = 0;
    std::string text;
    char line[120];
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 4; ++j) {
        // The factors have six decimals, as many as %lf prints, so the text holds the bed without
        // rounding and can be compared byte for byte.
        const double zb = 0.123456 * i - 0.654321 * j;
        if (roof == 1)
          std::snprintf(line, sizeof line, "%d %d %lf %lf %lf\n", i, j, 1.5 * i, -0.75 * j, zb);
        else
          std::snprintf(line, sizeof line, "%d %d %lf %lf %lf %lf\n", i, j, 1.5 * i, -0.75 * j, zb,
                        zb + 3.25);
        text += line;
      }
    writeFile("koordina", text);
    readGridFiles();
    writekoor();
    EXPECT_EQ(readFile("koordina.new"), text);
  }
}

}  // namespace
