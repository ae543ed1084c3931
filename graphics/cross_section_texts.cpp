// The cross-section's header, caption with its reference arrow, scale bar
// and frame.
#include <mutex>

#include "graphics/cross_section_picture.h"
#include "graphics/plot_texts.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

void drawCrossTexts(Canvas &canvas, const CrossScales &s) {
  canvas.setFont(platform::Font::Default);
  canvas.setCharMode(2);
  canvas.setColor(Color::Black);
  canvas.text({21, 60}, 13, "Cross-section");
  drawTitle(canvas, {280, 60});
  // The velocity of a 40-unit arrow, in one significant digit.
  const double value = oneSignificantDigit(s.vn * 40.0 / s.unit);
  {
    // The lock covers the date line and the caption, and is released before the arrow, scale bar
    // and frame are drawn.
    const std::lock_guard<std::mutex> hold(mc_v3Lock);
    drawDateLine(canvas, {21, 12});
    if (graph == 'g') {
      drawCaption(canvas, {21, 36},
                  formatCaption(40, "Grid, section %d                          ", s.section));
    } else {
      drawCaption(canvas, {21, 36},
                  formatCaption(40, "Velocity, section %d,  %g m/s arrow: ", s.section, value));
    }
  }
  if (graph != 'g') {
    const Point start{406, 40};
    canvas.setColor(Color::Green);
    // The length follows the rounded value, so arrow and caption agree: with vn = 0.6 and unit =
    // 10, 40 units mean 2.4 m/s, the caption says 2, and the arrow is 33 units long.
    drawArrow(canvas, start, {start.x + platform::plotInt(value / s.vn * s.unit), start.y});
    canvas.setColor(Color::Black);
  }
  // A factor of 0 means no section was drawn, so there is no length to scale.
  if (s.factor > 0.0) drawScaleBar(canvas, s.factor);
  drawFrame(canvas, false, 980);
}

}  // namespace graphics
