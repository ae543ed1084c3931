// The depth-averaged driver on a straight channel of 100 m x 10 m (20 x 10
// columns, 5 levels), 5 m3/s at a downstream level of 1 m, set up as the
// program's set-up does.
#include "flow2d/water_solve2d.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "flow3d/water_solve.h"
#include "store/flow_outcome.h"
#include "store/model.h"
#include "store/result_file.h"
#include "tests/flow2d/depth_averaged_case.h"

namespace {

using DepthAveraged = DepthAveragedCase;

// Whether the text from `at` on reads as the pattern: each '#' a number in
// %.2e ("1.23e-04", "-1.23e+04"), each '%' one or more digits, every other
// character itself.
bool readsAs(const std::string &text, std::size_t at, std::string_view pattern) {
  if (at == std::string::npos) return false;
  const auto digit = [&](std::size_t p) {
    return p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]));
  };
  const auto is = [&](std::size_t p, char c) { return p < text.size() && text[p] == c; };
  std::size_t p = at;
  for (const char c : pattern) {
    if (c == '#') {
      if (is(p, '-')) ++p;
      if (!digit(p) || !is(p + 1, '.') || !digit(p + 2) || !digit(p + 3) || !is(p + 4, 'e') ||
          !(is(p + 5, '+') || is(p + 5, '-')) || !digit(p + 6) || !digit(p + 7))
        return false;
      p += 8;
    } else if (c == '%') {
      if (!digit(p)) return false;
      while (digit(p)) ++p;
    } else {
      if (!is(p, c)) return false;
      ++p;
    }
  }
  return true;
}

// The channel converges; the log lines of a reporting iteration have their
// two formats, and the result file holds the rebuilt profile: logarithmic
// velocity and linear k in the inner columns, uniform ghost sections.
TEST_F(DepthAveraged, UniformChannelConvergesWithARebuiltProfile) {
  setUp("K 1 3000 20\n");
  WaterSolve2D();
  EXPECT_EQ(gFlagFlow, 0);
  EXPECT_EQ(FlagErrorBreak, 0);
  EXPECT_EQ(flowOutcome.end, FlowEnd::Converged);
  EXPECT_EQ(flowOutcome.iterations, Iter);  // the converging iteration is counted
  EXPECT_FALSE(flowOutcome.transient);
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find("Solution converged\n"), std::string::npos);
  // Both lines whole, every number in %8.2e.
  const std::size_t iter1 = log.find("\nIter: 1, Resid:");
  ASSERT_NE(iter1, std::string::npos);
  EXPECT_TRUE(readsAs(log, iter1, "\nIter: 1, Resid: # # # # # #\n"));
  const std::size_t iter2 = log.find("\nIter: 2, ");
  ASSERT_NE(iter2, std::string::npos);
  EXPECT_TRUE(readsAs(log, log.rfind("\nCont: ", iter2),
                      "\nCont: #, DefMax: #, U,V(%,%,): # #\nIter: 2, "));

  const int i = 10, j = 5;
  // The mean velocity of the column carries the discharge: 5 m3/s over 10 m.
  EXPECT_NEAR(xvel[i][j][0] * 2.0 * m_dist_z[i][j][0] * 10.0, 5.0, 0.05);
  // The profile of the file as it was written, read back.
  readres();
  const double ks = Xks[i][j], H = 2.0 * m_dist_z[i][j][0];
  double z = m_dist_z[i][j][2];
  const double z2 = z;
  for (int k = 2; k <= znumber; ++k) {
    EXPECT_NEAR(xvel[i][j][k] / xvel[i][j][2], std::log(30 * z / ks) / std::log(30 * z2 / ks), 1e-6)
        << k;
    EXPECT_NEAR(kinen[i][j][k] / kinen[i][j][2], (2 * H - z) / (2 * H - z2), 1e-6) << k;
    z += m_dist_z[i][j][k] + m_dist_z[i][j][k + 1];
  }
  for (int k = 3; k <= znumber; ++k)
    for (int g : {1, xnumber + 1}) EXPECT_EQ(xvel[g][j][k], xvel[g][j][2]) << g << " " << k;
}

// The rebuilt profile's epsilon and diff agree with the viscosity: the
// result file read back gives the same diff in every inner cell.
TEST_F(DepthAveraged, RebuiltProfileIsConsistentWithItsViscosity) {
  setUp("K 1 40 20\nF 12 0.7\n");
  WaterSolve2D();
  std::vector<double> diffs;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        diffs.push_back(diff[i][j][k]);
        EXPECT_NEAR(diff[i][j][k], 0.001 * gama[i][j][k] / 0.7, 1e-15);
        EXPECT_NEAR(epsilon[i][j][k] * gama[i][j][k] / (90.0 * kinen[i][j][k] * kinen[i][j][k]),
                    1.0, 1e-12);
      }
  readres();
  size_t n = 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k, ++n)
        EXPECT_NEAR(diff[i][j][k] / diffs[n], 1.0, 1e-6) << i << " " << j << " " << k;
}

