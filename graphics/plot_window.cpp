/*
 * Routes window events to a kind's own handlers first and to the shared ones after, so a kind can
 * take over any id or key. Handlers change only the view, the kind's state or the model's node
 * globals; drawing happens later, when a requested redraw calls record(). That recording also
 * supplies the plot factors the zoom needs. Commands pass through clampAfterCommand() before their
 * redraw, keys do not, so key handlers must keep their own limits.
 */
#include "graphics/plot_window.h"

#include <cstdlib>

#include "platform/message_box.h"
#include "store/model.h"

namespace graphics {

using platform::Key;

PlotWindow::PlotWindow(const PlotKind &kind, PlotView &view, PlotFeatures features)
    : kind_(kind), view_(view), features_(features) {}

void PlotWindow::onCreate() {
  host().activate();
  created();
  // Decided once per opening: with WhenTextsOn, switching the texts on later does not bring in the
  // Courier until the window is opened again.
  courierMade_ = features_.font == CourierFont::Always ||
                 (features_.font == CourierFont::WhenTextsOn && textsOn());
  FlagTwoPoint = 0;
  host().requestRedraw();
}

void PlotWindow::selectCourier(Canvas &canvas) const {
  canvas.setFont(platform::Font::Mono);
  if (features_.courierTurns && FlagPlotVertical != 0) canvas.setCharAngle(0, -1);  // reads downwards
  canvas.setCharMode(3);
}

void PlotWindow::onRedraw(Canvas &canvas) {
  // Font and character box are set anew for each recording, before record() draws its first text.
  if (courierMade_) selectCourier(canvas);
  canvas.setCharBox(features_.charWidth, features_.charHeight);
  record(canvas);
}

void PlotWindow::onCommand(int id) {
  bool redraw = false;
  switch (windowCommand(id)) {
    case Outcome::Redraw: redraw = true; break;
    case Outcome::Done: break;
    case Outcome::None:
      // An unknown id ends here; otherwise sharedCommand has decided whether a redraw is due.
      if (!sharedCommand(id, redraw)) return;
      break;
  }
  if (!redraw) return;
  // Has to precede the redraw, since the recording reads the level the command may have set out of
  // range.
  clampAfterCommand();
  host().requestRedraw();
}

void PlotWindow::onKey(const platform::KeyEvent &key) {
  // The shared keys are tried only when the window's own handler declines; either way a handled
  // key always redraws.
  if (windowKey(key) || sharedKey(key)) host().requestRedraw();
}

void PlotWindow::onTimer(int id) {
  if (kind_.timer != 0 && id == kind_.timer) tick();
}

void PlotWindow::tick() { host().requestRedraw(); }

// The steps are not inverse: one enlargement and one reduction leave a factor of 1.05. Only the
// plan views' Back returns it to 1.
void PlotWindow::varScale(bool enlarge) { view_.var_mult_scale *= enlarge ? 2.1 : 0.5; }

void PlotWindow::scaleBack() { resetView(view_, kind_); }

// The commands of kind common (and the plan views' Z-val items); false for
// an id that is none of them.
bool PlotWindow::sharedCommand(int id, bool &redraw) {
  // The ids down to the Z-val levels alter the picture and so ask for a redraw; the flag is
  // cleared below for the rest.
  redraw = true;
  PlotView &v = view_;
  switch (id) {
    case 408: v.movex -= 0.14; return true;
    case 403: v.movex += 0.16; return true;
    case 404: v.movey += 0.2; return true;
    case 405: v.movey -= 0.21; return true;
    // Zooming in and out again does not return to the start: 1.2 / 1.25 leaves 0.96. Back (409)
    // restores the control file's values.
    case 402: v.xscale *= 1.2, v.yscale *= 1.2; return true;
    case 401: v.xscale /= 1.25, v.yscale /= 1.25; return true;
    case 406: v.xscale *= 1.2; return true;
    case 407: v.xscale /= 1.25; return true;
    case 416: v.yscale *= 1.25; return true;
    case 417: v.yscale /= 1.25; return true;
    case 409: scaleBack(); return true;
    case 414: varScale(true); return true;
    case 415: varScale(false); return true;
    case 419: state().FlagTextOff = 1 - state().FlagTextOff; return true;
    // L-val: the sediment size shown, 0 the sum.
    case 705: lnode = 0; return true;
    case 706: lnode = 1; return true;
    case 707: lnode = 2; return true;
    case 964:
      if (znode < znumber) ++znode;
      return true;
    case 965:
      if (znode > features_.znodeFloor) --znode;
      return true;
    default: break;
  }
  if (id >= 717 && id <= 723) {
    lnode = id - 714;  // sizes 3 to 9
    return true;
  }
  static constexpr int kLevels[] = {1, 2, 3, 5, 8, 10, 15, 20};  // Z-val node 709 to 716
  if (id >= 709 && id <= 716) {
    // Not checked against znumber here; the plan views bring it into range in clampAfterCommand().
    znode = kLevels[id - 709];
    return true;
  }
  redraw = false;
  static constexpr unsigned kPeriods[] = {2000, 5000, 10000, 20000, 50000, 100000};  // ms
  switch (id) {
    case 418:
      if (!features_.twoPointZoom) return false;
      // Arms the zoom only; nothing is drawn until the second click.
      FlagTwoPoint = 2;
      return true;
    case 100:
      // A kind with a null prefix still counts the command as handled but saves nothing.
      if (kind_.prefix) host().savePicture(kind_.prefix);
      return true;
    case 97: host().copyPicture(); return true;
    case 750: return true;  // Z-val Depth-avg.: no effect in the plan views
    case 9571:
      if (kind_.timer != 0) host().startTimer(kind_.timer, state().TimerPeriod);
      return true;
    case 9581:
      if (kind_.timer != 0) host().stopTimer(kind_.timer);
      return true;
    default: break;
  }
  // Timer 2 S .. 100 S: a running timer keeps its period until the next Start.
  if (id >= 9511 && id <= 9561 && (id - 9511) % 10 == 0) {
    state().TimerPeriod = kPeriods[(id - 9511) / 10];
    return true;
  }
  return false;
}

bool PlotWindow::levelKey(const platform::KeyEvent &key) {
  switch (key.key) {
    case Key::F12:
      if (znode < znumber) ++znode;
      return true;
    case Key::F11:
      if (znode > features_.znodeFloor) --znode;
      return true;
    default: return false;
  }
}

bool PlotWindow::sharedKey(const platform::KeyEvent &key) {
  PlotView &v = view_;
  // Without this feature Ctrl is ignored and the arrows shift the picture as usual; with it, other
  // Ctrl keys still fall through to the plain ones.
  if (key.ctrl && features_.ctrlArrowsScale) {
    switch (key.key) {
      case Key::Up: v.yscale *= 1.3; return true;
      case Key::Down: v.yscale *= 0.7; return true;
      case Key::Left: v.xscale *= 0.7; return true;
      case Key::Right: v.xscale *= 1.3; return true;
      default: break;
    }
  }
  switch (key.key) {
    case Key::Down: v.movey -= 0.21; return true;
    case Key::Up: v.movey += 0.2; return true;
    case Key::Left: v.movex -= 0.14; return true;
    case Key::Right: v.movex += 0.16; return true;
    case Key::PageUp: v.xscale *= 1.2, v.yscale *= 1.2; return true;
    // Reduces by 0.75, a larger step than the 0.8 of command 401.
    case Key::PageDown: v.xscale *= 0.75, v.yscale *= 0.75; return true;
    case Key::Home:
      if (!features_.homeKey) return false;
      scaleBack();
      return true;
    default: return false;
  }
}

void PlotWindow::onButton1Down(int x, int y) {
  if (features_.twoPointZoom)
    zoomClick(x, y);
  else
    windowClick(x, y);
}

// The two-point zoom: the larger of the horizontal span and twice the
// vertical span of the two clicks fills the 700-unit width, and the point
// midway between them keeps its place on the screen.
void PlotWindow::zoomClick(int x, int y) {
  // Clicks arrive in client pixels and are brought to plot units, the units of the shift and the
  // plot factors.
  const int px = platform::plotInt(x * MouseScale), py = platform::plotInt(y * MouseScale);
  if (FlagTwoPoint == 2) {
    P2i1 = px;
    P2j1 = py;
    FlagTwoPoint = 3;
    return;
  }
  // Clicks while idle are ignored, so each zoom needs its own command 418.
  if (FlagTwoPoint != 3) return;
  P2i2 = px;
  P2j2 = py;
  // The vertical span is doubled before the comparison: clicks at (100,100) and (300,150) give 200
  // and 100, so r = 700 / 200 = 3.5.
  const int across = std::abs(P2i2 - P2i1), upwards = 2 * std::abs(P2j2 - P2j1);
  const int span = across > upwards ? across : upwards;
  // Also keeps the division below from a zero span when both clicks hit the same point.
  if (span < 1) return;  // keeps waiting for a second click
  const double r = kAreaWidth / span;
  PlotView &v = view_;
  v.xscale *= r;
  v.yscale *= r;
  P2im = (P2i1 + P2i2) / 2;
  P2jm = (P2j1 + P2j2) / 2;
  // facx_ and facy_ still belong to the last recording, although the magnifications above have
  // already grown; the old factor is the one that matches the clicks.
  const double cx = (P2im - v.movex * kAreaWidth) / facx_;  // m under the mid-point
  const double cy = (P2jm - v.movey * kAreaHeight) / facy_;
  // Takes back the distance the mid-point would travel. At 0.5 units per metre and no shift,
  // mid-point 200 lies at 400 m; the shift becomes -500 units, and 400 * 1.75 - 500 is 200 again.
  v.movex -= cx * facx_ * (r - 1.0) / kAreaWidth;
  v.movey -= cy * facy_ * (r - 1.0) / kAreaHeight;
  FlagTwoPoint = 0;
  host().requestRedraw();
}

void showBlockedBox(platform::WindowHost *owner) {
  platform::messageBox(owner,
                       "The model you are trying to start is currently blocked by another process",
                       "Information message", platform::MessageButtons::Ok,
                       platform::MessageIcon::Error);
}

}  // namespace graphics
