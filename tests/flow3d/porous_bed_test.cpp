// Porous bed layer on a small channel (bed at 10 m, five layers of 0.2 m, cells
// 1 m x 1 m): the "porosity" file and its errors, the rough-column layer, the
// drag, the friction at the top of the layer and the fixed turbulence values.
#include "flow3d/porous_bed.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "store/model.h"
#include "tests/support/flow_channel.h"

namespace {

const double kU[3] = {0.8, -0.3, 0.1};  // m/s

// Column (2, 2): the layer reaches 10.5 m, above the faces of cells 2 and 3.
const char *kRecord22 = "P 2 2 10.0 10.1 10.3 10.5 0.4 0.5 0.7 1.0\n";

class PorousBed : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    FlagBedPoros = 1;
    MinPorosity = 0.35;
    RelaxPorosity = 2.0;
    RoughPoros1 = 0.5;
    RoughPoros2 = 0.8;
    DiamPoros = 5;
    channel(4, 4, 6, {.length = 3.0, .width = 3.0, .depth = 1.0, .bedInlet = 10.0});
    startFields();
    setVelocity([](const double *, double v[3]) {
      for (int c = 0; c < 3; ++c) v[c] = kU[c];
    });
    fillCells(wap, 0.0);
    fillCells(source, 0.0);
  }
  // Runs extra_source for one equation on cleared terms.
  static void run(int equation) {
    Equation = equation;
    fillCells(wap, 0.0);
    fillCells(source, 0.0);
    extra_source();
  }
  // Level of the top face of cell k in column (i, j), as the layer test sees it.
  static double topFace(int i, int j, int k) {
    return 0.25 * (zval[i][j][k] + zval[i][j - 1][k] + zval[i - 1][j][k] + zval[i - 1][j - 1][k]);
  }
  static std::string record(int i, int j, const double lev[4], const double por[4]) {
    char line[300];
    std::snprintf(line, sizeof line, "P %d %d %.17g %.17g %.17g %.17g %g %g %g %g\n", i, j, lev[0],
                  lev[1], lev[2], lev[3], por[0], por[1], por[2], por[3]);
    return line;
  }
};

double drag(double n, double V, double U, double D) {
  return std::fabs(3000.0 * (1.0 - n) / (n * n * n) * V * U / D);
}

TEST_F(PorousBed, ReadsTheFileOnceAndReportsOddPorosities) {
  writeFile("porosity", std::string(kRecord22) +
                            "P 2 3 10.0 10.2 10.4 10.6 -0.1 0.0 0.9 1.0\n"
                            "P 9 2 1 2 3 4 5 6 7 8\n"
                            "P 3 3 10.0 10.0 10.0 10.0 0.5 0.4 0.6 1.0\n");
  const std::string before = readFile("boogie");
  run(1);
  EXPECT_EQ(FlagInitPoros, 1);
  EXPECT_EQ(readFile("boogie"), before +
                                    "Error, PorosityBed(2,3,0)=-0.100000\n"
                                    "Have read porosity file\n"
                                    "Warning,  in porosity values, i,j,k=3 3 1\n"
                                    "Values : 4.000000e-01 < 5.000000e-01\n");
  const double lev22[4] = {10.0, 10.1, 10.3, 10.5}, por22[4] = {0.4, 0.5, 0.7, 1.0};
  const double por23[4] = {0.35, 0.35, 0.9, 1.0};  // -0.1 and 0.0 raised to MinPorosity
  for (int n = 0; n < 4; ++n) {
    EXPECT_DOUBLE_EQ(LevPorosBed[2][2][n], lev22[n]);
    EXPECT_DOUBLE_EQ(PorosityBed[2][2][n], por22[n]);
    EXPECT_DOUBLE_EQ(PorosityBed[2][3][n], por23[n]);
    EXPECT_DOUBLE_EQ(LevPorosBed[4][4][n], zval[4][4][1]);  // not in the file
    EXPECT_DOUBLE_EQ(PorosityBed[4][4][n], 1.0);
  }

  // Later calls keep the layer and write nothing.
  writeFile("porosity", "P 2 2 11 12 13 14 0.9 0.9 0.9 1.0\n");
  const std::string after = readFile("boogie");
  run(2);
  EXPECT_DOUBLE_EQ(LevPorosBed[2][2][3], 10.5);
  EXPECT_EQ(readFile("boogie"), after);
}

// The scan reads fewer than 20 characters per grid line pair: 319 for a 4 x 4 grid.
TEST_F(PorousBed, ScanStopsWhenTheCharacterBudgetIsSpent) {
  for (int pad : {318, 319}) {
    SCOPED_TRACE(pad);
    FlagInitPoros = 0;
    writeFile("porosity", std::string(pad, ' ') + kRecord22);
    run(1);
    EXPECT_DOUBLE_EQ(LevPorosBed[2][2][3], pad == 318 ? 10.5 : 10.0);
  }
}

