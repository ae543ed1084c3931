// End to end: sediment steps of the run script through the headless runner.
#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace

#endif
