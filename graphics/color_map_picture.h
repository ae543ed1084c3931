// The colour map's picture, drawn from the live store at the level znode:
// every cell filled in the colour and pattern of the class its value falls
// in (the classes of one quantity in Bio), the block outlines, walls and
// (for 'g') the grid under the fills, the legend of the classes and (with
// texts on) the header, caption and frame.
#pragma once

#include <algorithm>

#include "graphics/plot_geometry.h"
#include "store/records.h"

namespace graphics {

// The quantities by state number (ColorMapState; the menu's 941 to 947 give
// 1 to 7, Bedchanges 14).
enum ColorMapQuantity : int {
  kHorizontalVelocity = 1, kDepth = 2, kSubstrate = 3, kBedShear = 4, kTurbulence = 5,
  kConcentration = 6, kVerticalVelocity = 7, kBedChanges = 14
};

// The class colours and patterns of a legend index (0..16).
inline constexpr Color ColorTable[17] = {
    Color::Background, Color::Green,    Color::Blue,     Color::Black,     Color::Cyan,
    Color::Pink,       Color::Brown,    Color::Red,      Color::Yellow,    Color::PaleGray,
    Color::DarkGray,   Color::DarkBlue, Color::DarkRed,  Color::DarkPink,  Color::DarkGreen,
    Color::DarkCyan,   Color::White};
inline constexpr platform::Pattern PatternTable[17] = {
    platform::Pattern::Default, platform::Pattern::Blank,  platform::Pattern::Dense1,
    platform::Pattern::Dense2,  platform::Pattern::Dense3, platform::Pattern::Dense4,
    platform::Pattern::Dense5,  platform::Pattern::Dense6, platform::Pattern::Dense7,
    platform::Pattern::Dense8,  platform::Pattern::Diag1,  platform::Pattern::Diag2,
    platform::Pattern::Diag3,   platform::Pattern::Diag4,  platform::Pattern::Horizontal,
    platform::Pattern::Vertical, platform::Pattern::Solid};

// The table entries of a class's legend indexes (held within 0..16).
inline Color classColor(int index) { return ColorTable[std::clamp(index, 0, 16)]; }
inline platform::Pattern classPattern(int index) { return PatternTable[std::clamp(index, 0, 16)]; }

// The largest concentration, kinetic energy, depth, bed-level change and
// vertical speed met at any recording of the colour map, each plus 1e-20:
// 0 at program start and never lowered, also across openings.
struct ColorMapMaxima {
  double conc = 0.0, kinen = 0.0, depth = 0.0, bedChange = 0.0, vertical = 0.0;
};
inline ColorMapMaxima colorMapMaxima;

// The extents of one recording.
struct ColorMapScales {
  PlanTransform plan;   // metres to plot units
  double velmax = 0.1;  // m/s, largest |u| or |v| at the level (at least 0.1)
  int level = 0;        // the level read: znode, held within the arrays
};

// Extents over the inner nodes and cells at the level; raises the running
// maxima. Ends the process with -3 when Yc is not allocated.
ColorMapScales colorMapScales(const PlotView &view);

// The automatic top value of a state (the largest value its classes span).
double automaticTop(int state, const ColorMapScales &s);

// A state without classes gets five, 0 to 4 in colour and pattern k + 3 at
// k top / 4.0001 (state 7 from -top upwards, symmetric about 0); the record
// keeps them.
void makeAutomaticClasses(int state, const ColorMapScales &s);

// The value of cell (i, j) for the state at the level; false when the
// quantity cannot be read (no sediment arrays, a size beyond the model).
bool cellValue(int state, int i, int j, int level, double &value);

// The class of a value: the highest k whose limit it exceeds, plus one,
// at most count - 1 (a value equal to a limit stays in the lower class).
int classOf(const BioLegend &legend, double value);

// graph 'h' shows the bed changes (14) and 'z' the depth (2), both as 'f'.
void convertGraph(int &state);

// The legend of the state's classes, boxes and the limits' first 10
// characters (graph 'f' only).
void drawColorMapLegend(Canvas &canvas, const BioLegend &legend);

// Header, caption and frame (calls show).
void drawColorMapTexts(Canvas &canvas, int state);

// The whole picture of the state (converted first); returns the scales
// (the zoom keeps the plot factors).
ColorMapScales recordColorMap(Canvas &canvas, const PlotView &view, int &state, bool textsOn);

}  // namespace graphics
