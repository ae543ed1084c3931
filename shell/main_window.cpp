// The command table of menu 4096: each command's guard, its refusals and
// error boxes, its status text and the thread or window it starts.
#include "shell/main_window.h"

#include <functional>
#include <optional>

#include "grideditor/porosity_file.h"
#include "platform/message_box.h"
#include "platform/threads.h"
#include "resources/main_menu.h"
#include "shell/busy_flags.h"
#include "shell/model_routines.h"
#include "shell/sediment_dialogs.h"
#include "shell/waterflow_dialog.h"
#include "shell/window_starts.h"
#include "shell/worker_threads.h"
#include "store/conc_files.h"
#include "store/control_writer.h"
#include "store/grid_output.h"
#include "store/model.h"
#include "store/time_series.h"

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

constexpr std::size_t kThreadStack = 16384;  // bytes asked for every worker

constexpr const char *kInformation = "Information message";
constexpr const char *kError = "Error message";

// A box with one OK button, owned by the main window.
struct Box {
  const char *text;
  const char *title;
  MessageIcon icon = MessageIcon::None;
};

void showBox(const Box &box) {
  platform::messageBox(hwndMain, box.text, box.title, MessageButtons::Ok, box.icon);
}

constexpr Box kBlocked{"The model you are trying to start is currently blocked by another process",
                       kInformation, MessageIcon::Error};
constexpr Box kNoMemory{"Error in allocation of memory", kError};

// What a command does between its guard and raising its flag (reading
// "timei", allocating, reading "verify"): the box that stops it, or none.
using Prepare = std::function<std::optional<Box>()>;

// The guard, then prepare, then the raised flag, all under the flag lock so
// that the run script cannot claim a flag in between; a refusal shows its box
// (outside the lock) and the command does nothing more. True when raised.
bool accept(const FlagGuard &guard, const Prepare &prepare = {}) {
  std::optional<Box> refusal;
  {
    const auto hold = holdFlags();
    if (refused(guard))
      refusal = kBlocked;
    else if (prepare)
      refusal = prepare();
    if (!refusal) raiseFor(guard);
  }
  if (refusal) showBox(*refusal);
  return !refusal;
}

void status(const char *program, const char *message = nullptr) {
  setStatus(mc_program, program);
  if (message != nullptr) setStatus(mc_message, message);
  show();
}

void startWorker(void (*body)()) {
  platform::startThread(kThreadStack, [body](std::stop_token) { body(); });
}

// A file transfer on a worker thread.
void transfer(const FlagGuard &guard, void (*thread)(), const char *program,
              const char *message = nullptr) {
  if (!accept(guard)) return;
  status(program, message);
  startWorker(thread);
}

// "timei" (when asked), then the arrays of the current options (when asked).
std::optional<Box> timesAndArrays(bool readTimes, const char *timesError, bool allocate) {
  if (readTimes && ReadTimes() != 0) return Box{timesError, kError};
  if (allocate && qzalloc() != 0) return kNoMemory;
  return std::nullopt;
}

// 5442 (dim 0) and 5445 (dim 1). Flag2Dim changes only when the command is
// accepted: a refused one leaves a running computation's branch alone.
void flowCommand(int dim) {
  const bool transient = FlagTFS > 0;
  const bool accepted = accept(flowGuard(), [&] {
    std::optional<Box> stop = timesAndArrays(
        transient && dim == 0, "Error in reading timei file, see boogie file for error message",
        transient);
    if (!stop) Flag2Dim = dim;
    return stop;
  });
  if (!accepted) return;
  status(" Water flow calculation ");
  startWorker(MBFlowThread);
  show();
}

void sedimentCommand() {
  const bool timed = FlagTFS > 0 || FlagTSC == 1;
  if (!accept(sedimentGuard(), [&] {
        return timesAndArrays(timed, "Error in reading timei file, see boogie file for error message",
                              timed);
      }))
    return;
  status(" Suspended Sediments ");
  startWorker(SedimentThread);
}

void componentsCommand() {
  const bool timed = FlagTFS > 0 || FlagTSC == 1;
  if (!accept(componentsGuard(), [&]() -> std::optional<Box> {
        if (NoComponents == 0)
          return Box{"Water quality parameters are not specified in the 'control' file", kError,
                     MessageIcon::Error};
        return timesAndArrays(timed, "Error in reading timei file", timed);
      }))
    return;
  status(" Components ");
  startWorker(ComponentsThread);
}

// A window command: refused while its window is open.
void windowCommand(std::atomic<int> &flag, void (*open)(), const Prepare &prepare = {}) {
  if (accept(windowGuard(flag), prepare)) open();
}

void openGlCommand(std::atomic<int> &flag, void (*open)()) {
  if (nColors < 255) {
    showBox({"OpenGL graphics requires 256 colors or more", kInformation, MessageIcon::Error});
    return;
  }
  windowCommand(flag, open);
}

