#include "store/time_series.h"

#include <gtest/gtest.h>

#include <string>

#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

// Grid 4 x 4 x 4 with 3 sizes and 2 water-quality components.
class TimeSeries : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    xnumber = ynumber = znumber = 4;
    lnumber = 3;
    NoComponents = 2;
    FlagTSC = 0;
    // 99 is a mark: a count of 0 after the call proves that ReadTimes reset it, and did not merely
    // leave it alone.
    TimePrintNo = TimeInNo = 99;
    mc_message[0] = '\0';
  }
};

std::string repeat(const std::string &s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(TimeSeries, NoFileLeavesEmptyTables) {
  // A missing file is no error: the code is 0 and only the status line tells of it.
  EXPECT_EQ(ReadTimes(), 0);
  EXPECT_EQ(TimePrintNo, 0);
  EXPECT_EQ(TimeInNo, 0);
  EXPECT_STREQ(mc_message, "have not used 'timei' file ");
  EXPECT_FALSE(fileExists("boogie"));
}

TEST_F(TimeSeries, ReadsOutputTimesAndBoundaryValues) {
  FlagTSC = 1;
  writeFile("timei",
            "time series of run 7\n"
            "O 10.5 3\n  p 1 2 3\n  c 0 0 0 2\n  q 4 4 4 1\n"
            "O 10.5 0\n"   // equal times are accepted; no items
            "I 0 12.5 12.0 101.2 100.1 0.1 0.2 0.3\r\n"
            "I 60 13 12.5 -1 100.2 1e-3 2e-3 3e-3\n");
  EXPECT_EQ(ReadTimes(), 0);
  ASSERT_EQ(TimePrintNo, 2);
  const TimePrintRecord &o = TimePrint[0];
  EXPECT_EQ(o.time, 10.5);
  ASSERT_EQ(o.count, 3);
  // The length is given because nothing here promises a terminating zero after the third letter.
  EXPECT_EQ(std::string(o.letter, 3), "pcq");
  EXPECT_EQ(o.i[0], 1);
  EXPECT_EQ(o.j[0], 2);
  EXPECT_EQ(o.k[0], 3);
  // A p item has three indexes and no fourth number, so its size is 0; for c and q the fourth
  // number lands in size.
  EXPECT_EQ(o.size[0], 0);
  EXPECT_EQ(o.size[1], 2);
  EXPECT_EQ(o.i[2], 4);
  EXPECT_EQ(o.size[2], 1);
  EXPECT_EQ(TimePrint[1].count, 0);
  ASSERT_EQ(TimeInNo, 2);
  EXPECT_EQ(TimeIn[0].qin, 12.5);
  EXPECT_EQ(TimeIn[0].qout, 12.0);
  EXPECT_EQ(TimeIn[0].levelup, 101.2);
  EXPECT_EQ(TimeIn[0].leveldown, 100.1);
  EXPECT_EQ(TimeIn[1].time, 60.0);
  EXPECT_EQ(TimeIn[1].levelup, -1.0);
  // Data sets count from 0 but sizes from 1: with lnumber 3 the values 0.1 0.2 0.3 fill Cinn[0][1]
  // to Cinn[0][3].
  EXPECT_EQ(Cinn[0][1], 0.1);
  EXPECT_EQ(Cinn[0][3], 0.3);
  EXPECT_EQ(Cinn[1][2], 2e-3);
  EXPECT_FALSE(fileExists("boogie"));
}

// Each error code: its status line, its log lines and what stays in the tables.
TEST_F(TimeSeries, ErrorCodesWithTheirLogLines) {
  struct Case {
    int tsc;
    std::string timei;
    int code;
    const char *line;  // after "Error in timei file: \n"
    int printNo, inNo;
  };
  const std::string i5 = "I 0 1 2 3 4\n";
  const Case cases[] = {
      {0, "O 1 26\n", 1, "Too few numbers on O data set, or over 25 variables\n", 0, 0},
      {0, "O 1 -1\n", 1, "Too few numbers on O data set, or over 25 variables\n", 0, 0},
      {0, "O 1\n", 1, "Too few numbers on O data set, or over 25 variables\n", 0, 0},
      {0, i5 + "Output times follow\n", 1,
       "Too few numbers on O data set, or over 25 variables\n", 0, 1},
      {0, "O -1 0\n", 2, "Negative time on O data set\n", 1, 0},
      {0, "O 5 0\nO 4 1 p 1 1 1\n", 3,
       "Time on O data set lower than the time on the previous data set\n", 2, 0},
      {0, "O 5 1 p 5 1 1\n", 4, "Invalid cell index\n", 1, 0},
      {0, "O 5 1 p 1 -1 1\n", 4, "Invalid cell index\n", 1, 0},
      {0, "O 5 1 p 1 1\n", 4, "Invalid cell index\n", 1, 0},
      {0, "O 5 1 x 1 1 1\n", 5, "Invalid index letter\n", 1, 0},
      {0, "O -5 1 x 1 1 1\n", 5, "Invalid index letter\n", 1, 0},  // replaces code 2
      {0, "O 5 1 c 1 1 1 4\n", 6, "Invalid sediment size index\n", 1, 0},
      {0, "O 5 1 c 1 1 1 -1\n", 6, "Invalid sediment size index\n", 1, 0},
      {0, "O 5 1 q 1 1 1 2\n", 17, "", 1, 0},
      {0, repeat("O 1 1 p 0 0 0\n", 21), 7, "Number of O data sets exceeds 20\n", 20, 0},
      {0, "I -1 0 0 0 0\n", 8, "Too few numbers on I data set, negative time\n", 0, 0},
      {0, "I 1 2 3 4\n", 8, "Too few numbers on I data set, negative time\n", 0, 0},
      {0, "Inflow at the upstream end\n", 8,
       "Too few numbers on I data set, negative time\n", 0, 0},
      {0, "I 5 0 0 0 0\nI 4 0 0 0 0\n", 9,
       "Time on I data set lower than the time on the previous data set\n", 0, 1},
      {1, "I 0 1 2 3 4 0.1 0.2\n", 10,
       "Could not read sufficient inflow concentrations on I data set\n", 0, 1},
      {0, repeat(i5, 201), 11, "More than 200 I data sets\n", 0, 200},
  };
  for (const Case &c : cases) {
    FlagTSC = c.tsc;
    writeFile("timei", c.timei);
    // The log is compared as a whole, so the lines of the previous case must be gone.
    std::remove("boogie");
    EXPECT_EQ(ReadTimes(), c.code) << c.timei;
    EXPECT_EQ(mc_message, "Error in 'timei' file " + std::to_string(c.code)) << c.timei;
    EXPECT_EQ(readFile("boogie"), std::string("Error in timei file: \n") + c.line) << c.timei;
    EXPECT_EQ(TimePrintNo, c.printNo) << c.timei;
    EXPECT_EQ(TimeInNo, c.inNo) << c.timei;
  }
}

TEST_F(TimeSeries, LimitsAndGhostCells) {
  // 20 O data sets, 200 I data sets, 25 items and the ghost layer 0 are accepted.
  std::string items;
  for (int p = 0; p < 25; ++p) items += " e 0 4 0";
  writeFile("timei", "O 0 25" + items + "\n" + repeat("O 1 0\n", 19) +
                         repeat("I 0 1 2 3 4\n", 200));
  EXPECT_EQ(ReadTimes(), 0);
  EXPECT_EQ(TimePrintNo, 20);
  EXPECT_EQ(TimeInNo, 200);
  EXPECT_EQ(TimePrint[0].count, 25);
  EXPECT_EQ(TimePrint[0].letter[24], 'e');
  EXPECT_EQ(TimePrint[0].j[24], 4);

  // A refused header leaves its slot as it was.
  TimePrint[0].count = 7;
  TimePrint[0].time = 3.0;
  writeFile("timei", "O 5 30 p 1 1 1\n");
  EXPECT_EQ(ReadTimes(), 1);
  EXPECT_EQ(TimePrint[0].count, 7);
  EXPECT_EQ(TimePrint[0].time, 3.0);

  // With FlagTSC 0 an I data set holds five numbers; the rest is free text.
  FlagTSC = 0;
  // The same line gives code 10 when FlagTSC is 1, as lnumber 3 then asks for three
  // concentrations.
  writeFile("timei", "I 0 1 2 3 4 0.1 0.2\n");
  EXPECT_EQ(ReadTimes(), 0);
  EXPECT_EQ(TimeInNo, 1);
}

TEST_F(TimeSeries, ScanStopsAfterSixtyThousandCharacters) {
  // The numbers of a data set do not count against the budget.
  writeFile("timei", std::string(59998, '-') + "I 0 1 2 3 4\nI 1 1 2 3 4\n");
  EXPECT_EQ(ReadTimes(), 0);
  EXPECT_EQ(TimeInNo, 1);
}

}  // namespace
