// Test support for the OpenGL views: a small open channel with every cell
// open and the view state at its start values, and the recorded OpenGL calls
// read back as numbers.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "tests/support/flow_channel.h"

namespace platform {
class FakeHost;
class FakePlatform;
}  // namespace platform

struct GlCall {
  std::string name;  // "vertex2f", "color3d", "begin", ...
  std::string word;  // the primitive of "begin" ("quads", "linestrip")
  std::vector<double> values;
};

std::vector<GlCall> parseGlCalls(const std::string &text);

// The calls inside each begin/end pair of the primitive, in order.
std::vector<std::vector<GlCall>> primitives(const std::vector<GlCall> &calls,
                                            const std::string &primitive);

// The vertices of one pair, with the colour in force at each.
struct Corner {
  double x, y;
  double r, g, b;
};
std::vector<Corner> corners(const std::vector<GlCall> &pair);

// Opens a view as the main window's command does once its gate has passed
// (its flag raised, then its opener); the fake window it opened.
platform::FakeHost &openGlView(platform::FakePlatform &fake, std::atomic<int> &flag,
                               void (*opener)());

// The frame of an OpenGL view: this title, menu and client kind, 400 by 400
// at the lower left, not the main window.
void expectViewFrame(const platform::FakeHost &view, const std::string &title,
                     const void *menu, int glKind);

// A failed set-up step with this text: one box with the views' caption,
// Cancel and the error icon, without owner.
void expectSetUpErrorBox(const platform::FakePlatform &fake, const std::string &text);

// The calls of the view's last paint before the picture's first primitive.
std::string paintPrologue(const platform::FakeHost &view);

// 6 x 5 x 4 grid lines over 100 m by 10 m, 1 m deep; every cell open, no
// walls, velocities 0, graph 'p', the plan at level 2, the view state and
// offsets at their start values, the model set up.
class SectionCase : public FlowChannel {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets every cell of OBlok.
  static void openAll(int open);
};
