// Reading a control file that uses every data set, the defaults of a second
// reading, the raw-character data sets and the reading of CR LF files.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "store/kread.h"
#include "tests/store/kread_fixture.h"

namespace {

// One control file for a 10 x 6 x 5 grid with two sediment sizes. The order of the lines counts:
// where two data sets store to the same variable, the later one wins. F 17 gives a time step of
// 2.0 that F 33 turns into 3.0, and G 4 fills the point source with 0.1 and 0.2 before G 5 puts in
// 0.3 and 0.4. Moving a line can therefore change the values expected below.
const char *const kEverySet =
    "T Channel bend test\n"
    "G 1 10 6 5 2\n"
    "F 1 D\nF 2 WSM\nF 3 1e-5\nF 4 0.7 300 2e-5\nF 5 35\nF 6 0.02 1.6 0.35\nF 7 XPA\n"
    "F 8 0.2\nF 9 2\nF 10 E\nF 11 2.5 0.05\nF 12 0.9\nF 13 0.5\nF 14 1e-3\nF 15 1\n"
    "F 16 0.05\nF 17 2.0\nF 18 1.5\nF 19 0.5\nF 20 3\nF 21 0.7\nF 22 0.3 1.5\n"
    "F 23 0.4 0.01\nF 24 2\nF 25 0.4 1.2 0.6 0.7 3\nF 26 0.6\nF 27 1\nF 28 0 3 50 2.5\n"
    "F 29\nF 30 1 2 3 4 5\nF 31 1.1 1.2\nF 32 0.5\nF 33 3.0 4\nF 34 0.001\nF 35 0.6\n"
    "F 36 1\nF 37 1\nF 38 100\nF 39 2\nF 40 0.5\nF 41 2.5\nF 42 90.0\nF 43 1\nF 44 0\n"
    "F 46 2\nF 47 0.1\nF 48 1\nF 49 1\nF 50 3\nF 51 0.0001\nF 52 0.001 3 4\n"
    "F 53 10 20 30 40\nF 54 1e-6\nF 55 0.4\nF 56 2 30\nF 57 0.2\n"
    "F 58 0 1 1 0 0.05 1.5 2.5 0.3 0.9 0.25\nF 59 7\nF 60 1 1\n"
    "G 2 3 5 2 4\nG 3 0 20 50 80 100\nG 4 3 3 3 0.1 0.2\nG 5 2 4 2 3 2 3 0.3 0.4\n"
    "G 6 5 3 4 0.8 0.005\n"
    "G 7 0 1 2 6 2 5 0 1 2.5 0 0 0\nG 7 1 -1 2 6 2 5 2 1 2.5 1 0 0\n"
    "G 8 2 4 2 6 2 5 0.5 0 0\nG 9 4\nG 10 2 4 2 3 2 3 5.0\nG 11 3 5 2 3 2 3 6.0 1.5\n"
    "G 12 1 0.01 0.02\nG 13 1 4 5 2 3 2 6\nG 14 1 3 3 3\nG 15 7\n"
    "G 16 2 4 1 3 0 10 40 70 100\nG 17 1 3 1 3 1 3 1 0.5\nG 18 2 3 2 3 2 3 2 0.7 100\n"
    "G 19 3 1 1 6 1 5 1 0\n"
    "H 2 2 0.5 1 2 1.5 3 4\nL 3 0.1 0.2 0.3\n"
    "Q 0 1 Oxygen\nQ 1 0 0.1\nQ 1002 1 2 0.2\nQ 2003 2 0 1 0.3\nQ 1004 0 1 2 0.4 0.5\nQ 50 0\n"
    "P 2 2 3 4 5 6\nP 3 5 4 3 2\nP 4 u\nP 7 h\n"
    "W 1 40 12.5 101.5\nW 2 3 1 5 9\nW 3 1 4 2\nW 4 1 1 3 2 4 2 5\nW 6 3 4\n"
    "W 7 2 5 3 1.5 0.2\n"
    "S 1 0.001 0.05\nS 2 0.002 0.1\nI 1 0.001\nI 2 0.002\nN 1 1 0.3\nN 1 2 0.7\n"
    "K 1 500 20\nK 2 1 1\nK 3 0.7 0.7 0.7 0.3 0.4 0.4\nK 4 2 2 2 6 2 2\n"
    "K 5 1 0 0 1 0 0\nK 6 1 1 1 0 0 0\nK 7 0 1 0 1 0 1\nK 8 Y\nK 9 N\nK 10 N\n"
    "B 1 3 5 2 4\nW 5 2 0 45 7 60\n";

class KreadRead : public KreadTest {
 protected:
  // The base set-up leaves a 6 x 5 x 4 store, so the reset to the sizes of the G 1 line in
  // kEverySet has to come after it. The koordina written there has nodes up to 11 x 7, just what a
  // 10 x 6 grid needs.
  void SetUp() override {
    KreadTest::SetUp();
    resetStore(10, 6, 5, 2);
  }
};

TEST_F(KreadRead, EveryDataSet) {
  writeFile("control", kEverySet);
  kread();
  EXPECT_EQ(std::string(Title, 19), " Channel bend test ");
  EXPECT_EQ(std::string(run, 5), " WSM\n");
  // Stored from index 1; F 7 leaves index 0 alone, as the # fill in KreadRaw shows.
  EXPECT_EQ(std::string(options + 1, 5), " XPA\n");
  EXPECT_EQ(FlagXCYC, 1);
  EXPECT_EQ(FlagBedPoros, 1);
  EXPECT_EQ(FlagDiffNonVert, 0);
  EXPECT_EQ(FlagInZero, 1);
  EXPECT_EQ(FlagDoubleI, 0);
  EXPECT_EQ(debugging, 'D');
  EXPECT_EQ(convergence, 1e-5);
  EXPECT_EQ(relax_morph, 0.7);
  EXPECT_EQ(iter_morph, 300);
  EXPECT_EQ(conv_morph, 2e-5);
  EXPECT_EQ(SinReposeAngle, 35.0);
  EXPECT_EQ(ConcFormDstar, 0.35);
  EXPECT_EQ(SedimentFormula, 'E');
  EXPECT_EQ(shieldscoeff, 0.05);
  EXPECT_EQ(XksWall, 0.05);
  EXPECT_EQ(TimeStep, 3.0);  // F 33 after F 17
  EXPECT_EQ(TransInnerIter, 4);
  EXPECT_EQ(IterF2, 3);
  EXPECT_EQ(MinPorosity, 0.4);  // F 25 after F 22
  EXPECT_EQ(RelaxPorosity, 1.2);
  EXPECT_EQ(DiamPoros, 3);
  EXPECT_EQ(SedimentScheme, 1);
  EXPECT_EQ(ADFlag, 0);
  EXPECT_EQ(ADConvNo, 50);
  EXPECT_EQ(BedFlags[4], 5);
  EXPECT_EQ(NonErodibleSource, 42);  // the last of F 41 and F 42
  // Both values stay stored: F 42 does not clear the depth that F 41 gave, it changes just the
  // source number.
  EXPECT_EQ(NonErodibleDepth, 2.5);
  EXPECT_EQ(NonErodibleLevel, 90.0);
  EXPECT_EQ(FlagTemp, 1);
  EXPECT_EQ(NoComponents, 3);
  EXPECT_EQ(Wind[2], 4.0);
  EXPECT_EQ(PrintIterTime, 40);
  EXPECT_EQ(AngleAvalanche, 30.0);
  EXPECT_EQ(TFSpreszero, 1);
  EXPECT_EQ(TFSuslope, 0.25);  // F 58 after F 57
  EXPECT_EQ(GaussIter, 7);
  EXPECT_EQ(TSCbedforms, 1);
  EXPECT_EQ(jblok2, 4);
  EXPECT_EQ(zdistrib[3], 50.0);
  EXPECT_EQ(pointsource[2], 0.4);  // G 5 after G 4
  EXPECT_EQ(i2_pointsource, 4);
  EXPECT_EQ(k2_pointsource, 3);
  EXPECT_EQ(ConvSurface, 0.005);
  ASSERT_EQ(IONo, 2);
  EXPECT_EQ(IO[2].side, -1);
  EXPECT_EQ(IO[2].dir1, 1.0);
  EXPECT_EQ(MInitNo, 1);
  EXPECT_EQ(MInit[1].u, 0.5);
  EXPECT_EQ(SpecEnergy, 4);
  ASSERT_EQ(VolSourceNo, 2);
  // G 10 and G 11 fill one list. G 10 has no exponent of its own and gets 2.0, while G 11 reads
  // 1.5 as its last number.
  EXPECT_EQ(VolSource[1].exponent, 2.0);
  EXPECT_EQ(VolSource[2].exponent, 1.5);
  EXPECT_EQ(SedSource[1].conc[2], 0.02);
  EXPECT_EQ(OutBlock[1].k2, 6);
  EXPECT_EQ(DebugDump[1].equation, 1);
  EXPECT_EQ(MouseScale, 5.0);
  ASSERT_EQ(DistribNo, 1);
  // Zones count from 0 but their levels from 1: of 0 10 40 70 100 the third is 40.
  EXPECT_EQ(Distribution[0].dist[3], 40.0);
  ASSERT_EQ(BorderSourceNo, 2);
  // G 17 and G 18 share this list as well. G 17 carries no time and is stored with 0; G 18 ends
  // with its time, 100.
  EXPECT_EQ(BorderSource[0].time, 0.0);
  EXPECT_EQ(BorderSource[1].time, 100.0);
  EXPECT_EQ(BorderSource[1].component, 2);
  EXPECT_EQ(sOpenGL3DNo, 1);
  EXPECT_EQ(sOpenGl3D[0].b2, 5);
  EXPECT_EQ(Bio[2].count, 2);
  // Legend 2 has two points of three numbers, limit, colour and pattern, so its second point is
  // 1.5 3 4.
  EXPECT_EQ(Bio[2].limit[1], 1.5);
  EXPECT_EQ(Bio[2].pattern[1], 4);
  EXPECT_EQ(contourNo, 3);
  EXPECT_EQ(contourLevels[2], 0.3);
  EXPECT_STREQ(QualityName[1], "Oxygen");
  ASSERT_EQ(NoTerms, 4);  // Q 50 is ignored
  // Q 1002 1 2 0.2 is the second term, index 1, because Q 0 gives a name and adds no term. Its own
  // component is 1 and its partner is 2.
  EXPECT_EQ(QTerms[1].comp1, 2);
  EXPECT_EQ(QTerms[2].comp2, 1);
  EXPECT_EQ(QTerms[3].type, 1004);
  EXPECT_EQ(QTerms[3].value1, 0.5);  // the second real of types 4, 1004, 2004
  EXPECT_EQ(QTerms[3].value2, 0.0);
  EXPECT_EQ(movey, 6.0);
  EXPECT_EQ(lnode, 2);
  EXPECT_EQ(graph, 'u');
  EXPECT_EQ(VerHorPar, 'h');
  EXPECT_EQ(ManningInit, 40.0);
  EXPECT_EQ(level, 101.5);
  EXPECT_EQ(initnumber, 3);
  EXPECT_EQ(initarray[3], 9);
  EXPECT_EQ(MBNo, 1);
  EXPECT_EQ(MBSkjot[1], 4);
  EXPECT_EQ(MWall[1].b2, 5);
  EXPECT_EQ(jFast[1], 4);
  EXPECT_EQ(Attract[1].type, 2);
  EXPECT_EQ(Attract[1].decay, 0.2);
  EXPECT_EQ(fallvelo[2], 0.1);
  EXPECT_EQ(inflow[2], 0.002);
  EXPECT_EQ(SampleNo, 1);
  EXPECT_EQ(SedimentSample[1][2], 0.7);
  EXPECT_EQ(IterSurface, 20);
  EXPECT_EQ(FlagWall, 1);
  EXPECT_EQ(relax[4], 0.3);
  EXPECT_EQ(sweeps[4], 6);
  EXPECT_EQ(blockcorr[4], 1);
  EXPECT_EQ(sou[3], 1);
  EXPECT_EQ(corr[6], 1);
  EXPECT_EQ(conti, 'Y');
  EXPECT_EQ(simple, 'N');
  EXPECT_EQ(lcray, 'N');
  // After the first pass: joints, Manning numbers, bed samples, column marks.
  EXPECT_EQ(ISkjotMB[4], 1);
  EXPECT_EQ(ISkjotMB[5], 0);
  // W 5 gives two pairs of index and value, 0 45 and 7 60. Other entries, such as index 10, hold
  // the 40 of W 1.
  EXPECT_EQ(ManArray[0], 45.0);
  EXPECT_EQ(ManArray[7], 60.0);
  EXPECT_EQ(ManArray[10], 40.0);
  for (int i = 2; i <= 10; ++i)
    for (int j = 2; j <= 6; ++j) {
      // B 1 3 5 2 4 puts sample 1 into i 3..5 and j 2..4. Cells outside keep sample 0, which is
      // all of size 1, so their fraction of size 2 is 0.
      const bool inB = i >= 3 && i <= 5 && j >= 2 && j <= 4;
      EXPECT_EQ(intBedSediment[i][j], inB ? 1 : 0) << i << " " << j;
      EXPECT_EQ(bedgrain[2][i][j], inB ? 0.7 : 0.0) << i << " " << j;
    }
  EXPECT_EQ(bedshear[1][1], -2.0);
  EXPECT_EQ(bedshear[11][7], -2.0);
  EXPECT_EQ(bedshear[0][0], 0.0);
  EXPECT_EQ(MutBlock[11][7], 1);
  EXPECT_NE(temp, nullptr);  // allocated for the options read
  EXPECT_NE(comp, nullptr);
  EXPECT_NE(MBFlow, nullptr);
  const std::string log = readFile("boogie");
  EXPECT_EQ(log.rfind(kLogHeader + "Using SOU scheme for sediment calculations\n"
                      "Transient inner iterations: 4\nIn oqzio1: IONo = 2\nTurbulenceModel = 2\n",
                      0),
            0u);
  const std::string end =
      "Warning: using artificial viscosity of 1.000000e-03\n"
      "Using accellertated deposition routine\n"
      // F 7 X: the grid step looks for the exchange files.
      "Have not used file 'koosurf'\ncannot open file 'xcyc' \n";
  EXPECT_EQ(lastChars(log, end.size()), end);
}

// Every value that a second reading does not set again is back at its
// default, except the ones a reading keeps.
TEST_F(KreadRead, SecondReadingRestoresDefaults) {
  // The store is not reset between the two readings, so a value that kread does not restore would
  // show up here as one left over from kEverySet.
  writeFile("control", kEverySet);
  kread();
  // Same sizes as before, then just a new W 1 and a new first sediment size; the other values must
  // come from a default or from the first reading.
  writeFile("control", "G 1 10 6 5 2\nW 1 30 5 99\nS 1 0.003 0.2\n");
  kread();
  EXPECT_EQ(ManningInit, 30.0);
  EXPECT_EQ(discharge, 5.0);
  EXPECT_EQ(gsize[1], 0.003);
  // Defaults.
  EXPECT_EQ(debugging, 'N');
  EXPECT_EQ(convergence, 1e-6);
  EXPECT_EQ(relax_morph, 0.5);
  EXPECT_EQ(iter_morph, 500);
  EXPECT_EQ(SinReposeAngle, 48.0);
  EXPECT_EQ(ConcFormCoeff, 0.015);
  EXPECT_EQ(FlagXCYC, 0);
  EXPECT_EQ(FlagBedPoros, 0);
  EXPECT_EQ(FlagDiffNonVert, 1);
  EXPECT_EQ(SedimentFormula, 'R');
  EXPECT_EQ(XksWall, -2.0);
  EXPECT_EQ(TimeStep, 1e-20);
  EXPECT_EQ(TransInnerIter, 1);
  EXPECT_EQ(MinPorosity, 0.35);
  EXPECT_EQ(DiamPoros, 5);
  EXPECT_EQ(ADConvNo, 600);  // 10 x 10 x 6
  EXPECT_EQ(BedFlags[4], 0);
  EXPECT_EQ(NonErodibleSource, 0);
  EXPECT_EQ(FlagTemp, 0);
  EXPECT_EQ(NoComponents, 0);
  EXPECT_EQ(Wind[2], 0.0);
  EXPECT_EQ(PrintIterBoogie, 100);
  EXPECT_EQ(PrintIterForce, 1);
  EXPECT_EQ(TFStimeterm, 1);
  EXPECT_EQ(TFSdiffratio, 0.02);
  EXPECT_EQ(GaussIter, 10);
  EXPECT_EQ(iblok1, 0);
  EXPECT_EQ(i_pointsource, 0);
  EXPECT_EQ(i2_pointsource, 0);
  EXPECT_EQ(pointsource[2], 0.0);
  EXPECT_EQ(j2_pointsource, 3);  // the j and k indexes keep their values
  EXPECT_EQ(RelaxSurface, 1.0);
  EXPECT_EQ(IONo + MInitNo + VolSourceNo + SedSourceNo + OutBlockNo + DebugDumpNo + DistribNo +
                BorderSourceNo + sOpenGL3DNo,
            0);
  EXPECT_EQ(SpecEnergy, 0);
  EXPECT_EQ(MouseScale, 1.0);
  EXPECT_EQ(Bio[2].count, 0);
  // Legend 14 is in neither control file; the reading itself fills it with seven points.
  ASSERT_EQ(Bio[14].count, 7);
  EXPECT_EQ(Bio[14].limit[0], -1.0);
  EXPECT_EQ(Bio[14].colour[4], 8);
  EXPECT_EQ(Bio[14].pattern[6], 2);
  EXPECT_EQ(contourNo, 0);
  EXPECT_EQ(NoTerms, 0);
  EXPECT_EQ(movey, 0.25);
  EXPECT_EQ(xnode, 2);
  EXPECT_EQ(lnode, 1);
  EXPECT_EQ(graph, 'g');
  EXPECT_EQ(MBNo, 0);
  EXPECT_EQ(MWallNo + FastNo + AttractNo, 0);
  EXPECT_EQ(SampleNo, 0);
  // Without N lines sample 0 consists wholly of size 1. The fixture zeroes the table, so this 1.0
  // comes from kread.
  EXPECT_EQ(SedimentSample[0][1], 1.0);
  EXPECT_EQ(iterGlobalMax, 40000);
  EXPECT_EQ(FlagRoof, 1);
  EXPECT_EQ(relax[1], 0.8);
  EXPECT_EQ(relax[4], 0.2);
  EXPECT_EQ(sweeps[4], 5);
  EXPECT_EQ(sweeps[19], 1);
  EXPECT_EQ(blockcorr[4] + sou[3] + corr[6], 0);
  EXPECT_EQ(simple, 'Y');
  EXPECT_EQ(conti, 'N');
  EXPECT_EQ(BedRecIter, 5);
  EXPECT_EQ(kgscale, 1.0);
  EXPECT_EQ(FlagInitialized, 0);
  EXPECT_EQ(ISkjotMB[4], 0);
  EXPECT_EQ(ManArray[7], 30.0);
  // Values a reading keeps.
  EXPECT_EQ(std::string(Title, 19), " Channel bend test ");
  EXPECT_EQ(std::string(run, 5), " WSM\n");
  EXPECT_EQ(std::string(options + 1, 5), " XPA\n");
  EXPECT_EQ(zdistrib[3], 50.0);
  EXPECT_EQ(level, 99.0);
  EXPECT_EQ(initnumber, 3);
  EXPECT_EQ(initarray[3], 9);
  EXPECT_EQ(gsize[2], 0.002);
  EXPECT_EQ(fallvelo[2], 0.1);
  EXPECT_EQ(inflow[2], 0.002);
  // SampleNo is back at 0 while the table keeps its rows, just as contourLevels outlives
  // contourNo. Code that uses such a table must go by its count.
  EXPECT_EQ(SedimentSample[1][2], 0.7);
  EXPECT_STREQ(QualityName[1], "Oxygen");
  EXPECT_EQ(contourLevels[2], 0.3);
  EXPECT_EQ(VerHorPar, 'h');
  EXPECT_EQ(intBedSediment[3][2], 1);  // arrays keep what B gave them
}

// A snapshot of what a reading stored, to compare two readings.
std::string snapshot() {
  std::ostringstream s;
  s.write(Title, sizeof Title);
  s.write(run, sizeof run);
  s.write(options, sizeof options);
  s << debugging << convergence << ' ' << TimeStep << ' ' << FlagXCYC << FlagBedPoros << FlagDiffNonVert
    << ' ' << IONo << ' ' << IO[2].dir1 << ' ' << DistribNo << ' ' << NoTerms << ' ' << QualityName[1]
    << ' ' << Bio[2].limit[1] << ' ' << initarray[3] << ' ' << MBSkjot[1] << ' ' << Attract[1].decay
    << ' ' << SedimentSample[1][2] << ' ' << sweeps[4] << simple << lcray << VerHorPar << graph;
  for (int i = 0; i <= xnumber; ++i) s << ' ' << ManArray[i];
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) s << intBedSediment[i][j];
  return s.str();
}

