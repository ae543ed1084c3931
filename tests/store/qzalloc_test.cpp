#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

class Qzalloc : public SmallStore {
 protected:
  void SetUp() override {
    SmallStore::SetUp();
    plainStore(6, 5, 4, 2);
  }
};

TEST_F(Qzalloc, LayoutIsOneZeroBlockWithFlatOffsets) {
  ASSERT_EQ(qzalloc(), 0);
  const int X = xnumber + 2, Y = ynumber + 2, Z = znumber + 2;
  // Successive indexing and flat offsets address the same element.
  for (int i = 0; i < X; ++i)
    for (int j = 0; j < Y; ++j)
      for (int k = 0; k < Z; ++k) {
        ASSERT_EQ(&ae[i][j][k], &ae[0][0][0] + (i * Y + j) * Z + k);
        ASSERT_EQ(ae[i][j][k], 0.0);
      }
  // Arrays of one shape share the offset of a cell.
  const long off = &ae[3][2][1] - &ae[0][0][0];
  EXPECT_EQ(&wap[0][0][0] + off, &wap[3][2][1]);
  EXPECT_EQ(&OBlok[0][0][0] + off, &OBlok[3][2][1]);
  // The transported fields are one larger in every index.
  EXPECT_EQ(&xvel[X][Y][Z], &xvel[0][0][0] + ((X + 1) * (Y + 1) * (Z + 1) - 1));
  // Four indexes: the size outermost.
  EXPECT_EQ(&conc[lnumber + 1][X][Y][Z],
            &conc[0][0][0][0] + ((lnumber + 2) * (X + 1) * (Y + 1) * (Z + 1) - 1));
  EXPECT_EQ(&m_vec_z[1][0][0][0], &m_vec_z[0][0][0][0] + Y * Z * 3);
  EXPECT_EQ(&m_dist_z[0][1][0], &m_dist_z[0][0][0] + znumber + 3);
  EXPECT_EQ(&Pj1MultiBlock[2][1], &Pj1MultiBlock[0][0] + 5);
  const int M = std::max({xnumber, ynumber, znumber}) + 3;
  EXPECT_EQ(&psc[M - 1][M - 1], &psc[0][0] + M * M - 1);
}

TEST_F(Qzalloc, LogsAndStatusLines) {
  ASSERT_EQ(qzalloc(), 0);
  const std::string log = readFile("boogie");
  EXPECT_EQ(log.rfind(" In initial - arrays \n\nEnd of initial - arrays\nHave allocated ", 0), 0u);
  EXPECT_STREQ(mc_message, "Initiation of arrays o.k");
  EXPECT_STREQ(mc_program, " Initial - arrays ");
  // A second call allocates nothing and logs a size of 0.00.
  double *before = &xvel[0][0][0];
  xvel[2][2][2] = 1.5;
  std::remove("boogie");
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_EQ(readFile("boogie"),
            " In initial - arrays \n\nEnd of initial - arrays\nHave allocated    0.00 Mbytes\n\n");
  EXPECT_EQ(&xvel[0][0][0], before);
  EXPECT_EQ(xvel[2][2][2], 1.5);
}

