// Pictures: golden text forms of small pictures, replay with an offset,
// plot integers, metafile names, and the fake host's dynamic picture,
// overlay texts and saves.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/fakes/fake_platform.h"
#include "platform/metafile.h"
#include "platform/picture.h"
#include "platform/plot_units.h"
#include "store/model.h"
#include "tests/support/fixture.h"

using platform::Point;

namespace {

// The text form has one line per call in call order, so the second colour stands after the shapes
// drawn in the first. A polyline lists just the points it was given: neither the current point 30
// 40 nor a closing 0 0 is added.
TEST(Picture, LinesAndAPolylineInTheirTextForm) {
  platform::Picture p;
  p.setColor(platform::Color::Blue);
  p.move({10, 20});
  p.line({30, 40});
  const Point cell[] = {{0, 0}, {0, 5}, {5, 5}, {5, 0}};
  p.polyline(cell);
  p.setLineType(platform::LineType::ShortDash);
  p.setColor(platform::Color::DarkGray);
  EXPECT_EQ(p.text(),
            "color blue\n"
            "move 10 20\n"
            "line 30 40\n"
            "polyline 0 0 0 5 5 5 5 0\n"
            "linetype shortdash\n"
            "color darkgray\n");
}

TEST(Picture, ASplineTakesFullTriplesAndThePolylineTheRest) {
  // Eight points of a traced line: P0 a move, P1..P6 the spline, P6..P7 the rest.
  const Point line[] = {{0, 0}, {10, 5}, {20, 5}, {30, 0}, {40, -5}, {50, -5}, {60, 0}, {65, 2}};
  // Integer division drops an incomplete triple: n = 8 gives k = 7 / 3 = 2, so six points go to
  // the spline. At least one point is needed, because n - 1 is unsigned and would wrap for n = 0.
  const std::size_t n = std::size(line), k = (n - 1) / 3;
  platform::Picture p;
  p.move(line[0]);
  p.polySpline(std::span<const Point>(line + 1, 3 * k));
  // The rest starts at index 3k = 6, which is also the spline's end point, so the two shapes join
  // at 60 0. That leaves n - 3k = 2 points.
  p.polyline(std::span<const Point>(line + 3 * k, n - 3 * k));
  EXPECT_EQ(p.text(),
            "move 0 0\n"
            "spline 10 5 20 5 30 0 40 -5 50 -5 60 0\n"
            "polyline 60 0 65 2\n");
}

TEST(Picture, APatternedAreaBoxArcAndMarkers) {
  platform::Picture p;
  p.setColor(platform::Color::Red);
  p.setPattern(platform::Pattern::Diag1);
  p.beginArea(false);
  // The move goes to the cell's last corner, so move and polyline together run 5 0, 0 0, 0 5, 5 5,
  // 5 0 and end where they began.
  p.move({5, 0});
  const Point cell[] = {{0, 0}, {0, 5}, {5, 5}, {5, 0}};
  p.polyline(cell);
  p.endArea();
  p.move({56, 100});
  p.box({105, 135});
  // The arc records its size but no position, so it depends on the current point; the marker below
  // carries its own point.
  p.fullArc(5);
  p.setMarker(platform::Marker::Star8);
  p.marker({3, 4});
  EXPECT_EQ(p.text(),
            "color red\n"
            "pattern diag1\n"
            "area begin\n"
            "move 5 0\n"
            "polyline 0 0 0 5 5 5 5 0\n"
            "area end\n"
            "move 56 100\n"
            "box 105 135\n"
            "arc 5\n"
            "markertype star8\n"
            "marker 3 4\n");
}

TEST(Picture, TextsDrawAtMostTheirCountAndNothingPastANul) {
  char caption[72];
  std::snprintf(caption, sizeof caption, "Grid, section %d", 12);
  platform::Picture p;
  p.setCharBox(12, 20);
  p.setFont(platform::Font::Mono);
  p.text({21, 36}, 69, caption);  // shorter than 69: the whole text
  // The length 27 is given by hand because a view made from the literal alone would end at the
  // NUL. Both 27 and the count 65 reach past it, yet the text stops after 22 characters, and the
  // count is recorded as asked.
  p.text({21, 12}, 65, std::string_view("Concentration, level 3\0junk", 27));
  p.text({0, 0}, 3, "Contour Map");  // cut to 3
  p.setCharAngle(0, -1);
  p.setCharMode(3);
  p.text({70, 660}, 3, "Map");
  // Quotes and the byte 0x94 come out escaped, so the text form stays plain ASCII and a quote
  // inside a text cannot be taken for its end.
  p.text({1, 1}, 4, "\"\x94\"");
  EXPECT_EQ(p.text(),
            "charbox 12 20\n"
            "font mono\n"
            "text 21 36 69 \"Grid, section 12\"\n"
            "text 21 12 65 \"Concentration, level 3\"\n"
            "text 0 0 3 \"Con\"\n"
            "charangle 0 -1\n"
            "charmode 3\n"
            "text 70 660 3 \"Map\"\n"
            "text 1 1 4 \"\\\"\\x94\\\"\"\n");
}

TEST(Picture, ReplayMovesEveryPointByTheOffsetAndKeepsSizes) {
  platform::Picture symbol;
  symbol.setColor(platform::Color::Green);
  symbol.move({100, 200});
  symbol.fullArc(5);
  symbol.text({1, 2}, 1, "x");
  platform::Picture moved;
  // The offset is added to coordinates alone: 100 + 7 = 107 and 200 - 3 = 197 for the move, 1 + 7
  // = 8 and 2 - 3 = -1 for the text. The arc's 5 and the text count 1 are sizes and stay.
  symbol.replay(moved, {7, -3});
  EXPECT_EQ(moved.text(), "color green\nmove 107 197\narc 5\ntext 8 -1 1 \"x\"\n");
  platform::Picture same;
  symbol.replay(same);
  EXPECT_EQ(same, symbol);
}

// Converting a double outside the range of int is undefined in C++, so the limit of 100,000,000
// either way has to be applied first. NaN has no nearest limit and becomes 0; ordinary values are
// cut towards zero.
TEST(PlotInt, ClampsBeforeTruncating) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(platform::plotInt(3.9), 3);
  EXPECT_EQ(platform::plotInt(-3.9), -3);
  EXPECT_EQ(platform::plotInt(inf), 100000000);
  EXPECT_EQ(platform::plotInt(-inf), -100000000);
  EXPECT_EQ(platform::plotInt(1e300), 100000000);
  EXPECT_EQ(platform::plotInt(std::nan("")), 0);
  // Sums of a few clamped coordinates stay within int.
  EXPECT_GT(platform::plotInt(inf) * 20LL, 0);
  // 20 times the limit is 2,000,000,000, just below the int maximum of 2,147,483,647. The LL
  // factor keeps this check itself from overflowing.
  EXPECT_LT(platform::plotInt(inf) * 20LL, std::numeric_limits<int>::max());
}

