// The grid editor's files: "geodata" read for display (count and read
// passes, bands, the points drawn) and the modified grid "koordina.mod".
#include <gtest/gtest.h>

#include <string>

#include "grideditor/survey_display.h"
#include "store/model.h"
#include "tests/grideditor/editor_case.h"

namespace {

// Tests readDisplayPoints by itself, without an editor window, on a "geodata" written into the
// test's own directory.
class SurveyDisplay : public InTempDir {
 protected:
  void TearDown() override {
    // The limit is a global; a small one left behind would make later reads fail for lack of
    // memory.
    displayMemoryLimit = -1;
    InTempDir::TearDown();
  }
};

TEST_F(SurveyDisplay, ALineEndOfCrLfCountsAsALineEndSoEveryPointIsRead) {
  // The second point has its level on the next line, so a point's values may be spread over lines.
  writeFile("geodata", "survey\r\nE 1.5 2.5 3.5\r\nE 4 5\r\n6\r\nE 7 8 9\r\n");
  DisplayPoints p;
  ASSERT_EQ(readDisplayPoints(p), DisplayRead::kRead);
  ASSERT_EQ(p.count, 3);
  // Points are numbered from 1, so entry 0 and one entry after the last are spare.
  ASSERT_EQ(p.xg.size(), 5u);  // n + 2
  EXPECT_EQ(p.xg[1], 1.5f);
  EXPECT_EQ(p.zg[2], 6.0f);
  EXPECT_EQ(p.yg[3], 8.0f);
}

TEST_F(SurveyDisplay, LongLinesDoNotLosePoints) {
  // Far more than 20 characters per point.
  std::string text;
  // A line here has more than 50 characters, so the 50 points take over 2,600, where 20 per point
  // would allow 1,000.
  for (int n = 1; n <= 50; ++n)
    text += "E     1234567.123456     7654321.654321     " + std::to_string(n) + ".000000\n";
  writeFile("geodata", text);
  // Cleared first, so that the empty text checked at the end shows that this read reported no
  // shortfall.
  mc_message[0] = '\0';
  DisplayPoints p;
  ASSERT_EQ(readDisplayPoints(p), DisplayRead::kRead);
  EXPECT_EQ(p.count, 50);
  EXPECT_EQ(p.zg[50], 50.0f);
  EXPECT_STREQ(mc_message, "");  // every point counted was read
}

TEST_F(SurveyDisplay, TheCountStopsAtZAndAtAControlCharacter) {
  // A tab ends the count just as \x01 does, while line ends do not. The space after \x01 is needed
  // in the literal: E is a hexadecimal digit and would otherwise become part of the escape.
  struct Case {
    std::string text;
    int count;
  } cases[] = {
      {"E 1 1 1\nE 2 2 2\nZ\nE 3 3 3\n", 2},
      {"E 1 1 1\n\x01 E 2 2 2\nE 3 3 3\n", 1},
      {"E 1 1 1\tE 2 2 2\n", 1},
      {"no points here\n", 0},
  };
  for (const Case &c : cases) {
    writeFile("geodata", c.text);
    DisplayPoints p;
    ASSERT_EQ(readDisplayPoints(p), DisplayRead::kRead);
    EXPECT_EQ(p.count, c.count) << c.text;
  }
}

TEST_F(SurveyDisplay, FewerPointsThanCountedAreToldInTheStatusLine) {
  // The count pass sees three points. The read pass fails on "x", goes on, and stores the third
  // point in entry 2, so the points held have no gap.
  writeFile("geodata", "E 1 2 3\nE x 5 6\nE 7 8 9\n");
  mc_message[0] = '\0';
  DisplayPoints p;
  ASSERT_EQ(readDisplayPoints(p), DisplayRead::kRead);
  EXPECT_EQ(p.count, 2);  // the point that does not read is passed over
  EXPECT_EQ(p.xg[2], 7.0f);
  EXPECT_STREQ(mc_message, " Read 2 of 3 points of geodata ");
}

TEST_F(SurveyDisplay, BandsDivideTheLevelsHeldIntoFifths) {
  // The lowest level is 2 and the highest 12, so a band is 2 high: band[1] = 2 + 2 = 4 and band[4]
  // = 2 + 4 * 2 = 10. The levels are not in order in the file, so the last point is not the
  // highest.
  writeFile("geodata", "E 0 0 2\nE 0 0 12\nE 0 0 7\n");
  DisplayPoints p;
  ASSERT_EQ(readDisplayPoints(p), DisplayRead::kRead);
  EXPECT_DOUBLE_EQ(p.band[1], 4.0);
  EXPECT_DOUBLE_EQ(p.band[4], 10.0);
  // The highest level stays at its start of -1000, so the range is 4000, a band is 800 and band[1]
  // is -4200.
  writeFile("geodata", "E 0 0 -5000\n");  // below the start of zmax
  ASSERT_EQ(readDisplayPoints(p), DisplayRead::kRead);
  EXPECT_DOUBLE_EQ(p.band[1], -5000.0 + 4000.0 / 5.0);
}

TEST_F(SurveyDisplay, MissingFileAndNoMemoryLeaveThePointsAsTheyWere) {
  DisplayPoints p;
  EXPECT_EQ(readDisplayPoints(p), DisplayRead::kNoFile);
  writeFile("geodata", "E 1 2 3\n");
  // One point needs three arrays of n + 2 = 3 floats of 4 bytes, 36 in all. With 35 the read fails
  // and with 36 it succeeds.
  displayMemoryLimit = 3 * 3 * 4 - 1;
  EXPECT_EQ(readDisplayPoints(p), DisplayRead::kNoMemory);
  EXPECT_EQ(p.count, 0);
  EXPECT_TRUE(p.xg.empty());
  displayMemoryLimit = 3 * 3 * 4;
  EXPECT_EQ(readDisplayPoints(p), DisplayRead::kRead);
}

// The editor on 11 x 6 nodes 10 m by 4 m (sx = sy = 4, offsets 100 and 57.5).
class EditorSurvey : public EditorCase {
 protected:
  void SetUp() override {
    EditorCase::SetUp();
    grid(11, 6, 4);
  }
  void TearDown() override {
    displayMemoryLimit = -1;
    EditorCase::TearDown();
  }
};

// A point is drawn at X = 4 x + 100 and Y = 4 y + 57.5, cut to whole numbers: (10, 10) falls on
// 140, 97. The cut position must lie strictly between 0 and 1000 in X and 0 and 800 in Y. Levels
// run from 0 to 100, so a colour covers 20: 25 is pink, 45 yellow, and 100 still belongs to the
// top band.
TEST_F(EditorSurvey, PointsOutsideTheDrawingWindowAreNotDrawnAndTheRestByBand) {
  writeFile("geodata",
            "E 10 10 0\nE 20 10 25\nE 30 10 45\nE 40 10 65\nE 50 10 85\nE 60 10 100\n"
            "E 225 0 50\n"    // X = 1000
            "E 224.7 0 50\n"  // X = 998
            "E -25 0 50\n"    // X = 0
            "E 0 185.7 50\n"  // Y = 800
            "E 0 -14.3 50\n");  // Y = 0.3 - trunc 0
  platform::FakeHost &w = open();
  w.command(7222);
  EXPECT_EQ(editor().FlagMapRead, 1);
  const std::string paint = w.lastPaint().text();
  // Leaves out what is painted before the survey points, so the comparison covers their markers
  // alone.
  const std::string survey = paint.substr(paint.find("markertype smallcircle"));
  EXPECT_EQ(survey,
            "markertype smallcircle\n"
            "color red\nmarker 140 97\n"
            "color pink\nmarker 180 97\n"
            "color yellow\nmarker 220 97\n"
            "color green\nmarker 260 97\n"
            "color blue\nmarker 300 97\n"
            "color blue\nmarker 340 97\n"
            "color yellow\nmarker 998 57\n");
  // Held: a second command only paints.
  writeFile("geodata", "E 0 0 0\n");
  w.command(7222);
  // The file now holds one point, so 11 shows that it was not read again. The four points outside
  // the window are held as well, though not drawn.
  EXPECT_EQ(editor().survey.count, 11);
  w.closeWindow();
  // Closing drops the points and the flag together, so the flag does not claim points that are
  // gone.
  EXPECT_EQ(editor().FlagMapRead, 0);
  EXPECT_TRUE(editor().survey.xg.empty());
}

TEST_F(EditorSurvey, WithoutPointsTheyAreHeldAndNoneIsDrawn) {
  writeFile("geodata", "survey without points\n");
  platform::FakeHost &w = open();
  w.command(7222);
  // A file without points is a successful read, so the flag is set and no box appears.
  EXPECT_EQ(editor().FlagMapRead, 1);
  EXPECT_EQ(w.lastPaint().text().find("marker "), std::string::npos);
}

TEST_F(EditorSurvey, AMissingFileOrNoMemoryIsABoxAndNothingIsHeld) {
  platform::FakeHost &w = open();
  // No "geodata" exists yet. As the failure leaves the flag at 0, the second command tries to read
  // again and meets the memory limit.
  w.command(7222);
  writeFile("geodata", "E 1 2 3\n");
  displayMemoryLimit = 0;
  w.command(7222);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"Error message: Could not open 'geodata' file",
                                               "Error message: Can not allocate enough memory"}));
  EXPECT_EQ(fake.messageBoxes.shown()[0].owner, &w);
  EXPECT_EQ(fake.messageBoxes.shown()[0].icon, platform::MessageIcon::Error);
  EXPECT_EQ(editor().FlagMapRead, 0);
}

