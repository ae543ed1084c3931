/*
 * Connects the profile and map pictures to the plot-window framework. The commands and keys
 * handled here draw nothing themselves: they change the global selections or the window's
 * multipliers, which the next record call reads. The views live outside the window objects, and
 * each constructor resets its own.
 */
#include "graphics/verify_windows.h"

#include "graphics/verify_map_picture.h"
#include "resources/verify_menus.h"
#include "store/model.h"

namespace graphics {

using platform::Key;

VerifyProfileWindow::VerifyProfileWindow()
    : PlotWindow(plotKind(PlotKindId::VerifyProfile), verifyProfileView,
                 {.font = CourierFont::Always, .charWidth = 14, .ctrlArrowsScale = true}) {
  resetView(view(), kind());
  IndexVerifyProfiles = 0;
}

// Puts both multipliers back to 1.0.
void VerifyProfileWindow::created() { mult_ = {}; }

void VerifyProfileWindow::record(Canvas &canvas) {
  recordVerifyProfile(canvas, view(), mult_, textsOn());
}

// VarEnlarge halves the normaliser of the variable shown, VarShrink
// multiplies it by 2.1.
void VerifyProfileWindow::varScale(bool enlarge) {
  // A smaller normaliser widens the curves: 0.5 doubles the offsets. The two steps do not cancel,
  // since one of each leaves 1.05 times the earlier multiplier.
  const double factor = enlarge ? 0.5 : 2.1;
  if (graph == 'v') mult_.vvl *= factor;
  if (graph == 'c') mult_.cvl *= factor;
}

Outcome VerifyProfileWindow::windowCommand(int id) {
  switch (id) {
    case 700: graph = 'c'; return Outcome::Redraw;
    case 1706: graph = 'v'; return Outcome::Redraw;
    case 9124: IndexVerifyProfiles = 0; return Outcome::Redraw;
    case 9125: IndexVerifyProfiles = 1; return Outcome::Redraw;
    case 9126: IndexVerifyProfiles = 2; return Outcome::Redraw;
    // With fewer than two profiles the earlier projection stays, though the window is still
    // redrawn.
    case 9127:
      // Along the line only where there is a line.
      if (NoVerifyProfiles > 1) IndexVerifyProfiles = 3;
      return Outcome::Redraw;
    default: return Outcome::None;
  }
}

bool VerifyProfileWindow::windowKey(const platform::KeyEvent &key) {
  switch (key.key) {
    case Key::F9: varScale(true); return true;
    // The key counts as handled even when graph is neither 'v' nor 'c' and no multiplier changes.
    case Key::F10: varScale(false); return true;
    default: return false;
  }
}

VerifyMapWindow::VerifyMapWindow()
    : PlanWindow(plotKind(PlotKindId::VerifyMap), verifyMapView) {
  resetView(view(), kind());
}

void VerifyMapWindow::record(Canvas &canvas) { recordVerifyMap(canvas, view(), textsOn()); }

void openVerifyProfileWindow() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::VerifyProfile), resources::kVerifyProfileMenu),
                       [] { return std::make_unique<VerifyProfileWindow>(); });
}

void openVerifyMapWindow() {
  platform::openWindow(plotFrame(plotKind(PlotKindId::VerifyMap), resources::kVerifyMapMenu),
                       [] { return std::make_unique<VerifyMapWindow>(); });
}

}  // namespace graphics
