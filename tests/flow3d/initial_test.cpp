// Initial water surface and velocities on a flat rectangular channel:
// backwater levels against Manning's formula, velocities against Q / A.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "flow3d/initial.h"
#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

namespace {

constexpr double kQ = 10.0, kLevel = 1.0, kM = 30.0;

class Initial : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    MBNo = 0;
    FlagRoof = 1;
    FlagLoggfilUsed = 0;
    discharge = kQ;
    level = kLevel;
    convergence = 1e-6;
    FillCriteria = 0.0;
    FlagInflowDirection = 0;
    debugging = ' ';
    iblok1 = iblok2 = jblok1 = jblok2 = 0;
    std::memset(run, 0, sizeof run);
    std::strcpy(run, "W");
    initnumber = 3;
    initarray[1] = 1;
    initarray[2] = 11;
    initarray[3] = 21;
    resetStore(21, 11, 6);
    ASSERT_TRUE(buildChannel());  // 100 m by 10 m, bed 0, top at 1 m
    for (int i = 0; i <= xnumber + 1; ++i) ManArray[i] = kM;
    std::filesystem::remove(kLogName);
  }
  void TearDown() override {
    std::memset(run, 0, sizeof run);
    InTempDir::TearDown();
  }
  // Numbers after `key` on every log line that starts with it.
  static std::vector<std::vector<double>> logged(const std::string &key) {
    std::vector<std::vector<double>> rows;
    const std::string text = readFile(kLogName);
    size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
      const size_t end = text.find('\n', at);
      std::vector<double> row;
      const char *p = text.c_str() + at + key.size();
      const char *stop = text.c_str() + end;
      while (p < stop) {
        char *next;
        const double v = std::strtod(p, &next);
        if (next == p) {
          ++p;
          continue;
        }
        row.push_back(v);
        p = next;
      }
      rows.push_back(row);
      at = end;
    }
    return rows;
  }
};

// Manning backwater level of a wide flat section c at distance dx upstream of
// a section at level etaD: eta = etaD + dx Vm^2 / (Rm^(4/3) M^2) with the
// means of both sections (R = A / P = eta for a flat 10 m bed).
double manningLevel(double etaD, double dx) {
  double eta = etaD;
  for (int n = 0; n < 200; ++n) {
    const double vm = 0.5 * (kQ / (10.0 * eta) + kQ / (10.0 * etaD));
    const double rm = 0.5 * (eta + etaD);
    eta = etaD + dx * vm * vm / (std::pow(rm, 1.333) * kM * kM);
  }
  return eta;
}

TEST_F(Initial, BackwaterLevelsRiseUpstreamAsManningGives) {
  initial();
  const auto loops = logged("Loop1,iter,area,radius,velocity,waterlevel:");
  ASSERT_EQ(loops.size(), 2u);
  const double eta11 = manningLevel(kLevel, 50.0), eta1 = manningLevel(eta11, 50.0);
  EXPECT_NEAR(loops[0][4], eta11, 1e-5);
  EXPECT_NEAR(loops[1][4], eta1, 1e-5);
  EXPECT_GT(eta11, kLevel + 1e-4);
  EXPECT_LT(loops[0][0], 99);

  const auto levels = logged("Waterlevel = ");
  ASSERT_EQ(levels.size(), 20u);  // sections 20 down to 1
  double previous = kLevel;
  for (const auto &row : levels) {
    const int i = static_cast<int>(row[1]);
    EXPECT_GT(row[0], previous) << "section " << i;
    previous = row[0];
    for (int j = 1; j <= ynumber; ++j) EXPECT_NEAR(zval[i][j][znumber], row[0], 1e-6);
  }
  EXPECT_NEAR(levels.back()[0], eta1, 1e-5);
  EXPECT_EQ(readFile(kLogName).find("Critical"), std::string::npos);
  EXPECT_STREQ(mc_message, "Initiation terminated o.k");
}

TEST_F(Initial, SectionOverASillTakesTheCriticalDepth) {
  // Sections 1 to 11 stand on a sill 0.8 m high: too little water at the
  // trial level while the outlet flows subcritical.
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= ynumber; ++j)
      for (int k = 0; k <= znumber; ++k) zval[i][j][k] = k <= 1 ? 0.8 : 0.8 + 0.2 * zdistrib[k] * 0.01;
  initial();
  const auto critical = logged("Critical level:area,critarea,crossnr=");
  ASSERT_FALSE(critical.empty());
  EXPECT_EQ(critical[0][2], 11.0);
  const double areaCrit = std::pow(kQ * kQ * 10.0 / 9.81, 0.33333);
  const auto loops = logged("Loop1,iter,area,radius,velocity,waterlevel:");
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_NEAR(loops[0][1], areaCrit, 1e-5);  // as logged with %e
  EXPECT_NEAR(loops[0][4], 0.8 + areaCrit / 10.0, 1e-5);
}

