// The longitudinal profile and the two verification windows on the screen
// of a virtual X server: the example channel set up with measured profiles
// in "verify", each window opened from the Graphics menu of the main
// window, its picture painted (screenshots go to the artefacts) and its busy
// flag cleared when it closes.
#include <QAction>
#include <QMenuBar>
#include <QtTest>
#include <fstream>

#include "platform/qt/application.h"
#include "resources/main_menu.h"
#include "shell/main_window.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;
using screen::openFromMenu;
using screen::pixelsOf;
using screen::saveArtifact;

namespace {

// Four measured profiles along the middle of the channel (y = 5 m), four
// points each, a little slower than the computed flow near the bed.
void writeVerify() {
  std::ofstream out("verify");
  out << "Measured velocities\n";
  for (int x : {20, 40, 60, 80}) {
    out << "P " << x << " 5.0 4\n";
    for (int m = 1; m <= 4; ++m) out << 0.2 * m << " " << 0.3 + 0.05 * m << " 0.02\n";
  }
}

}  // namespace

class ProfileScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    QCOMPARE(gFlagInit.load(), 1);
    writeVerify();
    QVERIFY((main_ = screen::openMainWindow()) != nullptr);
    ynode = 6;     // the middle line of the channel
    zscale = 20.0;  // the control file's height scale: 1 m of water, 140 units
  }

  void cleanupTestCase() {
    main_->close();
    hwndMain = nullptr;
  }

  // The velocity arrows of the section along the channel's middle line.
  void theLongitudinalProfileShowsTheArrowsAlongTheChannel() {
    graph = 'V';
    FrameWindow *frame = openFromMenu(main_, 107, " Longitudinal ");
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagLong.load(), 1);
    const QImage image = frame->shownImage();
    saveArtifact(image, "longitudinal-channel-arrows.png");
    QVERIFY(pixelsOf(image, QColor(0, 255, 0)) > 300);  // arrows
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 300);  // bed and surface
    frame->close();
    QTRY_COMPARE(gFlagLong.load(), 0);
  }

  // The computed velocity profiles (blue) at the four positions with the
  // measured points (red crosses).
  void theVerificationProfileComparesTheMeasuredPoints() {
    graph = 'v';
    FrameWindow *frame = openFromMenu(main_, 9122, " VerifyProfile ");
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagVerifyProfile.load(), 1);
    QCOMPARE(NoVerifyProfiles, 4);
    const QImage image = frame->shownImage();
    saveArtifact(image, "verify-profile-channel.png");
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 200);
    QVERIFY(pixelsOf(image, QColor(255, 0, 0)) > 4 * 4 * 10);
    frame->close();
    QTRY_COMPARE(gFlagVerifyProfile.load(), 0);
  }

  // The computed arrows (green) beside the measured ones (blue, dotted).
  void theVerificationMapShowsBothArrowsAtEachPosition() {
    znode = 2;
    FrameWindow *frame = openFromMenu(main_, 9123, " VerifyMap Graphics ");
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagVerifyMap.load(), 1);
    // Arrows 2.1 x 2.1 as long (VarEnlarge twice).
    const std::string shown = frame->picture().text();
    auto *enlarge = frame->menuBar()->findChild<QAction *>(QStringLiteral("414"));
    QVERIFY(enlarge != nullptr);
    enlarge->trigger();
    enlarge->trigger();
    QTRY_VERIFY(frame->picture().text() != shown);
    QTest::qWait(100);
    const QImage image = frame->shownImage();
    saveArtifact(image, "verify-map-channel.png");
    QVERIFY(pixelsOf(image, QColor(0, 255, 0)) > 40);
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 20);
    frame->close();
    QTRY_COMPARE(gFlagVerifyMap.load(), 0);
  }

 private:
  QTemporaryDir dir_;
  FrameWindow *main_ = nullptr;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  ProfileScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "profile_screen_test.moc"
