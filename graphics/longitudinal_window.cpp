/*
 * Turns the commands and keys of the longitudinal window into changes of ynode, graph or the
 * multipliers, which record hands on or the picture reads when it is drawn next. ynode and graph
 * are globals shared with other code, while the multipliers belong to this window and start again
 * in created.
 */
#include "graphics/longitudinal_window.h"

#include <algorithm>

#include "resources/longitudinal_menu.h"
#include "store/model.h"

namespace graphics {

using platform::Key;

LongitudinalWindow::LongitudinalWindow()
    : PlotWindow(plotKind(PlotKindId::Long), longView,
                 {.font = CourierFont::Always,
                  .courierTurns = false,
                  .charWidth = 14,
                  .ctrlArrowsScale = true}) {
  // longView outlives the window, so without this reset a new window would open with the last
  // one's shift and scales.
  resetView(view(), kind());
}

void LongitudinalWindow::created() { mult_ = {}; }

void LongitudinalWindow::record(Canvas &canvas) {
  recordLongitudinal(canvas, view(), mult_, textsOn());
}

// VarEnlarge halves the normaliser of the variable shown (longer arrows and
// profiles) and multiplies the pressure profile by 2.1; VarShrink the other
// way round.
void LongitudinalWindow::varScale(bool enlarge) {
  // The two factors are not inverses: enlarging once and shrinking once leaves 0.5 * 2.1 = 1.05
  // times the old normaliser.
  const double normaliser = enlarge ? 0.5 : 2.1;
  switch (graph) {
    case 'v': case 'V': mult_.vl *= normaliser; break;
    case 'c': mult_.cl *= normaliser; break;
    case 'd': mult_.dl *= normaliser; break;
    case 'e': mult_.kl *= normaliser; break;
    case 't': mult_.tl *= normaliser; break;
    case 'p': mult_.pl *= enlarge ? 2.1 : 0.5; break;
    default: break;
  }
}

Outcome LongitudinalWindow::windowCommand(int id) {
  // Y-val node 809 to 817: the lines 2 to 30.
  static constexpr int kLines[] = {2, 5, 8, 11, 14, 17, 21, 25, 30};
  // The range matches the nine entries, so 812 gives kLines[3] = 11. A line above ynumber is
  // stored as it is and left to clampAfterCommand.
  if (id >= 809 && id <= 817) {
    ynode = kLines[id - 809];
    return Outcome::Redraw;
  }
  switch (id) {
    case 700: graph = 'c'; return Outcome::Redraw;
    case 701: graph = 'V'; return Outcome::Redraw;
    case 1706: graph = 'v'; return Outcome::Redraw;
    case 702: graph = 'd'; return Outcome::Redraw;
    case 703: graph = 'e'; return Outcome::Redraw;
    case 1704: graph = 'g'; return Outcome::Redraw;
    case 1703: graph = 'p'; return Outcome::Redraw;
    case 962:
      if (ynode < ynumber) ++ynode;
      return Outcome::Redraw;
    case 963:
      if (ynode > 1) --ynode;
      return Outcome::Redraw;
    default: return Outcome::None;
  }
}

bool LongitudinalWindow::windowKey(const platform::KeyEvent &key) {
  switch (key.key) {
    // F12 and F11 step like commands 962 and 963, and return true even when ynode is already at
    // its limit.
    case Key::F12:
      if (ynode < ynumber) ++ynode;
      return true;
    case Key::F11:
      if (ynode > 1) --ynode;
      return true;
    case Key::F8: varScale(true); return true;
    case Key::F7: varScale(false); return true;
    default: return false;
  }
}

// Only the upper limit needs restoring, since no command here takes ynode below 1.
void LongitudinalWindow::clampAfterCommand() { ynode = std::min(ynode, ynumber); }

void openLongitudinalWindow() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::Long), resources::kLongitudinalMenu),
                       [] { return std::make_unique<LongitudinalWindow>(); });
}

}  // namespace graphics
