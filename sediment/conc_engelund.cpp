// Letters E, A, S, Y, M, I: a transport capacity q of the column, turned into
// the bed concentration by the depth integral X of (c / c_bed) u over the
// column (m2/s): a Rouse profile measured from the reference level blevel
// times the rough-wall log law with ks from the Manning number.
// E, M and I give a mass transport rate per width (kg/(m s)), so
// c_bed = q / (1000 s X) (I: over the bed-layer flux Qb); A, S and Y give ppm
// by weight, so c_bed = 1e-6 q V H / (s X).
#include <cmath>
#include <cstdio>

#include "sediment/bed_concentration.h"
#include "sediment/sediment_constants.h"
#include "sediment/water_column.h"
#include "store/model.h"

namespace {

struct Column {
  double H;      // water depth, m
  double ustar;  // shear velocity, m/s
  double V;      // mean velocity by Manning, m/s
  double S;      // energy slope
  double theta;  // Shields parameter
  double tauc;   // critical shear, N/m2
  double X;      // depth integral of (c / c_bed) u, m2/s
  double Qb;     // the same over the bed cell alone, m2/s
};

inline double logLaw(double ustar, double z, double ks) {
  const double u = ustar / kKappa * std::log(30.0 * z / ks);
  return u > 0.0 ? u : 0.0;
}

// Depth integral of column (i, j) for Rouse number Z; above 10 the profile
// holds only the bed cell.
void depthIntegral(int i, int j, double Z, double ks, Column &c) {
  const double *dz = m_dist_z[i][j];
  const double a = blevel[i][j];
  double zc = 0.0, X = 0.0;
  for (int k = 2; k <= znumber; ++k) {
    zc += dz[k];  // cell centre
    const double R = std::pow((c.H - zc) / zc * a / (c.H - a), Z);
    X += 2.0 * dz[k] * R * logLaw(c.ustar, zc, ks);
    zc += dz[k];  // cell top
    if (Z > 10.0) break;
  }
  c.X = X;
  c.Qb = 2.0 * dz[2] * logLaw(c.ustar, zc, ks);
}

// Ackers-White concentration in ppm.
double ackersWhite(double d, double s, const Column &c, FILE *log) {
  const double dgr = d * std::pow((s - 1.0) * kGravity, 0.33333) * std::pow(kNuWater, -0.666666);
  double n, A, m, C;
  if (dgr > 60.0) {
    n = 0.0;
    A = 0.17;
    m = 1.5;
    C = 0.025;
  } else {
    const double lg = std::log10(dgr);
    n = 1.0 - 0.56 * lg;
    A = 0.23 / std::sqrt(dgr) + 0.14;
    m = 9.66 / dgr + 1.34;
    C = std::pow(10.0, 2.86 * lg - lg * lg - 3.53);
  }
  if (dgr < 1.0) {
    std::fputs("Ackers/White formula not valid for this situation\n", log);
    n = 1.0;
  }
  const double fgr = std::pow(c.ustar, n) / std::sqrt(kGravity * d * (s - 1.0)) *
                     std::pow(c.V / (std::sqrt(32.0) * std::log10(10.0 * c.H / d)), 1.0 - n);
  const double G = fgr / A - 1.0;
  if (G < 0.0) return 0.0;
  return C * std::pow(G, m) * 1e6 * s * d * std::pow(c.V / c.ustar, n) / c.H;
}

// Shen and Hung's concentration in ppm (the fit works in feet). 0 for a size
// that does not settle (the fit divides by the fall velocity).
double shenHung(double w, const Column &c) {
  if (!(w > 0.0)) return 0.0;
  const double Y = 3.28 * c.V * std::pow(c.S, 0.57) / std::pow(3.28 * w, 0.32);
  const double y = std::pow(Y, 0.0075);
  return std::pow(10.0, -107404.5 + 324214.7 * y - 326309.6 * y * y + 109503.9 * y * y * y);
}

// Yang's unit stream power concentration in ppm: the second group of terms
// is the exponent of the excess unit stream power (V - Vc) S / w. 0 while
// the mean velocity does not exceed the critical velocity (no stream power
// to carry anything), and for a size that does not settle (the formula
// divides by the fall velocity).
double yang(double d, double w, const Column &c) {
  if (!(w > 0.0)) return 0.0;
  const double re = c.ustar * d / kNuWater;
  const double vc = re < 70.0 ? w * (2.5 / (std::log(re) - 0.06) + 0.66) : 2.5 * w;
  if (c.V <= vc) return 0.0;
  const double lwd = std::log10(w * d / kNuWater), luw = std::log10(c.ustar / w);
  const double lq = 5.435 - 0.285 * lwd - 0.457 * luw +
                    (1.799 - 0.409 * lwd - 0.314 * luw) * std::log10((c.V - vc) * c.S / w);
  return std::pow(10.0, lq);
}

// Einstein-Brown bed load with Rubey's fall factor, a mass rate per width
// (kg/(m s)); ends the process when the bed layer carries no flux.
double einsteinBrown(double d, double s, const Column &c, FILE *log) {
  if (c.Qb <= 1e-20) {
    std::fputs("Einsteins formula not valid for this situation", log);
    setStatus(mc_message, "Einsteins formula not valid for this situation");
    fatal(log, kExitInput);
  }
  const double f1 = 36.0 * kNuWater * kNuWater / (kGravity * d * d * d * (s - 1.0));
  const double F = std::sqrt(0.66667 + f1) - std::sqrt(f1);
  return 40.0 * c.theta * c.theta * c.theta * s * kRhoWater * F *
         std::sqrt((s - 1.0) * kGravity * d * d * d);
}

bool knownLetter(char f) {
  return f == 'E' || f == 'A' || f == 'S' || f == 'Y' || f == 'M' || f == 'I';
}

}  // namespace

