// The cross-section window (menu 17): the plot-window framework with the
// section picture, the section items and keys (F11, F12), the arrow-length
// items and keys (414, 415, F7, F8) and the Ctrl+arrow scales; no timer.
#pragma once

#include "graphics/plot_window.h"

namespace graphics {

// The cross-section's shift (movex, movey), magnifications (xscale: the
// horizontal c_yscale, yscale: the vertical c_zscale) and velocity
// multiplier v_mult_scale (var_mult_scale, 1.0 at every opening).
inline PlotView crossView;

class CrossSectionWindow final : public PlotWindow {
 public:
  CrossSectionWindow();

 protected:
  void created() override;
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
  bool windowKey(const platform::KeyEvent &key) override;
  void clampAfterCommand() override;
  // VarEnlarge halves the normaliser (longer arrows), VarShrink takes 2.1
  // times it.
  void varScale(bool enlarge) override;
};

// Opens the cross-section. The caller (command 301) has set gFlagCross to 1
// and refuses the command while it is set; the window clears it when it has
// gone. From any thread.
void openCrossSectionWindow();

}  // namespace graphics
