// The grid editor's view: scales and offsets, and the transform from plan
// coordinates (m) to screen points that every paint computes anew and the
// mouse actions use until the next paint.
#pragma once

#include "platform/canvas.h"

struct EditorView {
  double e_xscale = 1.0, e_yscale = 1.0;  // scale factors in x and y
  double e_movex = 0.0, e_movey = 0.0;    // offsets in units of 400 and 230 screen points
  double sx = 1.0, sy = 1.0;              // screen points per metre, of the last transform

  // The control file's view (P 2): xscale, yscale, movex, movey.
  void home();
  // s = min(400 / xm, 230 / ym) over |xval|, |yval| of the nodes i, j >= 2
  // (xm, ym at least 0.1); sx = s e_xscale, sy = s e_yscale.
  void transform();
  // The screen point of a plan point, truncated toward zero.
  platform::Point screen(double x, double y) const;
  platform::Point node(int i, int j) const;
  // The first node (i outer, j inner) whose screen point lies less than 5
  // units from the point in both X and Y; false when none.
  bool hit(platform::Point at, int &iHit, int &jHit) const;
  // The two-point zoom on the corners P2i1, P2j1 and P2i2, P2j2: the larger
  // of the X span and twice the Y span fills 400 units, the corners' centre
  // (P2im, P2jm) keeps its place. False (nothing changed) when that size is
  // below 1.
  bool zoom();

  void left() { e_movex -= 0.14; }
  void right() { e_movex += 0.16; }
  void up() { e_movey += 0.2; }
  void down() { e_movey -= 0.21; }
  void scaleBoth(double factor) {
    e_xscale *= factor;
    e_yscale *= factor;
  }
};