// A roughness above twice the bed-cell half height (0.2 m) is cut to it; a layer
// thinner than the roughness becomes a rough layer of that thickness.
TEST_F(PorousBed, RoughColumnsBecomeALayer) {
  writeFile("porosity", kRecord22);
  Xks[2][2] = 0.3;   // layer of the file thicker: kept
  Xks[3][3] = 0.5;   // no layer: a rough layer of 0.5 m
  Xks[2][3] = 0.15;  // below the limit: unchanged
  run(1);
  EXPECT_DOUBLE_EQ(Xks[2][2], 2.0 * blevel[2][2]);
  EXPECT_DOUBLE_EQ(Xks[3][3], 2.0 * blevel[3][3]);
  EXPECT_NEAR(Xks[3][3], 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(Xks[2][3], 0.15);
  EXPECT_DOUBLE_EQ(LevPorosBed[2][2][3], 10.5);
  const double lev[4] = {10.0, 10.165, 10.335, 10.5}, por[4] = {0.35, 0.5, 0.8, 1.0};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(LevPorosBed[3][3][n], lev[n], 1e-12);
    EXPECT_DOUBLE_EQ(PorosityBed[3][3][n], por[n]);
  }
}

TEST_F(PorousBed, FileErrorsEndTheRun) {
  struct Case {
    const char *name;
    const char *file;  // null: no file
    int poros, tsc;
    int code;
    const char *lines;
  } cases[] = {
      {"no porous-bed option", kRecord22, 0, 0, kExitPorosOption,
       "Error, bed porosity attempted calcualted when\nF 7 data set not marked by P\n"},
      {"no file", nullptr, 1, 0, kExitResultSize, "Error, cannot open file 'porosity' "},
      {"no file, transient sediment", nullptr, 1, 1, kExitResultSize,
       "Error, cannot open file 'porosity' "},
      {"levels decrease", "P 2 2 10.0 10.3 10.1 10.5 0.4 0.5 0.7 1.0\n", 1, 0, kExitFile,
       "Have read porosity file\nError in levels of porosity, i,j,k=2 2 2\n"
       "Values : 1.010000e+01 < 1.030000e+01\n"},
      {"level not a number", "P 3 2 nan 10.1 10.3 10.5 0.4 0.5 0.7 1.0\n", 1, 0, kExitFile,
       "Have read porosity file\nError in levels of porosity, i,j,k=3 2 1\n"
       "Values : 1.010000e+01 < nan\n"},
  };
  const std::string before = readFile("boogie");
  for (const Case &t : cases) {
    SCOPED_TRACE(t.name);
    writeFile("boogie", before);
    std::remove("porosity");
    if (t.file != nullptr) writeFile("porosity", t.file);
    FlagBedPoros = t.poros;
    FlagTSC = t.tsc;
    Equation = 1;
    EXPECT_EXIT(extra_source(), exitsWith(t.code), "");
    EXPECT_EQ(readFile("boogie"), before + t.lines);
  }
}

// One inner porous cell: drag G = 3000 (1 - n)/n^3 V |U|/D with n = 0.6 at its top
// face and D = Xks; wap holds RelaxPorosity G, and the net force is -G U. The
// uppermost porous cell gets only the log-law friction.
TEST_F(PorousBed, DragOfAnInnerCellAndFrictionAtTheTop) {
  writeFile("porosity", kRecord22);
  const double V = volume(2, 2, 2);
  ASSERT_NEAR(V, 0.2, 1e-12);
  for (int e = 1; e <= 3; ++e) {
    SCOPED_TRACE(e);
    run(e);
    const double U = kU[e - 1], G = drag(0.6, V, U, 0.05);
    EXPECT_NEAR(wap[2][2][2], 2.0 * G, 1e-4 * G);
    EXPECT_NEAR(source[2][2][2] - wap[2][2][2] * U, -G * U, 1e-4 * G);
    const double T = 1000.0 * std::sqrt(0.3 * 0.01) * 0.4 * m_armap[2][2] / std::log(30.0);
    EXPECT_NEAR(wap[2][2][3], T, 2e-4 * T);
    EXPECT_EQ(source[2][2][3], 0.0);
    EXPECT_EQ(wap[2][2][4], 0.0);  // above the layer
    EXPECT_EQ(wap[3][3][2], 0.0);  // a column without a layer
  }
}

// The pore size by DiamPoros, seen as the drag ratio to D = Xks = 0.05 m.
TEST_F(PorousBed, PoreSizeByDiamPoros) {
  writeFile("porosity", std::string(kRecord22) + "P 3 3 10.0 10.25 10.65 10.9 0.35 0.5 0.8 1.0\n");
  struct Case {
    int diam, i, j, k;
    double D;
  } cases[] = {{0, 2, 2, 2, 0.3},   {1, 2, 2, 2, 0.099}, {2, 2, 2, 2, 0.2},
               {3, 2, 2, 2, 0.3},   {4, 2, 2, 2, 0.1},   {4, 3, 3, 4, 0.3},
               {6, 3, 3, 4, 0.05}};
  for (const Case &t : cases) {
    SCOPED_TRACE(testing::Message() << t.diam << " cell " << t.i << t.j << t.k);
    DiamPoros = 5;
    run(1);
    const double reference = wap[t.i][t.j][t.k];
    DiamPoros = t.diam;
    run(1);
    EXPECT_NEAR(reference / wap[t.i][t.j][t.k], t.D / 0.05, 1e-9);
  }
}

