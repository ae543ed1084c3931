// The plan-view map on the screen of a virtual X server: the example
// channel set up, the map opened as the main menu opens it, its velocity
// arrows painted (a screenshot goes to the artefacts) and the busy flag
// cleared when the window closes.
#include <QApplication>
#include <QtTest>
#include <cstdlib>
#include <filesystem>

#include "graphics/map_window.h"
#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "shell/setup_thread.h"
#include "store/model.h"

using platform::qt::FrameWindow;

namespace {

void saveArtifact(const QImage &image, const char *name) {
  if (const char *dir = std::getenv("TORVU_ARTIFACTS")) {
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name));
  }
}

FrameWindow *findFrame(const char *title) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    auto *frame = dynamic_cast<FrameWindow *>(w);
    if (frame && frame->isVisible() && frame->windowTitle() == QLatin1String(title)) return frame;
  }
  return nullptr;
}

// Pixels that are mostly green (the arrows).
int greenPixels(const QImage &image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 200 && c.red() < 80 && c.blue() < 80) ++n;
    }
  return n;
}

}  // namespace

class MapScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    const std::filesystem::path example = TORVU_EXAMPLES "/channel";
    for (const char *file : {"control", "koordina"})
      std::filesystem::copy_file(example / file, std::filesystem::path(dir_.path().toStdString()) / file);
    std::filesystem::current_path(dir_.path().toStdString());
    SetArraysZero();
    QCOMPARE(InitialSetup(), 0);
    QCOMPARE(gFlagInit.load(), 1);
  }

  void theMapShowsTheVelocityArrowsOfTheChannel() {
    graph = 'V';
    gFlagMap = 1;
    graphics::openMapWindow();
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = findFrame(" Map Graphics ")) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QTRY_VERIFY(!frame->picture().empty());
    QTRY_VERIFY(frame->client()->height() >= 680);
    const QImage image = frame->shownImage();
    saveArtifact(image, "map-channel-arrows.png");
    QVERIFY(greenPixels(image) > 200);
    frame->close();
    QTRY_COMPARE(gFlagMap.load(), 0);
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  MapScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "map_screen_test.moc"
