/*
 * Measures the live store, fits value classes to it and fills the inner cells by class.
 * recordColorMap sets the order: colorMapScales raises the running maxima, convertGraph settles
 * which state is shown, makeAutomaticClasses turns the maxima into limits for a state that has
 * none, and the drawing then uses both. The classes stay in the shared Bio records and the maxima
 * in colorMapMaxima, so one recording affects the next.
 */
#include "graphics/color_map_picture.h"

#include <algorithm>
#include <cmath>

#include "graphics/map_picture.h"
#include "store/model.h"

namespace graphics {

namespace {

// The bed fraction a column's substrate reaches: its grain size is the
// first size at which the fractions, summed from size 1 up, reach it.
constexpr double kSubstrateFraction = 0.3;

bool bedFractionsHeld() { return bedgrain != nullptr && lnumber >= 1; }

// The grain diameter of the column (m); false when its fractions never
// reach the threshold (no bed material given).
bool substrate(int i, int j, double &value) {
  // The sizes are added in index order. With fractions 0.1, 0.15 and 0.4 the sums are 0.1, 0.25
  // and 0.65, so the diameter of size 3 is returned.
  if (!bedFractionsHeld()) return false;
  double sum = 0.0;
  for (int l = 1; l <= lnumber; ++l) {
    sum += bedgrain[l][i][j];
    if (sum >= kSubstrateFraction) {
      value = gsize[l];
      return true;
    }
  }
  // value is left untouched here; the drawing loop skips such a cell, which stays unfilled.
  return false;
}

// The fill style set last, so that a recording holds one colour and one
// pattern command per change.
class FillStyle {
 public:
  explicit FillStyle(Canvas &canvas) : canvas_(canvas) {}
  void set(Color colour, platform::Pattern pattern) {
    // set_ forces both commands at the first call: the members' defaults say nothing about what
    // the canvas holds, so they must not suppress a command.
    if (!set_ || colour != colour_) canvas_.setColor(colour);
    if (!set_ || pattern != pattern_) canvas_.setPattern(pattern);
    colour_ = colour;
    pattern_ = pattern;
    set_ = true;
  }

 private:
  Canvas &canvas_;
  bool set_ = false;
  Color colour_ = Color::Default;
  platform::Pattern pattern_ = platform::Pattern::Default;
};

}  // namespace

ColorMapScales colorMapScales(const PlotView &view) {
  if (Yc == nullptr) fatalUnlogged("plot: node coordinates Yc not allocated", kExitFile);
  const int k = std::clamp(znode, 0, znumber + 1);
  const bool concentration = concentrationHeld();
  // Starting at 0.1 keeps the extents above zero on an empty grid or in still water before
  // planTransform uses them.
  double maxX = 0.1, maxY = 0.1, velmax = 0.1;
  ColorMapMaxima &m = colorMapMaxima;
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      maxX = std::max(maxX, std::fabs(Xc[i][j][k]));
      maxY = std::max(maxY, std::fabs(Yc[i][j][k]));
      // The larger component counts, not the speed: u = v = 1 m/s gives 1 here but 1.41 in
      // cellValue. A speed above the last limit still falls in the last class.
      velmax = std::max({velmax, std::fabs(xvel[i][j][k]), std::fabs(yvel[i][j][k])});
      // Signed values as they are, except the vertical speed.
      if (concentration) m.conc = std::max(m.conc, conc[lnode][i][j][k] + 1e-20);
      if (BedMove != nullptr) m.bedChange = std::max(m.bedChange, BedMove[i][j] + 1e-20);
      m.depth = std::max(m.depth, zval[i][j][znumber] + 1e-20 - zval[i][j][1]);
      m.kinen = std::max(m.kinen, kinen[i][j][k] + 1e-20);
      m.vertical = std::max(m.vertical, std::fabs(zvel[i][j][k]) + 1e-20);
    }
  }
  return {planTransform(maxX, maxY, view), velmax, k};
}

// The velocity top belongs to this recording and the substrate top is fixed; the others are
// running maxima, so colorMapScales must have run first.
double automaticTop(int state, const ColorMapScales &s) {
  const ColorMapMaxima &m = colorMapMaxima;
  switch (state) {
    case kHorizontalVelocity: return s.velmax;
    case kDepth: return m.depth;
    case kSubstrate: return 1.0;
    case kBedShear: return 300.0 * m.kinen;
    case kTurbulence: return m.kinen;
    case kConcentration: return m.conc;
    case kVerticalVelocity: return m.vertical;
    default: return m.bedChange;
  }
}

