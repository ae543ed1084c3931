// The sediment balance of the transient computation: the step and summed
// lines, the grain-size breakdown, and the bed volume kept across calls.
#include "sediment/sediment_balance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "sediment/morphology_tsc.h"
#include "store/model.h"
#include "tests/sediment/transient_case.h"

namespace {

class Balance : public TransientCase {
 protected:
  void SetUp() override {
    TransientCase::SetUp();
    transientChannel(6, 4, 6, 1, {10.0, 3.0, 1.0});
    inletConcentration(1, 1e-3);
  }
  // The numbers after `lead` on the line of step n's report that starts
  // with it (lead "Dt:", "Sum:" or the size number and two blanks).
  static std::vector<double> reportLine(const std::string &text, int n, const std::string &lead) {
    const std::string head = std::to_string(n) + " Sedim. continuity";
    size_t at = text.find(head);
    if (at == std::string::npos) return {};
    at = text.find("\n" + lead, at);
    if (at == std::string::npos) return {};
    std::vector<double> v;
    char *end = nullptr;
    for (const char *p = text.c_str() + at + 1 + lead.size();; p = end) {
      const double x = std::strtod(p, &end);
      if (end == p || *p == '\n') break;
      v.push_back(x);
    }
    return v;
  }
};

// 3 m3/s at 1e-3 for 10 s: 0.03 m3 of sediment, 0.06 m3 of bed per step.
// The inflow counts the sizes of the inlet cells, whatever their sum holds.
TEST_F(Balance, StepLinesAndBreakdown) {
  for (int j = 1; j <= ynumber + 1; ++j)
    for (int k = 1; k <= znumber + 1; ++k) conc[0][1][j][k] = 0.5;  // not refreshed at the inlet
  iterGlobalMax = 2;
  morphology_tsc();
  const std::string text = log();
  const std::vector<double> dt = reportLine(text, 1, "Dt:"), sum = reportLine(text, 1, "Sum:");
  const std::vector<double> size = reportLine(text, 1, "1  ");
  ASSERT_EQ(dt.size(), 7u) << text;
  ASSERT_EQ(sum.size(), 7u) << text;
  ASSERT_EQ(size.size(), 6u) << text;
  const double in = dt[0], out = dt[1], dcdt = dt[2], bed = dt[3], move = dt[4];
  EXPECT_DOUBLE_EQ(in, 0.06);
  EXPECT_DOUBLE_EQ(sum[0], 0.12);
  EXPECT_GT(out, 0.0);
  EXPECT_GT(bed, 0.0);
  EXPECT_NEAR(dt[5], out - in + dcdt + bed, 2e-6);
  EXPECT_NEAR(dt[6], bed - move, 2e-6);
  EXPECT_NEAR(sum[5], sum[1] - sum[0] + sum[2] + sum[3], 4e-6);
  EXPECT_NEAR(sum[6], sum[3] - sum[4], 2e-6);
  // Per size in sediment volume: what came in, went out, lies in the
  // layers and is suspended.
  EXPECT_DOUBLE_EQ(size[0], 0.06);
  EXPECT_NEAR(size[1], 0.5 * sum[1], 1e-6);
  double layer1 = 0.0, suspended = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      layer1 += bedgrain[1][i][j] * bedgrain[0][i][j] * m_armap[i][j] * ConvCoef;
      for (int k = 2; k <= znumber; ++k)
        suspended += 2.0 * conc[1][i][j][k] * m_dist_z[i][j][k] * m_armap[i][j];
    }
  EXPECT_NEAR(size[2], layer1, 1e-6);
  EXPECT_NEAR(size[4], suspended, 1e-6);
  EXPECT_NEAR(size[5], size[0] - size[1] - size[2] - size[3] - size[4], 1e-5);
  // DcDt over the call is what is now suspended (nothing was at the start).
  EXPECT_NEAR(sum[2], suspended / ConvCoef, 2e-6);
  // The balance closes: what came in is out, suspended or in the bed.
  for (int n = 0; n < 2; ++n) {
    const std::vector<double> d = reportLine(text, n, "Dt:");
    EXPECT_LT(std::fabs(d[5]), 1e-3 * d[0]) << n;
  }
}

// Move is the change of the bed volume since the last balance, also from
// the last step of an earlier call; the summed line shows that volume.
TEST_F(Balance, BedVolumeIsKeptAcrossCalls) {
  iterGlobalMax = 1;
  morphology_tsc();
  const double T1 = BedVolumeBefore;
  EXPECT_GT(T1, 0.0);
  EXPECT_NEAR(reportLine(log(), 0, "Sum:")[4], T1, 1e-6);
  EXPECT_NEAR(reportLine(log(), 0, "Dt:")[4], T1, 1e-6);
  clearLog();
  morphology_tsc();
  const double T2 = BedVolumeBefore;
  EXPECT_NEAR(reportLine(log(), 0, "Dt:")[4], T2 - T1, 1e-6);
  EXPECT_NEAR(reportLine(log(), 0, "Sum:")[4], T2, 1e-6);
}

// The bed change handed to bedchange is the sum of the sizes' changes times
// AccBedChange; the step's Bed counts it.
TEST_F(Balance, AcceleratedBedChange) {
  AccBedChange = 3.0;
  iterGlobalMax = 1;
  morphology_tsc();
  double bed = 0.0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      EXPECT_DOUBLE_EQ(bedlevchange[0][i][j], 3.0 * bedlevchange[1][i][j]);
      bed += bedlevchange[0][i][j] * m_armap[i][j];
    }
  EXPECT_NEAR(reportLine(log(), 0, "Dt:")[3], bed, 1e-6);
}

}  // namespace