TEST_F(Qzalloc, ConditionalArrays) {
  struct Case {
    const char *what;
    void (*set)();
    std::vector<void *> on;
    std::vector<void *> off;
  };
  auto p = [](auto &g) { return static_cast<void *>(&g); };
  const std::vector<Case> cases = {
      {"steady", [] {}, {}, {p(xvel_old), p(invFlow), p(invAPC), p(aee), p(MBFlow), p(comp),
                             p(conc_old), p(temp), p(catt), p(PorosityBed)}},
      {"TimeStep 1e-8 is still steady", [] { TimeStep = 1e-8; }, {}, {p(xvel_old)}},
      {"transient", [] { TimeStep = 2e-8; }, {p(xvel_old), p(epsilon_old)}, {p(temp_old)}},
      {"RelaxRhieChow 0", [] { RelaxRhieChow = 0.0; }, {}, {p(invFlow)}},
      {"RelaxRhieChow negative", [] { RelaxRhieChow = -0.1; }, {p(invFlow)}, {}},
      {"simple lower case", [] { simple = 'y'; }, {p(invAPC)}, {}},
      {"sou[3] = 2", [] { sou[3] = 2; }, {}, {p(aee)}},
      {"sou[7] = 1", [] { sou[7] = 1; }, {}, {p(aee)}},
      {"sou[3] = 1", [] { sou[3] = 1; }, {p(aee), p(abb), p(att)}, {p(catt)}},
      {"sediment SOU", [] { SedimentScheme = 1; }, {p(aee), p(catt), p(cabb)}, {}},
      {"joints", [] { MBNo = 2; }, {p(MBFlow)}, {}},
      {"components", [] { NoComponents = 3; }, {p(comp)}, {p(comp_old)}},
      {"transient components", [] { NoComponents = 1; TimeStep = 1.0; }, {p(comp), p(comp_old)}, {}},
      {"temperature", [] { FlagTemp = 1; }, {p(temp)}, {p(temp_old)}},
      {"porous bed", [] { FlagBedPoros = 1; }, {p(PorosityBed), p(LevPorosBed)}, {}},
      {"transient sediment", [] { FlagTSC = 1; }, {p(conc_old)}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    ASSERT_EQ(qzalloc(), 0);
    for (void *g : c.on) EXPECT_NE(*static_cast<void **>(g), nullptr);
    for (void *g : c.off) EXPECT_EQ(*static_cast<void **>(g), nullptr);
    TearDown();
  }
}

TEST_F(Qzalloc, LaterOptionAddsOnlyItsArrayAndKeepsIt) {
  ASSERT_EQ(qzalloc(), 0);
  conc[1][2][2][2] = 0.25;
  double ****concBefore = conc;
  FlagTSC = 1;
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_NE(conc_old, nullptr);
  EXPECT_EQ(conc, concBefore);
  EXPECT_EQ(conc[1][2][2][2], 0.25);
  FlagTSC = 0;
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_NE(conc_old, nullptr);
  MBNo = 1;
  ASSERT_EQ(qzalloc(), 0);
  MBFlow[1][6][ynumber + 1][znumber + 1] = 2.0;  // last element of [MBNo+1][7][Y][Z]
  EXPECT_EQ(&MBFlow[1][6][ynumber + 1][znumber + 1],
            &MBFlow[0][0][0][0] + 2 * 7 * (ynumber + 2) * (znumber + 2) - 1);
}

// A model set up again with other sizes (a new G 1, F 50 or W 3) without a
// restart of the program: every array must span the new extents.
TEST_F(Qzalloc, NewSizesRemakeArraysThatNoLongerFit) {
  TimeStep = 1.0;
  NoComponents = 2;
  MBNo = 1;
  RelaxRhieChow = -0.5;
  ASSERT_EQ(qzalloc(), 0);
  ASSERT_NE(invFlow, nullptr);
  f = xvel;  // a driver left f pointing at a field

  struct Sizes {
    int x, y, z, l, c, mb;
  };
  for (const Sizes n : {Sizes{9, 8, 7, 3, 3, 2}, Sizes{5, 4, 4, 1, 1, 1}}) {
    SCOPED_TRACE(n.x);
    xnumber = n.x;
    ynumber = n.y;
    znumber = n.z;
    lnumber = n.l;
    NoComponents = n.c;
    MBNo = n.mb;
    RelaxRhieChow = 1.0;  // invFlow is no longer needed
    ASSERT_EQ(qzalloc(), 0);
    const int X = xnumber + 2, Y = ynumber + 2, Z = znumber + 2;
    const int M = std::max({xnumber, ynumber, znumber}) + 3;
    // The last element of each shape lies at the end of its block (and is
    // written, so a block too small shows under the address sanitizer).
    ae[X - 1][Y - 1][Z - 1] = 1.0;
    EXPECT_EQ(&ae[X - 1][Y - 1][Z - 1], &ae[0][0][0] + X * Y * Z - 1);
    xvel[X][Y][Z] = 1.0;
    EXPECT_EQ(&xvel[X][Y][Z], &xvel[0][0][0] + (X + 1) * (Y + 1) * (Z + 1) - 1);
    f[X][Y][Z] = 1.0;
    EXPECT_NE(f, xvel);
    xvel_old[X - 1][Y - 1][Z - 1] = 1.0;
    EXPECT_EQ(&xvel_old[X - 1][Y - 1][Z - 1], &xvel_old[0][0][0] + X * Y * Z - 1);
    conc[lnumber + 1][X][Y][Z] = 1.0;
    EXPECT_EQ(&conc[lnumber + 1][X][Y][Z],
              &conc[0][0][0][0] + (lnumber + 2) * (X + 1) * (Y + 1) * (Z + 1) - 1);
    comp[NoComponents - 1][X][Y][Z] = 1.0;
    EXPECT_EQ(&comp[NoComponents - 1][X][Y][Z],
              &comp[0][0][0][0] + NoComponents * (X + 1) * (Y + 1) * (Z + 1) - 1);
    EXPECT_EQ(allocatedExtent(&comp), NoComponents);
    MBFlow[MBNo][6][Y - 1][Z - 1] = 1.0;
    EXPECT_EQ(&MBFlow[MBNo][6][Y - 1][Z - 1], &MBFlow[0][0][0][0] + (MBNo + 1) * 7 * Y * Z - 1);
    bedgrain[lnumber][X - 1][Y - 1] = 1.0;
    m_dist_z[X - 1][Y - 1][znumber + 2] = 1.0;
    psc[M - 1][M - 1] = 1.0;
    EXPECT_EQ(&psc[M - 1][M - 1], &psc[0][0] + M * M - 1);
    pt[M - 1] = 1.0;
    // Same-shape arrays still share the flat offset of a cell.
    EXPECT_EQ(&wap[X - 1][2][1] - &wap[0][0][0], &OBlok[X - 1][2][1] - &OBlok[0][0][0]);
    // An array made for the old sizes that no option needs now is released.
    EXPECT_EQ(invFlow, nullptr);
  }
  // Unchanged sizes leave every array where it is.
  double ***const before = ae;
  ae[2][2][2] = 4.0;
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_EQ(ae, before);
  EXPECT_EQ(ae[2][2][2], 4.0);
}

// The water-quality code bounds its components by what comp holds: a larger
// NoComponents set after the allocation (a dialog, a later reading without
// qzalloc) must not send it past the block.
TEST_F(Qzalloc, ComponentsInUseStayWithinTheBlock) {
  EXPECT_EQ(componentsInUse(), 0);  // nothing made yet
  NoComponents = 2;
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_EQ(allocatedExtent(&comp), 2);
  EXPECT_EQ(componentsInUse(), 2);
  NoComponents = 5;
  EXPECT_EQ(componentsInUse(), 2);
  NoComponents = 1;
  EXPECT_EQ(componentsInUse(), 1);
  double ****const made = comp;
  comp = nullptr;  // a pointer not made by qzalloc holds nothing it knows of
  EXPECT_EQ(componentsInUse(), 0);
  comp = made;
  EXPECT_EQ(allocatedExtent(&xvel), xnumber + 3);
  EXPECT_EQ(allocatedExtent(&comp_old), 0);
}

TEST_F(Qzalloc, OutOfMemoryLeavesEarlierArraysAndCompletesLater) {
  qzallocMemoryLimit = 20000;
  ASSERT_EQ(qzalloc(), -1);
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find("Allocated "), std::string::npos);
  EXPECT_NE(log.find(" byte when out of memory\n"), std::string::npos);
  EXPECT_NE(xval, nullptr);
  EXPECT_EQ(psc, nullptr);
  EXPECT_EQ(Pres, nullptr);
  xval[1][1] = 3.0;
  qzallocMemoryLimit = -1;
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_NE(psc, nullptr);
  EXPECT_EQ(xval[1][1], 3.0);
}

