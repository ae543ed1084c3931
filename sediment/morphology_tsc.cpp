// morphology_tsc: each time step n advances stime from TimeStep n to
// TimeStep (n + 1). The flow, when it runs, takes one outer iteration per
// step: the flow driver continues the count from Iter and leaves stime,
// FlagPrint and "timeo" to this driver.
#include "sediment/morphology_tsc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "flow2d/water_solve2d.h"
#include "flow3d/flow_reports.h"
#include "flow3d/metric.h"
#include "flow3d/surface_levels.h"
#include "flow3d/surface_rescale.h"
#include "flow3d/water_solve.h"
#include "sediment/bed_concentration.h"
#include "sediment/bedchange.h"
#include "sediment/conc_coefficients.h"
#include "sediment/morphology_checks.h"
#include "sediment/sediment_balance.h"
#include "sediment/size_sums.h"
#include "sediment/transient_concentration.h"
#include "sediment/two_layer_bed.h"
#include "sediment/water_column.h"
#include "store/conc_files.h"
#include "store/model.h"
#include "store/periodic.h"
#include "store/result_file.h"

namespace {

constexpr int kCinnSizes = 19;  // highest size index of Cinn

void start(double gmax) {
  stime = 0.0;
  FILE *log = openSedimentLog();
  if (TimePrintNo >= 1) emptyTimeo(TimeoFailure::logged);
  morphologyChecks(log);
  setUpLayers(log, gmax);
  segmentLengths();
  std::fputs("\n ***** In morphology_tsc **********\n\n", log);
  std::fprintf(log, "Volume of geometry: %e qubic meters\n", geometryVolume());
  std::fprintf(log, "Bed concentration flags: %d %d %d %d %d %d\n", BedFlags[0], BedFlags[1],
               BedFlags[2], BedFlags[3], BedFlags[4], BedFlags[5]);
  std::fclose(log);
  if (BedFlags[0] == 2)  // the active layer starts empty
    for (int l = 0; l <= lnumber; ++l)
      for (int i = 2; i <= xnumber; ++i)
        for (int j = 2; j <= ynumber; ++j) bedgrain[l][i][j] = 0.0;
  Iter = 1;
}

bool reportingStep(int n) {
  return debugging == 'D' || n < 10 || (n < 100 && isMultiple(n, 10)) || isMultiple(n, 100);
}

// The inlet ghost cells take the concentrations of the first "timei" record
// at or after stime (the last record after the series).
void inflowConcentrations() {
  if (TimeInNo < 1) return;
  const int t = std::min(firstTimeInRecord(stime, false), TimeInNo - 1);
  for (int l = 1; l <= lnumber && l <= kCinnSizes; ++l)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) conc[l][1][j][k] = Cinn[t][l];
}

void timeoLine(int n) {
  if (TimePrintNo < 1 || !isMultiple(n + 1, PrintIterTime) || stime < TimePrint[0].time) return;
  appendTimeoLine(TimeoItems::flow, TimeoFailure::logged);
}

void keepOldConcentrations() {
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        const double *c = conc[l][i][j];
        double *old = conc_old[l][i][j];
        for (int k = 2; k <= znumber; ++k) old[k] = c[k];
      }
}

// One outer iteration of the flow; false when it stopped on an error.
bool flowIteration() {
  iterGlobalMax = Iter;
  if (Flag2Dim == 0)
    WaterSolve();
  else
    WaterSolve2D();
  return FlagErrorBreak != 1;
}

// The coefficients of the sediment equations; false when they failed.
bool coefficients() {
  if (FlagBedslopeCorrection == 1) bedslope_corr();
  coeffe_setup();
  coeffe_setup2();
  return FlagErrorBreak != 1;
}

void totalBedChange() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double s = 0.0;
      for (int l = 1; l <= lnumber; ++l) s += bedlevchange[l][i][j];
      bedlevchange[0][i][j] = AccBedChange * s;
    }
}

// The moved grid has new face areas: the ghost velocities of the sides (with
// openings), the inlet and the outlet are scaled back to the fluxes of
// their faces, then the boundary values and fluxes are rebuilt.
void boundaryAfterMove() {
  const bool averaged = Flag2Dim == 1;
  const FaceLevels lv = averaged ? averagedLevels() : flowLevels();
  if (IONo > 0) rescaleSides(lv);
  const EndFluxes F = faceFluxes(lv), Q = ghostFluxes(lv);
  double g;
  if (fluxRatio(F.in, Q.in, g)) scaleCrossSection(1, lv, g);
  if (fluxRatio(F.out, Q.out, g)) scaleCrossSection(xnumber + 1, lv, g);
  rebuildBoundaryFluxes(averaged);
}

// One time step; false when the flow or the coefficients stopped on an error.
bool timeStep(int n, int N, double gmax, double &clipBound, SedimentBalance &balance) {
  FlagPrint = reportingStep(n) ? 0 : 1;
  inflowConcentrations();
  timeoLine(n);
  stime += TimeStep;
  keepOldConcentrations();
  if (FlagTFS > 0 && !flowIteration()) return false;
  if (!coefficients()) return false;
  addStorageTerm();
  bedConcentration();
  capBedConcentrations();
  innerIterations(clipBound);
  updateLayers(n, gmax);
  sumOfSizes();
  totalBedChange();
  bedchange();
  if (IterAvalanche > 0) resetSteepColumns(gmax);
  boundaryAfterMove();
  balanceStep(balance, n, FlagPrint == 0 || n == N - 1);
  return true;
}

void writeBedfrac() {
  FILE *file = std::fopen("bedfrac", "w");
  if (file == nullptr) {
    setStatus(mc_message, "cannot open file 'bedfrac' ");
    show();
    fatal(nullptr, kExitFile);
  }
  const int jm = ynumber / 2 + 1;
  for (int i = 2; i <= xnumber; ++i) {
    std::fprintf(file, "%d %lf", i, xval[i][jm]);
    for (int l = 0; l <= lnumber; ++l) std::fprintf(file, " %lf", BedGrainOriginal[l][i][jm]);
    std::fputs("\n", file);
  }
  std::fclose(file);
}

void finish() {
  setStatus(mc_v2, "Max time %lf sec.", stime);
  setStatus(mc_message, "Sediment calculation finished");
  show();
  FILE *log = openSedimentLog();
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      if (std::fabs(BedMove[i][j]) > 0.00001)
        std::fprintf(log, "BedMove(%d,%d) = %e meters\n", i, j, BedMove[i][j]);
  std::fprintf(log, "Time: %lf seconds\n", stime);
  std::fputs(writeConRes() == 0 ? "Have written conres file \n" : "Could not write conres file \n",
             log);
  std::fprintf(log, "Total change in bed levels: %e qubic meters\n", bedMoveVolume());
  std::fclose(log);
  sprintflow();
  writeBedfrac();
  gFlagSedim = 0;
}

}  // namespace

void morphology_tsc() {
  if (conc == nullptr) return;  // a model without sediment arrays
  if (conc_old == nullptr)  // F 37 set after the allocation
    fatalNoLog("morphology_tsc: transient sediment arrays not allocated", kExitFile);
  const int N = iterGlobalMax;
  const double gmax = largestGrainSize();
  start(gmax);
  double clipBound = 0.0;
  SedimentBalance balance;
  startBalance(balance);
  for (int n = 0; n < N; ++n)
    if (!timeStep(n, N, gmax, clipBound, balance)) return;
  finish();
}
