// Tracing the contour lines of a 200 by 50 grid: one level of a smooth bed
// (a few long lines), of a checkered bed (long zigzag lines along the cell
// diagonals) and of a bed with a peak at every second node of every second
// row (2,400 closed lines, each started by a search over the whole grid),
// and the whole recording of the seven automatic levels of each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "bench/scratch_folder.h"
#include "graphics/contour_picture.h"
#include "graphics/contour_tracer.h"
#include "graphics/contour_values.h"
#include "graphics/plot_kinds.h"
#include "platform/picture.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace {

enum class Bed { Smooth, Checkered, Peaks };

void buildContourCase(Bed bed) {
  static bool built = false;
  if (!built) {
    built = true;
    enterScratchFolder();
    xnumber = 200;
    ynumber = 50;
    znumber = 4;
    lnumber = 1;
    MBNo = 0;
    if (qzalloc() != 0) std::abort();
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        for (int k = 0; k <= znumber + 1; ++k) {
          Xc[i][j][k] = 2.0 * (i - 1);
          Yc[i][j][k] = 1.0 * (j - 1);
          OBlok[i][j][k] = 1;
        }
        m_armap[i][j] = 2.0;
      }
    movey = 0.25;
    xscale = yscale = 1.0;
    std::strcpy(Title, "Benchmark channel");
  }
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      switch (bed) {
        case Bed::Smooth:
          zval[i][j][0] = 0.01 * i + 0.5 * std::sin(0.2 * j) * std::cos(0.05 * i);
          break;
        case Bed::Checkered:  // long zigzag lines along the diagonals
          zval[i][j][0] = ((i + j) % 2 ? 1.0 : 0.0) + 1e-3 * std::sin(0.7 * i * j);
          break;
        case Bed::Peaks:  // a closed line around every second node of every second row
          zval[i][j][0] = i % 2 == 0 && j % 2 == 0 ? 1.0 : 0.0;
          break;
      }
  graph = 'z';
  znode = 2;
  contourNo = 0;
}

// Takes the lines and draws nothing.
class NullCanvas final : public platform::Canvas {
 public:
  void move(platform::Point) override { ++commands; }
  void line(platform::Point) override { ++commands; }
  void polyline(std::span<const platform::Point> p) override { points += p.size(); }
  void polySpline(std::span<const platform::Point> p) override { points += p.size(); }
  void setColor(platform::Color) override {}
  void setLineType(platform::LineType) override {}
  void setPattern(platform::Pattern) override {}
  void beginArea(bool) override {}
  void endArea() override {}
  void box(platform::Point) override {}
  void fullArc(int) override {}
  void setMarker(platform::Marker) override {}
  void marker(platform::Point) override {}
  void text(platform::Point, int, std::string_view) override {}
  void setCharBox(int, int) override {}
  void setFont(platform::Font) override {}
  void setCharAngle(int, int) override {}
  void setCharMode(int) override {}
  std::size_t commands = 0, points = 0;
};

graphics::PlotView view() {
  graphics::PlotView v;
  graphics::resetView(v, graphics::plotKind(graphics::PlotKindId::Contour));
  return v;
}

void BM_ContourLevel(benchmark::State &state, Bed bed) {
  buildContourCase(bed);
  const graphics::PlanTransform plan = graphics::contourTransform(view());
  const std::lock_guard<std::mutex> hold(pscLock);
  const CellVariable variable = graphics::contourVariable(graph);
  graphics::contourNodeValues(variable);
  graphics::chooseLevels(variable);
  int lines = 0;
  std::size_t points = 0;
  for (auto _ : state) {
    graphics::ContourTracer tracer(plan, 2);
    NullCanvas canvas;
    graphics::Pen pen(canvas);
    lines = tracer.traceLevel(contourLevels[3], pen);  // the middle level
    points = canvas.points;
  }
  state.counters["lines"] = lines;
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK_CAPTURE(BM_ContourLevel, smooth, Bed::Smooth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ContourLevel, checkered, Bed::Checkered)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ContourLevel, peaks, Bed::Peaks)->Unit(benchmark::kMillisecond);

void BM_ContourRecording(benchmark::State &state, Bed bed) {
  buildContourCase(bed);
  const graphics::PlotView v = view();
  std::size_t size = 0;
  for (auto _ : state) {
    platform::Picture picture;
    graphics::recordContourPicture(picture, v, true);
    size = picture.size();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["commands"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_ContourRecording, smooth, Bed::Smooth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ContourRecording, checkered, Bed::Checkered)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ContourRecording, peaks, Bed::Peaks)->Unit(benchmark::kMillisecond);

}  // namespace
