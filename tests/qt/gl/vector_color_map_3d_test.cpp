// The OpenGL three-dimensional view on a virtual X server: the default
// surface (the screenshot is kept), the water surface drawn in front of the
// bed whatever the order of the records (depth test through the real sink),
// and a context that cannot be made shows the error box and closes only the
// view.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "graphics/vector_color_map_3d.h"
#include "platform/fakes/fake_services.h"
#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/gl_surface.h"
#include "platform/services.h"
#include "store/model.h"
#include "tests/qt/gl/gl_view_support.h"

using platform::qt::FrameWindow;

namespace {

// The pressure of the flat channel: rising along x by alongX per cell and
// upwards by upwards per level, Pa.
void pressure(double alongX, double upwards) {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) Pres[i][j][k] = alongX * i + upwards * k;
}

// As the main window's command does once its gate has passed.
void openView() {
  gFlagVectorColorMap3D = 1;
  VectorColorMap3DThread();
}

bool white(const QColor &c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; }

}  // namespace

class VectorColorMap3DTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::filesystem::path previous_;

  // Opens the view, waits for its first frame and closes it again.
  QImage frameOfView() {
    openView();
    FrameWindow *frame = nullptr;
    [&] {
      QTRY_VERIFY((frame = openedView()) != nullptr);
      QTRY_VERIFY(frame->glSurface()->ready());
    }();
    if (frame == nullptr || !frame->glSurface()->ready()) return {};
    QImage image = frame->glSurface()->grabFrame();
    frame->close();
    [] { QTRY_COMPARE(gFlagVectorColorMap3D.load(), 0); }();
    return image;
  }

 private slots:
  void initTestCase() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());  // "boogie" goes here
    QVERIFY(flatChannel());
    graph = 'p', FlagLegend3 = 0, sOpenGL3DNo = 0;
  }
  void cleanupTestCase() {
    FreeArrays();
    std::filesystem::current_path(previous_);
  }

  // A view a failed check left open goes before the next test.
  void cleanup() {
    if (FrameWindow *frame = openedView()) frame->close();
    QTRY_COMPARE(gFlagVectorColorMap3D.load(), 0);
    sOpenGL3DNo = 0;
  }

  void theDefaultSurfaceIsThePlanAtLevelTwo() {
    pressure(100.0, 0.0);
    const QImage image = frameOfView();
    saveArtifact(image, "opengl-3d-default.png");
    QVERIFY(!image.isNull());
    QCOMPARE(sOpenGL3DNo, 1);
    QCOMPARE(sOpenGl3D[0].direction, 3);
    // The plan, 1.25 picture units wide and high, in a window two units
    // wide: about 40 % of the window shaded, the rest white.
    const double shaded = share(image, [](const QColor &c) { return !white(c); });
    QVERIFY2(shaded > 0.25 && shaded < 0.55, qPrintable(QString::number(shaded)));
    // Shaded from blue at the inlet to red at the outlet along the middle.
    int first = -1, last = -1;
    const int row = image.height() / 2 - 10;
    for (int x = 0; x < image.width(); ++x) {
      if (white(QColor(image.pixel(x, row)))) continue;
      if (first < 0) first = x;
      last = x;
    }
    QVERIFY(first >= 0 && last > first);
    const QColor inlet(image.pixel(first + 2, row)), outlet(image.pixel(last - 2, row));
    QCOMPARE(inlet.red(), 0);
    QVERIFY(inlet.blue() > 64);
    QCOMPARE(outlet.red(), 255);
    QCOMPARE(outlet.blue(), 0);
  }

  void theWaterSurfaceIsInFrontOfTheBedWhateverTheOrder() {
    // The bed level k = 2 blue, the surface k = 4 red, over the whole plan.
    pressure(0.0, 1000.0);
    for (bool surfaceFirst : {false, true}) {
      sOpenGL3DNo = 0;
      const int levels[2] = {surfaceFirst ? 4 : 2, surfaceFirst ? 2 : 4};
      for (int k : levels) sOpenGl3D[sOpenGL3DNo++] = {k, 3, 2, xnumber, 2, ynumber, 0, 0};
      const QImage image = frameOfView();
      QVERIFY(!image.isNull());
      if (surfaceFirst) saveArtifact(image, "opengl-3d-depth.png");
      const double red = share(image, [](const QColor &c) {
        return c.red() == 255 && c.green() < 8 && c.blue() == 0;
      });
      const double blue = share(image, [](const QColor &c) {
        return c.red() == 0 && c.green() < 8 && c.blue() == 255;
      });
      QVERIFY2(red > 0.25, qPrintable(QString::number(red)));
      QVERIFY2(blue < 0.01, qPrintable(QString::number(blue)));
    }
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
    QTRY_COMPARE(gFlagVectorColorMap3D.load(), 0);
    QTRY_VERIFY(openedView() == nullptr);
    QVERIFY(!frameOfView().isNull());
    platform::services().messageBoxes = installed;
  }
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  VectorColorMap3DTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "vector_color_map_3d_test.moc"
