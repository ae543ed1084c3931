#include "platform/qt/qt_windows.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/qt/frame_window.h"

namespace platform::qt {

QtWindowSystem::~QtWindowSystem() { closeAll(); }

WindowHost *QtWindowSystem::createWindow(FrameSpec spec, std::unique_ptr<WindowLogic> logic) {
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    std::fprintf(stderr, "createWindow called off the GUI thread\n");
    std::abort();
  }
  auto *frame = new FrameWindow(std::move(spec), std::move(logic));
  return &frame->host();
}

void QtWindowSystem::openWindow(FrameSpec spec, WindowFactory make) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, spec = std::move(spec), make = std::move(make)] { createWindow(spec, make()); },
      Qt::QueuedConnection);
}

void QtWindowSystem::closeAll() {
  // Deleting a frame deletes its menus, which are top-level widgets of their
  // own: take the frames first, then delete those still there.
  std::vector<QPointer<FrameWindow>> frames;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *frame = dynamic_cast<FrameWindow *>(widget)) frames.emplace_back(frame);
  }
  for (const QPointer<FrameWindow> &frame : frames) delete frame.data();
}

}  // namespace platform::qt