TEST_F(Qzalloc, SizeWarningsAndLimits) {
  resetStore(298, 4, 97, 19);
  ASSERT_EQ(qzalloc(), 0);
  const std::string log = readFile("boogie");
  EXPECT_NE(log.find("Error - icrease array - ns for SedimentSample\n"
                     "Error - icrease array for gsize, inflow and fallvelo\n"),
            std::string::npos);
  EXPECT_NE(log.find("Error - increase initarray index\n"), std::string::npos);
  EXPECT_EQ(log.find("zdistrib"), std::string::npos);
}

TEST_F(Qzalloc, NoWarningsAtTheLimits) {
  resetStore(297, 4, 97, 17);
  ASSERT_EQ(qzalloc(), 0);
  EXPECT_EQ(readFile("boogie").find("Error"), std::string::npos);
}

TEST_F(Qzalloc, TooManyLevelsEndsWithMinus2) {
  resetStore(4, 4, 98, 1);
  EXPECT_EXIT(qzalloc(), exitsWith(-2), "");
  EXPECT_NE(readFile("boogie").find("Error - increase zdistrib array\n"), std::string::npos);
}

TEST_F(Qzalloc, NoLogReturnsMinus1AndAllocatesNothing) {
  std::filesystem::create_directory("boogie");  // a folder cannot be opened as the log
  EXPECT_EQ(qzalloc(), -1);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie'");
  EXPECT_EQ(xval, nullptr);
}

