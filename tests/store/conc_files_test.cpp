/*
 * Checks the text files that carry concentrations and bed grain fractions out of the global store
 * and concentrations back in. The fixture fills the arrays with values computed from their
 * indices, so that a swapped index or a wrong cell shows up in the printed digits. writeConRes
 * produces "conres" and "fracres", while readConRes takes "conres.pre", so a round trip has to
 * rename the file in between. The results are 0 for success, 1 for a file that cannot be opened
 * and 2 for content that does not fit; failures also leave a text in mc_message, and refused
 * content a line in "boogie".
 */
#include "store/conc_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "tests/store/store_case.h"

namespace {

// The value a concentration holds after a "%e" round trip.
double printedE(double v) { return printedAs("%e", v); }

class ConcFiles : public StoreCase {
 protected:
  void SetUp() override {
    StoreCase::SetUp();
    setUpStore(2);
  }

  // Can be called again within a test to change the number of sizes. Arrays run from size 0 to
  // lnumber, so 2 sizes give three values per cell and 0 sizes still give one.
  void setUpStore(int sizes) {
    build(4, 4, 4, sizes);
    fillConc(0.0);
    for (int l = 0; l <= lnumber; ++l)
      for (int i = 0; i <= xnumber + 1; ++i)
        for (int j = 0; j <= ynumber + 1; ++j) {
          // Each index has its own decimal places: size 1 at (1, 2) gives 0.10102, and the
          // original bed 0.60102, which are the second and fifth values of the first "fracres"
          // line.
          bedgrain[l][i][j] = 0.1 * l + 0.001 * i + 0.00001 * j;
          BedGrainOriginal[l][i][j] = 0.5 + bedgrain[l][i][j];
        }
  }

  // Concentration of size l in cell (i, j, k), distinct in the printed digits.
  static double value(int l, int i, int j, int k) {
    // Cell (1, 1, 2) of size 0 gives 1.112 * 1.234567891e-3, printed as 1.372839e-03. The constant
    // has more digits than "%e" prints, so a value that went through a file differs from the
    // stored one.
    return (l + 1) * 1.234567891e-3 * (1.0 + 0.1 * i + 0.01 * j + 0.001 * k);
  }

  // The offset marks a state: after a fill with 7.0, a cell still near 7 was not written by the
  // reader. The loops go one layer beyond the printed cells, to cover cells that must stay
  // untouched.
  void fillConc(double offset) {
    for (int l = 0; l <= lnumber; ++l)
      for (int i = 0; i <= xnumber + 2; ++i)
        for (int j = 0; j <= ynumber + 2; ++j)
          for (int k = 0; k <= znumber + 2; ++k) conc[l][i][j][k] = offset + value(l, i, j, k);
  }

