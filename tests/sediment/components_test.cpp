// The water-quality driver on a small channel set up as the program does:
// uniform fields, held boxes, the pass count, "timeo" rows and the guards.
#include "sediment/components.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "store/kread.h"
#include "store/model.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"

namespace {

// A channel 30 m long and 4 m wide, 6 x 4 x 4 cells, 1 m3/s at a 1 m outlet
// level, with two components (F 50 2) unless `extra` says otherwise.
class Quality : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    resetStore(4, 4, 4);
  }
  void TearDown() override {
    FreeArrays();
    NoComponents = 0;
    NoTerms = 0;
    BorderSourceNo = 0;
    TimePrintNo = 0;
    for (int &b : blockcorr) b = 0;
    TurbulenceModel = 0;
    InTempDir::TearDown();
  }

  void setUp(const std::string &extra) {
    writeFile("control",
              "T quality channel\n"
              "G 1 7 5 5 1\n"
              "G 3 0 25 50 75 100\n"
              "W 1 40.0 1.0 1.0\n"
              "W 2 2 1 7\n"
              "K 2 0 1\n"
              "S 1 0.0002 0.02\n"
              "F 50 2\n" +
                  extra);
    writeFile("koordina", channelNodes(7, 5));
    setUpCase();
    TimePrintNo = 0;
  }

  // Every element of comp[c], ghost layers included.
  static void fillComp(int c, double value) {
    for (int i = 0; i <= xnumber + 2; ++i)
      for (int j = 0; j <= ynumber + 2; ++j)
        for (int k = 0; k <= znumber + 2; ++k) comp[c][i][j][k] = value;
  }
  // Largest difference of an inner cell of comp[c] from value.
  static double innerDeviation(int c, double value) {
    double worst = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) {
          const double d = std::fabs(comp[c][i][j][k] - value);
          worst = d > worst || d != d ? d : worst;
        }
    return worst;
  }
  // A still channel: no face fluxes, the laminar viscosity only, so every
  // component only stores and reacts (a closed box of cells).
  static void stillWater() {
    FlagInitialized = 1;
    TurbulenceModel = 2;
    const long n = long(xnumber + 2) * (ynumber + 2) * (znumber + 2);
    for (double ***a : {flow1, flow2, flow3}) std::fill(&a[0][0][0], &a[0][0][0] + n, 0.0);
  }
  static void printAt(double time) {
    TimePrintNo = 1;
    TimePrint[0] = {};
    TimePrint[0].time = time;
  }
  static void item(char letter, int i, int j, int k, int size = 0) {
    TimePrintRecord &r = TimePrint[0];
    const int m = r.count++;
    r.letter[m] = letter;
    r.i[m] = i, r.j[m] = j, r.k[m] = k, r.size[m] = size;
  }
  // The rows of "timeo" as numbers.
  static std::vector<std::vector<double>> timeoRows() {
    std::vector<std::vector<double>> rows;
    std::istringstream in(readFile("timeo"));
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream row(line);
      std::vector<double> values;
      double v;
      while (row >> v) values.push_back(v);
      rows.push_back(values);
    }
    return rows;
  }
};

TEST_F(Quality, UniformFieldsStayUniformWithoutTerms) {
  struct Case {
    const char *what;
    const char *data;
    char solver;
    int blockCorrection;
    int passes;
  };
  const Case cases[] = {
      {"steady, point solver", "", 'Y', 0, 1},
      {"transient, point solver", "F 33 0.5 3\nK 1 4 1000\n", 'Y', 0, 4},
      {"steady, line solver and block correction", "", 'N', 1, 1},
      {"TimeStep 1e-8: steady passes", "F 33 1e-8 2\nK 1 3 1000\n", 'Y', 0, 3},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.what);
    setUp(t.data);
    lcray = t.solver;
    blockcorr[8] = blockcorr[9] = t.blockCorrection;
    fillComp(0, 0.7);  // the inflow ghost cells carry the same values
    fillComp(1, 0.3);
    double ***const before = f;
    EXPECT_EQ(Components(), t.passes);
    EXPECT_LT(innerDeviation(0, 0.7), 1e-12);
    EXPECT_LT(innerDeviation(1, 0.3), 1e-12);
    EXPECT_EQ(FlagInitialized, 1);
    EXPECT_EQ(f, before);
    EXPECT_EQ(Equation, 9);  // the last component solved
    EXPECT_NE(readFile("boogie").find("Started components\n"), std::string::npos);
    for (int &b : blockcorr) b = 0;
  }
}

