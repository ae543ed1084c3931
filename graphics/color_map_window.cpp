/*
 * Connects the colour map's picture to the plot-window framework. The quantity commands only
 * change graph and ColorMapState; the next recording draws from them and hands its plot factors
 * back for the zoom.
 */
#include "graphics/color_map_window.h"

#include <algorithm>

#include "graphics/color_map_picture.h"
#include "resources/color_map_menu.h"
#include "store/model.h"

namespace graphics {

using platform::Key;

ColorMapWindow::ColorMapWindow()
    : PlotWindow(plotKind(PlotKindId::ColorMap), colorMapView,
                 {.font = CourierFont::Always, .twoPointZoom = true, .znodeFloor = 1}) {
  resetView(view(), kind());
}

void ColorMapWindow::created() { ColorMapState = kHorizontalVelocity; }

void ColorMapWindow::record(Canvas &canvas) {
  const ColorMapScales s = recordColorMap(canvas, view(), ColorMapState, textsOn());
  setPlotFactors(s.plan.facx, s.plan.facy);
}

Outcome ColorMapWindow::windowCommand(int id) {
  if (id >= 941 && id <= 947) {  // the quantities 1 to 7
    // Set along with the state, since a graph left at 'h' or 'z' would make convertGraph replace
    // the chosen quantity. Command 943 gives state 3.
    graph = 'f';
    ColorMapState = id - 940;
    return Outcome::Redraw;
  }
  switch (id) {
    case 935: graph = 'h'; return Outcome::Redraw;  // state 14 at the recording
    case 134: bedchangeCommand(); return Outcome::Done;
    default: return Outcome::None;
  }
}

bool ColorMapWindow::windowKey(const platform::KeyEvent &key) {
  switch (key.key) {
    case Key::F12:
      // At the top level the key still counts as handled, though znode stays.
      if (znode < znumber) ++znode;
      return true;
    case Key::F11:
      if (znode > 1) --znode;
      return true;
    default: return false;
  }
}

// Holds the upper end only: znode 11 with znumber 6 becomes 6.
void ColorMapWindow::clampAfterCommand() { znode = std::min(znode, znumber); }

void openColorMapWindow() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::ColorMap), resources::kColorMapMenu),
                       [] { return std::make_unique<ColorMapWindow>(); });
}

}  // namespace graphics
