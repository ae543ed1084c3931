// Refusals of the first pass: for each data set the value at the boundary is
// accepted and the one beyond it refused, with the exit code and the log.
#include <string>
#include <vector>

#include "tests/store/kread_fixture.h"

namespace {

const std::string kGrid = "G 1 6 5 4 1\n";  // x 6, y 5, z 4, one size

// Runs on the small grid of the fixture, which has the sizes of kGrid. The range tests go through
// expectReadings because a refusal ends the process, so a reading that may be refused needs a
// child of its own.
class KreadRefusal : public KreadTest {};

// An empty logEnd compares zero characters with zero characters, so an accepted case is judged by
// the exit code alone: kReadToEnd shows that kread returned.
ReadCase accepted(const std::string &body) { return {kGrid + body + "\n", kReadToEnd, ""}; }
// The expected end of the log contains the header too. As the log starts with that header, a
// refusal that follows another logged line would not match; cases that log something first spell
// out their whole text instead.
ReadCase refused(const std::string &body, const std::string &message) {
  return {kGrid + body + "\n", 1, firstPassLog(message)};
}

// Each copy ends in a line end, so another data set can follow the result directly. The tests use
// it to fill a list to its limit and then one beyond, for example with 19 and 20 lines of G 7.
std::string repeat(const std::string &line, int times) {
  std::string s;
  for (int n = 0; n < times; ++n) s += line + "\n";
  return s;
}

// F: the accepted values, then the refused ones, of each data set.
struct FCase {
  int number;
  const char *good;
  const char *bad;
};

TEST_F(KreadRefusal, FDataSetRanges) {
  // A number with two rows is tested at another end of its range or in another field. F 4 accepts
  // 10 as its first value and refuses 10.01. F 53 needs at least 1 in its first and last places
  // but lets the second be 0. F 58 accepts -0.0001 and refuses -0.001 in the same place, so that
  // lower limit lies slightly below 0. F 5 followed by a word in place of a number is not refused.
  const FCase table[] = {
      {4, "10 1 1", "10.01 1 1"},   {4, "0 1 1", "0.5 500"},  {5, "100", "100.5"},
      {5, "word", "-0.1"},          {8, "1", "1.01"},         {9, "0.1", "0.09"},
      {10, "M", "X"},               {11, "1 0.1", "1 0.11"},  {11, "10 0.02", "0.99 0.05"},
      {12, "5", "0"},               {13, "5", "5.1"},         {14, "5e10", "-1"},
      {15, "2", "3"},               {16, "10", "-0.1"},       {17, "1e-10", "1e-11"},
      {18, "0.0001", "0.00009"},    {19, "10", "10.1"},       {20, "1", "0"},
      {21, "-1", "-1.1"},           {22, "0.001 -1", "0.0009 1"}, {22, "1 10", "1 10.5"},
      {23, "1 0", "1 -1"},          {24, "10", "11"},         {25, "1 10 1 1 7", "1 10 1 1 8"},
      {25, "0.001 -1 0.001 0.001 0", "0.5 1 0.5 1.1 3"},      {26, "15", "16"},
      {27, "10", "11"},             {28, "1 0 0 100", "2 0 0 1"}, {28, "0 0 0 0", "1 0 -1 1"},
      {30, "6 6 6 6 6", "0 0 7 0 0"}, {31, "10 10", "10 10.1"}, {32, "1000", "1001"},
      {33, "1e-20 0", "1e-21 1"},   {33, "1 0", "1 -1"},      {34, "0", "-1"},
      {35, "1", "1.1"},             {36, "6", "7"},           {37, "1", "2"},
      {38, "0", "-1"},              {39, "0", "-1"},          {40, "10", "10.5"},
      {41, "10000", "0"},           {42, "-10000", "10000.5"}, {43, "1", "2"},
      {44, "1", "-1"},              {46, "10", "0"},          {47, "0", "-0.1"},
      {48, "10", "11"},             {49, "0", "2"},           {50, "10", "11"},
      {51, "-2", "2.1"},            {52, "1 500 500", "1 500 501"}, {52, "1e-7 0 0", "2 0 0"},
      {53, "1 0 1 1", "0 1 1 1"},   {53, "1 1 1 1", "1 1 1 0"}, {54, "0", "-1"},
      {55, "0", "-1"},              {56, "0 0", "0 -1"},      {57, "0", "-1"},
      {58, "1 1 1 1 0 5 5 5 5 0", "1 1 1 2 0 1 1 1 1 0"},
      {58, "0 0 0 0 0 0 0 -0.0001 -0.0001 0", "0 0 0 0 0 0 0 -0.001 0 0"},
      {59, "1", "0"},               {60, "1 1", "1 2"},
  };
  std::vector<ReadCase> cases;
  // One row makes two control files, so the outcome of the refused value cannot mask that of the
  // accepted one.
  for (const FCase &f : table) {
    const std::string set = "F " + std::to_string(f.number) + " ";
    cases.push_back(accepted(set + f.good));
    cases.push_back(refused(set + f.bad, "Error for F " + std::to_string(f.number) + " in control"));
  }
  cases.push_back(refused("F 45 1", "Data set F 45 in control is not used any more\nInstead, use data set F 58 \n"));
  // Numbers no F data set has, and letters without a number, are free text.
  cases.push_back(accepted("F 29 -5\nF 61 -1\nF 0 9\nFree text\nF"));
  // The accepted F 27 and F 33 log a line.
  cases.push_back({kGrid + "F 27 0\nF 33 1e-15 2\nF 12 0\n", 1,
                   firstPassLog("Using SOU scheme for sediment calculations\n"
                                "Transient inner iterations: 2\nError for F 12 in control")});
  expectReadings(cases);
}

TEST_F(KreadRefusal, GDataSetRanges) {
  // Legal lines for the list data sets, repeated below up to the limit of each list. Several sit
  // at their upper bounds: on the 6 x 5 x 4 grid the box of G 10 runs to 7, 6 and 5, one more than
  // the sizes.
  const std::string io = "G 7 0 1 2 5 2 4 0 0 1.0 0 0 0";
  const std::string g10 = "G 10 2 7 2 6 2 5 1.0";
  const std::string g12 = "G 12 9 1.0";
  const std::string g13 = "G 13 3 2 7 2 6 2 5";
  const std::string g14 = "G 14 6 7 6 5";
  // The zone covers i 1..6 and j 1..5, here without the extra 1 of the G 10 box, and gives one
  // level per cell in z, four in all. The last level must be 100: 99 and 101 are refused.
  const std::string g16 = "G 16 1 6 1 5 10 50 90 100";
  // The second value, 1 to 3, decides which sizes bound the two ranges. With 1 they run to 5 and
  // 4, the sizes in y and z; with 3 they run to 6 and 5, those in x and y, so a second range of 1
  // 6 is refused there.
  const std::string g19 = "G 19 7 1 1 5 1 4 0 0";
  // G 1 refuses 4 4 3, while 4 4 4 0 gets past it and stops later with -4, since with no sizes the
  // fractions sum to 0. The levels of G 3 must not fall and must end at 100 within a small
  // tolerance: 99.999995 passes, 99.99 does not. A full G 8 list ends with -2 where the other
  // lists use 1. After 31 zones, a G 16 line ending in 99 gets the plain message, not the one
  // about too many data sets, so its values are checked before the count.
  expectReadings({
      {"G 1 4 4 3 1\n", 1, firstPassLog("Input error for G 1 in control")},
      {"G 1 6 5 4 11\n", 1, firstPassLog("Input error for G 1 in control")},
      {"G 1 4 4 4 0\n", -4, "Error, N - data sets : Sum of fractions = 0.000000e+00\n"},
      accepted("G 2 2 6 2 5"),
      refused("G 2 2 7 2 5", "Input error for G 2 in control"),
      refused("G 2 3 2 2 5", "Input error for G 2 in control"),
      accepted("G 3 10 50 90 99.999995"),
      refused("G 3 10 50 90 99.99", "Input error for G 3 in control"),
      refused("G 3 10 50 90 100.1", "Input error for G 3 in control"),
      refused("G 3 10 50 40 100", "Input error for G 3 in control"),
      refused("G 3 -1 50 90 100", "Input error for G 3 in control"),
      accepted("G 4 8 7 6 0.5"),
      refused("G 4 9 7 6 0.5", "Input error for G 4 in control"),
      refused("G 4 8 7 7 0.5", "Input error for G 4 in control"),
      refused("G 4 -1 0 0 0.5", "Input error for G 4 in control"),
      accepted("G 5 0 8 0 7 0 6 1"),
      refused("G 5 9 9 0 7 0 6 1", "Input error for G 5 in control\nWrong first indexes"),
      refused("G 5 0 8 0 8 0 6 1", "Input error for G 5 in control\nWrong second indexes"),
      refused("G 5 3 2 0 7 0 6 1", "Input error for G 5 in control\nWrong match beween indexes"),
      accepted("G 6 7 6 5 10 10"),
      accepted("G 6 1 1 1 1e-5 1e-10"),
      refused("G 6 8 6 5 1 1", "Input error for G 6 in control\n"),
      refused("G 6 1 1 1 1 0", "Input error for G 6 in control\n"),
      accepted(repeat(io, 19)),
      refused(repeat(io, 20), "Input error for G 7 in control\nData sets must not exceed 19\n"),
      accepted(repeat("G 8 2 3 2 3 2 3 0.1 0 0", 19)),
      {kGrid + repeat("G 8 2 3 2 3 2 3 0.1 0 0", 20), -2, firstPassLog("Increase array for G 8 and recompile\n")},
      accepted("G 9 6"),
      refused("G 9 7", "Error for G 9 in control"),
      refused("G 9 0", "Error for G 9 in control"),
      accepted(repeat(g10, 19)),
      refused(repeat(g10, 20), "Input error for G 10 in control\nData sets must not exceed 19\n"),
      refused("G 10 1 7 2 6 2 5 1.0", "Input error for G 10 in control"),
      refused("G 10 2 7 2 7 2 5 1.0", "Input error for G 10 in control"),
      accepted(repeat("G 11 2 7 2 6 2 5 1.0 1.5", 19)),
      refused(repeat("G 11 2 7 2 6 2 5 1.0 1.5", 20),
              "Input error for G 11 in control\nNumber of data sets must not exceed 19\n"),
      refused("G 11 2 7 2 6 2 6 1.0 1.5", "Input error for G 11 in control"),
      accepted(repeat(g12, 19)),
      refused(repeat(g12, 20), "Input error for G 12 in control\nData sets must not exceed 19\n"),
      refused("G 12 10 0.5", "Input error for G 12, first parameter, in control"),
      refused("G 12 1 1.5", "Input error for G 12, concentration, in control"),
      accepted(repeat(g13, 49)),
      refused(repeat(g13, 50), "Input error for G 13 in control\nNumber of data sets must not exceed 49\n"),
      refused("G 13 4 2 7 2 6 2 5", "Input error for G 13 in control"),
      refused("G 13 0 2 7 2 6 1 5", "Input error for G 13 in control"),
      accepted(repeat(g14, 29)),
      refused(repeat(g14, 30), "Input error for G 14 in control\nNumber of data sets must not exceed 29\n"),
      refused("G 14 7 2 2 2", "Input error for G 14 in control"),
      refused("G 14 1 2 2 6", "Input error for G 14 in control"),
      accepted(repeat(g16, 31)),
      refused(repeat(g16, 32), "Input error for G 16 in control: too many G 16 data sets"),
      refused(repeat(g16, 31) + "G 16 1 6 1 5 10 50 90 99", "Input error for G 16 in control"),
      refused("G 16 0 6 1 5 10 50 90 100", "Input error for G 16 in control"),
      refused("G 16 1 6 3 2 10 50 90 100", "Input error for G 16 in control"),
      refused("G 16 1 6 1 5 10 50 90 101", "Input error for G 16 in control"),
      accepted(repeat(g19, 49)),
      refused(repeat(g19, 50), "Input error for G 19 in control\nNumber of data sets must not exceed 49\n"),
      refused("G 19 8 1 1 5 1 4 0 0", "Input error for G 19 in control"),
      refused("G 19 5 2 1 7 1 4 0 0", "Input error for G 19 in control"),
      accepted("G 19 5 3 1 6 1 5 0 0"),
      refused("G 19 5 3 1 6 1 6 0 0", "Input error for G 19 in control"),
      refused("G 19 5 4 1 1 1 1 0 0", "Input error for G 19 in control"),
      accepted("G 20 1 2 3\nG 0\nGood text\nG"),
  });
}

// A real read as "nan" fails every test of its data set, one-sided ones too.
TEST_F(KreadRefusal, NotANumberIsRefused) {
  // A comparison with NaN is false, so a check that refuses when value < limit would let it
  // through. Valid numbers surround the NaN, as in 0.5 nan 0, to make it the reason for the
  // refusal. The loop uses bad alone, which is why good is empty.
  const FCase table[] = {
      {12, "", "nan"},      {17, "", "nan"},         {23, "", "0.5 nan"},  {33, "", "nan 1"},
      {34, "", "nan"},      {38, "", "nan"},         {39, "", "nan"},      {41, "", "nan"},
      {47, "", "nan"},      {51, "", "nan"},         {52, "", "0.5 nan 0"}, {54, "", "nan"},
      {55, "", "nan"},      {56, "", "0 nan"},       {57, "", "nan"},
      {58, "", "0 0 0 0 nan 0 0 0 0 0"},             {58, "", "0 0 0 0 0 0 0 0 0 nan"},
  };
  std::vector<ReadCase> cases;
  for (const FCase &f : table)
    cases.push_back(refused("F " + std::to_string(f.number) + " " + f.bad,
                            "Error for F " + std::to_string(f.number) + " in control"));
  expectReadings(cases);
}

// G 15 clamps instead of refusing; a scale that is not a number is not taken.
TEST_F(KreadRefusal, MouseScaleIsClamped) {
  // Of the four scales, 0.1 is raised to 0.5, 9 is lowered to 5, 2 is kept, and nan leaves the
  // default of 1. The first pair is written out because the bare braces after it take its type.
  for (auto [text, stored] : {std::pair{"0.1", 0.5}, {"9", 5.0}, {"2", 2.0}, {"nan", 1.0}}) {
    writeFile("control", kGrid + "G 15 " + text + "\n");
    // Starts the next reading from a fresh store with the sizes of kGrid. The reading runs in this
    // process, as a MouseScale set in a child process would be lost.
    resetStore(6, 5, 4, 1);
    kread();
    EXPECT_EQ(MouseScale, stored) << text;
  }
}

TEST_F(KreadRefusal, OtherFirstPassDataSets) {
  // Twenty points are the most a legend takes. Each has a rising limit, then 16, the highest
  // second value accepted (17 is refused), and 0, the lowest third value (-1 is refused).
  std::string legend20 = "H 3 20";
  for (int m = 0; m < 20; ++m) legend20 += " " + std::to_string(m) + " 16 0";
  std::string levels20 = "L 20";
  for (int m = 0; m < 20; ++m) levels20 += " 0.5";
  // Every sample 0..SampleNo must sum to 1.
  std::string samples = "N 19 19 19\n";
  // The first line raises SampleNo to 19, so samples 1 to 18 need fractions too; the fixture
  // leaves them at 0, which would end the reading. The 19 stored for size 19 does not disturb the
  // sum of sample 19, since kGrid has one size in use.
  for (int n = 1; n <= 19; ++n) samples += "N " + std::to_string(n) + " 1 1\n";
  // Some limits depend on other fields. In W 4 the first value picks the direction and with it the
  // size that bounds the node: 2 1 5 is accepted because y is 5, and 2 1 6 is refused. Walls in
  // the messages count from 1, so B-MWall(2) means the second line. W 2 needs cross-sections
  // within 1..6 that do not fall; a repeat such as 5 5 passes. The case with K 2 1 0 sets
  // closedTop because koordina must then give a roof level as a sixth field per node.
  expectReadings({
      accepted(legend20),
      refused("H 3 21", "Input error for H 3 in control\nData points must not exceed 20\n"),
      refused("H 3 1 0.5 17 0", "Input error for H 3 in control\n"),
      refused("H 3 2 0.5 1 0 0.6 2 -1", "Input error for H 3 in control\n"),
      accepted("H 15 3 x\nH 20 1\nH"),
      accepted(levels20),
      refused("L 21", "Input error for L in control\n"),
      refused("L 0", "Input error for L in control\n"),
      // A capital word is read as the data set of its first letter.
      refused("Look", "Input error for L in control\n"),
      accepted("F 50 3\nQ 0 3 BOD\nQ 1002 0 2 0.5\nQ 50 1\nQ 2003 1 0 2 0.1\nQ 4 2 0 1 0.1 0.2"),
      refused("Q 10001 0 0.5", "Input error for Q in control\n"),
      refused("Q 1 101 0.5", "Input error for Q in control\n"),
      refused("Q -1 0", "Input error for Q in control\n"),
      refused("F 50 2\nQ 4 0 0 1 0.5", "Input error for Q 4 0 in control\n"),
      refused("F 50 2\nQ 1 0 x", "Input error for Q 1 0 in control\n"),
      accepted("P 3 7 6 5 0\nP 1 5\nP 5 x\nP 4 u\nP 7 h"),
      refused("P 3 7 6 5 2", "Input error for P 3 in control"),
      refused("P 3 8 6 5 1", "Input error for P 3 in control"),
      refused("P 3 0 6 5 1", "Input error for P 3 in control"),
      accepted("W 1 180 1e15 10000"),
      accepted("W 1 1 1e-10 -5"),
      refused("W 1 181 1 1", "Input error for W 1 in control"),
      refused("W 1 50 1e-11 1", "Input error for W 1 in control"),
      refused("W 1 50 1 10000.5", "Input error for W 1 in control"),
      accepted("W 2 4 1 5 5 6"),
      refused("W 2 3 1 5 4", "Input error for W 2 in control"),
      refused("W 2 1 7", "Input error for W 2 in control"),
      refused("W 2 1 0", "Input error for W 2 in control"),
      accepted("W 4 2 1 5 1 6 1 4"),
      refused("W 4 2 1 0 1 6 1 4", "Input error for W 4 in control\nA-MWall(1).node = 0\n"),
      refused("W 4 2 1 6 1 6 1 4", "Input error for W 4 in control\nA-MWall(1).node = 6\n"),
      refused("W 4 0 1 5 1 6 1 4", "Input error for W 4 in control\nMWall(1).dir = 0\n"),
      refused("W 4 3 -2 4 1 6 1 5", "Input error for W 4 in control\nMWall(1).posneg = -2\n"),
      refused("W 4 3 1 4 0 6 1 5", "Input error for W 4 in control\nA-MWall(1)\n"),
      refused("W 4 3 1 4 3 2 1 5", "Input error for W 4 in control\nA-MWall(1)\n"),
      refused("W 4 1 1 4 1 5 1 4\nW 4 3 1 4 1 6 1 6", "Input error for W 4 in control\nB-MWall(2)\n"),
      accepted(repeat("W 4 3 0 4 1 6 1 5", 29)),
      refused(repeat("W 4 3 0 4 1 6 1 5", 30), "Input error for W 4 in control\nMWallNo = 30, too large\n"),
      accepted("W 6 6 5\nW 6 0 0"),
      refused("W 6 7 5", "Input error for W 6 in control, record 1\n"),
      refused("W 6 1 1\nW 6 1 -1", "Input error for W 6 in control, record 2\n"),
      accepted(repeat("W 6 1 1", 199)),
      refused(repeat("W 6 1 1", 200), "Error, too many W 6 data sets\n"),
      accepted("W 7 3 6 5 1.0 0.5"),
      refused("W 7 4 6 5 1.0 0.5", "Input error for W 7 in control, record 1\n"),
      refused("W 7 0 6 6 1.0 0.5", "Input error for W 7 in control, record 1\n"),
      accepted(repeat("W 7 0 1 1 1 1", 199)),
      refused(repeat("W 7 0 1 1 1 1", 200), "Error, too many W 7 data sets\n"),
      accepted("W 8 1\nW 0 9\nW"),
      accepted("S 2 0.001 0.1\nS 0 0 1e6"),
      refused("S 3 0.001 0.1", "Input error for S in control"),
      refused("S -1 0.001 0.1", "Input error for S in control"),
      refused("S 1 -0.001 0.1", "Input error for S in control"),
      refused("S 1 0.001 1.5e6", "Input error for S in control"),
      accepted("I 1 0.5\nI 0 0.1"),
      refused("I 2 0.5", "Input error for I in control"),
      accepted(samples),
      refused("N 20 1 0.5", "Input error for N in control"),
      refused("N 1 20 0.5", "Input error for N in control"),
      refused("N 1 1 19.5", "Input error for N in control"),
      refused("N 1 1 -0.5", "Input error for N in control"),
      {kGrid + "K 1 10 20\nK 2 1 0\nK 8 Y\nK 9 N\nK 10 N\nK 11 5\nK\n", kReadToEnd, "", true},
      refused("K 2 2 0", "Input error for K 2 in control"),
      refused("K 2 0 -1", "Input error for K 2 in control"),
      accepted("K 3 5 5 5 5 0 0"),
      refused("K 3 0.8 5.1", "Input error for K 3 in control"),
      accepted("K 4 20 0 20 0 20 0"),
      refused("K 4 1 21", "Input error for K 4 in control"),
      refused("K 4 -1", "Input error for K 4 in control"),
      accepted("K 5 1 0 1 0 1 0\nK 6 1 1 1 1 1 1\nK 7 0 0 0 0 0 1"),
      refused("K 5 2", "Input error for K 5 in control"),
      refused("K 6 0 0 -1", "Input error for K 6 in control"),
      refused("K 7 0 0 0 0 0 2", "Input error for K 7 in control"),
  });
}

// The mended refusals: data sets whose values would index outside a table
// or an array.
TEST_F(KreadRefusal, ValuesBeyondTablesAndArrays) {
  const std::string g16 = "G 16 1 6 1 5 10 50 90 100\n";
  std::string levels39 = "G 3", zone39 = "G 16 1 6 1 5";
  // The values rise by 1 from 1 to 38 and then jump to 100, since levels must not fall and must
  // end at 100. That makes 39 values, as many as a zone's dist can take; with 40 cells in z the
  // same zone is refused.
  for (int k = 1; k <= 39; ++k) {
    levels39 += " " + std::to_string(k == 39 ? 100 : k);
    zone39 += " " + std::to_string(k == 39 ? 100 : k);
  }
  std::string levels99 = "G 3";
  // The same pattern with 99 levels, which reaches the last index of zdistrib. G 3 accepts them
  // and the reading stops at a later size check with -2, whereas with 100 cells in z G 3 itself
  // refuses.
  for (int k = 1; k <= 99; ++k) levels99 += " " + std::to_string(k == 99 ? 100 : k);
  // Exactly as many terms as the list holds. The trailing line end lets a case put a 201st term
  // right behind them.
  const std::string terms = repeat("Q 1 0 0.5", 200);
  // A component name of 39 characters fits and one of 40 does not. The round brackets matter:
  // braces would build a string of two characters.
  const std::string name39(39, 'n'), name40(40, 'n');
  // F 50 comes before the sets that name a component, as the index is checked against the
  // components in use: with 3 of them, partner 2 passes and 3 is refused. Without F 50 even
  // component 0 is refused. In W 3 the last number is the start column, and with y = 5 the joined
  // columns are start..start + 3, which must lie in 2..6. A start of 3 gives 3..6 and passes, 4
  // gives 4..7 and fails, and 1 begins too low. The sign does not count for this check, so -3
  // passes and -4 fails.
  expectReadings({
      // The 32nd zone is refused before it is stored.
      refused(repeat(g16, 32), "Input error for G 16 in control: too many G 16 data sets"),
      // Levels beyond zdistrib (1..99) and a zone's dist (1..39).
      {"G 1 6 5 99 1\n" + levels99 + "\n", -2, "Error - increase zdistrib array\n"},
      {"G 1 6 5 100 1\nG 3 0\n", 1, firstPassLog("Input error for G 3 in control")},
      {"G 1 6 5 39 1\n" + zone39 + "\n", kReadToEnd, ""},
      {"G 1 6 5 40 1\n" + zone39 + "\n", 1, firstPassLog("Input error for G 16 in control")},
      // The point source lies within conc (cells 0..size + 2).
      accepted("G 4 8 7 6 1\nG 5 8 8 7 7 6 6 1"),
      refused("G 4 8 8 6 1", "Input error for G 4 in control"),
      refused("G 5 0 9 0 7 0 6 1", "Input error for G 5 in control\nWrong second indexes"),
      // Legend number and count below 0.
      refused("H -1 2", "Input error for H -1 in control\n"),
      refused("H 3 -1", "Input error for H 3 in control\n"),
      // Component names: 40 of 39 characters.
      accepted("Q 0 39 " + name39),
      refused("Q 0 40 x", "Input error for Q 0 40 in control\n"),
      refused("Q 0 3 " + name40, "Input error for Q 0 3 in control\n"),
      refused("Q 0 3", "Input error for Q 0 3 in control\n"),
      // 200 terms fit.
      accepted(terms),
      refused(terms + "Q 2001 0 0.5", "Input error for Q 2001 0 in control\nNumber of data sets must not exceed 200\n"),
      // Partner components index the components in use, 0..NoComponents-1.
      accepted("F 50 3\nQ 1002 0 2 0.5\nQ 3 1 0 2 0.5"),
      refused("F 50 3\nQ 1002 0 3 0.5", "Input error for Q 1002 0 in control\n"),
      refused("F 50 3\nQ 3 0 1 3 0.5", "Input error for Q 3 0 in control\n"),
      refused("Q 2 0 0 0.5", "Input error for Q 2 0 in control\n"),
      refused("F 50 3\nQ 2 0 -1 0.5", "Input error for Q 2 0 in control\n"),
      // Held components: a negative one switches the record off.
      accepted("F 50 2\nG 17 1 7 1 6 1 5 1 0.5\nG 17 1 7 1 6 1 5 -1 0.5\nG 18 1 7 1 6 1 5 0 0.5 10"),
      refused("F 50 2\nG 17 1 7 1 6 1 5 2 0.5", "Input error for G 17 in control"),
      refused("G 17 1 7 1 6 1 5 0 0.5", "Input error for G 17 in control"),
      refused("F 50 2\nG 18 1 7 1 6 1 5 2 0.5 10", "Input error for G 18 in control"),
      refused("F 50 1\nG 17 0 7 1 6 1 5 0 0.5", "Input error for G 17 in control"),
      // Held boxes lie within the cells 1..size + 1 of comp.
      refused("F 50 1\nG 17 1 8 1 6 1 5 0 0.5", "Input error for G 17 in control"),
      refused("F 50 1\nG 17 1 7 1 7 1 5 0 0.5", "Input error for G 17 in control"),
      refused("F 50 1\nG 18 1 7 1 6 0 5 0 0.5 10", "Input error for G 18 in control"),
      refused("F 50 1\nG 18 1 7 1 6 1 6 0 0.5 10", "Input error for G 18 in control"),
      accepted("F 50 1\n" + repeat("G 18 1 7 1 6 1 5 0 0.5 10", 19)),
      refused("F 50 1\n" + repeat("G 18 1 7 1 6 1 5 0 0.5 10", 20),
              "Input error for G 18 in control\nNumber of data sets must not exceed 19\n"),
      // Sizes, once given, stay: a second G 1 with other sizes would leave the
      // data sets checked against the first ones (here a joint at 10) outside the arrays.
      accepted("W 3 1 6 2\nG 1 6 5 4 1"),
      {"G 1 12 5 4 1\nW 3 1 10 2\nG 1 6 5 4 1\n", 1, firstPassLog("Input error for G 1 in control")},
      // The W 2 list holds 299 cross-sections.
      accepted("W 2 299" + repeat(" 1", 299)),
      refused("W 2 300" + repeat(" 1", 300), "Input error for W 2 in control"),
      // Joined columns |MBStart|..|MBStart| + ynumber - 2 lie in 2..xnumber.
      accepted("W 3 2 3 3 5 -3"),
      accepted("W 3 1 6 2"),
      refused("W 3 1 3 4", "Input error for W 3 in control"),
      refused("W 3 1 3 -4", "Input error for W 3 in control"),
      refused("W 3 1 3 1", "Input error for W 3 in control"),
      refused("W 3 1 3 -6", "Input error for W 3 in control"),
      refused("W 3 1 7 2", "Input error for W 3 in control"),
      refused("W 3 0", "Input error for W 3 in control"),
      refused("W 3 10", "Input error for W 3 in control"),
  });
}

}  // namespace
