// The map's header, caption, legend arrow, scale bar and frame.
#include <cmath>
#include <mutex>

#include "graphics/map_picture.h"
#include "graphics/plot_texts.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

namespace {

// The speed of the legend arrow: 40 units of arrow, in one significant digit.
double legendSpeed(const MapScales &s) { return oneSignificantDigit(s.velmax * 40.0 / s.unit); }

// The caption of the letter into mc_v3; returns the count to draw, 0 for
// none.
int formatMapCaption(const MapScales &s, bool vertical, char letter) {
  // Guards the array reads below: when it is false, a value caption ends at the equals sign and no
  // array element is touched.
  const bool probe = probeInGrid();
  const int x = xnode, y = ynode, z = znode;
  switch (letter) {
    case 'V':
      // In the normal layout the caption introduces the legend arrow; the vertical layout has no
      // such arrow and shows the value at the node.
      if (!vertical)
        return formatCaption(40, "Velocity, level %d,  %g m/s arrow: ", z, legendSpeed(s));
      if (!probe) return formatCaption(35, "Velocity(%d,%d,%d)=", x, y, z);
      // The speed is the resultant of xvel and yvel: 0.3 and 0.4 give 0.5000. The trailing blanks
      // fill up the count when the numbers are short, and the cut at 35 drops the surplus.
      return formatCaption(
          35, "Velocity(%d,%d,%d)=%7.4lf m/s           ", x, y, z,
          std::sqrt(xvel[x][y][z] * xvel[x][y][z] + yvel[x][y][z] * yvel[x][y][z]));
    case 'c':
      if (!probe || !concentrationHeld())
        return formatCaption(35, "Conc.(%d,%d,%d,%d)=", lnode, x, y, z);
      return formatCaption(35, "Conc.(%d,%d,%d,%d)=%e       ", lnode, x, y, z,
                           conc[lnode][x][y][z]);
    case 'd':
      if (!probe) return formatCaption(30, "Diffusivity(%d,%d,%d) = ", x, y, z);
      return formatCaption(30, "Diffusivity(%d,%d,%d) = %7.5lf          ", x, y, z,
                           diff[x][y][z]);
    case 'e':
      if (!probe) return formatCaption(30, "k(%d,%d,%d) = ", x, y, z);
      return formatCaption(30, "k(%d,%d,%d) = %e           ", x, y, z, kinen[x][y][z]);
    case 'p':
      if (!probe) return formatCaption(30, "Pressure(%d,%d,%d) = ", x, y, z);
      return formatCaption(30, "Pressure(%d,%d,%d) = %7.2lf          ", x, y, z, Pres[x][y][z]);
    case 'g': return formatCaption(30, "Grid                         ");
    case 'h': return formatCaption(30, "Bed level changes            ");
    case 'z': return formatCaption(30, "Bed levels                     ");
    case 'b': return formatCaption(30, "Dominant grain size no.       ");
    // A letter without a caption, such as the 's' of command 930, gives 0, and the caller draws
    // nothing.
    default: return 0;
  }
}

}  // namespace

void drawMapTexts(Canvas &canvas, const MapScales &s) { drawMapTexts(canvas, s, "Map", graph); }

void drawMapTexts(Canvas &canvas, const MapScales &s, std::string_view name, char letter) {
  const bool vertical = FlagPlotVertical != 0;
  canvas.setColor(Color::Black);
  canvas.text(layoutPoint(0.03, 0.15, 0.1, 1.65), static_cast<int>(name.size()), name);
  drawTitle(canvas, layoutPoint(0.1, 0.15, 0.1, 1.4));
  {
    const std::lock_guard<std::mutex> hold(mc_v3Lock);
    // Must come before the caption is formatted: drawing the date line fills mc_v3 and then blanks
    // it, which would wipe a caption already there.
    drawDateLine(canvas, layoutPoint(0.03, 0.03, 0.02, 1.65));
    const Point place = layoutPoint(0.03, 0.09, 0.06, 1.65);
    if (const int count = formatMapCaption(s, vertical, letter); count > 0)
      drawCaption(canvas, place, count);
    if (letter == 'V' && !vertical) {
      // The legend arrow of the legend speed, 0.55 W right of the caption.
      const Point start = {place.x + areaPoint(0.55, 0.0).x, place.y + areaPoint(0.0, 0.01).y};
      // The rounded speed turned back into plot units. With velmax 2 and unit 30, 40 units stand
      // for 2.67 m/s, rounded down to 2, and the arrow is 2 / 2 * 30 = 30 units long.
      const int len = platform::plotInt(legendSpeed(s) / s.velmax * s.unit);
      canvas.setColor(Color::DarkGray);
      drawArrow(canvas, start, {start.x + len, start.y});
      // The scale bar and frame set no colour of their own, so black is restored for them.
      canvas.setColor(Color::Black);
    }
  }
  show();
  drawScaleBar(canvas, s.plan.facx);
  drawFrame(canvas, vertical);
}

}  // namespace graphics
