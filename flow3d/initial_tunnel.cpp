// initial_tunnel: the starting state of a closed-conduit computation. The grid
// already spans bed to roof; each cross-section's flow area and hydraulic
// radius give a uniform velocity Q / A and the Manning slope.
#include <algorithm>
#include <cmath>

#include "flow3d/initial.h"
#include "flow3d/metric.h"
#include "sediment/bed_logg.h"
#include "store/model.h"

using namespace initial_parts;

namespace {

FILE *openTunnelLog() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie'", kExitFile);
  return log;
}

// Area between bed and roof nodes (columns outside kblok excluded) and the
// perimeter along bed and roof, per cross-section.
void sectionValues(FILE *log) {
  const int z = znumber;
  for (int i = 1; i <= xnumber; ++i) {
    double area = 0.0, perimeter = 0.0;
    for (int j = 1; j < ynumber; ++j) {
      const double L = std::hypot(xval[i][j + 1] - xval[i][j], yval[i][j + 1] - yval[i][j]);
      const double zb1 = zval[i][j][1], zb2 = zval[i][j + 1][1];
      const double zt1 = zval[i][j][z], zt2 = zval[i][j + 1][z];
      area += kblok[i][j] * kblok[i + 1][j] * 0.5 * (zt1 + zt2 - zb1 - zb2) * L;
      perimeter += std::sqrt((zb2 - zb1) * (zb2 - zb1) + L * L) +
                   std::sqrt((zt2 - zt1) * (zt2 - zt1) + L * L);
    }
    // For a flat conduit 4 m wide and 2 m high, area 8 over perimeter 4 + 4 gives a radius of 1 m.
    // The 1e-10 terms keep both divisions defined at zero.
    radius[i] = area / (perimeter + 1e-10);
    avvelocity[i] = discharge / (area + 1e-10);
    std::fprintf(log, "i=%d radius=%lf avvvelocity=%lf area=%lf\n", i, radius[i], avvelocity[i], area);
  }
}

}  // namespace

// Works in two stages around metric(): section values and a first slope before it, cell means,
// velocities, diffusivity and bed shear after it. The log is closed in between and opened again
// for the second stage.
void initial_tunnel() {
  const int x = xnumber, y = ynumber, z = znumber;
  FILE *log = openTunnelLog();
  setStatus(mc_message, "Initializing flow parameters");
  setStatus(mc_program, " Initial - tunnel ");
  show();
  std::fputs(" In initial - velocity \n\n", log);

  setBlockedRegion();
  sectionValues(log);
  radius[x + 1] = radius[x];
  // Entry 0 is read as i - 1 at the first section, both in the slope loop and in cellMeans, so
  // section 1 keeps its own values there.
  radius[0] = radius[1];
  avvelocity[x + 1] = avvelocity[x];
  avvelocity[0] = avvelocity[1];
  const double m2 = ManArray[0] * ManArray[0];
  for (int i = 1; i <= x; ++i) {
    const double rMean = 0.5 * (radius[i] + radius[i - 1]);
    const double vMean = 0.5 * (avvelocity[i] + avvelocity[i - 1]);
    // Manning slope from the means of sections i and i - 1: velocity 2, radius 1 and M = 50 give 4
    // / 2500 = 0.0016.
    grade[i] = vMean * vMean / (std::pow(rMean, 1.333) * m2 + 1e-10);
  }

  std::fputs("Before calling metric\n", log);
  std::fclose(log);
  metric();
  if (restartLogDue()) {
    bed_logg();
    metric();
  }
  copyGhostLines();
  // Leaving here keeps the slopes of the first loop and the section values not yet averaged;
  // velocities, diff and bedshear are not set.
  if (runScriptHas('R')) return;

  log = openTunnelLog();
  std::fputs("After calling gridchange/metric\n", log);
  // Downwards, because cellMeans(i) needs the section value still unaveraged at i - 1.
  for (int i = x; i >= 1; --i) {
    cellMeans(i);
    grade[i] = std::pow(avvelocity[i] / (ManArray[0] * std::pow(radius[i], 0.6667) + 1e-10), 2.0);
    std::fprintf(log, "i=%d V=%lf rad=%lf grad=%e\n", i, avvelocity[i], radius[i], grade[i]);
  }
  grade[x + 1] = grade[x];
  grade[0] = grade[1];
  std::fputs("After fourth loop\n", log);

  for (int i = 1; i <= x; ++i)
    for (int j = 2; j <= y; ++j) {
      // A 0 in kblok at either i or i + 1 makes the velocity 0.
      for (int k = 2; k <= z; ++k) xvel[i][j][k] = kblok[i][j] * avvelocity[i] * kblok[i + 1][j];
      // Index 0 holds the mean velocity even in blocked columns; turnInflow and
      // clearStartVelocities start at higher k and leave it alone.
      xvel[i][j][0] = avvelocity[i];
    }
  // Copied again because cellMeans has changed radius[x] since the first copy.
  radius[x + 1] = radius[x];
  grade[x + 1] = grade[x];
  turnInflow();

  std::fputs("After fifth loop\n", log);
  for (int i = 1; i <= x; ++i) {
    if (grade[i] < 0.0) std::fprintf(log, "negative grade for i=%d\n", i);
    if (radius[i] < 0.0) std::fprintf(log, "negative radius for i=%d\n", i);
    const double ustar = std::sqrt(std::max(radius[i] * grade[i] * kG, 0.0));
    for (int j = 2; j <= y; ++j) {
      // The hydraulic radius is the length scale and the value is constant over the height. Radius
      // 1 and slope 0.0016 give ustar = 0.125 and diff = 0.0138; bedshear is then 15.7 N/m2.
      for (int k = 2; k <= z; ++k) diff[i][j][k] = 0.11 * radius[i] * ustar;
      bedshear[i][j] = radius[i] * grade[i] * kG * kRho;
    }
  }
  // Must follow turnInflow, which reads the xvel that this call zeroes in the blocked region.
  clearStartVelocities();
  std::fputs("End of initial\n\n", log);
  setStatus(mc_message, "Initiation terminated o.k");
  std::fclose(log);
}
