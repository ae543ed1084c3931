// Time of one call of the sediment solver (block correction over three plane
// families, then a forward and a backward point sweep) per solved cell.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/scratch_folder.h"
#include "sediment/concentration_solver.h"
#include "store/model.h"

namespace {

// A diagonally dominant 7-point system of size 1 with random coefficients on
// an x by y by z grid, allocated in a scratch folder (the allocation logs).
void makeSystem(int x, int y, int z) {
  enterScratchFolder();
  FreeArrays();
  xnumber = x;
  ynumber = y;
  znumber = z;
  lnumber = 1;
  SedimentScheme = 0;
  MBNo = 0;
  OutBlockNo = 0;
  FlagTFS = 0;
  if (qzalloc() != 0) std::abort();
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.1, 1.0);
  for (int i = 0; i < x + 2; ++i)
    for (int j = 0; j < y + 2; ++j)
      for (int k = 0; k < z + 2; ++k) {
        double sum = 0.0;
        for (double ***a : {ae, aw, as, an, at[1], ab[1]}) sum += a[i][j][k] = u(rng);
        ap[1][i][j][k] = 1.1 * sum;
        source[i][j][k] = 0.01 * u(rng);
        OBlok[i][j][k] = 1;
      }
  indexl = 1;
}

void sedimentSolver(benchmark::State &state) {
  const int x = state.range(0), y = state.range(1), z = state.range(2);
  makeSystem(x, y, z);
  for (auto _ : state) {
    sole_gauseid();
    benchmark::ClobberMemory();
  }
  const double cells = double(x - 1) * (y - 1) * (z - 2);
  state.counters["s_per_cell"] = benchmark::Counter(
      cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// Arguments: xnumber, ynumber, znumber; the second case solves 196,000 cells.
BENCHMARK(sedimentSolver)->Args({41, 21, 12})->Args({101, 41, 51})->Unit(benchmark::kMillisecond);
