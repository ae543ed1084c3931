// The OpenGL client under a virtual X server (xvfb-run, Mesa's software
// renderer): clearing and a quad, back-face culling, the recording sink, and
// a failing set-up step.
#include <QApplication>
#include <QtTest>

#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/gl_surface.h"
#include "platform/services.h"

using platform::GlCap;
using platform::GlMatrix;
using platform::GlPrimitive;

namespace {

// A view that clears white and draws one blue quad over the middle half,
// counter-clockwise or clockwise on the screen.
class QuadView final : public platform::WindowLogic {
 public:
  // cull takes effect once, in onGlSetup(); clockwise picks the vertex order at each paint.
  QuadView(bool cull, bool clockwise) : cull_(cull), clockwise_(clockwise) {}
  // Counted so that a test can tell whether a callback was reached at all, which the picture alone
  // does not show.
  int setups = 0, paints = 0;
  std::string error;

  void onGlSetup(platform::GlSink &gl) override {
    ++setups;
    gl.colorMask(true, true, true, false);
    gl.depthMask(false);
    // OpenGL's defaults apply from here: back faces are culled, and counter-clockwise on the
    // screen is the front.
    if (cull_) gl.enable(GlCap::CullFace);
  }
  void onGlResize(platform::GlSink &gl, platform::Size size) override {
    gl.viewport(0, 0, size.width, size.height);
  }
  void onGlPaint(platform::GlSink &gl, platform::Size) override {
    ++paints;
    gl.matrixMode(GlMatrix::Projection);
    gl.loadIdentity();
    // The unit square fills the viewport with y upwards, so 0.25 to 0.75 is the middle half in
    // both directions, and the vertex order is seen unchanged on the screen.
    gl.ortho(0, 1, 0, 1, 0, 1);
    gl.matrixMode(GlMatrix::ModelView);
    // Saves the colour masks and the clear colour, so that popAttrib() brings back the state from
    // onGlSetup(), with alpha writes off, before the next paint.
    gl.pushColorAttrib();
    // Must come before clear(), which obeys the colour mask; with the mask from the set-up the
    // alpha channel would stay as it was.
    gl.colorMask(true, true, true, true);
    gl.indexMask(0xFFFFFFFFu);
    gl.clearColor(1, 1, 1, 0);
    gl.clear(true, true);
    gl.shadeSmooth();
    gl.polygonFillBothSides();
    gl.pushMatrix();
    gl.begin(GlPrimitive::Quads);
    gl.color3d(0, 0, 1);
    if (clockwise_) {
      // Lower left, upper left, upper right, lower right: clockwise, a back face.
      gl.vertex2f(0.25f, 0.25f), gl.vertex2f(0.25f, 0.75f), gl.vertex2f(0.75f, 0.75f),
          gl.vertex2f(0.75f, 0.25f);
    } else {
      // Lower left, lower right, upper right, upper left: counter-clockwise, a front face that
      // culling keeps.
      gl.vertex2f(0.25f, 0.25f), gl.vertex2f(0.75f, 0.25f), gl.vertex2f(0.75f, 0.75f),
          gl.vertex2f(0.25f, 0.75f);
    }
    gl.end();
    gl.popMatrix();
    gl.popAttrib();
  }
  // Keeps the name of the failed step for comparison with glStepText().
  void onGlError(const char *step) override { error = step; }

 private:
  bool cull_, clockwise_;
};

void saveArtifact(const QImage &image, const char *name) {
  if (const char *dir = std::getenv("TORVU_ARTIFACTS")) {
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name));
  }
}

}  // namespace

class GlTest : public QObject {
  Q_OBJECT

  platform::qt::FrameWindow *open(bool cull, bool clockwise,
                                  platform::GlSurfaceKind kind = platform::GlSurfaceKind::Rgba) {
    platform::FrameSetup setup{" TORVU OpenGL 2D ", {}, {0, 300, 400, 400}, false, nullptr, kind};
    // The window takes over the view, so tests reach it through view() and must read it before
    // they close the frame.
    return platform::qt::FrameWindow::of(
        platform::createWindow(setup, std::make_unique<QuadView>(cull, clockwise)));
  }
  static QuadView &view(platform::qt::FrameWindow *frame) {
    // The cast is unchecked; it holds because open() gives its frames a QuadView and nothing else.
    return static_cast<QuadView &>(frame->logic());
  }

