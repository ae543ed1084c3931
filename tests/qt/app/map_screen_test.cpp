// The plan-view map on the screen of a virtual X server: the example
// channel set up, the map opened from the Graphics menu of the main window,
// its velocity arrows painted (a screenshot goes to the artefacts), and the
// busy flag set by the command and cleared when the window closes.
#include <QtTest>

#include "platform/qt/application.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;

class MapScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    QCOMPARE(gFlagInit.load(), 1);
    QVERIFY((main_ = screen::openMainWindow()) != nullptr);
  }

  void cleanupTestCase() {
    main_->close();
    hwndMain = nullptr;
  }

  void theGraphicsMenuOpensTheMapWithTheChannelsVelocityArrows() {
    graph = 'V';
    FrameWindow *frame = screen::openFromMenu(main_, 106, " Map Graphics ");
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagMap.load(), 1);
    const QImage image = frame->shownImage();
    screen::saveArtifact(image, "map-channel-arrows.png");
    QVERIFY(screen::pixelsOf(image, QColor(0, 255, 0)) > 200);
    frame->close();
    QTRY_COMPARE(gFlagMap.load(), 0);
  }

 private:
  QTemporaryDir dir_;
  FrameWindow *main_ = nullptr;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  MapScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "map_screen_test.moc"
