#include "flow3d/flow_reports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

class FlowReports : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    resetStore(5, 4, 4, 1);
    ASSERT_EQ(qzalloc(), 0);
    FlagTSC = 0;
    FlagTemp = 0;
    TimePrintNo = 0;
    PrintIterTime = 1;
    DebugDumpNo = 0;
    OutBlockNo = 0;
  }
  void TearDown() override {
    FreeArrays();
    InTempDir::TearDown();
  }
  static void item(TimePrintRecord &r, char letter, int i, int j, int k, int size = 0) {
    const int m = r.count++;
    r.letter[m] = letter;
    r.i[m] = i, r.j[m] = j, r.k[m] = k, r.size[m] = size;
  }
};

TEST_F(FlowReports, FlagPrintRule) {
  struct Case { int iter; char debug; int boogie; int max; int expect; };
  const Case cases[] = {
      {1, 'N', 100, 500, 0},   {9, 'N', 100, 500, 0},   {10, 'N', 100, 500, 0},
      {11, 'N', 100, 500, 1},  {90, 'N', 100, 500, 0},  {95, 'N', 100, 500, 1},
      {110, 'N', 100, 500, 1}, {200, 'N', 100, 500, 0}, {333, 'N', 100, 333, 0},
      {333, 'D', 100, 500, 0}, {150, 'N', -50, 500, 0}, {150, 'N', 0, 500, 1},
  };
  for (const Case &c : cases) {
    Iter = c.iter, debugging = c.debug, PrintIterBoogie = c.boogie, iterGlobalMax = c.max;
    setFlagPrint();
    EXPECT_EQ(FlagPrint, c.expect) << "Iter " << c.iter;
  }
}

TEST_F(FlowReports, TimeoLineByLetter) {
  TimePrintNo = 1;
  TimePrint[0] = {};
  TimePrint[0].time = 1.0;
  item(TimePrint[0], 'u', 2, 2, 2);
  item(TimePrint[0], 'x', 2, 2, 2);  // unknown: no value, no separator
  item(TimePrint[0], 'p', 3, 2, 3);
  item(TimePrint[0], 'c', 2, 3, 2, 1);
  item(TimePrint[0], 't', 2, 2, 2);  // no temperature array: skipped
  item(TimePrint[0], 'u', 99, 2, 2); // outside the grid: skipped
  xvel[2][2][2] = 0.5;
  Pres[3][2][3] = 9810.0;
  conc[1][2][3][2] = 1e-4;
  emptyTimeo();
  stime = 0.5;  // before the first record: nothing
  Iter = 1;
  writeTimeoLine(true);
  EXPECT_EQ(readFile("timeo"), "");
  stime = 2.0;
  writeTimeoLine(true);
  EXPECT_EQ(readFile("timeo"), "2.0000e+00 5.000000e-01 9.810000e+03 1.000000e-04 \n");
  FlagTSC = 1;  // the transient sediment driver writes its own lines
  writeTimeoLine(true);
  EXPECT_EQ(readFile("timeo"), "2.0000e+00 5.000000e-01 9.810000e+03 1.000000e-04 \n");
}

TEST_F(FlowReports, TimeoRowsKeepTheirColumns) {
  // Two records with different items: the row at exactly the first time and
  // the rows after it hold the same items (those of the first record).
  TimePrintNo = 2;
  TimePrint[0] = {};
  TimePrint[0].time = 10.0;
  item(TimePrint[0], 'u', 2, 2, 2);
  TimePrint[1] = {};
  TimePrint[1].time = 20.0;
  item(TimePrint[1], 'p', 2, 2, 2);
  item(TimePrint[1], 'p', 3, 2, 2);
  xvel[2][2][2] = 0.5;
  Iter = 1;
  emptyTimeo();
  for (const double t : {10.0, 25.0}) {
    stime = t;
    writeTimeoLine(true);
  }
  EXPECT_EQ(readFile("timeo"), "1.0000e+01 5.000000e-01 \n2.5000e+01 5.000000e-01 \n");
  stime = 5.0;
  EXPECT_EQ(timeoRecord(), 1);  // none at or below: the last
}

// One record read by two drivers: the flow's rows skip the component items,
// the water-quality rows hold only them (components comp does not hold skipped).
TEST_F(FlowReports, TimeoItemsByDriver) {
  FreeArrays();
  NoComponents = 2;
  ASSERT_EQ(qzalloc(), 0);
  NoComponents = 3;  // raised after the allocation: comp still holds two
  TimePrintNo = 1;
  TimePrint[0] = {};
  TimePrint[0].time = 0.0;
  item(TimePrint[0], 'q', 2, 2, 2, 1);
  item(TimePrint[0], 'u', 2, 2, 2);
  item(TimePrint[0], 'q', 3, 2, 3, 0);
  item(TimePrint[0], 'q', 3, 2, 3, 2);
  item(TimePrint[0], 'q', 99, 2, 3, 0);
  comp[1][2][2][2] = 0.25;
  comp[0][3][2][3] = 4.0;
  xvel[2][2][2] = 0.5;
  stime = 1.0;
  Iter = 1;
  emptyTimeo();
  writeTimeoLine(true);
  appendTimeoLine(TimeoItems::components);
  EXPECT_EQ(readFile("timeo"), "1.0000e+00 5.000000e-01 \n1.0000e+00 2.500000e-01 4.000000e+00 \n");
  NoComponents = 0;
}

TEST_F(FlowReports, ForceLogOfABoxInStillWater) {
  // Hydrostatic pressure equal on both sides of a box: no net force.
  for (int i = 0; i < xnumber + 2; ++i)
    for (int j = 0; j < ynumber + 2; ++j) {
      m_vec_x[i][j][0] = 1.0;
      m_vec_y[i][j][1] = 1.0;
      for (int k = 0; k < znumber + 2; ++k) {
        Pres[i][j][k] = 1000.0 * (znumber - k);
        m_ar_x[i][j][k] = 2.0;
        m_ar_y[i][j][k] = 3.0;
      }
    }
  OutBlockNo = 1;
  OutBlock[1] = {0, 3, 3, 3, 3, 2, 2};
  Pres[2][3][2] += 10.0;  // upstream of the box: pushes it in +x by 10 Pa * 2 m2
  Iter = 1;
  writeForceLog();
  Iter = 2;
  OutBlock[1] = {0, 3, 4, 3, 5, 2, 3};  // reaches the last inner cells: guarded
  writeForceLog();
  const std::string log = readFile("forcelog");
  EXPECT_EQ(log.substr(0, log.find('\n') + 1), "Forces on block 1 : 20, 0 N in x and y direction\n");
}

TEST_F(FlowReports, DebugDumpLines) {
  DebugDumpNo = 1;
  DebugDump[1] = {4, 5, 2, 2};  // the last inner cross-section
  Equation = 4;
  sou[4] = 0;
  wap[5][2][2] = 2.0;
  std::remove("boogie");
  writeDebugDump();
  const std::string log = readFile("boogie");
  EXPECT_EQ(log.rfind("Debug dump for (5,2,2,4)\nf, ap, source = 0.000000e+00 2.000000e+00 "
                      "0.000000e+00\nfe, ae, flowe = ",
                      0),
            0u);
  EXPECT_NE(log.find("ft, at, flowt = "), std::string::npos);
}

}  // namespace