  // Exact comparison is sound here because fillConc stored the result of the same expression.
  bool concIs(double offset) {
    for (int l = 0; l <= lnumber; ++l)
      for (int i = 0; i <= xnumber + 2; ++i)
        for (int j = 0; j <= ynumber + 2; ++j)
          for (int k = 0; k <= znumber + 2; ++k)
            if (conc[l][i][j][k] != offset + value(l, i, j, k)) return false;
    return true;
  }
};

TEST_F(ConcFiles, WritesConresAndFracres) {
  fillConc(0.0);
  ASSERT_EQ(writeConRes(), 0);
  const std::vector<std::string> c = lines("conres");
  ASSERT_EQ(c.size(), 3u + 5 * 5 * 3);  // i, j = 1..5, k = 2..4
  EXPECT_EQ(c[0], "Concentrations in volume fractions.");
  EXPECT_EQ(c[1], " i, j, k, concentration(size):");
  EXPECT_EQ(c[2], "");
  EXPECT_EQ(c[3], "1 1 2 1.372839e-03 2.745679e-03 4.118518e-03 ");
  EXPECT_EQ(c[4], "1 1 3 1.374074e-03 2.748148e-03 4.122222e-03 ");
  EXPECT_EQ(c[6], "1 2 2 1.385185e-03 2.770370e-03 4.155556e-03 ");
  EXPECT_EQ(c.back().substr(0, 6), "5 5 4 ");

  const std::vector<std::string> f = lines("fracres");
  ASSERT_EQ(f.size(), 2u + 5 * 3);  // i = 1..5, j = 2..4
  EXPECT_EQ(f[0], "Bed grain fractions(size) + i,j ");
  EXPECT_EQ(f[1], " ");
  EXPECT_EQ(f[2],
            "1 2 1.020000e-03 1.010200e-01 2.010200e-01 "
            "5.010200e-01 6.010200e-01 7.010200e-01 ");
  EXPECT_EQ(f.back().substr(0, 4), "5 4 ");

  // No sizes: one value per cell, two per column.
  setUpStore(0);
  ASSERT_EQ(writeConRes(), 0);
  EXPECT_EQ(lines("conres")[3], "1 1 2 1.372839e-03 ");
  EXPECT_EQ(lines("fracres")[2], "1 2 1.020000e-03 5.010200e-01 ");
}

TEST_F(ConcFiles, ConresReadBackAsConresPre) {
  fillConc(0.0);
  ASSERT_EQ(writeConRes(), 0);
  ASSERT_EQ(std::rename("conres", "conres.pre"), 0);
  fillConc(7.0);
  ASSERT_EQ(readConRes(), 0);
  for (int l = 0; l <= lnumber; ++l)
    for (int i = 0; i <= xnumber + 2; ++i)
      for (int j = 0; j <= ynumber + 2; ++j)
        for (int k = 0; k <= znumber + 2; ++k) {
          const bool listed = i >= 1 && i <= xnumber + 1 && j >= 1 && j <= ynumber + 1 &&
                              k >= 2 && k <= znumber;
          // Cells the file lists must hold the rounded value, and the border cells around them
          // must keep the 7.0 fill.
          const double want = listed ? printedE(value(l, i, j, k)) : 7.0 + value(l, i, j, k);
          ASSERT_EQ(conc[l][i][j][k], want) << l << " " << i << j << k;
        }
  EXPECT_FALSE(fileExists("boogie"));

  // Lines ending in CR LF read alike.
  fillConc(0.0);
  ASSERT_EQ(writeConRes(), 0);
  std::string crlf;
  for (char ch : readFile("conres")) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  writeFile("conres.pre", crlf);
  fillConc(7.0);
  ASSERT_EQ(readConRes(), 0);
  EXPECT_EQ(conc[2][5][5][4], printedE(value(2, 5, 5, 4)));
}

TEST_F(ConcFiles, MissingConresPreChangesNothing) {
  fillConc(3.0);
  // Cleared so that the text checked below can only come from this call.
  mc_message[0] = '\0';
  EXPECT_EQ(readConRes(), 1);
  EXPECT_STREQ(mc_message, "have not used 'conres.pre ' file ");
  EXPECT_TRUE(concIs(3.0));
}

// A file that does not fit the model is refused whole: nothing is stored.
TEST_F(ConcFiles, ConresPreThatDoesNotFitIsRefused) {
  // The same three heading lines that writeConRes produces. Records are counted from the line
  // after them, starting at 1.
  const std::string head =
      "Concentrations in volume fractions.\n i, j, k, concentration(size):\n\n";
  struct Case {
    const char *body;
    const char *log;
  } cases[] = {
      {"1 1 2 0.1 0.2 0.3\n1 1 3 0.1 0.2 0.3 0.4\n",
       "Not used 'conres.pre': record 2 holds too many values\n"},
      {"1 1 2 0.1 0.2\n", "Not used 'conres.pre': record 1 holds too few values\n"},
      {"1 1 2 0.1 0.2 0.3\n6 1 2 0.1 0.2 0.3\n",
       "Not used 'conres.pre': record 2 names a cell outside the grid\n"},
      {"1 0 2 0.1 0.2 0.3\n", "Not used 'conres.pre': record 1 names a cell outside the grid\n"},
      {"1 1 2 0.1 x 0.3\n", "Not used 'conres.pre': record 1 holds a value that is not a number\n"},
      {"1 1 2.5 0.1 0.2 0.3\n", "Not used 'conres.pre': record 1 has no cell index\n"},
  };
  for (const Case &c : cases) {
    writeFile("conres.pre", head + c.body);
    // Removed before each case, so that the log compared below holds the line of this case alone.
    std::remove("boogie");
    fillConc(3.0);
    EXPECT_EQ(readConRes(), 2) << c.body;
    // In the cases that fail at record 2, record 1 is valid, so an unchanged store shows that
    // nothing is stored before the whole file has been checked.
    EXPECT_TRUE(concIs(3.0)) << c.body;
    EXPECT_EQ(readFile("boogie"), c.log);
    // The digit follows the 30 characters of "Not used 'conres.pre': record ". One character is
    // enough, as the cases name only records 1 and 2.
    const std::string record = std::string(c.log).substr(30, 1);
    EXPECT_EQ(mc_message, "have not used 'conres.pre', record " + record + " does not fit");
  }

  // A "conres" of a three-size model read by a two-size model.
  setUpStore(3);
  fillConc(0.0);
  ASSERT_EQ(writeConRes(), 0);
  ASSERT_EQ(std::rename("conres", "conres.pre"), 0);
  // The grid stays the same and only the sizes shrink: the file has four values per record where
  // this model takes three.
  setUpStore(2);
  fillConc(3.0);
  EXPECT_EQ(readConRes(), 2);
  EXPECT_TRUE(concIs(3.0));
}

TEST_F(ConcFiles, FileThatCannotBeCreatedGivesOne) {
  // A directory of the same name makes creating the file fail. "conres" must still be complete,
  // since it is written before "fracres" is opened.
  ASSERT_EQ(mkdir("fracres", 0700), 0);
  EXPECT_EQ(writeConRes(), 1);
  EXPECT_STREQ(mc_message, "cannot open file 'fracres' ");
  EXPECT_EQ(lines("conres").size(), 3u + 5 * 5 * 3);
  ASSERT_EQ(mkdir("conres2", 0700), 0);
  std::remove("conres");
  // The finished "conres" file has to go before a directory can take its name. "fracres" is still
  // blocked as well, so a message naming "conres" shows which file is opened first.
  ASSERT_EQ(std::rename("conres2", "conres"), 0);
  EXPECT_EQ(writeConRes(), 1);
  EXPECT_STREQ(mc_message, "cannot open file 'conres' ");
}

}  // namespace
