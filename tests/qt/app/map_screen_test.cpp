// The plan-view map on the screen of a virtual X server: the example
// channel set up, the map opened as the main menu opens it, its velocity
// arrows painted (a screenshot goes to the artefacts) and the busy flag
// cleared when the window closes.
#include <QtTest>

#include "graphics/map_window.h"
#include "platform/qt/application.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;

namespace {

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
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    QCOMPARE(gFlagInit.load(), 1);
  }

  void theMapShowsTheVelocityArrowsOfTheChannel() {
    graph = 'V';
    gFlagMap = 1;
    graphics::openMapWindow();
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = screen::findFrame(" Map Graphics ")) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QTRY_VERIFY(!frame->picture().empty());
    QTRY_VERIFY(frame->client()->height() >= 680);
    const QImage image = frame->shownImage();
    screen::saveArtifact(image, "map-channel-arrows.png");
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
