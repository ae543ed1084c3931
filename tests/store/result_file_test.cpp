#include "store/result_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/store/store_case.h"

namespace {

// The value a field holds after a "%14.8e" round trip.
double printed(double v) { return printedAs("%14.8e", v); }

class ResultFile : public StoreCase {
 protected:
  void SetUp() override {
    StoreCase::SetUp();
    build(4, 4, 4);
    Iter = 1234;
    for (int e = 1; e <= 6; ++e) MaxResidual[e] = 0.5 / e;
    XksWall = 0.05;
    Schmidt = 0.7;
    FlagTFS = 0;
    FlagTSC = 0;
  }

  // Nine distinct values per cell, with signs and magnitudes that use every
  // printed digit; k and epsilon positive.
  static double cellValue(int field, int i, int j, int k) {
    const double base = 1.0 + 0.1234567891 * i + 0.0123456789 * j + 0.00123456789 * k;
    const double scale = std::pow(10.0, field - 4);
    const bool positive = field == 3 || field == 4 || (i + j + k + field) % 2 == 0;
    return (positive ? 1.0 : -1.0) * (field + 1) * base * scale;
  }

  static double ***const *fields() {
    static double ***set[9];
    double ***now[9] = {xvel, yvel, zvel, kinen, epsilon, flow1, flow2, flow3, Pres};
    for (int m = 0; m < 9; ++m) set[m] = now[m];
    return set;
  }

  void fillFields() {
    double ***const *fs = fields();
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 1; j <= ynumber + 1; ++j)
        for (int k = 1; k <= znumber + 1; ++k)
          for (int m = 0; m < 9; ++m) fs[m][i][j][k] = cellValue(m, i, j, k);
  }

  void clearFields() {
    double ***const *fs = fields();
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) {
          for (int m = 0; m < 9; ++m) fs[m][i][j][k] = 0.0;
          diff[i][j][k] = 0.0;
        }
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) bedshear[i][j] = -2.0;
  }
};

TEST_F(ResultFile, WritesHeaderAndOneRecordPerCell) {
  fillFields();
  kinen[1][1][1] = 1e-35;     // below 1e-30: written as 0.0
  epsilon[1][1][1] = -1e-3;   // negative: written as 0.0 as well
  sprintflow();
  EXPECT_STREQ(mc_message, "have written result file  ");
  EXPECT_EQ(gFlagWriteR, 0);
  EXPECT_FALSE(fileExists("koosurf"));

  const std::vector<std::string> l = lines("result");
  ASSERT_EQ(l.size(), 5u + 5 * 5 * 5);
  EXPECT_EQ(l[0], "Results from TORVU - flow, iter = 1234");
  EXPECT_EQ(l[1], "Residuals: 0.500000 0.250000 0.166667 0.125000 0.100000 0.083333");
  EXPECT_EQ(l[2], "Roughness : 0.050000");
  EXPECT_EQ(l[3], "C 4 4 4");
  EXPECT_EQ(l[4], " i  j  k    u    v    w    k   e   f1   f2   f3   p");
  EXPECT_EQ(l[5],
            "D  1  1  1 -1.13703704e-04 2.27407407e-03 -3.41111111e-02"
            " 0.00000000e+00 0.00000000e+00 6.82222222e+01"
            " -7.95925925e+02 9.09629629e+03 -1.02333333e+05");
  // k innermost, then j, then i.
  EXPECT_EQ(l[6].substr(0, 10), "D  1  1  2");
  EXPECT_EQ(l[10].substr(0, 10), "D  1  2  1");
  EXPECT_EQ(l.back().substr(0, 10), "D  5  5  5");
  // Outside the records the file holds none of the key letters.
  for (int n = 0; n < 5; ++n) EXPECT_EQ(l[n].find_first_of("ABCDES"), n == 3 ? 0u : std::string::npos);
}

// The records are formatted without printf: they must still be the bytes of
// "D %2d %2d %2d" and nine " %14.8e", for halfway cases, the extremes, three-
// digit exponents, signed zeros and values that are not numbers.
TEST_F(ResultFile, RecordsAreThePrintfBytes) {
  const double hard[] = {0.0, -0.0, 1.0, -1.0, 1.000000005, 1.5e-9, 0.125, 2.5e-9 * 0.5,
                         1.0000000050000001, 9.999999995, 9.9999999949999, 99999999.95,
                         1e-300, -4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                         1e100, -1e-100, 123456789.0, 3.0 / 7.0, std::nan(""), -std::nan(""),
                         HUGE_VAL, -HUGE_VAL, 0.000123456785, 5e-5};
  const int n = static_cast<int>(sizeof hard / sizeof hard[0]);
  double ***const *fs = fields();
  int at = 0;
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k)
        for (int m = 0; m < 9; ++m, ++at) {
          // A spread of ordinary values between the table's.
          const double v = at % 3 == 0 ? hard[(at / 3) % n] : cellValue(m, i, j, k) / (at + 1);
          fs[m][i][j][k] = (m == 3 || m == 4) ? std::fabs(v) : v;
        }
  sprintflow();
  const std::vector<std::string> l = lines("result");
  ASSERT_EQ(l.size(), 5u + 5 * 5 * 5);
  size_t line = 5;
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k, ++line) {
        char want[512];
        int len = std::snprintf(want, sizeof want, "D %2d %2d %2d", i, j, k);
        for (int m = 0; m < 9; ++m) {
          double v = fs[m][i][j][k];
          if ((m == 3 || m == 4) && v < 1e-30) v = 0.0;
          len += std::snprintf(want + len, sizeof want - len, " %14.8e", v);
        }
        ASSERT_EQ(l[line], want) << "cell " << i << " " << j << " " << k;
      }
}

