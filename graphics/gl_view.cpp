#include "graphics/gl_view.h"

#include <cstdio>

#include "platform/message_box.h"
#include "platform/window.h"

void ReportOpenGLError(platform::WindowHost &view, const char *text) {
  // The window system gives no error code of its own for these steps.
  char caption[40];
  std::snprintf(caption, sizeof caption, "Error (0x%x) in PLOTVUE.EXE:", 0u);
  platform::messageBox(nullptr, text, caption, platform::MessageButtons::Cancel,
                       platform::MessageIcon::Error);
  view.close();
}
