// The two OpenGL views on the screen of a virtual X server: the example
// channel set up, each view opened from the Graphics menu of the main
// window, its first frame read back (screenshots go to the artefacts) and
// the busy flag cleared when the view closes.
#include <QtTest>

#include "graphics/section_picture.h"
#include "graphics/surface_picture.h"
#include "platform/qt/application.h"
#include "platform/qt/gl_surface.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;
using screen::pixelsOf;
using screen::saveArtifact;

class OpenGlScreenTest : public QObject {
  Q_OBJECT

  // The shown frame with an OpenGL client; null when there is none.
  static FrameWindow *shownView() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      auto *frame = dynamic_cast<FrameWindow *>(w);
      if (frame && frame->glSurface() && frame->isVisible()) return frame;
    }
    return nullptr;
  }

  // Chooses the main menu's item and returns the view's first frame; a null
  // image when the item is missing or disabled or the view does not show.
  QImage openView(int command, FrameWindow *&frame) {
    frame = nullptr;
    auto *item = main_->menuBar()->findChild<QAction *>(QString::number(command));
    if (item == nullptr || !item->isEnabled()) return {};
    item->trigger();
    if (!QTest::qWaitFor([&] { return (frame = shownView()) != nullptr; })) return {};
    if (!QTest::qWaitFor([&] { return frame->glSurface()->ready(); })) return {};
    return frame->glSurface()->grabFrame();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    QCOMPARE(gFlagInit.load(), 1);
    QVERIFY((main_ = screen::openMainWindow()) != nullptr);
    QVERIFY(nColors >= 255);  // the OpenGL commands' gate passes
  }

  void cleanupTestCase() {
    main_->close();
    hwndMain = nullptr;
  }

  // A view a failed check left open goes before the next test.
  void cleanup() {
    if (FrameWindow *frame = shownView()) frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
    QTRY_COMPARE(gFlagVectorColorMap3D.load(), 0);
  }

  // The bed levels of the channel's plan: the bed falls along the channel,
  // red at the inlet to blue at the outlet, under black arrows.
  void theTwoDimensionalViewOpensFromTheGraphicsMenu() {
    graph = 'z', FlagDirection = 3, FlagLegend = 0, znode = 2;
    FrameWindow *frame = nullptr;
    const QImage image = openView(1121, frame);
    QVERIFY(!image.isNull());
    saveArtifact(image, "opengl-2d-channel.png");
    QCOMPARE(frame->windowTitle(), QStringLiteral("Plan level   2,    Bed levels,          "
                                                  " TORVU OpenGL 2D "));
    QCOMPARE(gFlagVectorColorMap.load(), 1);
    QVERIFY(pixelsOf(image, QColor(255, 0, 0)) > 100);
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 100);
    QVERIFY(pixelsOf(image, QColor(0, 0, 0)) > 100);
    frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
  }

  // Without G 19 the default surface, the plan at k = 2, over a pressure
  // rising along the channel: blue at one end, red at the other.
  void theThreeDimensionalViewOpensFromTheGraphicsMenu() {
    QCOMPARE(sOpenGL3DNo, 0);
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) Pres[i][j][k] = 10.0 * i;
    graph = 'p', FlagLegend3 = 0;
    FrameWindow *frame = nullptr;
    const QImage image = openView(108, frame);
    QVERIFY(!image.isNull());
    saveArtifact(image, "opengl-3d-channel.png");
    QCOMPARE(frame->windowTitle(), QStringLiteral(" TORVU OpenGL 3D "));
    QCOMPARE(gFlagVectorColorMap3D.load(), 1);
    QCOMPARE(sOpenGL3DNo, 1);
    QCOMPARE(Local3DNo, 1);
    QVERIFY(pixelsOf(image, QColor(0, 0, 255)) > 100);
    QVERIFY(pixelsOf(image, QColor(255, 0, 0)) > 100);
    frame->close();
    QTRY_COMPARE(gFlagVectorColorMap3D.load(), 0);
  }

 private:
  QTemporaryDir dir_;
  FrameWindow *main_ = nullptr;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  OpenGlScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "opengl_screen_test.moc"
