// Cost of the per-face coefficient and flux routines on a 100 x 40 x 20 grid
// of 1 m x 0.5 m x 0.1 m cells with a flow field whose Peclet numbers span
// the whole power-law range.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "flow3d/coeffe_flow.h"
#include "flow3d/waterflow.h"
#include "store/model.h"

namespace {

// Allocates the store in a temporary folder (the allocation writes "boogie")
// and fills a uniform geometry and a varied flow field.
void setUpGrid() {
  static bool done = false;
  if (done) return;
  done = true;
  std::string dir = "/tmp/torvu-bench-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr || chdir(dir.c_str()) != 0) std::abort();
  xnumber = 100;
  ynumber = 40;
  znumber = 20;
  lnumber = 1;
  RelaxRhieChow = 0.5;
  relaxVelocity = 0.8;
  simple = 'Y';
  if (qzalloc() != 0) std::abort();
  std::remove("boogie");
  const int X = xnumber + 1, Y = ynumber + 1, Z = znumber + 1;
  for (int i = 0; i <= X; ++i)
    for (int j = 0; j <= Y; ++j) {
      m_armap[i][j] = 0.5;
      twoD[i][j] = (i + j) % 7 != 0;
      m_vec_x[i][j][0] = 1.0;
      m_vec_y[i][j][1] = 1.0;
      for (int k = 0; k <= Z; ++k) {
        m_dist_x[i][j][k] = 0.5;
        m_dist_y[i][j][k] = 0.25;
        m_dist_z[i][j][k] = 0.05;
        m_ar_x[i][j][k] = 0.05;
        m_ar_y[i][j][k] = 0.1;
        m_ar_z[i][j][k] = 0.5;
        m_vec_z[i][j][k][2] = 1.0;
        const double s = 0.01 * ((i * 31 + j * 17 + k * 7) % 100);  // 0 .. 0.99
        gama[i][j][k] = 0.001 + 0.05 * s;
        flow1[i][j][k] = 50.0 * (s - 0.3);
        flow2[i][j][k] = 10.0 * (0.5 - s);
        flow3[i][j][k] = 2.0 * (s - 0.5);
        invAP[i][j][k] = 1e-3 * (1.0 + s);
        Pres[i][j][k] = 9810.0 * (1.0 - 0.05 * k) + 10.0 * s;
      }
    }
  for (int i = 0; i <= X + 1; ++i)
    for (int j = 0; j <= Y + 1; ++j)
      for (int k = 0; k <= Z + 1; ++k) {
        xvel[i][j][k] = 1.0 + 0.001 * ((i + 3 * j + 5 * k) % 11);
        yvel[i][j][k] = 0.01 * ((i * 7 + j) % 5);
        zvel[i][j][k] = 0.001 * (k % 3);
      }
}

void BM_coeffe_flow(benchmark::State &state) {
  setUpGrid();
  Equation = 1;
  StressDiff = 0.0;
  for (auto _ : state) {
    coeffe_flow();
    benchmark::DoNotOptimize(ae[50][20][10]);
  }
  state.SetItemsProcessed(state.iterations() * 99LL * 39 * 19 * 3);  // faces
}
BENCHMARK(BM_coeffe_flow)->Unit(benchmark::kMillisecond);

void BM_waterflow(benchmark::State &state) {
  setUpGrid();
  for (auto _ : state) {
    waterflow();
    benchmark::DoNotOptimize(flow1[50][20][10]);
  }
  state.SetItemsProcessed(state.iterations() * 99LL * 39 * 19 * 3);
}
BENCHMARK(BM_waterflow)->Unit(benchmark::kMillisecond);

}  // namespace
