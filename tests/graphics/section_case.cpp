/*
 * Reads recorded OpenGL text back in stages: parseGlCalls splits it into calls, primitives groups
 * the calls between begin and end, and corners pairs each vertex with the colour last set. Other
 * helpers open a view and check its frame, its error box or the calls before its first primitive.
 * The fixture builds a small channel and puts the global view state at known values before each
 * test, then clears part of it before the base class tears down.
 */
#include "tests/graphics/section_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "graphics/vector_color_map.h"
#include "platform/fakes/fake_platform.h"
#include "store/model.h"

std::vector<GlCall> parseGlCalls(const std::string &text) {
  std::vector<GlCall> calls;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    GlCall call;
    words >> call.name;
    std::string word;
    while (words >> word) {
      try {
        std::size_t used = 0;
        const double v = std::stod(word, &used);
        // stod accepts a leading number, so 2x would give 2; a word counts as a value only when
        // all of it was read. Words such as quads make stod throw and are kept as the call's word.
        if (used == word.size()) {
          call.values.push_back(v);
          continue;
        }
      } catch (const std::exception &) {
      }
      call.word = word;
    }
    calls.push_back(call);
  }
  return calls;
}

std::vector<std::vector<GlCall>> primitives(const std::vector<GlCall> &calls,
                                            const std::string &primitive) {
  std::vector<std::vector<GlCall>> pairs;
  bool inside = false;
  for (const GlCall &c : calls) {
    if (c.name == "begin") {
      inside = c.word == primitive;
      if (inside) pairs.emplace_back();
    } else if (c.name == "end") {
      inside = false;
    } else if (inside) {
      pairs.back().push_back(c);
    }
  }
  return pairs;
}

std::vector<Corner> corners(const std::vector<GlCall> &pair) {
  std::vector<Corner> out;
  // -1 is no colour component, so a vertex that comes before any color3d in its pair can be told
  // apart.
  double r = -1, g = -1, b = -1;
  for (const GlCall &c : pair) {
    if (c.name == "color3d") {
      r = c.values[0], g = c.values[1], b = c.values[2];
    } else if (c.name.rfind("vertex", 0) == 0) {
      out.push_back({c.values[0], c.values[1], r, g, b});
    }
  }
  return out;
}

platform::FakeHost &openGlView(platform::FakePlatform &fake, std::atomic<int> &flag,
                               void (*opener)()) {
  flag = 1;
  opener();
  return fake.windows.window(fake.windows.count() - 1);
}

void expectViewFrame(const platform::FakeHost &view, const std::string &title,
                     const void *menu, int glKind) {
  const platform::FrameSetup &setup = view.setup();
  EXPECT_EQ(setup.title, title);
  EXPECT_EQ(static_cast<const void *>(setup.menu.data()), menu);
  EXPECT_EQ(setup.place.x, 0);
  EXPECT_EQ(setup.place.y, 0);
  EXPECT_EQ(setup.place.cx, 400);
  EXPECT_EQ(setup.place.cy, 400);
  EXPECT_EQ(static_cast<int>(setup.gl), glKind);
  EXPECT_FALSE(setup.main);
}

void expectSetUpErrorBox(const platform::FakePlatform &fake, const std::string &text) {
  // ASSERT leaves only this helper, not the calling test; it keeps shown()[0] from being read when
  // there is no box.
  ASSERT_EQ(fake.messageBoxes.shown().size(), 1u);
  const platform::ShownMessage &box = fake.messageBoxes.shown()[0];
  EXPECT_EQ(box.title, "Error (0x0) in PLOTVUE.EXE:");
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.buttons, platform::MessageButtons::Cancel);
  EXPECT_EQ(box.icon, platform::MessageIcon::Error);
  EXPECT_EQ(box.owner, nullptr);
}

std::string paintPrologue(const platform::FakeHost &view) {
  const std::string &text = view.glCalls().text();
  // Without any begin, find gives npos and the whole text is returned.
  return text.substr(0, text.find("begin"));
}

void SectionCase::SetUp() {
  FlowChannel::SetUp();
  channel(6, 5, 4);
  openAll(1);
  gFlagInit = 1;
  gFlagVectorColorMap = 0;
  FlagDirection = 3, FlagVector = 1, FlagLegend = 0;
  ScaleColor = ScaleVector = ScalePlot = 1.0;
  vr_movex = vr_movey = 0.0;
  graph = 'p', lnode = 0, CompNo = 0;
  xnode = ynode = znode = 2;
}

void SectionCase::TearDown() {
  gFlagInit = 0;
  gFlagVectorColorMap = 0;
  NoComponents = 0;
  FlowChannel::TearDown();
}

void SectionCase::openAll(int open) {
  // The fill treats the cells as one block with an extra layer on each side: 8 * 7 * 6 = 336 cells
  // for the 6 by 5 by 4 channel.
  const long n = long(xnumber + 2) * (ynumber + 2) * (znumber + 2);
  std::fill(&OBlok[0][0][0], &OBlok[0][0][0] + n, open);
}
