// The particle animation on the screen of a virtual X server: the example
// channel set up, the window opened from the main menu's Graphics items, the mouse
// factor calibrated on the cross, a particle released by a click and
// carried downstream after "Run" (a screenshot goes to the artefacts), and
// the busy flag cleared when the window closes.
#include <QtTest>

#include "graphics/animation_window.h"
#include "platform/qt/application.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;

namespace {

// The mean column of the mostly green pixels (the particle symbol); -1
// when there are none.
double greenColumn(const QImage &image) {
  double sum = 0.0;
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 200 && c.red() < 80 && c.blue() < 80) sum += x, ++n;
    }
  return n == 0 ? -1.0 : sum / n;
}

// A click of button 1 at plot units (x, y) from the lower left.
void clickAt(FrameWindow *frame, int x, int y) {
  QWidget *client = frame->client();
  QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(x, client->height() - 1 - y));
}

}  // namespace

class AnimationScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    QCOMPARE(gFlagInit.load(), 1);
  }

  void aReleasedParticleIsCarriedDownstream() {
    QCOMPARE(MouseScale, 1.0);  // not calibrated: the window waits for the cross
    FrameWindow *main = screen::openMainWindow();
    QVERIFY(main != nullptr);
    FrameWindow *frame = screen::openFromMenu(main, 105, " Animation window ");  // "~Animation"
    QVERIFY(frame != nullptr);
    QCOMPARE(gFlagAnim.load(), 1);
    auto &logic = static_cast<graphics::AnimationWindow &>(frame->logic());
    QCOMPARE(logic.flagScaled(), 1);

    clickAt(frame, 300, 300);  // on the cross: one pixel is one unit here
    QCOMPARE(logic.flagScaled(), 0);
    QCOMPARE(MouseScale, 1.0);

    // The channel runs 100 m along x at 7 units per metre; 20 m down, mid-width.
    clickAt(frame, 140, 135);
    QTRY_COMPARE(logic.releaseMark().x, 140);
    QTRY_VERIFY(std::abs(greenColumn(frame->shownImage()) - 140.0) < 2.0);
    QCOMPARE(logic.particle().kplace[0], 5);

    auto *run = frame->findChild<QAction *>(QStringLiteral("501"));
    QVERIFY(run != nullptr);
    run->trigger();  // "Run"
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT(greenColumn(image = frame->shownImage()) > 240.0, 10000);
    screen::saveArtifact(image, "animation-channel-particle.png");
    QVERIFY(logic.symbolOffset().x > 90);
    QVERIFY(logic.particle().place[0] > 20.0);

    frame->close();
    QTRY_COMPARE(gFlagAnim.load(), 0);
    main->close();
    hwndMain = nullptr;
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  AnimationScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "animation_screen_test.moc"
