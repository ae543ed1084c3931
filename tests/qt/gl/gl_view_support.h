// Test support for the OpenGL views on a virtual X server: a small flat
// channel, the view's frame once it shows, screenshots kept as artefacts,
// and pixel shares.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <cstdlib>

#include "platform/qt/frame_window.h"
#include "platform/qt/gl_surface.h"
#include "store/model.h"

// A flat channel of 6 x 5 x 4 grid lines, 1 m by 1 m in plan, levels 0.1 m
// apart, every cell open, the fields 0; the model set up. False when the
// arrays cannot be made.
inline bool flatChannel() {
  xnumber = 6, ynumber = 5, znumber = 4, lnumber = 1;
  TimeStep = 1e-20, NoComponents = 0, FlagTemp = 0, MBNo = 0;
  if (qzalloc() != 0) return false;
  for (int i = 1; i <= xnumber; ++i) {
    for (int j = 1; j <= ynumber; ++j) {
      xval[i][j] = (i - 1) / 5.0;
      yval[i][j] = (j - 1) / 4.0;
      for (int k = 0; k <= znumber; ++k) zval[i][j][k] = 0.1 * k;
    }
  }
  for (int i = 0; i <= xnumber + 1; ++i) {
    for (int j = 0; j <= ynumber + 1; ++j) {
      m_armap[i][j] = 0.05;
      for (int k = 0; k <= znumber + 1; ++k) OBlok[i][j][k] = 1;
    }
  }
  gFlagInit = 1;
  return true;
}

// The frame of the OpenGL view that is shown; null when none.
inline platform::qt::FrameWindow *openedView() {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    auto *frame = dynamic_cast<platform::qt::FrameWindow *>(w);
    if (frame && frame->glSurface() && frame->isVisible()) return frame;
  }
  return nullptr;
}

// Saves the image under TORVU_ARTIFACTS when it is set.
inline void saveArtifact(const QImage &image, const char *name) {
  if (const char *dir = std::getenv("TORVU_ARTIFACTS")) {
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name));
  }
}

// Share of the image's pixels for which the test holds.
template <class Test>
double share(const QImage &image, Test test) {
  long n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += test(QColor(image.pixel(x, y)));
  return double(n) / (long(image.width()) * image.height());
}

// Share of the image's pixels that have this colour.
inline double share(const QImage &image, QRgb rgb) {
  return share(image, [rgb](const QColor &c) { return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF); });
}
