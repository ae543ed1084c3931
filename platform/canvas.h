// The drawing commands of the plot windows and the grid editor. Plot units
// are 0.01 inch = 1 logical pixel, integers, origin at the lower left corner
// of the window, y upwards. A Picture records the commands; the screen,
// image, SVG and clipboard replays draw them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

// The named colours; the order is that of the colour map's colour table
// (index 0 background .. 16 white). Default is the device's foreground
// (black).
enum class Color : std::uint8_t {
  Background, Green, Blue, Black, Cyan, Pink, Brown, Red, Yellow, PaleGray, DarkGray,
  DarkBlue, DarkRed, DarkPink, DarkGreen, DarkCyan, White, Default
};

enum class LineType : std::uint8_t { Solid, ShortDash, Dot };

// Area fill patterns; the order is that of the colour map's pattern table
// (0 default = solid, 1 blank, 2..9 dense 1..8, 10..13 diagonal 1..4,
// 14 horizontal, 15 vertical, 16 solid).
enum class Pattern : std::uint8_t {
  Default, Blank, Dense1, Dense2, Dense3, Dense4, Dense5, Dense6, Dense7, Dense8,
  Diag1, Diag2, Diag3, Diag4, Horizontal, Vertical, Solid
};
constexpr int kPatternCount = 17;

enum class Marker : std::uint8_t { Star8, Square, SmallCircle };

// Default: the device's default font (the character box does not apply).
// Mono: the monospace outline font; its height is the character box height,
// its advance the box width (20 px and 12 units with the usual 12 by 20 box).
enum class Font : std::uint8_t { Default, Mono };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Lines start at the current position and leave it at their last point.
  virtual void move(Point to) = 0;
  virtual void line(Point to) = 0;
  virtual void polyline(std::span<const Point> points) = 0;
  // Cubic Bezier curves from the current position: each three points are
  // two control points and an end point; points beyond the last full triple
  // are not drawn.
  virtual void polySpline(std::span<const Point> points) = 0;

  virtual void setColor(Color color) = 0;
  virtual void setLineType(LineType type) = 0;
  virtual void setPattern(Pattern pattern) = 0;

  // Lines between beginArea and endArea outline an area filled with the
  // current pattern in the current colour (alternate rule: a point inside an
  // odd number of outlines is filled); the outline itself is drawn only with
  // boundary true. Every move inside the bracket closes a figure.
  virtual void beginArea(bool boundary) = 0;
  virtual void endArea() = 0;
  // A box filled with the current pattern from the current position to the
  // corner, without outline.
  virtual void box(Point corner) = 0;
  // A filled and outlined circle around the current position (units).
  virtual void fullArc(int radius) = 0;

  virtual void setMarker(Marker marker) = 0;
  virtual void marker(Point at) = 0;

  // Draws min(count, length of text) characters with the start of the
  // baseline at the point; the current position moves there. The text is
  // in code page 850.
  virtual void text(Point at, int count, std::string_view text) = 0;
  virtual void setCharBox(int width, int height) = 0;
  virtual void setFont(Font font) = 0;
  // Baseline direction: (1, 0) left to right (the default), (0, -1) reads
  // downwards.
  virtual void setCharAngle(int dx, int dy) = 0;
  // Kept for the recording; every mode draws the same here.
  virtual void setCharMode(int mode) = 0;
};

}  // namespace platform
