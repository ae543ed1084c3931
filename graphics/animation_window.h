// The particle animation window (menu 499): the plot-window framework
// without pictures, clipboard or zoom. It shows the plan grid of the top
// level and one particle released where the user clicks; "Run" starts the
// timer whose ticks carry the particle along the live flow field and move
// its symbol. Its first click after program start calibrates MouseScale,
// the mouse factor of every plot window's zoom.
#pragma once

#include "graphics/animation_particle.h"
#include "graphics/plot_window.h"

namespace graphics {

// Kept for the process, across openings: the settling velocity of the
// particle (m/s) and the speed factor of the animation.
inline double ParFallVel = 0.0;
inline double speed = 1.0;

// The window's shift and magnification (a_movex, a_movey, a_xscale,
// a_yscale); the control file's at every opening and after Back.
inline PlotView animationView;

class AnimationWindow final : public PlotWindow {
 public:
  AnimationWindow();

  // 1 while the window waits for the calibration click.
  int flagScaled() const { return FlagScaled; }
  const Particle &particle() const { return particle_; }
  // The release point, to which the particle returns when it leaves the water.
  const Particle &releasePoint() const { return placeorig_; }
  // Seconds of flow time per tick before the speed factor (last recording).
  double timeStep() const { return dt_; }
  // Where the symbol is drawn at a recording.
  Point releaseMark() const { return mark_; }
  // The symbol's shift from the release mark since the last recording.
  Point symbolOffset() const { return offset_; }

 protected:
  void created() override;
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
  void windowClick(int x, int y) override;
  void tick() override;

 private:
  int FlagScaled = 0;
  Particle particle_, placeorig_;
  double dt_ = 0.01;
  PlanTransform plan_;  // screen factors of the last recording
  Point mark_, offset_;
};

// Opens the animation window. The caller (command 105) has set gFlagAnim
// to 1 and refuses the command while it is set; the window clears it when
// it has gone. From any thread.
void AnimateThread();

}  // namespace graphics