void concEngelund() {
  FILE *log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie' ");
    return;
  }
  const char letter = SedimentFormula;
  if (!knownLetter(letter)) {
    std::fclose(log);
    return;
  }
  const double s = density, M = ManArray[0];
  const double ks = std::pow(26.0 / M, 6.0);  // m, roughness of the Manning number
  for (int l = 1; l <= lnumber; ++l) {
    const double d = gsize[l], w = fallvelo[l];
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        const double tau = bedshear[i][j];
        Column c{};
        c.H = 2.0 * halfDepth(i, j);
        // Without shear or depth the profiles are undefined: nothing is carried.
        if (!(tau > 0.0) || !(c.H > 0.0)) {
          conc[l][i][j][0] = 0.0;
          continue;
        }
        c.ustar = std::sqrt(tau / kRhoWater);
        const double Z = w / (kKappa * c.ustar);
        c.S = tau / (kUnitWeight * c.H);
        c.V = std::pow(c.H, 0.66666) * M * std::sqrt(c.S);
        c.theta = std::fabs(tau) / ((s - 1.0) * kGravity * kRhoWater * d);
        c.tauc = d * (s - 1.0) * shieldscoeff * kUnitWeight;
        if (FlagBedslopeCorrection == 1) c.tauc *= bedslope_correction[i][j];
        const double excess = tau - c.tauc;
        depthIntegral(i, j, Z, ks, c);

        const bool carries = std::fabs(c.X) >= 1e-10;
        double value = 0.0;
        if (letter == 'E') {
          const double q = 0.05 * s * kRhoWater * kGravity * c.V * c.V *
                           std::sqrt(d / ((s - 1.0) * kGravity)) * std::pow(c.theta, 1.5) /
                           kGravity;
          if (carries) value = q / (kRhoWater * s * c.X);
          if (value > 2.65) {
            std::fprintf(log, "Error Engelund conc(%d,%d,0,%d) = %e\n", i, j, l, value);
            std::fprintf(log, "  engelund,konc,eqshear = %e %e %e\n", q, c.X, c.tauc);
            std::fprintf(log, "  velocity,slope,partfroude = %e %e %e\n", c.V, c.S, c.theta);
          }
        } else if (carries && excess > 0.0) {
          switch (letter) {
            case 'A':
              value = 1e-6 * ackersWhite(d, s, c, log) * c.V * c.H / (s * c.X);
              break;
            case 'S':
              value = 1e-6 * shenHung(w, c) * c.V * c.H / (s * c.X);
              break;
            case 'Y':
              value = 1e-6 * yang(d, w, c) * c.V * c.H / (s * c.X);
              break;
            case 'M':
              value = 0.02578 * s / (s - 1.0) * std::pow(excess, 1.5) / (kRhoWater * s * c.X);
              break;
            default:  // 'I'
              value = einsteinBrown(d, s, c, log) / (kRhoWater * s * c.Qb);
              break;
          }
        }
        conc[l][i][j][0] = value;
      }
  }
  std::fclose(log);
}

void bedConcentration() {
  if (SedimentFormula == 'R')
    concRijn();
  else
    concEngelund();
}
