// The reaction terms of the water-quality components, type by type, on a
// small store with known cell masses and a different concentration in every
// cell of every component.
#include "sediment/quality_terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

// Gives addQualityTerms one or more records in QTerms and compares what it adds to source with
// amounts worked out independently here. The fixture fills the plan areas, m_dist_z and
// concentrations from simple formulas, and mass() and conc0() repeat those formulas, so an
// expected value never comes from the arrays the routine reads, except the plan area. A table then
// runs one record at a time over the whole grid, and a second test lets several records act
// together. Both tests preset source first, because the routine adds to what is there.
constexpr int kComponents = 3;

// Concentration of component x in cell (i, j, k): distinct in every cell and
// component, ghost layers included.
double conc0(int x, int i, int j, int k) { return 0.1 * (x + 1) + 0.01 * i + 0.001 * j + 0.0001 * k; }

// Shares its formulas with the tests: a change to m_armap or m_dist_z in SetUp needs the same
// change in mass().
class QualityTerms : public SmallStore {
 protected:
  void SetUp() override {
    SmallStore::SetUp();
    plainStore(5, 4, 4, 1);
    NoComponents = kComponents;
    // A failed allocation ends SetUp here, before comp is written, and the test body is then
    // skipped.
    ASSERT_EQ(qzalloc(), 0);
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) {
        // The area varies with i and m_dist_z with j and k, so a mass taken from a neighbouring
        // cell gives a different amount.
        m_armap[i][j] = 2.0 + 0.1 * i;
        for (int k = 0; k <= znumber + 1; ++k) m_dist_z[i][j][k] = 0.05 * k + 0.01 * j;
      }
    // The ghost layers are filled too, because the type 5 term of the top cell reads the level
    // above it.
    for (int x = 0; x < kComponents; ++x)
      for (int i = 0; i <= xnumber + 2; ++i)
        for (int j = 0; j <= ynumber + 2; ++j)
          for (int k = 0; k <= znumber + 2; ++k) comp[x][i][j][k] = conc0(x, i, j, k);
  }
  void TearDown() override {
    // The counts are globals that outlive the test, so they go back to zero for the next one.
    NoTerms = 0;
    NoComponents = 0;
    SmallStore::TearDown();
  }
  // Plan area times twice m_dist_z times 1000. Cell (2, 2, 2) gives 2.2 * 2 * 0.12 * 1000 = 528.
  static double mass(int i, int j, int k) {
    return (2.0 + 0.1 * i) * 2.0 * (0.05 * k + 0.01 * j) * 1000.0;
  }
};

// The inner cells that should receive the term: k == znumber for top, k == 2 for bed, all levels
// for every.
enum class Where { top, bed, every, nowhere };

// One record with the cells it should reach. For Where::nowhere the amount is an empty function,
// which must not be called.
struct Case {
  const char *what;
  QTermRecord record;
  Where where;
  // The amount per cell, with m the cell mass, a the column's plan area and
  // c(x, k) component x in the cell's column at level k (0 for partners that
  // name no component).
  std::function<double(double m, double a, const std::function<double(int, int)> &c, int k)> amount;
};