TEST_F(ResultFile, RoundTripRestoresThePrintedField) {
  fillFields();
  kinen[2][3][4] = 1e-35;    // written as 0.0
  epsilon[2][3][4] = 4e-31;
  kinen[3][2][2] = 5e-25;    // written, but read back as 0.0 (below 1e-20)
  epsilon[4][4][3] = 2e-21;
  sprintflow();

  double ***const *fs = fields();
  std::vector<double> expect;
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k)
        for (int m = 0; m < 9; ++m) {
          double v = printed(fs[m][i][j][k]);
          if ((m == 3 || m == 4) && v < 1e-20) v = 0.0;
          expect.push_back(v);
        }

  clearFields();
  readres();
  size_t n = 0;
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) {
        for (int m = 0; m < 9; ++m, ++n)
          ASSERT_EQ(fs[m][i][j][k], expect[n]) << "field " << m << " cell " << i << j << k;
        const double ke = kinen[i][j][k], ep = epsilon[i][j][k];
        EXPECT_DOUBLE_EQ(diff[i][j][k], 0.09 * ke * ke / (ep * Schmidt + 1e-20));
      }
  EXPECT_EQ(kinen[2][3][4], 0.0);
  EXPECT_EQ(epsilon[2][3][4], 0.0);
  EXPECT_EQ(kinen[3][2][2], 0.0);
  EXPECT_EQ(epsilon[4][4][3], 0.0);
  EXPECT_EQ(diff[3][2][2], 0.0);
  // The bed shear of the inner columns j = 2..ynumber follows from k of the bed cell.
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      const double want = (j >= 2 && j <= ynumber) ? 300.0 * kinen[i][j][2] : -2.0;
      EXPECT_EQ(bedshear[i][j], want) << i << " " << j;
    }
  EXPECT_EQ(FlagInitialized, 1);
  EXPECT_EQ(gFlagRead, 0);
  EXPECT_STREQ(mc_program, " Readres-reading results ");
  EXPECT_STREQ(mc_message, " Have finished reading 'result'");
  EXPECT_EQ(readFile("boogie"), " In readres \n\nHave read result file\n");
}

// A computation that goes on from a read result file starts from exactly the
// state it wrote: writing again gives the same bytes.
TEST_F(ResultFile, ReadStateWritesTheSameFile) {
  fillFields();
  sprintflow();
  const std::string first = readFile("result");
  clearFields();
  readres();
  std::remove("result");
  sprintflow();
  EXPECT_EQ(readFile("result"), first);
}

TEST_F(ResultFile, CrLfFileIsReadWholeAndATabEndsTheScan) {
  fillFields();
  sprintflow();
  std::string text = readFile("result"), crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  writeFile("result", crlf);
  const double last = printed(Pres[5][5][5]);
  clearFields();
  readres();
  EXPECT_EQ(Pres[5][5][5], last);
  EXPECT_EQ(xvel[1][1][1], printed(cellValue(0, 1, 1, 1)));

  // A tab between two records ends the reading there.
  const size_t at = text.find("D  3  1  1");
  ASSERT_NE(at, std::string::npos);
  text.insert(at, "\t");
  writeFile("result", text);
  clearFields();
  readres();
  EXPECT_EQ(xvel[2][5][5], printed(cellValue(0, 2, 5, 5)));
  EXPECT_EQ(xvel[3][1][1], 0.0);
  EXPECT_EQ(Pres[5][5][5], 0.0);
  EXPECT_EQ(FlagInitialized, 1);
}

