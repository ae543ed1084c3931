/*
 * Formats and draws the header texts and the line work around a picture. The date line and the
 * captions pass through the one buffer mc_v3, so each must be drawn before the next is formatted,
 * with the caller holding mc_v3Lock throughout. The title and scale-bar label do not use that
 * buffer. Positions are fractions of the drawing area, chosen by FlagPlotVertical for the header
 * texts.
 */
#include "graphics/plot_texts.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/local_date.h"
#include "store/model.h"

namespace graphics {

int formatDateLine(bool withTime, double seconds) {
  std::size_t n = platform::formatLocalDate(mc_v3, 36, "TORVU KGF-LBQ    Date: %d %b %Y");
  if (!withTime) return 35;
  // Cut at 69 characters: a diverged time cannot run past the buffer.
  std::snprintf(mc_v3 + n, 70 - n, "    Comp. time: %9.3lf sec.", seconds);
  return 69;
}

void blankCaptionBuffer() { std::memset(mc_v3 + 1, ' ', 69); }

void drawDateLine(Canvas &canvas, Point at) { drawDateLine(canvas, at, stime); }

void drawDateLine(Canvas &canvas, Point at, double seconds) {
  drawCaption(canvas, at, formatDateLine(FlagTFS >= 1, seconds));
  blankCaptionBuffer();
}

void drawTitle(Canvas &canvas, Point at) {
  // The bounded length lets Title fill its whole array without a terminating zero.
  canvas.text(at, 30, std::string_view(Title, strnlen(Title, sizeof Title)));
}

Point layoutPoint(double nx, double ny, double vx, double vy) {
  return FlagPlotVertical != 0 ? areaPoint(vx, vy) : areaPoint(nx, ny);
}

int formatCaption(int count, const char *format, ...) {
  // One byte stays free for the terminating zero. The count returned is this limit, not the length
  // written, so a short text still reports the full count.
  count = std::clamp(count, 0, static_cast<int>(sizeof mc_v3) - 1);
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(mc_v3, static_cast<std::size_t>(count) + 1, format, args);
  va_end(args);
  return count;
}

void drawCaption(Canvas &canvas, Point at, int count) {
  canvas.text(at, count, std::string_view(mc_v3, strnlen(mc_v3, sizeof mc_v3)));
}

void drawScaleBar(Canvas &canvas, double factor) {
  // With 0.5 units per metre, 0.2 W is 280 m, reduced to 200 m, and the bar becomes 100 units
  // long. Rounding down keeps it within 0.2 W.
  const double metres = oneSignificantDigit(0.2 * kAreaWidth / factor);
  const int len = platform::plotInt(metres * factor);
  const Point top = areaPoint(1.0, 0.05), bottom = areaPoint(1.0, 0.04);
  canvas.move(top);
  canvas.line(bottom);
  canvas.line({bottom.x + len, bottom.y});
  canvas.line({top.x + len, top.y});
  char label[40];
  std::snprintf(label, sizeof label, "%6.1lf m", metres);
  canvas.text({top.x + len / 5, top.y}, 8, label);
}

void drawFrame(Canvas &canvas, bool vertical, int farSide) {
  const Point corner = areaPoint(0.0, 0.01), top = areaPoint(0.0, 1.7);
  const Point far = {farSide, top.y}, farBottom = {farSide, corner.y};
  canvas.move(corner);
  canvas.line(top);
  canvas.line(far);
  canvas.line(farBottom);
  canvas.line(corner);
  if (vertical) {
    canvas.move(areaPoint(0.14, 0.01));
    canvas.line(areaPoint(0.14, 1.7));
  } else {
    canvas.move(areaPoint(0.0, 0.21));
    canvas.line({farSide, areaPoint(0.0, 0.21).y});
    // Runs back down the right edge, over the side the frame has already drawn.
    canvas.line(farBottom);
  }
}

}  // namespace graphics
