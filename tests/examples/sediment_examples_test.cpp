// End to end: sediment steps of the run script through the headless runner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/batch_run.h"
#include "tests/support/fixture.h"

#if defined(TORVU_BATCH) && defined(TORVU_EXAMPLES)

namespace {

using SedimentRun = InTempDir;

TEST_F(SedimentRun, LetterIRunsTheSedimentSetUp) {
  copyExample("channel", "F 2  WI\nI 1 5.0\n");
  ASSERT_EQ(runBatch(), 0) << readFile("runner.err");
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find(" In suspinit\n\nShear in entrance: "), std::string::npos);
  EXPECT_NE(log.find("Corr. between calc. and given inflow of sediments\n"), std::string::npos);
  EXPECT_NE(log.find("Have not read conres.pre file \n"), std::string::npos);
  EXPECT_EQ(readFile("runner.out").find("run step I is not available"), std::string::npos);
}

// The settling basin: two passes of flow, sediment set-up, quasi-steady
// sediment computation and bed change. Each pass reports a closed balance
// of the 5 kg/s load (most of it trapped) and appends one block to "loggfil".
TEST_F(SedimentRun, SettlingBasinTrapsAndLogsEveryPass) {
  copyExample("settling-basin");
  ASSERT_EQ(runBatch(), 0) << readFile("runner.err");
  const std::string log = readFile("boogie");
  std::vector<std::string> finals;  // the last report line of each pass
  for (size_t at = log.find("\n ***** In morphology"); at != std::string::npos;
       at = log.find("\n ***** In morphology", at + 1)) {
    const size_t end = log.find("Max bedlevchange", at);
    const size_t line = log.rfind(" l=1: Trapped: ", end);
    ASSERT_NE(line, std::string::npos);
    finals.push_back(log.substr(line, log.find('\n', line) - line));
  }
  ASSERT_EQ(finals.size(), 2u);
  for (const std::string &f : finals) {
    double trapped, I1, I2, J1, J2, resid;
    ASSERT_EQ(std::sscanf(f.c_str(), " l=1: Trapped: %lf, Fluxes (I1,I2,J1,J2): %lf, %lf, %lf, %lf "
                                     "Resid: %lf",
                          &trapped, &I1, &I2, &J1, &J2, &resid),
              6)
        << f;
    EXPECT_NEAR(I1, 5.0, 1e-3);
    EXPECT_LT(resid, 1e-3);
    EXPECT_GT(trapped, 0.5 * I1);
    EXPECT_NEAR(trapped + I2, I1, 2e-3 * I1);
  }
  const std::string loggfil = readFile("loggfil");
  size_t blocks = 0, records = 0;
  for (size_t at = loggfil.find("T  "); at != std::string::npos; at = loggfil.find("T  ", at + 1))
    ++blocks;
  for (size_t at = loggfil.find("\na "); at != std::string::npos; at = loggfil.find("\na ", at + 1))
    ++records;
  EXPECT_EQ(blocks, 2u);
  EXPECT_EQ(records, 2u * 20 * 10);
  EXPECT_EQ(readFile("runner.out").find("not available"), std::string::npos);
  EXPECT_TRUE(fileExists("conres"));
  EXPECT_TRUE(fileExists("fracres"));
}

std::vector<std::vector<double>> rowsOf(const std::string &text) {
  std::vector<std::vector<double>> rows;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    std::vector<double> row;
    char *next = nullptr;
    const std::string line = text.substr(at, end - at);
    for (const char *p = line.c_str();; p = next) {
      const double x = std::strtod(p, &next);
      if (next == p) break;
      row.push_back(x);
    }
    rows.push_back(row);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return rows;
}

// The transient settling basin: two hours in steps of 10 s, sediment for
// the first hour, clear water for the second. "timeo" every 5 minutes: the
// inlet concentration follows "timei", the middle of the bed rises while
// sediment comes in; the inlet columns scour once the water is clear. The
// balance of the whole run closes.
TEST_F(SedimentRun, TransientSettlingBasinFillsAndScours) {
  copyExample("transient-sediment");
  ASSERT_EQ(runBatch(), 0) << readFile("runner.err");
  EXPECT_EQ(readFile("runner.out").find("not available"), std::string::npos);
  EXPECT_NE(readFile("runner.out").find("converged after "), std::string::npos);

  const std::vector<std::vector<double>> timeo = rowsOf(readFile("timeo"));
  ASSERT_EQ(timeo.size(), 24u);
  for (size_t n = 0; n < timeo.size(); ++n) {
    ASSERT_EQ(timeo[n].size(), 5u) << n;
    EXPECT_DOUBLE_EQ(timeo[n][0], 290.0 + 300.0 * n);  // the step 30 (n + 1)
    if (timeo[n][0] < 3600.0) {
      EXPECT_NEAR(timeo[n][1], 6.29e-4, 0.01 * 6.29e-4) << n;
    } else {
      EXPECT_LT(timeo[n][1], 1e-4) << n;
    }
  }
  EXPECT_GT(timeo[11][4] - timeo[0][4], 0.01);  // m of deposit in the first hour
  EXPECT_GT(timeo[23][4], timeo[11][4]);

  const std::vector<std::vector<double>> bedfrac = rowsOf(readFile("bedfrac"));
  ASSERT_EQ(bedfrac.size(), 20u);  // cross-sections 2..21 on the centre row
  for (const std::vector<double> &row : bedfrac) {
    ASSERT_EQ(row.size(), 4u);
    EXPECT_NEAR(row[3], 1.0, 1e-9);  // the one size
  }
  EXPECT_LT(bedfrac[0][2], 0.4999 - 0.01);  // the lower layer at the inlet scoured
  EXPECT_GT(bedfrac[2][2], 0.4999 + 0.01);  // and filled downstream

  const std::string log = readFile("boogie");
  const size_t last = log.find("\nSum: ", log.find("719 Sedim. continuity"));
  ASSERT_NE(last, std::string::npos);
  double in, out, dcdt, bed, T, contDef, moveDef;
  ASSERT_EQ(std::sscanf(log.c_str() + last, "\nSum: %lf %lf %lf %lf %lf %lf %lf", &in, &out,
                        &dcdt, &bed, &T, &contDef, &moveDef),
            7);
  EXPECT_NEAR(in, 2.0 * 3.0 * 0.000629 * 3600.0, 0.01 * in);  // m3 of bed
  EXPECT_LT(std::fabs(contDef), 1e-3 * in);
  EXPECT_LT(std::fabs(moveDef), 2e-3 * in);
  EXPECT_NE(log.find("Time: 7200.000000 seconds\nHave written conres file \n"), std::string::npos);
  EXPECT_TRUE(fileExists("result"));
  EXPECT_TRUE(fileExists("fracres"));
}

}  // namespace

#endif
