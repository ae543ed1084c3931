/*
 * Turns OpenGL calls into text, one line per call, so that drawing can be compared without a
 * graphics context. Calls with numeric arguments mostly go through line; the others append fixed
 * words or names. All append to text_, so its order is the order of the calls.
 */
#include "platform/gl_sink.h"

#include <cstdio>

namespace platform {

namespace {

const char *primitiveName(GlPrimitive p) {
  switch (p) {
    case GlPrimitive::Quads: return "quads";
    case GlPrimitive::QuadStrip: return "quadstrip";
    case GlPrimitive::LineStrip: return "linestrip";
  }
  // Reached just for a value outside the enumerators; the switch has no default.
  return "?";
}

const char *capName(GlCap c) {
  switch (c) {
    case GlCap::CullFace: return "cullface";
    case GlCap::DepthTest: return "depthtest";
    case GlCap::ScissorTest: return "scissortest";
  }
  return "?";
}

}  // namespace

// Writes the name and each value after a blank, so vertex2d(0.5, 2) gives "vertex2d 0.5 2". %g
// keeps six significant digits: 1234567 becomes 1.23457e+06, and values differing beyond that look
// the same. The longest such number fits easily in 32 bytes.
void RecordingGlSink::line(const char *name, std::initializer_list<double> values) {
  text_ += name;
  char number[32];
  for (double v : values) {
    std::snprintf(number, sizeof number, " %g", v);
    text_ += number;
  }
  text_ += '\n';
}

void RecordingGlSink::begin(GlPrimitive p) { text_ += std::string("begin ") + primitiveName(p) + '\n'; }
void RecordingGlSink::end() { text_ += "end\n"; }
void RecordingGlSink::color3d(double r, double g, double b) { line("color3d", {r, g, b}); }
void RecordingGlSink::vertex2f(float x, float y) { line("vertex2f", {x, y}); }
void RecordingGlSink::vertex2d(double x, double y) { line("vertex2d", {x, y}); }
void RecordingGlSink::vertex3f(float x, float y, float z) { line("vertex3f", {x, y, z}); }
void RecordingGlSink::vertex3d(double x, double y, double z) { line("vertex3d", {x, y, z}); }
void RecordingGlSink::viewport(int x, int y, int w, int h) {
  // The casts are needed because a braced list of doubles rejects int variables as narrowing;
  // float arguments widen without one.
  line("viewport", {double(x), double(y), double(w), double(h)});
}
void RecordingGlSink::matrixMode(GlMatrix m) {
  // Any mode other than Projection is written as modelview.
  text_ += m == GlMatrix::Projection ? "matrixmode projection\n" : "matrixmode modelview\n";
}
void RecordingGlSink::loadIdentity() { text_ += "loadidentity\n"; }
void RecordingGlSink::ortho(double l, double r, double b, double t, double n, double f) {
  line("ortho", {l, r, b, t, n, f});
}
void RecordingGlSink::rotatef(float deg, float x, float y, float z) { line("rotatef", {deg, x, y, z}); }
void RecordingGlSink::pushMatrix() { text_ += "pushmatrix\n"; }
void RecordingGlSink::popMatrix() { text_ += "popmatrix\n"; }
void RecordingGlSink::pushColorAttrib() { text_ += "pushattrib colorbuffer\n"; }
void RecordingGlSink::popAttrib() { text_ += "popattrib\n"; }
void RecordingGlSink::colorMask(bool r, bool g, bool b, bool a) {
  // Flags become 1 or 0: red and alpha alone give "colormask 1 0 0 1".
  line("colormask", {double(r), double(g), double(b), double(a)});
}
void RecordingGlSink::depthMask(bool write) { line("depthmask", {double(write)}); }
void RecordingGlSink::indexMask(unsigned mask) {
  char text[32];
  // Hexadecimal keeps all bits of the mask, which %g would round. With eight digits the line takes
  // 22 bytes including its NUL.
  std::snprintf(text, sizeof text, "indexmask 0x%x\n", mask);
  text_ += text;
}
void RecordingGlSink::enable(GlCap c) { text_ += std::string("enable ") + capName(c) + '\n'; }
void RecordingGlSink::disable(GlCap c) { text_ += std::string("disable ") + capName(c) + '\n'; }
void RecordingGlSink::shadeSmooth() { text_ += "shademodel smooth\n"; }
void RecordingGlSink::polygonFillBothSides() { text_ += "polygonmode frontandback fill\n"; }
void RecordingGlSink::clearColor(float r, float g, float b, float a) {
  line("clearcolor", {r, g, b, a});
}
void RecordingGlSink::clear(bool color, bool depth) {
  // Color comes before depth when both are set; with neither, the line is a bare "clear".
  text_ += std::string("clear") + (color ? " color" : "") + (depth ? " depth" : "") + '\n';
}

}  // namespace platform
