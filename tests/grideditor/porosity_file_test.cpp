// The porosity maker: the "porosity" records from the survey points around
// each cell's bed plane, the log "boogie.por", the reading budgets, failures
// that keep an earlier "porosity", and the flow start-up reading what it wrote.
#include "grideditor/porosity_file.h"

#include <cstdio>
#include <filesystem>
#include <stop_token>
#include <string>

#include "flow3d/porous_bed.h"
#include "grideditor/bed_interpolation.h"
#include "grideditor/survey_points.h"
#include "tests/grideditor/grid_case.h"
#include "tests/support/flow_channel.h"

namespace {

std::string point(double x, double y, double z) {
  char text[96];
  std::snprintf(text, sizeof text, "E %.9f %.9f %.9f\n", x, y, z);
  return text;
}

std::string record(int i, int j, double zc, double h, double por1, double por2) {
  char text[200];
  std::snprintf(text, sizeof text, "P %d %d %lf %lf %lf %lf %lf %lf %lf %lf\n", i, j, zc,
                zc + 0.33 * h, zc + 0.67 * h, zc + h, 0.0, por1, por2, 1.0);
  return text;
}

// Porosity of N points with Nk above the level: 1 - 0.8 (1 - (N - Nk)/(N + 0.5)).
double porosity(int N, int Nk) { return 1.0 - 0.8 * (1.0 - (N - Nk) / (N + 0.5)); }

// A grid of 4 by 4 nodes 2 m apart: cell (i, j) has its centroid at
// (2i - 3, 2j - 3) and a radius of 1 m.
class PorosityFile : public GridCase {
 protected:
  void SetUp() override {
    GridCase::SetUp();
    grid(4, 4, 4, {.dx = 2.0, .dy = 2.0, .bed0 = 0.0, .slopeX = 0.0, .slopeY = 0.0});
    PorosMult1 = PorosMult2 = 0.8;
    surveyMemoryLimit = -1;
  }
  void TearDown() override {
    surveyMemoryLimit = -1;
    GridCase::TearDown();
  }
  static std::string log() { return readFile("boogie.por"); }
};

// Points on a flat bed at 0.0: h = 0, four equal levels, por1 = por2 from the
// number of points within the radius (a point at the radius is outside).
TEST_F(PorosityFile, FlatSurveyGivesEqualLevels) {
  writeFile("geodata", "Flat reach\n" + point(1.0, 1.0, 0.0) + point(1.5, 1.2, 0.0) +
                           point(0.4, 0.8, 0.0) + point(5.0, 3.2, 0.0) + point(2.0, 1.0, 0.0));
  ASSERT_EQ(porbed(), 0);
  std::string expected;
  for (int i = 2; i <= 4; ++i)
    for (int j = 2; j <= 4; ++j) {
      const int N = i == 2 && j == 2 ? 3 : i == 4 && j == 3 ? 1 : 0;
      expected += record(i, j, 0.0, 0.0, porosity(N, 0), porosity(N, 0));
    }
  EXPECT_EQ(readFile("porosity"), expected);
  EXPECT_NE(expected.find("P 2 3 0.000000 0.000000 0.000000 0.000000 0.000000 0.200000 0.200000 "
                          "1.000000\n"),
            std::string::npos);
  EXPECT_NE(expected.find("P 2 2 0.000000 0.000000 0.000000 0.000000 0.000000 0.885714 0.885714 "
                          "1.000000\n"),
            std::string::npos);
  EXPECT_EQ(log(), "NoGeo: 5\nNoGeo: 5\n");
  EXPECT_FALSE(fileExists("porosity.tmp"));
}

// A sloping bed: heights above the cell's plane give h (the highest) and the
// shares of points above 0.33 h and 0.67 h.
TEST_F(PorosityFile, RoughnessAboveASlopingPlane) {
  const GridShape shape{.dx = 2.0, .dy = 2.0, .bed0 = 10.0, .slopeX = 0.1, .slopeY = 0.05};
  grid(4, 4, 4, shape);
  const auto above = [&](double x, double y, double h) { return point(x, y, bedOf(shape, x, y) + h); };
  writeFile("geodata", above(1.0, 1.0, 0.1) + above(1.3, 0.8, 0.5) + above(0.7, 1.2, 1.0) +
                           above(1.1, 1.1, -0.2));
  ASSERT_EQ(porbed(), 0);
  const std::string text = readFile("porosity");
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "P 2 2 10.150000 10.480000 10.820000 11.150000 0.000000 0.555556 0.733333 1.000000\n");
  EXPECT_NE(text.find(record(3, 4, bedOf(shape, 3.0, 5.0), 0.0, 0.2, 0.2)), std::string::npos);
}