TEST_F(ResultFile, RecordLayoutsAndRanges) {
  clearFields();
  writeFile("result",
            "no size record here\n"
            "A 2 2 2 1 2 3 4 5 6\n"                  // u v w p k eps
            "B 3 2 2 1 2 3 4 5 6 7 8\n"              // u v w k eps f1 f2 f3
            "E 2 3 2 1 2 3 1e-25 2e-25 6 7 8 9\n"    // as D, tiny k kept
            "D 2 3 3 1 2 3 1e-25 2e-25 6 7 8 9\n"    // tiny k and eps become 0
            "D 9 9 9 1 2 3 4 5 6 7 8 9\n"            // outside the grid: skipped
            "D 0 2 2 1 2 3 4 5 6 7 8 9\n"
            "D x\n"                                  // no indexes: skipped
            "S 2 1 7.5\n"                            // kept: j = 1 is not derived
            "S 1 1 9.5\n"                            // i = 1 is not accepted
            "S 3 2 4.5\n");                          // replaced by 300 k of the bed cell
  readres();
  EXPECT_EQ(xvel[2][2][2], 1.0);
  EXPECT_EQ(Pres[2][2][2], 4.0);
  EXPECT_EQ(kinen[2][2][2], 5.0);
  EXPECT_EQ(epsilon[2][2][2], 6.0);
  EXPECT_EQ(flow1[2][2][2], 0.0);
  EXPECT_DOUBLE_EQ(diff[2][2][2], 0.09 * 25.0 / (6.0 * 0.7 + 1e-20));
  EXPECT_EQ(kinen[3][2][2], 4.0);
  EXPECT_EQ(flow3[3][2][2], 8.0);
  EXPECT_EQ(Pres[3][2][2], 0.0);
  EXPECT_EQ(kinen[2][3][2], 1e-25);
  EXPECT_EQ(epsilon[2][3][2], 2e-25);
  EXPECT_EQ(Pres[2][3][2], 9.0);
  EXPECT_EQ(kinen[2][3][3], 0.0);
  EXPECT_EQ(epsilon[2][3][3], 0.0);
  EXPECT_EQ(Pres[2][3][3], 9.0);
  EXPECT_EQ(xvel[0][2][2], 0.0);
  EXPECT_EQ(bedshear[2][1], 7.5);
  EXPECT_EQ(bedshear[1][1], -2.0);
  EXPECT_EQ(bedshear[3][2], 300.0 * 4.0);
  EXPECT_EQ(FlagInitialized, 1);
}

TEST_F(ResultFile, AnotherGridSizeEndsWithMinus7) {
  const char *files[] = {"C 5 4 4\nD 1 1 1 1 2 3 4 5 6 7 8 9\n", "C 4 4\n", "C\n"};
  for (const char *text : files) {
    writeFile("result", text);
    std::remove("boogie");
    EXPECT_EXIT(readres(), exitsWith(kExitResultSize), "") << text;
    EXPECT_EQ(readFile("boogie"), " In readres \n\n Error in reading result file") << text;
  }
}

TEST_F(ResultFile, MissingResultEndsWithMinus3) {
  EXPECT_EXIT(readres(), exitsWith(kExitFile), "");
  EXPECT_EQ(readFile("boogie"), " cannot open file 'result' ");
}

TEST_F(ResultFile, TransientModesWriteKoosurfAndSpillmidFirst) {
  build(4, 5, 4);
  FlagTFS = 1;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) zval[i][j][znumber] = 3.0 + 0.1 * i + 0.01 * j;
  sprintflow();
  const std::vector<std::string> s = lines("koosurf");
  ASSERT_EQ(s.size(), 20u);
  EXPECT_EQ(s[0], "1 1 0.000000 0.000000 0.110000 3.110000");
  EXPECT_EQ(s[1], "1 2 0.000000 5.000000 0.120000 3.120000");
  EXPECT_EQ(s[19], "4 5 30.000000 20.000000 0.450000 3.450000");
  // x of line j = 2, 0.78 z(j=2) + 0.22 z(j=1) at the surface, z(j=6) at the surface.
  EXPECT_EQ(readFile("spillmid"),
            "0.000000 3.117800 3.160000\n"
            "10.000000 3.217800 3.260000\n"
            "20.000000 3.317800 3.360000\n"
            "30.000000 3.417800 3.460000\n");
  EXPECT_TRUE(fileExists("result"));
  EXPECT_EQ(gFlagWriteR, 0);

  // A grid four lines wide has no line j = 6: the last line stands in.
  build(4, 4, 4);
  FlagTSC = 1;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) zval[i][j][znumber] = 3.0 + 0.1 * i + 0.01 * j;
  sprintflow();
  EXPECT_EQ(lines("spillmid")[0], "0.000000 3.117800 3.140000");
}

TEST_F(ResultFile, TransientFileThatCannotBeCreatedIsReported) {
  FlagTFS = 1;
  for (const char *blocked : {"koosurf", "spillmid"}) {
    std::remove("koosurf");
    std::remove("spillmid");
    ASSERT_EQ(mkdir(blocked, 0700), 0);
    gFlagWriteR = 1;
    sprintflow();
    EXPECT_EQ(std::string(mc_message), std::string("cannot open file '") + blocked + "' ");
    EXPECT_EQ(gFlagWriteR, 0);
    EXPECT_FALSE(fileExists("result"));
    rmdir(blocked);
  }
}

TEST_F(ResultFile, ResultThatCannotBeCreatedEndsWithMinus3) {
  ASSERT_EQ(mkdir("result", 0700), 0);
  EXPECT_EXIT(sprintflow(), exitsWith(kExitFile), "");
}

TEST_F(ResultFile, MissingInterpolIsReported) {
  FlagInterpolVal = 2;
  sprintflow();
  EXPECT_STREQ(mc_message, "have not used 'interpol' file ");
  EXPECT_EQ(gFlagWriteR, 0);
  EXPECT_FALSE(fileExists("interres"));
  EXPECT_FALSE(fileExists("result"));
}

}  // namespace
