/*
 * Turns plan coordinates into screen points, and uses the same mapping to pick nodes and to zoom.
 * Run transform() first, since screen(), hit() and zoom() work with the sx and sy it left. New
 * scale factors reach the screen at the next transform(), while new offsets act at once.
 */
#include "grideditor/editor_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/plot_units.h"
#include "store/model.h"

void EditorView::home() {
  e_xscale = xscale;
  e_yscale = yscale;
  e_movex = movex;
  e_movey = movey;
}

void EditorView::transform() {
  double xm = 0.1, ym = 0.1;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      xm = std::max(xm, std::fabs(xval[i][j]));
      ym = std::max(ym, std::fabs(yval[i][j]));
    }
  const double s = std::min(400.0 / xm, 230.0 / ym);
  sx = s * e_xscale;
  sy = s * e_yscale;
}

platform::Point EditorView::screen(double x, double y) const {
  return {platform::plotInt(x * sx + 400.0 * e_movex), platform::plotInt(y * sy + 230.0 * e_movey)};
}

platform::Point EditorView::node(int i, int j) const { return screen(xval[i][j], yval[i][j]); }

// A miss leaves iHit and jHit alone, so the caller keeps its last node.
bool EditorView::hit(platform::Point at, int &iHit, int &jHit) const {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      const platform::Point p = node(i, j);
      if (std::abs(p.x - at.x) < 5 && std::abs(p.y - at.y) < 5) {
        iHit = i;
        jHit = j;
        return true;
      }
    }
  return false;
}

bool EditorView::zoom() {
  const int dx = std::abs(P2i2 - P2i1), dy2 = 2 * std::abs(P2j2 - P2j1);
  const int size = dx > dy2 ? dx : dy2;
  if (size < 1) return false;
  // Corners 100 by 30 apart give size 100 and r = 4.
  const double r = 400.0 / size;
  scaleBoth(r);
  P2im = (P2i1 + P2i2) / 2;
  P2jm = (P2j1 + P2j2) / 2;
  // sx and sy still hold the scales from before scaleBoth, as the offset shift below needs;
  // neither may be zero.
  const double xc = (P2im - 400.0 * e_movex) / sx;
  const double yc = (P2jm - 230.0 * e_movey) / sy;
  e_movex -= sx * xc * (r - 1.0) / 400.0;
  e_movey -= sy * yc * (r - 1.0) / 230.0;
  return true;
}
