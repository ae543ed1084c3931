// What the two OpenGL views share outside their pictures: the main window's
// gate before one opens, and the box of a failed OpenGL set-up step.
#pragma once

#include <atomic>

namespace platform {
class WindowHost;
}

// The main window's command for an OpenGL view: below 255 screen colours the
// box "OpenGL graphics requires 256 colors or more"; then, when the model is
// not set up or the view is open (its flag set), the blocked box. Otherwise
// raises the view's flag and returns true. Boxes are owned by `owner`.
bool admitOpenGlView(platform::WindowHost *owner, std::atomic<int> &viewFlag);

// A failed set-up step of a view: the box "Error (0x0) in PLOTVUE.EXE:" with
// the step's text (Cancel, error icon), then the view closes, which clears
// its flag; the program and its computations go on.
void ReportOpenGLError(platform::WindowHost &view, const char *text);
