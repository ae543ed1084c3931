/*
 * Turns menu commands and keys into changes of the plotted quantity, the level and the arrow
 * length, and records the map again from them. The Graph commands only store a letter in the
 * global graph; the picture changes when the requested redraw reaches record(). The view is the
 * shared mapView, so opening this window also resets the shift and magnification the contour map
 * uses.
 */
#include "graphics/map_window.h"

#include <algorithm>

#include "graphics/map_picture.h"
#include "resources/map_menu.h"
#include "store/model.h"

namespace graphics {

using platform::Key;

void PlanWindow::created() { view().var_mult_scale = 1.0; }

bool PlanWindow::windowKey(const platform::KeyEvent &key) {
  if (levelKey(key)) return true;
  switch (key.key) {
    case Key::F8: varScale(true); return true;
    case Key::F7: varScale(false); return true;
    default: return false;
  }
}

// The Z-val commands set fixed levels up to 20 without looking at the grid; with znumber 10, level
// 20 becomes 10 here before the redraw.
void PlanWindow::clampAfterCommand() { znode = std::clamp(znode, 0, znumber); }

void PlanWindow::scaleBack() {
  PlotWindow::scaleBack();
  view().var_mult_scale = 1.0;
}

MapWindow::MapWindow()
    : PlanWindow(plotKind(PlotKindId::Map), mapView, {.twoPointZoom = true}) {
  resetView(view(), kind());
}

void MapWindow::record(Canvas &canvas) {
  const MapScales s = recordMapPicture(canvas, view(), textsOn());
  // The two-point zoom converts clicks to metres with these factors, so they must be those of the
  // picture on the screen.
  setPlotFactors(s.plan.facx, s.plan.facy);
}

Outcome MapWindow::windowCommand(int id) {
  switch (id) {
    case 700: graph = 'c'; return Outcome::Redraw;
    case 701: graph = 'V'; return Outcome::Redraw;
    case 702: graph = 'd'; return Outcome::Redraw;
    case 703: graph = 'e'; return Outcome::Redraw;
    case 930: graph = 's'; return Outcome::Redraw;
    case 931: graph = 'b'; return Outcome::Redraw;
    case 1703: graph = 'p'; return Outcome::Redraw;
    case 1704: graph = 'g'; return Outcome::Redraw;
    // Done asks for no redraw now, as the bed moves later on a worker.
    case 134: bedchangeCommand(); return Outcome::Done;
    default: return Outcome::None;
  }
}

void openMapWindow() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::Map), resources::kMapMenu),
                       [] { return std::make_unique<MapWindow>(); });
}

}  // namespace graphics
