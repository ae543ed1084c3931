#include "graphics/section_colors.h"

#include <cmath>

#include "platform/gl_sink.h"

RainbowColor rainbowColor(double v, double exponent) {
  // A negative base has no real power; it is blue like 0.
  const double u = v > 0.0 ? std::pow(v, exponent) : 0.0;
  // The lower limit of the middle band and its offset differ in the eighth
  // decimal, so the bands meet with a step of about 1e-7.
  if (u > 1.0) return {1.0, 0.0, 0.0};
  if (u > 0.66666667) return {1.0, 1.0 - (u - 0.66666667) * 3.0, 0.0};
  if (u > 0.3333333) return {(u - 0.333333333) * 3.0, 1.0, 0.0};
  if (u > 0.0) return {0.0, 3.0 * u, 1.0 - 3.0 * u};
  return {0.0, 0.0, 1.0};
}

namespace {

void setColor(platform::GlSink &gl, double v, double exponent) {
  const RainbowColor c = rainbowColor(v, exponent);
  gl.color3d(c.red, c.green, c.blue);
}

}  // namespace

void drawColorBars(platform::GlSink &gl, double exponent) {
  constexpr int kSteps = 100;
  constexpr double kStep = 0.003;  // picture units per step
  gl.begin(platform::GlPrimitive::Quads);
  for (int s = 0; s < kSteps; ++s) {
    const auto x0 = static_cast<float>(0.1 + kStep * s);
    const auto x1 = static_cast<float>(0.1 + kStep * (s + 1));
    setColor(gl, s * 0.01, exponent);
    gl.vertex2f(x0, 0.1f);
    gl.vertex2f(x0, 0.05f);
    setColor(gl, (s + 1) * 0.01, exponent);
    gl.vertex2f(x1, 0.05f);
    gl.vertex2f(x1, 0.1f);
  }
  gl.end();
  gl.begin(platform::GlPrimitive::Quads);
  for (int s = 0; s < kSteps; ++s) {
    const auto y0 = static_cast<float>(0.15 + kStep * s);
    const auto y1 = static_cast<float>(0.15 + kStep * (s + 1));
    setColor(gl, s * 0.01, exponent);
    gl.vertex2f(0.05f, y0);
    gl.vertex2f(0.1f, y0);
    setColor(gl, (s + 1) * 0.01, exponent);
    gl.vertex2f(0.1f, y1);
    gl.vertex2f(0.05f, y1);
  }
  gl.end();
}
