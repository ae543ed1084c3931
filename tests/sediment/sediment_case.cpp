/*
 * Sets up the state the sediment tests run on by writing straight into shared model variables that
 * outlive a single test, so the defaults are loaded both before and after each one. A test calls
 * channel first: it makes the arrays and sets the ManArray values that uniformFlow then reads
 * together with the face areas. twoJointOpenings adds water entering at two cross-sections of that
 * grid.
 */
#include "tests/sediment/sediment_case.h"

#include <cmath>
#include <filesystem>

void SedimentCase::SetUp() {
  InTempDir::SetUp();
  sedimentDefaults();
}

void SedimentCase::TearDown() {
  MBNo = 0;
  IONo = 0;
  OutBlockNo = 0;
  SedSourceNo = 0;
  SedimentScheme = 0;
  for (int &s : sou) s = 0;
  FreeArrays();
  sedimentDefaults();
  InTempDir::TearDown();
}

void SedimentCase::sedimentDefaults() {
  debugging = 'N';
  FlagPrint = 1;
  FlagTSC = 0;
  FlagTFS = 0;
  Flag2Dim = 0;
  FlagRoof = 1;
  FlagErrorBreak = 0;
  FlagDiffNonVert = 1;
  FlagBedslopeCorrection = 0;
  FlagZ0Small = 0;
  SedimentScheme = 0;
  SedimentFormula = 'R';
  density = 2.65;
  shieldscoeff = 0.047;
  ConcFormCoeff = 0.015;
  ConcFormTstar = 1.5;
  ConcFormDstar = 0.3;
  MaxBedConc = 0.3;
  TSCbedrouse = TSCbedforms = 0;
  iter_morph = 500;
  conv_morph = 1e-5;
  relax_morph = 0.5;
  relaxBedShear = 0.5;
  MaxBedChange = 0.1;
  ConvCoef = 0.5;
  FillPart = FillCriteria = 0.0;
  ADFlag = 1;
  ADSmearNo = 2;
  ADConvNo = 0;
  ADSmearLim = 1.0;
  for (int &b : BedFlags) b = 0;
  IterAvalanche = 0;
  AngleAvalanche = 1.0;
  MBNo = IONo = OutBlockNo = SedSourceNo = 0;
  i_pointsource = i2_pointsource = j_pointsource = j2_pointsource = 0;
  k_pointsource = k2_pointsource = 0;
  Equation = 5;
  StressDiff = 0.0;
  ArtDiff = 0.0;
  stime = 0.0;
}

void SedimentCase::channel(int x, int y, int z, int l, const ChannelShape &shape,
                           double diffusivity, bool second) {
  plainStore(x, y, z, l);
  SedimentScheme = second ? 1 : 0;
  // A failed build returns only from this function, so the caller carries on with no flags or
  // walls set.
  ASSERT_TRUE(buildChannel(shape));
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j) {
      kblok[i][j] = 1;
      twoD[i][j] = 1;
      for (int k = 0; k <= z + 1; ++k) {
        OBlok[i][j][k] = 1;
        WallI[i][j][k] = WallJ[i][j][k] = WallK[i][j][k] = 0;
        diff[i][j][k] = diffusivity;
        gama[i][j][k] = 1000.0 * diffusivity;
      }
    }
  for (int i = 2; i <= x; ++i)
    for (int j = 2; j <= y; ++j) WallK[i][j][2] = 1;
  // The sign tells the two banks apart. With y = 2 both stores would hit the same row and the -1
  // would win, so keeping both walls takes at least two rows.
  for (int i = 2; i <= x; ++i)
    for (int k = 2; k <= z; ++k) {
      WallJ[i][2][k] = 1;
      WallJ[i][y][k] = -1;
    }
  for (int i = 0; i <= x + 1; ++i) ManArray[i] = 50.0;
  clearLog();
}

void SedimentCase::uniformFlow(double U, double tau) {
  for (int i = 0; i <= xnumber + 2; ++i)
    for (int j = 0; j <= ynumber + 2; ++j)
      for (int k = 0; k <= znumber + 2; ++k) {
        xvel[i][j][k] = U;
        yvel[i][j][k] = zvel[i][j][k] = 0.0;
      }
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) {
      bedshear[i][j] = j == 1 ? -2.0 : tau;
      for (int k = 0; k <= znumber + 1; ++k) {
        // Mass flux is 1000 kg/m3 times velocity times face area; ghost rows and levels get zero,
        // so sums over a whole section count the inner cells alone.
        flow1[i][j][k] = j >= 2 && j <= ynumber && k >= 2 && k <= znumber
                             ? 1000.0 * U * m_ar_x[i][j][k]
                             : 0.0;
        flow2[i][j][k] = flow3[i][j][k] = 0.0;
      }
    }
  // Entrance shear 9810 (U / M)^2 / R^0.3333 = tau.
  avvelocity[1] = U;
  // The relation above solved for R: U = 1, M = 50 and tau = 2 give 3.924 / 2 = 1.962 and R of
  // about 7.55. tau must be above zero.
  radius[1] = std::pow(9810.0 * (U / ManArray[0]) * (U / ManArray[0]) / tau, 1.0 / 0.3333);
}

void SedimentCase::twoJointOpenings(int s1, int s2, double inflowPerCell,
                                    const SedSourceRecord &joint2) {
  MBSkjot[1] = s1;
  MBSkjot[2] = s2;
  IONo = 2;
  IO[1] = IORecord{0, 11, 2, ynumber, 2, znumber, 0, 0, 0.0, 0, 0, 0};
  IO[2] = IORecord{0, 12, 2, ynumber, 2, znumber, 0, 0, 0.0, 0, 0, 0};
  SedSourceNo = 1;
  SedSource[1] = joint2;
  for (int b = 1; b <= 2; ++b)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) MBFlow[b][0][j][k] = -inflowPerCell;
}

void SedimentCase::clearLog() { writeFile(kLogName, ""); }
std::string SedimentCase::log() { return readFile(kLogName); }
