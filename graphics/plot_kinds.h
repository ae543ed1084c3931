// The kinds of plot window that share the plot-window framework: the names,
// resources, redraw timer, picture prefix and busy flag of each, and the
// state a kind keeps from one opening of its window to the next.
#pragma once

#include <atomic>

#include "platform/menu.h"
#include "platform/window.h"

namespace graphics {

enum class PlotKindId : unsigned char {
  Map, ColorMap, Contour, Long, Cross, VerifyProfile, VerifyMap, Animation
};
constexpr int kPlotKindCount = 8;

struct PlotKind {
  PlotKindId id;
  int mainCommand;          // main-menu command that opens the window
  const char *className;    // window class
  const char *title;        // frame title, blanks kept
  int menuId;               // menu and frame id
  int segment;              // number of the retained picture
  int timer;                // timer id (redraws; the animation's moves its particle); 0: none
  const char *prefix;       // picture-file prefix; null: saves no pictures
  std::atomic<int> *busyFlag;  // 1 while the window of this kind is open
  // The control-file magnifications that Back (409) and Home restore, as
  // the letters of xscale, yscale, zscale: horizontal, then vertical.
  char horizontalScale, verticalScale;
};

const PlotKind &plotKind(PlotKindId id);

// Kept for the process, across openings of a kind's window.
struct PlotKindState {
  int FlagTextOff = 0;         // 1: header and caption texts are not drawn
  unsigned TimerPeriod = 5000;  // ms, period of the redraw timer
};
PlotKindState &kindState(PlotKindId id);

// Shift and magnification of a plot window's picture.
struct PlotView {
  double movex = 0.0, movey = 0.0;    // shift, fractions of the area's width (700) and height (400)
  double xscale = 1.0, yscale = 1.0;  // horizontal and vertical magnification
  double var_mult_scale = 1.0;        // multiplier of arrow and bar lengths
};

// movex, movey and the kind's two magnifications of the control file.
void resetView(PlotView &view, const PlotKind &kind);

// The view state the map and the contour map share.
inline PlotView mapView;

// The frame of a kind's window: its title, menu table and busy flag, with a
// client that shows the whole picture.
platform::FrameSetup plotFrame(const PlotKind &kind, platform::MenuTable menu);

}  // namespace graphics
