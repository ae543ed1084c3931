// The OpenGL two-dimensional view: a window of its own showing one section
// of the model (graphics/section_picture.h), stepped through by keys and
// menu 23, projected orthographically with the longer window side one
// picture unit long.
#pragma once

#include "graphics/section_picture.h"
#include "platform/window.h"

// Offsets of the visible region, picture units; kept between openings.
inline double vr_movex = 0.0, vr_movey = 0.0;

// The view's window logic: the box and menu at creation, keys, commands,
// the OpenGL set-up, viewport and paint sequence, and the error routine.
class VectorColorMapWindow final : public platform::WindowLogic {
 public:
  void onCreate() override;
  void onCommand(int id) override;
  void onKey(const platform::KeyEvent &key) override;
  void onGlSetup(platform::GlSink &gl) override;
  void onGlResize(platform::GlSink &gl, platform::Size size) override;
  void onGlPaint(platform::GlSink &gl, platform::Size size) override;
  void onGlError(const char *step) override;

  const SectionPicture &picture() const { return picture_; }

 private:
  // The section index of the direction shown and its grid size.
  int &sectionIndex() const;
  int sectionCount() const;
  void nextSection() const;
  void previousSection() const;

  SectionPicture picture_{GridBox{}};
};

// Opens the view's window, 400 by 400 at the lower left of the screen, with
// menu 23; gFlagVectorColorMap is cleared when it has gone. The main
// window's command "OpenGL ~2D" has tested the colours and the busy flags and
// raised the flag.
void VectorColorMapThread();