TEST_F(DepthAveraged, ZeroCentralCoefficientStopsWithoutAResult) {
  setUp("K 1 40 20\nF 24 7\n");
  // Still water without viscosity: nothing holds the u equation of (2, 2).
  ArtEddyVisc = -0.001;
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) {
      xvel[i][j][0] = yvel[i][j][0] = 0.0;
      flow1[i][j][0] = flow2[i][j][0] = 0.0;
    }
  FlagInitialized = 1;
  std::remove("result");
  WaterSolve2D();
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_EQ(gFlagFlow, 0);
  EXPECT_FALSE(fileExists("result"));
  EXPECT_NE(readFile("boogie").find("Error, wap(2,2) = 0.000000e+00\n"), std::string::npos);
  EXPECT_STREQ(mc_message, "Error, wap(2,2) = 0.000000e+00\n");
  EXPECT_EQ(flowOutcome.end, FlowEnd::ZeroCentral);
}

TEST_F(DepthAveraged, ContinuityFailureStopsWithoutAResult) {
  // Openings whose discharges differ by 1.8e-6 of the flow pass the start-up
  // test but leave a mass defect no pressure correction can remove.
  setUp("K 1 50 20\n"
        "G 7 0 1 2 11 2 6 0 0 5.0 0 0 0\n"
        "G 7 1 -1 2 11 2 6 0 1 5.000009 0 0 0\n");
  std::remove("result");
  WaterSolve2D();
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_FALSE(fileExists("result"));
  EXPECT_NE(readFile("boogie").find("Error in continuity: Fluxes: "), std::string::npos);
  EXPECT_STREQ(mc_message, "Error in continuity  ");
  EXPECT_EQ(flowOutcome.end, FlowEnd::Continuity);
}

TEST_F(DepthAveraged, DivergenceStopsWithoutAResult) {
  setUp("K 1 300 20\nK 3 1 1 1 1 1 1\n");  // no under-relaxation at all
  std::remove("result");
  WaterSolve2D();
  EXPECT_EQ(FlagErrorBreak, 1);
  EXPECT_EQ(gFlagFlow, 0);
  EXPECT_EQ(flowOutcome.end, FlowEnd::Diverged);
  EXPECT_STREQ(mc_message, "Solution diverged  ");
  EXPECT_FALSE(fileExists("result"));
  const std::string log = readFile("boogie");
  EXPECT_EQ(log.substr(log.size() - 18), "Solution diverged\n");
}

// F 33 with no inner iterations solves nothing, which is no convergence.
TEST_F(DepthAveraged, NoInnerIterationsNeverConverge) {
  setUp("K 1 5 20\nF 33 1e-9 0\n");
  WaterSolve2D();
  EXPECT_EQ(flowOutcome.end, FlowEnd::IterationLimit);
  EXPECT_EQ(Iter, 6);
  EXPECT_EQ(readFile("boogie").find("Solution converged"), std::string::npos);
}

// Residuals an earlier k-epsilon run left behind neither hold back nor
// stop a run that solves no k and epsilon, in either driver.
TEST_F(DepthAveraged, StaleTurbulenceResidualsDoNotCount) {
  for (bool threeD : {false, true})
    for (double stale : {0.02, 1e11}) {
      setUp(std::string("K 1 3000 20\nF 24 3\nF 34 1\n") + (threeD ? "F 44 0\n" : ""));
      MaxResidual[5] = stale;
      MaxResidual[6] = stale;
      if (threeD)
        WaterSolve();
      else
        WaterSolve2D();
      EXPECT_EQ(FlagErrorBreak, 0) << threeD << " " << stale;
      EXPECT_NE(readFile("boogie").find("Solution converged\n"), std::string::npos)
          << threeD << " " << stale;
      std::remove("boogie");
      FreeArrays();
    }
}

// The sediment driver's call: one outer iteration, Iter one higher, no
// "timeo", no result file.
TEST_F(DepthAveraged, OneTimeStepForTheSedimentDriver) {
  setUp("K 1 40 20\nF 33 1 3\n");
  writeFile("timeo", "kept\n");
  FlagTSC = 1;
  Iter = 7;
  iterGlobalMax = 7;
  FlagPrint = 0;
  const int total = IterTotal2D;
  std::remove("result");
  WaterSolve2D();
  EXPECT_EQ(Iter, 8);
  EXPECT_EQ(IterTotal2D, total + 1);
  EXPECT_EQ(flowOutcome.end, FlowEnd::IterationLimit);
  EXPECT_EQ(flowOutcome.iterations, 1);
  EXPECT_TRUE(flowOutcome.transient);
  EXPECT_FALSE(fileExists("result"));
  EXPECT_EQ(readFile("timeo"), "kept\n");
  EXPECT_EQ(countOf(readFile("boogie"), "Iter: 7, Resid: "), 1u);
}

// In a free-surface mode the result file follows IterTotal2D, which counts
// across calls: one iteration per call (the sediment driver's way) writes it
// every 100 calls.
TEST_F(DepthAveraged, ResultRhythmCountsAcrossCalls) {
  setUp("K 1 40 20\nF 36 2\n");
  FlagTSC = 1;
  IterTotal2D = 50;
  std::vector<int> written;
  for (int call = 1; call <= 160; ++call) {
    std::remove("result");
    iterGlobalMax = Iter;
    WaterSolve2D();
    if (fileExists("result")) written.push_back(call);
  }
  EXPECT_EQ(written, std::vector<int>({50, 150}));
  EXPECT_EQ(IterTotal2D, 210);
}

}  // namespace
