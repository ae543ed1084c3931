// The client of an OpenGL view: a window asking double buffer and RGBA
// (depth 24 for the three-dimensional view) in a compatibility profile, so
// that OpenGL 1.0 immediate mode works. The set-up steps run when the window
// is first shown; a failing step goes to the view's onGlError with its text
// and no GL call is made after it.
#pragma once

#include <QImage>
#include <QWindow>
#include <memory>

#include "platform/window.h"

class QOpenGLContext;

namespace platform::qt {

// The set-up steps and their texts.
enum class GlStep { None, Visual, Context, Bind };
const char *glStepText(GlStep step);

// Tests force a step to fail for the next surfaces set up (None: no failure).
void forceGlFailure(GlStep step);

class GlSurface final : public QWindow {
 public:
  GlSurface(WindowLogic &logic, GlSurfaceKind kind);
  ~GlSurface() override;

  // Paints now and returns the back buffer (before the swap); a null image
  // when the context is not usable.
  QImage grabFrame();
  bool ready() const { return ready_; }
  bool failed() const { return failed_; }
  void paintNow();

 protected:
  void exposeEvent(QExposeEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void setUp();
  bool current();
  // The framebuffer's size, which the viewport spans: on a scaled screen it
  // has more pixels than the window has logical ones.
  Size pixels() const {
    const qreal ratio = devicePixelRatio();
    return {qRound(width() * ratio), qRound(height() * ratio)};
  }

  WindowLogic &logic_;
  GlSurfaceKind kind_;
  std::unique_ptr<QOpenGLContext> context_;
  bool ready_ = false, failed_ = false;
};

}  // namespace platform::qt
