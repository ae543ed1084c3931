// The plan-view map's picture, drawn from the live store at the level
// znode: block outlines, walls and the grid of the cells, a velocity arrow
// or a scalar bar per cell by the letter in graph, and (with texts on) the
// header, caption, legend arrow, scale bar and frame.
#pragma once

#include <string_view>

#include "graphics/plot_geometry.h"

namespace graphics {

// The extents and scales of one recording.
struct MapScales {
  PlanTransform plan;    // metres to plot units
  double velmax = 0.1;   // m/s, largest |u| or |v| at the level (at least 0.1)
  double pmax = 0.0;     // a quarter of the largest |p| at the level, Pa
  double unit = 0.0;     // plot units of the arrow or bar of a reference value
};

// Extents over the inner nodes and cells. Ends the process with -3 when Yc
// is not allocated.
MapScales mapScales(const PlotView &view);
// The same with the corners' node level lev and the cells' level kv.
MapScales mapScales(const PlotView &view, int lev, int kv);

// The corner nodes P0..P3 of cell (i, j) at node level lev, with the first
// two taken from the joined column's side line on a multi-block joint.
struct CellCorners {
  Point p[4];
};
CellCorners cellCorners(const PlanTransform &plan, int i, int j, int lev);

// The first pass of cell (i, j) with corners p: the block outline in
// blockColor (not on joint cells), the closed cell outline in black when grid, and the
// walls of wallLevel in red (none when wallLevel is below 0); each line only
// when its first point passes the clip rule.
void outlineCell(Pen &pen, int i, int j, const Point (&p)[4], bool grid, int wallLevel,
                 Color blockColor = Color::Blue);

// The first pass over every cell at the level znode: block outlines, the
// cell outlines when grid, and the walls of znode when it lies within the
// arrays.
void drawCellOutlines(Pen &pen, const PlanTransform &plan, bool grid);

// The cell passes (outlines, grid, walls, then arrows or bars).
void drawMapCells(Canvas &canvas, const MapScales &scales);

// The texts, legend arrow, scale bar and frame of the map (calls show).
void drawMapTexts(Canvas &canvas, const MapScales &scales);
// The same with another window's name and the caption of the letter.
void drawMapTexts(Canvas &canvas, const MapScales &scales, std::string_view name, char letter);

// conc is allocated and holds the size lnode (0..lnumber); else the map
// draws no concentration.
bool concentrationHeld();

// The probe cell (xnode, ynode, znode) of the captions lies within the
// arrays; other windows may leave the indexes beyond the grid, and the
// captions then show no value.
bool probeInGrid();

// The whole picture; returns the scales (the zoom keeps the plot factors).
MapScales recordMapPicture(Canvas &canvas, const PlotView &view, bool textsOn);

}  // namespace graphics
