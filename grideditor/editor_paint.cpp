// The grid editor's paint: the cells, the NoMovePoints, the attractions and
// the survey points over the white window.
#include <cstdio>

#include "grideditor/grid_editor.h"
#include "store/model.h"

using platform::Canvas;
using platform::Color;
using platform::Marker;
using platform::Point;

namespace {

// Colours of the attraction types 0 to 3.
constexpr Color kAttractionColor[4] = {Color::Red, Color::Green, Color::Pink, Color::Cyan};

// Survey points below band 1, 2, 3, 4, and the rest.
constexpr Color kBandColor[5] = {Color::Red, Color::Pink, Color::Yellow, Color::Green, Color::Blue};

}  // namespace

void ClientWinProcEdit::onPaint(Canvas &window) {
  host().activate();
  window.setCharBox(12, 20);
  if (FlagNoMovePoint == 1) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "Point mode, %2d", FastNo);
    window.text({100, 10}, length, text);  // 14 characters, 15 from 100 points on
  }
  FlagHit = 0;
  view.transform();
  paintCells(window);
  paintMarkers(window);
  paintSurvey(window);
}

// Cell (i, j) from node (i, j-1) through (i-1, j-1), (i-1, j), (i, j) back
// to (i, j-1); a joint cell's first two corners are its partner's bank
// nodes, so the joint cells link the blocks.
void ClientWinProcEdit::paintCells(Canvas &window) const {
  window.setColor(Color::Black);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      Point corner[4] = {view.node(i - 1, j - 1), view.node(i - 1, j), view.node(i, j),
                         view.node(i, j - 1)};
      if (MBNo > 0 && Pi1MultiBlock != nullptr && Pi1MultiBlock[i][j][0] != 0) {
        const int n = Pi1MultiBlock[i][j][0], a = Pi1MultiBlock[i][j][1];
        if (a == ynumber) {
          corner[0] = view.node(n, a);
          corner[1] = view.node(n - 1, a);
        } else {
          corner[0] = view.node(n - 1, a - 1);
          corner[1] = view.node(n, a - 1);
        }
      }
      window.move(view.node(i, j - 1));
      window.polyline(corner);
    }
}

void ClientWinProcEdit::paintMarkers(Canvas &window) const {
  if (FastNo > 0) {
    window.setColor(Color::Blue);
    window.setMarker(Marker::Star8);
    for (int n = 1; n <= FastNo; ++n) window.marker(view.node(iFast[n], jFast[n]));
  }
  if (AttractNo > 0) {
    window.setMarker(Marker::Square);
    for (int n = 1; n <= AttractNo; ++n) {
      const AttractRecord &a = Attract[n];
      window.setColor(a.type >= 0 && a.type <= 3 ? kAttractionColor[a.type] : Color::Black);
      window.marker(view.node(a.i, a.j));
    }
  }
}

// Only the points that fall within 0 < X < 1000, 0 < Y < 800.
void ClientWinProcEdit::paintSurvey(Canvas &window) const {
  if (FlagMapRead != 1) return;
  window.setMarker(Marker::SmallCircle);
  for (int m = 1; m <= survey.count; ++m) {
    const Point p = view.screen(survey.xg[m], survey.yg[m]);
    if (p.x <= 0 || p.x >= 1000 || p.y <= 0 || p.y >= 800) continue;
    const double z = survey.zg[m];
    int band = 0;
    while (band < 4 && z >= survey.band[band + 1]) ++band;
    window.setColor(kBandColor[band]);
    window.marker(p);
  }
}
