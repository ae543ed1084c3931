// Transient passes of the water-quality driver on a straight open channel
// with two components: time per cell, component and pass. The flow field is
// the one the start-up leaves (Components computes its fluxes once).
// Run by hand (build/rel/benchmarks --benchmark_filter=Components); ctest
// does not run it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_folder.h"
#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "sediment/components.h"
#include "store/kread.h"
#include "store/model.h"

namespace {

constexpr int kComponents = 2;
constexpr int kPasses = 10;

// "control" and "koordina" of a channel of 0.1 m x 0.2 m cells, 1 m deep, with
// a decaying component fed at the inflow and a second one it turns into.
void writeQualityCase(int cellsI, int cellsJ, int cellsK) {
  const int x = cellsI + 1, y = cellsJ + 1, z = cellsK + 1;
  FILE *c = std::fopen("control", "w");
  std::fprintf(c, "T quality benchmark\nF 33 1.0 1\nF 50 %d\nG 1 %d %d %d 1\nG 3", kComponents, x, y, z);
  for (int k = 1; k <= z; ++k) std::fprintf(c, " %f", (k - 1) * 100.0 / (z - 1));
  std::fprintf(c, "\nG 17 1 1 2 %d 2 %d 0 1.0\nQ 2 0 0 -0.01\nQ 2 1 0 0.01\n", y, z);
  std::fprintf(c, "W 1 40.0 %f 1.0\nW 2 3 1 %d %d\nK 1 %d 100000\nK 2 0 1\nS 1 0.0002 0.02\n",
               0.5 * 0.2 * cellsJ, x / 2, x, kPasses);
  std::fclose(c);
  FILE *g = std::fopen("koordina", "w");
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j)
      std::fprintf(g, "%d %d %f %f %f\n", i, j, 0.1 * (i - 1), 0.2 * (j - 1), 0.05 - 0.00005 * (i - 1));
  std::fclose(g);
}

void BM_Components(benchmark::State &state) {
  const int ci = static_cast<int>(state.range(0)), cj = static_cast<int>(state.range(1)),
            ck = static_cast<int>(state.range(2));
  const double cells = static_cast<double>(ci) * cj * ck;
  const BenchFolder folder;
  if (!folder.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  writeQualityCase(ci, cj, ck);
  FreeArrays();
  kread();
  initial();
  MultiBlockInit();
  smetric();
  startup();

  const double seconds = timedRuns(state, [] { Components(); });
  state.counters["cells"] = cells;
  // A plain number (nanoseconds), not a rate, so that no unit is appended.
  state.counters["ns_per_cell_comp_pass"] =
      seconds * 1e9 / (cells * kComponents * kPasses * static_cast<double>(state.iterations()));

  FreeArrays();
}

BENCHMARK(BM_Components)
    ->Args({100, 20, 10})
    ->Args({250, 40, 20})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
