// morphology: one quasi-steady step. The net deposition of every bed cell
// (m3/s of sediment) over ConvCoef and the plan area gives a rate of bed
// change (m/s); the step dt is the largest for which no active column
// changes by more than MaxBedChange times the sum of its half cell heights.
#include "sediment/morphology.h"

#include <cmath>
#include <cstdio>

#include "sediment/bed_exchange.h"
#include "sediment/morphology_checks.h"
#include "sediment/size_sums.h"
#include "sediment/suspsed.h"
#include "sediment/water_column.h"
#include "store/conc_files.h"
#include "store/model.h"

namespace {

inline bool active(int i, int j) { return OBlok[i][j][2] == 1; }

// Visits the inner columns with i rising outside and j rising inside. redistribute depends on this
// order, since it changes neighbouring columns in place.
template <class Body>
void forColumns(Body body) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) body(i, j);
}

// Rates of bed change (m/s) of every column and size.
void depositionRates() {
  // Adds to BedMove and bedlevchange, so both must be zero on entry; morphology clears them before
  // it calls suspsed. A positive dep raises the bed.
  forColumns([](int i, int j) {
    if (!active(i, j)) {
      BedMove[i][j] = 0.0;
      return;
    }
    for (int l = 1; l <= lnumber; ++l) {
      const double r = bedExchange(l, i, j, true).dep / ConvCoef / m_armap[i][j];
      BedMove[i][j] += r;
      bedlevchange[l][i][j] += r;
    }
  });
}

struct Step {
  // The start column (1, 1) lies outside the inner range, so finding it afterwards tells summary
  // that no column set the step.
  double dt = 1e20;
  int i = 1, j = 1;  // the column that limits it
};

Step timeStep() {
  Step s;
  forColumns([&s](int i, int j) {
    if (!active(i, j)) return;
    // With a half depth of 0.5 m, MaxBedChange 0.1 and a rate of 1e-5 m/s the column allows 0.05 /
    // 1e-5 = 5000 s. The sign of the rate does not matter, and 1e-20 keeps a zero rate from
    // dividing by zero.
    const double v = std::fabs(halfDepth(i, j) * MaxBedChange / (BedMove[i][j] + 1e-20));
    if (v < s.dt) s = {v, i, j};
  });
  return s;
}

// Inlet averaging: the active columns of the first cross-section take the
// area-weighted mean of their changes (the deposited volume is kept).
void inletAverage() {
  double volume = 0.0, area = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    if (active(2, j)) {
      // Changes of 0.02 m on 1 m2 and 0.05 m on 2 m2 give 0.12 m3 over 3 m2, so both columns get
      // 0.04 m.
      volume += BedMove[2][j] * m_armap[2][j];
      area += m_armap[2][j];
    }
  if (!(area > 0.0)) return;
  for (int j = 2; j <= ynumber; ++j)
    if (active(2, j)) BedMove[2][j] = volume / area;
}

// Moves the change beyond the remaining depth of a column to its neighbours,
// in proportion to the water leaving through the bed-cell faces.
void redistribute() {
  forColumns([](int i, int j) {
    const double d = 2.0 * halfDepth(i, j);
    if (!(d - BedMove[i][j] < FillCriteria)) return;
    // For a depth of 0.30 m, FillCriteria 0.05 and a rise of 0.28 m, the column keeps 0.25 m and
    // passes on x = 0.03 m.
    const double x = BedMove[i][j] - (d - FillCriteria);
    // Flow through a face counts as positive towards rising i or j, so water leaves through the
    // two lower faces when their flow is negative, hence the minus signs below.
    const double fE = std::fmax(flow1[i][j][2], 0.0), fN = std::fmax(flow2[i][j][2], 0.0);
    const double fW = std::fmax(-flow1[i - 1][j][2], 0.0), fS = std::fmax(-flow2[i][j - 1][2], 0.0);
    const double W = 1.0 / (fE + fN + fW + fS + 1e-20);
    const double vol = x * m_armap[i][j];
    BedMove[i][j] -= x;
    // What goes to i + 1 or j + 1 is met again later in the same pass; what goes to i - 1 or j - 1
    // waits for the next of the ADConvNo passes.
    BedMove[i + 1][j] += fE * W * vol / (m_armap[i + 1][j] + 1e-10);
    BedMove[i][j + 1] += fN * W * vol / (m_armap[i][j + 1] + 1e-10);
    BedMove[i - 1][j] += fW * W * vol / (m_armap[i - 1][j] + 1e-10);
    BedMove[i][j - 1] += fS * W * vol / (m_armap[i][j - 1] + 1e-10);
  });
}

void smearColumn(int i, int j) {
  if (!active(i, j)) return;
  const double x = BedMove[i][j] - (2.0 * halfDepth(i, j) - FillCriteria);
  if (!(x > 0.0)) return;
  // Each side gets an eighth of the excess times ADSmearLim: with ADSmearLim 1 and x = 0.08 m, q
  // is 0.01 m, and four sides take 0.04 m. q is fixed before the first transfer, so the sides get
  // equal volumes.
  const double q = x * ADSmearLim * 0.5 * 0.25;
  auto give = [&](int a, int b) {
    BedMove[i][j] -= q;
    BedMove[a][b] += q * m_armap[i][j] / m_armap[a][b];
  };
  if (i != xnumber) give(i + 1, j);
  if (i != 2) give(i - 1, j);
  if (j != ynumber) give(i, j + 1);
  if (j != 2) give(i, j - 1);
}