class EditorKoordinaMod : public EditorCase {
 protected:
  void SetUp() override {
    EditorCase::SetUp();
    grid(5, 4, 5);
    // Heights in percent of the depth, from 0 at level 1 to 100 at level 5. The steps are uneven,
    // so levels spread evenly by their index would fail the checks.
    const double dist[] = {0, 0, 10, 30, 60, 100};
    for (int k = 0; k <= 5; ++k) zdistrib[k] = dist[k];
  }
};

TEST_F(EditorKoordinaMod, LinesOutsideTheGridAndItsGhostLinesAreSkipped) {
  FlagRoof = 1;
  // Taken before the command, so that it holds the nodes as they were.
  const NodeCopy before = NodeCopy::take();
  writeFile("koordina.mod",
            "0 3 1.0 2.0 3.0\n"
            "7 1 1.0 2.0 3.0\n"    // xnumber + 2
            "2 6 1.0 2.0 3.0\n"    // ynumber + 2
            "6 5 -1.0 -2.0 0.5\n"  // xnumber + 1, ynumber + 1: the ghost node is kept
            "2 3 11.0 22.0 1.0\n");
  platform::FakeHost &w = open();
  const int repaints = w.repaints();
  w.command(7225);
  EXPECT_EQ(w.repaints(), repaints + 1);
  // With 5 by 4 nodes the accepted lines go up to node (6, 5). Skipped lines do not end the
  // reading, since the last line still reaches node (2, 3).
  EXPECT_EQ(xval[6][5], -1.0);
  EXPECT_EQ(xval[2][3], 11.0);
  EXPECT_EQ(yval[2][3], 22.0);
  expectNodes(before, 0.0, [](int i, int j) { return !(i == 2 && j == 3); });
  EXPECT_EQ(xval[0][3], before.X(0, 3));
}

