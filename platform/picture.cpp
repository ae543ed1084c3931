/*
 * Records drawing calls as a list of small fixed-size commands and plays them back in the same
 * order, either onto another canvas or as text. Points and characters lie in two shared pools, and
 * a command refers to its part by start index and count. The pools only grow until clear empties
 * them together with the commands, so the stored indices stay valid. Indices rather than pointers
 * also let a copied picture stand on its own.
 */
#include "platform/picture.h"

#include <cstdio>

namespace platform {

void Picture::move(Point to) { add(Op::Move, to.x, to.y); }
void Picture::line(Point to) { add(Op::Line, to.x, to.y); }
void Picture::polyline(std::span<const Point> points) { addPoints(Op::Polyline, points); }
void Picture::polySpline(std::span<const Point> points) { addPoints(Op::Spline, points); }
// Enumerations are stored as their integer value; replay casts them back and the text form looks
// up their names.
void Picture::setColor(Color color) { add(Op::Color, static_cast<int>(color)); }
void Picture::setLineType(LineType type) { add(Op::LineType, static_cast<int>(type)); }
void Picture::setPattern(Pattern pattern) { add(Op::Pattern, static_cast<int>(pattern)); }
void Picture::beginArea(bool boundary) { add(Op::AreaBegin, boundary ? 1 : 0); }
void Picture::endArea() { add(Op::AreaEnd); }
void Picture::box(Point corner) { add(Op::Box, corner.x, corner.y); }
void Picture::fullArc(int radius) { add(Op::Arc, radius); }
void Picture::setMarker(Marker marker) { add(Op::MarkerType, static_cast<int>(marker)); }
void Picture::marker(Point at) { add(Op::Marker, at.x, at.y); }
void Picture::setCharBox(int width, int height) { add(Op::CharBox, width, height); }
void Picture::setFont(Font font) { add(Op::Font, static_cast<int>(font)); }
void Picture::setCharAngle(int dx, int dy) { add(Op::CharAngle, dx, dy); }
void Picture::setCharMode(int mode) { add(Op::CharMode, mode); }

void Picture::text(Point at, int count, std::string_view text) {
  // The characters drawn: at most count, and none past a NUL.
  std::size_t n = text.find('\0');
  // A string_view need not end in a NUL, so without one the whole view counts.
  if (n == std::string_view::npos) n = text.size();
  // A negative count is recorded as 0; this also has to come before the cast to size_t, which
  // would turn it into a huge number.
  if (count < 0) count = 0;
  if (static_cast<std::size_t>(count) < n) n = static_cast<std::size_t>(count);
  // Keeps the caller's count in c beside the stored length: count 30 with "Grid" records c = 30
  // and a pool range of 4 characters. The start index is the pool size before the append below.
  Command c{Op::Text, at.x, at.y, count, static_cast<std::uint32_t>(chars_.size()),
            static_cast<std::uint32_t>(n)};
  chars_.append(text.substr(0, n));
  commands_.push_back(c);
}

void Picture::addPoints(Op op, std::span<const Point> points) {
  // The range must be taken before the insert: with 5 points in the pool, 3 new ones get first = 5
  // and count = 3.
  Command c{op, 0, 0, 0, static_cast<std::uint32_t>(points_.size()),
            static_cast<std::uint32_t>(points.size())};
  points_.insert(points_.end(), points.begin(), points.end());
  commands_.push_back(c);
}

// All three go together, since commands left behind would point into emptied pools.
void Picture::clear() {
  commands_.clear();
  points_.clear();
  chars_.clear();
}

// The canvas must be a different object, because recording into this picture would grow commands_
// while the loop walks it.
void Picture::replay(Canvas &canvas, Point offset) const {
  const auto at = [offset](int x, int y) { return Point{x + offset.x, y + offset.y}; };
  // One buffer serves all polylines and splines of the replay. The span made from it holds only
  // until the next such command, so the canvas has to use the points during the call.
  std::vector<Point> moved;
  const auto points = [&](const Command &c) {
    moved.clear();
    for (std::uint32_t n = 0; n < c.count; ++n) {
      const Point p = points_[c.first + n];
      moved.push_back(at(p.x, p.y));
    }
    return std::span<const Point>(moved);
  };
  for (const Command &c : commands_) {
    switch (c.op) {
      case Op::Move: canvas.move(at(c.a, c.b)); break;
      case Op::Line: canvas.line(at(c.a, c.b)); break;
      case Op::Polyline: canvas.polyline(points(c)); break;
      case Op::Spline: canvas.polySpline(points(c)); break;
      case Op::Color: canvas.setColor(static_cast<Color>(c.a)); break;
      case Op::LineType: canvas.setLineType(static_cast<LineType>(c.a)); break;
      case Op::Pattern: canvas.setPattern(static_cast<Pattern>(c.a)); break;
      case Op::AreaBegin: canvas.beginArea(c.a != 0); break;
      case Op::AreaEnd: canvas.endArea(); break;
      // The corner is an absolute position and moves with the offset; radii, character sizes and
      // angles are passed on unmoved.
      case Op::Box: canvas.box(at(c.a, c.b)); break;
      case Op::Arc: canvas.fullArc(c.a); break;
      case Op::MarkerType: canvas.setMarker(static_cast<Marker>(c.a)); break;
      case Op::Marker: canvas.marker(at(c.a, c.b)); break;
      case Op::Text:
        // Hands over the recorded count, not the stored length, so recording the replay into an
        // empty picture with no offset gives an equal picture.
        canvas.text(at(c.a, c.b), c.c, std::string_view(chars_).substr(c.first, c.count));
        break;
      case Op::CharBox: canvas.setCharBox(c.a, c.b); break;
      case Op::Font: canvas.setFont(static_cast<Font>(c.a)); break;
      case Op::CharAngle: canvas.setCharAngle(c.a, c.b); break;
      case Op::CharMode: canvas.setCharMode(c.a); break;
    }
  }
}

const char *colorName(Color color) {
  // Indexed by the enumerator's value, so the order must follow Color; a new colour needs its name
  // at the matching place.
  static const char *const names[] = {
      "background", "green",    "blue",    "black",   "cyan",     "pink",
      "brown",      "red",      "yellow",  "palegray", "darkgray", "darkblue",
      "darkred",    "darkpink", "darkgreen", "darkcyan", "white",  "default"};
  return names[static_cast<int>(color)];
}

const char *patternName(Pattern pattern) {
  // The order must follow Pattern in the same way.
  static const char *const names[] = {
      "default", "blank",  "dense1", "dense2", "dense3", "dense4",     "dense5",   "dense6", "dense7",
      "dense8",  "diag1",  "diag2",  "diag3",  "diag4",  "horizontal", "vertical", "solid"};
  return names[static_cast<int>(pattern)];
}

namespace {

const char *lineTypeName(int t) {
  static const char *const names[] = {"solid", "shortdash", "dot"};
  return names[t];
}

const char *markerName(int m) {
  static const char *const names[] = {"star8", "square", "smallcircle"};
  return names[m];
}

// Text bytes with quotes, backslashes and bytes outside printable ASCII escaped.
void appendQuoted(std::string &out, std::string_view s) {
  out += '"';
  // Unsigned, so that bytes from 0x80 up compare as large values and print as two hex digits
  // instead of a sign-extended number.
  for (unsigned char ch : s) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20 || ch >= 0x7f) {
      // Room for the backslash, the x, two digits and the NUL: byte 0x1b becomes \x1b.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      out += hex;
    } else {
      out += static_cast<char>(ch);
    }
  }
  out += '"';
}

}  // namespace

