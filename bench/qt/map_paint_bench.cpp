// Painting the recorded map of a 500 by 100 grid as its window shows it:
// the picture replayed onto a white 980 by 680 image with Qt's painter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/map_case.h"
#include "platform/qt/picture_output.h"

namespace {

void BM_MapPaint(benchmark::State &state, char letter) {
  bench_map::buildMapCase();
  graph = letter;
  platform::Picture picture;
  graphics::recordMapPicture(picture, bench_map::mapCaseView(), true);
  for (auto _ : state) {
    QImage image = platform::qt::renderPicture(picture, 980, 680);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["commands"] = static_cast<double>(picture.size());
}
BENCHMARK_CAPTURE(BM_MapPaint, arrows, 'V')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapPaint, grid, 'g')->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
