/*
 * Turns keys and menu items into changes of process-wide view state and paints one section of the
 * model from that state. The direction selects which of xnode, ynode and znode is stepped, while
 * the offsets and scales place the picture. onCreate must run before the first paint, since it
 * gives picture_ its box. onGlPaint sets the projection anew and takes the window title from the
 * picture.
 */
#include "graphics/vector_color_map.h"

#include <algorithm>
#include <cstring>

#include "graphics/gl_view.h"
#include "platform/gl_sink.h"
#include "resources/vector_color_map_menu.h"
#include "store/model.h"

using platform::GlCap;
using platform::GlMatrix;
using platform::Key;

namespace {

constexpr int kQualityItems = 15;  // items 941..955
constexpr double kStep = 0.05;     // offset per move, picture units

}  // namespace

void VectorColorMapWindow::onCreate() {
  // Set ahead of the early return, so a model without components gets its box as well.
  picture_ = SectionPicture(sectionBox());
  platform::Menu &menu = host().menu();
  if (NoComponents == 0) {
    menu.enableItem(940, false);
    return;
  }
  // With 3 components, items 941 to 943 take their names and 944 to 955 are disabled. strnlen ends
  // a name at 40 characters if no terminating zero comes earlier.
  for (int c = 0; c < kQualityItems; ++c) {
    if (c < NoComponents) {
      menu.setItemText(941 + c, std::string(QualityName[c], strnlen(QualityName[c], 40)));
    } else {
      menu.enableItem(941 + c, false);
    }
  }
}

// Returns the stored index itself, so callers change it in place. Each direction has its own, so a
// section is found again after a change of direction and back. Values other than 1 and 2 mean the
// plan, here and in sectionCount.
int &VectorColorMapWindow::sectionIndex() const {
  return FlagDirection == 1 ? xnode : FlagDirection == 2 ? ynode : znode;
}

int VectorColorMapWindow::sectionCount() const {
  return FlagDirection == 1 ? xnumber : FlagDirection == 2 ? ynumber : znumber;
}

void VectorColorMapWindow::nextSection() const {
  int &n = sectionIndex();
  // At the last line the index stays put; one beyond the grid is pulled back, 25 of 20 to 20.
  n = std::min(n + 1, sectionCount());
}

void VectorColorMapWindow::previousSection() const {
  // The plan goes down to the depth-averaged level 0, the sections to line 1.
  int &n = sectionIndex();
  n = std::max(n - 1, FlagDirection == 1 || FlagDirection == 2 ? 1 : 0);
}

void VectorColorMapWindow::onKey(const platform::KeyEvent &key) {
  switch (key.key) {
    case Key::F12: nextSection(); break;
    case Key::F11: previousSection(); break;
    case Key::F8: ScaleColor *= 0.9; break;
    case Key::F7: ScaleColor *= 1.1; break;
    case Key::F6: ScaleVector *= 1.1; break;
    case Key::F5: ScaleVector *= 0.9; break;
    // The offsets move the visible region, not the picture: raising vr_movey lifts the region, so
    // the picture slides down.
    case Key::Down: vr_movey += kStep; break;
    case Key::Up: vr_movey -= kStep; break;
    case Key::Left: vr_movex += kStep; break;
    case Key::Right: vr_movex -= kStep; break;
    // The factors are not inverses: one step up and one down leave 1.2 * 0.75 = 0.9 of the size.
    // Home restores exactly 1 but leaves ScaleColor as it is.
    case Key::PageUp: ScalePlot *= 1.2; break;
    case Key::PageDown: ScalePlot *= 0.75; break;
    case Key::Home:
      ScalePlot = 1.0, ScaleVector = 1.0;
      vr_movex = vr_movey = 0.0;
      break;
    // A key with no action leaves before the repaint.
    default: return;
  }
  host().repaint();
}

