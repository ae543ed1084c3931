// Bed interpolation from "geodata": the quadrant search, the exact-value
// rule, the inverse-distance pairs, the log "boogie.bed", the reading passes,
// failures and a stop between nodes.
#include "grideditor/bed_interpolation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stop_token>
#include <string>
#include <thread>

#include "grideditor/survey_points.h"
#include "tests/grideditor/grid_case.h"

namespace {

std::string point(double x, double y, double z) {
  char text[96];
  std::snprintf(text, sizeof text, "E %.6f %.6f %.6f\n", x, y, z);
  return text;
}

template <class... A>
std::string line(const char *format, A... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// A grid of 5 by 4 nodes, 10 m apart.
class BedInterpolation : public GridCase {
 protected:
  void SetUp() override {
    GridCase::SetUp();
    grid(5, 4, 4, {.dx = 10.0, .dy = 10.0});
    InterLimit = 0.05;
    surveyMemoryLimit = -1;
  }
  void TearDown() override {
    surveyMemoryLimit = -1;
    hwndMess = nullptr;
    MonitorSetItemText = nullptr;
    GridCase::TearDown();
  }
  // Runs the interpolation to its end on this thread, as its starter would.
  static void run() {
    tBedInter = 1;
    BedInterThread(std::stop_token{});
    EXPECT_EQ(tBedInter, 0);
  }
  static std::string log() { return readFile("boogie.bed"); }
  static double level(int i, int j) { return 1.0 + 0.5 * i - 0.25 * j; }
  // A point on every node with its own level, in node order.
  static std::string nodePoints(const char *lineEnd = "\n") {
    std::string text = "Survey of the reach\n";
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) {
        std::string p = point(xval[i][j], yval[i][j], level(i, j));
        p.pop_back();
        text += p + lineEnd;
      }
    return text;
  }
};

TEST_F(BedInterpolation, PointsOnTheNodesGiveExactLevels) {
  writeFile("geodata", nodePoints());
  const NodeCopy c = NodeCopy::take();
  run();
  std::string expected = "NoGeo: 20\nNoGeo: 20\n";
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      EXPECT_EQ(zval[i][j][1], level(i, j)) << i << " " << j;
      expected += line("Using exact value for %d %d: %f\n", i, j, level(i, j));
    }
  EXPECT_EQ(log(), expected);
  EXPECT_STREQ(mc_message, "Finished bed interpolation");
  // Only the bed node changed.
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][1] = c.Z(i, j, 1);
  expectNodes(c, 0.0, [](int, int) { return true; });
}

// A file with CR LF line ends reads exactly as one with LF.
TEST_F(BedInterpolation, CarriageReturnsReadAsLineEnds) {
  writeFile("geodata", nodePoints());
  run();
  const std::string lf = log();
  const NodeCopy c = NodeCopy::take();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][1] = 0.0;
  writeFile("geodata", nodePoints("\r\n"));
  run();
  EXPECT_EQ(log(), lf);
  expectNodes(c, 0.0, [](int, int) { return true; });
}

TEST_F(BedInterpolation, PointsOnlyToTheWestGiveZeroAndAWarning) {
  writeFile("geodata", point(-5.0, 3.0, 7.0) + point(-8.0, 25.0, 6.0) + point(-1.0, 40.0, 5.0));
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][1] = 9.0;
  run();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) EXPECT_EQ(zval[i][j][1], 0.0) << i << " " << j;
  const std::string text = log();
  // Node (1, 2) at (0, 10): point 2 is the nearest to the north-west, point 1 to the south-west.
  EXPECT_NE(text.find("First:      1      2      0      2      1      0\n"
                      "Warning, null value first loop for i,j=1 2\n"),
            std::string::npos);
  EXPECT_EQ(text.substr(0, 24), "NoGeo: 3\nNoGeo: 3\nFirst:");
}

