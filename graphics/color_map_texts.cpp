// The colour map's legend, header, caption and frame.
#include <cstdio>
#include <mutex>

#include "graphics/color_map_picture.h"
#include "graphics/plot_texts.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

void drawColorMapLegend(Canvas &canvas, const BioLegend &legend) {
  for (int k = 0; k < legend.count; ++k) {
    // From (0.08 W, (0.25 + 0.09 k) H) to (0.15 W, (0.34 + 0.09 k) H - 1).
    const Point low = areaPoint(0.08, 0.25 + 0.09 * k);
    const Point high = {areaPoint(0.15, 0.0).x,
                        platform::plotInt((0.34 + 0.09 * k) * kAreaHeight - 1.0)};
    canvas.setColor(classColor(legend.colour[k]));
    canvas.setPattern(classPattern(legend.pattern[k]));
    canvas.move(low);
    canvas.box(high);
    // "%lf" of a limit runs to 40 characters and more for large values; the
    // first 10 are drawn.
    char BioText[16];
    std::snprintf(BioText, sizeof BioText, "%lf   ", legend.limit[k]);
    canvas.text(high, 10, BioText);
  }
}

namespace {

// The caption of the state into mc_v3; returns the count to draw.
int formatColorMapCaption(int state) {
  const bool classes = state >= 0 && state < 15 && Bio[state].count >= 1;
  if (!classes) return formatCaption(30, " No variable selected         ");
  switch (state) {
    case kHorizontalVelocity: return formatCaption(30, " Velocity, level %d           ", znode);
    case kDepth: return formatCaption(30, " Depth                        ");
    case kSubstrate: return formatCaption(30, " Substrate                    ");
    case kBedShear: return formatCaption(30, " Bed shear stress             ");
    case kTurbulence: return formatCaption(30, " Turb. at surface            ");
    case kConcentration: return formatCaption(30, " Concentration, size %d      ", lnode);
    case kVerticalVelocity: return formatCaption(30, " Vertical velocity, level %d  ", znode);
    case kBedChanges: return formatCaption(30, " Bedlevel changes           ");
    default: return formatCaption(30, " No variable selected         ");
  }
}

}  // namespace

void drawColorMapTexts(Canvas &canvas, int state) {
  canvas.setColor(Color::Black);
  canvas.text(layoutPoint(0.03, 0.15, 0.1, 1.65), 8, "ColorMap");
  drawTitle(canvas, layoutPoint(0.15, 0.15, 0.1, 1.3));
  {
    const std::lock_guard<std::mutex> hold(mc_v3Lock);
    drawDateLine(canvas, layoutPoint(0.03, 0.03, 0.02, 1.65));
    drawCaption(canvas, layoutPoint(0.03, 0.09, 0.06, 1.65), formatColorMapCaption(state));
  }
  show();
  drawFrame(canvas, FlagPlotVertical != 0);
}

}  // namespace graphics
