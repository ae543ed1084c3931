/*
 * Sets up, clears and closes an OpenGL view, and turns menu ids into the globals graph and lnode
 * that choose what is drawn. variableCommand draws nothing itself; true tells the caller that a
 * selection was stored.
 */
#include "graphics/gl_view.h"

#include <cstdio>

#include "platform/gl_sink.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "store/model.h"

platform::FrameSetup glViewFrame(const char *title, platform::MenuTable menu,
                                std::atomic<int> &busyFlag, platform::GlSurfaceKind kind) {
  platform::FrameSetup setup;
  setup.title = title;
  setup.menu = menu;
  setup.place = {0, 0, 400, 400};
  // Only the address is kept, so the flag must outlive the window.
  setup.busyFlag = &busyFlag;
  setup.gl = kind;
  return setup;
}

void clearViewPaint(platform::GlSink &gl) {
  gl.pushColorAttrib();
  // The masks are opened before the clear, because an OpenGL clear writes only the channels and
  // index bits they allow.
  gl.colorMask(true, true, true, true);
  gl.indexMask(0xFFFFFFFFu);
  gl.clearColor(1.0f, 1.0f, 1.0f, 0.0f);
  gl.clear(true, true);
  gl.shadeSmooth();
}

void ReportOpenGLError(platform::WindowHost &view, const char *text) {
  // The window system gives no error code of its own for these steps.
  char caption[40];
  std::snprintf(caption, sizeof caption, "Error (0x%x) in PLOTVUE.EXE:", 0u);
  platform::messageBox(nullptr, text, caption, platform::MessageButtons::Cancel,
                       platform::MessageIcon::Error);
  view.close();
}

bool variableCommand(int id) {
  switch (id) {
    case 700: graph = 'c'; return true;
    case 701: graph = 'V'; return true;
    case 1707: graph = 'w'; return true;
    case 8008: graph = 'x'; return true;
    case 8009: graph = 'l'; return true;
    case 702: graph = 'd'; return true;
    case 703: graph = 'e'; return true;
    case 1703: graph = 'p'; return true;
    case 705: lnode = 0; return true;
    case 706: lnode = 1; return true;
    case 707: lnode = 2; return true;
    default:
      if (id < 717 || id > 723) return false;
      // Id 717 gives 3 and 723 gives 9; ids 708 to 716 were refused above.
      lnode = id - 714;  // sizes 3 to 9
      return true;
  }
}
