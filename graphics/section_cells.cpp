/*
 * Draws one cell of a vertical section from its four corner points. Single faces go through
 * segment, which sets the colour before it moves and draws, while coordinateCell picks by the
 * shared letter graph between a bare outline and coloured edges with an arrow. In
 * coordinateCellEdges a wall takes precedence over a border colour, so a face is drawn at most
 * once.
 */
#include "graphics/section_cells.h"

#include "store/parameters.h"

namespace graphics {

void segment(Pen &pen, Color color, Point a, Point b) {
  pen.color(color);
  Canvas &c = pen.draw();
  c.move(a);
  c.line(b);
}

void cellOutline(Canvas &canvas, const SectionCell &c) {
  canvas.move(c.ul);
  const Point rest[4] = {c.ur, c.lr, c.ll, c.ul};
  canvas.polyline(rest);
}

void cellWalls(Pen &pen, const SectionCell &c, int side, int bed) {
  if (side == 1) segment(pen, Color::Red, c.ll, c.ul);
  if (side == -1) segment(pen, Color::Red, c.lr, c.ur);
  if (bed == 1) segment(pen, Color::Red, c.ll, c.lr);
  if (bed == -1) segment(pen, Color::Red, c.ul, c.ur);
}

void coordinateCellEdges(Pen &pen, const SectionCell &c, int side, int bed, bool first,
                         bool last, bool bottom, bool top) {
  if (side == 1) segment(pen, Color::Red, c.ll, c.ul);
  else if (first) segment(pen, Color::Green, c.ll, c.ul);
  if (side == -1) segment(pen, Color::Red, c.lr, c.ur);
  else if (last) segment(pen, Color::Green, c.lr, c.ur);
  if (bed == 1) segment(pen, Color::Red, c.ll, c.lr);
  else if (bottom) segment(pen, Color::Green, c.ll, c.lr);
  if (bed == -1) segment(pen, Color::Red, c.ul, c.ur);
  else if (top) segment(pen, Color::Blue, c.ul, c.ur);
}

void centreArrow(Pen &pen, double x, double y, double dx, double dy) {
  pen.color(Color::Green);
  // The tip is converted from the full sum x + dx, not from the converted start, so the start's
  // conversion error is not added to it.
  drawArrow(pen.draw(), {platform::plotInt(x), platform::plotInt(y)},
            {platform::plotInt(x + dx), platform::plotInt(y + dy)});
}

void coordinateCell(Pen &pen, const SectionCell &c, int side, int bed, bool first, bool last,
                    bool bottom, bool top, double dx, double dy) {
  // The outline view returns early: walls, border flags and the arrow have no effect in it.
  if (graph == 'g') {
    pen.color(Color::Black);
    cellOutline(pen.draw(), c);
    return;
  }
  coordinateCellEdges(pen, c, side, bed, first, last, bottom, top);
  centreArrow(pen, (c.ul.x + c.ur.x + c.lr.x + c.ll.x) / 4.0,
              (c.ul.y + c.ur.y + c.lr.y + c.ll.y) / 4.0, dx, dy);
}

}  // namespace graphics
