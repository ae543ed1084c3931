// The header texts, scale bar and frame that the plot windows share. Texts
// are formatted into the store's mc_v3, which windows on other threads use
// too: hold mc_v3Lock (store/plot_locks.h) from formatting to drawing.
#pragma once

#include "graphics/plot_geometry.h"

namespace graphics {

// The date line "TORVU KGF-LBQ    Date: %d %b %Y" in mc_v3, followed by
// "    Comp. time: %9.3lf sec." with the seconds when withTime; returns the
// count to draw, 69 with the time and 35 without. The text never passes
// 69 characters.
int formatDateLine(bool withTime, double seconds);

// Characters 1 to 69 of mc_v3 become blanks (after the date line is drawn).
void blankCaptionBuffer();

// The date line of stime (with the computing time when FlagTFS >= 1) drawn
// at the point, then mc_v3 blanked for the caption; under mc_v3Lock.
void drawDateLine(Canvas &canvas, Point at);
// The same with another computing time, s.
void drawDateLine(Canvas &canvas, Point at, double seconds);

// The first 30 characters of Title at the point.
void drawTitle(Canvas &canvas, Point at);

// The place of a header text: (nx W, ny H) in the normal layout, (vx W,
// vy H) when FlagPlotVertical is set.
Point layoutPoint(double nx, double ny, double vx, double vy);

// Formats a caption into mc_v3, cut to count characters (at most 71), so
// that no value, however long, writes past the buffer; returns count.
[[gnu::format(printf, 2, 3)]] int formatCaption(int count, const char *format, ...);

// Draws the first count characters of mc_v3 at the point.
void drawCaption(Canvas &canvas, Point at, int count);

// The scale bar of 0.2 W: L = 0.2 W / factor metres reduced to one
// significant digit, len = trunc(L factor): lines from (W, 0.05 H) down to
// (W, 0.04 H), along to (W + len, 0.04 H), up to (W + len, 0.05 H), and
// "%6.1lf m" of L (8 characters) at (W + len / 5, 0.05 H).
void drawScaleBar(Canvas &canvas, double factor);

// The frame from (0, 0.01 H) around to (1.4 W, 1.7 H) and the header
// separator: along 0.21 H in the normal layout, down 0.14 W in the vertical.
// The far side lies at farSide units (1.4 W truncated, 979, unless given:
// the profile windows put it at 980).
void drawFrame(Canvas &canvas, bool vertical, int farSide = areaPoint(1.4, 0.0).x);

}  // namespace graphics
