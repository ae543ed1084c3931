// initial: the starting state of a free-surface computation. A standard-step
// backwater computation from the outlet level `level` gives a water level per
// listed cross-section (Manning: S = V^2 / (R^(4/3) M^2)), the levels between
// follow the slope of the section upstream, every column is stretched so that
// its top node lies on the surface, and the velocities follow the log law
// u = (u*/kappa) ln(30 z / ks), scaled to the discharge.
#include "flow3d/initial.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "flow3d/metric.h"
#include "sediment/bed_logg.h"
#include "store/model.h"

using namespace initial_parts;

namespace {

constexpr double kKappa = 0.4;          // von Karman constant
constexpr double kMinDistance = 0.00001;  // m between two listed sections
constexpr int kMaxPasses = 99;          // level iterations per section
constexpr double kMinWetArea = 1e-20;   // m2: a section below this is dry

struct Wet {
  double area;       // m2 below the level, above the bed levels zval[..][0]
  double perimeter;  // m along the bed, wet or dry
};

double planDistance(int i1, int j1, int i2, int j2) {
  return std::hypot(xval[i1][j1] - xval[i2][j2], yval[i1][j1] - yval[i2][j2]);
}

Wet wetSection(int i, double eta) {
  Wet w{0.0, 0.0};
  for (int j = 1; j < ynumber; ++j) {
    const double L = planDistance(i, j, i, j + 1);
    const double b1 = zval[i][j][0], b2 = zval[i][j + 1][0];
    const double h1 = std::max(0.0, eta - b1), h2 = std::max(0.0, eta - b2);
    w.area += 0.5 * (h1 + h2) * L;
    w.perimeter += std::sqrt((b2 - b1) * (b2 - b1) + L * L);
  }
  return w;
}

// Moves the nodes above the bed node so that the top node lies at eta.
void stretchColumn(int i, int j, double eta) {
  double *z = zval[i][j];
  const int top = znumber;
  const double z1 = z[1], height = z[top] - z1;
  if (height != 0.0) {
    const double r = (eta - z1) / height;
    for (int k = 2; k <= top; ++k) z[k] = z1 + (z[k] - z1) * r;
  } else {
    for (int k = 2; k <= top; ++k) z[k] = z1 + (eta - z1) * (k - 1) / (top - 1);
  }
}

// Gives the column exactly hmin of water under eta; the bed level stays.
void placeColumn(int i, int j, double eta, double hmin) {
  for (int k = 1; k <= znumber; ++k)
    zval[i][j][k] = eta - hmin + hmin * (k - 1) / (znumber - 1);
}

void placeAndStretch(int i, double eta, double hmin) {
  for (int j = 1; j <= ynumber; ++j)
    if (zval[i][j][1] > eta - hmin) placeColumn(i, j, eta, hmin);
  for (int j = 1; j <= ynumber; ++j) stretchColumn(i, j, eta);
}

// A section without water at its level has no radius or velocity.
[[noreturn]] void drySection(FILE *log, int i) {
  std::fprintf(log, "Error in initialization of water surface, section %d.\n", i);
  std::fputs("Increase the downstream water surface or\n", log);
  std::fputs("increase the number of cross-sections for\n", log);
  std::fputs("calculation of water surface or decrease the\n", log);
  std::fputs("Manning's M value(s)\n", log);
  fatal(log, kExitGeometry);
}

void sectionValues(int i, const Wet &w) {
  radius[i] = w.area / (w.perimeter + 1e-10);
  avvelocity[i] = discharge / (w.area + 1e-10);
}

// The list must start at the first cross-section and rise within the grid;
// otherwise sections upstream of the first one keep no water.
void checkSectionList(FILE *log) {
  const char *fault = nullptr;
  int at = 0;
  if (initnumber < 1 || initarray[1] != 1) {
    fault = "Error in W 2 list: the first cross-section is %d, it must be 1\n";
    at = initnumber < 1 ? 0 : initarray[1];
  }
  for (int n = 2; fault == nullptr && n <= initnumber; ++n)
    if (initarray[n] < initarray[n - 1] || initarray[n] > xnumber) {
      fault = "Error in W 2 list: cross-section %d is below the one before or outside the grid\n";
      at = initarray[n];
    }
  if (fault == nullptr) return;
  std::fprintf(log, fault, at);
  setStatus(mc_message, "Input error for W 2 in control");
  fatal(log, kExitInput);
}

// The listed sections from the outlet upstream; an entry equal to xnumber is
// skipped (the outlet is always the start). Calls f(c) per section.
template <class F>
void forEachListedSection(F f) {
  for (int n = initnumber; n >= 1; --n) {
    int c = initarray[n];
    if (c == xnumber) c = initarray[--n];  // n stays >= 1: the list starts at 1
    f(c);
  }
}

// One water-surface pass: outlet, backwater per listed section, fill-in of
// the sections between them, then the geometry of the moved grid.
void waterSurfacePass(double hmin) {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("Error: cannot open file 'boogie'", kExitFile);
  checkSectionList(log);

  const int x = xnumber, y = ynumber, z = znumber, jm = ynumber / 2 + 1;
  const double Q = discharge;

  placeAndStretch(x, level, hmin);
  // A dry outlet or fill-in section would give velocities of Q / 1e-10.
  const Wet outlet = wetSection(x, level);
  if (outlet.area < kMinWetArea) drySection(log, x);
  sectionValues(x, outlet);
  double eta = zval[x][2][z];

  int d = x;
  forEachListedSection([&](int c) {
    if (c == d) {
      std::fprintf(log, "Error: cross-section %d is listed twice for the water surface\n", c);
      setStatus(mc_message, " Crossnr=crossfor for i=%d", c);
      fatal(log, kExitFile);
    }
    const double delta = planDistance(c, jm, d, jm);
    if (delta < kMinDistance) {
      std::fputs(" Error in initiating velocities\n", log);
      setStatus(mc_message, " Errror in initating velocities");
      show();
      fatal(log, kExitFile);
    }
    grade[c] = 0.0;
    // Critical areas (Q^2 B / g)^(1/3) of the two sections.
    const double critC = std::pow(Q * Q * planDistance(c, 1, c, y) / kG, 0.33333);
    const double critD = std::pow(Q * Q * planDistance(d, 1, d, y) / kG, 0.33333);
    const double manning = ManArray[c] * ManArray[d];
    long m = 1;
    double A = 0.0, vMean = 0.0;
    for (;;) {
      const double etaOld = eta;
      const Wet w = wetSection(c, eta);
      A = w.area;
      const double areaD = Q / (avvelocity[d] + 1e-10);
      if (A < kMinWetArea) drySection(log, c);
      if (A <= critC && areaD > critD) {
        // Critical flow: the section takes its critical area.
        std::fprintf(log, "Critical level:area,critarea,crossnr=%e %e %d\n", A, critC, c);
        const double areaOld = A;
        A = critC;
        sectionValues(c, Wet{A, w.perimeter});
        const double rMean = 0.5 * (radius[c] + radius[d]);
        vMean = 0.5 * (avvelocity[c] + avvelocity[d]);
        grade[c] = vMean * vMean / (std::pow(rMean, 1.333) * manning + 1e-10);
        const double z1 = zval[c][jm][1], ztop = zval[c][jm][z];
        eta = z1 + std::sqrt(A / (areaOld + 1e-10)) * (ztop - z1);
      } else {
        sectionValues(c, w);
        const double rMean = 0.5 * (radius[c] + radius[d]);
        vMean = 0.5 * (avvelocity[c] + avvelocity[d]);
        // The new slope relaxed by 0.5 against the previous pass.
        grade[c] = 0.5 * vMean * vMean / (std::pow(rMean, 1.333) * manning + 1e-10) + 0.5 * grade[c];
        eta = zval[d][jm][z] + delta * grade[c];
      }
      for (int j = 1; j <= y; ++j) stretchColumn(c, j, eta);
      if (radius[c] <= 0.0 || grade[c] < 0.0) {
        std::fputs("Error in initiation of velocities-1\n", log);
        std::fprintf(log, "Crossnr = %d, grade = %e\n", c, grade[c]);
        std::fprintf(log, "area = %e, midvelo = %e\n", A, vMean);
        std::fprintf(log, "Radius = %e, height = %e\n", radius[c], eta);
        setStatus(mc_message, "Error for v-init     ");
        fatal(log, kExitBackwater);
      }
      if (std::fabs(eta - etaOld) < convergence) break;
      if (m == kMaxPasses) {
        m = kMaxPasses + 1;
        break;
      }
      ++m;
    }
    if (m >= kMaxPasses) {
      std::fputs("Non-convergence in initiation of velocities, ", log);
      std::fprintf(log, "after %ld iterations\n", m);
      std::fprintf(log, "The following values assumed for section %d:\n", c);
      std::fprintf(log, "Crossnr = %d, grade = %e\n", c, grade[c]);
      std::fprintf(log, "Radius = %e, height = %e\n", radius[c], eta);
      std::fprintf(log, "distance = %e\n", delta);
      setStatus(mc_message, "Warning in initating velocities");
    }
    std::fprintf(log, "Loop1,iter,area,radius,velocity,waterlevel: %ld %e %e %e %e\n", m, A,
                 radius[c], avvelocity[c], eta);
    d = c;
  });

  // Fill-in: every section between two listed ones takes the slope of the
  // upstream one of the pair.
  d = x;
  forEachListedSection([&](int c) {
    for (int i = d - 1; i >= c; --i) {
      const double etaI = zval[d][2][z] + planDistance(d, jm, i, jm) * grade[c];
      grade[i] = grade[c];
      placeAndStretch(i, etaI, hmin);
      const Wet w = wetSection(i, etaI);
      if (w.area < kMinWetArea) drySection(log, i);
      sectionValues(i, w);
      if (debugging == 'D')
        std::fprintf(log, "i=%d radius=%e vvelocity=%e area=%e\n", i, radius[i], avvelocity[i],
                     w.area);
      std::fprintf(log, "Waterlevel = %lf meters for cross-section i = %d\n", etaI, i);
    }
    d = c;
  });

  std::fputs("Before calling metric\n", log);
  std::fclose(log);
  metric();
}

// Minimum depth: 1.5 % of the mean cell length along the centre row, or F 23.
double minimumDepth() {
  const int jm = ynumber / 2 + 1;
  double length = 0.0;
  for (int i = 2; i <= xnumber; ++i) length += planDistance(i - 1, jm, i, jm);
  double hmin = 0.015 * length / xnumber;
  if (FillCriteria >= 0.01) hmin = FillCriteria;
  return hmin;
}

// Log-law profile of cross-section i scaled to its mean velocity.
void logLawSection(FILE *log, int i) {
  const int y = ynumber, z = znumber;
  const double tau =
      0.25 * (grade[i] + grade[i - 1]) * kG * kRho * (radius[i] + radius[i - 1]);  // N/m2
  const double ustar = std::sqrt(std::max(tau, 0.0) / kRho);
  if (debugging == 'D') std::fprintf(log, "Shear = %e for i = %d\n", tau, i);
  const double ks = std::clamp(std::pow(26.0 / ManArray[i], 6.0), 0.0001, 0.1);  // m

  double sumA = 0.0, sumVA = 0.0;
  for (int j = 2; j <= y; ++j) {
    const double *c[4] = {zval[i][j], zval[i - 1][j], zval[i][j - 1], zval[i - 1][j - 1]};
    double h = 0.0;
    for (const double *col : c) h += col[z] - col[1];
    h *= 0.25;
    if (h <= 0.0) {
      setStatus(mc_message, " Error in geometry, island");
      std::fputs(" Error in geometry, island\n", log);
      std::fprintf(log, " i=%d, j=%d, depth=%-4.2f\n", i, j, h);
      show();
      fatal(log, kExitFile);
    }
    for (int k = 2; k <= z; ++k) {
      double above = 0.0;  // height of the cell centre above the bed nodes, m
      for (const double *col : c) above += 0.125 * (col[k] - col[k - 1]) + 0.25 * (col[k - 1] - col[1]);
      xvel[i][j][k] = ustar / kKappa * std::log(30.0 * above / ks);
      const double a = 0.5 * (m_ar_x[i - 1][j][k] + m_ar_x[i][j][k]);
      sumA += a;
      sumVA += xvel[i][j][k] * a;
    }
  }
  if (sumVA == 0.0) {
    // No shear (no discharge or no slope): a uniform profile.
    for (int j = 2; j <= y; ++j)
      for (int k = 2; k <= z; ++k) xvel[i][j][k] = 1.0;
    sumVA = sumA;
  }
  const double korr = avvelocity[i] * sumA / sumVA;
  for (int j = 2; j <= y; ++j)
    for (int k = 2; k <= z; ++k) xvel[i][j][k] *= korr;
  std::fprintf(log, " i=%d, v=%e, rad=%e, korr=%e, wl. = %lf\n", i, avvelocity[i], radius[i], korr,
               zval[i][ynumber / 2][z]);
  show();
}

// Eddy diffusivity 0.11 h u*, reduced linearly within 30 % of the depth above
// the bed, and the bed shear stress.
void diffusivityAndShear(FILE *log, int i) {
  if (grade[i] < 0.0) std::fprintf(log, "negative grade for i=%d\n", i);
  if (radius[i] < 0.0) std::fprintf(log, "negative radius for i=%d\n", i);
  const double ustar = std::sqrt(std::max(radius[i] * grade[i] * kG, 0.0));
  for (int j = 2; j <= ynumber; ++j) {
    const double *half = m_dist_z[i][j];
    double h = 0.0;
    for (int k = 2; k <= znumber; ++k) h += 2.0 * half[k];
    double above = half[2];
    for (int k = 2; k <= znumber; ++k) {
      double v = 0.11 * h * ustar;
      const double rel = above / (h + 1e-10);
      if (rel <= 0.3) v *= 3.333 * rel;
      diff[i][j][k] = v;
      if (above <= 1e-7) {
        std::fputs("error in sixth loop initial-v:\n", log);
        std::fprintf(log, "i=%d j=%d k=%d\n", i, j, k);
        fatal(log, kExitBedCell);
      }
      above += half[k] + half[k + 1];
    }
    bedshear[i][j] = radius[i] * grade[i] * kG * kRho;
  }
}

}  // namespace