// A point more than 8 m off the plane is reported in five lines.
TEST_F(PorosityFile, FarPointsAreReported) {
  writeFile("geodata", point(1.0, 1.0, 0.0) + point(3.0, 3.5, 9.0) + point(2.5e6, 0.0, 0.0));
  ASSERT_EQ(porbed(), 0);
  EXPECT_EQ(log(),
            "NoGeo: 3\n"
            "xg = 2.500000e+06\n"
            "NoGeo: 3\n"
            "i,j,delz = 3 3 9.000000\n"
            "ii,xg,yg,zg = 2 3.000000e+00 3.500000e+00 9.000000e+00\n"
            "dist,radius,konst = 0.500000 1.000000 0.000000\n"
            "xm,ym,zm = 3.000000 3.000000 0.000000\n"
            "dx,dy,dz = -0.000000 0.000000 1.000000\n");
  EXPECT_NE(readFile("porosity").find(record(3, 3, 0.0, 9.0, porosity(1, 1), porosity(1, 1))),
            std::string::npos);
}

// A cell whose diagonals span no plane: the two lines, -1, and the earlier
// "porosity" stays as it was.
TEST_F(PorosityFile, DegenerateCellKeepsTheEarlierFile) {
  writeFile("geodata", point(1.0, 1.0, 0.0));
  writeFile("porosity", "P 2 2 1 2 3 4 0.0 0.5 0.6 1.0\n");
  xval[3][3] = xval[2][2];
  yval[3][3] = yval[2][2];
  zval[3][3][1] = zval[2][2][1];
  EXPECT_EQ(porbed(), -1);
  EXPECT_EQ(log(), "NoGeo: 1\nNoGeo: 1\nError for i,j=3 3\nError for i,j=3 3\n");
  EXPECT_EQ(readFile("porosity"), "P 2 2 1 2 3 4 0.0 0.5 0.6 1.0\n");
  EXPECT_FALSE(fileExists("porosity.tmp"));
}

TEST_F(PorosityFile, FailuresKeepTheEarlierFile) {
  const std::string points = point(1.0, 1.0, 0.0) + point(3.0, 1.0, 0.0) + point(5.0, 1.0, 0.0);
  struct Case {
    const char *name;
    bool geodata;
    const char *folder;  // made a folder, so that it cannot be written
    long memory;
    const char *log;
  } cases[] = {
      {"no geodata", false, nullptr, -1, "Could not open file geodata\n"},
      {"no log", true, "boogie.por", -1, nullptr},
      {"no scratch file", true, "porosity.tmp", -1, "Could not open file porosity\n"},
      {"porosity not replaceable", true, "porosity", -1,
       "NoGeo: 3\nNoGeo: 3\nCould not open file porosity\n"},
      {"no memory", true, nullptr, 79, "NoGeo: 3\nAllocated 40 byte when out of memory\n"},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.name);
    std::filesystem::remove_all("boogie.por");
    std::filesystem::remove_all("porosity.tmp");
    std::filesystem::remove_all("porosity");
    std::filesystem::remove("geodata");
    if (t.geodata) writeFile("geodata", points);
    if (t.folder != nullptr) std::filesystem::create_directory(t.folder);
    if (t.folder == nullptr || std::string(t.folder) != "porosity") writeFile("porosity", "old\n");
    surveyMemoryLimit = t.memory;
    EXPECT_EQ(porbed(), -1);
    if (t.log != nullptr) {
      EXPECT_EQ(log(), t.log);
    }
    if (t.folder == nullptr || std::string(t.folder) != "porosity") {
      EXPECT_EQ(readFile("porosity"), "old\n");
    }
    if (t.folder == nullptr || std::string(t.folder) != "porosity.tmp") {
      EXPECT_FALSE(fileExists("porosity.tmp"));
    }
  }
}

// Before the first set-up there is no grid: refused, nothing read or written.
TEST_F(PorosityFile, NoGridBeforeTheFirstSetUp) {
  writeFile("geodata", point(1.0, 1.0, 0.0));
  writeFile("porosity", "old\n");
  FreeArrays();
  EXPECT_EQ(porbed(), -1);
  EXPECT_EQ(log(), "Error, the grid is not read\n");
  EXPECT_EQ(readFile("porosity"), "old\n");
}