TEST_F(Initial, MeanVelocityOfEverySectionIsDischargeOverArea) {
  initial();
  for (int i = 1; i <= xnumber; ++i) {
    double sumA = 0.0, sumVA = 0.0;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        const double a = 0.5 * (m_ar_x[i - 1][j][k] + m_ar_x[i][j][k]);
        sumA += a;
        sumVA += xvel[i][j][k] * a;
      }
    double areaHere = 0.0, areaBefore = 0.0;
    for (int j = 2; j <= ynumber; ++j) {
      areaHere += m_ar_x[i][j][0];
      areaBefore += m_ar_x[std::max(i - 1, 1)][j][0];
    }
    const double expected = 0.5 * (kQ / areaHere + kQ / areaBefore);
    EXPECT_NEAR(sumVA / sumA, expected, 1e-9 * expected) << "section " << i;
    EXPECT_NEAR(sumVA / sumA, kQ / (0.5 * (areaHere + areaBefore)), 1e-4) << "section " << i;
  }
  // A log-law profile: faster at the top than near the bed.
  EXPECT_GT(xvel[10][5][znumber], xvel[10][5][2]);
  for (int i = 0; i <= xnumber + 2; ++i)
    for (int j = 0; j <= ynumber + 2; ++j)
      for (int k = 0; k <= znumber + 2; ++k) {
        ASSERT_TRUE(std::isfinite(xvel[i][j][k])) << i << " " << j << " " << k;
        ASSERT_TRUE(std::isfinite(yvel[i][j][k]));
        ASSERT_EQ(zvel[i][j][k], 0.0);
      }
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      EXPECT_NEAR(bedshear[i][j], 1000.0 * 9.81 * radius[i] * grade[i], 1e-12);
      EXPECT_GT(bedshear[i][j], 0.0);
      for (int k = 2; k <= znumber; ++k) {
        ASSERT_TRUE(std::isfinite(diff[i][j][k]));
        EXPECT_GT(diff[i][j][k], 0.0);
      }
    }
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber; ++k) ASSERT_TRUE(std::isfinite(zval[i][j][k]));
  EXPECT_DOUBLE_EQ(zval[0][4][3], zval[1][4][3]);
  EXPECT_DOUBLE_EQ(zval[xnumber + 1][4][3], zval[xnumber][4][3]);
}

TEST_F(Initial, ShallowOutletColumnsGetTheMinimumDepth) {
  // A bank above the outlet level: its column is given hmin of water.
  for (int k = 0; k <= znumber; ++k) zval[xnumber][1][k] = 1.2 + 0.01 * k;
  FillCriteria = 0.05;
  initial();
  EXPECT_DOUBLE_EQ(zval[xnumber][1][0], 1.2);  // the bed stays
  EXPECT_NEAR(zval[xnumber][1][1], kLevel - 0.05, 1e-12);
  EXPECT_NEAR(zval[xnumber][1][znumber], kLevel, 1e-12);
  // Its dry bank adds no area: the outlet radius is 9.5 m2 over 10.0 m.
  EXPECT_NEAR(avvelocity[xnumber + 1], kQ / 9.5, 1e-9);
}

