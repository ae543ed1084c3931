#include "store/scanner.h"

#include <gtest/gtest.h>

#include "tests/support/fixture.h"

namespace {

class ScannerTest : public InTempDir {};

TEST_F(ScannerTest, ScanfSemanticsAndBudget) {
  writeFile("in", "ab G 1 4 x 2.5e1\r\n7");
  FILE *fp = std::fopen("in", "r");
  Scanner s(fp, 4);
  EXPECT_EQ(s.next(), 'a');
  EXPECT_EQ(s.next(), 'b');
  EXPECT_EQ(s.next(), ' ');
  EXPECT_EQ(s.next(), 'G');
  int n = -1, m = -1;
  ASSERT_TRUE(s.readInt(n));
  ASSERT_TRUE(s.readInt(m));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(m, 4);
  int keep = 99;
  EXPECT_FALSE(s.readInt(keep));  // "x" does not convert and stays
  EXPECT_EQ(keep, 99);
  char c = 0;
  ASSERT_TRUE(s.readChar(c));
  EXPECT_EQ(c, 'x');
  double d = 0;
  ASSERT_TRUE(s.readDouble(d));
  EXPECT_EQ(d, 25.0);
  ASSERT_TRUE(s.readInt(n));  // CR LF is white space
  EXPECT_EQ(n, 7);
  EXPECT_EQ(s.used(), 4);
  EXPECT_EQ(s.next(), EOF);  // the budget is spent
  std::fclose(fp);
}

// A character put back and then taken by a value or a raw read is spent: the
// characters after it count against the budget again.
TEST_F(ScannerTest, PutBackCharacterTakenByAReadIsNotOwed) {
  writeFile("in", "a5xy b z");
  FILE *fp = std::fopen("in", "r");
  Scanner s(fp, 3);
  EXPECT_EQ(s.next(), 'a');
  EXPECT_EQ(s.next(), '5');
  s.unget('5');
  int n = 0;
  ASSERT_TRUE(s.readInt(n));
  EXPECT_EQ(n, 5);
  EXPECT_EQ(s.next(), 'x');
  EXPECT_EQ(s.used(), 3);
  EXPECT_EQ(s.next(), EOF);  // three characters scanned: the budget is spent
  std::fclose(fp);

  fp = std::fopen("in", "r");
  Scanner r(fp, 3);
  EXPECT_EQ(r.next(), 'a');
  r.unget('a');
  EXPECT_EQ(r.raw(), 'a');
  EXPECT_EQ(r.next(), '5');
  EXPECT_EQ(r.next(), 'x');
  EXPECT_EQ(r.next(), EOF);
  std::fclose(fp);
}

}  // namespace

namespace {

class ScannerText : public InTempDir {};

// A carriage return is white space: the scan passes over it without counting
// it, and raw text reads CR LF (or a lone CR) as one line end.
TEST_F(ScannerText, CarriageReturnsAndWords) {
  writeFile("in", "a\r\nb\r\r\nQ  Oxygen_2\r\nx\ry");
  FILE *fp = std::fopen("in", "r");
  Scanner s(fp, -1);
  EXPECT_EQ(s.next(), 'a');
  EXPECT_EQ(s.next(), '\n');
  EXPECT_EQ(s.next(), 'b');
  EXPECT_EQ(s.next(), '\n');
  EXPECT_EQ(s.used(), 4);
  EXPECT_EQ(s.next(), 'Q');
  std::string word;
  ASSERT_TRUE(s.readWord(word));
  EXPECT_EQ(word, "Oxygen_2");
  EXPECT_EQ(s.text(), '\n');
  EXPECT_EQ(s.text(), 'x');
  EXPECT_EQ(s.text(), '\n');
  EXPECT_EQ(s.text(), 'y');
  EXPECT_EQ(s.text(), EOF);
  EXPECT_FALSE(s.readWord(word));
  EXPECT_EQ(word, "Oxygen_2");
  std::fclose(fp);
}

}  // namespace

TEST(ContinuesTextScan, CarriageReturnsAndLineEndsGoOnOtherControlBytesStop) {
  for (int c : {'a', ' ', '~', '\n', '\r'}) EXPECT_TRUE(continuesTextScan(c)) << c;
  for (int c : {0, int{'\t'}, 0x7f, 0x80, EOF}) EXPECT_FALSE(continuesTextScan(c)) << c;
}
