// The plan-view map window (menu 15): the plot-window framework with the
// map's picture, its Graph items, the Z-val level keys F11 and F12, the
// arrow-length keys F7 and F8, and the bed change of command 134.
#pragma once

#include "graphics/plot_window.h"

namespace graphics {

// The plan views' keys and limits: znode on F11 and F12 within 0..znumber
// (held there after every command), the arrow length on F7 and F8, and
// var_mult_scale 1 at creation and by Back. The map and the verification
// map.
class PlanWindow : public PlotWindow {
 public:
  using PlotWindow::PlotWindow;

 protected:
  void created() override;
  bool windowKey(const platform::KeyEvent &key) override;
  void clampAfterCommand() override;
  void scaleBack() override;
};

class MapWindow final : public PlanWindow {
 public:
  // Takes the control file's shift and magnification (the window thread's
  // first act in the old program, now the window's creation).
  MapWindow();

 protected:
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
};

// Opens the map window. The caller (command 106) has set gFlagMap to 1 and
// refuses the command while it is set; the window clears it when it has
// gone. From any thread.
void openMapWindow();

}  // namespace graphics
