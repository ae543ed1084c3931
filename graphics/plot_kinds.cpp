/*
 * Holds the fixed table of window kinds and, beside it, one changeable state per kind, both
 * indexed by PlotKindId. A window looks up its row once and keeps a reference to it, while the
 * text switch and timer period live in the state and so outlast the window. Views are reset from
 * the control file's globals through the axis letters in the row.
 */
#include "graphics/plot_kinds.h"

#include "store/model.h"

namespace graphics {

namespace {

// In the order of PlotKindId.
const PlotKind kKinds[kPlotKindCount] = {
    {PlotKindId::Map, 106, "Map Graphics", " Map Graphics ", 15, 132, 982, "mapfl", &gFlagMap,
     'x', 'y'},
    {PlotKindId::ColorMap, 1120, "ColorMap Graphics", " ColorMap Graphics ", 22, 142, 982,
     "color", &gFlagColorMap, 'x', 'y'},
    {PlotKindId::Contour, 9121, "Contour map", " Contour map ", 19, 132, 982, "conto",
     &gFlagContour, 'x', 'y'},
    {PlotKindId::Long, 107, "Longitudinal", " Longitudinal ", 16, 120, 980, "longf", &gFlagLong,
     'x', 'z'},
    {PlotKindId::Cross, 301, "Cross-section", " Cross-section ", 17, 133, 0, "cross", &gFlagCross,
     'y', 'z'},
    {PlotKindId::VerifyProfile, 9122, "VerifyProfile ", " VerifyProfile ", 20, 120, 980, "vprof",
     &gFlagVerifyProfile, 'x', 'z'},
    {PlotKindId::VerifyMap, 9123, "VerifyMap Graphics", " VerifyMap Graphics ", 21, 132, 0,
     "vmap", &gFlagVerifyMap, 'x', 'y'},
    {PlotKindId::Animation, 105, "Animation", " Animation window ", 499, 119, 800, nullptr,
     &gFlagAnim, 'x', 'y'},
};

// Static storage, so a text switch or timer period set in one window is found again by the next
// window of that kind.
PlotKindState states[kPlotKindCount];

double controlScale(char axis) {
  switch (axis) {
    case 'x': return xscale;
    case 'y': return yscale;
    default: return zscale;
  }
}

}  // namespace

// The id is used directly as the index: a new kind needs its row at the same position as its
// enumerator, or windows get another kind's commands and flag.
const PlotKind &plotKind(PlotKindId id) { return kKinds[static_cast<int>(id)]; }

PlotKindState &kindState(PlotKindId id) { return states[static_cast<int>(id)]; }

// The cross-section, with letters 'y' and 'z', takes yscale across and zscale upwards.
// var_mult_scale is left alone; a window that wants it back at 1 sets it itself.
void resetView(PlotView &view, const PlotKind &kind) {
  view.movex = movex;
  view.movey = movey;
  view.xscale = controlScale(kind.horizontalScale);
  view.yscale = controlScale(kind.verticalScale);
}

platform::FrameSetup plotFrame(const PlotKind &kind, platform::MenuTable menu) {
  platform::FrameSetup setup;
  setup.title = kind.title;
  setup.menu = menu;
  setup.busyFlag = kind.busyFlag;
  // Large enough for the whole 980 by 680 unit picture below the menu bar.
  setup.place = {30, 40, 1000, 740};
  return setup;
}

}  // namespace graphics
