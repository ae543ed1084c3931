// What the two OpenGL views share outside their pictures: the box of a
// failed OpenGL set-up step.
#pragma once

namespace platform {
class WindowHost;
}

// A failed set-up step of a view: the box "Error (0x0) in PLOTVUE.EXE:" with
// the step's text (Cancel, error icon), then the view closes, which clears
// its flag; the program and its computations go on.
void ReportOpenGLError(platform::WindowHost &view, const char *text);
