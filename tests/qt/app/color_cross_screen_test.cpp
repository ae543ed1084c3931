// The colour map and the cross-section on the screen of a virtual X server:
// the example channel set up, each window opened from the Graphics menu of
// the main window, its picture painted (screenshots go to the artefacts)
// and the busy flag cleared when the window closes.
#include <QtTest>

#include "graphics/color_map_window.h"
#include "platform/qt/application.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;
using screen::openFromMenu;
using screen::pixelsOf;
using screen::saveArtifact;

class ColorCrossScreenTest : public QObject {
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

  // The velocities of the channel in the automatic classes (the uniform
  // flow falls into the top class, red in the sixth dense pattern).
  void theColourMapFillsTheChannelsCells() {
    graph = 'f';
    FrameWindow *frame = openFromMenu(main_, 1120, " ColorMap Graphics ");
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagColorMap.load(), 1);
    const QImage image = frame->shownImage();
    saveArtifact(image, "colormap-channel-velocity.png");
    QCOMPARE(graphics::ColorMapState, 1);
    QVERIFY(pixelsOf(image, QColor(255, 0, 0)) > 2000);
    frame->close();
    QTRY_COMPARE(gFlagColorMap.load(), 0);
  }

  // A secondary circulation in section 10: across at the top and the bed,
  // up and down at the banks.
  void theCrossSectionShowsTheArrowsOfASection() {
    const double jm = 0.5 * (ynumber + 1), km = 0.5 * (znumber + 1);
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) {
        yvel[10][j][k] = 0.1 * (k - km) / km;
        zvel[10][j][k] = -0.1 * (j - jm) / jm;
      }
    graph = 'V';
    xnode = 10;
    FrameWindow *frame = openFromMenu(main_, 301, " Cross-section ");
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagCross.load(), 1);
    const QImage image = frame->shownImage();
    saveArtifact(image, "cross-section-channel-arrows.png");
    QVERIFY(pixelsOf(image, QColor(0, 255, 0)) > 200);
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 100);  // bed and top
    frame->close();
    QTRY_COMPARE(gFlagCross.load(), 0);
  }

 private:
  QTemporaryDir dir_;
  FrameWindow *main_ = nullptr;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  ColorCrossScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "color_cross_screen_test.moc"
