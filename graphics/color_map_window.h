// The colour map window (menu 22): the plot-window framework with the
// colour map's picture, its quantities, the Z-val level keys F11 and F12
// (down to level 1) and the bed change of command 134.
#pragma once

#include "graphics/plot_window.h"

namespace graphics {

// The colour map's shift and magnification (copied from the control file at
// every opening and by Back and Home).
inline PlotView colorMapView;

// The quantity shown (1 to 7, 14 the bed changes); 1 at every opening.
inline int ColorMapState = 1;

class ColorMapWindow final : public PlotWindow {
 public:
  ColorMapWindow();

 protected:
  void created() override;
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
  bool windowKey(const platform::KeyEvent &key) override;
  void clampAfterCommand() override;
};

// Opens the colour map. The caller (command 1120) has set gFlagColorMap to 1
// and refuses the command while it is set; the window clears it when it has
// gone. From any thread.
void openColorMapWindow();

}  // namespace graphics
