// suspinit: the starting concentration field of every size. Each column
// holds a Rouse profile c2 (((D - z)/z) a / (D - a))^Z above its bed cell,
// z measured from the bed-cell centre, D the distance from there to the
// surface, a = blevel; each size is then scaled so that the inflow section
// carries the prescribed load.
#include "sediment/suspinit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sediment/bed_concentration.h"
#include "sediment/sediment_constants.h"
#include "store/conc_files.h"
#include "store/model.h"

namespace {

FILE *openOrEnd() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  return log;
}

// Relaxes the inflow bed shear towards the first inner column scaled to the
// entrance shear of the initial conditions; never scales it down.
void inflowShear(FILE *log) {
  const double tau0 = kUnitWeight * std::pow(avvelocity[1] / ManArray[0], 2.0) /
                      std::pow(radius[1], 0.3333);
  std::fprintf(log, "Shear in entrance: %lg \n", tau0);
  // Row j = 1 holds the "not computed" mark: the sum runs over the inner rows.
  double S = 0.0;
  for (int j = 1; j <= ynumber; ++j) {
    if (j >= 2) S += bedshear[2][j];
    bedshear[xnumber + 1][j] = bedshear[xnumber][j];
  }
  const double f = std::max((ynumber - 1) * tau0 / (S + 1e-6), 1.0);
  for (int j = 1; j <= ynumber; ++j)
    bedshear[1][j] = (1.0 - relaxBedShear) * bedshear[2][j] * f + relaxBedShear * bedshear[1][j];
}

// The formula line; false for a letter without a formula.
bool formulaLine(FILE *log) {
  switch (SedimentFormula) {
    case 'R':
      std::fputs("Using van Rijn's method ", log);
      std::fprintf(log, "with parameters: %f %f %f\n", ConcFormCoeff, ConcFormTstar,
                   ConcFormDstar);
      return true;
    case 'E':
      std::fputs("Using Engelund-Hansen's total load formula\n", log);
      return true;
    case 'I':
      std::fputs("Using Einstein's beload formula\n", log);
      return true;
    case 'S':
      std::fputs("Using Shen and Hung's formula\n", log);
      return true;
    case 'A':
      std::fputs("Using Ackers and White's formula\n", log);
      return true;
    case 'Y':
      std::fputs("Using Yang's streampower formula\n", log);
      return true;
    case 'M':
      std::fputs("Using Mayer-Peter-Mueller's bedload formula\n", log);
      return true;
    default:
      return false;
  }
}

// The bed composition of the inflow section: the first inner column's, with
// 0.01 for a size that comes in but is absent from that bed; normalised.
void inflowComposition() {
  for (int j = 2; j <= ynumber; ++j) {
    double sum = 0.0;
    for (int l = 1; l <= lnumber; ++l) {
      const double b = bedgrain[l][2][j];
      bedgrain[l][1][j] = b < 1e-10 && inflow[l] > 1e-10 ? 0.01 : b;
      sum += bedgrain[l][1][j];
    }
    for (int l = 1; l <= lnumber; ++l) bedgrain[l][1][j] /= sum + 1e-30;
  }
}

void rouseProfiles(FILE *log) {
  const int Z = znumber;
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        double *c = conc[l][i][j];
        const double *h = m_dist_z[i][j];
        const double cb = c[0] * bedgrain[l][i][j] + 1e-15;
        c[2] = c[1] = cb;
        if (debugging == 'D' && cb > 1e-15)
          std::fprintf(log, "Init: conc(%d,%d,%d,2) = %e\n", l, i, j, cb);
        // Without bed shear nothing is held in suspension (Z infinite).
        const double tau = bedshear[i][j];
        double Zr = tau > 0.0 ? fallvelo[l] / (kKappa * std::sqrt(tau / kRhoWater)) : INFINITY;
        Zr = std::max(Zr, 1e-4);
        if (i == 1 && FlagZ0Small == 1) Zr = 0.02;
        if (Zr > 10.0) {
          for (int k = 3; k <= Z; ++k) c[k] = 0.0;
        } else {
          double D = h[2];
          for (int k = 3; k <= Z; ++k) D += 2.0 * h[k];
          const double a = blevel[i][j];
          double zc = 0.0;
          for (int k = 3; k <= Z; ++k) {
            zc += h[k - 1] + h[k];
            c[k] = cb * std::pow((D - zc) / zc * a / (D - a), Zr);
          }
        }
        c[Z + 1] = c[Z + 2] = 0.0;
      }
  std::fprintf(log, "conc(1,2,2,2)=%e\n", conc[1][2][2][2]);
}