void initial() {
  const int x = xnumber;
  const double hmin = minimumDepth();

  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("Error: cannot open file 'boogie'", kExitFile);
  setStatus(mc_message, "Initializing flow parameters");
  setStatus(mc_program, " Initial - velocity ");
  show();
  std::fputs(" In initial - velocity \n\n", log);
  std::fclose(log);

  setBlockedRegion();
  waterSurfacePass(hmin);
  if (restartLogDue()) {
    bed_logg();
    metric();
    waterSurfacePass(hmin);
  }
  copyGhostLines();
  if (runScriptHas('V')) return;

  log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie'", kExitFile);
  std::fputs("After calling gridchange/metric\n", log);

  avvelocity[x + 1] = avvelocity[x];
  radius[x + 1] = radius[x];
  avvelocity[0] = avvelocity[1];
  radius[0] = radius[1];
  for (int i = x; i >= 1; --i) {
    cellMeans(i);
    grade[i] = std::pow(avvelocity[i] / (ManArray[i] * std::pow(radius[i], 0.6667)), 2.0);
    if (debugging == 'D')
      std::fprintf(log, "i=%d V=%e rad=%e grad=%e\n", i, avvelocity[i], radius[i], grade[i]);
  }
  grade[x + 1] = grade[x];
  grade[0] = grade[1];
  std::fputs("After fourth loop\n", log);

  for (int i = 1; i <= x; ++i) logLawSection(log, i);
  radius[x + 1] = radius[x];
  grade[x + 1] = grade[x];
  turnInflow();

  std::fputs("After fifth loop\n", log);
  for (int i = 1; i <= x; ++i) diffusivityAndShear(log, i);
  clearStartVelocities();
  std::fputs("End of initial\n\n", log);
  setStatus(mc_message, "Initiation terminated o.k");
  std::fclose(log);
}
