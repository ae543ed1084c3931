// kread: one reading of the control file. Opens the log afresh, resets every
// parameter to its default, reads the data sets in a first pass, then checks,
// allocates and reads B and W 5 in a second pass, and ends with the grid files.
#include "store/kread.h"

#include "store/grid_input.h"
#include "store/kread_checks.h"
#include "store/kread_f.h"
#include "store/kread_g.h"
#include "store/kread_sets.h"
#include "store/kread_values.h"
#include "store/model.h"

namespace {

constexpr long kFirstPassBudget = 30000;  // characters the first pass scans itself

// Default colour classes of the bed-level-change legend: limit (m), colour, pattern.
struct LegendClass {
  double limit;
  int colour, pattern;
};
constexpr LegendClass kBedChangeLegend[] = {
    {-1.0, 3, 2}, {-0.1, 1, 2}, {-0.01, 2, 2}, {0.01, 4, 2}, {0.1, 8, 2}, {1.0, 5, 2}, {100.0, 7, 2}};

// The log starts empty at every reading.
FILE *openFreshLog() {
  FILE *log = std::fopen(kLogName, "w");
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  return log;
}

FILE *openControl(FILE *log) {
  FILE *control = std::fopen("control", "r");
  if (control == nullptr) {
    setStatus(mc_message, "cannot open file 'control' ");
    std::fputs("Error, cannot open file 'control'\n", log);
    fatal(log, kExitMissing);
  }
  setStatus(mc_message, " Reading data file    ");
  setStatus(mc_program, " In kread         ");
  std::fputs(" Multi-block version of TORVU \n", log);
  std::fputs(" In kread \n\n", log);
  return control;
}

// The store's arrays, once made, keep the grid sizes they were made with.
void rememberArrays() {
  kreadsets::startSizes[0] = xnumber;
  kreadsets::startSizes[1] = ynumber;
  kreadsets::startSizes[2] = znumber;
  kreadsets::startSizes[3] = lnumber;
  // A new reading may give new sizes (qzalloc remakes the arrays for them);
  // within one reading a second G 1 must repeat the first.
  kreadsets::sizesFixed = false;
}

void setFlowDefaults() {
  convergence = 1e-6;
  EddyMult = 1.0;
  Schmidt = 1.0;
  StressDiff = 0.0;
  ArtDiff = 0.0;
  FlagWallAll = 0;
  XksWall = -2.0;
  TimeStep = 1e-20;
  TransInnerIter = 1;
  SourDens = 0.0;
  InitPres = 0.0;
  IterF2 = 1;
  RelaxRhieChow = 1.0;
  TurbulenceModel = 0;
  ArtEddyVisc = 0.0;
  FlagTFS = 0;
  InputErrorLimit = 1e9;
  relaxDensityTurb = 0.0;
  FlagUnderflow = 0;
  Flag2Dim = 0;
  FlagPresGrad = 1;
  FlagInterpolVal = 0;
  FlagTemp = 0;
  Coriolis = 0.0;
  for (double &w : Wind) w = 0.0;
  PrintIterBoogie = 100;
  PrintIterRes = 100;
  PrintIterForce = 1;
  PrintIterTime = 1;
  TimeBreakLimit = 1e-7;
  TFSuslope = 0.0;
  TFStimeterm = 1;
  TFSpreszero = 0;
  TFSmovewall = 0;
  TFSfroudeforward = 1;
  TFSdiffratio = 0.02;
  TFSdampwall = 2.0;
  TFSdampobs = 2.0;
  TFStopvelocity = 0.0;
  TFSforcesource = 1.0;
  GaussIter = 10;
  MinPorosity = 0.35;
  RelaxPorosity = 2.0;
  RoughPoros1 = 0.5;
  RoughPoros2 = 0.8;
  DiamPoros = 5;
  PorosMult1 = 0.8;
  PorosMult2 = 0.8;
  twoDratio = 0.0;
  InterLimit = 0.05;
}

void setSedimentDefaults() {
  relax_morph = 0.5;
  iter_morph = 500;
  conv_morph = 1e-5;
  SinReposeAngle = 48.0;
  ConcFormCoeff = 0.015;
  ConcFormTstar = 1.5;
  ConcFormDstar = 0.3;
  MaxBedChange = 0.1;
  SedimentFormula = 'R';
  density = 2.65;
  shieldscoeff = 0.047;
  FillPart = 0.0;
  FillCriteria = 0.0;
  ConvCoef = 0.5;
  SedimentScheme = 0;
  ADFlag = 1;
  ADSmearNo = 2;
  ADConvNo = 10 * xnumber * ynumber;
  ADSmearLim = 1.0;
  for (int &b : BedFlags) b = 0;
  relaxBedShear = 0.5;
  FlagTSC = 0;
  AccBedChange = 1.0;
  NonErodibleSource = 0;
  NoComponents = 0;
  MaxBedConc = 0.3;
  IterAvalanche = 0;
  AngleAvalanche = 1.0;
  TSCbedrouse = 0;
  TSCbedforms = 0;
  SampleNo = 0;
  SedimentSample[0][1] = 1.0;
}

// F 7 option flags and the reader's doubling switches.
void setOptionDefaults() {
  FlagBedslopeCorrection = 0;
  FlagPlotVertical = 0;
  FlagInflowDirection = 0;
  FlagDiffNonVert = 1;
  FlagZ0Small = 0;
  FlagXCYC = 0;
  FlagInZero = 1;
  FlagBedPoros = 0;
  FlagFlowDirCor = 0;
  FlagDoubleI = 0;
  FlagDoubleJ = 0;
}

// G, H, L, Q, P and W settings and the record counts.
void setGridAndViewDefaults() {
  iblok1 = iblok2 = jblok1 = jblok2 = 0;
  i_pointsource = 0;
  i2_pointsource = 0;
  for (int l = 1; l <= 19; ++l) pointsource[l] = 0.0;
  iSurf = jSurf = kSurf = 0;
  RelaxSurface = 1.0;
  ConvSurface = 0.01;
  IONo = MInitNo = VolSourceNo = SedSourceNo = OutBlockNo = 0;
  DebugDumpNo = DistribNo = BorderSourceNo = sOpenGL3DNo = 0;
  SpecEnergy = 0;
  MouseScale = 1.0;
  for (int n = 0; n <= 13; ++n) Bio[n].count = 0;
  Bio[14].count = 0;
  for (const LegendClass &c : kBedChangeLegend) {
    const int m = Bio[14].count++;
    Bio[14].limit[m] = c.limit;
    Bio[14].colour[m] = c.colour;
    Bio[14].pattern[m] = c.pattern;
  }
  contourNo = 0;
  NoTerms = 0;
  xscale = yscale = zscale = 1.0;
  movex = 0.0;
  movey = 0.25;
  xnode = ynode = znode = 2;
  lnode = 1;
  graph = 'g';
  ManningInit = 50.0;
  MBNo = 0;
  MWallNo = 0;
  FastNo = 0;
  AttractNo = 0;
}

void setSolverDefaults() {
  iterGlobalMax = 40000;
  IterSurface = 50000;
  FlagWall = 0;
  FlagRoof = 1;
  relax[1] = relax[2] = relax[3] = 0.8;
  relax[4] = 0.2;
  relax[5] = relax[6] = 0.5;
  for (int e = 1; e <= 19; ++e) sweeps[e] = 1;
  sweeps[4] = 5;
  for (int e = 1; e <= 18; ++e) blockcorr[e] = sou[e] = corr[e] = 0;
  conti = 'N';
  simple = 'Y';
  lcray = 'Y';
  FlagInitialized = 0;
  FlagErrorBreak = 0;
  TimeInNo = 0;
  TimePrintNo = 0;
  FlagInitPoros = 0;
  FlagSedimSolver = 0;
  FlagSedimDial = 0;
  FlagPrint = 0;
  BedRecIter = 5;
  vgscale = cgscale = dgscale = kgscale = 1.0;
}

// Every default of a reading. What is not set here keeps its value: the
// title, run script, options, grid sizes, level distribution, discharge and
// level, the W 2 list, the grain data, the samples but the first, the names
// of the components, the contour levels and VerHorPar.
void setDefaults() {
  debugging = 'N';
  setFlowDefaults();
  setSedimentDefaults();
  setOptionDefaults();
  setGridAndViewDefaults();
  setSolverDefaults();
}

// Scans the file for key letters; each data set consumes its own values.
void readFirstPass(FILE *control, FILE *log) {
  using namespace kreadsets;
  Scanner scan(control, kFirstPassBudget);
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    switch (c) {
      case 'T': readT(scan); break;
      case 'F': readF(scan, log); break;
      case 'G': readG(scan, log); break;
      case 'H': readH(scan, log); break;
      case 'L': readL(scan, log); break;
      case 'Q': readQ(scan, log); break;
      case 'P': readP(scan, log); break;
      case 'W': readW(scan, log); break;
      case 'S': readS(scan, log); break;
      case 'I': readI(scan, log); break;
      case 'N': readN(scan, log); break;
      case 'K': readK(scan, log); break;
      default: break;
    }
  }
}

}  // namespace

void kread() {
  FILE *log = openFreshLog();
  FILE *control = openControl(log);
  rememberArrays();
  setDefaults();
  readFirstPass(control, log);
  log = kreadsets::checkAndAllocate(control, log);
  kreadsets::readSecondPass(log);
  kreadsets::setColumnMarks();
  std::fclose(log);
  readGridFiles();
}