TEST_F(EditorKoordinaMod, AFreeSurfaceKeepsItsSurfaceAndSpreadsTheLevelsByTheDistribution) {
  FlagRoof = 1;
  // Saved first, because the file gives just a bed level and the surface has to come out
  // unchanged.
  const double surface = zval[3][2][5];
  writeFile("koordina.mod", "3 2 21.0 5.0 100.0\n");
  open().command(7225);
  const double *z = zval[3][2];
  EXPECT_EQ(z[0], 100.0);
  EXPECT_EQ(z[1], 100.0);
  // Level 2 has 10 percent in the distribution, so it lies a tenth of the way from the new bed to
  // the old surface.
  EXPECT_DOUBLE_EQ(z[2], 100.0 + (surface - 100.0) * 0.1);
  EXPECT_DOUBLE_EQ(z[4], 100.0 + (surface - 100.0) * 0.6);
  EXPECT_EQ(z[5], surface);
}

TEST_F(EditorKoordinaMod, AClosedTopSpreadsTheLevelsUpToTheTopOfTheLine) {
  FlagRoof = 0;
  // With a closed top a line has a sixth value, the top level: from 1.0 to 3.0, level 3 at 30
  // percent becomes 1.0 + 2.0 * 0.3 = 1.6.
  writeFile("koordina.mod", "3 2 21.0 5.0 1.0 3.0\n4 2 31.0 5.0 1.0\n");
  const double next = zval[4][2][3];
  open().command(7225);
  const double *z = zval[3][2];
  EXPECT_EQ(z[0], 1.0);
  EXPECT_DOUBLE_EQ(z[3], 1.0 + 2.0 * 0.3);
  EXPECT_DOUBLE_EQ(z[5], 3.0);
  EXPECT_EQ(xval[4][2], 30.0);  // a line of five values does not read whole: the end
  EXPECT_EQ(zval[4][2][3], next);
}

TEST_F(EditorKoordinaMod, AMissingFileIsABox) {
  open().command(7225);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Error message: File koordina.mod could not be opened"});
}

}  // namespace
