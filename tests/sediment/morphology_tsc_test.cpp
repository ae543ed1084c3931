// The transient sediment computation on a uniform channel flow with the flow
// frozen: the start, the order and rhythm of a step, the end output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sediment/morphology_tsc.h"
#include "store/model.h"
#include "tests/sediment/transient_case.h"

namespace {

class TransientRun : public TransientCase {
 protected:
  void SetUp() override {
    TransientCase::SetUp();
    transientChannel(6, 4, 6, 1, {10.0, 3.0, 1.0});
    inletConcentration(1, 1e-3);
  }
};

TEST_F(TransientRun, Smoke) {
  gFlagSedim = 1;
  morphology_tsc();
  std::printf("%s\n", log().c_str());
  EXPECT_EQ(gFlagSedim, 0);
}

}  // namespace