void VectorColorMapWindow::onCommand(int id) {
  // The Profile items: the section index of the direction shown, at most
  // the grid size.
  auto profile = [this](int n) { sectionIndex() = std::min(n, sectionCount()); };
  // An id that variableCommand takes does not reach the switch.
  if (variableCommand(id)) return;
  switch (id) {
    case 8011: FlagLegend = FlagLegend == 0 ? 1 : 0; break;
    case 8000: FlagDirection = 3; break;
    case 8004: FlagDirection = 2; break;
    case 301: FlagDirection = 1; break;
    case 1201:  // Follow grid
    case 8003:  // Follow xyz
      break;
    case 408: vr_movex += kStep; break;
    case 403: vr_movex -= kStep; break;
    case 404: vr_movey -= kStep; break;
    case 405: vr_movey += kStep; break;
    case 402: ScalePlot *= 1.3; break;
    case 401: ScalePlot *= 0.8; break;
    case 409: ScalePlot = 1.0; break;
    case 8005: FlagVector = FlagVector == 0 ? 1 : 0; break;
    case 414: ScaleVector *= 1.1; break;
    case 415: ScaleVector *= 0.9; break;
    case 8006: ScaleColor *= 0.9; break;
    case 8007: ScaleColor *= 1.1; break;
    case 935: graph = 'h'; break;
    case 936: graph = 'z'; break;
    case 937: graph = 't'; break;
    case 8010: graph = 'v'; break;
    case 964: nextSection(); break;
    case 965: previousSection(); break;
    case 709: profile(1); break;
    case 710: profile(2); break;
    case 711: profile(3); break;
    case 712: profile(5); break;
    case 713: profile(8); break;
    case 714: profile(10); break;
    case 715: profile(15); break;
    case 716: profile(20); break;
    case 8012: profile(30); break;
    case 8013: profile(50); break;
    case 8014: profile(80); break;
    case 8015: profile(100); break;
    case 8016: profile(150); break;
    case 8017: profile(200); break;
    default:
      // The numbers follow the menu filled in onCreate: item 943 selects CompNo 2.
      if (id >= 941 && id < 941 + kQualityItems) {
        CompNo = id - 941;
        graph = 'q';
        host().repaint();
      }
      break;
  }
}

void VectorColorMapWindow::onGlSetup(platform::GlSink &gl) {
  // Red, green and blue only; no depth writes; counter-clockwise cells face
  // the viewer and the back faces are culled.
  gl.colorMask(true, true, true, false);
  gl.depthMask(false);
  gl.enable(GlCap::CullFace);
}

void VectorColorMapWindow::onGlResize(platform::GlSink &gl, platform::Size size) {
  // The viewport is enough here, as onGlPaint works out the projection from the size at every
  // paint.
  gl.viewport(0, 0, size.width, size.height);
}

void VectorColorMapWindow::onGlPaint(platform::GlSink &gl, platform::Size size) {
  // A side shorter than 50 pixels is projected as 50; the longer side spans
  // one picture unit.
  const double w = std::max(size.width, 50), h = std::max(size.height, 50);
  const double m = std::max(w, h);
  gl.matrixMode(GlMatrix::Projection);
  // ortho multiplies the current matrix, hence the identity first. An 800 by 400 window shows 1 by
  // 0.5 picture units, so a move of kStep is a twentieth of the longer side.
  gl.loadIdentity();
  gl.ortho(vr_movex, vr_movex + w / m, vr_movey, vr_movey + h / m, 0.0, 1.0);
  gl.matrixMode(GlMatrix::ModelView);
  clearViewPaint(gl);
  gl.polygonFillBothSides();
  gl.pushMatrix();
  const std::string title = picture_.PaintVectorColorMap(gl);
  gl.popMatrix();
  gl.popAttrib();
  host().setTitle(title);
}

void VectorColorMapWindow::onGlError(const char *step) { ReportOpenGLError(host(), step); }

void VectorColorMapThread() {
  // The window runs on the GUI thread: the view's own thread and its stack
  // have no part here.
  platform::openWindow(
      glViewFrame(" TORVU OpenGL 2D ", resources::kVectorColorMapMenu, gFlagVectorColorMap,
                  platform::GlSurfaceKind::Rgba),
      [] { return std::make_unique<VectorColorMapWindow>(); });
}
