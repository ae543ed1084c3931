// The transient sediment computation on a uniform channel flow with the flow
// frozen (FlagTSC 1, FlagTFS 0): the start, the order and rhythm of a step,
// the inflow series, the end output and the fatal ends.
#include "sediment/morphology_tsc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "store/model.h"
#include "tests/sediment/transient_case.h"

// The arrays a death test hides from the routine, kept reachable.
double ****keptConcOld = nullptr;

namespace {

// 10 m x 3 m x 1 m (5 x 3 columns, 5 levels), 1 m/s, one size of 0.2 mm
// falling at 0.01 m/s entering at 1e-3, steps of 10 s, bed level 0 over a
// non-erodible level 10000 m down.
class TransientRun : public TransientCase {
 protected:
  void SetUp() override {
    TransientCase::SetUp();
    transientChannel(6, 4, 6, 1, {10.0, 3.0, 1.0});
    inletConcentration(1, 1e-3);
  }
  // One "timeo" item: letter at cell (i, j, k), size for c.
  static void printRecord(double time, std::vector<std::vector<int>> items, const char *letters) {
    TimePrintRecord &r = TimePrint[TimePrintNo++];
    r.time = time;
    r.count = static_cast<int>(items.size());
    for (size_t m = 0; m < items.size(); ++m) {
      r.letter[m] = letters[m];
      r.i[m] = items[m][0];
      r.j[m] = items[m][1];
      r.k[m] = items[m][2];
      r.size[m] = items[m][3];
    }
  }
  // The first value of every line of "timeo".
  static std::vector<double> timeoTimes() {
    std::vector<double> t;
    const std::string text = readFile("timeo");
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
      t.push_back(std::atof(text.c_str() + at));
      if (text.find('\n', at) == std::string::npos) break;
    }
    return t;
  }
  static std::vector<double> numbers(const std::string &line) {
    std::vector<double> v;
    char *end = nullptr;
    for (const char *p = line.c_str();; p = end) {
      const double x = std::strtod(p, &end);
      if (end == p) break;
      v.push_back(x);
    }
    return v;
  }
};

TEST_F(TransientRun, NoStepStillWritesTheEnd) {
  iterGlobalMax = 0;
  gFlagSedim = 1;
  morphology_tsc();
  const std::string text = log();
  EXPECT_NE(text.find("\n ***** In morphology_tsc **********\n\n"
                      "Volume of geometry: 3.000000e+01 qubic meters\n"
                      "Bed concentration flags: 0 0 0 0 0 0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Time: 0.000000 seconds\nHave written conres file \n"
                      "Total change in bed levels: 0.000000e+00 qubic meters\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Sedim. continuity"), std::string::npos);
  // The lower layer of the centre row: 10000 m less the active 0.2 mm.
  EXPECT_EQ(readFile("bedfrac"),
            "2 2.000000 9999.999800 1.000000\n"
            "3 4.000000 9999.999800 1.000000\n"
            "4 6.000000 9999.999800 1.000000\n"
            "5 8.000000 9999.999800 1.000000\n"
            "6 10.000000 9999.999800 1.000000\n");
  EXPECT_TRUE(fileExists("conres"));
  EXPECT_TRUE(fileExists("fracres"));
  EXPECT_TRUE(fileExists("result"));
  EXPECT_STREQ(mc_v2, "Max time 0.000000 sec.");
  EXPECT_EQ(gFlagSedim, 0);
  EXPECT_EQ(Iter, 1);
}

