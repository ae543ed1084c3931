// Test support for the windows on a virtual X server: the example channel
// set up in a temporary folder, the frame of a title, a window opened from
// the main menu, pixels of a colour and screenshots into the artefacts.
#pragma once

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/frame_window.h"
#include "platform/services.h"
#include "resources/main_menu.h"
#include "shell/main_window.h"
#include "shell/setup_thread.h"
#include "store/model.h"

namespace screen {

// Saves the image under the name in TORVU_ARTIFACTS when that is set.
inline void saveArtifact(const QImage &image, const char *name) {
  if (const char *dir = std::getenv("TORVU_ARTIFACTS")) {
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name));
  }
}

// The visible frame with the title; null when there is none.
inline platform::qt::FrameWindow *findFrame(const char *title) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    auto *frame = dynamic_cast<platform::qt::FrameWindow *>(w);
    if (frame && frame->isVisible() && frame->windowTitle() == QLatin1String(title)) return frame;
  }
  return nullptr;
}

// Pixels within 40 of the colour in each channel.
inline int pixelsOf(const QImage &image, QColor color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40 &&
          std::abs(c.blue() - color.blue()) < 40)
        ++n;
    }
  return n;
}

// Copies the example channel's "control" and "koordina" into the folder,
// makes it the current one and sets the model up as the program's start
// does; the set-up's result (0 when it worked).
inline int setUpExampleChannel(const QTemporaryDir &dir) {
  const std::filesystem::path example = TORVU_EXAMPLES "/channel";
  const std::filesystem::path here = dir.path().toStdString();
  for (const char *file : {"control", "koordina"}) std::filesystem::copy_file(example / file, here / file);
  std::filesystem::current_path(here);
  SetArraysZero();
  return InitialSetup();
}

// Opens the main window as the program's start does (with the screen's
// colour count, which the OpenGL commands test); its frame once it shows,
// null when it does not.
inline platform::qt::FrameWindow *openMainWindow() {
  nColors = platform::screenColorCount();
  hwndMain = platform::createWindow(
      platform::FrameSetup{" TORVU 1.4 ", resources::kMainMenu, {10, 270, 450, 60}, false},
      std::make_unique<MainWindow>());
  platform::qt::FrameWindow *main = nullptr;
  return QTest::qWaitFor([&] { return (main = findFrame(" TORVU 1.4 ")) != nullptr; }) ? main
                                                                                        : nullptr;
}

// Chooses the item of the main menu's command and waits for the window's
// picture; returns the frame shown, null when the item is missing or
// disabled or the window does not show its picture.
inline platform::qt::FrameWindow *openFromMenu(platform::qt::FrameWindow *main, int command,
                                               const char *title) {
  auto *item = main->menuBar()->findChild<QAction *>(QString::number(command));
  if (item == nullptr || !item->isEnabled()) return nullptr;
  item->trigger();
  platform::qt::FrameWindow *frame = nullptr;
  if (!QTest::qWaitFor([&] { return (frame = findFrame(title)) != nullptr; })) return nullptr;
  if (!QTest::qWaitForWindowExposed(frame)) return nullptr;
  if (!QTest::qWaitFor([&] { return !frame->picture().empty(); })) return nullptr;
  if (!QTest::qWaitFor([&] { return frame->client()->height() >= 680; })) return nullptr;
  return frame;
}

}  // namespace screen
