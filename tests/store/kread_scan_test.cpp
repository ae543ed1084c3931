// The scan of both passes: key letters, character budgets and what the second
// pass skips.
#include <string>

#include "tests/store/kread_fixture.h"

namespace {

class KreadScan : public KreadTest {};

const std::string kGrid = "G 1 6 5 4 1\n";
const std::string kBadF = "F 12 0\n";                  // refused when it is seen
const std::string kBadB = "B 1 2 7 2 5\n";             // refused when it is seen
const std::string kSample = "N 1 1 1\n";               // sample 1 of B
const std::string kRefusedF = "Error for F 12 in control";
const std::string kRefusedB = "Input error for B in control";

TEST_F(KreadScan, FirstPassBudget) {
  // The first pass reads "G", the line end and the comment itself: the F at
  // character 30000 is seen, one later is not.
  const std::string seen = kGrid + std::string(29997, 'x') + kBadF;
  const std::string unseen = kGrid + std::string(29998, 'x') + kBadF;
  // Characters consumed by values do not count: twenty 2000-digit levels.
  std::string levels = "L 20";
  for (int m = 0; m < 20; ++m) levels += " 0." + std::string(2000, '0') + "1";
  expectReadings({
      {seen, 1, firstPassLog(kRefusedF)},
      {unseen, kReadToEnd, ""},
      {kGrid + levels + "\n" + std::string(29000, 'x') + kBadF, 1, firstPassLog(kRefusedF)},
      {withCrLfLines(seen), 1, firstPassLog(kRefusedF)},
      {withCrLfLines(unseen), kReadToEnd, ""},
  });
}

TEST_F(KreadScan, SecondPassBudget) {
  // The second pass reads every character of "G 1 6 5 4 1\nN 1 1 1\n" itself.
  expectReadings({
      {kGrid + kSample + std::string(9979, 'x') + kBadB, 1, kRefusedB},
      {kGrid + kSample + std::string(9980, 'x') + kBadB, kReadToEnd, ""},
  });
}

TEST_F(KreadScan, SecondPassSkipsAfterTitleRunScriptAndOptions) {
  expectReadings({
      // 30 characters after T, line ends included: a B on the line after a
      // short title is not read, one further on is.
      {kGrid + kSample + "T short\n" + kBadB, kReadToEnd, ""},
      {kGrid + kSample + "T short\r\n" + kBadB, kReadToEnd, ""},
      {kGrid + kSample + "T short\n" + std::string(22, 'x') + kBadB, kReadToEnd, ""},
      {kGrid + kSample + "T short\n" + std::string(23, 'x') + kBadB, 1, kRefusedB},
      // 10 characters after F 2 and F 7; the rest of a longer script is scanned.
      {kGrid + kSample + "F 2 " + kBadB, kReadToEnd, ""},
      {kGrid + kSample + "F 7 " + kBadB, kReadToEnd, ""},
      {kGrid + kSample + "F 2 WWWWWWWWW" + kBadB, 1, kRefusedB},
      {kGrid + kSample + "F 3 0.5 " + kBadB, 1, kRefusedB},
      // Other letters of the first pass are free text in the second.
      {kGrid + kSample + "Q 0 1 " + kBadB, 1, kRefusedB},
  });
}

// A key letter of a data set with a number, not followed by a number, is
// free text: nothing is read for it and the scan goes on after the letter.
TEST_F(KreadScan, KeyLetterWithoutNumber) {
  expectReadings({
      {kGrid + "Fine\nGood\nHigh\nPlain\nWater\nKeep\nF", kReadToEnd, ""},
      {kGrid + "F F 12 0\n", 1, firstPassLog(kRefusedF)},
      {kGrid + "Wx" + kBadF, 1, firstPassLog(kRefusedF)},
      {kGrid + kSample + "Wide " + kBadB + "F", 1, kRefusedB},
  });
}

}  // namespace