// A line of step n carries stime = TimeStep n, written before the advance,
// for the steps n + 1 that are multiples of PrintIterTime, from the first
// record's time on.
TEST_F(TransientRun, TimeoLinesFollowTheStepsFromTheFirstPrintTime) {
  struct Case {
    int every;
    double first;
    std::vector<double> times;
  };
  const Case cases[] = {{1, 0.0, {0, 10, 20, 30, 40}},
                        {2, 0.0, {10, 30}},
                        {1, 20.0, {20, 30, 40}},
                        {1, 5.0, {10, 20, 30, 40}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.every);
    SCOPED_TRACE(c.first);
    writeFile("timeo", "from an earlier run\n");
    TimePrintNo = 0;
    printRecord(c.first, {{3, 3, 3, 1}, {3, 3, 0, 0}}, "cz");
    PrintIterTime = c.every;
    iterGlobalMax = 5;
    stime = 99.0;
    morphology_tsc();
    const std::vector<double> t = timeoTimes();
    ASSERT_EQ(t.size(), c.times.size()) << readFile("timeo");
    for (size_t n = 0; n < t.size(); ++n) EXPECT_DOUBLE_EQ(t[n], c.times[n]);
    const std::string first = readFile("timeo").substr(0, readFile("timeo").find('\n'));
    EXPECT_EQ(numbers(first).size(), 3u) << first;  // stime and two items
    EXPECT_EQ(Iter, 1);                              // the frozen flow never runs
    EXPECT_EQ(iterGlobalMax, 5);
    EXPECT_DOUBLE_EQ(stime, 50.0);
  }
}

// The inlet takes the first record at or after stime, the last one beyond
// the series; the "timeo" line of a step shows what the step started with.
TEST_F(TransientRun, InflowConcentrationsFollowTheSeries) {
  const double times[] = {0.0, 15.0, 25.0}, values[] = {1e-3, 2e-3, 3e-3};
  for (int t = 0; t < 3; ++t) {
    TimeIn[t] = TimeInRecord{times[t], 3.0, 3.0, -1.0, -1.0};
    Cinn[t][1] = values[t];
  }
  TimeInNo = 3;
  printRecord(0.0, {{1, 3, 3, 1}, {1, 2, 6, 1}}, "cc");
  iterGlobalMax = 4;
  morphology_tsc();
  const std::string text = readFile("timeo");
  std::vector<std::vector<double>> rows;
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
    rows.push_back(numbers(text.substr(at, text.find('\n', at) - at)));
  const double expected[] = {1e-3, 2e-3, 3e-3, 3e-3};  // stime 0, 10, 20, 30
  ASSERT_EQ(rows.size(), 4u) << text;
  for (int n = 0; n < 4; ++n) {
    ASSERT_EQ(rows[n].size(), 3u);
    EXPECT_DOUBLE_EQ(rows[n][1], expected[n]);
    EXPECT_DOUBLE_EQ(rows[n][2], expected[n]);
  }
}

// Reports on steps 0..9, every tenth below 100, every hundredth, and the last.
TEST_F(TransientRun, BalanceReportsOnTheReportingStepsAndTheLast) {
  iterGlobalMax = 123;
  iter_morph = 1;
  morphology_tsc();
  std::vector<int> steps;
  const std::string text = log();
  for (size_t at = text.find(" Sedim. continuity"); at != std::string::npos;
       at = text.find(" Sedim. continuity", at + 1)) {
    const size_t line = text.rfind('\n', at) + 1;
    steps.push_back(std::atoi(text.c_str() + line));
  }
  const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  6,  7,   8,  9,
                                     10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 122};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(FlagPrint, 1);  // the last step is no reporting step of its own
}

TEST_F(TransientRun, DebuggingReportsEveryStep) {
  iterGlobalMax = 15;
  iter_morph = 1;
  debugging = 'D';
  morphology_tsc();
  EXPECT_EQ(linesStartingWith(log(), "Dt:   "), 15);
}

// The end lines: the columns that moved more than 0.01 mm in the last step,
// the time, and the bed volume of those changes.
TEST_F(TransientRun, EndLinesSumTheLastStep) {
  iterGlobalMax = 3;
  morphology_tsc();
  const std::string text = log();
  double volume = 0.0;
  int moved = 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      volume += BedMove[i][j] * m_armap[i][j];
      if (std::fabs(BedMove[i][j]) > 1e-5) ++moved;
    }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(linesStartingWith(text, "BedMove("), moved);
  char line[80];
  std::snprintf(line, sizeof line, "BedMove(%d,%d) = %e meters\n", 2, 3, BedMove[2][3]);
  EXPECT_NE(text.find(line), std::string::npos) << text;
  std::snprintf(line, sizeof line, "Total change in bed levels: %e qubic meters\n", volume);
  EXPECT_NE(text.find(std::string("Time: 30.000000 seconds\nHave written conres file \n") + line),
            std::string::npos)
      << text;
  EXPECT_STREQ(mc_v2, "Max time 30.000000 sec.");
}

