/*
 * Runs the cross-section window: menu items and keys change the section xnode, the content letter
 * graph or the velocity multiplier, and record draws the picture anew from these.
 */
#include "graphics/cross_section_window.h"

#include <algorithm>

#include "graphics/cross_section_picture.h"
#include "resources/cross_section_menu.h"
#include "store/model.h"

namespace graphics {

using platform::Key;

CrossSectionWindow::CrossSectionWindow()
    : PlotWindow(plotKind(PlotKindId::Cross), crossView,
                 {.font = CourierFont::Never, .charWidth = 14, .ctrlArrowsScale = true}) {
  resetView(view(), kind());
}

void CrossSectionWindow::created() { view().var_mult_scale = 1.0; }

void CrossSectionWindow::record(Canvas &canvas) { recordCrossSection(canvas, view(), textsOn()); }

// The multiplier divides the arrow length, so enlarging halves it. The two steps are not exact
// inverses: one each way leaves 1.05 times the multiplier.
void CrossSectionWindow::varScale(bool enlarge) { view().var_mult_scale *= enlarge ? 0.5 : 2.1; }

Outcome CrossSectionWindow::windowCommand(int id) {
  // X-val node 909 to 921: the sections 2 to 70.
  static constexpr int kSections[] = {2, 5, 8, 11, 14, 17, 21, 25, 30, 40, 50, 60, 70};
  // The range test also guards the table index: 909 reads entry 0 and 921 entry 12, the last.
  if (id >= 909 && id <= 921) {
    xnode = kSections[id - 909];
    return Outcome::Redraw;
  }
  switch (id) {
    case 701: graph = 'V'; return Outcome::Redraw;
    case 1704: graph = 'g'; return Outcome::Redraw;
    case 960:
      if (xnode < xnumber) ++xnode;
      return Outcome::Redraw;
    case 961:
      if (xnode > 1) --xnode;
      return Outcome::Redraw;
    default: return Outcome::None;
  }
}

bool CrossSectionWindow::windowKey(const platform::KeyEvent &key) {
  PlotView &v = view();
  switch (key.key) {
    case Key::F12:
      // At either end the section stays put, but the key still counts as handled.
      if (xnode < xnumber) ++xnode;
      return true;
    case Key::F11:
      if (xnode > 1) --xnode;
      return true;
    case Key::F7: v.var_mult_scale *= 2.1; return true;
    case Key::F8: v.var_mult_scale *= 0.5; return true;
    default: return false;
  }
}

// The menu's fixed sections may lie beyond the grid: 70 becomes 45 when xnumber is 45.
void CrossSectionWindow::clampAfterCommand() { xnode = std::min(xnode, xnumber); }

void openCrossSectionWindow() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::Cross), resources::kCrossMenu),
                       [] { return std::make_unique<CrossSectionWindow>(); });
}

}  // namespace graphics
