#include "grideditor/grid_editor.h"

#include <cstdio>

#include "grideditor/bed_interpolation.h"
#include "grideditor/editor_dialogs.h"
#include "grideditor/editor_grid_files.h"
#include "grideditor/grid_generators.h"
#include "platform/message_box.h"
#include "resources/editor_menu.h"
#include "shell/busy_flags.h"
#include "shell/setup_thread.h"
#include "store/control_sizes.h"
#include "store/model.h"

using platform::MessageButtons;
using platform::MessageIcon;

namespace {

constexpr std::size_t kThreadStack = 16384;  // bytes asked for the interpolation thread
constexpr int kMostNoMovePoints = 199;

// The re-setup reads the model anew: refused while a computation or a
// reading runs; it holds gFlagRead, so the main menu's computations,
// readings and the run script wait for it.
FlagGuard resetupGuard() { return {&gFlagRead, {&gFlagFlow, &gFlagSedim, &gFlagComp, &gFlagRead}}; }

void blockedBox(platform::WindowHost *owner) {
  platform::messageBox(owner, "The model you are trying to start is currently blocked by another process",
                       "Information message", MessageButtons::Ok, MessageIcon::Error);
}

}  // namespace

void EditThread() {
  platform::FrameSetup setup;
  setup.title = " Input Editor ";
  setup.menu = resources::kEditorMenu;
  setup.place = {20, 20, 840, 540};
  setup.busyFlag = &gFlagEdit;
  platform::openWindow(std::move(setup), [] { return std::make_unique<ClientWinProcEdit>(); });
}

ClientWinProcEdit::ClientWinProcEdit() { view.home(); }

void ClientWinProcEdit::onCreate() {
  view.transform();  // the mouse has a transform before the first paint
  host().requestRedraw();
}

void ClientWinProcEdit::onDestroy() {
  survey = DisplayPoints{};
  FlagMapRead = 0;
  bedInter_.requestStop();  // a running interpolation ends unfinished
}

void ClientWinProcEdit::errorBox(const char *text) {
  platform::messageBox(&host(), text, "Error message", MessageButtons::Ok, MessageIcon::Error);
}

void ClientWinProcEdit::onKey(const platform::KeyEvent &key) {
  using platform::Key;
  switch (key.key) {
    case Key::Down: view.down(); break;
    case Key::Up: view.up(); break;
    case Key::Left: view.left(); break;
    case Key::Right: view.right(); break;
    case Key::PageUp: view.scaleBoth(1.2); break;
    case Key::PageDown: view.scaleBoth(0.75); break;
    case Key::Home: view.home(); break;
    default: break;
  }
  repaint();
}

void ClientWinProcEdit::onButton1Down(int x, int y) {
  const platform::Point at{x, y};
  switch (FlagNoMovePoint) {
    case 0:
      FlagHit = 0;
      if (!view.hit(at, iHit, jHit)) return;
      FlagHit = 1;
      down_ = at;
      {
        char text[16];
        std::snprintf(text, sizeof text, "Hit %2d %2d", iHit, jHit);
        host().overlayText({100, 10}, 9, text);
      }
      return;
    case 1:
      if (!view.hit(at, iHit, jHit)) return;
      if (FastNo < kMostNoMovePoints) {
        ++FastNo;
        iFast[FastNo] = iHit;
        jFast[FastNo] = jHit;
      }
      repaint();
      return;
    case 2:
      P2i1 = x;
      P2j1 = y;
      FlagNoMovePoint = 3;
      return;
    case 3:
      P2i2 = x;
      P2j2 = y;
      if (view.sx == 0.0 || view.sy == 0.0 || !view.zoom()) return;
      FlagNoMovePoint = 0;
      repaint();
      return;
    default:
      return;
  }
}

void ClientWinProcEdit::onButton1Up(int x, int y) {
  if (FlagHit != 1 || FlagNoMovePoint != 0) return;
  // A zero scale would put infinity into the node.
  if (view.sx != 0.0 && view.sy != 0.0) {
    xval[iHit][jHit] += (x - down_.x) / view.sx;
    yval[iHit][jHit] += (y - down_.y) / view.sy;
  }
  FlagHit = 0;
  repaint();
}

void ClientWinProcEdit::showSurveyPoints() {
  if (FlagMapRead == 1) {
    repaint();
    return;
  }
  switch (readDisplayPoints(survey)) {
    case DisplayRead::kNoFile: errorBox("Could not open 'geodata' file"); return;
    case DisplayRead::kNoMemory: errorBox("Can not allocate enough memory"); return;
    case DisplayRead::kRead: break;
  }
  FlagMapRead = 1;
  repaint();
}