TEST_F(QualityTerms, EachTypeAddsItsTabledAmountToItsCells) {
  const double v = 0.7;
  // The component comes last here but first in the record, so most rows can leave it at 0, the
  // component the test asks for.
  auto rec = [](int type, int c1, int c2, double v1, double v2 = 0.0, int component = 0) {
    return QTermRecord{component, type, c1, c2, v1, v2};
  };
  // The two values of v choose the branch in types 4, 1004 and 2004, where the larger of product
  // and plain concentration is expected. In cell (2, 2, 2) component 1 is 0.2222: 0.7 * 0.2222 is
  // below 1, so type 4 gives c2 alone, while 40 * 0.2222 = 8.888 gives the product.
  const std::vector<Case> cases = {
      {"1 volume constant", rec(1, 0, 0, v), Where::every, [&](double m, double, auto, int) { return m * v; }},
      {"2 volume linear", rec(2, 2, 0, v), Where::every,
       [&](double m, double, auto c, int k) { return m * v * c(2, k); }},
      {"3 volume product", rec(3, 1, 2, v), Where::every,
       [&](double m, double, auto c, int k) { return m * v * c(1, k) * c(2, k); }},
      {"4 volume, product below c2", rec(4, 1, 2, v), Where::every,
       [&](double m, double, auto c, int k) { return m * c(2, k); }},
      {"4 volume, product above c2", rec(4, 1, 2, 40.0), Where::every,
       [&](double m, double, auto c, int k) { return m * 40.0 * c(1, k) * c(2, k); }},
      {"5 vertical difference with the cell above", rec(5, 1, 0, v), Where::every,
       [&](double, double a, auto c, int k) { return (c(1, k + 1) - c(1, k)) * a * 1000.0 * v; }},
      {"1001 surface constant", rec(1001, 0, 0, v), Where::top, [&](double m, double, auto, int) { return m * v; }},
      {"1012 surface linear", rec(1012, 1, 0, v), Where::top,
       [&](double m, double, auto c, int k) { return m * v * c(1, k); }},
      {"1002 surface exchange, value2 0", rec(1002, 1, 0, v), Where::top,
       [&](double m, double, auto c, int k) { return m * v * (0.0 - c(0, k)); }},
      {"1002 surface exchange towards value2", rec(1002, 1, 0, v, 0.9), Where::top,
       [&](double m, double, auto c, int k) { return m * v * (0.9 - c(0, k)); }},
      {"1003 surface product", rec(1003, 2, 1, v), Where::top,
       [&](double m, double, auto c, int k) { return m * v * c(2, k) * c(1, k); }},
      {"1004 surface capped", rec(1004, 2, 1, v), Where::top,
       [&](double m, double, auto c, int k) { return m * std::max(v * c(2, k) * c(1, k), c(1, k)); }},
      {"2001 bed constant", rec(2001, 0, 0, v), Where::bed, [&](double m, double, auto, int) { return m * v; }},
      {"2002 bed linear", rec(2002, 2, 0, v), Where::bed,
       [&](double m, double, auto c, int k) { return m * v * c(2, k); }},
      {"2003 bed product", rec(2003, 1, 2, v), Where::bed,
       [&](double m, double, auto c, int k) { return m * v * c(1, k) * c(2, k); }},
      {"2004 bed capped", rec(2004, 0, 1, 40.0), Where::bed,
       [&](double m, double, auto c, int k) { return m * std::max(40.0 * c(0, k) * c(1, k), c(1, k)); }},
      // A partner that names no component reads 0, however the term uses it.
      {"partner NoComponents reads 0", rec(2, kComponents, 0, v), Where::every,
       [](double, double, auto, int) { return 0.0; }},
      {"partner -1 reads 0", rec(3, 1, -1, v), Where::every, [](double, double, auto, int) { return 0.0; }},
      {"4 with partner NoComponents", rec(4, 1, kComponents, v), Where::every,
       [](double, double, auto, int) { return 0.0; }},
      {"5 with partner NoComponents", rec(5, kComponents, 0, v), Where::every,
       [](double, double, auto, int) { return 0.0; }},
      // Records of other components or types add nothing.
      {"another component", rec(1, 0, 0, v, 0.0, 1), Where::nowhere, nullptr},
      {"component beyond the components", rec(1, 0, 0, v, 0.0, 40), Where::nowhere, nullptr},
      {"type 6", rec(6, 0, 0, v), Where::nowhere, nullptr},
      {"type 1005", rec(1005, 0, 0, v), Where::nowhere, nullptr},
      {"type 0", rec(0, 0, 0, v), Where::nowhere, nullptr},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.what);
    QTerms[0] = t.record;
    NoTerms = 1;
    const long n = long(xnumber + 2) * (ynumber + 2) * (znumber + 2);
    // Cleared for each row, otherwise the amounts of earlier rows would still be in the sum.
    std::fill(&source[0][0][0], &source[0][0][0] + n, 0.0);
    addQualityTerms(0, kComponents);
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j)
        for (int k = 0; k <= znumber + 1; ++k) {
          // Ghost cells are compared as well, with 0 expected, so a term written outside the inner
          // range fails.
          const bool inner = i >= 2 && i <= xnumber && j >= 2 && j <= ynumber && k >= 2 && k <= znumber;
          bool here = false;
          if (inner) {
            if (t.where == Where::every) here = true;
            if (t.where == Where::top) here = k == znumber;
            if (t.where == Where::bed) here = k == 2;
          }
          auto c = [&](int x, int kk) { return x >= 0 && x < kComponents ? conc0(x, i, j, kk) : 0.0; };
          // The amount is called only where the term applies, which keeps the empty functions of
          // the nowhere rows unused.
          const double expected = here ? t.amount(mass(i, j, k), m_armap[i][j], c, k) : 0.0;
          const double got = source[i][j][k];
          // The tolerance is relative for large amounts and stays at 1e-12 where 0 is expected.
          ASSERT_NEAR(got, expected, 1e-12 * (1.0 + std::fabs(expected)))
              << "cell " << i << " " << j << " " << k;
        }
  }
}

TEST_F(QualityTerms, TermsOfOneComponentAddUpAndLeaveWapAlone) {
  const long n = long(xnumber + 2) * (ynumber + 2) * (znumber + 2);
  // A start value other than 0 shows that terms are added to source and do not replace it.
  std::fill(&source[0][0][0], &source[0][0][0] + n, 1.5);
  std::fill(&wap[0][0][0], &wap[0][0][0] + n, 3.0);
  QTerms[0] = QTermRecord{1, 1, 0, 0, 0.2, 0.0};
  QTerms[1] = QTermRecord{1, 2001, 0, 0, 0.3, 0.0};
  QTerms[2] = QTermRecord{0, 1, 0, 0, 5.0, 0.0};  // another component
  QTerms[3] = QTermRecord{1, 1001, 0, 0, 0.4, 0.0};
  NoTerms = 4;
  addQualityTerms(1, kComponents);
  const int i = 3, j = 3, z = znumber;
  // The bed cell gets the volume and the bed record: 1.5 + 598 * 0.5 = 300.5. The 5.0 of component
  // 0 must not appear.
  EXPECT_NEAR(source[i][j][2], 1.5 + mass(i, j, 2) * (0.2 + 0.3), 1e-9);
  // Level 3 lies between bed and surface, so only the volume record counts.
  EXPECT_NEAR(source[i][j][3], 1.5 + mass(i, j, 3) * 0.2, 1e-9);
  EXPECT_NEAR(source[i][j][z], 1.5 + mass(i, j, z) * (0.2 + 0.4), 1e-9);
  EXPECT_EQ(source[1][j][3], 1.5);  // ghost cells keep their value
  for (long x = 0; x < n; ++x) ASSERT_EQ((&wap[0][0][0])[x], 3.0);
}

}  // namespace
