// After the first pass: the checks of the openings, the allocation, the bed
// samples, and the data sets B and W 5 of the second pass.
#include <filesystem>
#include <string>
#include <vector>

#include "store/kread_checks.h"
#include "tests/store/kread_fixture.h"

namespace {

const std::string kGrid = "G 1 6 5 4 1\n";  // x 6, y 5, z 4, one size

class KreadChecks : public KreadTest {};

// The checkIO blocks of the log: between the end of the first pass and the
// allocation.
std::string openingBlocks(const std::string &log) {
  const std::string from = "TurbulenceModel = 0\n", to = " In initial - arrays";
  const size_t a = log.find(from), b = log.find(to);
  // A log without both marks gives a text that no table entry expects. An empty string here would
  // pass for accepted records.
  if (a == std::string::npos || b == std::string::npos || b < a) return "<missing>";
  return log.substr(a + from.size(), b - a - from.size());
}

// The fields of G 7 used here are, in order, type, side, a1, a2, b1, b2, paralell and update, as
// the expected messages show.
struct OpeningCase {
  std::string records;  // G 7 data sets, and W 3 where joints are needed
  std::string blocks;   // "" when the records are accepted
};

TEST_F(KreadChecks, OpeningFaultBlocks) {
  const std::string w1 = "Error in G 7: for wall no: 1\n";
  // The side decides which sizes limit a2 and b2. On the grid of 6 by 5 by 4, sides 1 and -1 allow
  // up to 5 and 4, sides 2 and -2 up to 6 and 4, and sides 3 and -3 up to 6 and 5. One fault does
  // not end the checks: type 2 with update 3 gives two blocks, in that order. With one joint, side
  // 11 passes because 11 - 1 = 10, and side 12 fails.
  const OpeningCase table[] = {
      {"G 7 0 1 2 5 2 4 0 0 1 0 0 0\nG 7 1 -3 2 6 2 5 1 1 1 0 0 0", ""},
      {"G 7 2 1 2 5 2 4 0 3 1 0 0 0",
       w1 + "type have to be 0 for inflow or 1 for outflow\n" + w1 + "update must be 0 or 1\nupdate: 3\n"},
      {"G 7 0 0 2 5 2 4 0 0 1 0 0 0", w1 + "side have to range from -3 to +3, but not zero\nside: 0\n"},
      {"G 7 0 -4 2 5 2 4 0 0 1 0 0 0", w1 + "side have to range from -3 to +3, but not zero\nside: -4\n"},
      {"G 7 0 5 2 5 2 4 0 0 1 0 0 0",
       w1 + "side have to range from -3 to +3, when Multi-Block is not used\nside: 5\n" + w1 +
           "side can never range from 4 to 10\nside: 5\n"},
      {"W 3 1 3 3\nG 7 0 11 2 5 2 4 0 0 1 0 0 0", ""},
      {"W 3 1 3 3\nG 7 0 12 2 5 2 4 0 0 1 0 0 0",
       w1 + "side minus number of Multi-Blocks can not exceed 10\nside: 12 MBNo: 1\n"},
      {"G 7 0 1 1 5 2 4 0 0 1 0 0 0", w1 + "a1 and b1 have to b greater than 1\na1, b1: 1, 2\n"},
      {"G 7 0 1 4 3 2 4 0 0 1 0 0 0", w1 + "a2 have to be greater than a1\n"},
      {"G 7 0 1 2 5 3 2 0 0 1 0 0 0", w1 + "b2 have to be greater than b1\n"},
      {"G 7 0 3 2 6 2 5 0 0 1 0 0 0", ""},
      {"G 7 0 3 2 7 2 5 0 0 1 0 0 0", w1 + "a2(7) larger than xnumber(6)\na2, b2: 7, 5\n"},
      {"G 7 0 -3 2 6 2 6 0 0 1 0 0 0", w1 + "b2(6) larger than ynumber(5)\na2, b2: 6, 6\n"},
      {"G 7 0 2 2 7 2 4 0 0 1 0 0 0", w1 + "a2(7) larger than xnumber(6)\na2, b2: 7, 4\n"},
      {"G 7 0 -2 2 6 2 5 0 0 1 0 0 0", w1 + "b2 (5) larger than znumber (4) \na2, b2: 6, 5\n"},
      {"G 7 0 -1 2 6 2 4 0 0 1 0 0 0", w1 + "a2(6) larger than ynumber(5)\na2, b2: 6, 4\n"},
      {"G 7 0 1 2 5 2 5 0 0 1 0 0 0", w1 + "b2(5) larger than znumber(4)\na2, b2: 5, 5\n"},
      // A joint face is tested like side 1.
      {"W 3 1 3 3\nG 7 0 11 2 6 2 4 0 0 1 0 0 0", w1 + "a2(6) larger than ynumber(5)\na2, b2: 6, 4\n"},
      {"G 7 0 1 2 5 2 4 3 0 1 0 0 0", w1 + "paralell must be 0,1 or 2\nparalell: 3\n"},
      {"G 7 0 1 2 5 2 4 2 0 1 0.6 0.8 0", ""},
      {"G 7 0 1 2 5 2 4 2 0 1 0.6 0.8 0.05", ""},
      {"G 7 0 1 2 5 2 4 2 0 1 1 1 0",
       w1 + "Incorrect components for paralell equal 2\nIncorrect Unit = 2.000000e+00\n"},
      {"G 7 0 1 2 5 2 4 2 0 1 1.5 0 0",
       w1 + "Incorrect components for paralell equal 2\nIncorrect Unit = 0.000000e+00\n"},
      {"G 7 0 1 2 5 2 4 0 0 1 0 0 0\nG 7 1 -1 2 5 2 4 0 2 1 0 0 0",
       "Error in G 7: for wall no: 2\nupdate must be 0 or 1\nupdate: 2\n"},
  };
  for (const OpeningCase &c : table) {
    SCOPED_TRACE(c.records);
    writeFile("control", kGrid + c.records + "\n");
    const bool faulty = !c.blocks.empty();
    // kread() runs in a child process. The explicit exit turns a normal return into kReadToEnd,
    // which keeps it apart from the -1 of a refused table.
    EXPECT_EXIT(
        {
          kread();
          std::exit(kReadToEnd);
        },
        exitsWith(faulty ? -1 : kReadToEnd), "");
    // The child has written its log to the shared directory, so the parent can read it after the
    // exit.
    const std::string log = readFile("boogie");
    EXPECT_EQ(openingBlocks(log), c.blocks);
    // The faulty table ends the reading after the allocation.
    const std::string end = "Have allocated";
    const std::string error = "Input error for G 7 in control\nError = -10\n";
    EXPECT_EQ(log.find(end) != std::string::npos, true);
    // Compared in both directions: a faulty table must end the log with the error, and an accepted
    // one must not. The -10 is the mark that checkIO() leaves in IONo.
    EXPECT_EQ(lastChars(log, error.size()) == error, faulty);
  }
}

TEST_F(KreadChecks, CheckIoMarksTheTable) {
  // An empty log to start with, so that whatever it holds later comes from checkIO().
  writeFile("boogie", "");
  resetStore(6, 5, 4, 1);
  MBNo = 0;
  // The records count from 1, and IONo is the number of the last one.
  IONo = 2;
  IO[1] = {0, 1, 2, 5, 2, 4, 0, 0, 1.0, 0, 0, 0};
  IO[2] = {1, -1, 2, 5, 2, 4, 0, 1, 1.0, 0, 0, 0};
  checkIO();
  EXPECT_EQ(IONo, 2);
  EXPECT_EQ(readFile("boogie"), "");
  IO[2].type = 7;
  checkIO();
  // The mark replaces the number of openings, so after a fault the count is lost to later code.
  // Accepted records leave it at 2.
  EXPECT_EQ(IONo, -10);
  EXPECT_EQ(readFile("boogie"),
            "Error in G 7: for wall no: 2\ntype have to be 0 for inflow or 1 for outflow\n");
}

TEST_F(KreadChecks, SamplesAllocationAndSecondPass) {
  const std::string samples = "N 1 1 1\n";
  // Each entry holds the control records, the exit code and the expected log text. The sums are
  // tested against 1e-4: 1.00009 is off by 0.00009 and passes, 0.99989 is off by 0.00011 and
  // fails. Sample 0 needs no N record when there is a grain size, but with none its sum is 0. A B
  // record for sample 0 passes with indexes outside the grid, and one that lacks a field is no
  // error. W 5 gives a count and then pairs of section and number, so "2 3 50" lacks its second
  // pair.
  expectReadings({
      // Bed samples: every sample 0..SampleNo sums to 1 within 1e-4.
      {"G 1 6 5 4 2\n", kReadToEnd, ""},
      {"G 1 6 5 4 2\nN 1 1 0.5\nN 1 2 0.4\n", -4, "Error, N - data sets : Sum of fractions = 9.000000e-01\n"},
      {kGrid + "N 0 1 1.5\n", -4, "Error, N - data sets : Sum of fractions = 1.500000e+00\n"},
      {kGrid + "N 0 1 1.00009\n", kReadToEnd, ""},
      {kGrid + "N 0 1 0.99989\n", -4, "Error, N - data sets : Sum of fractions = 9.998900e-01\n"},
      {"G 1 6 5 4 0\n", -4, "Error, N - data sets : Sum of fractions = 0.000000e+00\n"},
      // B: sample 0..19 over inner columns 2..xnumber, 2..ynumber.
      {kGrid + samples + "B 1 2 6 2 5\nB 0 -9 99 9 -9\nB 1 2 6 2\n", kReadToEnd, ""},
      {kGrid + "B 20 2 6 2 5\n", 1, "Input error for B in control"},
      {kGrid + "B -1 2 6 2 5\n", 1, "Input error for B in control"},
      {kGrid + samples + "B 1 2 7 2 5\n", 1, "Input error for B in control"},
      {kGrid + samples + "B 1 1 6 2 5\n", 1, "Input error for B in control"},
      {kGrid + samples + "B 1 2 6 1 5\n", 1, "Input error for B in control"},
      {kGrid + samples + "B 1 2 6 2 6\n", 1, "Input error for B in control"},
      {kGrid + samples + "B 1 4 3 2 5\n", 1, "Input error for B in control"},
      {kGrid + samples + "B 1 2 6 4 3\n", 1, "Input error for B in control"},
      // W 5: cross-sections 0..xnumber, Manning numbers 1..180.
      {kGrid + "W 5 3 0 1 6 180 3 50\n", kReadToEnd, ""},
      {kGrid + "W 5 1 7 50\n", 1, "Input error for W 5 in control, wrong integer index"},
      {kGrid + "W 5 1 -1 50\n", 1, "Input error for W 5 in control, wrong integer index"},
      {kGrid + "W 5 2 3 50\n", 1, "Input error for W 5 in control, wrong integer index"},
      {kGrid + "W 5 1 3 181\n", 1, "Input error for W 5 in control, i=3\nManning's factor outside allowable range\n"},
      {kGrid + "W 5 1 3 0.9\n", 1, "Input error for W 5 in control, i=3\nManning's factor outside allowable range\n"},
  });
}

TEST_F(KreadChecks, BedSamplesAndManningNumbersAreStored) {
  // Samples 1 and 2 are given only because each sample up to the highest number, 3, must sum to 1.
  // The first B record names sample 0 with cells outside the grid, and the last lacks a field;
  // neither may leave a trace.
  writeFile("control", "G 1 6 5 4 2\nN 3 1 0.25\nN 3 2 0.75\nN 1 1 1\nN 2 2 1\n"
                       "B 0 9 9 9 9\nB 3 5 6 2 4\nB 1 2 6 2\nW 1 33 1 1\nW 5 2 0 40 6 60\n");
  kread();
  for (int i = 2; i <= 6; ++i)
    for (int j = 2; j <= 5; ++j) {
      // "B 3 5 6 2 4" covers i = 5 to 6 and j = 2 to 4. The other inner cells keep sample 0, which
      // is all of grain size 1.
      const bool inB = i >= 5 && j <= 4;
      EXPECT_EQ(intBedSediment[i][j], inB ? 3 : 0) << i << " " << j;
      EXPECT_EQ(bedgrain[1][i][j], inB ? 0.25 : 1.0) << i << " " << j;
      EXPECT_EQ(bedgrain[2][i][j], inB ? 0.75 : 0.0) << i << " " << j;
    }
  // Border cells on both ends of the arrays, outside the inner columns 2..6 and 2..5, stay
  // untouched.
  EXPECT_EQ(intBedSediment[1][1] + intBedSediment[7][6], 0);
  EXPECT_EQ(bedgrain[1][1][3], 0.0);
  EXPECT_EQ(ManArray[0], 40.0);
  // W 1 gives 33 to the sections, and W 5 replaces it only at the two it names, 0 and 6.
  EXPECT_EQ(ManArray[5], 33.0);
  EXPECT_EQ(ManArray[6], 60.0);
}

TEST_F(KreadChecks, DepthAveragedModelClearsZnode) {
  writeFile("control", kGrid + "P 3 3 3 3 1\nF 44 1\n");
  kread();
  EXPECT_EQ(znode, 0);
  // The second reading runs in the same process without F 44, so it also shows that neither the
  // option nor the cleared znode carries over.
  writeFile("control", kGrid + "P 3 3 3 3 1\n");
  kread();
  EXPECT_EQ(znode, 3);
}

TEST_F(KreadChecks, FailuresOfFilesAndMemory) {
  // No control file: the log holds the one line.
  EXPECT_EXIT(kread(), exitsWith(-4), "");
  // The log is created before "control" is opened, so the failure can still be recorded in it.
  EXPECT_EQ(readFile("boogie"), "Error, cannot open file 'control'\n");
  // The log cannot be created.
  writeFile("control", kGrid);
  std::filesystem::remove("boogie");
  // A directory named "boogie" keeps the log from being created. It has to be removed again before
  // the next case, which needs a log.
  std::filesystem::create_directory("boogie");
  EXPECT_EXIT(kread(), exitsWith(-3), "");
  std::filesystem::remove("boogie");
  // The allocation fails.
  qzallocMemoryLimit = 1000;
  // The limit makes the allocation fail whatever memory the machine has. The records themselves
  // are accepted, so the exit code -3 comes from the allocation alone.
  expectReadings({{kGrid, -3, "Could not allocate enough memory"}});
}

// A later reading may give other sizes: the arrays are made anew for them.
TEST_F(KreadChecks, LaterReadingWithOtherSizesRemakesTheArrays) {
  // Two readings in one process: the first makes arrays for 6 5 4 with one grain size, and the
  // second needs larger ones in each direction.
  writeFile("control", kGrid);
  kread();
  writeFile("control", "G 1 9 7 5 2\n");
  kread();
  EXPECT_EQ(xnumber, 9);
  // The last cell of the new shapes lies inside the arrays (checked by ASan).
  zval[10][8][6] = 1.0;
  conc[3][11][9][7] = 1.0;
  // zval has two more places than the grid in each direction, 11 by 9 by 7 for the sizes 9 7 5. In
  // one unbroken block its last element has the offset 10 * 63 + 8 * 7 + 6 = 692, which is 693 -
  // 1. Arrays left from the first reading would give another distance.
  EXPECT_EQ(&zval[10][8][6] - &zval[0][0][0], 11 * 9 * 7 - 1);
}

}  // namespace
