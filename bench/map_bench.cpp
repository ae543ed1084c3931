// Recording the plan-view map of a 500 by 100 grid (velocity arrows, the grid
// outline) and replaying the recorded picture, as a paint does, onto a canvas
// that only takes the commands; the painting onto the screen image is timed
// in bench/qt.
#include <benchmark/benchmark.h>

#include "bench/map_case.h"

namespace {

// Takes every command and draws nothing: the replay's own cost.
class NullCanvas final : public platform::Canvas {
 public:
  void move(platform::Point) override { ++commands; }
  void line(platform::Point) override { ++commands; }
  void polyline(std::span<const platform::Point> p) override { commands += p.size(); }
  void polySpline(std::span<const platform::Point> p) override { commands += p.size(); }
  void setColor(platform::Color) override { ++commands; }
  void setLineType(platform::LineType) override { ++commands; }
  void setPattern(platform::Pattern) override { ++commands; }
  void beginArea(bool) override { ++commands; }
  void endArea() override { ++commands; }
  void box(platform::Point) override { ++commands; }
  void fullArc(int) override { ++commands; }
  void setMarker(platform::Marker) override { ++commands; }
  void marker(platform::Point) override { ++commands; }
  void text(platform::Point, int, std::string_view) override { ++commands; }
  void setCharBox(int, int) override { ++commands; }
  void setFont(platform::Font) override { ++commands; }
  void setCharAngle(int, int) override { ++commands; }
  void setCharMode(int) override { ++commands; }
  std::size_t commands = 0;
};

void BM_MapRecording(benchmark::State &state, char letter) {
  bench_map::buildMapCase();
  graph = letter;
  const graphics::PlotView view = bench_map::mapCaseView();
  std::size_t size = 0;
  for (auto _ : state) {
    platform::Picture picture;
    graphics::recordMapPicture(picture, view, true);
    size = picture.size();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["commands"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_MapRecording, arrows, 'V')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapRecording, grid, 'g')->Unit(benchmark::kMillisecond);

void BM_MapReplay(benchmark::State &state, char letter) {
  bench_map::buildMapCase();
  graph = letter;
  platform::Picture picture;
  graphics::recordMapPicture(picture, bench_map::mapCaseView(), true);
  for (auto _ : state) {
    NullCanvas canvas;
    picture.replay(canvas);
    benchmark::DoNotOptimize(canvas.commands);
  }
  state.counters["commands"] = static_cast<double>(picture.size());
}
BENCHMARK_CAPTURE(BM_MapReplay, arrows, 'V')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapReplay, grid, 'g')->Unit(benchmark::kMillisecond);

}  // namespace
