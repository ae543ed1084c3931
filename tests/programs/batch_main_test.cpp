// torvu-batch as a user meets it: arguments, the line each flow step ends
// with, exit statuses, and the message of a fatal error on standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/batch_run.h"
#include "tests/support/channel_case.h"
#include "tests/support/fixture.h"

#if defined(TORVU_BATCH) && defined(TORVU_EXAMPLES)

namespace {

class Runner : public InTempDir {};

bool holds(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

TEST_F(Runner, EmptyFolderSaysWhyOnStandardError) {
  EXPECT_EQ(runBatch(), 252);
  EXPECT_EQ(readFile("runner.err"),
            "torvu-batch: Error, cannot open file 'control'\n"
            "torvu-batch: exit status 252 (-4)\n");
}

TEST_F(Runner, ArgumentsGiveUsageVersionOrRefusal) {
  struct Case {
    const char *arguments;
    int status;
    const char *out, *err;  // a part of each; empty: the stream stays empty
  };
  const Case cases[] = {
      {"--help", 0, "Usage: torvu-batch [--help | -h | --version]\n", ""},
      {"-h", 0, "Usage: torvu-batch [--help | -h | --version]\n", ""},
      {"--version", 0, "torvu-batch 1.4\n", ""},
      {"--bogus", 2, "", "torvu-batch: unknown argument '--bogus'\n\nUsage: torvu-batch"},
      {"-h extra", 2, "", "Usage: torvu-batch"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(runBatch(c.arguments), c.status);
    const std::string out = readFile("runner.out"), err = readFile("runner.err");
    if (*c.out) EXPECT_TRUE(holds(out, c.out)) << out; else EXPECT_EQ(out, "");
    if (*c.err) EXPECT_TRUE(holds(err, c.err)) << err; else EXPECT_EQ(err, "");
    EXPECT_TRUE(holds(out + err, "Exit status:") || std::string(c.arguments) == "--version");
    EXPECT_FALSE(fileExists("boogie")) << "an argument never runs the case";
  }
}

// Fatal ends of every kind: the log's last line, the status line when the
// log cannot be written, and a routine that writes no message.
TEST_F(Runner, FatalErrorsRepeatTheirMessageOnStandardError) {
  struct Case {
    const char *what;
    std::string extra;  // data sets after the channel case
    void (*prepare)();
    int status;
    const char *err;
  };
  const Case cases[] = {
      {"refused data set", "F 36 7\n", [] {}, 1,
       "torvu-batch: Error for F 36 in control\ntorvu-batch: exit status 1\n"},
      {"no grid file", "", [] { std::filesystem::remove("koordina"); }, 252,
       "torvu-batch: Error, cannot open file 'koordina'\ntorvu-batch: exit status 252 (-4)\n"},
      {"log cannot be opened", "", blockLog, 253,
       "torvu-batch: cannot open file 'boogie'\ntorvu-batch: exit status 253 (-3)\n"},
      {"time-series output cannot be created", "F 2 W\nF 33 0.5 1\nF 36 1\nK 1 3 50000\n",
       [] {
         writeFile("timei", "O 0.0 1 u 6 4 3\nI 0.0 5.0 5.0 -1.0 1.0\nI 100.0 5.0 5.0 -1.0 1.0\n");
         std::filesystem::create_directory("timeo");
       },
       253, "torvu-batch: cannot open file 'timeo'\ntorvu-batch: exit status 253 (-3)\n"},
      {"refused time series", "F 36 1\n", [] { writeFile("timei", "O -1.0 1 u 6 4 3\n"); }, 1,
       "torvu-batch: Negative time on O data set\ntorvu-batch: exit status 1\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto &e : std::filesystem::directory_iterator("."))
      std::filesystem::remove_all(e.path());
    writeChannelCase(c.extra);
    c.prepare();
    EXPECT_EQ(runBatch(), c.status);
    EXPECT_EQ(readFile("runner.err"), c.err);
  }
}

// The status line "N ResMax: R for eq: E" the driver showed last.
void lastStatus(const std::string &out, double &resMax, int &equation) {
  const size_t at = out.rfind(" ResMax: ");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(std::sscanf(out.c_str() + at, " ResMax: %lf for eq: %d", &resMax, &equation), 2);
}

TEST_F(Runner, SteadyRunAtItsLimitEndsWithThreeAfterItsFiles) {
  writeChannelCase("F 2 WM\nK 1 5 100000\n");
  EXPECT_EQ(runBatch(), 3);
  const std::string out = readFile("runner.out");
  const std::string lead = "stopped at the iteration limit 5 without convergence (largest residual ";
  const size_t at = out.find("\n" + lead);
  ASSERT_NE(at, std::string::npos) << out;
  double residual = 0.0, shown = 0.0;
  int equation = 0, shownEquation = -1;
  ASSERT_EQ(std::sscanf(out.c_str() + at + 1 + lead.size(), "%lf for equation %d)", &residual,
                        &equation),
            2);
  lastStatus(out, shown, shownEquation);
  EXPECT_EQ(equation, shownEquation);
  EXPECT_NEAR(residual, shown, 0.01 * shown);  // two decimals in both
  EXPECT_GT(residual, 0.001);
  const std::string line = out.substr(at + 1, out.find('\n', at + 1) - at - 1);
  EXPECT_EQ(readFile("runner.err"), "torvu-batch: " + line + "\ntorvu-batch: exit status 3\n");
  // Everything a run to the limit writes is written: the result file at the
  // end of the run and by step M.
  EXPECT_EQ(readFile("result").rfind("Results from TORVU - flow, iter = 6\n", 0), 0u);
  EXPECT_TRUE(holds(out, "have written result file"));
}

TEST_F(Runner, FlowFailuresEndWithTwo) {
  struct Case {
    const char *what, *extra, *line;
  };
  const Case cases[] = {
      {"divergence", "F 2 W\nK 1 300 100000\nK 3 0.01 0.01 0.01 0.2 0.5 0.5\n", "diverged"},
      {"continuity",
       "F 2 W\nK 1 50 100000\nG 7 0 1 2 11 2 6 0 0 5.0 0 0 0\nG 7 1 -1 2 11 2 6 0 0 5.000009 0 0 0\n",
       "continuity failure"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("boogie");
    writeChannelCase(c.extra);
    EXPECT_EQ(runBatch(), 2);
    EXPECT_TRUE(holds(readFile("runner.out"), std::string("\n") + c.line + "\n"));
    EXPECT_EQ(readFile("runner.err"),
              std::string("torvu-batch: ") + c.line + "\ntorvu-batch: exit status 2\n");
  }
}

TEST_F(Runner, ChannelExampleConvergesAtTheIterationItsLogEndsWith) {
  // Every iteration logged (F 53 1): the last "Iter:" line before "Solution
  // converged" is the converging one.
  copyExample("channel", "F 53 1 100 1 1\n");
  EXPECT_EQ(runBatch(), 0);
  const int iterations = integerAfter(readFile("runner.out"), "\nconverged after ");
  EXPECT_GT(iterations, 0);
  EXPECT_TRUE(holds(readFile("runner.out"),
                    "\nconverged after " + std::to_string(iterations) + " iterations\n"));
  const std::string log = readFile("boogie");
  const size_t converged = log.find("Solution converged\n");
  ASSERT_NE(converged, std::string::npos);
  EXPECT_EQ(iterations, integerAfter(log.substr(0, converged), "Iter: ", true));
  EXPECT_EQ(readFile("runner.err"), "");
}

}  // namespace

#endif
