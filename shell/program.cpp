#include "shell/program.h"

#include <memory>

#include "platform/current_dir.h"
#include "platform/services.h"
#include "resources/main_menu.h"
#include "resources/monitor_dialog.h"
#include "shell/busy_flags.h"
#include "shell/first_start.h"
#include "shell/main_window.h"
#include "store/model.h"

namespace {

constexpr const char *kMainTitle = " TORVU 1.4 ";
constexpr platform::Place kMainPlace{10, 270, 450, 60};

}  // namespace

int torvuMain(const std::function<void()> &eventLoop) {
  FlagStart = 0;
  clearFlags();
  FlagGridChange = 0;
  SetArraysZero();
  // The start-up runs before the monitor and the main window are stored, so
  // its boxes have no owner and the set-up thread's first show() goes nowhere.
  oneTimeStartUp();
  platform::openMonitor(resources::kMonitorDialog);
  hwndMain = platform::createWindow(
      platform::FrameSetup{kMainTitle, resources::kMainMenu, kMainPlace, true},
      std::make_unique<MainWindow>());
  char directory[platform::kDirectoryBuffer];
  hwndMain->setTitle(platform::currentDirectory(directory) ? directory : kMainTitle);
  nColors = platform::screenColorCount();
  eventLoop();
  hwndMain = nullptr;
  return 1;
}
