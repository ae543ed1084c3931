// Components: the water-quality driver. The flow field is frozen, so one
// coefficient set serves every component and every pass; each pass solves
// every component TransInnerIter times with two solver calls each.
#include "sediment/components.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "flow3d/block_correction.h"
#include "flow3d/blocked_boxes.h"
#include "flow3d/boundary.h"
#include "flow3d/coeffe_flow.h"
#include "flow3d/coeffe_sou.h"
#include "flow3d/flow_reports.h"
#include "flow3d/gamma.h"
#include "flow3d/gauss_seidel.h"
#include "flow3d/startup.h"
#include "flow3d/tdma.h"
#include "flow3d/waterflow.h"
#include "sediment/quality_terms.h"
#include "store/model.h"
#include "store/periodic.h"

namespace {

constexpr double kTransientAbove = 1e-8;  // s: a longer TimeStep is a transient run
constexpr double kHeldTimeSlack = 1e-7;   // s: a held box starts once its time has passed
constexpr int kFirstEquation = 8;         // equation number of component 0
constexpr int kMaxComponents = 10;        // equation slots 8..17
constexpr int kSolverCalls = 2;           // solver calls per component and inner iteration

// GammaCalc and the coefficient routine run with the components' own equation
// number, whatever ran before: no epsilon factor (6), no StressDiff (1..3);
// with the RNG model the scalar factor 1.39 applies.
constexpr int kCoefficientEquation = kFirstEquation;

long cellCount() { return static_cast<long>(xnumber + 2) * (ynumber + 2) * (znumber + 2); }

void fillCells(double ***a, double value) {
  std::fill(&a[0][0][0], &a[0][0][0] + cellCount(), value);
}

template <class Body>
void forInnerCells(Body body) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) body(i, j, k);
}

// "Started components" into the log. A transient run whose comp_old is
// missing (TimeStep raised after the allocation) stops here.
void logStart(int components, bool transient) {
  FILE *log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie' ");
    show();
    fatalNoLog("cannot open file 'boogie' ", kExitFile);
  }
  std::fputs("Started components\n", log);
  if (transient && components > 0 && allocatedExtent(&comp_old) < components) {
    std::fputs("Error: In components: have not allocated arrays\n", log);
    fatal(log, kExitFile);
  }
  std::fclose(log);
}

// Viscosity, wap cleared, stime 0 and the neighbour coefficients of all
// components; true when they are second-order upwind.
bool buildCoefficients() {
  const int previous = Equation;
  Equation = kCoefficientEquation;
  GammaCalc();
  fillCells(wap, 0.0);
  stime = 0.0;
  const bool second = sou[kFirstEquation] == 1;
  if (second)
    coeffe_SOU();
  else
    coeffe_flow();
  Equation = previous;
  return second;
}

// Nothing passes the water surface; wap is the neighbour sum, plus the
// storage M / TimeStep in transient runs.
void centralCoefficients(bool second, bool transient) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) wat[i][j][znumber] = 0.0;
  const bool withSecond = second && aee != nullptr && aww != nullptr && ass != nullptr &&
                          ann != nullptr && abb != nullptr && att != nullptr;
  const double perSecond = transient ? 1.0 / TimeStep : 0.0;
  forInnerCells([&](int i, int j, int k) {
    double a = an[i][j][k] + as[i][j][k] + ae[i][j][k] + aw[i][j][k] + wat[i][j][k] + wab[i][j][k];
    if (withSecond)
      a += aww[i][j][k] + aee[i][j][k] + ass[i][j][k] + ann[i][j][k] + abb[i][j][k] + att[i][j][k];
    wap[i][j][k] = a + cellMass(i, j, k) * perSecond;
  });
}

// Sets comp in the box of every switched-on BorderSource record; with
// `byTime` only those whose time has passed. Records naming a component comp
// does not hold or a box outside the arrays are skipped (the reader refuses them).
void holdBoxes(int components, bool byTime) {
  const int records = std::min(BorderSourceNo, static_cast<int>(std::size(BorderSource)));
  for (int n = 0; n < records; ++n) {
    const BorderSourceRecord &r = BorderSource[n];
    if (r.component < 0 || r.component >= components) continue;
    if (byTime && !(r.time + kHeldTimeSlack <= stime)) continue;
    if (!rangeInGrid(r.i1, r.i2, xnumber) || !rangeInGrid(r.j1, r.j2, ynumber) ||
        !rangeInGrid(r.k1, r.k2, znumber))
      continue;
    double ***c = comp[r.component];
    for (int i = r.i1; i <= r.i2; ++i)
      for (int j = r.j1; j <= r.j2; ++j)
        for (int k = r.k1; k <= r.k2; ++k) c[i][j][k] = r.value;
  }
}

// comp_old = comp for i 1..xnumber+1, j 1..ynumber+1, k 0..znumber+1.
void keepOld(int components) {
  const size_t row = static_cast<size_t>(znumber + 2) * sizeof(double);
  for (int c = 0; c < components; ++c)
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 1; j <= ynumber + 1; ++j) std::memcpy(comp_old[c][i][j], comp[c][i][j], row);
}

// source of component c before its terms: the storage M / TimeStep times the
// previous step's value in transient runs, else 0 everywhere.
void baseSource(int c, bool transient) {
  if (!transient) {
    fillCells(source, 0.0);
    return;
  }
  const double perSecond = 1.0 / TimeStep;
  double ***old = comp_old[c];
  forInnerCells([&](int i, int j, int k) {
    source[i][j][k] = cellMass(i, j, k) * perSecond * old[i][j][k];
  });
}

void solve(int c) {
  double ***const previous = f;
  f = comp[c];
  for (int n = 0; n < kSolverCalls; ++n) {
    if (blockcorr[Equation] == 1) BlockCorrection();
    if (lcray == 'Y')
      WaterGaussSeidel();
    else
      WaterTDMA();
  }
  f = previous;
}

}  // namespace

int Components() {
  const bool transient = TimeStep > kTransientAbove;
  const int components = std::min(componentsInUse(), kMaxComponents);
  logStart(components, transient);
  startup();
  if (FlagInitialized == 0) {
    boundary();
    waterflow();
  }
  FlagInitialized = 1;

  const bool second = buildCoefficients();
  centralCoefficients(second, transient);
  if (!transient) holdBoxes(components, false);
  if (transient && TimePrintNo >= 1) emptyTimeo();
  const int passes = std::max(TimeStep < kTransientAbove ? 1 : iterGlobalMax, 0);
  // wap stays as it is for the whole run, so its inverse is taken once.
  if (lcray == 'Y') forInnerCells([](int i, int j, int k) { iAp[i][j][k] = 1.0 / wap[i][j][k]; });

  for (int p = 0; p < passes; ++p) {
    if (transient) {
      keepOld(components);
      holdBoxes(components, true);
      stime += TimeStep;
    }
    for (int n = 0; n < TransInnerIter; ++n)
      for (int c = 0; c < components; ++c) {
        setStatus(mc_message, "Loop0 %d %d %d", p, n, c);
        show();
        Equation = kFirstEquation + c;
        baseSource(c, transient);
        addQualityTerms(c, components);
        solve(c);
      }
    // The row of time stime holds the field solved for stime.
    if (transient && TimePrintNo >= 1 && isMultiple(p + 1, PrintIterTime) &&
        stime >= TimePrint[0].time)
      appendTimeoLine(TimeoItems::components);
  }
  return passes;
}