TEST_F(Quality, SteadyBoxesGiveOnlyTheStartField) {
  setUp("G 17 1 1 2 5 2 5 0 1.0\n"    // inflow ghost cells: never solved
        "G 17 4 5 3 4 3 4 0 9.0\n"    // inner cells: a start value only
        "G 17 2 7 2 5 2 5 -1 50.0\n"  // switched off
        "G 17 1 1 2 5 2 5 1 0.25\n");
  EXPECT_EQ(Components(), 1);
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      EXPECT_EQ(comp[0][1][j][k], 1.0);
      EXPECT_EQ(comp[1][1][j][k], 0.25);
    }
  double largest = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) largest = std::fmax(largest, comp[0][i][j][k]);
  EXPECT_LT(largest, 9.0);  // the solver overwrote the box
  for (int i = 4; i <= 5; ++i)
    for (int j = 3; j <= 4; ++j)
      for (int k = 3; k <= 4; ++k) EXPECT_GT(comp[0][i][j][k], 0.0);
  EXPECT_GT(comp[0][2][3][3], 0.5);  // inflow carried in
}

TEST_F(Quality, TransientBoxesHoldOnceTheirTimeHasPassed) {
  setUp("F 33 1.0 2\nK 1 4 1000\n"
        "G 17 1 1 2 5 2 5 1 0.5\n"         // time 0: from the second step on
        "G 18 1 1 2 5 2 5 0 2.0 1.5\n"     // from the step starting at 2 s
        "G 18 1 1 2 3 2 3 0 7.0 10.0\n"    // after the run's end: never
        "G 17 1 1 2 5 2 5 -1 9.0\n");      // switched off
  printAt(0.0);
  item('q', 1, 3, 3, 0);
  item('q', 1, 3, 3, 1);
  item('q', 1, 2, 2, 0);
  EXPECT_EQ(Components(), 4);
  EXPECT_EQ(readFile("timeo"),
            "1.0000e+00 0.000000e+00 0.000000e+00 0.000000e+00 \n"
            "2.0000e+00 0.000000e+00 5.000000e-01 0.000000e+00 \n"
            "3.0000e+00 2.000000e+00 5.000000e-01 2.000000e+00 \n"
            "4.0000e+00 2.000000e+00 5.000000e-01 2.000000e+00 \n");
  EXPECT_DOUBLE_EQ(stime, 4.0);
}

// Each row holds the q items of its record, in order, with the field solved
// for the row's time: a constant source (type 1) gives c0 + 0.1 t, a decay
// (type 2 on itself, explicit, converged by the inner iterations) the implicit
// steps c0 / (1 + 0.1 dt)^n.
TEST_F(Quality, TimeoRowsHoldTheQItemsAtTheirTime) {
  setUp("F 33 1.0 30\nK 1 6 1000\nF 53 100 1000 1 2\n"
        "Q 1 0 0.1\n"
        "Q 2 1 1 -0.1\n");
  stillWater();
  fillComp(0, 1.0);
  fillComp(1, 2.0);
  printAt(3.0);
  item('u', 2, 2, 2);
  item('q', 3, 3, 3, 1);
  item('p', 2, 2, 2);
  item('q', 4, 2, 5, 0);
  item('c', 3, 3, 3, 1);
  item('q', 3, 3, 3, 2);  // names no component
  EXPECT_EQ(Components(), 6);
  const auto rows = timeoRows();
  ASSERT_EQ(rows.size(), 2u);  // passes 4 and 6; pass 2 lies before 3 s
  for (const auto &row : rows) {
    ASSERT_EQ(row.size(), 3u);
    const double t = row[0];
    EXPECT_NEAR(row[1], 2.0 / std::pow(1.1, t), 1e-6) << "t " << t;
    EXPECT_NEAR(row[2], 1.0 + 0.1 * t, 1e-6) << "t " << t;
  }
  EXPECT_EQ(rows[0][0], 4.0);
  EXPECT_EQ(rows[1][0], 6.0);
}

TEST_F(Quality, RecordWithoutQItemsGivesTimeOnlyRows) {
  setUp("F 33 1.0 1\nK 1 3 1000\n");
  printAt(0.0);
  item('u', 2, 2, 2);
  item('p', 3, 3, 3);
  Components();
  EXPECT_EQ(readFile("timeo"), "1.0000e+00 \n2.0000e+00 \n3.0000e+00 \n");
}

