// Shared pieces of the application-window suites on X: finding an open frame
// by its title, keeping a screenshot as an artefact, counting pixels.
#pragma once

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "platform/qt/frame_window.h"

// The visible frame with this title; null when none.
inline platform::qt::FrameWindow *findFrame(const char *title) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    auto *frame = dynamic_cast<platform::qt::FrameWindow *>(w);
    if (frame && frame->isVisible() && frame->windowTitle() == QLatin1String(title)) return frame;
  }
  return nullptr;
}

// Saves the image under TORVU_ARTIFACTS when it is set.
inline void saveArtifact(const QImage &image, const char *name) {
  if (const char *dir = std::getenv("TORVU_ARTIFACTS"))
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name));
}

// The number of the image's pixels whose colour passes the test.
template <class Test>
int pixelsWhere(const QImage &image, Test test) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}
