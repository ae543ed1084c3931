// Joint maps of a side block attached to a main block, their report, their
// checks, and the joint geometry that smetric gives the joint cells.
#include <filesystem>
#include <string>

#include "flow3d/metric.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

namespace {

// Main block on grid lines 1..5 along x (rows y = j-1, 0..3 m), side block on
// lines 6..8 leaving one bank; cross-section 6 is the joint after line 5.
class MultiBlock : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    MBNo = 0;
    resetStore(8, 4, 4);
    ASSERT_EQ(qzalloc(), 0);
    std::filesystem::remove(kLogName);
  }
  void TearDown() override {
    MBNo = 0;
    InTempDir::TearDown();
  }
  void buildGrid(bool bankTwo) { fillSideBlockNodes(5, bankTwo); }
  // One joint after line 5, row 2 meeting column |start| (start < 0: bank ynumber).
  static void oneJoint(int start) {
    MBNo = 1;
    MBSkjot[1] = 5;
    MBStart[1] = start;
  }
};

TEST_F(MultiBlock, SingleBlockClearsTheMapsAndSaysSo) {
  buildGrid(true);
  Pj1MultiBlock[3][0] = 7;
  Pi1MultiBlock[3][3][0] = 5;
  MutBlock[4][4] = 0;
  MultiBlockInit();
  EXPECT_EQ(readFile(kLogName), "Multi-block initiation of 0 blocks\n");
  for (int i = 2; i <= 8; ++i) {
    EXPECT_EQ(Pj1MultiBlock[i][0], 0);
    for (int j = 2; j <= 4; ++j) {
      EXPECT_EQ(Pi1MultiBlock[i][j][0], 0);
      EXPECT_EQ(MutBlock[i][j], 1);
    }
  }
}

TEST_F(MultiBlock, SideBlockOnBankTwoMapsRowsToColumnsAndGetsJointGeometry) {
  buildGrid(true);
  oneJoint(2);
  metric();
  MultiBlockInit();
  EXPECT_EQ(readFile(kLogName),
            "Pj1MB(2)= 6 2\n"
            "Pj1MB(3)= 6 3\n"
            "Pj1MB(4)= 6 4\n"
            "Pi1MB(6,2)=2 2\n"
            "Pi1MB(6,3)=3 2\n"
            "Pi1MB(6,4)=4 2\n"
            "Have not found errors in Multi-block initiation\n");
  for (int q = 2; q <= 4; ++q) {
    EXPECT_EQ(Pi1MultiBlock[6][q][0], q);
    EXPECT_EQ(Pi1MultiBlock[6][q][1], 2);
    EXPECT_EQ(Pi1MultiBlock[6][q][2], 3);
    EXPECT_EQ(MutBlock[q][2], 0);
    EXPECT_EQ(MutBlock[q][3], 1);
    EXPECT_EQ(MutBlock[6][q], 0);
  }
  EXPECT_EQ(MutBlock[5][2], 1);
  EXPECT_EQ(Pj1MultiBlock[5][0], 0);
  EXPECT_EQ(Pj2MultiBlock[3][0], 0);

  std::filesystem::remove(kLogName);
  smetric();
  EXPECT_EQ(readFile(kLogName),
            "MB setup for right side, Pj1(2)=6,2\n"
            "MB setup for right side, Pj1(3)=6,3\n"
            "MB setup for right side, Pj1(4)=6,4\n");
  // Each joint cell is the unit square between the bank and line 6.
  for (int q = 2; q <= 4; ++q) {
    EXPECT_DOUBLE_EQ(m_armap[6][q], 1.0);
    EXPECT_DOUBLE_EQ(m_ar_z[6][q][3], 1.0);
    EXPECT_DOUBLE_EQ(m_vec_z[6][q][3][2], 1.0);
    EXPECT_DOUBLE_EQ(m_vec_y[6][q][0], 1.0);  // the side block's j runs along +x
    EXPECT_DOUBLE_EQ(m_vec_y[6][q][1], 0.0);
    EXPECT_DOUBLE_EQ(m_ar_y[6][q][3], 0.5);
    EXPECT_DOUBLE_EQ(m_dist_x[6][q][3], 0.5);
    EXPECT_DOUBLE_EQ(m_dist_y[6][q][3], 0.5);
    EXPECT_DOUBLE_EQ(m_dist_z[6][q][3], 0.25);
    EXPECT_DOUBLE_EQ(dx1[6][q], 0.0);
    EXPECT_DOUBLE_EQ(dy1[6][q], -1.0);
    EXPECT_DOUBLE_EQ(dx2[6][q], 1.0);
    EXPECT_DOUBLE_EQ(dz3[6][q][3], 0.5);
  }
  EXPECT_DOUBLE_EQ(m_vec_y[6][1][0], 1.0);
  EXPECT_DOUBLE_EQ(m_ar_y[6][1][2], 0.5);
}

