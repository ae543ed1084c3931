// The contour map's header, caption, legend, scale bar and frame.
#include <algorithm>
#include <mutex>

#include "graphics/contour_picture.h"
#include "graphics/contour_values.h"
#include "graphics/plot_texts.h"
#include "store/model.h"
#include "store/plot_locks.h"

namespace graphics {

namespace {

// The caption of graph into mc_v3, with the first and the last level in
// use; returns the count to draw.
int formatContourCaption(bool hasVariable) {
  // With no levels in use ConNo is 0, and max keeps the index at 0 instead of -1; with 7 levels
  // the last one is at index 6.
  const double first = contourLevels[0], last = contourLevels[std::max(ConNo, 1) - 1];
  const int z = znode;
  if (!hasVariable) return formatCaption(15, "Select variable");
  // The first argument of each call is the number of characters to draw, such as 15 for "Select
  // variable". It must be adapted when a text or a field width changes.
  switch (graph) {
    case 'V':
      return formatCaption(63, "Horiz. velocity, level %d, min=%7.4lf m/s, max=%7.4lf m/s   ", z,
                           first, last);
    case 'w':
      return formatCaption(62, "Vert. velocity, level %d, min=%7.4lf m/s, max=%7.4lf m/s   ", z,
                           first, last);
    case 'c':
      return formatCaption(65, "Concentration, level %d, size %d, min=%10.3e, max=%10.3e", z,
                           lnode, first, last);
    case 'd':
      return formatCaption(56, "Diffusivity, level %d, min=%10.3e, max=%10.3e   ", z, first,
                           last);
    case 'e':
      return formatCaption(61, "Turb. kin. en., level %d, min=%10.3e, max=%10.3e   ", z, first,
                           last);
    case 'p':
      return formatCaption(53, "Pressure, level %d, min=%10.3e, max=%10.3e   ", z, first, last);
    // The name is right-aligned in 30 characters and cut after 39, so a name that fills its array
    // is not read past the end.
    case 'q':
      // A name fills its 40 characters at most.
      return formatCaption(66, "%30.39s, min=%12e, max=%12e", QualityName[CompNo], first, last);
    case 'r': return formatCaption(41, "Roughness, min=%8.5lf m, max=%8.5lf m", first, last);
    case 's':
      return formatCaption(51, "Bed level changes, min=%7.4lf m, max=%7.4lf m   ", first, last);
    case 't':
      return formatCaption(54, "Bed sediment thickness, min=%8.3lf m, max=%8.3lf m", first, last);
    case 'v': return formatCaption(43, "Water levels, min=%7.2lf m, max=%7.2lf m", first, last);
    case 'y': return formatCaption(36, "Depth, min=%7.2lf m, max=%7.2lf m", first, last);
    case 'z': return formatCaption(41, "Bed levels, min=%7.2lf m, max=%7.2lf m", first, last);
    default: return formatCaption(15, "Select variable");  // 'h' among them
  }
}

}  // namespace

void drawContourTexts(Canvas &canvas, const PlanTransform &plan, bool textsOn, bool hasVariable) {
  const bool vertical = FlagPlotVertical != 0;
  // Tracing may have left the colour of the last level on the canvas.
  canvas.setColor(Color::Black);
  {
    // Both text lines pass through the shared mc_v3, so the lock spans formatting and drawing of
    // each.
    const std::lock_guard<std::mutex> hold(mc_v3Lock);
    if (textsOn) {
      canvas.text(layoutPoint(0.03, 0.15, 0.1, 1.65), 11, "Contour Map");
      drawTitle(canvas, layoutPoint(0.18, 0.15, 0.1, 1.2));
      // The computing time also with a water-quality component.
      const bool withTime = FlagTFS > 0 || graph == 'q';
      drawCaption(canvas, layoutPoint(0.03, 0.03, 0.02, 1.65), formatDateLine(withTime, stime));
    }
    // Comes after the date line is drawn and before the caption is written, so that no earlier
    // text shows behind a caption shorter than its count. Depth gives 35 characters at its minimum
    // widths, against a count of 36.
    blankCaptionBuffer();
    drawCaption(canvas, layoutPoint(0.03, 0.09, 0.06, 1.65), formatContourCaption(hasVariable));
  }
  // Seven is the one count at which levelColor uses its whole table; from 8 levels on every line
  // is black.
  if (ConNo == 7 && !vertical) {
    // One short line per level colour, the lowest level at the bottom.
    for (int k = 0; k < 7; ++k) {
      canvas.setColor(levelColor(k, 7));
      canvas.move(areaPoint(0.03, 0.22 + 0.02 * k));
      canvas.line(areaPoint(0.1, 0.22 + 0.02 * k));
    }
    canvas.text(areaPoint(0.12, 0.22), 4, "min.");
    // The height matches the line of k = 6: 0.22 + 0.02 * 6 = 0.34.
    canvas.text(areaPoint(0.12, 0.34), 4, "max.");
  }
  show();
  drawScaleBar(canvas, plan.facx);
  if (textsOn) drawFrame(canvas, vertical);
}

}  // namespace graphics
