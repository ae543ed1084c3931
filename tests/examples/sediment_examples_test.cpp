// End to end: sediment steps of the run script through the headless runner.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace

#endif
