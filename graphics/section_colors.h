// The colour scale of the OpenGL views (blue, green, yellow, red over the
// normalised values 0..1) and their legend of two colour bars.
#pragma once

namespace platform {
class GlSink;
}

struct RainbowColor {
  double red, green, blue;
};

// The colour of a normalised value v after raising it to the exponent:
// blue at or below 0 (whatever the exponent), red above 1.
RainbowColor rainbowColor(double v, double exponent);

// Two bars of 100 steps in picture units, coloured by rainbowColor(s * 0.01,
// exponent): a horizontal one at y 0.05..0.1 from x 0.1, a vertical one at
// x 0.05..0.1 from y 0.15; each a sequence of independent quadrilaterals.
void drawColorBars(platform::GlSink &gl, double exponent);