TEST_F(Quality, PassCountAndSteadyRuns) {
  struct Case {
    const char *what;
    const char *data;
    int passes;
    const char *lastStatus;
  };
  const Case cases[] = {
      {"steady: one pass", "K 1 7 1000\n", 1, "Loop0 0 0 1"},
      {"TimeStep 1e-8: iterGlobalMax steady passes", "F 33 1e-8 2\nK 1 7 1000\n", 7, "Loop0 6 1 1"},
      {"transient", "F 33 1e-7 1\nK 1 5 1000\n", 5, "Loop0 4 0 1"},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.what);
    setUp(t.data);
    printAt(0.0);
    item('q', 3, 3, 3, 0);
    EXPECT_EQ(Components(), t.passes);
    EXPECT_STREQ(mc_message, t.lastStatus);
    const bool transient = TimeStep > 1e-8;
    EXPECT_EQ(fileExists("timeo"), transient);  // only transient runs write it
    EXPECT_EQ(comp_old != nullptr, transient);
    EXPECT_DOUBLE_EQ(stime, transient ? t.passes * TimeStep : 0.0);
    std::filesystem::remove("timeo");
  }
}

// Partners and held components beyond what comp holds read 0 and are never
// written, also when NoComponents grows after the allocation.
TEST_F(Quality, ComponentsBeyondTheAllocationAreNeverReached) {
  setUp("");
  fillComp(0, 0.7);
  fillComp(1, 0.3);
  NoComponents = 5;  // comp still holds two
  const int types[] = {2, 3, 4, 5, 1012, 1003, 1004, 2002, 2003, 2004};
  NoTerms = 0;
  for (int type : types)
    for (int c = 0; c < 2; ++c) QTerms[NoTerms++] = QTermRecord{c, type, 2, 2, 1.0, 0.0};
  QTerms[NoTerms++] = QTermRecord{4, 1, 0, 0, 1.0, 0.0};  // a component comp does not hold
  BorderSourceNo = 3;
  BorderSource[0] = {1, xnumber + 2, 1, 2, 1, 2, 0, 5.0, 0.0};   // box beyond the arrays
  BorderSource[1] = {1, 2, 1, 2, 1, znumber + 9, 1, 5.0, 0.0};
  BorderSource[2] = {1, 2, 1, 2, 1, 2, 2, 5.0, 0.0};             // component 2 of 2
  EXPECT_EQ(Components(), 1);
  EXPECT_STREQ(mc_message, "Loop0 0 0 1");
  EXPECT_LT(innerDeviation(0, 0.7), 1e-12);
  EXPECT_LT(innerDeviation(1, 0.3), 1e-12);
  EXPECT_EQ(comp[0][1][1][1], 0.7);
  EXPECT_EQ(comp[1][1][1][1], 0.3);
}

// One coefficient set whatever equation ran before: the same field after a
// momentum equation with extra stress diffusion, after epsilon and after k.
TEST_F(Quality, CoefficientsDoNotDependOnThePreviousEquation) {
  setUp("G 17 1 1 2 5 2 5 0 1.0\n");
  Components();  // the flow fluxes are set once, at the first run
  std::vector<std::vector<double>> fields;
  struct Before { int equation; double stress; };
  for (const Before b : {Before{1, 5.0}, Before{6, 0.0}, Before{5, 0.0}, Before{8, 0.0}}) {
    for (int c = 0; c < 2; ++c) fillComp(c, 0.0);
    Equation = b.equation;
    StressDiff = b.stress;
    Components();
    std::vector<double> field;
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) field.push_back(comp[0][i][j][k]);
    fields.push_back(field);
  }
  StressDiff = 0.0;
  for (size_t n = 1; n < fields.size(); ++n) EXPECT_EQ(fields[n], fields[0]) << "case " << n;
  EXPECT_GT(fields[0][0], 0.0);
}

TEST_F(Quality, TimeoThatCannotBeCreatedEndsWithMinus3) {
  setUp("F 33 1.0 1\nK 1 2 1000\n");
  printAt(0.0);
  item('q', 3, 3, 3, 0);
  std::filesystem::create_directory("timeo");
  EXPECT_EXIT(Components(), exitsWith(kExitFile), "");
}

TEST_F(Quality, NoLogEndsWithMinus3) {
  setUp("");
  blockLog();
  EXPECT_EXIT(Components(), exitsWith(kExitFile), "");
}

TEST_F(Quality, TransientRunWithoutPreviousStepArraysEndsWithMinus3) {
  setUp("");  // steady at the allocation: no comp_old
  TimeStep = 1.0;
  EXPECT_EXIT(Components(), exitsWith(kExitFile), "");
  EXPECT_NE(readFile("boogie").find("Error: In components: have not allocated arrays\n"),
            std::string::npos);
}

}  // namespace
