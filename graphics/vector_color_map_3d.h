// The OpenGL three-dimensional view: a window of its own showing the grid
// surfaces of the table sOpenGl3D in space (graphics/surface_picture.h),
// rotated, moved and scaled by keys and menu 24, projected orthographically
// with the longer window side two picture units long.
#pragma once

#include "graphics/surface_picture.h"
#include "platform/window.h"

// Offsets of the visible region, picture units; kept between openings.
inline double vr_movex3 = 0.0, vr_movey3 = 0.0;

// The view's window logic (its client window procedure): the default
// surface and the box at creation, keys, commands, the OpenGL set-up,
// viewport and paint sequence, and the error routine.
class VectorColorMap3DWindow final : public platform::WindowLogic {
 public:
  void onCreate() override;
  void onCommand(int id) override;
  void onKey(const platform::KeyEvent &key) override;
  void onGlSetup(platform::GlSink &gl) override;
  void onGlResize(platform::GlSink &gl, platform::Size size) override;
  void onGlPaint(platform::GlSink &gl, platform::Size size) override;
  void onGlError(const char *step) override;

  const SurfacePicture &picture() const { return picture_; }

 private:
  SurfacePicture picture_{SurfaceBox{}};
};

// A failed set-up step of the view: the box of the two-dimensional view,
// then the view closes, which clears gFlagVectorColorMap3D.
void ReportOpenGLError3D(platform::WindowHost &view, const char *text);

// Opens the view's window, 400 by 400 at the lower left of the screen, with
// menu 24 and a depth buffer; gFlagVectorColorMap3D is cleared when it has
// gone. The main window's command "OpenGL ~3D" has tested the colours and
// the busy flags and raised the flag.
void VectorColorMap3DThread();
