// What the two OpenGL views share outside their pictures: their frame, the
// clearing of each paint, the box of a failed OpenGL set-up step and the
// commands that choose the variable.
#pragma once

#include <atomic>

#include "platform/window.h"

// The frame of a view: the title, the menu, 400 by 400 at the lower left of
// the screen, the busy flag the platform clears when the window has gone,
// and the OpenGL client of the kind asked.
platform::FrameSetup glViewFrame(const char *title, platform::MenuTable menu,
                                std::atomic<int> &busyFlag, platform::GlSurfaceKind kind);

// The start of a paint after the projection: the colour-buffer attributes
// saved (the paint restores them), every colour channel and index bit
// writable, white with alpha 0, colour and depth cleared, smooth shading.
void clearViewPaint(platform::GlSink &gl);

// A failed set-up step of a view: the box "Error (0x0) in PLOTVUE.EXE:" with
// the step's text (Cancel, error icon), then the view closes, which clears
// its flag; the program and its computations go on.
void ReportOpenGLError(platform::WindowHost &view, const char *text);

// The items both views' "~Graph" submenus hold: the variable letters 700
// 'c', 701 'V', 1707 'w', 8008 'x', 8009 'l', 702 'd', 703 'e', 1703 'p' into
// graph and the sediment sizes 705 (sum), 706, 707, 717..723 (1..9) into
// lnode. False for any other id.
bool variableCommand(int id);
