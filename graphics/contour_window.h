// The contour map window (menu 19): the plot-window framework with the
// contour picture, sharing the map's shift, magnification and length
// multiplier; its Graph items with the Water quality submenu, the contour
// values dialog (Scale Values), the two-point zoom and the level keys F11
// and F12.
#pragma once

#include "graphics/plot_window.h"

namespace graphics {

class ContourWindow final : public PlotWindow {
 public:
  // Takes the control file's shift and magnification; the multiplier is 1.
  ContourWindow();

 protected:
  void created() override;
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
  bool windowKey(const platform::KeyEvent &key) override;
  void clampAfterCommand() override;
  void scaleBack() override;
  // No recording while the contour values dialog is open; its end records.
  void tick() override;

 private:
  void waterQualityMenu();
  bool dialogOpen_ = false;
};

// Opens the contour map. The caller (command 9121, the run script after its
// last S, the sediment thread) has set gFlagContour to 1 and opens none
// while it is set; the window clears it when it has gone. From any thread:
// the window is queued to the GUI thread and the caller does not wait.
void ContourThread();

}  // namespace graphics
