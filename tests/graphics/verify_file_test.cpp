// Reading the measured profiles of "verify": marks, headers and points, the
// limits of 60 profiles, 11 points and 10,000 skipped characters, the means
// of row 0, and a failed reading that leaves the tables as they were.
#include "graphics/verify_file.h"

#include <gtest/gtest.h>

#include <string>

#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

class VerifyFile : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    clearTables();
  }
  void TearDown() override {
    clearTables();
    InTempDir::TearDown();
  }
  static void clearTables() {
    for (auto &xy : VerifyXY) xy[0] = xy[1] = 0.0;
    for (auto &profile : VerifyValues)
      for (VerifyPoint &v : profile) v = {};
    for (int &n : NoVerifyValues) n = 0;
    NoVerifyProfiles = 0;
  }
  // A profile at (x, y) with n points at levels 1, 2, ... of value2 = level,
  // value3 = -level.
  static std::string profile(double x, double y, int n) {
    std::string text = "P " + std::to_string(x) + " " + std::to_string(y) + " " +
                       std::to_string(n) + "\n";
    for (int m = 1; m <= n; ++m)
      text += std::to_string(m) + " " + std::to_string(m) + " " + std::to_string(-m) + "\n";
    return text;
  }
  // An earlier reading: two profiles of two points.
  static void earlierReading() {
    writeFile("verify", profile(10, 20, 2) + profile(30, 40, 2));
    ASSERT_EQ(ReadVerify(), 0);
    ASSERT_EQ(NoVerifyProfiles, 2);
  }
  static void expectEarlierReading() {
    EXPECT_EQ(NoVerifyProfiles, 2);
    EXPECT_EQ(VerifyXY[0][0], 10.0);
    EXPECT_EQ(VerifyXY[1][1], 40.0);
    EXPECT_EQ(NoVerifyValues[0], 2);
    EXPECT_EQ(NoVerifyValues[1], 2);
    EXPECT_EQ(NoVerifyValues[2], 0);
    EXPECT_EQ(VerifyValues[1][2].value2, 2.0);
    EXPECT_EQ(VerifyValues[1][0].value2, 1.5);
    EXPECT_EQ(VerifyValues[2][1].level, 0.0);
  }
};

TEST_F(VerifyFile, AThreePointProfileGivesItsPointsInOrderAndTheirMeansInRowZero) {
  writeFile("verify",
            "Measured velocities, section A\n"
            "P 105.5 -3.25 3\n"
            "0.2 0.80 0.10\n"
            "0.6 1.00 -0.05\n"
            "1.0 1.20 0.25\n");
  ASSERT_EQ(ReadVerify(), 0);
  EXPECT_EQ(NoVerifyProfiles, 1);
  EXPECT_EQ(VerifyXY[0][0], 105.5);
  EXPECT_EQ(VerifyXY[0][1], -3.25);
  EXPECT_EQ(NoVerifyValues[0], 3);
  EXPECT_EQ(VerifyValues[0][1].level, 0.2);
  EXPECT_EQ(VerifyValues[0][2].value3, -0.05);
  EXPECT_EQ(VerifyValues[0][3].value2, 1.2);
  EXPECT_DOUBLE_EQ(VerifyValues[0][0].value2, 1.0);
  EXPECT_DOUBLE_EQ(VerifyValues[0][0].value3, 0.1);
  EXPECT_EQ(VerifyValues[0][0].level, 0.0);  // not set
}

TEST_F(VerifyFile, SixtyOneProfilesAreReadAsSixty) {
  std::string text;
  for (int p = 0; p < 61; ++p) text += profile(p, 2 * p, 1);
  writeFile("verify", text);
  EXPECT_EQ(ReadVerify(), 0);
  EXPECT_EQ(NoVerifyProfiles, 60);
  EXPECT_EQ(VerifyXY[59][0], 59.0);
  EXPECT_EQ(VerifyXY[59][1], 118.0);
  EXPECT_EQ(NoVerifyValues[59], 1);
}

TEST_F(VerifyFile, AFailedReadingLeavesTheEarlierTables) {
  const std::string cases[] = {
      profile(1, 1, 3) + profile(2, 2, 12),       // 12 points
      profile(1, 1, 3) + "P 5 6\n",               // a header of two values
      profile(1, 1, 3) + "P 5 6 2\n1 2 3\n4 5\n",  // a point of two values
      profile(1, 1, 3) + "P 5 6 -1\n",            // a negative count
      "Profile at the bridge\n" + profile(1, 1, 1),  // a capital P in the free text
  };
  for (const std::string &text : cases) {
    earlierReading();
    writeFile("verify", text);
    EXPECT_EQ(ReadVerify(), 1) << text;
    expectEarlierReading();
  }
  earlierReading();
  std::remove("verify");
  EXPECT_EQ(ReadVerify(), 1);
  expectEarlierReading();
}

TEST_F(VerifyFile, ACapitalPInTheFreeTextStartsAProfile) {
  // "P 7 8 0" within the text reads as a header of no points.
  writeFile("verify", "gauge P 7 8 0 then\n" + profile(50, 60, 2));
  ASSERT_EQ(ReadVerify(), 0);
  ASSERT_EQ(NoVerifyProfiles, 2);
  EXPECT_EQ(VerifyXY[0][0], 7.0);
  EXPECT_EQ(NoVerifyValues[0], 0);
  EXPECT_EQ(VerifyValues[0][0].value2, 0.0);  // no points, means 0
  EXPECT_EQ(VerifyValues[0][0].value3, 0.0);
  EXPECT_EQ(VerifyXY[1][0], 50.0);
  EXPECT_EQ(NoVerifyValues[1], 2);
}

TEST_F(VerifyFile, CarriageReturnsAreWhiteSpace) {
  writeFile("verify", "P 1 2 2\r\n0.5 1 2\r\n1.5 3 4\r\nP 3 4 1\r\n2 5 6\r\n");
  ASSERT_EQ(ReadVerify(), 0);
  EXPECT_EQ(NoVerifyProfiles, 2);
  EXPECT_EQ(VerifyValues[0][2].value3, 4.0);
  EXPECT_EQ(VerifyValues[0][0].value2, 2.0);
  EXPECT_EQ(VerifyXY[1][1], 4.0);
  EXPECT_EQ(VerifyValues[1][1].value3, 6.0);
}

TEST_F(VerifyFile, TheSearchForMarksEndsAfterTenThousandSkippedCharacters) {
  // The marks and the text count, the values and the line ends after them
  // do not: the second mark is the 10,000th character after 9,998 of text.
  for (const auto &[text, profiles] : {std::pair{std::string(9998, 'x'), 2},
                                       std::pair{std::string(9999, 'x'), 1}}) {
    std::string points;
    for (int m = 1; m <= 11; ++m) points += "1 2 3\n";
    writeFile("verify", "P 1 1 11\n" + points + text + "P 2 2 0\n");
    EXPECT_EQ(ReadVerify(), 0);
    EXPECT_EQ(NoVerifyProfiles, profiles) << text.size();
  }
}

}  // namespace