std::string Picture::text() const {
  std::string out;
  // Holds one formatted piece at a time. The longest, "text" with three full-width ints, stays
  // below 64; points and quoted characters are appended separately, so their number has no limit
  // here.
  char line[64];
  const auto numbers = [&](const char *name, std::initializer_list<int> values) {
    out += name;
    for (int v : values) {
      std::snprintf(line, sizeof line, " %d", v);
      out += line;
    }
    out += '\n';
  };
  for (const Command &c : commands_) {
    switch (c.op) {
      case Op::Move: numbers("move", {c.a, c.b}); break;
      case Op::Line: numbers("line", {c.a, c.b}); break;
      case Op::Polyline:
      case Op::Spline:
        out += c.op == Op::Polyline ? "polyline" : "spline";
        for (std::uint32_t n = 0; n < c.count; ++n) {
          const Point p = points_[c.first + n];
          std::snprintf(line, sizeof line, " %d %d", p.x, p.y);
          out += line;
        }
        out += '\n';
        break;
      case Op::Color: out += std::string("color ") + colorName(static_cast<Color>(c.a)) + '\n'; break;
      case Op::LineType: out += std::string("linetype ") + lineTypeName(c.a) + '\n'; break;
      case Op::Pattern:
        out += std::string("pattern ") + patternName(static_cast<Pattern>(c.a)) + '\n';
        break;
      case Op::AreaBegin: out += c.a ? "area begin boundary\n" : "area begin\n"; break;
      case Op::AreaEnd: out += "area end\n"; break;
      case Op::Box: numbers("box", {c.a, c.b}); break;
      case Op::Arc: numbers("arc", {c.a}); break;
      case Op::MarkerType: out += std::string("markertype ") + markerName(c.a) + '\n'; break;
      case Op::Marker: numbers("marker", {c.a, c.b}); break;
      case Op::Text:
        // Writes the requested count, which can be larger than the quoted text that follows.
        std::snprintf(line, sizeof line, "text %d %d %d ", c.a, c.b, c.c);
        out += line;
        appendQuoted(out, std::string_view(chars_).substr(c.first, c.count));
        out += '\n';
        break;
      case Op::CharBox: numbers("charbox", {c.a, c.b}); break;
      case Op::Font: out += c.a ? "font mono\n" : "font default\n"; break;
      case Op::CharAngle: numbers("charangle", {c.a, c.b}); break;
      case Op::CharMode: numbers("charmode", {c.a}); break;
    }
  }
  return out;
}

}  // namespace platform
