// The colour map and the cross-section on the screen of a virtual X server:
// the example channel set up, each window opened as the main menu opens it,
// its picture painted (screenshots go to the artefacts) and the busy flag
// cleared when the window closes.
#include <QtTest>

#include "graphics/color_map_window.h"
#include "graphics/cross_section_window.h"
#include "platform/qt/application.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;
using screen::pixelsOf;
using screen::saveArtifact;

namespace {

// Opens a window through its opening function, waits for its picture and
// keeps a screenshot; returns the frame shown.
FrameWindow *showWindow(void (*openWindow)(), const char *title) {
  openWindow();
  FrameWindow *frame = nullptr;
  if (!QTest::qWaitFor([&] { return (frame = screen::findFrame(title)) != nullptr; })) return nullptr;
  if (!QTest::qWaitForWindowExposed(frame)) return nullptr;
  if (!QTest::qWaitFor([&] { return !frame->picture().empty(); })) return nullptr;
  if (!QTest::qWaitFor([&] { return frame->client()->height() >= 680; })) return nullptr;
  return frame;
}

}  // namespace

class ColorCrossScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    QCOMPARE(gFlagInit.load(), 1);
  }

  // The velocities of the channel in the five automatic classes: black,
  // cyan, pink, brown and red in the dense patterns.
  void theColourMapFillsTheChannelsCells() {
    graph = 'f';
    gFlagColorMap = 1;
    FrameWindow *frame = showWindow(graphics::openColorMapWindow, " ColorMap Graphics ");
    QVERIFY(frame != nullptr);
    const QImage image = frame->shownImage();
    saveArtifact(image, "colormap-channel-velocity.png");
    QCOMPARE(graphics::ColorMapState, 1);
    QVERIFY(pixelsOf(image, QColor(255, 0, 0)) + pixelsOf(image, QColor(255, 0, 255)) +
                pixelsOf(image, QColor(0, 255, 255)) > 2000);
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
    gFlagCross = 1;
    FrameWindow *frame = showWindow(graphics::openCrossSectionWindow, " Cross-section ");
    QVERIFY(frame != nullptr);
    const QImage image = frame->shownImage();
    saveArtifact(image, "cross-section-channel-arrows.png");
    QVERIFY(pixelsOf(image, QColor(0, 255, 0)) > 200);
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 100);  // bed and top
    frame->close();
    QTRY_COMPARE(gFlagCross.load(), 0);
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  ColorCrossScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "color_cross_screen_test.moc"