class MetafileTest : public InTempDir {};

TEST_F(MetafileTest, TheFirstNameThatDoesNotOpenIsTakenAndNoneWhenAllAreTaken) {
  EXPECT_EQ(platform::nextMetafileName("mapfl"), "mapfl000.met");
  writeFile("mapfl000.met", "x");
  EXPECT_EQ(platform::nextMetafileName("mapfl"), "mapfl001.met");
  writeFile("conto009.met", "x");
  // With 009 written above, this fills 000 to 008, so the next name must carry into the second
  // digit and keep three digits.
  for (int n = 0; n < 9; ++n) writeFile("conto00" + std::to_string(n) + ".met", "x");
  EXPECT_EQ(platform::nextMetafileName("conto"), "conto010.met");
  char name[16];
  // The numbers end at 998: cross999.met does not exist here, and still no name is offered.
  for (int n = 0; n <= 998; ++n) {
    std::snprintf(name, sizeof name, "cross%03d.met", n);
    writeFile(name, "");
  }
  EXPECT_EQ(platform::nextMetafileName("cross"), "");
  // The writer would report success, so the empty result can only come from the lack of a name.
  EXPECT_EQ(platform::saveMetafile("cross", [](const std::string &) { return true; }), "");
}

TEST_F(MetafileTest, AFileThatCannotBeWrittenIsReportedInTheMessageLine) {
  // The link's target lies in a folder that does not exist. Opening it for reading fails, so the
  // search takes vmap000.met as free, and creating the file through the link then fails too.
  std::filesystem::create_symlink("missing-folder/x", "vmap000.met");  // does not open, cannot be made
  setStatus(mc_message, "");
  EXPECT_EQ(platform::saveMetafile("vmap", [](const std::string &name) {
              return std::fopen(name.c_str(), "w") != nullptr;
            }),
            "");
  EXPECT_STREQ(mc_message, "cannot open file 'vmap000.met' ");
}

