#include "platform/qt/application.h"

#include <QApplication>

#include <clocale>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_windows.h"
#include "platform/services.h"

namespace platform::qt {

struct Application::Parts {
  Parts(int &argc, char **argv) : app(argc, argv) {}
  QApplication app;
  QtWindowSystem windows;
  QtDialogs dialogs;
  QtMessageBoxes messageBoxes;
  QtScreen screen;
  Services saved;
};

Application::Application(int &argc, char **argv) : parts_(std::make_unique<Parts>(argc, argv)) {
  // Qt takes the whole locale from the environment; numbers in every file the
  // model writes and reads must keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");
  // Only closing the main window ends the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  parts_->saved = services();
  Services &s = services();
  s.windows = &parts_->windows;
  s.dialogs = &parts_->dialogs;
  s.messageBoxes = &parts_->messageBoxes;
  s.screen = &parts_->screen;
}

Application::~Application() {
  parts_->dialogs.closeMonitor();
  parts_->windows.closeAll();
  services() = parts_->saved;
}

int Application::run() { return QApplication::exec(); }

}  // namespace platform::qt
