// End to end: the example cases run by the headless runner in a copy of
// their folder, checked on the files a user reads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/batch_run.h"
#include "tests/support/fixture.h"

#if defined(TORVU_BATCH) && defined(TORVU_EXAMPLES)

namespace {

class Example : public InTempDir {
 protected:
  // Copies examples/<name> here, appends extra to its "control" and runs the
  // runner; its exit status.
  int run(const std::string &name, const std::string &extra = "") {
    copyExample(name, extra);
    return runBatch();
  }
  // Face fluxes f1 of the "D" records of "result", summed per cross-section i
  // over the inner cells of the channel examples (kg/s).
  static std::map<int, double> sectionFluxes() {
    std::istringstream in(readFile("result"));
    std::string line;
    std::map<int, double> section;
    while (std::getline(in, line)) {
      int i, j, k;
      double u, v, w, ke, e, f1;
      if (std::sscanf(line.c_str(), "D %d %d %d %lf %lf %lf %lf %lf %lf", &i, &j, &k, &u, &v, &w,
                      &ke, &e, &f1) != 9)
        continue;
      if (j >= 2 && j <= 11 && k >= 2 && k <= 6) section[i] += f1;
    }
    return section;
  }
  // A channel example converged: the runner's line counts the iterations the
  // result file was written at, and the face fluxes f1 of the result file,
  // summed per cross-section, carry the 5 m3/s (5000 kg/s) of its control file.
  static void expectConvergedChannel() {
    EXPECT_NE(readFile("boogie").find("Solution converged\n"), std::string::npos);
    const int iterations = integerAfter(readFile("runner.out"), "\nconverged after ");
    EXPECT_GT(iterations, 0);
    EXPECT_EQ(iterations, integerAfter(readFile("result"), "Results from TORVU - flow, iter = "));
    const std::map<int, double> section = sectionFluxes();
    ASSERT_EQ(section.size(), 22u);
    for (int i = 1; i <= 21; ++i) EXPECT_NEAR(section.at(i), 5000.0, 5.0) << "cross-section " << i;
  }
};

// The velocities of the D lines of a result file, by cell, and its sizes.
struct ResultField {
  std::map<std::array<int, 3>, std::array<double, 3>> velocity;
  int xnumber = 0, ynumber = 0, znumber = 0;
};

ResultField readResult() {
  ResultField r;
  std::istringstream in(readFile("result"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("C ", 0) == 0)
      std::sscanf(line.c_str(), "C %d %d %d", &r.xnumber, &r.ynumber, &r.znumber);
    int i, j, k;
    std::array<double, 3> v;
    if (std::sscanf(line.c_str(), "D %d %d %d %lf %lf %lf", &i, &j, &k, &v[0], &v[1], &v[2]) == 6)
      r.velocity[{i, j, k}] = v;
  }
  return r;
}

// The data sets that choose how the equations are solved, not what they are.
bool isSolverSetting(const std::string &line) {
  for (const char *set : {"K 3 ", "K 4 ", "K 5 ", "K 6 ", "K 9 ", "K 10 ", "F 59 "})
    if (line.rfind(set, 0) == 0) return true;
  return false;
}

TEST_F(Example, ChannelConvergesAndCarriesItsDischarge) {
  ASSERT_EQ(run("channel"), 0);
  expectConvergedChannel();
}

TEST_F(Example, ChannelSettingsConvergeFasterToTheDefaultField) {
  ASSERT_EQ(run("channel"), 0);
  expectConvergedChannel();
  const ResultField fast = readResult();
  const std::map<int, double> fastSections = sectionFluxes();
  const int fastIterations = integerAfter(readFile("runner.out"), "\nconverged after ");

  // The same case with the default solver settings.
  std::istringstream in(readFile("control"));
  std::string line, plain;
  int removed = 0;
  while (std::getline(in, line))
    if (isSolverSetting(line))
      ++removed;
    else
      plain += line + "\n";
  ASSERT_GT(removed, 0) << "the example sets no solver data set";
  writeFile("control", plain);
  ASSERT_EQ(runBatch(), 0);
  expectConvergedChannel();
  const ResultField plainField = readResult();
  const std::map<int, double> plainSections = sectionFluxes();
  EXPECT_LT(fastIterations, integerAfter(readFile("runner.out"), "\nconverged after "));

  // Every velocity component of every inner cell within 1e-3 of the default
  // field's mean velocity, and every cross-section's flux as close.
  auto isInner = [&](const std::array<int, 3> &c) {
    return c[0] >= 2 && c[0] <= plainField.xnumber && c[1] >= 2 && c[1] <= plainField.ynumber &&
           c[2] >= 2 && c[2] <= plainField.znumber;
  };
  double sum = 0.0;
  int inner = 0;
  for (const auto &[cell, v] : plainField.velocity)
    if (isInner(cell)) sum += v[0], ++inner;
  ASSERT_EQ(inner, 20 * 10 * 5);
  const double tolerance = 1e-3 * sum / inner;
  for (const auto &[cell, v] : plainField.velocity) {
    if (!isInner(cell)) continue;
    const auto &w = fast.velocity.at(cell);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(w[c], v[c], tolerance) << "component " << c << " of cell " << cell[0] << ' '
                                         << cell[1] << ' ' << cell[2];
  }
  for (int i = 1; i <= 21; ++i)
    EXPECT_NEAR(fastSections.at(i), plainSections.at(i), 5.0) << "cross-section " << i;
}

TEST_F(Example, TransientWritesTimeoAtTheAskedTimes) {
  ASSERT_EQ(run("transient"), 0);
  // Transient free surface (F 36 1): "timei" asks for three values from
  // 10 s on; 120 steps of 0.5 s run to the end without diverging.
  std::istringstream in(readFile("timeo"));
  std::string line;
  std::vector<double> times;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    double t, a, b, c;
    ASSERT_TRUE(row >> t >> a >> b >> c) << line;
    EXPECT_FALSE(row >> t) << "more than three values: " << line;
    times.push_back(t);
  }
  ASSERT_FALSE(times.empty());
  EXPECT_DOUBLE_EQ(times.front(), 10.0);
  for (size_t n = 1; n < times.size(); ++n) EXPECT_DOUBLE_EQ(times[n] - times[n - 1], 0.5);
  EXPECT_DOUBLE_EQ(times.back(), 59.5);
  EXPECT_EQ(readFile("boogie").find("Solution diverged"), std::string::npos);
  // The run goes to its last time step, the limit of K 1.
  const int steps = integerAfter(readFile("runner.out"), "\nran ");
  EXPECT_GT(steps, 0);
  EXPECT_EQ(steps, integerAfter(readFile("control"), "\nK 1 ", true));
  EXPECT_TRUE(readFile("runner.out").find("\nran " + std::to_string(steps) + " time steps\n") !=
              std::string::npos);
}