// The column values (slot k = 0) of the joint cells come from the same
// corners: 1.5 m deep unit squares, whatever line 5 of the main block gave.
TEST_F(MultiBlock, JointCellsGetTheirColumnValuesToo) {
  buildGrid(true);
  oneJoint(2);
  metric();
  MultiBlockInit();
  smetric();
  for (int q = 2; q <= 4; ++q) {
    EXPECT_DOUBLE_EQ(m_dist_z[6][q][0], 0.75) << q;
    EXPECT_DOUBLE_EQ(m_dist_x[6][q][0], 0.5) << q;
    EXPECT_DOUBLE_EQ(m_dist_y[6][q][0], 0.5) << q;
    EXPECT_DOUBLE_EQ(m_ar_y[6][q][0], 1.5) << q;
  }
  EXPECT_DOUBLE_EQ(m_ar_y[6][1][0], 1.5);
  EXPECT_DOUBLE_EQ(m_ar_x[6][3][0], 1.5);  // its own face, from metric
}

TEST_F(MultiBlock, SideBlockOnBankYnumberRunsAgainstTheColumns) {
  buildGrid(false);
  oneJoint(-2);
  metric();
  MultiBlockInit();
  EXPECT_EQ(readFile(kLogName),
            "Pj2MB(2)= 6 4\n"
            "Pj2MB(3)= 6 3\n"
            "Pj2MB(4)= 6 2\n"
            "Pi1MB(6,2)=4 4\n"
            "Pi1MB(6,3)=3 4\n"
            "Pi1MB(6,4)=2 4\n"
            "Have not found errors in Multi-block initiation\n");
  EXPECT_EQ(Pi1MultiBlock[6][2][2], 3);
  EXPECT_EQ(MutBlock[3][4], 0);
  EXPECT_EQ(MutBlock[3][2], 1);
  smetric();
  for (int q = 2; q <= 4; ++q) {
    EXPECT_DOUBLE_EQ(m_armap[6][q], 1.0);
    EXPECT_DOUBLE_EQ(m_vec_y[6][q][0], -1.0);  // the side block's j runs along -x
  }
  EXPECT_NE(readFile(kLogName).find("MB setup for left side, Pj2(2)=6,4\n"), std::string::npos);
}

TEST_F(MultiBlock, OverlappingJointsAreRefused) {
  buildGrid(true);
  MBNo = 2;
  MBSkjot[1] = 5;
  MBStart[1] = 2;
  MBSkjot[2] = 6;
  MBStart[2] = 3;  // columns 3..5: columns 3 and 4 taken twice
  EXPECT_EXIT(MultiBlockInit(), exitsWith(kExitInput), "");
  EXPECT_EQ(readFile(kLogName), "Error, MB-6 indekser: 6 3 7 3 2");
}

TEST_F(MultiBlock, JointOutsideTheMainColumnsIsRefused) {
  buildGrid(true);
  MBNo = 1;
  struct Case {
    int skjot, start;
    const char *line;
  } cases[] = {
      {5, 7, "Error in multi-block joint 1: cross-section 6, columns 7 to 9, outside 2..8\n"},
      {5, -8, "Error in multi-block joint 1: cross-section 6, columns 8 to 10, outside 2..8\n"},
      {5, 1, "Error in multi-block joint 1: cross-section 6, columns 1 to 3, outside 2..8\n"},
      {8, 2, "Error in multi-block joint 1: cross-section 9, columns 2 to 4, outside 2..8\n"},
  };
  for (const Case &c : cases) {
    std::filesystem::remove(kLogName);
    MBSkjot[1] = c.skjot;
    MBStart[1] = c.start;
    EXPECT_EXIT(MultiBlockInit(), exitsWith(kExitInput), "") << c.skjot << " " << c.start;
    EXPECT_EQ(readFile(kLogName), c.line);
  }
}

TEST_F(MultiBlock, MapsAreBuiltWithoutALog) {
  buildGrid(true);
  oneJoint(2);
  blockLog();
  MultiBlockInit();
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
  EXPECT_EQ(Pj1MultiBlock[3][0], 6);
  EXPECT_EQ(Pi1MultiBlock[6][4][0], 4);
  EXPECT_EQ(MutBlock[6][3], 0);
}

TEST_F(MultiBlock, CollapsedJointFaceEndsTheRun) {
  buildGrid(true);
  oneJoint(2);
  metric();
  MultiBlockInit();
  // Line 6 node 3 onto the bank node (3,1): the joint j-face of cell (6,3) has no length.
  xval[6][3] = xval[3][1];
  yval[6][3] = yval[3][1];
  std::filesystem::remove(kLogName);
  EXPECT_EXIT(smetric(), exitsWith(kExitGeometry), "");
  EXPECT_EQ(readFile(kLogName),
            "MB setup for right side, Pj1(2)=6,2\n"
            "MB setup for right side, Pj1(3)=6,3\n"
            " MB-met-Error for i=3 j=5 k=5\n");
}

}  // namespace
