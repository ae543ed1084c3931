// Time of the point and line solvers per cell on channel-sized grids.
// "s_per_cell" is the time of one sweep divided by the inner cells: a sweep
// is one forward or one backward pass of the point solver, or one of the
// three line families of a line-solver call.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>
#include <string>

#include "bench/scratch_folder.h"
#include "flow3d/gauss_seidel.h"
#include "flow3d/tdma.h"
#include "store/model.h"

namespace {

// A diagonally dominant 7-point system with random coefficients on every
// cell of an x by y by z grid, the store allocated in a scratch folder (the
// allocation logs to "boogie").
void makeSystem(int x, int y, int z) {
  enterScratchFolder();
  FreeArrays();
  xnumber = x;
  ynumber = y;
  znumber = z;
  lnumber = 1;
  if (qzalloc() != 0) std::abort();
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.1, 1.0);
  double ***nb[6] = {ae, aw, as, an, wab, wat};
  for (int i = 0; i < x + 2; ++i)
    for (int j = 0; j < y + 2; ++j)
      for (int k = 0; k < z + 2; ++k) {
        double sum = 0.0;
        for (double ***a : nb) sum += a[i][j][k] = u(rng);
        wap[i][j][k] = 1.1 * sum;
        iAp[i][j][k] = 1.0 / wap[i][j][k];
        source[i][j][k] = u(rng) - 0.5;
      }
  // The field is f's own block (the pressure-correction array).
  sou[5] = 0;
  Equation = 5;
  MBNo = 0;
  FlagUnderflow = 0;
}

double innerCells(int x, int y, int z) { return double(x - 1) * (y - 1) * (z - 1); }

void pointSolver(benchmark::State &state) {
  const int x = state.range(0), y = state.range(1), z = state.range(2);
  makeSystem(x, y, z);
  FlagUnderflow = static_cast<int>(state.range(3));
  GaussIter = 1;  // one forward and one backward sweep per call
  for (auto _ : state) {
    WaterGaussSeidel();
    benchmark::ClobberMemory();
  }
  state.counters["s_per_cell"] = benchmark::Counter(
      2.0 * innerCells(x, y, z), benchmark::Counter::kIsIterationInvariantRate |
                                            benchmark::Counter::kInvert);
}

void lineSolver(benchmark::State &state) {
  const int x = state.range(0), y = state.range(1), z = state.range(2);
  makeSystem(x, y, z);
  for (auto _ : state) {
    WaterTDMA();
    benchmark::ClobberMemory();
  }
  state.counters["s_per_cell"] = benchmark::Counter(
      3.0 * innerCells(x, y, z), benchmark::Counter::kIsIterationInvariantRate |
                                            benchmark::Counter::kInvert);
}

}  // namespace

// Arguments: xnumber, ynumber, znumber (and FlagUnderflow for the point solver).
BENCHMARK(pointSolver)->Args({20, 20, 20, 0})->Args({100, 40, 20, 0})->Args({100, 100, 20, 0})->Args({100, 100, 20, 1});
BENCHMARK(lineSolver)->Args({100, 40, 20})->Args({100, 100, 20});
