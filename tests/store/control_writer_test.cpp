#include "store/control_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "store/model.h"
#include "tests/support/fixture.h"

namespace {

// The parameters writeControl reads, at the control-file reader's defaults,
// for a grid of 11 x 5 x 5 with one sediment size.
void setReaderDefaults() {
  xnumber = 11;
  ynumber = 5;
  znumber = 5;
  lnumber = 1;
  std::memset(Title, 0, sizeof Title);
  std::memset(run, 0, sizeof run);
  std::memset(options, 0, sizeof options);
  debugging = 'N';
  relax_morph = 0.5;
  iter_morph = 500;
  conv_morph = 1e-5;
  ConcFormCoeff = 0.015;
  ConcFormTstar = 1.5;
  ConcFormDstar = 0.3;
  MaxBedChange = 0.1;
  EddyMult = 1.0;
  SedimentFormula = 'R';
  density = 2.65;
  shieldscoeff = 0.047;
  Schmidt = 1.0;
  XksWall = -2.0;
  TimeStep = 1e-20;
  TransInnerIter = 1;
  RelaxRhieChow = 1.0;
  FillPart = FillCriteria = 0.0;
  FlagBedPoros = 0;
  MinPorosity = 0.35;
  RelaxPorosity = 2.0;
  RoughPoros1 = 0.5;
  RoughPoros2 = 0.8;
  DiamPoros = 5;
  ConvCoef = 0.5;
  SedimentScheme = 0;
  for (int &b : BedFlags) b = 0;
  FlagTFS = FlagTSC = 0;
  for (int k = 1; k <= 5; ++k) zdistrib[k] = 25.0 * (k - 1);
  iSurf = jSurf = kSurf = 0;
  RelaxSurface = 1.0;
  ConvSurface = 0.01;
  IONo = MInitNo = SedSourceNo = OutBlockNo = 0;
  MouseScale = 1.0;
  contourNo = 0;
  xscale = yscale = zscale = 1.0;
  movex = 0.0;
  movey = 0.25;
  xnode = ynode = znode = 2;
  lnode = 1;
  gsize[1] = fallvelo[1] = inflow[1] = 0.0;
  ManningInit = 50.0;
  discharge = 10.0;
  level = 10.5;
  initnumber = 0;
  MBNo = MWallNo = FastNo = AttractNo = 0;
  iterGlobalMax = 40000;
  IterSurface = 50000;
  FlagWall = 0;
  FlagRoof = 1;
  const double r[] = {0, 0.8, 0.8, 0.8, 0.2, 0.5, 0.5};
  for (int e = 1; e <= 6; ++e) {
    relax[e] = r[e];
    sweeps[e] = e == 4 ? 5 : 1;
    blockcorr[e] = sou[e] = 0;
  }
  simple = 'Y';
  lcray = 'Y';
}

class ControlWriter : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    setReaderDefaults();
    mc_message[0] = '\0';
  }
};

// Only G 1 and W 1 differ from the defaults: the lines that are always written.
TEST_F(ControlWriter, DefaultModelGoldenBytes) {
  writeControl();
  EXPECT_EQ(readFile("control.new"),
            "T\n"
            "                              title field\n"
            "F 2\n"
            "        run choice\n"
            "F 7\n"
            "   run options\n"
            "G 1 11 5 5 1    grid and array sizes\n"
            "G 3 0.000000 25.000000 50.000000 75.000000 100.000000  vertical grid distribution\n"
            "P 2 1.000000 1.000000 1.000000 0.000000 0.250000\n"
            "P 3 2 2 2 1 \n"
            "W 1 50.000000 10.000000 10.500000\n"
            "W 2 0\n"
            "K 1 40000 50000\n"
            "K 2 0 1\n"
            "K 3 0.800000 0.800000 0.800000 0.200000 0.500000 0.500000 \n"
            "K 4 1 1 1 5 1 1 \n"
            "K 5 0 0 0 0 0 0 \n"
            "K 6 0 0 0 0 0 0 \n");
}

