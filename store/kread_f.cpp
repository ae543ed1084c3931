// The F data sets: run control, flow, sediment and option parameters.
#include "store/kread_f.h"

#include <cmath>

#include "store/kread.h"
#include "store/kread_values.h"
#include "store/model.h"

namespace kreadsets {
namespace {

constexpr int kRunLength = 20;    // characters of the run script
// Slot 0 of options stays unused, so the array must reach index 8.
constexpr int kOptionLength = 8;  // option characters, options[1..8]

// Raw characters of F 2 and F 7: up to `length` of them into `out`, ending
// after a stored line end or at the end of the file.
int readRawLine(Scanner &scan, char *out, int length) {
  // No terminating zero is added, and slots past the returned count keep what they held. Callers
  // have to go by the count or the fixed length. What a longer line holds beyond the limit stays
  // unread in the scanner.
  for (int m = 0; m < length; ++m) {
    const int c = scan.text();
    // The end of the file is tested while c is still an int; after the cast to char it could no
    // longer be told from a real character.
    if (c == EOF) return m;
    out[m] = static_cast<char>(c);
    if (c == '\n') return m + 1;
  }
  return length;
}

// Each letter only moves its flag one way: A and C clear theirs, the others set theirs to 1.
// Repeating a letter therefore changes nothing, and a later F 7 without the letter does not undo
// it.
void setOption(char letter) {
  switch (letter) {
    case 'B': FlagBedslopeCorrection = 1; break;
    case 'D': FlagDoubleI = 1; break;
    case 'J': FlagDoubleJ = 1; break;
    case 'V': FlagPlotVertical = 1; break;
    case 'I': FlagInflowDirection = 1; break;
    case 'A': FlagDiffNonVert = 0; break;
    case 'Z': FlagZ0Small = 1; break;
    case 'X': FlagXCYC = 1; break;
    case 'C': FlagInZero = 0; break;
    case 'P': FlagBedPoros = 1; break;
    case 'E': FlagFlowDirCor = 1; break;
    // Unlisted characters, lower-case letters and the line end stored by readRawLine end up here
    // and are ignored.
    default: break;
  }
}

// The match is case sensitive, so 'R' passes and 'r' makes F 10 refuse.
bool knownFormula(char c) {
  for (char f : {'R', 'E', 'M', 'Y', 'S', 'A', 'I'})
    if (c == f) return true;
  return false;
}

bool notSwitch(int v) { return v != 0 && v != 1; }

// F 1 to F 30; false for a number no data set has.
bool readFirstHalf(int n, Scanner &scan, Values &v, FILE *log) {
  // The condition is worked out before the call, so each case must read its values first and test
  // them afterwards. By then the globals already hold the new values, even those that are refused.
  auto test = [&](bool refused) {
    if (refused) refuse(log, "Error for F %d in control", n);
  };
  switch (n) {
    case 1: scan.readChar(debugging); break;
    case 2: readRawLine(scan, run, kRunLength); break;
    case 3: v(convergence); break;
    case 4:
      v(relax_morph)(iter_morph)(conv_morph);
      // The count covers the values of this data set alone, as the 4 was read by readF and not
      // through v. All three must be present, while only relax_morph has a range.
      test(v.count() < 3 || outside(relax_morph, 0.0, 10.0));
      break;
    case 5: v(SinReposeAngle); test(outside(SinReposeAngle, 0.0, 100.0)); break;
    case 6: v(ConcFormCoeff)(ConcFormTstar)(ConcFormDstar); break;
    case 7: {
      // For a line "DZ" the stored count is 3: options[1] = 'D', options[2] = 'Z' and options[3]
      // is the line end. The loop then sets FlagDoubleI and FlagZ0Small and passes over the third.
      const int stored = readRawLine(scan, options + 1, kOptionLength);
      for (int m = 1; m <= stored; ++m) setOption(options[m]);
      break;
    }
    case 8: v(MaxBedChange); test(outside(MaxBedChange, 0.0, 1.0)); break;
    case 9: v(EddyMult); test(outside(EddyMult, 0.1, 10.0)); break;
    case 10: scan.readChar(SedimentFormula); test(!knownFormula(SedimentFormula)); break;
    case 11:
      v(density)(shieldscoeff);
      test(outside(density, 1.0, 10.0) || outside(shieldscoeff, 0.02, 0.1));
      break;
    // Written as a negated comparison, the test refuses zero and also a value that is not a
    // number, for which Schmidt > 0.0 is false.
    case 12: v(Schmidt); test(!(Schmidt > 0.0) || above(Schmidt, 5.0)); break;
    case 13: v(StressDiff); test(outside(StressDiff, 0.0, 5.0)); break;
    case 14: v(ArtDiff); test(outside(ArtDiff, 0.0, 5e10)); break;
    case 15: v(FlagWallAll); test(outside(FlagWallAll, 0, 2)); break;
    case 16: v(XksWall); test(outside(XksWall, 0.0, 10.0)); break;
    case 17: v(TimeStep); test(below(TimeStep, 1e-10)); break;
    case 18: v(SourDens); test(outside(SourDens, 0.0001, 100.0)); break;
    case 19: v(InitPres); test(outside(InitPres, 0.0, 10.0)); break;
    case 20: v(IterF2); test(IterF2 < 1); break;
    case 21: v(RelaxRhieChow); test(outside(RelaxRhieChow, -1.0, 2.0)); break;
    case 22:
      v(MinPorosity)(RelaxPorosity);
      test(outside(MinPorosity, 0.001, 1.0) || outside(RelaxPorosity, -1.0, 10.0));
      break;
    case 23:
      v(FillPart)(FillCriteria);
      test(outside(FillPart, 0.0, 1.0) || below(FillCriteria, 0.0));
      break;
    case 24: v(TurbulenceModel); test(outside(TurbulenceModel, 0, 10)); break;
    case 25:
      // F 25 sets the same MinPorosity and RelaxPorosity as F 22, so when both data sets are given
      // the later one decides.
      v(MinPorosity)(RelaxPorosity)(RoughPoros1)(RoughPoros2)(DiamPoros);
      test(outside(MinPorosity, 0.001, 1.0) || outside(RoughPoros1, 0.001, 1.0) ||
           outside(RoughPoros2, 0.001, 1.0) || outside(RelaxPorosity, -1.0, 10.0) ||
           outside(DiamPoros, 0, 7));
      break;
    case 26: v(ConvCoef); test(outside(ConvCoef, 0.0, 15.0)); break;
    case 27:
      v(SedimentScheme);
      test(outside(SedimentScheme, 0, 10));
      std::fputs("Using SOU scheme for sediment calculations\n", log);
      break;
    case 28:
      v(ADFlag)(ADSmearNo)(ADConvNo)(ADSmearLim);
      test(notSwitch(ADFlag) || ADSmearNo < 0 || ADConvNo < 0 || outside(ADSmearLim, 0.0, 100.0));
      break;
    case 30:
      for (int m = 0; m < 5; ++m) {
        v(BedFlags[m]);
        // Each flag is tested as it is read, so a bad third value is refused before the fourth is
        // read.
        test(outside(BedFlags[m], 0, 6));
      }
      break;
    default: return false;  // F 29 and numbers below 1
  }
  return true;
}

// F 31 to F 60; false for a number no data set has.
bool readSecondHalf(int n, Values &v, FILE *log) {
  auto test = [&](bool refused) {
    if (refused) refuse(log, "Error for F %d in control", n);
  };
  switch (n) {
    case 31:
      v(PorosMult1)(PorosMult2);
      test(outside(PorosMult1, 0.0, 10.0) || outside(PorosMult2, 0.0, 10.0));
      break;
    case 32: v(twoDratio); test(outside(twoDratio, 0.0, 1000.0)); break;
    case 33:
      v(TimeStep)(TransInnerIter);
      // TimeStep is shared with F 17, but the lower limit here is smaller: 1e-12 is refused there
      // and accepted here. Zero inner iterations pass, negative ones do not.
      test(below(TimeStep, 1e-20) || TransInnerIter < 0);
      std::fprintf(log, "Transient inner iterations: %d\n", TransInnerIter);
      break;
    case 34: v(ArtEddyVisc); test(below(ArtEddyVisc, 0.0)); break;
    case 35: v(relaxBedShear); test(outside(relaxBedShear, 0.0, 1.0)); break;
    case 36: v(FlagTFS); test(outside(FlagTFS, 0, 6)); break;
    case 37: v(FlagTSC); test(outside(FlagTSC, 0, 1)); break;
    case 38: v(InputErrorLimit); test(below(InputErrorLimit, 0.0)); break;
    case 39: v(AccBedChange); test(below(AccBedChange, 0.0)); break;
    case 40: v(relaxDensityTurb); test(outside(relaxDensityTurb, 0.0, 10.0)); break;
    case 41:
      v(NonErodibleDepth);
      // The source keeps the number of the data set read last. With F 41 followed by F 42 it ends
      // as 42, while both the depth and the level stay stored.
      NonErodibleSource = 41;
      test(!(NonErodibleDepth > 0.0) || above(NonErodibleDepth, 10000.0));
      break;
    case 42:
      v(NonErodibleLevel);
      NonErodibleSource = 42;
      test(outside(NonErodibleLevel, -10000.0, 10000.0));
      break;
    case 43: v(FlagUnderflow); test(outside(FlagUnderflow, 0, 1)); break;
    case 44: v(Flag2Dim); test(outside(Flag2Dim, 0, 1)); break;
    case 45:
      refuse(log, "Data set F 45 in control is not used any more\nInstead, use data set F 58 \n");
    case 46: v(FlagPresGrad); test(outside(FlagPresGrad, 1, 10)); break;
    case 47: v(InterLimit); test(below(InterLimit, 0.0)); break;
    case 48: v(FlagInterpolVal); test(outside(FlagInterpolVal, 0, 10)); break;
    case 49: v(FlagTemp); test(outside(FlagTemp, 0, 1)); break;
    // F 50 has to come before the data sets that name components, since Q terms, G 17 and G 18 are
    // checked against NoComponents at the moment they are read. With 3 components, Q partners 0 to
    // 2 are accepted.
    case 50: v(NoComponents); test(outside(NoComponents, 0, 10)); break;
    case 51: v(Coriolis); test(above(std::fabs(Coriolis), 2.0)); break;
    case 52:
      v(Wind[0])(Wind[1])(Wind[2]);
      // The magnitudes are added so that opposite signs cannot cancel: 600 and -500 give 1100 and
      // are refused, although their plain sum is only 100.
      test(outside(Wind[0], 1e-7, 1.0) || above(std::fabs(Wind[1]) + std::fabs(Wind[2]), 1000.0));
      break;
    case 53:
      v(PrintIterBoogie)(PrintIterRes)(PrintIterForce)(PrintIterTime);
      test(PrintIterBoogie < 1 || PrintIterForce < 1 || PrintIterTime < 1);
      break;
    case 54: v(TimeBreakLimit); test(below(TimeBreakLimit, 0.0)); break;
    case 55: v(MaxBedConc); test(below(MaxBedConc, 0.0)); break;
    case 56:
      v(IterAvalanche)(AngleAvalanche);
      test(IterAvalanche < 0 || below(AngleAvalanche, 0.0));
      break;
    case 57: v(TFSuslope); test(below(TFSuslope, 0.0)); break;
    case 58:
      v(TFStimeterm)(TFSpreszero)(TFSmovewall)(TFSfroudeforward);
      // The order of the ten values is the input format. The last, TFSuslope, is also set by F 57,
      // so the later of the two data sets decides.
      v(TFSdiffratio)(TFSdampwall)(TFSdampobs)(TFStopvelocity)(TFSforcesource)(TFSuslope);
      test(notSwitch(TFStimeterm) || notSwitch(TFSpreszero) || notSwitch(TFSmovewall) ||
           notSwitch(TFSfroudeforward) || below(TFSdiffratio, 0.0) || outside(TFSdampwall, 0.0, 5.0) ||
           outside(TFSdampobs, 0.0, 5.0) || outside(TFStopvelocity, -0.0001, 5.0) ||
           outside(TFSforcesource, -0.0001, 5.0) || below(TFSuslope, 0.0));
      break;
    case 59: v(GaussIter); test(GaussIter < 1); break;
    case 60:
      v(TSCbedrouse)(TSCbedforms);
      test(notSwitch(TSCbedrouse) || notSwitch(TSCbedforms));
      break;
    default: return false;
  }
  return true;
}

}  // namespace

void readF(Scanner &scan, FILE *log) {
  int n = -1;
  if (!scan.readInt(n)) return;  // a letter F without a number is free text
  Values v(scan);
  // The first half also gets the scanner because F 1, F 2, F 7 and F 10 read characters, not
  // numbers. Zero and negative numbers go there too and come back false.
  const bool known = n <= 30 ? readFirstHalf(n, scan, v, log) : readSecondHalf(n, v, log);
  // Counting comes after the tests, so only accepted data sets count. An unknown number such as 29
  // or 61 is neither counted nor refused.
  if (known) ++dataSetsRead;
}

}  // namespace kreadsets