// A window recording a line and, once, a particle symbol.
class SymbolWindow final : public platform::WindowLogic {
 public:
  // Counts the runs of onRedraw, so a test can tell a new recording from a change to the symbol or
  // the overlay alone.
  int recordings = 0;
  void onCreate() override {
    host().requestRedraw();
    platform::Picture symbol;
    symbol.setColor(platform::Color::Green);
    symbol.move({50, 50});
    symbol.fullArc(5);
    host().setDynamic(symbol);
  }
  void onRedraw(platform::Canvas &picture) override {
    ++recordings;
    picture.move({0, 0});
    picture.line({100, 100});
  }
  // Only the offset changes here; the symbol keeps the coordinates it was recorded with.
  void onTimer(int) override { host().setDynamicOffset({12, -4}); }
  void onButton1Down(int x, int y) override { host().overlayText({100, 10}, 9, "Hit  3  4"); (void)x, (void)y; }
  void onCommand(int id) override {
    if (id == 100) host().savePicture("mapfl");
    if (id == 97) host().copyPicture();
  }
};

class FakePictureTest : public InTempDir {
 protected:
  platform::FakeHost &open() {
    platform::createWindow({" Map Graphics ", {}, {}, false, nullptr},
                           std::make_unique<SymbolWindow>());
    // Index 0 is the window just made only as long as a test calls open() once.
    return fake.windows.window(0);
  }
  platform::FakePlatform fake;
};

TEST_F(FakePictureTest, TheDynamicPictureMovesWithoutRecordingTheMainOneAgain) {
  platform::FakeHost &w = open();
  EXPECT_EQ(w.logicAs<SymbolWindow>().recordings, 1);
  w.startTimer(800, 100);
  w.fireTimer(800);
  EXPECT_EQ(w.dynamicOffset(), (Point{12, -4}));
  // The offset is kept beside the picture, not worked into it: the move still reads 50 50, not 62
  // 46.
  EXPECT_EQ(w.dynamic().text(), "color green\nmove 50 50\narc 5\n");
  EXPECT_EQ(w.logicAs<SymbolWindow>().recordings, 1);
}

TEST_F(FakePictureTest, AnOverlayTextLeavesTheRecordedPictureUntouched) {
  platform::FakeHost &w = open();
  const std::string before = w.picture().text();
  w.button1Down(3, 4);
  EXPECT_EQ(w.overlay().text(), "text 100 10 9 \"Hit  3  4\"\n");
  EXPECT_EQ(w.picture().text(), before);
  EXPECT_EQ(w.logicAs<SymbolWindow>().recordings, 1);
  w.repaint();  // a paint removes it
  EXPECT_TRUE(w.overlay().empty());
}

TEST_F(FakePictureTest, SavesTakeTheNextFreeNameAndCopiesTheRecordedPicture) {
  platform::FakeHost &w = open();
  writeFile("mapfl000.met", "taken");
  w.command(100);
  w.command(97);
  ASSERT_EQ(w.saved(), std::vector<std::string>{"mapfl001.met"});
  // The saved file holds the recorded main picture in its text form; the green symbol set as the
  // dynamic picture is not part of it.
  EXPECT_EQ(readFile("mapfl001.met"), "move 0 0\nline 100 100\n");
  EXPECT_EQ(readFile("mapfl000.met"), "taken");
  ASSERT_EQ(w.copies().size(), 1u);
  EXPECT_EQ(w.copies()[0], w.picture());
}

}  // namespace