// Every line that a condition switches on, with its format.
TEST_F(ControlWriter, EveryLineGoldenBytes) {
  std::strcpy(Title, "   Reservoir flushing ");
  std::memcpy(run, " WSM\nXYZ", 8);        // stale letters behind the newline
  std::memcpy(options + 1, " XP\n\0Q", 6);
  debugging = 'D';
  relax_morph = 0.6;
  iter_morph = 300;
  conv_morph = 2e-5;
  ConcFormDstar = 0.35;
  MaxBedChange = 0.2;
  EddyMult = 1.5;
  SedimentFormula = 'E';
  shieldscoeff = 0.05;
  Schmidt = 0.8;
  XksWall = 0.05;
  TimeStep = 1e-8;  // six decimals would print it as zero
  TransInnerIter = 3;
  RelaxRhieChow = 0.7;
  FillPart = 0.3;
  FillCriteria = 0.1;
  FlagBedPoros = 1;
  ConvCoef = 0.6;
  SedimentScheme = 1;
  BedFlags[0] = 1;  // one flag is enough for F 30
  FlagTFS = 1;
  FlagTSC = 1;
  iSurf = 3;
  jSurf = 2;
  kSurf = 5;
  ConvSurface = 1e-8;
  IONo = 1;
  IO[1] = IORecord{1, -1, 2, 5, 2, 5, 2, 1, 12.5, 1.0, 0.0, 0.0};
  MInitNo = 1;
  MInit[1] = MInitRecord{2, 3, 2, 5, 2, 5, 0.5, 0.0, -0.1};
  SedSourceNo = 1;
  SedSource[1] = SedSourceRecord{2, {0, 0.001}};
  OutBlockNo = 1;
  OutBlock[1] = OutBlockRecord{1, 4, 6, 2, 3, 2, 4};
  MouseScale = 2.0;
  contourNo = 2;
  contourLevels[0] = 9.5;
  contourLevels[1] = 10.25;
  gsize[1] = 0.0002;
  fallvelo[1] = 0.025;
  inflow[1] = 1e-7;
  initnumber = 3;
  initarray[1] = 1;
  initarray[2] = 5;
  initarray[3] = 11;
  MBNo = 1;
  MBSkjot[1] = 4;
  MBStart[1] = -1;
  MWallNo = 1;
  MWall[1] = MWallRecord{2, 1, 3, 2, 6, 2, 5};
  FastNo = 1;
  iFast[1] = 4;
  jFast[1] = 2;
  AttractNo = 1;
  Attract[1] = AttractRecord{5, 3, 2, 0.5, 0.1};  // i, j, type: written type first
  simple = 'N';
  lcray = 'N';
  writeControl();
  EXPECT_EQ(readFile("control.new"),
            "T   Reservoir flushing\n"
            "                              title field\n"
            "F 1 D\n"
            "F 2 WSM\n"
            "        run choice\n"
            "F 4 0.600000 300 0.000020    morphology data\n"
            "F 6 0.015000 1.500000 0.350000\n"
            "F 7 XP\n"
            "   run options\n"
            "F 8 0.200000\n"
            "F 9 1.500000\n"
            "F 10 E   sediment formula\n"
            "F 11 2.650000 0.050000\n"
            "F 12 0.800000\n"
            "F 16 0.050000   roughness in meters\n"
            "F 17 1.000000e-08 time step in seconds\n"
            "F 21 0.700000 rhiechow relaxation\n"
            "F 23 0.300000 0.100000 accellerated deposition\n"
            "F 25 0.350000 2.000000 0.500000 0.800000 5\n"
            "F 26 0.600000\n"
            "F 27 1\n"
            "F 30 1 0 0 0 0\n"
            "F 33 1.000000e-08 3\n"
            "F 36 1\n"
            "F 37 1\n"
            "G 1 11 5 5 1    grid and array sizes\n"
            "G 3 0.000000 25.000000 50.000000 75.000000 100.000000  vertical grid distribution\n"
            "G 6 3 2 5 1.000000 1.000000e-08\n"
            "G 7 1 -1 2 5 2 5 2 1 12.500000 1.000000 0.000000 0.000000\n"
            "G 8 2 3 2 5 2 5 0.500000 0.000000 -0.100000\n"
            "G 12 2 0.001000\n"
            "G 13 1 4 6 2 3 2 4\n"
            "G 15 2.000000\n"
            "L 2 9.500000 10.250000\n"
            "P 2 1.000000 1.000000 1.000000 0.000000 0.250000\n"
            "P 3 2 2 2 1 \n"
            "S 1 0.000200 0.025000\n"
            "I 1 1.000000e-07\n"
            "W 1 50.000000 10.000000 10.500000\n"
            "W 2 3 1 5 11\n"
            "W 3 1 4 -1\n"
            "W 4 2 1 3 2 6 2 5\n"
            "W 6 4 2\n"
            "W 7 2 5 3 0.500000 0.100000\n"
            "K 1 40000 50000\n"
            "K 2 0 1\n"
            "K 3 0.800000 0.800000 0.800000 0.200000 0.500000 0.500000 \n"
            "K 4 1 1 1 5 1 1 \n"
            "K 5 0 0 0 0 0 0 \n"
            "K 6 0 0 0 0 0 0 \n"
            "K 9 N\n"
            "K 10 N\n");
}