TEST(Show, DeliversStatusLinesAndResiduals) {
  static std::vector<std::pair<int, std::string>> items;
  items.clear();
  hwndMess = nullptr;
  MonitorSetItemText = [](void *, int item, const char *text) { items.emplace_back(item, text); };
  show();  // no monitor yet: nothing happens
  EXPECT_TRUE(items.empty());
  int dialog = 0;
  hwndMess = &dialog;
  setStatus(mc_program, " In kread         ");
  setStatus(mc_message, "%s", std::string(100, 'x').c_str());
  EXPECT_EQ(std::strlen(mc_message), 71u);
  setStatus(mc_v2, "%s", std::string(100, 'x').c_str());
  EXPECT_EQ(std::strlen(mc_v2), 69u);
  for (int e = 1; e <= 6; ++e) MaxResidual[e] = 0.0;
  MaxResidual[1] = 1.23e-4;
  show();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0], std::make_pair(212, std::string(" In kread         ")));
  EXPECT_EQ(items[1].first, 214);
  EXPECT_EQ(items[2], std::make_pair(5101, std::string("1.23e-04 ")));
  EXPECT_EQ(items[7], std::make_pair(5106, std::string("0.00e+00 ")));
  hwndMess = nullptr;
  MonitorSetItemText = nullptr;
}

// Status lines are written by worker threads while another thread shows them:
// the monitor must only ever get a whole line, never half of two.
TEST(Show, LineWrittenOnAnotherThreadIsNeverTorn) {
  static std::atomic<int> torn;
  torn = 0;
  int dialog = 0;
  hwndMess = &dialog;
  MonitorSetItemText = [](void *, int item, const char *text) {
    if (item != kItemMessage) return;
    const size_t n = std::strlen(text);
    if (n != 71 || std::string(text).find_first_not_of(text[0]) != std::string::npos) ++torn;
  };
  const std::string a(71, 'a'), b(71, 'b');
  setStatus(mc_message, "%s", a.c_str());
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int n = 0; !stop; ++n) setStatus(mc_message, "%s", (n % 2 ? a : b).c_str());
  });
  for (int n = 0; n < 20000; ++n) show();
  stop = true;
  writer.join();
  EXPECT_EQ(torn, 0);
  hwndMess = nullptr;
  MonitorSetItemText = nullptr;
}

}  // namespace

namespace {

TEST_F(Qzalloc, FreeArraysFreesTheOwnBlockOfF) {
  ASSERT_EQ(qzalloc(), 0);
  f = xvel;  // a driver is solving u
  FreeArrays();
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(xvel, nullptr);
  ASSERT_EQ(qzalloc(), 0);  // and the store can be created anew
  EXPECT_NE(f, xvel);
}

}  // namespace