// Around node (2, 2) at (10, 10): the nearest point of each quadrant, pairs
// NW/SE and NE/SW weighted by the other point's distance, their mean when both
// are complete.
TEST_F(BedInterpolation, OppositeQuadrantsByInverseDistance) {
  const std::string ne = point(13.0, 14.0, 1.0);     // 5 m
  const std::string sw = point(1.0, -2.0, 4.0);      // 15 m
  const std::string nw = point(4.0, 18.0, 2.0);      // 10 m
  const std::string se = point(13.0, 6.0, 6.0);      // 5 m
  const std::string farNe = point(16.0, 18.0, 9.0);  // 10 m: not the nearest
  const double pair1 = 2.0 * 5.0 / 15.0 + 6.0 * 10.0 / 15.0;  // NW/SE
  const double pair2 = 1.0 * 15.0 / 20.0 + 4.0 * 5.0 / 20.0;  // NE/SW
  struct Case {
    std::string file;
    double z;
    const char *first;
  } cases[] = {
      {farNe + ne + sw + nw + se, 0.5 * (pair1 + pair2), "First:      2      2      2      4      3      5\n"},
      {ne + sw + nw, pair2, "First:      2      2      1      3      2      0\n"},
      {nw + se + farNe, pair1, "First:      2      2      3      1      0      2\n"},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.first);
    writeFile("geodata", t.file);
    run();
    EXPECT_NEAR(zval[2][2][1], t.z, 1e-12);
    EXPECT_NE(log().find(t.first), std::string::npos);
  }
}

// Within InterLimit the quadrants are tried SE, SW, NW, NE; the first of
// equally near points wins; points 10,000 m away or more do not count.
TEST_F(BedInterpolation, ExactValueOrderAndSearchLimits) {
  struct Case {
    const char *name;
    std::string file;
    double z;
  } cases[] = {
      {"SE before NE", point(10.0, 10.0, 1.0) + point(10.02, 9.98, 2.0), 2.0},
      {"SW before NW", point(9.99, 10.0, 3.0) + point(9.98, 9.99, 4.0), 4.0},
      {"NW before NE", point(10.0, 10.0, 5.0) + point(9.99, 10.01, 6.0), 6.0},
      {"first of two", point(10.0, 10.0, 7.0) + point(10.0, 10.0, 8.0), 7.0},
      {"beyond InterLimit", point(10.0, 10.06, 1.0) + point(9.0, 9.0, 3.0),
       (1.0 * std::sqrt(2.0) + 3.0 * 0.06) / (0.06 + std::sqrt(2.0))},
      {"10,000 m", point(6010.0, 8010.0, 1.0) + point(-5990.0, -7990.0, 3.0), 0.0},
      {"just within", point(6009.0, 8010.0, 1.0) + point(-5989.0, -7990.0, 3.0), 2.0},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.name);
    writeFile("geodata", t.file);
    run();
    EXPECT_NEAR(zval[2][2][1], t.z, 1e-9);
  }
}

// 'Z' ends both passes; 'N' and anything else between points are skipped.
TEST_F(BedInterpolation, ReadingStopsAtZ) {
  writeFile("geodata", "Reach 4\n" + point(10.0, 10.0, 1.0) + "N\n" + point(20.0, 10.0, 2.0) +
                           "Z\n" + point(30.0, 10.0, 3.0));
  run();
  EXPECT_EQ(log().substr(0, 24), "NoGeo: 2\nNoGeo: 2\nFirst:");
  EXPECT_EQ(zval[2][2][1], 1.0);
  EXPECT_EQ(zval[3][2][1], 2.0);
  EXPECT_NE(zval[4][2][1], 3.0);
}