// Scales each size so that the inflow section carries the load inflow[l]
// (kg/s); a size without a prescribed load (negative), or whose computed
// profile carries nothing in (no or reversed inflow), stays as computed.
void scaleToLoads(FILE *log) {
  for (int l = 1; l <= lnumber; ++l) {
    double Q = 0.0;
    for (int j = 2; j <= ynumber; ++j) {
      const double nx = m_vec_x[1][j][0], ny = m_vec_x[1][j][1];
      for (int k = 2; k <= znumber; ++k)
        Q += m_ar_x[1][j][k] * (xvel[1][j][k] * nx + yvel[1][j][k] * ny) * conc[l][1][j][k];
    }
    const double L = density * kRhoWater * Q;
    const double r = inflow[l] / (L + 1e-30);
    if (debugging != 'E') {
      std::fprintf(log, "Initial bed material load is %e kg/s for size %lf meters\n", L, gsize[l]);
      std::fputs("Corr. between calc. and given inflow of sediments\n", log);
      std::fprintf(log, "in upstream profile for l = %d is: %lg\n\n", l, r);
    }
    if (!(inflow[l] > -1e-10) || !(L > 0.0)) continue;
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) conc[l][i][j][k] *= r;
  }
}

void sumOfSizes() {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        double s = 0.0;
        for (int l = 1; l <= lnumber; ++l) s += conc[l][i][j][k];
        conc[0][i][j][k] = s;
      }
}

void pointSource() {
  if (i_pointsource <= 0) return;
  if (i2_pointsource == 0) {
    for (int l = 1; l <= lnumber; ++l)
      conc[l][i_pointsource][j_pointsource][k_pointsource] = pointsource[l];
    return;
  }
  if (i2_pointsource < 0) return;
  for (int i = i_pointsource; i <= i2_pointsource; ++i)
    for (int j = j_pointsource; j <= j2_pointsource; ++j)
      for (int k = k_pointsource; k <= k2_pointsource; ++k)
        for (int l = 1; l <= lnumber; ++l) conc[l][i][j][k] = pointsource[l];
}

// Bed fractions from the local shear: the diameter that the bed shear can
// just move, dc, and a cumulative curve of the sizes (numbered coarse to
// fine) around it.
void shieldsBed(FILE *log) {
  std::fputs("Using Shield's initialization for bed grain size distribution\n", log);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double dc = std::max(300.0 * kinen[i][j][2] /
                                     ((density - 1.0) * shieldscoeff * kGravity * kRhoWater),
                                 2e-6);
      bedgrain[0][i][j] = 0.0;
      for (int l = 1; l <= lnumber; ++l) {
        const double r = gsize[l] / dc;
        bedgrain[l][i][j] = r < 0.354 ? 0.0 : r >= 2.0 ? 1.0 : 0.6 + 1.32878 * std::log10(r);
      }
      bedgrain[1][i][j] = 1.0;
      for (int l = 1; l <= lnumber - 1; ++l) bedgrain[l][i][j] -= bedgrain[l + 1][i][j];
      double sum = 0.0;
      for (int l = 1; l <= lnumber; ++l) sum += bedgrain[l][i][j];
      if (sum < 0.99 || sum > 1.01)
        std::fprintf(log, "Error in sum fraction in BedInitDistrib, sum(%d,%d) = %lf\n", i, j, sum);
      for (int l = 1; l <= lnumber; ++l) {
        const double b = bedgrain[l][i][j];
        if (b < 0.0 || b > 1.0)
          std::fprintf(log, "Error in in BedInitDistrib, bedgrain(%d,%d,%d) = %lf\n", i, j, l, b);
      }
    }
}

}  // namespace

void suspinit() {
  FILE *log = openOrEnd();
  if (debugging != 'E') {
    setStatus(mc_message, " Initializing sediment conc.");
    setStatus(mc_program, " In suspinit                ");
    std::fputs(" In suspinit\n\n", log);
  }
  inflowShear(log);
  if (!formulaLine(log)) {
    std::fputs("Error in bed concentration calling - suspinit\n", log);
    fatal(log, kExitInput);
  }
  for (int l = 1; l <= lnumber; ++l)
    if (gsize[l] < 1e-30) {
      std::fprintf(log, "Error, diameter for size %d = %lf\n", l, gsize[l]);
      std::fclose(log);
      return;
    }
  std::fclose(log);
  bedConcentration();
  log = openOrEnd();
  std::fputs("Have calculated bed sediment concentration\n", log);

  inflowComposition();
  rouseProfiles(log);
  scaleToLoads(log);
  sumOfSizes();
  pointSource();
  std::fputs(readConRes() == 0 ? "Have read conres.pre file \n" : "Have not read conres.pre file \n",
             log);
  if (BedFlags[0] == 1 && lnumber >= 2) shieldsBed(log);
  std::fclose(log);
}