TEST_F(Example, TransientSurfaceFallsToTheOutletLevel) {
  ASSERT_EQ(run("transient"), 0);
  // "koosurf" after the last step: i, j, x, y, bed and surface level of each
  // node. Along every grid line the surface falls from the inlet to the
  // 0.5 m outlet level of "timei" and never dips below it.
  const double outlet = 0.5;
  std::istringstream in(readFile("koosurf"));
  std::map<int, std::map<int, double>> surface;  // [j][i]
  int i, j;
  double x, y, bed, top;
  while (in >> i >> j >> x >> y >> bed >> top) surface[j][i] = top;
  ASSERT_EQ(surface.size(), 7u);
  for (const auto &[line, levels] : surface) {
    ASSERT_EQ(levels.size(), 21u) << "grid line j = " << line;
    EXPECT_GT(levels.begin()->second, outlet + 0.01) << "grid line j = " << line;
    EXPECT_NEAR(levels.rbegin()->second, outlet, 0.001) << "grid line j = " << line;
    double previous = levels.begin()->second;
    for (const auto &[node, level] : levels) {
      EXPECT_LE(level, previous) << "node " << node << ' ' << line;
      EXPECT_GE(level, outlet - 1e-6) << "node " << node << ' ' << line;
      previous = level;
    }
  }
}

TEST_F(Example, WaterQualityDecaysAlongTheChannel) {
  ASSERT_EQ(run("water-quality"), 0);
  EXPECT_EQ(readFile("runner.out").find("run step Q"), std::string::npos);
  EXPECT_NE(readFile("boogie").find("Started components\n"), std::string::npos);
  // Component 0 enters at concentration 1 and decays at 0.01 1/s; "timeo"
  // holds its value at 13.5 m, 28.5 m and 43.5 m every 10 s from 10 s on.
  std::istringstream in(readFile("timeo"));
  std::string line;
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    double t, a, b, c;
    ASSERT_TRUE(row >> t >> a >> b >> c) << line;
    EXPECT_FALSE(row >> t) << "more than three values: " << line;
    rows.push_back({t, a, b, c});
  }
  ASSERT_EQ(rows.size(), 20u);
  for (size_t n = 0; n < rows.size(); ++n) {
    EXPECT_DOUBLE_EQ(rows[n][0], 10.0 * (n + 1));
    EXPECT_GT(rows[n][1], rows[n][2]);  // lower downstream
    EXPECT_GT(rows[n][2], rows[n][3]);
    if (n > 0) {
      for (int p = 1; p <= 3; ++p) EXPECT_GE(rows[n][p], rows[n - 1][p]);  // the front arrives
    }
  }
  // At 200 s the profile is nearly steady; over each 15 m (37.5 s at the mean
  // velocity of 0.4 m/s) the concentration falls by exp(-0.375).
  const std::vector<double> &end = rows.back();
  for (int p = 1; p <= 3; ++p) EXPECT_NEAR(end[p], rows[rows.size() - 2][p], 0.01 * end[p]);
  EXPECT_NEAR(end[2] / end[1], std::exp(-0.375), 0.02);
  EXPECT_NEAR(end[3] / end[2], std::exp(-0.375), 0.02);
}

// The depth-averaged example (F 44 1) runs through the depth-averaged
// driver, and the three-dimensional field rebuilt from it carries the
// discharge through every cross-section of the result file.
TEST_F(Example, DepthAveragedChannelConverges) {
  ASSERT_EQ(run("depth-averaged"), 0);
  expectConvergedChannel();
  // The depth-averaged "U,V(%d,%d,)" line.
  EXPECT_NE(readFile("boogie").find(",): "), std::string::npos);
}

// Letter D runs the depth-averaged driver too, with the runner's lines: a
// steady run stopped at its limit ends with 3.
TEST_F(Example, DepthAveragedStepsGiveTheRunnersLines) {
  ASSERT_EQ(run("depth-averaged", "F 2 DM\n"), 0);
  EXPECT_NE(readFile("runner.out").find("\nconverged after "), std::string::npos);
  ASSERT_EQ(run("depth-averaged", "K 1 5 20\n"), 3);
  EXPECT_NE(readFile("runner.out").find("\nstopped at the iteration limit 5 without convergence"),
            std::string::npos);
}

}  // namespace

#endif