TEST_F(Initial, RestartLogRunsTheWaterSurfaceTwiceAndMovesTheBedOnce) {
  std::string log = "T  100.000000 seconds\n\n";
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      log += "a " + std::to_string(i) + " " + std::to_string(j) + " 0.1 0.5\n";
  writeFile("loggfil.pre", log);
  initial();
  auto count = [](const std::string &key) {
    const std::string text = readFile(kLogName);
    size_t n = 0;
    for (size_t at = 0; (at = text.find(key, at)) != std::string::npos; ++at) ++n;
    return n;
  };
  EXPECT_EQ(count("Before calling metric\n"), 2u);
  EXPECT_EQ(count("\nLoggfile, time = 100.000000 \n\n"), 1u);
  EXPECT_DOUBLE_EQ(stime, 100.0);
  EXPECT_NEAR(zval[5][5][0], 0.1, 1e-12);
  // Run-script V later: the grid already holds the logged changes.
  stime = 500.0;
  initial();
  EXPECT_NEAR(zval[5][5][0], 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(stime, 500.0);
  EXPECT_EQ(count("\nLoggfile, time"), 1u);
}

TEST_F(Initial, RunScriptWithVKeepsTheVelocities) {
  std::strcpy(run, "WBV");
  xvel[5][5][3] = 7.0;
  diff[5][5][3] = 3.0;
  initial();
  EXPECT_DOUBLE_EQ(xvel[5][5][3], 7.0);
  EXPECT_DOUBLE_EQ(diff[5][5][3], 3.0);
  EXPECT_GT(zval[1][5][znumber], kLevel);
  EXPECT_EQ(readFile(kLogName).find("After calling gridchange/metric"), std::string::npos);
}

TEST_F(Initial, BadSectionListsAreRefused) {
  struct Case {
    std::vector<int> list;
    int code;
    const char *line;
  } cases[] = {
      {{11, 21}, kExitInput, "Error in W 2 list: the first cross-section is 11, it must be 1\n"},
      {{21}, kExitInput, "Error in W 2 list: the first cross-section is 21, it must be 1\n"},
      {{}, kExitInput, "Error in W 2 list: the first cross-section is 0, it must be 1\n"},
      {{1, 30}, kExitInput,
       "Error in W 2 list: cross-section 30 is below the one before or outside the grid\n"},
      {{1, 11, 11, 21}, kExitFile,
       "Error: cross-section 11 is listed twice for the water surface\n"},
  };
  for (const Case &c : cases) {
    std::filesystem::remove(kLogName);
    initnumber = static_cast<int>(c.list.size());
    for (size_t n = 0; n < c.list.size(); ++n) initarray[n + 1] = c.list[n];
    EXPECT_EXIT(initial(), exitsWith(c.code), "");
    EXPECT_NE(readFile(kLogName).find(c.line), std::string::npos) << readFile(kLogName);
  }
}

TEST_F(Initial, NegativeSlopeEndsWithItsOwnCode) {
  ManArray[11] = -kM;  // makes the Manning slope negative
  EXPECT_EXIT(initial(), exitsWith(kExitBackwater), "");
  EXPECT_NE(readFile(kLogName).find("Error in initiation of velocities-1\nCrossnr = 11, grade = -"),
            std::string::npos);
}

TEST_F(Initial, DrySectionEnds) {
  // The listed section 11 above the trial level, a dry outlet, and a sill
  // between listed sections (it once gave velocities of Q / 1e-10 and NaN).
  struct Case {
    int first, last;  // sections raised to bed 1.5 m; 0: a bed falling 0.2 m per section
    const char *line;
  } cases[] = {
      {0, 0, "Error in initialization of water surface, section 11.\n"},
      {21, 21, "Error in initialization of water surface, section 21.\n"},
      {15, 16, "Error in initialization of water surface, section 16.\n"},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(buildChannel());
    std::filesystem::remove(kLogName);
    if (c.first == 0)
      for (int i = 1; i <= xnumber; ++i)
        for (int j = 1; j <= ynumber; ++j) zval[i][j][0] = 0.2 * (xnumber - i);
    for (int i = c.first; c.first > 0 && i <= c.last; ++i)
      for (int j = 1; j <= ynumber; ++j)
        for (int k = 0; k <= znumber; ++k) zval[i][j][k] = 1.5 + 0.1 * k;
    EXPECT_EXIT(initial(), exitsWith(kExitGeometry), "");
    EXPECT_NE(readFile(kLogName).find(c.line), std::string::npos) << readFile(kLogName);
  }
}

}  // namespace

namespace {

// A closed conduit 100 m by 10 m by 2 m high.
class InitialTunnel : public Initial {
 protected:
  void SetUp() override {
    Initial::SetUp();
    FlagRoof = 0;
    ChannelShape shape;
    shape.depth = 2.0;
    fillChannelNodes(shape);
  }
};

TEST_F(InitialTunnel, UniformVelocityIsDischargeOverTheConduitArea) {
  initial_tunnel();
  // Area 20 m2, perimeter bed plus roof 20 m.
  EXPECT_NE(readFile(kLogName).find("i=5 radius=1.000000 avvvelocity=0.500000 area=20.000000\n"),
            std::string::npos);
  const double slope = 0.25 / (kM * kM);  // V^2 / (M^2 R^(4/3)) with R = 1
  for (int i = 1; i <= xnumber; ++i) {
    EXPECT_NEAR(grade[i], slope, 1e-9);
    for (int j = 2; j <= ynumber; ++j) {
      EXPECT_NEAR(xvel[i][j][0], 0.5, 1e-9);
      for (int k = 2; k <= znumber; ++k) {
        EXPECT_NEAR(xvel[i][j][k], 0.5, 1e-9);
        EXPECT_NEAR(diff[i][j][k], 0.11 * std::sqrt(9.81 * slope), 1e-9);
      }
      EXPECT_NEAR(bedshear[i][j], 9810.0 * slope, 1e-6);
    }
  }
  EXPECT_DOUBLE_EQ(zval[3][3][znumber], 2.0);  // the roof stays
  EXPECT_STREQ(mc_message, "Initiation terminated o.k");
}

TEST_F(InitialTunnel, RunScriptWithRKeepsTheVelocities) {
  std::strcpy(run, "RW");
  xvel[5][5][3] = 7.0;
  initial_tunnel();
  EXPECT_DOUBLE_EQ(xvel[5][5][3], 7.0);
  EXPECT_NEAR(avvelocity[5], 0.5, 1e-9);
}

TEST_F(InitialTunnel, NoLogEndsLikeTheFreeSurfaceRoutine) {
  blockLog();
  EXPECT_EXIT(initial_tunnel(), exitsWith(kExitFile), "");
  EXPECT_EXIT(initial(), exitsWith(kExitFile), "");
}

}  // namespace
