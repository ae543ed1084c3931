/*
 * Runs an OpenGL view in a Qt window and turns Qt's window events into calls on the view's logic.
 * The first expose creates the native window and its context, checks what was granted, then lets
 * the logic set up its state and learn its size. After that, exposes and direct calls paint, and
 * resizes pass on the new size. The logic draws through a sink that forwards to whichever context
 * is current, so current() has to succeed before a sink is handed out. ready_ and failed_ hold the
 * outcome of the one set-up attempt.
 */
#include "platform/qt/gl_surface.h"

#include <GL/gl.h>

#include <QExposeEvent>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <atomic>

#include "platform/gl_sink.h"
#include "platform/qt/frame_window.h"

namespace platform::qt {

namespace {

// setUp() reads this once at its start and does not reset it, so a forced step keeps failing for
// later surfaces until None is stored.
std::atomic<GlStep> forcedFailure{GlStep::None};

GLenum primitive(GlPrimitive p) {
  switch (p) {
    case GlPrimitive::Quads: return GL_QUADS;
    case GlPrimitive::QuadStrip: return GL_QUAD_STRIP;
    case GlPrimitive::LineStrip: return GL_LINE_STRIP;
  }
  // Reached only by a value outside the enumerators; the switch has no default.
  return GL_QUADS;
}

GLenum capability(GlCap c) {
  switch (c) {
    case GlCap::CullFace: return GL_CULL_FACE;
    case GlCap::DepthTest: return GL_DEPTH_TEST;
    case GlCap::ScissorTest: return GL_SCISSOR_TEST;
  }
  return GL_CULL_FACE;
}

// The sink that makes the calls on the current context.
class ContextSink final : public GlSink {
 public:
  void begin(GlPrimitive p) override { glBegin(primitive(p)); }
  void end() override { glEnd(); }
  void color3d(double r, double g, double b) override { glColor3d(r, g, b); }
  void vertex2f(float x, float y) override { glVertex2f(x, y); }
  void vertex2d(double x, double y) override { glVertex2d(x, y); }
  void vertex3f(float x, float y, float z) override {
    const GLfloat v[3] = {x, y, z};
    glVertex3fv(v);
  }
  void vertex3d(double x, double y, double z) override { glVertex3d(x, y, z); }
  void viewport(int x, int y, int w, int h) override { glViewport(x, y, w, h); }
  void matrixMode(GlMatrix m) override {
    glMatrixMode(m == GlMatrix::Projection ? GL_PROJECTION : GL_MODELVIEW);
  }
  void loadIdentity() override { glLoadIdentity(); }
  void ortho(double l, double r, double b, double t, double n, double f) override {
    glOrtho(l, r, b, t, n, f);
  }
  void rotatef(float deg, float x, float y, float z) override { glRotatef(deg, x, y, z); }
  void pushMatrix() override { glPushMatrix(); }
  void popMatrix() override { glPopMatrix(); }
  // Saves the colour buffer group, which includes the colour mask and the clear colour. The depth
  // mask belongs to another group, so popAttrib() does not undo a depthMask() call.
  void pushColorAttrib() override { glPushAttrib(GL_COLOR_BUFFER_BIT); }
  void popAttrib() override { glPopAttrib(); }
  void colorMask(bool r, bool g, bool b, bool a) override { glColorMask(r, g, b, a); }
  void depthMask(bool write) override { glDepthMask(write ? GL_TRUE : GL_FALSE); }
  void indexMask(unsigned mask) override { glIndexMask(mask); }
  void enable(GlCap c) override { glEnable(capability(c)); }
  void disable(GlCap c) override { glDisable(capability(c)); }
  void shadeSmooth() override { glShadeModel(GL_SMOOTH); }
  void polygonFillBothSides() override { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }
  void clearColor(float r, float g, float b, float a) override { glClearColor(r, g, b, a); }
  // glClear obeys the current write masks: a buffer whose mask is off stays as it was even when
  // its flag is given here. With both flags false the mask is 0 and nothing is cleared.
  void clear(bool color, bool depth) override {
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
  }
};

// Used for both the window and its context, because makeCurrent() needs the two formats to be
// compatible. These are requests only; setUp() checks what the context really got.
QSurfaceFormat glFormat(GlSurfaceKind kind) {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setDepthBufferSize(kind == GlSurfaceKind::RgbaDepth24 ? 24 : 0);
  return format;
}

}  // namespace

const char *glStepText(GlStep step) {
  switch (step) {
    case GlStep::Visual: return "Couldn't find a visual!\n";
    case GlStep::Context: return "Couldn't create an OpenGL context!\n";
    case GlStep::Bind: return "Could not bind OpenGL context to window!\n";
    case GlStep::None: break;
  }
  return "";
}

void forceGlFailure(GlStep step) { forcedFailure = step; }

// The format has to be set before create() makes the native window; a later change would not reach
// it.
GlSurface::GlSurface(WindowLogic &logic, GlSurfaceKind kind) : logic_(logic), kind_(kind) {
  setSurfaceType(QSurface::OpenGLSurface);
  setFormat(glFormat(kind));
}

GlSurface::~GlSurface() {
  if (context_ && ready_) context_->doneCurrent();
}

// Tries the steps in order and stops at the first failure. Forced failures take the same path as
// real ones, so the logic sees the same text and the context is dropped in both cases.
void GlSurface::setUp() {
  const GlStep forced = forcedFailure;
  GlStep failedStep = GlStep::None;
  create();
  if (forced == GlStep::Visual || handle() == nullptr) failedStep = GlStep::Visual;
  if (failedStep == GlStep::None) {
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(glFormat(kind_));
    const bool created = forced != GlStep::Context && context_->create();
    const QSurfaceFormat got = created ? context_->format() : QSurfaceFormat();
    // Qt may return a different format from the one asked for. A core profile or OpenGL ES context
    // has no glBegin, so either counts as a failed context.
    if (!created || got.profile() == QSurfaceFormat::CoreProfile || context_->isOpenGLES()) {
      failedStep = GlStep::Context;
    } else if (got.swapBehavior() == QSurfaceFormat::SingleBuffer || got.redBufferSize() < 1 ||
               (kind_ == GlSurfaceKind::RgbaDepth24 && got.depthBufferSize() < 24)) {
      failedStep = GlStep::Visual;  // no such buffers to be had
    } else if (forced == GlStep::Bind || !context_->makeCurrent(this)) {
      failedStep = GlStep::Bind;
    }
  }
  if (failedStep != GlStep::None) {
    // Keeps exposeEvent() from trying again, and reporting again, on later exposes.
    failed_ = true;
    context_.reset();
    WindowEvents::glError(logic_, glStepText(failedStep));
    return;
  }
  ready_ = true;
  ContextSink sink;
  WindowEvents::glSetup(logic_, sink);
  // Resize events that came before ready_ was set were dropped by resizeEvent(), so the logic gets
  // its first size here.
  WindowEvents::glResize(logic_, sink, pixels());
}

// ready_ is tested first because context_ is null before set-up and after a failure.
bool GlSurface::current() { return ready_ && context_->makeCurrent(this); }

void GlSurface::exposeEvent(QExposeEvent *) {
  // Expose events also arrive when the window becomes hidden, and there is nothing to draw on
  // then.
  if (!isExposed()) return;
  if (!ready_ && !failed_) setUp();
  paintNow();
}

void GlSurface::resizeEvent(QResizeEvent *) {
  if (!current()) return;
  ContextSink sink;
  WindowEvents::glResize(logic_, sink, pixels());
}

void GlSurface::keyPressEvent(QKeyEvent *event) {
  const std::optional<Key> key = virtualKey(event->key());
  if (!key) return;
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  WindowEvents::key(logic_, KeyEvent{*key, ctrl, event->isAutoRepeat()});
}

void GlSurface::paintNow() {
  if (!isExposed() || !current()) return;
  ContextSink sink;
  WindowEvents::glPaint(logic_, sink, pixels());
  context_->swapBuffers(this);
}

QImage GlSurface::grabFrame() {
  if (!current()) return {};
  ContextSink sink;
  WindowEvents::glPaint(logic_, sink, pixels());
  // Read before the swap, because the back buffer's contents are undefined after it.
  glFinish();
  const Size frame = pixels();
  const int w = frame.width, h = frame.height;
  QImage image(w, h, QImage::Format_RGBA8888);
  glReadBuffer(GL_BACK);
  // Rows are packed without padding, which matches the image: a row of 3 RGBA pixels takes 12
  // bytes in both.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  context_->swapBuffers(this);
  return image.mirrored();  // rows from the bottom up
}

}  // namespace platform::qt