void ClientWinProcEdit::bedInterpolation() {
  if (tBedInter.exchange(1) != 0) {
    errorBox("Process running");
    return;
  }
  platform::messageBox(&host(),
                       "Will start making bed interpolations\nThis is started in a separate "
                       "thread\nand may take some time before it is finished",
                       "Information message", MessageButtons::Ok, MessageIcon::None);
  bedInter_ = platform::startThread(kThreadStack, BedInterThread);
}

void ClientWinProcEdit::readModifiedGrid() {
  if (!readKoordinaMod()) {
    errorBox("File koordina.mod could not be opened");
    return;
  }
  repaint();
}

// Refused while a computation or a reading of the model runs, and when
// "control" now gives other grid sizes than the arrays were made for. Then
// "koordina", and the set-up on a worker (the editor waits; it repaints when
// the set-up has ended).
void ClientWinProcEdit::newGridAndSetup() {
  if (!claim(resetupGuard())) {
    blockedBox(&host());
    return;
  }
  const GridSizes model{xnumber, ynumber, znumber, lnumber};
  GridSizes control = model;
  if (scanGridSizes(control) && !(control == model)) {
    release(gFlagRead);
    char text[200];
    std::snprintf(text, sizeof text,
                  "The grid sizes in 'control' (%d %d %d %d) differ from those of the model "
                  "(%d %d %d %d).\nThe model is not set up again.",
                  control.x, control.y, control.z, control.l, model.x, model.y, model.z, model.l);
    errorBox(text);
    return;
  }
  if (!writeKoordina()) {
    release(gFlagRead);
    errorBox("File koordina could not be opened");
    return;
  }
  runLongTask([](std::stop_token) {
    SetupModel(false);
    release(gFlagRead);
  });
}

// The node hit last in dialog 5200; after OK its new x, y and bed level go
// to the node the dialog names.
void ClientWinProcEdit::giveCoordinates() {
  idial = iHit;
  jdial = jHit;
  xdial = xval[iHit][jHit];
  ydial = yval[iHit][jHit];
  zdial = zval[iHit][jHit][1];
  switch (coor_set(&host())) {
    case 1:
      xval[idial][jdial] = xdial;
      yval[idial][jdial] = ydial;
      zval[idial][jdial][1] = zdial;
      repaint();
      break;
    case 2: errorBox("Something wrong in the parameters in the dialog box"); break;
    default: break;
  }
}

void ClientWinProcEdit::toggleNoMovePointMode() {
  FlagNoMovePoint = FlagNoMovePoint == 0 ? 1 : 0;
  host().menu().checkItem(7105, FlagNoMovePoint == 1);
  repaint();
}

// On a worker: the smoothers take long on a big grid. The window repaints
// when it has ended.
void ClientWinProcEdit::generate(void (*generator)()) {
  runLongTask([generator](std::stop_token) { generator(); });
}

// The Move and Scale commands; false for any other.
bool ClientWinProcEdit::viewCommand(int id) {
  switch (id) {
    case 408: view.left(); break;
    case 403: view.right(); break;
    case 404: view.up(); break;
    case 405: view.down(); break;
    case 402: view.scaleBoth(1.2); break;
    case 401: view.scaleBoth(1.0 / 1.25); break;
    case 406: view.e_xscale *= 1.2; break;
    case 407: view.e_xscale /= 1.25; break;
    case 416: view.e_yscale *= 1.25; break;
    case 417: view.e_yscale /= 1.25; break;
    case 409: view.home(); break;
    default: return false;
  }
  repaint();
  return true;
}

void ClientWinProcEdit::onCommand(int id) {
  if (viewCommand(id)) return;
  switch (id) {
    case 7222: showSurveyPoints(); break;
    case 7221: bedInterpolation(); break;
    case 7224: FlagGridChange = 1; break;
    case 7225: readModifiedGrid(); break;
    case 7226: newGridAndSetup(); break;
    case 7104: giveCoordinates(); break;
    case 7105: toggleNoMovePointMode(); break;
    case 7106:
      if (FastNo >= 1) {
        --FastNo;
        repaint();
      }
      break;
    case 7107:
    case 7108:
    case 7109:
    case 7110:
      attractset(&host(), iHit, jHit, id - 7107);  // types 0 to 3
      repaint();
      break;
    case 7111:
      if (AttractNo > 0) --AttractNo;
      break;
    case 7200: generate(sides); break;
    case 7203: generate(elliptic); break;
    case 7201: generate(Itransfinite); break;
    case 7204: generate(Jtransfinite); break;
    case 7205: generate(Mtransfinite); break;
    case 7206: generate(transfinite); break;
    case 418: FlagNoMovePoint = 2; break;
    default: break;
  }
}