// F 17 joins F 33 above 1e-10 s; the time step keeps its value in either.
TEST_F(ControlWriter, TimeStepLines) {
  TimeStep = 0.5;
  writeControl();
  const std::string text = readFile("control.new");
  EXPECT_NE(text.find("F 17 0.500000 time step in seconds\nF 33"), std::string::npos);
  EXPECT_NE(text.find("F 33 0.500000 1\n"), std::string::npos);
  TimeStep = 1e-15;
  writeControl();
  EXPECT_EQ(readFile("control.new").find("F 17"), std::string::npos);
  EXPECT_NE(readFile("control.new").find("F 33 1.000000e-15 1\n"), std::string::npos);
}

// The title as the reader keeps it: at most 28 characters, no blank added or
// lost at either end, the run script without a second leading blank.
TEST_F(ControlWriter, TitleAndScriptAsStored) {
  std::memcpy(Title, "   A title of more than 28 characters", 31);
  std::memcpy(run, "WS", 2);  // set without the blank of the reader
  writeControl();
  const std::string text = readFile("control.new");
  EXPECT_EQ(text.substr(0, 30), "T   A title of more than 28 c\n");
  EXPECT_NE(text.find("\nF 2 WS\n"), std::string::npos);
}

TEST_F(ControlWriter, ReportsAFileItCannotCreate) {
  mkdir("control.new", 0755);
  writeControl();  // returns: a computation may be running
  EXPECT_STREQ(mc_message, "cannot open file 'control.new' ");
}

// The minimal control file of a new project.
TEST_F(ControlWriter, MinimalFileGoldenBytes) {
  std::strcpy(Title, "Test channel");
  writeControlMin();
  EXPECT_EQ(readFile("control"),
            "T   Test channel                             title field \n"
            "G 1 11 5 5 1     grid and array sizes\n"
            "G 3 0.000000 25.000000 50.000000 75.000000 100.000000      vertical grid distribution\n"
            "W 1 50.000000 10.000000 10.500000\n"
            "W 2 3 1 5 11\n"
            "K 1 40000 60000\n"
            "K 2 0 1\n");
  EXPECT_EQ(initnumber, 3);
  EXPECT_EQ(initarray[2], 5);
  EXPECT_EQ(zdistrib[4], 75.0);

  // An uneven division; the title is cut where the reader would cut it.
  znumber = 4;
  std::strcpy(Title, "A long title, of which B!");
  std::strcat(Title, "CDEF");
  writeControlMin();
  const std::string text = readFile("control");
  EXPECT_EQ(text.substr(0, 30), "T   A long title, of which B! ");
  EXPECT_NE(text.find("G 3 0.000000 33.333333 66.666667 100.000000      vertical"), std::string::npos);
}

TEST_F(ControlWriter, MinimalFileThatCannotBeCreatedEndsTheRun) {
  mkdir("control", 0755);
  EXPECT_EXIT(writeControlMin(), exitsWith(-4), "");
}

}  // namespace