// Each pass reads at most 3,600,000 characters; the values do not count.
TEST_F(BedInterpolation, EachPassReadsAtMost3600000Characters) {
  for (long pad : {3599999L, 3600000L}) {
    SCOPED_TRACE(pad);
    writeFile("geodata", std::string(pad, ' ') + point(10.0, 10.0, 1.0));
    run();
    EXPECT_EQ(log().substr(0, 18), pad == 3599999L ? "NoGeo: 1\nNoGeo: 1\n" : "NoGeo: 0\nNoGeo: 0\n");
  }
  // A point the count saw but that cannot be read whole ends the read pass.
  writeFile("geodata", point(10.0, 10.0, 1.0) + "E 20.0 10.0 x\n" + point(30.0, 10.0, 3.0));
  run();
  EXPECT_EQ(log().substr(0, 18), "NoGeo: 3\nNoGeo: 1\n");
}

TEST_F(BedInterpolation, FarPointsAreReported) {
  writeFile("geodata", point(10.0, 10.0, 1.0) + point(-2.5e6, 10.0, 2.0) + point(1000001.0, 0.0, 3.0));
  run();
  EXPECT_EQ(log().substr(0, 55), "NoGeo: 3\nxg = -2.500000e+06\nxg = 1.000001e+06\nNoGeo: 3\n");
}

// Failures leave the grid as it was and clear the running state.
TEST_F(BedInterpolation, FailuresLeaveTheGridAlone) {
  const std::string points = point(10.0, 10.0, 1.0) + point(20.0, 10.0, 2.0) + point(30.0, 10.0, 3.0);
  struct Case {
    const char *name;
    bool geodata;
    long memory;
    const char *log;
  } cases[] = {
      {"no geodata", false, -1, "Could not open file geodata\n"},
      {"no memory for x", true, 0, "NoGeo: 3\nAllocated 0 byte when out of memory\n"},
      {"no memory for y", true, 40 + 39, "NoGeo: 3\nAllocated 40 byte when out of memory\n"},
      {"no memory for z", true, 80 + 39, "NoGeo: 3\nAllocated 80 byte when out of memory\n"},
  };
  const NodeCopy c = NodeCopy::take();
  for (const Case &t : cases) {
    SCOPED_TRACE(t.name);
    std::remove("geodata");
    if (t.geodata) writeFile("geodata", points);
    surveyMemoryLimit = t.memory;
    run();
    EXPECT_EQ(log(), t.log);
    expectNodes(c, 0.0, [](int, int) { return true; });
  }
  // No log: nothing at all.
  surveyMemoryLimit = -1;
  std::filesystem::remove("boogie.bed");
  std::filesystem::create_directory("boogie.bed");
  run();
  expectNodes(c, 0.0, [](int, int) { return true; });
}

// The monitor asks for a stop when section 3 starts: sections 1 and 2 have
// their new levels, the others keep theirs; the log is complete up to there.
std::stop_source *gStop;
void stopAtSection3(void *, int item, const char *text) {
  if (item == kItemMessage && std::strcmp(text, " calculating section 3 ") == 0) gStop->request_stop();
}

TEST_F(BedInterpolation, StopRequestEndsBetweenNodes) {
  writeFile("geodata", nodePoints());
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][1] = -1.0;
  int monitor = 0;
  hwndMess = &monitor;
  MonitorSetItemText = stopAtSection3;
  std::stop_source stop;
  gStop = &stop;
  tBedInter = 1;
  std::thread worker(BedInterThread, stop.get_token());
  worker.join();
  EXPECT_EQ(tBedInter, 0);
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j)
      EXPECT_EQ(zval[i][j][1], i <= 2 ? level(i, j) : -1.0) << i << " " << j;
  std::string expected = "NoGeo: 20\nNoGeo: 20\n";
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= ynumber; ++j)
      expected += line("Using exact value for %d %d: %f\n", i, j, level(i, j));
  EXPECT_EQ(log(), expected);
  EXPECT_STREQ(mc_message, " calculating section 3 ");
  EXPECT_TRUE(std::filesystem::remove("boogie.bed"));  // closed and removable
}

}  // namespace
