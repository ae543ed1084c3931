// The OpenGL two-dimensional view on a virtual X server: a uniform field
// paints the whole section blue (the screenshot is kept), a mirrored grid's
// cells are culled, and a context that cannot be made shows the error box
// and closes only the view.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "graphics/vector_color_map.h"
#include "platform/fakes/fake_services.h"
#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/gl_surface.h"
#include "platform/services.h"
#include "store/model.h"
#include "tests/qt/gl/gl_view_support.h"

using platform::qt::FrameWindow;

namespace {

// The flat channel, square in plan so that the plan fills a square window,
// with a uniform pressure.
void uniformChannel() {
  QVERIFY(flatChannel());
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) Pres[i][j][k] = 5.0;
  graph = 'p', FlagDirection = 3, FlagVector = 1, FlagLegend = 0;
  xnode = ynode = znode = 2;
}

// As the main window's command does once its gate has passed.
void openView() {
  gFlagVectorColorMap = 1;
  VectorColorMapThread();
}

}  // namespace

class VectorColorMapTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::filesystem::path previous_;

 private slots:
  void initTestCase() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());  // "boogie" goes here
    uniformChannel();
  }
  void cleanupTestCase() {
    FreeArrays();
    std::filesystem::current_path(previous_);
  }

  // A view a failed check left open goes before the next test.
  void cleanup() {
    if (FrameWindow *frame = openedView()) frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
  }

  void aUniformFieldPaintsTheViewBlue() {
    openView();
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = openedView()) != nullptr);
    QTRY_VERIFY(frame->glSurface()->ready());
    // The plan spans the client width; its height is 1 m of 1 m too.
    const QImage image = frame->glSurface()->grabFrame();
    saveArtifact(image, "opengl-2d-uniform.png");
    QVERIFY(!image.isNull());
    QVERIFY(share(image, qRgb(0, 0, 255)) > 0.95);
    QCOMPARE(frame->windowTitle(),
             QStringLiteral("Plan level   2,    Pressure,             TORVU OpenGL 2D "));
    QCOMPARE(gFlagVectorColorMap.load(), 1);

    // Mirrored in x: the cells face away and are culled; white stays.
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) xval[i][j] = 1.0 - xval[i][j];
    frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
    openView();
    QTRY_VERIFY((frame = openedView()) != nullptr);
    QTRY_VERIFY(frame->glSurface()->ready());
    const QImage mirrored = frame->glSurface()->grabFrame();
    saveArtifact(mirrored, "opengl-2d-mirrored.png");
    QVERIFY(share(mirrored, qRgb(255, 255, 255)) > 0.95);
    frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j) xval[i][j] = 1.0 - xval[i][j];
  }

  void aRisingFieldRunsFromBlueToRedUnderBlackArrows() {
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) {
          Pres[i][j][k] = 100.0 * i;
          xvel[i][j][k] = 1.0, yvel[i][j][k] = 0.2;
        }
    openView();
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = openedView()) != nullptr);
    QTRY_VERIFY(frame->glSurface()->ready());
    const QImage image = frame->glSurface()->grabFrame();
    saveArtifact(image, "opengl-2d-field.png");
    const int h = image.height() / 2;
    // Towards blue at the inlet (its node takes cell 2, above the ghost
    // cell's 100 Pa that starts the range), red at the outlet.
    const QColor inlet(image.pixel(2, h)), outlet(image.pixel(image.width() - 3, h));
    QCOMPARE(inlet.red(), 0);
    QVERIFY(inlet.blue() > 64);
    QCOMPARE(outlet.red(), 255);
    QVERIFY(outlet.green() < 16);
    QCOMPARE(outlet.blue(), 0);
    QVERIFY(share(image, qRgb(0, 0, 0)) > 0.002);
    frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) Pres[i][j][k] = 5.0, xvel[i][j][k] = yvel[i][j][k] = 0;
  }

  void aContextFailureShowsTheBoxAndTheProgramGoesOn() {
    platform::MessageBoxRecorder boxes;
    platform::MessageBoxService *installed = platform::services().messageBoxes;
    platform::services().messageBoxes = &boxes;
    platform::qt::forceGlFailure(platform::qt::GlStep::Context);
    openView();
    QTRY_COMPARE(int(boxes.shown().size()), 1);
    platform::qt::forceGlFailure(platform::qt::GlStep::None);
    QCOMPARE(boxes.shown()[0].title, std::string("Error (0x0) in PLOTVUE.EXE:"));
    QCOMPARE(boxes.shown()[0].text, std::string("Couldn't create an OpenGL context!\n"));
    QVERIFY(boxes.shown()[0].buttons == platform::MessageButtons::Cancel);
    QVERIFY(boxes.shown()[0].icon == platform::MessageIcon::Error);
    // The view has gone and its flag is clear; this process runs on and can
    // open the view again.
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
    QTRY_VERIFY(openedView() == nullptr);
    openView();
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = openedView()) != nullptr);
    QTRY_VERIFY(frame->glSurface()->ready());
    frame->close();
    QTRY_COMPARE(gFlagVectorColorMap.load(), 0);
    platform::services().messageBoxes = installed;
  }
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  VectorColorMapTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "vector_color_map_test.moc"