// Reads the same data sets with LF and with CR LF line ends and expects equal values and equal
// logs. The raw texts are the delicate part: a carriage return stored in run or options, or in the
// title, would make the snapshots differ.
TEST_F(KreadRead, CrLfFileReadsAsLfFile) {
  // The reader keeps what it does not overwrite of these texts: both
  // readings start from the same cleared texts.
  const auto clearTexts = [] {
    std::memset(Title, 0, sizeof Title);
    std::memset(run, 0, sizeof run);
    std::memset(options, 0, sizeof options);
  };
  clearTexts();
  writeFile("control", kEverySet);
  kread();
  const std::string lf = snapshot();
  const std::string lfLog = readFile("boogie");
  resetStore(10, 6, 5, 2);
  clearTexts();
  writeFile("control", withCrLfLines(kEverySet));
  kread();
  EXPECT_EQ(snapshot(), lf);
  EXPECT_EQ(readFile("boogie"), lfLog);
}

class KreadRaw : public KreadTest {
 protected:
  void SetUp() override {
    KreadTest::SetUp();
    // The # fill makes visible which characters a reading writes and which it leaves.
    std::memset(Title, '#', sizeof Title);
    std::memset(run, '#', sizeof run);
    std::memset(options, '#', sizeof options);
  }
  // Puts a G 1 line with the fixture's sizes in front and reads in this process. The texts are not
  // refilled between calls, so successive calls in one test show what is left of the previous
  // text.
  void read(const std::string &text) {
    writeFile("control", "G 1 6 5 4 1\n" + text);
    kread();
  }
};