void verifyCommand(std::atomic<int> &flag, void (*open)()) {
  windowCommand(flag, open, []() -> std::optional<Box> {
    if (windowStarts.readVerify() == 1)
      return Box{"An error occured during reading of the 'verify' file", kError,
                 MessageIcon::Error};
    return std::nullopt;
  });
}

void editorCommand() {
  if (!accept(editorGuard())) return;
  // A second start while the editor is open does nothing.
  if (gFlagEdit.exchange(1) == 0) windowStarts.editor();
}

void porosityCommand() {
  showBox({"Have started to make porosity file.\nPlease wait for next dialog box", kInformation});
  if (porbed() == 0)
    showBox({"Porosity file is made successfully", kInformation});
  else
    showBox({"An error occured during porosity file making, see file 'boogie.por' ",
             kInformation});
}

void helpCommand() {
  showBox({"Direct on-line help is not implemented.\nStart the online manual (torvu.inf)\n"
           "at the command prompt by the OS/2 command:\n'view torvu.inf <CR>'",
           kInformation});
}

// 5379: the grid arrays exist once the set-up thread has read the grid.
void writeGridCommand() {
  if (xval == nullptr || yval == nullptr || zval == nullptr) return;
  writekoor();
}

}  // namespace

bool commandAvailable(int id) {
  const WindowStarts &w = windowStarts;
  switch (id) {
    case 5442: return routines.waterSolve != nullptr;
    case 5445: return routines.waterSolve2D != nullptr;
    case 109: return sedimentAvailable();
    case 1124: return routines.components != nullptr;
    case 5380: return routines.readres != nullptr;
    case 5381: return routines.sprintflow != nullptr;
    case 1122: return routines.readXCYC != nullptr;
    case 600: return routines.writespider != nullptr;
    case 5410: return w.editor != nullptr;
    case 1121: return w.openGl2D != nullptr;
    case 108: return w.openGl3D != nullptr;
    case 9121: return w.contour != nullptr;
    case 1120: return w.colorMap != nullptr;
    case 106: return w.map != nullptr;
    case 107: return w.longProfile != nullptr;
    case 301: return w.crossSection != nullptr;
    case 9122: return w.verifyProfile != nullptr && w.readVerify != nullptr;
    case 9123: return w.verifyMap != nullptr && w.readVerify != nullptr;
    case 105: return w.animation != nullptr;
    default: return true;
  }
}

void mainCommand(int id) {
  if (!commandAvailable(id)) return;
  const WindowStarts &w = windowStarts;
  switch (id) {
    case 5378: if (gFlagInit == 1) writeControl(); break;
    case 5379: writeGridCommand(); break;
    case 5380: transfer(readResultGuard(), ReadThread, " Reading result file "); break;
    case 5381:
      transfer(writeResultGuard(), WriteResThread, " WriteRes             ",
               " writing result file ");
      break;
    case 5394: if (gFlagInit == 1) readConRes(); break;
    case 5393: if (gFlagInit == 1) writeConRes(); break;
    case 1122: transfer(readResultGuard(), ReadXCYCThread, " Reading xcyc file "); break;
    case 600: transfer(writeXcycGuard(), WriteThread, " Writing xcyc file "); break;
    case 7223: porosityCommand(); break;
    case 5410: editorCommand(); break;
    case 5409: editWaterflow(hwndMain); break;
    case 5412: editSedimData(hwndMain); break;
    case 5400: editSedimParam(hwndMain); break;
    case 5442: flowCommand(0); break;
    case 5445: flowCommand(1); break;
    case 109: sedimentCommand(); break;
    case 1124: componentsCommand(); break;
    case 1121: openGlCommand(gFlagVectorColorMap, w.openGl2D); break;
    case 108: openGlCommand(gFlagVectorColorMap3D, w.openGl3D); break;
    case 9121: windowCommand(gFlagContour, w.contour); break;
    case 1120: windowCommand(gFlagColorMap, w.colorMap); break;
    case 106: windowCommand(gFlagMap, w.map); break;
    case 107: windowCommand(gFlagLong, w.longProfile); break;
    case 301: windowCommand(gFlagCross, w.crossSection); break;
    case 9122: verifyCommand(gFlagVerifyProfile, w.verifyProfile); break;
    case 9123: verifyCommand(gFlagVerifyMap, w.verifyMap); break;
    case 105: windowCommand(gFlagAnim, w.animation); break;
    case 5632: helpCommand(); break;
    default: break;
  }
}

void MainWindow::onCreate() {
  for (const platform::MenuEntry &pullDown : resources::kMainMenu)
    for (const platform::MenuEntry &item : pullDown.submenu)
      host().menu().enableItem(item.id, commandAvailable(item.id));
}

void MainWindow::onCommand(int id) { mainCommand(id); }
