#include "store/grid_output.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "store/grid_records.h"
#include "store/model.h"

namespace {

constexpr double kRho = 1000.0;   // water density, kg/m3
constexpr double kG = 9.81;       // gravity, m/s2
constexpr double kKappa = 0.4;    // von Karman constant
constexpr double kCmu = 0.09;     // k-epsilon constant C_mu

// A value of the inflow profile, 0 where a dry column or a zero radius leaves
// it undefined.
double finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Solver settings, lines 1 to 12 of "xcyc".
void writeSettings(FILE *file) {
  std::fprintf(file, " %3d %3d %3d\n", xnumber, ynumber, znumber);
  std::fprintf(file, " %6d %6d\n", iterGlobalMax, IterSurface);
  std::fprintf(file, " %2d %2d\n", FlagWall, FlagRoof);
  for (int e = 1; e <= 6; ++e) std::fprintf(file, " %4.2lf ", relax[e]);
  std::fputs("\n", file);
  for (const int *flags : {sweeps, blockcorr, sou}) {
    for (int e = 1; e <= 6; ++e) std::fprintf(file, " %2d", flags[e]);
    std::fputs("\n", file);
  }
  std::fprintf(file, " %2d %2d %2d %2d %2d %2d\n", iblok1, iblok2, jblok1, jblok2, corr[5], corr[6]);
  std::fputs(conti == 'Y' ? "   1\n" : "   0\n", file);
  std::fputs(simple == 'Y' ? "   2\n" : "   3\n", file);
  std::fputs(lcray == 'Y' ? "   1\n" : "   0\n", file);
  std::fprintf(file, " %7.4lf %8.6lf %8.6lf %8.6lf\n", 0.0, XksWall, XksWall, XksWall);
}

// Inflow profile of the first cross-section: velocities as they stand, k and
// epsilon from the bed shear of the initial water level (log-law bed values,
// eddy viscosity rising to its largest value at 0.3 of the depth).
void writeInflowProfile(FILE *file) {
  const double v = avvelocity[1], R = radius[1], M = ManArray[0], E = EddyMult;
  const double tau = kRho * kG * v * v / (std::pow(R, 0.3333) * M * M);  // N/m2
  const double nuMax = 0.11 * R * std::sqrt(tau / kRho) * E;              // m2/s
  const double kBed = std::sqrt(E) * tau / 300.0;                         // m2/s2
  const int zn = znumber;
  for (int j = 2; j <= ynumber; ++j) {
    double **Z = zval[1];
    const double H = 0.5 * ((Z[j][zn] - Z[j][1]) + (Z[j - 1][zn] - Z[j - 1][1]));
    const double z1 = 0.25 * ((Z[j][2] - Z[j][1]) + (Z[j - 1][2] - Z[j - 1][1]));
    // 31622.8 = sqrt(1000^3): tau^1.5 in N/m2 to (m/s)^3.
    const double epsBed = std::pow(tau, 1.5) / (kKappa * z1 * 31622.8);
    const double nuBed = kCmu * kBed * kBed / epsBed;
    double below = 0.0;  // height of the cells below, m
    for (int k = 2; k <= zn; ++k) {
      const double h = 0.25 * ((Z[j][k] - Z[j][k - 1]) + (Z[j - 1][k] - Z[j - 1][k - 1]));
      const double zc = below + h;
      below += 2.0 * h;
      double nu = nuBed + (zc - z1) * (nuMax - nuBed) / (0.3 * H - z1);
      if (nuMax < nu) nu = nuMax;
      const double kin = kBed * (1.0 - 0.5 * (zc - z1) / (H - z1));
      const double eps = kCmu * kin * kin / nu;
      std::fprintf(file, " %6.4lf   %6.4lf   %lf   %10.8lf\n", xvel[1][j][k], yvel[1][j][k],
                   finite(kin), finite(eps));
    }
  }
}

// One block of "xcyc": per column (i, j) the values k = 1..znumber, a line
// break after k = 8, 16 and 24 and one at the end of the column.
template <class Value>
void writeBlock(FILE *file, const char *format, Value value) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      for (int k = 1; k <= znumber; ++k) {
        std::fprintf(file, format, value(i, j, k));
        if (k == 8 || k == 16 || k == 24) std::fputs("\n", file);
      }
      std::fputs("\n", file);
    }
}

// Writes "koosurf"; false when it cannot be created.
bool writeKoosurf() {
  FILE *file = std::fopen("koosurf", "w");
  if (file == nullptr) return false;
  writeKoosurfRecords(file);
  std::fclose(file);
  return true;
}

}  // namespace

void writespider() {
  if (!writeKoosurf()) {
    setStatus(mc_message, " cannot open file koosurf");
    gFlagWriteX = 0;
    return;
  }
  FILE *file = std::fopen("xcyc", "w");
  if (file == nullptr) {
    gFlagWriteX = 0;
    fatalNoLog(" cannot open file xcyc", kExitFile);
  }
  setStatus(mc_program, " In writespider             ");
  show();
  writeSettings(file);
  writeInflowProfile(file);
  writeBlock(file, " %8.4lf", [](int i, int j, int) { return xval[i][j]; });
  writeBlock(file, " %8.4lf", [](int i, int j, int) { return yval[i][j]; });
  writeBlock(file, " %8.5lf", [](int i, int j, int k) { return zval[i][j][k]; });
  std::fclose(file);
  setStatus(mc_message, " Have written griddata ");
  show();
  gFlagWriteX = 0;
}

void writekoor() {
  FILE *file = std::fopen("koordina.new", "w");
  if (file == nullptr) {
    setStatus(mc_message, "cannot open file 'koordina.new' ");
    return;
  }
  writeGridRecords(file);
  std::fclose(file);
  if (FlagTFS == 1 && !writeKoosurf()) setStatus(mc_message, "cannot open file 'koosurf' ");
}
