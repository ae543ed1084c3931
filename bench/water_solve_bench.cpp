// Outer iterations of the flow driver on a straight open channel with the
// default options: time per cell per outer iteration and the store's memory
// per cell. Run from any folder: the case is written to a temporary folder.
// Run by hand (build/rel/benchmarks --benchmark_filter=WaterSolve); ctest
// does not run it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>

#include "bench/bench_folder.h"
#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "flow3d/water_solve.h"
#include "store/kread.h"
#include "store/model.h"

namespace {

// Writes "control" and "koordina" of a channel 10 m per 100 cells long,
// 0.2 m cells across, 1 m deep, into the current folder.
void writeCase(int cellsI, int cellsJ, int cellsK, int iterations) {
  const int x = cellsI + 1, y = cellsJ + 1, z = cellsK + 1;
  FILE *c = std::fopen("control", "w");
  std::fprintf(c, "T channel benchmark\nF 53 100 1000000 1 1\nG 1 %d %d %d 1\nG 3", x, y, z);
  for (int k = 1; k <= z; ++k) std::fprintf(c, " %f", (k - 1) * 100.0 / (z - 1));
  std::fprintf(c, "\nW 1 40.0 %f 1.0\nW 2 3 1 %d %d\nK 1 %d 100000\nK 2 0 1\nS 1 0.0002 0.02\n",
               0.5 * 0.2 * cellsJ, x / 2, x, iterations);
  std::fclose(c);
  FILE *g = std::fopen("koordina", "w");
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j)
      std::fprintf(g, "%d %d %f %f %f\n", i, j, 0.1 * (i - 1), 0.2 * (j - 1),
                   0.05 - 0.0005 * 0.1 * (i - 1));
  std::fclose(g);
}

void BM_WaterSolve(benchmark::State &state) {
  const int ci = static_cast<int>(state.range(0)), cj = static_cast<int>(state.range(1)),
            ck = static_cast<int>(state.range(2));
  const int iterations = 20;
  const double cells = static_cast<double>(ci) * cj * ck;
  const BenchFolder folder;
  if (!folder.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  writeCase(ci, cj, ck, iterations);

  FreeArrays();
  const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
  kread();
  const size_t storeBytes = mallinfo2().uordblks + mallinfo2().hblkhd - before;
  initial();
  MultiBlockInit();
  smetric();
  startup();

  const double seconds = timedRuns(state, [] { WaterSolve(); });
  state.counters["cells"] = cells;
  // A plain number (microseconds), not a rate, so that no unit is appended.
  state.counters["us_per_cell_iter"] =
      seconds * 1e6 / (cells * iterations * static_cast<double>(state.iterations()));
  state.counters["bytes_per_cell"] = static_cast<double>(storeBytes) / cells;

  FreeArrays();
}

BENCHMARK(BM_WaterSolve)
    ->Args({100, 20, 10})
    ->Args({250, 40, 20})
    ->Args({500, 100, 20})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