void makeAutomaticClasses(int state, const ColorMapScales &s) {
  const bool known = (state >= 1 && state <= 7) || state == kBedChanges;
  // The range test comes first because state indexes Bio. Existing classes are kept, so larger
  // values met later fall in the last class and do not stretch the limits.
  if (!known || Bio[state].count >= 1) return;
  BioLegend &b = Bio[state];
  const double top = automaticTop(state, s);
  b.count = 5;
  for (int k = 0; k < 5; ++k) {
    b.colour[k] = b.pattern[k] = k + 3;
    // Dividing by 4.0001 puts the last limit just under the top, so that the largest value exceeds
    // it. For top = 2 the limits are 0, 0.49999, 0.99998, 1.49996 and 1.99995; for state 7 they
    // run from -2 to 1.9999.
    b.limit[k] = state == kVerticalVelocity ? -top + k * 2.0 * top / (5 - 0.9999)
                                            : k * top / (5 - 0.9999);
  }
}

bool cellValue(int state, int i, int j, int level, double &value) {
  switch (state) {
    case kHorizontalVelocity: {
      const double u = xvel[i][j][level], v = yvel[i][j][level];
      value = std::sqrt(u * u + v * v);
      return true;
    }
    case kDepth: value = zval[i][j][znumber] - zval[i][j][1]; return true;
    case kSubstrate: return substrate(i, j, value);
    case kBedShear: value = 300.0 * kinen[i][j][2]; return true;  // the bed cell
    case kTurbulence: value = kinen[i][j][level]; return true;
    case kConcentration:
      if (!concentrationHeld()) return false;
      value = conc[lnode][i][j][level];
      return true;
    case kVerticalVelocity: value = zvel[i][j][level]; return true;
    case kBedChanges:
      if (BedMove == nullptr) return false;
      value = BedMove[i][j];
      return true;
    default: return false;
  }
}

int classOf(const BioLegend &legend, double value) {
  int c = 0;
  for (int k = 0; k < legend.count; ++k)
    if (value > legend.limit[k]) c = k + 1;
  // With limits 0, 0.5, 1, 1.5 and 2 a value of 1.2 gives class 3, and 2.5 gives 5, held to 4. A
  // legend without classes would give -1, so the count must be tested before the call.
  return std::min(c, legend.count - 1);
}

void convertGraph(int &state) {
  // graph changes together with state, so the conversion happens once and a quantity chosen
  // afterwards is not overridden.
  if (graph == 'h') {
    graph = 'f';
    state = kBedChanges;
  } else if (graph == 'z') {
    graph = 'f';
    state = kDepth;
  }
}

namespace {

// Outlines, grid and walls of the level, then the fills over them.
void drawColorMapCells(Canvas &canvas, const ColorMapScales &s, int state) {
  const int k = s.level;
  const bool grid = graph == 'g';
  {
    Pen pen(canvas);
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j)
        outlineCell(pen, i, j, cellCorners(s.plan, i, j, k).p, grid, k);
  }
  const bool known = state >= 0 && state < 15;
  // The outlines are already drawn, so a state without classes still shows the grid's shape.
  if (!known || Bio[state].count < 1) return;
  const BioLegend &legend = Bio[state];
  FillStyle style(canvas);
  for (int i = 2; i <= xnumber; ++i) {
    for (int j = 2; j <= ynumber; ++j) {
      double value = 0.0;
      if (!cellValue(state, i, j, k, value)) continue;
      const CellCorners c = cellCorners(s.plan, i, j, k);
      if (!inPlotClip(c.p[3])) continue;  // nothing of the cell would be filled
      const int n = classOf(legend, value);
      style.set(classColor(legend.colour[n]), classPattern(legend.pattern[n]));
      canvas.beginArea(false);
      canvas.move(c.p[3]);
      canvas.polyline(c.p);
      canvas.endArea();
    }
  }
}

}  // namespace

ColorMapScales recordColorMap(Canvas &canvas, const PlotView &view, int &state, bool textsOn) {
  const ColorMapScales s = colorMapScales(view);
  convertGraph(state);
  makeAutomaticClasses(state, s);
  drawColorMapCells(canvas, s, state);
  const bool known = state >= 0 && state < 15;
  // The cells are filled whatever graph holds, but the legend appears for 'f' alone, which
  // includes a converted 'h' or 'z'.
  if (graph == 'f' && known && Bio[state].count >= 1) drawColorMapLegend(canvas, Bio[state]);
  if (textsOn) drawColorMapTexts(canvas, state);
  return s;
}

}  // namespace graphics