// The count pass reads at most 500,000 characters, the read pass 50 per
// counted point; values do not count.
TEST_F(PorosityFile, ReadingBudgets) {
  struct Case {
    std::string file;
    const char *lines;
  } cases[] = {
      {std::string(499999, ' ') + point(1.0, 1.0, 0.0), "NoGeo: 1\nNoGeo: 0\n"},
      {std::string(500000, ' ') + point(1.0, 1.0, 0.0), "NoGeo: 0\nNoGeo: 0\n"},
      {point(1.0, 1.0, 0.0) + std::string(97, ' ') + point(3.0, 1.0, 0.0), "NoGeo: 2\nNoGeo: 2\n"},
      {point(1.0, 1.0, 0.0) + std::string(98, ' ') + point(3.0, 1.0, 0.0), "NoGeo: 2\nNoGeo: 1\n"},
      {point(1.0, 1.0, 0.0) + "E 3.0 x 0.0\n" + point(3.0, 1.0, 0.0), "NoGeo: 3\nNoGeo: 1\n"},
  };
  for (const Case &t : cases) {
    writeFile("geodata", t.file);
    EXPECT_EQ(porbed(), 0);
    EXPECT_EQ(log(), t.lines);
  }
}

// "geodata" with an 'N' before its end: the porosity maker stops there, the
// bed interpolation reads on; CR LF reads as LF for both.
TEST_F(PorosityFile, NEndsThePorosityReadingOnly) {
  for (const char *end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end == std::string("\n") ? "LF" : "CR LF");
    std::string text = "Survey" + std::string(end);
    for (const std::string &p : {point(1.0, 1.0, 0.0), point(3.0, 1.0, 0.0), std::string("N\n"),
                                 point(1.0, 3.0, 0.0), point(3.0, 3.0, 0.0)})
      text += p.substr(0, p.size() - 1) + end;
    writeFile("geodata", text);
    EXPECT_EQ(porbed(), 0);
    EXPECT_EQ(log(), "NoGeo: 2\nNoGeo: 2\n");
    const std::string first = record(2, 2, 0.0, 0.0, porosity(1, 0), porosity(1, 0));
    EXPECT_EQ(readFile("porosity").substr(0, first.size()), first);
    tBedInter = 1;
    BedInterThread(std::stop_token{});
    EXPECT_EQ(readFile("boogie.bed").substr(0, 18), "NoGeo: 4\nNoGeo: 4\n");
  }
}

// The flow start-up reads the written file: four equal levels (h = 0) give
// a column without porous cells, a rough cell a layer of its h.
class PorosityFileRead : public FlowChannel {};

TEST_F(PorosityFileRead, FlowStartUpReadsTheWrittenLevels) {
  FlagBedPoros = 1;  // before the allocation: the layer arrays
  channel(4, 4, 6, {.length = 3.0, .width = 3.0, .depth = 1.0, .bedInlet = 0.0});
  startFields();
  PorosMult1 = PorosMult2 = 0.8;
  MinPorosity = 0.35;
  RelaxPorosity = 1.0;
  RoughPoros1 = 0.5;
  RoughPoros2 = 0.8;
  DiamPoros = 5;
  writeFile("geodata", point(0.5, 0.5, 0.0) + point(0.6, 0.4, 0.0) + point(1.5, 1.5, 0.1) +
                           point(1.4, 1.6, 0.3));
  ASSERT_EQ(porbed(), 0);
  Equation = 1;
  fillCells(wap, 0.0);
  extra_source();
  EXPECT_EQ(readFile("boogie"), "Have read porosity file\n");
  for (int n = 0; n < 4; ++n) EXPECT_EQ(LevPorosBed[2][2][n], 0.0);
  const double lev[4] = {0.0, 0.099, 0.201, 0.3}, por[4] = {0.35, 0.35, porosity(2, 1), 1.0};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(LevPorosBed[3][3][n], lev[n], 1e-6);
    EXPECT_NEAR(PorosityBed[3][3][n], por[n], 1e-6);
  }
  for (int k = 2; k <= znumber; ++k) EXPECT_EQ(wap[2][2][k], 0.0) << k;
  EXPECT_GT(wap[3][3][2], 0.0);  // the layer's top cell
  EXPECT_EQ(wap[3][3][3], 0.0);
}

}  // namespace
