#include "store/control_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "store/model.h"
#include "tests/store/kread_fixture.h"

namespace {

// Every parameter that "control.new" carries, as text.
std::string parameters() {
  std::string s;
  char v[64];
  auto add = [&](const char *name, double value) {
    std::snprintf(v, sizeof v, " %s=%.17g", name, value);
    s += v;
  };
  s += "title[" + std::string(Title, sizeof Title) + "] run[" + std::string(run, sizeof run) +
       "] options[" + std::string(options, sizeof options) + "]";
  add("debugging", debugging);
  add("relax_morph", relax_morph);
  add("iter_morph", iter_morph);
  add("conv_morph", conv_morph);
  add("ConcFormCoeff", ConcFormCoeff);
  add("ConcFormTstar", ConcFormTstar);
  add("ConcFormDstar", ConcFormDstar);
  add("FlagBedslopeCorrection", FlagBedslopeCorrection);
  add("FlagXCYC", FlagXCYC);
  add("FlagBedPoros", FlagBedPoros);
  add("MaxBedChange", MaxBedChange);
  add("EddyMult", EddyMult);
  add("SedimentFormula", SedimentFormula);
  add("density", density);
  add("shieldscoeff", shieldscoeff);
  add("Schmidt", Schmidt);
  add("XksWall", XksWall);
  add("TimeStep", TimeStep);
  add("TransInnerIter", TransInnerIter);
  add("RelaxRhieChow", RelaxRhieChow);
  add("FillPart", FillPart);
  add("FillCriteria", FillCriteria);
  add("MinPorosity", MinPorosity);
  add("RelaxPorosity", RelaxPorosity);
  add("RoughPoros1", RoughPoros1);
  add("RoughPoros2", RoughPoros2);
  add("DiamPoros", DiamPoros);
  add("ConvCoef", ConvCoef);
  add("SedimentScheme", SedimentScheme);
  for (int b = 0; b < 5; ++b) add("BedFlags", BedFlags[b]);
  add("FlagTFS", FlagTFS);
  add("FlagTSC", FlagTSC);
  add("xnumber", xnumber);
  add("ynumber", ynumber);
  add("znumber", znumber);
  add("lnumber", lnumber);
  for (int k = 1; k <= znumber; ++k) add("zdistrib", zdistrib[k]);
  add("iSurf", iSurf);
  add("jSurf", jSurf);
  add("kSurf", kSurf);
  add("RelaxSurface", RelaxSurface);
  add("ConvSurface", ConvSurface);
  add("IONo", IONo);
  for (int n = 1; n <= IONo; ++n) {
    const IORecord &r = IO[n];
    for (double x : {1.0 * r.type, 1.0 * r.side, 1.0 * r.a1, 1.0 * r.a2, 1.0 * r.b1, 1.0 * r.b2,
                     1.0 * r.paralell, 1.0 * r.update, r.discharge, r.dir1, r.dir2, r.dir3})
      add("IO", x);
  }
  add("MInitNo", MInitNo);
  for (int n = 1; n <= MInitNo; ++n)
    for (double x : {MInit[n].u, MInit[n].v, MInit[n].w, 1.0 * MInit[n].i1, 1.0 * MInit[n].k2})
      add("MInit", x);
  add("SedSourceNo", SedSourceNo);
  for (int n = 1; n <= SedSourceNo; ++n) add("SedSource", SedSource[n].conc[1] + SedSource[n].location);
  add("OutBlockNo", OutBlockNo);
  for (int n = 1; n <= OutBlockNo; ++n) add("OutBlock", OutBlock[n].type * 10 + OutBlock[n].i2);
  add("MouseScale", MouseScale);
  add("contourNo", contourNo);
  for (int n = 0; n < contourNo; ++n) add("contourLevels", contourLevels[n]);
  for (double x : {xscale, yscale, zscale, movex, movey}) add("P2", x);
  for (int x : {xnode, ynode, znode, lnode}) add("P3", x);
  for (int l = 1; l <= lnumber; ++l)
    for (double x : {gsize[l], fallvelo[l], inflow[l]}) add("S", x);
  add("ManningInit", ManningInit);
  add("discharge", discharge);
  add("level", level);
  add("initnumber", initnumber);
  for (int n = 1; n <= initnumber; ++n) add("initarray", initarray[n]);
  add("MBNo", MBNo);
  for (int m = 1; m <= MBNo; ++m) add("MB", MBSkjot[m] * 100 + MBStart[m]);
  add("MWallNo", MWallNo);
  for (int n = 1; n <= MWallNo; ++n) add("MWall", MWall[n].dir * 1000 + MWall[n].node * 10 + MWall[n].b2);
  add("FastNo", FastNo);
  for (int n = 1; n <= FastNo; ++n) add("Fast", iFast[n] * 100 + jFast[n]);
  add("AttractNo", AttractNo);
  for (int n = 1; n <= AttractNo; ++n)
    for (double x : {1.0 * Attract[n].type, 1.0 * Attract[n].i, 1.0 * Attract[n].j, Attract[n].amplitude,
                     Attract[n].decay})
      add("Attract", x);
  add("iterGlobalMax", iterGlobalMax);
  add("IterSurface", IterSurface);
  add("FlagWall", FlagWall);
  add("FlagRoof", FlagRoof);
  for (int e = 1; e <= 6; ++e) {
    add("relax", relax[e]);
    add("sweeps", sweeps[e]);
    add("blockcorr", blockcorr[e]);
    add("sou", sou[e]);
  }
  add("simple", simple);
  add("lcray", lcray);
  return s;
}

// A model read from a control file with only the grid sizes, the vertical
// distribution and W 1: every other parameter at the reader's default.
class ControlWriter : public KreadTest {
 protected:
  void SetUp() override {
    KreadTest::SetUp();
    resetStore(11, 5, 5, 1);
    // Values a reading keeps when no data set gives them.
    std::memset(Title, 0, sizeof Title);
    std::memset(run, 0, sizeof run);
    std::memset(options, 0, sizeof options);
    initnumber = 0;
    gsize[1] = fallvelo[1] = inflow[1] = 0.0;
    writeFile("control", "G 1 11 5 5 1\nG 3 0 25 50 75 100\nW 1 50 10 10.5\n");
    kread();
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
// lost at either end; the run script and options as stored, a blank only
// where a digit would run into the number.
TEST_F(ControlWriter, TitleAndScriptAsStored) {
  std::memcpy(Title, "   A title of more than 28 characters", 31);
  std::memcpy(run, "WS", 2);  // set without the blank of the reader
  std::memcpy(options + 1, "1X", 2);
  writeControl();
  const std::string text = readFile("control.new");
  EXPECT_EQ(text.substr(0, 30), "T   A title of more than 28 c\n");
  EXPECT_NE(text.find("\nF 2WS\n"), std::string::npos);
  EXPECT_NE(text.find("\nF 7 1X\n"), std::string::npos);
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
  std::remove("control");
  mkdir("control", 0755);
  EXPECT_EXIT(writeControlMin(), exitsWith(-4), "");
}

// Level counts the even distribution cannot take (a division by zero below
// two, zdistrib holds 99) end the run before a file is written.
TEST_F(ControlWriter, MinimalFileRefusesLevelCountsItCannotHold) {
  for (int levels : {1, 100}) {
    std::remove("control");
    znumber = levels;
    EXPECT_EXIT(writeControlMin(), exitsWith(-4), "") << levels;
    EXPECT_FALSE(fileExists("control")) << levels;
  }
}

// "control.new" read back by the control-file reader.

// read, write, read: five cycles of "control.new" as "control" give the
// parameters of the first reading, and the same file each time.
TEST_F(ControlWriter, FiveCyclesKeepTheParameters) {
  writeFile("control",
            "T   Round trip of a long title for the writer\n"
            "F 2 WSM\n"
            "F 7 BP\n"
            "F 4 0.6 300 2e-5\n"
            "F 10 E\n"
            "F 16 0.05\n"
            "F 30 2 0 0 0 0\n"
            "F 33 1e-8 2\n"
            "F 36 1\n"
            "G 1 11 5 5 1\n"
            "G 3 0 10 40 70 100\n"
            "G 6 3 2 5 0.5 1e-9\n"
            "G 7 0 1 2 5 2 5 2 1 12.5 1 0 0\n"
            "G 7 1 -1 2 5 2 5 0 1 12.5 0 0 0\n"
            "G 13 1 4 6 2 3 2 4\n"
            "G 15 2\n"
            "L 2 9.5 10.25\n"
            "P 2 1 2 3 0.5 0.75\n"
            "P 3 3 2 4 1\n"
            "S 1 0.0002 0.025\n"
            "I 1 3e-7\n"
            "W 1 45 12.5 10.5\n"
            "W 2 3 1 5 11\n"
            "W 6 4 2\n"
            "W 7 2 5 3 0.5 0.1\n"
            "K 1 30000 20000\n"
            "K 3 0.7 0.7 0.7 0.3 0.5 0.5\n"
            "K 4 2 2 2 6 1 1\n"
            "K 6 1 1 1 0 0 0\n"
            "K 9 N\n");
  kread();
  const std::string first = parameters();
  EXPECT_NE(first.find("title[   Round trip of a long titl "), std::string::npos) << first;
  EXPECT_NE(first.find(" TimeStep=1e-08 "), std::string::npos);
  EXPECT_NE(first.find(" BedFlags=2 "), std::string::npos);
  std::string written;
  for (int cycle = 1; cycle <= 5; ++cycle) {
    writeControl();
    const std::string text = readFile("control.new");
    if (cycle > 1) {
      EXPECT_EQ(text, written) << "cycle " << cycle;
    }
    written = text;
    std::rename("control.new", "control");
    kread();
    EXPECT_EQ(parameters(), first) << "cycle " << cycle << "\n" << text;
    EXPECT_STREQ(mc_message, " Have read data file    ");
  }
}

// Option letters and a script that follow the number without a blank fill
// the whole field: written with an added blank, the last letter would be
// lost to the scan (here I, the inflow direction).
TEST_F(ControlWriter, FullFieldsWithoutBlankComeBack) {
  writeFile("control", "T   Full fields\nF 2WSMDWSMDWSMDWSMDWSMD\nF 7BPVAZECI\nG 1 11 5 5 1\nW 1 50 10 10.5\n");
  kread();
  ASSERT_EQ(FlagInflowDirection, 1);
  const std::string first = parameters();
  writeControl();
  const std::string text = readFile("control.new");
  EXPECT_NE(text.find("F 2WSMDWSMDWSMDWSMDWSMD\n"), std::string::npos) << text;
  EXPECT_NE(text.find("F 7BPVAZECI\n"), std::string::npos) << text;
  std::rename("control.new", "control");
  kread();
  EXPECT_EQ(FlagInflowDirection, 1);
  EXPECT_EQ(parameters(), first);
}

// A model read from G 1 and W 1 alone writes the lines that are always written;
// the default roughness (-2, "from the Manning coefficient") is left out, since
// the reader refuses a negative F 16.
TEST_F(ControlWriter, MinimalModelWritesTheFixedLines) {
  for (int k = 1; k <= 5; ++k) zdistrib[k] = 25.0 * (k - 1);
  gsize[1] = 0.0;
  writeFile("control", "G 1 11 5 5 1\nW 1 50 10 10.5\n");
  kread();
  writeControl();
  // The data sets written: key letter and number of each line that starts with one.
  std::string sets;
  const std::string text = readFile("control.new");
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    if (!std::isupper(static_cast<unsigned char>(text[at]))) continue;
    size_t end = at + 1;
    if (text[end] == ' ' && std::isdigit(static_cast<unsigned char>(text[end + 1])))
      for (++end; std::isdigit(static_cast<unsigned char>(text[end])); ++end) {}
    sets += text.substr(at, end - at) + ",";
  }
  EXPECT_EQ(sets, "T,F 2,F 7,G 1,G 3,P 2,P 3,W 1,W 2,K 1,K 2,K 3,K 4,K 5,K 6,");
  // Title, script and options never set are written empty and read back as
  // a blank and line ends; every other parameter comes back as it was.
  auto numbers = [] { const std::string p = parameters(); return p.substr(p.find(" debugging")); };
  const std::string before = numbers();
  std::rename("control.new", "control");
  kread();
  EXPECT_EQ(numbers(), before);
  EXPECT_EQ(std::string(Title, 2), std::string(" \0", 2));
  EXPECT_EQ(std::string(run, 2), std::string("\n\0", 2));
}

// The minimal control file of a new project is read with the defaults and
// its own IterSurface.
TEST_F(ControlWriter, MinimalControlFileIsRead) {
  std::strcpy(Title, "New project");
  ManningInit = 40.0;
  discharge = 3.5;
  level = 12.0;
  writeControlMin();
  std::memset(Title, 0, sizeof Title);
  kread();
  EXPECT_EQ(std::string(Title, 14), "   New project");
  EXPECT_EQ(IterSurface, 60000);
  EXPECT_EQ(FlagRoof, 1);
  EXPECT_EQ(zdistrib[3], 50.0);
  EXPECT_EQ(initarray[2], 5);
  EXPECT_DOUBLE_EQ(discharge, 3.5);
  EXPECT_DOUBLE_EQ(zval[4][2][5], 12.0);
}

}  // namespace
