#include "graphics/animation_window.h"

#include <algorithm>
#include <cmath>

#include "graphics/animation_picture.h"
#include "resources/animation_menu.h"
#include "store/model.h"

namespace graphics {

namespace {

constexpr int kTickMs = 100;  // period of the particle's timer

// Settling velocities of the particle sizes 506 to 512, m/s.
constexpr double kFallVelocities[] = {0.0, 0.008, 0.022, 0.072, 0.14, 0.25, 0.5};

}  // namespace

AnimationWindow::AnimationWindow()
    : PlotWindow(plotKind(PlotKindId::Animation), animationView,
                 {.font = CourierFont::Never, .homeKey = false}) {
  resetView(view(), kind());
}

void AnimationWindow::created() {
  // An uncalibrated mouse factor: the first click calibrates it.
  FlagScaled = std::fabs(MouseScale - 1.0) < 1e-7 ? 1 : 0;
  // The probe column, held within the inner cells: other windows may leave
  // xnode and ynode beyond this grid.
  const int i = std::clamp(xnode, 2, xnumber), j = std::clamp(ynode, 2, ynumber);
  particle_ = releaseAt(i, j);
  plan_ = animationTransform(view());
  mark_ = topNode(plan_, i, j);
}

void AnimationWindow::record(Canvas &canvas) {
  plan_ = animationTransform(view());
  recordAnimationPicture(canvas, plan_, FlagScaled == 1);
  dt_ = animationTimeStep(particle_.kplace[0], particle_.kplace[1]);
  placeorig_ = particle_;
  offset_ = {};
  host().setDynamic(particleSymbol(mark_, FlagScaled == 1));
}

Outcome AnimationWindow::windowCommand(int id) {
  if (id >= 506 && id <= 512) {
    ParFallVel = kFallVelocities[id - 506];
    return Outcome::Done;
  }
  switch (id) {
    case 501:
      host().startTimer(kind().timer, kTickMs);  // restarts a running one
      return Outcome::Redraw;
    case 520: speed *= 2.0; return Outcome::Done;
    case 521: speed *= 0.5; return Outcome::Done;
    default: return Outcome::None;
  }
}

void AnimationWindow::windowClick(int x, int y) {
  const Point mark{platform::plotInt(x * MouseScale), platform::plotInt(y * MouseScale)};
  if (FlagScaled == 1) {
    // A click at the left edge cannot calibrate: keep waiting.
    if (mark.x < 1) return;
    FlagScaled = 0;
    // The cross is drawn at x = 300; held within the control file's range.
    MouseScale = std::clamp(300.0 / (mark.x + 1e-20), 0.5, 5.0);
  }
  mark_ = mark;
  // The nearest node on the screen by integer distance, strictly nearer
  // from 1000 units; the column stays when none is that near.
  int ni = particle_.kplace[0], nj = particle_.kplace[1], nearest = 1000;
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      const Point p = topNode(plan_, i, j);
      const double dx = p.x - mark.x, dy = p.y - mark.y;
      const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
      if (d < nearest) nearest = d, ni = i, nj = j;
    }
  particle_ = releaseAt(ni, nj);
  host().requestRedraw();
}

void AnimationWindow::tick() {
  const Displacement d = particleDisplacement(particle_, dt_, speed, ParFallVel);
  particle_.place[0] += d.dXs;
  particle_.place[1] += d.dYs;
  particle_.place[2] += d.dZs;
  findParticleCell(particle_);
  if (FlagGridChange == 1) host().requestRedraw();  // the grid has moved
  if (particle_.kplace[2] >= 2) {
    // The sum of the truncated moves, held within the plot range.
    const auto shift = [](int at, double units) {
      return platform::plotInt(at + static_cast<double>(platform::plotInt(units)));
    };
    offset_ = {shift(offset_.x, d.dXs * plan_.facx), shift(offset_.y, d.dYs * plan_.facy)};
  }
  if (!particleInWater(particle_)) {
    particle_ = placeorig_;
    offset_ = {};
  }
  host().setDynamicOffset(offset_);
}

void AnimateThread() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::Animation), resources::kAnimationMenu),
                       [] { return std::make_unique<AnimationWindow>(); });
}

}  // namespace graphics