// A step's bedchange moves the inlet section; its ghost velocities are
// scaled so that the moved faces still carry the discharge.
TEST_F(TransientRun, MovedInletFacesKeepTheDischarge) {
  iterGlobalMax = 4;
  inletConcentration(1, 0.02);
  double before = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) before += flow1[1][j][k];
  const double area = m_ar_x[1][3][3];
  morphology_tsc();
  double after = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) after += flow1[1][j][k];
  EXPECT_LT(m_ar_x[1][3][3], area * (1.0 - 1e-4));  // the inlet cells got shallower
  EXPECT_NEAR(after, before, 1e-9 * before);
  EXPECT_GT(xvel[1][3][3], 1.0);
}

TEST_F(TransientRun, ReferenceConcentrationsAreCapped) {
  iterGlobalMax = 1;
  conc[1][3][2][0] = 0.7;
  conc[1][4][3][0] = 0.5;
  morphology_tsc();
  const std::string text = log();
  EXPECT_NE(text.find("Warning for unstability in TSC method: conc(1,3,2,2)=7.000000e-01\n"),
            std::string::npos);
  EXPECT_EQ(text.find("conc(1,4,3,2)"), std::string::npos);
  EXPECT_DOUBLE_EQ(conc[1][3][2][0], 0.5);
}

// An earlier error (or one of the coefficient set-up) ends the call at its
// first step: no end output, the busy flag left to the caller.
TEST_F(TransientRun, ErrorBreakReturnsAtOnce) {
  FlagErrorBreak = 1;
  gFlagSedim = 1;
  iterGlobalMax = 3;
  morphology_tsc();
  EXPECT_EQ(gFlagSedim, 1);
  EXPECT_FALSE(fileExists("bedfrac"));
  EXPECT_EQ(log().find("Time: "), std::string::npos);
  EXPECT_DOUBLE_EQ(stime, 10.0);
  gFlagSedim = 0;
}

using TransientRunDeath = TransientRun;

TEST_F(TransientRunDeath, BedBelowTheNonErodibleLevelAtTheStart) {
  Surfaces[3][3][1] = 100000.0;  // a corner of columns (3, 2) and (4, 2)
  EXPECT_EXIT(morphology_tsc(), exitsWith(-44), "");
  EXPECT_NE(log().find("Error, startup, negative bed layer at i,j=3 2\n"), std::string::npos);
  EXPECT_EQ(log().find("In morphology_tsc"), std::string::npos);
}

TEST_F(TransientRunDeath, TimeoThatCannotBeCreated) {
  printRecord(0.0, {{3, 3, 3, 1}}, "c");
  std::filesystem::create_directory("timeo");
  EXPECT_EXIT(morphology_tsc(), exitsWith(-3), "");
  EXPECT_NE(log().find("cannot open file 'timeo' \n"), std::string::npos);
}

TEST_F(TransientRunDeath, BedfracThatCannotBeCreated) {
  std::filesystem::create_directory("bedfrac");
  // The end goes through the one fatal end: the runner's report names it.
  fatalReport = [](const char *message, int) { std::fputs(message, stderr); };
  EXPECT_EXIT(morphology_tsc(), exitsWith(-3), "cannot open file 'bedfrac' ");
  fatalReport = nullptr;
  EXPECT_NE(log().find("Have written conres file \n"), std::string::npos);
}

TEST_F(TransientRunDeath, NoLog) {
  blockLog();
  EXPECT_EXIT(morphology_tsc(), exitsWith(-3), "");
}

TEST_F(TransientRunDeath, BlockedBoxesOnAJointGrid) {
  MBNo = 1;
  OutBlockNo = 1;
  EXPECT_EXIT(morphology_tsc(), exitsWith(1), "");
  EXPECT_NE(log().find("Error, Outblocking of elements can not be done for Multi-Block domain\n"),
            std::string::npos);
}

TEST_F(TransientRunDeath, NoTransientArrays) {
  EXPECT_EXIT(
      {
        keptConcOld = conc_old;  // still reachable: no leak report at the exit
        conc_old = nullptr;  // F 37 given after the allocation
        morphology_tsc();
      },
      exitsWith(-3), "");
}

}  // namespace
