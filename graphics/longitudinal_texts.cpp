// The longitudinal profile's header, caption with the reference arrow of the
// velocity vectors, scale bar and frame.
#include <mutex>

#include "graphics/longitudinal_picture.h"
#include "graphics/map_picture.h"
#include "graphics/plot_texts.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

namespace {

constexpr int kFarSide = 980;     // the profiles' frame, units
constexpr Point kCaption{21, 36};

// The speed of a 40-unit reference arrow, in one significant digit.
double arrowValue(const LongScales &s) {
  return oneSignificantDigit(s.vn * 40.0 / (s.unit * vgscale));
}

// The caption of graph into mc_v3 (35 characters, 40 for 'V'); the probe's
// value is left out when the probe lies outside the arrays.
int formatLongCaption(const LongScales &s) {
  const bool probe = probeInGrid();
  const int x = xnode, y = ynode, z = znode;
  switch (graph) {
    case 'V':
      return formatCaption(40, "Velocity, profile %d,  %g m/s arrow: ", ynode, arrowValue(s));
    case 'c':
      if (!probe || !concentrationHeld())
        return formatCaption(35, "Concentration(%d,%d,%d,%d)=", lnode, x, y, z);
      return formatCaption(35, "Concentration(%d,%d,%d,%d)=%8.6lf", lnode, x, y, z,
                           conc[lnode][x][y][z]);
    case 'd':
      if (!probe) return formatCaption(35, "Diffusivity(%d,%d,%d) = ", x, y, z);
      return formatCaption(35, "Diffusivity(%d,%d,%d) = %7.5lf ", x, y, z, diff[x][y][z]);
    case 'v':
      if (!probe) return formatCaption(35, "Velocity(%d,%d,%d) = ", x, y, z);
      return formatCaption(35, "Velocity(%d,%d,%d) = %e           ", x, y, z, xvel[x][y][z]);
    case 'p':
      if (!probe) return formatCaption(35, "Pressure(%d,%d,%d) = ", x, y, z);
      return formatCaption(35, "Pressure(%d,%d,%d) = %7.2lf ", x, y, z, Pres[x][y][z]);
    case 'e':
      if (!probe) return formatCaption(35, "k(%d,%d,%d) = ", x, y, z);
      return formatCaption(35, "k(%d,%d,%d) = %e         ", x, y, z, kinen[x][y][z]);
    case 't':
      if (FlagTemp != 1 || temp == nullptr) break;
      if (!probe) return formatCaption(35, "Temp.(%d,%d,%d) = ", x, y, z);
      return formatCaption(35, "Temp.(%d,%d,%d) = %e         ", x, y, z, temp[x][y][z]);
    case 'g': return formatCaption(35, "Grid                 ");
    default: break;
  }
  return formatCaption(35, "%35s", "");
}

}  // namespace

void drawLongTexts(Canvas &canvas, const LongScales &s) {
  canvas.setFont(platform::Font::Default);
  canvas.setCharMode(2);
  canvas.setColor(Color::Black);
  canvas.text({21, 60}, 12, "Longitudinal");
  drawTitle(canvas, {280, 60});
  {
    const std::lock_guard<std::mutex> hold(mc_v3Lock);
    drawDateLine(canvas, {21, 12});
    drawCaption(canvas, kCaption, formatLongCaption(s));
  }
  if (graph == 'V') {
    // The reference arrow of the caption's speed.
    const Point start{kCaption.x + 385, kCaption.y + 4};
    canvas.setColor(Color::Green);
    drawArrow(canvas, start,
              {start.x + platform::plotInt(s.unit * vgscale * arrowValue(s) / s.vn), start.y});
    canvas.setColor(Color::Black);
  }
  show();
  // Of the horizontal axis: the x-coordinate variant draws it with zf.
  if (s.extents.factor > 0.0) drawScaleBar(canvas, FlagXCYC == 1 ? s.zf : s.xf);
  drawFrame(canvas, false, kFarSide);
}

}  // namespace graphics
