// The longitudinal-profile window (menu 16): the plot-window framework with
// the section along ynode, its Graph and Y-val items, the variables'
// multipliers (VarEnlarge, VarShrink, F7, F8), ynode on F11 and F12, and
// Ctrl with the arrows for the two scales alone.
#pragma once

#include "graphics/longitudinal_picture.h"
#include "graphics/plot_window.h"

namespace graphics {

// l_movex, l_movey, l_xscale and (as yscale) l_zscale.
inline PlotView longView;

class LongitudinalWindow final : public PlotWindow {
 public:
  // Takes the control file's shift and magnifications.
  LongitudinalWindow();
  const LongMultipliers &multipliers() const { return mult_; }

 protected:
  void created() override;
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
  bool windowKey(const platform::KeyEvent &key) override;
  void clampAfterCommand() override;
  void varScale(bool enlarge) override;

 private:
  LongMultipliers mult_;
};

// Opens the window. The caller (command 107) has set gFlagLong to 1 and
// refuses the command while it is set; the window clears it when it has
// gone. From any thread.
void openLongitudinalWindow();

}  // namespace graphics
