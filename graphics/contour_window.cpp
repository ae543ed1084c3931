/*
 * Runs the contour map window. A menu command writes its choice into the shared store (graph for
 * the variable, CompNo for the water quality component) and returns Redraw, and record then draws
 * the picture from the store and the view and keeps its plot factors. While the contour values
 * dialog runs, dialogOpen_ holds back the periodic tick.
 */
#include "graphics/contour_window.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "graphics/contour_dialog.h"
#include "graphics/contour_picture.h"
#include "resources/contour_menu.h"
#include "store/model.h"

namespace graphics {

namespace {

constexpr int kFirstComponentItem = 941, kComponentItems = 15;  // 941..955

}  // namespace

ContourWindow::ContourWindow()
    : PlotWindow(plotKind(PlotKindId::Contour), mapView,
                 {.font = CourierFont::Always, .twoPointZoom = true}) {
  resetView(view(), kind());
  view().var_mult_scale = 1.0;
}

void ContourWindow::created() {
  view().var_mult_scale = 1.0;
  waterQualityMenu();
}

// Items 941.. named after the components, the rest disabled; the whole
// submenu disabled without components.
void ContourWindow::waterQualityMenu() {
  platform::Menu &menu = host().menu();
  const int count = NoComponents;
  if (count == 0) {
    menu.enableItem(resources::kWaterQualityMenuId, false);
    return;
  }
  for (int c = 0; c < kComponentItems; ++c) {
    // strnlen stops at 40 bytes, so a name without a terminator in them is not read beyond that.
    // With three components, items 941 to 943 get names and 944 to 955 are disabled; a sixteenth
    // component would get no item.
    if (c < count)
      menu.setItemText(kFirstComponentItem + c,
                       std::string_view(QualityName[c], strnlen(QualityName[c], 40)));
    else
      menu.enableItem(kFirstComponentItem + c, false);
  }
}

void ContourWindow::record(Canvas &canvas) {
  const PlanTransform plan = recordContourPicture(canvas, view(), textsOn());
  setPlotFactors(plan.facx, plan.facy);
}

Outcome ContourWindow::windowCommand(int id) {
  switch (id) {
    case 700: graph = 'c'; return Outcome::Redraw;
    case 701: graph = 'V'; return Outcome::Redraw;
    case 1707: graph = 'w'; return Outcome::Redraw;
    case 702: graph = 'd'; return Outcome::Redraw;
    case 703: graph = 'e'; return Outcome::Redraw;
    case 1703: graph = 'p'; return Outcome::Redraw;
    case 935: graph = 's'; return Outcome::Redraw;
    case 936: graph = 'z'; return Outcome::Redraw;
    case 937: graph = 't'; return Outcome::Redraw;
    case 4704: graph = 'r'; return Outcome::Redraw;
    case 1708: graph = 'y'; return Outcome::Redraw;
    case 1709: graph = 'v'; return Outcome::Redraw;
    case 7162:
      // The flag spans just this call, so a tick that arrives while editContour runs is dropped.
      // Redraw follows whatever the dialog changed.
      dialogOpen_ = true;
      editContour(&host());
      dialogOpen_ = false;
      return Outcome::Redraw;
    default: break;
  }
  // The component index counts from 0: item 943 gives CompNo 2.
  if (id >= kFirstComponentItem && id <= 959) {
    CompNo = id - kFirstComponentItem;
    graph = 'q';
    return Outcome::Redraw;
  }
  return Outcome::None;
}

// F11 and F12; F7 and F8 do nothing here.
bool ContourWindow::windowKey(const platform::KeyEvent &key) { return levelKey(key); }

// Level 0 is kept because it stands for the depth-averaged values.
void ContourWindow::clampAfterCommand() { znode = std::clamp(znode, 0, znumber); }

void ContourWindow::scaleBack() {
  // The multiplier is set after the base call, so it ends at 1 whatever that call leaves in it.
  PlotWindow::scaleBack();
  view().var_mult_scale = 1.0;
}

void ContourWindow::tick() {
  if (!dialogOpen_) PlotWindow::tick();
}

void ContourThread() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::Contour), resources::kContourMenu),
                       [] { return std::make_unique<ContourWindow>(); });
}

}  // namespace graphics
