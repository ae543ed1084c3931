#include "graphics/gl_view.h"

#include <cstdio>

#include "platform/message_box.h"
#include "platform/services.h"
#include "store/status.h"

using platform::MessageButtons;
using platform::MessageIcon;

bool admitOpenGlView(platform::WindowHost *owner, std::atomic<int> &viewFlag) {
  if (platform::screenColorCount() < 255) {
    platform::messageBox(owner, "OpenGL graphics requires 256 colors or more",
                         "Information message", MessageButtons::Ok, MessageIcon::Error);
    return false;
  }
  if (gFlagInit != 1 || viewFlag != 0) {
    platform::messageBox(owner,
                         "The model you are trying to start is currently blocked by another process",
                         "Information message", MessageButtons::Ok, MessageIcon::Error);
    return false;
  }
  viewFlag = 1;
  return true;
}

void ReportOpenGLError(platform::WindowHost &view, const char *text) {
  // The window system gives no error code of its own for these steps.
  char caption[40];
  std::snprintf(caption, sizeof caption, "Error (0x%x) in PLOTVUE.EXE:", 0u);
  platform::messageBox(nullptr, text, caption, MessageButtons::Cancel, MessageIcon::Error);
  view.close();
}
