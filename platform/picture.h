// A picture: the list of drawing commands a plot window records (the stand-in
// for a retained drawing segment). A value type: copied, compared, replayed
// to any canvas, and written as text (one command per line) for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace platform {

class Picture final : public Canvas {
 public:
  void move(Point to) override;
  void line(Point to) override;
  void polyline(std::span<const Point> points) override;
  void polySpline(std::span<const Point> points) override;
  void setColor(Color color) override;
  void setLineType(LineType type) override;
  void setPattern(Pattern pattern) override;
  void beginArea(bool boundary) override;
  void endArea() override;
  void box(Point corner) override;
  void fullArc(int radius) override;
  void setMarker(Marker marker) override;
  void marker(Point at) override;
  void text(Point at, int count, std::string_view text) override;
  void setCharBox(int width, int height) override;
  void setFont(Font font) override;
  void setCharAngle(int dx, int dy) override;
  void setCharMode(int mode) override;

  // Draws every command on the canvas, points moved by the offset.
  void replay(Canvas &canvas, Point offset = {}) const;

  // One line per command, e.g. "line 30 40", "color red", "text 21 60 30 "Grid"".
  std::string text() const;

  bool empty() const { return commands_.empty(); }
  std::size_t size() const { return commands_.size(); }
  void clear();

  friend bool operator==(const Picture &a, const Picture &b) {
    return a.commands_ == b.commands_ && a.points_ == b.points_ && a.chars_ == b.chars_;
  }

 private:
  enum class Op : std::uint8_t {
    Move, Line, Polyline, Spline, Color, LineType, Pattern, AreaBegin, AreaEnd, Box, Arc,
    MarkerType, Marker, Text, CharBox, Font, CharAngle, CharMode
  };
  struct Command {
    Op op;
    std::int32_t a = 0, b = 0, c = 0;  // coordinates or values
    std::uint32_t first = 0, count = 0;  // points_ or chars_ range
    friend bool operator==(const Command &, const Command &) = default;
  };
  void add(Op op, int a = 0, int b = 0, int c = 0) { commands_.push_back({op, a, b, c}); }
  void addPoints(Op op, std::span<const Point> points);

  std::vector<Command> commands_;
  std::vector<Point> points_;
  std::string chars_;
};

// Text names of the enumerations, as the text form writes them.
const char *colorName(Color color);
const char *patternName(Pattern pattern);

}  // namespace platform
