/*
 * Creates frame windows around their logic and deletes those left at the end. Direct creation must
 * already be on the GUI thread; openWindow queues the same call there. No list of frames is kept:
 * closeAll finds them among Qt's top-level widgets.
 */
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

WindowHost *QtWindowSystem::createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic) {
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    std::fprintf(stderr, "createWindow called off the GUI thread\n");
    std::abort();
  }
  auto *frame = new FrameWindow(std::move(setup), std::move(logic));
  return &frame->host();
}

void QtWindowSystem::openWindow(FrameSetup setup, WindowFactory make) {
  // Queued even when the caller is on the GUI thread, so make never runs inside openWindow.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, setup = std::move(setup), make = std::move(make)] { createWindow(setup, make()); },
      Qt::QueuedConnection);
}

void QtWindowSystem::closeAll() {
  // Deleting a frame deletes its menus, which are top-level widgets of their
  // own: take the frames first, then delete those still there.
  std::vector<QPointer<FrameWindow>> frames;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *frame = dynamic_cast<FrameWindow *>(widget)) frames.emplace_back(frame);
  }
  // A frame already deleted along with an earlier one leaves a null QPointer, and deleting null
  // does nothing.
  for (const QPointer<FrameWindow> &frame : frames) delete frame.data();
}

}  // namespace platform::qt