// Zero roughness, zero porosity or a roughness that is not a number: finite terms.
TEST_F(PorousBed, ZeroPoreSizeAndPorosityStayFinite) {
  writeFile("porosity", "P 2 2 10.0 10.1 10.3 10.9 0.0 0.0 0.0 1.0\n");
  MinPorosity = 0.0;
  for (double ks : {0.0, std::nan("")}) {
    Xks[2][2] = ks;
    for (int e : {1, 2, 3, 5, 6}) {
      run(e);
      for (int k = 2; k <= znumber; ++k) {
        EXPECT_TRUE(std::isfinite(wap[2][2][k])) << ks << " " << e << " " << k;
        EXPECT_TRUE(std::isfinite(source[2][2][k])) << ks << " " << e << " " << k;
      }
    }
  }
}

// A layer above the top of the grid: every porous cell gets the drag (source/wap
// = U (R - 1)/R), none the friction.
TEST_F(PorousBed, LayerThroughTheTopCellHasNoFrictionCell) {
  writeFile("porosity", std::string(kRecord22) + "P 4 4 10.0 10.5 11.0 12.0 0.4 0.5 0.7 1.0\n");
  run(1);
  for (int k = 2; k <= znumber; ++k) {
    ASSERT_GT(wap[4][4][k], 0.0) << k;
    EXPECT_NEAR(source[4][4][k] / wap[4][4][k], 0.4, 1e-12) << k;
  }
  EXPECT_EQ(source[2][2][3], 0.0);  // the friction cell of the lower layer
}

// k: fixed at 0.02 m2/s2 inside the layer; at its top the wall law with
// dissipation 164.3 sqrt(k) E/dz V and production of the shear, E = ln 30/kappa.
TEST_F(PorousBed, KineticEnergyInsideAndAtTheTop) {
  writeFile("porosity", kRecord22);
  run(5);
  EXPECT_NEAR(source[2][2][2] / wap[2][2][2], 0.02, 1e-12);
  const double dz = 0.2, V = volume(2, 2, 3), E = std::log(30.0) / 0.4;
  const double U2 = kU[0] * kU[0] + kU[1] * kU[1] + kU[2] * kU[2];
  EXPECT_NEAR(wap[2][2][3], 164.3 * std::sqrt(0.01) * E / dz * V, 1e-9);
  const double production = 1000.0 * std::pow(0.09, 0.25) * std::sqrt(0.01) / E * U2 / dz * V;
  EXPECT_NEAR(source[2][2][3], production, 2e-4 * production);
}

// A top face exactly at the layer top: porous for epsilon, not for momentum.
TEST_F(PorousBed, FaceAtTheLayerTop) {
  const double lev[4] = {10.0, 10.1, 10.3, topFace(2, 2, 3)}, por[4] = {0.4, 0.5, 0.7, 1.0};
  writeFile("porosity", record(2, 2, lev, por));
  run(6);
  for (int k : {2, 3}) {
    const double dz = topFace(2, 2, k) - topFace(2, 2, k - 1);
    const double eps = 0.1643168 * std::pow(0.01, 1.5) / (0.4 * dz);
    EXPECT_NEAR(source[2][2][k] / wap[2][2][k], eps, 1e-12 * eps) << k;
  }
  EXPECT_EQ(wap[2][2][4], 0.0);
  run(1);
  EXPECT_EQ(wap[2][2][3], 0.0);
  EXPECT_GT(wap[2][2][2], 0.0);  // now the uppermost cell: friction only
  EXPECT_EQ(source[2][2][2], 0.0);
}

// Transient sediment runs rebuild the layer below the mean bed at the u calls
// after the reading, so the cells above the bed are not porous.
TEST_F(PorousBed, TransientSedimentRebuildsTheLayerFromTheBed) {
  writeFile("porosity", kRecord22);
  FlagTSC = 1;
  run(1);
  EXPECT_GT(wap[2][2][2], 0.0);  // the layer of the file
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) zval[i][j][0] = 9.95;  // the bed sank
  run(1);
  const double lev[4] = {9.65, 9.75, 9.85, 9.95}, por[4] = {0.35, 0.5, 0.8, 1.0};
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(LevPorosBed[i][j][n], lev[n], 1e-12);
        EXPECT_DOUBLE_EQ(PorosityBed[i][j][n], por[n]);
      }
      for (int k = 2; k <= znumber; ++k) EXPECT_EQ(wap[i][j][k], 0.0);
    }
  LevPorosBed[2][2][3] = 10.5;
  run(2);  // only the u call rebuilds
  EXPECT_EQ(LevPorosBed[2][2][3], 10.5);
}

// Without the log the layer is read and the terms are added all the same.
TEST_F(PorousBed, WorksWithoutTheLog) {
  writeFile("porosity", kRecord22);
  blockLog();
  run(1);
  EXPECT_EQ(FlagInitPoros, 1);
  EXPECT_GT(wap[2][2][2], 0.0);
  EXPECT_STREQ(mc_message, "cannot open file 'boogie' ");
}

}  // namespace