TEST_F(KreadRaw, TitleStoresUpTo28PrintableCharacters) {
  read("T" + std::string(28, 'a') + "\nF 3 0.5\n");
  // The 28 characters are followed by one blank at index 28; from index 29 on the # fill is
  // untouched. The F 3 check shows that the data set on the next line is still found.
  EXPECT_EQ(std::string(Title, 32), std::string(28, 'a') + " ###");
  EXPECT_EQ(convergence, 0.5);
  // A 40-character title: the 29th is lost, the last 11 are free text, in
  // which F 3 is a data set.
  read("T" + std::string(28, 'b') + "xF 3 0.25 e\n");
  EXPECT_EQ(std::string(Title, 32), std::string(28, 'b') + " ###");
  EXPECT_EQ(convergence, 0.25);
  // A tab ends the title; the rest of the old title stays.
  read("T ab\tcd\n");
  // The blank that closes the new title lands at index 3, so the b's of the previous one remain at
  // 4 to 27, 24 of them, and the earlier closing blank stays at 28.
  EXPECT_EQ(std::string(Title, 32), " ab " + std::string(24, 'b') + " ###");
  // The end of the file ends the title like a line end.
  read("T end");
  EXPECT_EQ(std::string(Title, 6), " end b");
}

TEST_F(KreadRaw, RunScriptAndOptionsAsTheyCome) {
  read("F 2 WSM\nF 7 XPA\n");
  EXPECT_EQ(std::string(run, 20), " WSM\n" + std::string(15, '#'));
  EXPECT_EQ(std::string(options, 20), "# XPA\n" + std::string(14, '#'));
  EXPECT_EQ(FlagXCYC, 1);
  EXPECT_EQ(FlagBedPoros, 1);
  EXPECT_EQ(FlagDiffNonVert, 0);
  EXPECT_EQ(FlagBedslopeCorrection + FlagPlotVertical + FlagInflowDirection + FlagZ0Small +
                FlagFlowDirCor + FlagDoubleI + FlagDoubleJ,
            0);
  EXPECT_EQ(FlagInZero, 1);
  // At most 20 and 8 characters; what follows is free text.
  read("F 2 " + std::string(25, 'W') + "\nF 7 BDJVIZCEX\n");
  EXPECT_EQ(std::string(run, 20), " " + std::string(19, 'W'));
  // The blank takes one of the eight places: seven letters are used, and E and X fall outside,
  // which is why FlagFlowDirCor and FlagXCYC stay 0 below.
  EXPECT_EQ(std::string(options + 1, 8), " BDJVIZC");
  EXPECT_EQ(FlagBedslopeCorrection + FlagDoubleI + FlagDoubleJ + FlagPlotVertical +
                FlagInflowDirection + FlagZ0Small,
            6);
  EXPECT_EQ(FlagInZero, 0);
  EXPECT_EQ(FlagFlowDirCor + FlagXCYC, 0);
  // A second F 7 adds the effects of its letters.
  read("F 7 B\nF 7 E\n");
  // B and E have each set their flag. FlagDoubleI, set by the reading before, is 0 again because a
  // reading starts from the defaults.
  EXPECT_EQ(FlagBedslopeCorrection + FlagFlowDirCor, 2);
  EXPECT_EQ(FlagDoubleI, 0);
  // The end of the file ends both; nothing is stored for it.
  read("F 2 WS");
  // Three characters come from the file; the two W after them are left from the 20-character text
  // above.
  EXPECT_EQ(std::string(run, 5), " WS" + std::string(2, 'W'));
  std::memset(options, '#', sizeof options);
  read("F 7 X");
  EXPECT_EQ(std::string(options, 5), "# X##");
  EXPECT_EQ(FlagXCYC, 1);
}

}  // namespace
