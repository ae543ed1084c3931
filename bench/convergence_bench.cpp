// Wall time and outer iterations to "Solution converged" on the straight
// channel of examples/channel with its grid refined to 100 x 20 x 10 cells
// (kcells:20) or 200 x 40 x 20 cells (kcells:160), once with the default
// solver settings (example:0, the example's solver data sets left out) and once
// with the settings the example uses (example:1). The result file is written
// only at convergence. The 160k-cell runs take minutes and run only when the
// filter names them:
//   build/test-plain/benchmarks --benchmark_filter=Convergence/kcells:20
//   build/test-plain/benchmarks --benchmark_filter=Convergence/kcells:160
// ctest does not run it.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "flow3d/water_solve.h"
#include "shell/setup_thread.h"
#include "store/model.h"

namespace {

constexpr int kIterationLimit = 5000;

struct Node {
  double x, y, z;
};

// The nodes of a "koordina" file, indexed [i-1][j-1].
std::vector<std::vector<Node>> readNodes(const std::string &path) {
  std::vector<std::vector<Node>> nodes;
  std::ifstream in(path);
  int i, j;
  Node n;
  while (in >> i >> j >> n.x >> n.y >> n.z) {
    if (static_cast<int>(nodes.size()) < i) nodes.resize(i);
    if (static_cast<int>(nodes[i - 1].size()) < j) nodes[i - 1].resize(j);
    nodes[i - 1][j - 1] = n;
  }
  return nodes;
}

// The coarse grid's nodes interpolated bilinearly in index space to cellsI x
// cellsJ cells.
void writeRefinedNodes(const std::vector<std::vector<Node>> &coarse, int cellsI, int cellsJ) {
  const int ci = static_cast<int>(coarse.size()) - 1, cj = static_cast<int>(coarse[0].size()) - 1;
  FILE *g = std::fopen("koordina", "w");
  for (int i = 0; i <= cellsI; ++i)
    for (int j = 0; j <= cellsJ; ++j) {
      const double s = static_cast<double>(i) * ci / cellsI, t = static_cast<double>(j) * cj / cellsJ;
      const int a = std::min(static_cast<int>(s), ci - 1), b = std::min(static_cast<int>(t), cj - 1);
      const double u = s - a, w = t - b;
      auto mix = [&](double Node::*c) {
        return (1 - u) * (1 - w) * coarse[a][b].*c + u * (1 - w) * coarse[a + 1][b].*c +
               (1 - u) * w * coarse[a][b + 1].*c + u * w * coarse[a + 1][b + 1].*c;
      };
      std::fprintf(g, "%d %d %f %f %f\n", i + 1, j + 1, mix(&Node::x), mix(&Node::y), mix(&Node::z));
    }
  std::fclose(g);
}

bool isSolverSetting(const std::string &line) {
  for (const char *set : {"K 3 ", "K 4 ", "K 5 ", "K 6 ", "K 9 ", "K 10 ", "F 59 "})
    if (line.rfind(set, 0) == 0) return true;
  return false;
}

// The example's "control" with the refined sizes, evenly spaced levels, the
// cross-sections of W 2 at the same places and the iteration limit raised;
// without the solver settings when example is false.
void writeRefinedControl(const std::string &path, int cellsI, int cellsJ, int cellsK,
                         int coarseCellsI, bool example) {
  std::ifstream in(path);
  std::ostringstream out;
  std::string line;
  const int ratio = cellsI / coarseCellsI;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, number;
    words >> key >> number;
    const std::string set = key + " " + number;
    if (set == "G 1") {
      out << "G 1 " << cellsI + 1 << ' ' << cellsJ + 1 << ' ' << cellsK + 1 << " 1\n";
    } else if (set == "G 3") {
      out << "G 3";
      for (int k = 0; k <= cellsK; ++k) out << ' ' << 100.0 * k / cellsK;
      out << '\n';
    } else if (set == "W 2") {
      int count, section;
      words >> count;
      out << "W 2 " << count;
      while (words >> section) out << ' ' << (section - 1) * ratio + 1;
      out << '\n';
    } else if (set == "K 1") {
      int limit, surface;
      words >> limit >> surface;
      out << "K 1 " << kIterationLimit << ' ' << surface << '\n';
    } else if (example || !isSolverSetting(line)) {
      out << line << '\n';
    }
  }
  out << "F 53 100 1000000 1 1\n";
  std::ofstream("control") << out.str();
}

void BM_Convergence(benchmark::State &state) {
  const bool large = state.range(0) == 160, example = state.range(1) == 1;
  if (large && benchmark::GetBenchmarkFilter().find("kcells:160") == std::string::npos) {
    state.SkipWithError("takes minutes: run with --benchmark_filter=Convergence/kcells:160");
    return;
  }
  const int ci = large ? 200 : 100, cj = large ? 40 : 20, ck = large ? 20 : 10;
  const std::string source = std::string(TORVU_EXAMPLES) + "/channel/";
  const auto coarse = readNodes(source + "koordina");
  const BenchFolder folder;
  if (coarse.size() < 2 || !folder.made()) {
    state.SkipWithError("no example grid or no temporary folder");
    return;
  }
  writeRefinedNodes(coarse, ci, cj);
  writeRefinedControl(source + "control", ci, cj, ck, static_cast<int>(coarse.size()) - 1, example);

  FreeArrays();
  if (InitialSetup() != 0) {
    state.SkipWithError("set-up failed");
    return;
  }
  const double seconds = timedRuns(state, [] { WaterSolve(); });
  const bool converged = FlagErrorBreak == 0 && Iter <= iterGlobalMax;
  state.counters["cells"] = static_cast<double>(ci) * cj * ck;
  state.counters["outer_iterations"] = Iter;
  state.counters["seconds"] = seconds;
  state.counters["converged"] = converged ? 1 : 0;

  FreeArrays();
}

BENCHMARK(BM_Convergence)
    ->ArgNames({"kcells", "example"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({160, 0})
    ->Args({160, 1})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
