#include "graphics/vector_color_map_3d.h"

#include <algorithm>

#include "graphics/gl_view.h"
#include "platform/gl_sink.h"
#include "resources/vector_color_map_3d_menu.h"
#include "store/model.h"

using platform::GlCap;
using platform::GlMatrix;
using platform::Key;

namespace {

constexpr double kStep = 0.05;   // offset per move, picture units
constexpr float kTurn = 5.0f;    // rotation per key or item, degrees

}  // namespace

void VectorColorMap3DWindow::onCreate() {
  // The surfaces of this opening; the box over the whole table.
  defaultSurface();
  Local3DNo = surfaceCount();
  picture_ = SurfacePicture(surfaceBox());
}

void VectorColorMap3DWindow::onKey(const platform::KeyEvent &key) {
  switch (key.key) {
    case Key::F3: xRotation += kTurn; break;
    case Key::F4: xRotation -= kTurn; break;
    case Key::F5: yRotation += kTurn; break;
    case Key::F6: yRotation -= kTurn; break;
    case Key::F11: zRotation += kTurn; break;
    case Key::F12: zRotation -= kTurn; break;
    case Key::F8: ScaleColor3 *= 0.9; break;
    case Key::F7: ScaleColor3 *= 1.1; break;
    case Key::Down: vr_movey3 += kStep; break;
    case Key::Up: vr_movey3 -= kStep; break;
    case Key::Left: vr_movex3 += kStep; break;
    case Key::Right: vr_movex3 -= kStep; break;
    case Key::PageUp: ScalePlot3 *= 1.2; break;
    case Key::PageDown: ScalePlot3 *= 0.75; break;
    case Key::Home:
      ScalePlot3 = 1.0;
      vr_movex3 = vr_movey3 = 0.0;
      xRotation = yRotation = zRotation = 0.0f;
      break;
    default: return;
  }
  host().repaint();
}

void VectorColorMap3DWindow::onCommand(int id) {
  // Every item only changes the state; the picture follows at the next paint.
  if (variableCommand(id)) return;
  switch (id) {
    case 8011: FlagLegend3 = FlagLegend3 == 0 ? 1 : 0; break;
    case 8100: xRotation += kTurn; break;
    case 8101: xRotation -= kTurn; break;
    case 8102: yRotation += kTurn; break;
    case 8103: yRotation -= kTurn; break;
    case 8104: zRotation += kTurn; break;
    case 8105: zRotation -= kTurn; break;
    case 408: vr_movex3 += kStep; break;
    case 403: vr_movex3 -= kStep; break;
    case 404: vr_movey3 -= kStep; break;
    case 405: vr_movey3 += kStep; break;
    case 402: ScalePlot3 *= 1.3; break;
    case 401: ScalePlot3 *= 0.8; break;
    case 409: ScalePlot3 = 1.0; break;
    case 8006: ScaleColor3 *= 0.9; break;
    case 8007: ScaleColor3 *= 1.1; break;
    case 8106: if (Local3DNo > 0) --Local3DNo; break;
    case 8107: if (Local3DNo < surfaceCount()) ++Local3DNo; break;
    default: break;
  }
}

void VectorColorMap3DWindow::onGlSetup(platform::GlSink &gl) {
  // Red, green and blue only; depth writes stay on and nothing is culled.
  gl.colorMask(true, true, true, false);
}

void VectorColorMap3DWindow::onGlResize(platform::GlSink &gl, platform::Size size) {
  gl.viewport(0, 0, size.width, size.height);
}

void VectorColorMap3DWindow::onGlPaint(platform::GlSink &gl, platform::Size size) {
  // A side shorter than 50 pixels is projected as 50; the longer side spans
  // two picture units centred on the offsets.
  const double w = std::max(size.width, 50), h = std::max(size.height, 50);
  const double m = std::max(w, h);
  const double wB = 2.0 * w / m, wH = 2.0 * h / m;
  gl.matrixMode(GlMatrix::Projection);
  gl.loadIdentity();
  gl.ortho(vr_movex3 - wB / 2, vr_movex3 + wB / 2, vr_movey3 - wH / 2, vr_movey3 + wH / 2,
           -10.0, 10.0);
  gl.rotatef(xRotation, 1.0f, 0.0f, 0.0f);
  gl.rotatef(yRotation, 0.0f, 1.0f, 0.0f);
  gl.rotatef(zRotation, 0.0f, 0.0f, 1.0f);
  gl.matrixMode(GlMatrix::ModelView);
  gl.disable(GlCap::ScissorTest);
  gl.enable(GlCap::DepthTest);
  clearViewPaint(gl);
  gl.pushMatrix();
  picture_.PaintVectorColorMap3D(gl);
  gl.popMatrix();
  gl.popAttrib();
}

void VectorColorMap3DWindow::onGlError(const char *step) { ReportOpenGLError3D(host(), step); }

void ReportOpenGLError3D(platform::WindowHost &view, const char *text) {
  ReportOpenGLError(view, text);
}

void VectorColorMap3DThread() {
  // The window runs on the GUI thread: the view's own thread and its stack
  // have no part here.
  platform::openWindow(
      glViewFrame(" TORVU OpenGL 3D ", resources::kVectorColorMap3DMenu, gFlagVectorColorMap3D,
                  platform::GlSurfaceKind::RgbaDepth24),
      [] { return std::make_unique<VectorColorMap3DWindow>(); });
}