void smooth() {
  for (int pass = 0; pass < ADSmearNo; ++pass)
    for (int i = 2; i <= xnumber; ++i) {
      // Sweeping j both ways lets an excess spread towards either bank within one pass.
      for (int j = 2; j <= ynumber; ++j) smearColumn(i, j);
      for (int j = ynumber; j >= 2; --j) smearColumn(i, j);
    }
}

void summary(FILE *log, const Step &s) {
  setStatus(mc_v2, "Max timestep %lf sec.", stime);
  setStatus(mc_message, "Sediment calculation finished");
  show();
  forColumns([log](int i, int j) {
    const double change = BedMove[i][j];
    if (!(std::fabs(change) > 0.00001)) return;
    if (debugging == 'D')
      std::fprintf(log, "BedMove(%d,%d) = %e, depth = %e\n", i, j, change,
                   zval[i][j][znumber] - zval[i][j][1] - change);
    else
      std::fprintf(log, "BedMove(%d,%d) = %e meters\n", i, j, change);
  });
  if (s.i == 1 && s.j == 1) {
    std::fputs("Warning: Maximum bedlevel change not reached\n", log);
  } else {
    std::fprintf(log, "Max bedlevchange = %lf meter\n", BedMove[s.i][s.j]);
    std::fprintf(log, "for i= %d j=%d \n", s.i, s.j);
  }
  std::fprintf(log, "Time step: %lf seconds\n", stime);
}

}  // namespace

void morphology() {
  BedRecIter = 1;
  stime = 0.0;
  if (conc == nullptr) return;  // a model without sediment arrays
  FILE *log = openSedimentLog();
  morphologyChecks(log);
  forColumns([](int i, int j) {
    BedMove[i][j] = 0.0;
    // The copy must come before BedFlags[0] == 2 empties bedgrain further down, or the original
    // bed would be lost.
    for (int l = 0; l <= lnumber; ++l) {
      bedlevchange[l][i][j] = 0.0;
      BedGrainOriginal[l][i][j] = bedgrain[l][i][j];
    }
  });
  std::fputs("\n ***** In morphology **********\n\n", log);
  double Vg = 0.0;
  if (FillPart > 1e-10) {
    Vg = geometryVolume();
    std::fprintf(log, "Volume of geometry: %e qubic meters\n", Vg);
  }
  std::fprintf(log, "Bed concentration flags: %d %d %d %d %d %d\n", BedFlags[0], BedFlags[1],
               BedFlags[2], BedFlags[3], BedFlags[4], BedFlags[5]);
  std::fclose(log);
  if (BedFlags[0] == 2)
    forColumns([](int i, int j) {
      for (int l = 0; l <= lnumber; ++l) bedgrain[l][i][j] = 0.0;
    });

  suspsed();
  if (conc == nullptr) return;
  log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie' ");
    show();
    return;
  }

  depositionRates();
  const Step s = timeStep();
  setStatus(mc_message, "lTimeStep: %lf sec.", s.dt);
  stime = s.dt;
  show();
  // BedMove holds m/s up to here and metres from here on.
  forColumns([&s](int i, int j) {
    if (active(i, j)) BedMove[i][j] *= s.dt;
  });
  sumOfSizes();

  if (FillPart > 1e-10) {
    const double D = bedMoveVolume();
    if (D / Vg < FillPart && std::fabs(D) > 1e-30) {
      // With Vg = 1000 m3, FillPart 0.01 and D = 2 m3 the factor is 5: the changes then fill 10
      // m3, and stime grows fivefold with them so that the rates stay the same.
      const double factor = Vg * FillPart / D;
      forColumns([factor](int i, int j) {
        if (active(i, j)) BedMove[i][j] *= factor;
      });
      stime *= factor;
      std::fprintf(log, "BedMove and times have been scaled with factor %e,\n", factor);
      std::fputs("due to accelleration procedure on F 23 data set\n", log);
    }
    if (ADFlag == 1) inletAverage();
    for (int pass = 0; pass < ADConvNo; ++pass) redistribute();
  }
  if (ADSmearNo > 0) smooth();

  // Filling and smoothing alter BedMove alone, so the total that bedchange uses is taken over only
  // after them.
  forColumns([](int i, int j) { bedlevchange[0][i][j] = BedMove[i][j]; });
  sumOfSizes();
  if (debugging != 'E') summary(log, s);
  std::fputs(writeConRes() != 0 ? "Could not write conres file \n" : "Have written conres file \n",
             log);
  std::fprintf(log, "Total change in bed levels: %e qubic meters\n", bedMoveVolume());
  std::fclose(log);
  gFlagSedim = 0;
}