 private slots:
  void theWrapperClearsWhiteAndDrawsABlueQuad() {
    auto *frame = open(true, false);
    // The context comes up while events are processed, so wait for it before grabbing a frame.
    QTRY_VERIFY(frame->glSurface()->ready());
    const QImage image = frame->glSurface()->grabFrame();
    saveArtifact(image, "gl-quad.png");
    QVERIFY(!image.isNull());
    // The whole framebuffer: device pixels, more than the logical ones on a
    // scaled screen.
    const platform::qt::GlSurface &surface = *frame->glSurface();
    // For example, a surface 400 wide at a ratio of 1.5 must give an image 600 wide.
    QCOMPARE(image.width(), qRound(surface.width() * surface.devicePixelRatio()));
    QCOMPARE(image.height(), qRound(surface.height() * surface.devicePixelRatio()));
    const int w = image.width(), h = image.height();
    // The mask drops the alpha byte, which QColor::rgb() sets to 0xFF. The centre lies inside the
    // quad, while (2, 2) lies in the margin, a quarter of the width and height, where only the
    // clear colour shows.
    QCOMPARE(QColor(image.pixel(w / 2, h / 2)).rgb() & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(QColor(image.pixel(2, 2)).rgb() & 0xFFFFFF, 0xFFFFFFu);
    // Painting and grabbing must not run the set-up a second time.
    QCOMPARE(view(frame).setups, 1);
    frame->close();
  }

  void withCullingAClockwiseQuadIsNotDrawn() {
    auto *culled = open(true, true);
    QTRY_VERIFY(culled->glSurface()->ready());
    QImage image = culled->glSurface()->grabFrame();
    saveArtifact(image, "gl-culled.png");
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)).rgb() & 0xFFFFFF, 0xFFFFFFu);
    culled->close();
    // The counterpart: the same clockwise quad without culling has to appear, which shows that
    // culling made the first one vanish and not its vertices. It also covers the surface kind with
    // a depth buffer.
    auto *kept = open(false, true, platform::GlSurfaceKind::RgbaDepth24);
    QTRY_VERIFY(kept->glSurface()->ready());
    image = kept->glSurface()->grabFrame();
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)).rgb() & 0xFFFFFF, 0x0000FFu);
    kept->close();
  }

  void theRecordingSinkListsTheSameCalls() {
    QuadView logic(true, false);
    // Needs no window or context: the view talks only to the GlSink interface, so its callbacks
    // can be called directly, in the order set-up, then paint.
    platform::RecordingGlSink gl;
    logic.onGlSetup(gl);
    logic.onGlPaint(gl, {400, 400});
    // The comparison is exact, so a call added, dropped or moved in QuadView has to be changed
    // here too.
    QCOMPARE(gl.text(), std::string("colormask 1 1 1 0\n"
                                    "depthmask 0\n"
                                    "enable cullface\n"
                                    "matrixmode projection\n"
                                    "loadidentity\n"
                                    "ortho 0 1 0 1 0 1\n"
                                    "matrixmode modelview\n"
                                    "pushattrib colorbuffer\n"
                                    "colormask 1 1 1 1\n"
                                    "indexmask 0xffffffff\n"
                                    "clearcolor 1 1 1 0\n"
                                    "clear color depth\n"
                                    "shademodel smooth\n"
                                    "polygonmode frontandback fill\n"
                                    "pushmatrix\n"
                                    "begin quads\n"
                                    "color3d 0 0 1\n"
                                    "vertex2f 0.25 0.25\n"
                                    "vertex2f 0.75 0.25\n"
                                    "vertex2f 0.75 0.75\n"
                                    "vertex2f 0.25 0.75\n"
                                    "end\n"
                                    "popmatrix\n"
                                    "popattrib\n"));
  }

  void aFailingContextReachesTheErrorRoutineAndNoGlCallFollows() {
    for (auto step : {platform::qt::GlStep::Context, platform::qt::GlStep::Bind,
                      platform::qt::GlStep::Visual}) {
      // Set before the window opens, because the surface meets the failure while it makes its
      // context.
      platform::qt::forceGlFailure(step);
      auto *frame = open(true, false);
      QTRY_VERIFY(frame->glSurface()->failed());
      // Cleared as soon as the failure has been seen, so that windows opened later are not
      // affected.
      platform::qt::forceGlFailure(platform::qt::GlStep::None);
      QCOMPARE(view(frame).error, std::string(platform::qt::glStepText(step)));
      // Asks for a frame in both ways the host offers; the short wait lets queued paint events
      // arrive. The counters must still be 0 after that.
      frame->host().repaint();
      frame->host().requestRedraw();
      QTest::qWait(50);
      QVERIFY(frame->glSurface()->grabFrame().isNull());
      QCOMPARE(view(frame).setups, 0);
      QCOMPARE(view(frame).paints, 0);
      frame->close();
    }
  }
};

int main(int argc, char **argv) {
  // Must exist before the test opens a window, as Qt allows no widgets without an application
  // object.
  platform::qt::Application app(argc, argv);
  GlTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "gl_test.moc"
