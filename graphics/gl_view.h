// What the two OpenGL views share outside their pictures: the box of a
// failed OpenGL set-up step and the commands that choose the variable.
#pragma once

namespace platform {
class WindowHost;
}

// A failed set-up step of a view: the box "Error (0x0) in PLOTVUE.EXE:" with
// the step's text (Cancel, error icon), then the view closes, which clears
// its flag; the program and its computations go on.
void ReportOpenGLError(platform::WindowHost &view, const char *text);

// The items both views' "~Graph" submenus hold: the variable letters 700
// 'c', 701 'V', 1707 'w', 8008 'x', 8009 'l', 702 'd', 703 'e', 1703 'p' into
// graph and the sediment sizes 705 (sum), 706, 707, 717..723 (1..9) into
// lnode. False for any other id.
bool variableCommand(int id);
