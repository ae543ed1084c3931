// bed_logg: reads the blocks of "loggfil.pre" ("T  <time> seconds", then one
// record "a i j change fraction..." per cell) and moves the bed nodes by the
// mean change of the cells around each node.
#include "sediment/bed_logg.h"

#include <cctype>
#include <cmath>

#include "flow3d/multiblock.h"
#include "sediment/column_respacing.h"
#include "store/model.h"
#include "store/scanner.h"

namespace {

constexpr int kMaxSteps = 499;          // characters looked at outside the blocks
constexpr double kMinPlanArea = 1e-20;  // m2: a cell without plan area
constexpr double kRestartDepthFraction = 0.01;  // d_min as a fraction of the depth measure

void skipSpace(Scanner &s) {
  int c;
  while ((c = s.raw()) != EOF && std::isspace(c)) {
  }
  s.unget(c);
}

// One record after its letter a: "%d %d", "%lf", lnumber times "%lf ", "\n".
// Records of cells outside 2..xnumber, 2..ynumber are skipped.
void readRecord(Scanner &s) {
  int i = 0, j = 0;
  double change = 0.0;
  const bool cell = s.readInt(i) && s.readInt(j);
  const bool hasChange = s.readDouble(change);
  const bool inside = cell && i >= 2 && i <= xnumber && j >= 2 && j <= ynumber;
  if (inside && hasChange) bedlevchange[0][i][j] = change;
  for (int l = 1; l <= lnumber; ++l) {
    double fraction;
    if (s.readDouble(fraction) && inside) bedgrain[l][i][j] = fraction;
    skipSpace(s);
  }
  skipSpace(s);
}

double b(int i, int j) { return bedlevchange[0][i][j]; }

// Mean change of the four cells (i,j), (i+1,j), (i,j+1), (i+1,j+1) around an
// inner node, weighted by 1/sqrt of their plan areas; the plain mean when one
// of them has no plan area (a joint cell before its joint geometry is set).
double innerNodeChange(int i, int j) {
  const int ci[4] = {i, i + 1, i, i + 1}, cj[4] = {j, j, j + 1, j + 1};
  double weights = 0.0, sum = 0.0, plain = 0.0;
  bool flat = false;
  for (int n = 0; n < 4; ++n) {
    const double area = std::fabs(m_armap[ci[n]][cj[n]]);
    if (area < kMinPlanArea) flat = true;
    const double w = flat ? 0.0 : 1.0 / std::sqrt(area);
    weights += w;
    sum += w * b(ci[n], cj[n]);
    plain += b(ci[n], cj[n]);
  }
  return flat ? 0.25 * plain : sum / weights;
}

// Bed level change of node (i, j) from the cells around it.
double nodeChange(int i, int j) {
  const int x = xnumber, y = ynumber;
  const bool iEdge = i == 1 || i == x, jEdge = j == 1 || j == y;
  const int ci = i == 1 ? 2 : i;   // the first cell on the node's low side
  const int cj = j == 1 ? 2 : j;
  if (iEdge && jEdge) return b(ci, cj);
  if (jEdge) return 0.5 * (b(i, cj) + b(i + 1, cj));
  if (iEdge) return 0.5 * (b(ci, j) + b(ci, j + 1));
  return innerNodeChange(i, j);
}

// Joint nodes take their changes from across the joint.
void jointNodes() {
  const int x = xnumber, y = ynumber;
  for (int i = 2; i <= x - 1; ++i) {
    const int c1 = Pj1MultiBlock[i][0], a1 = Pj1MultiBlock[i][1];
    if (a1 > 0 && a1 != y)
      zval[i][1][0] += 0.25 * (b(c1, a1) + b(c1, a1 + 1) - b(i, 2) - b(i + 1, 2));
    const int c2 = Pj2MultiBlock[i][0], a2 = Pj2MultiBlock[i][1];
    if (a2 > 0 && a2 != 2)
      zval[i][y][0] += 0.25 * (b(c2, a2) + b(c2, a2 - 1) - b(i, y) - b(i + 1, y));
  }
  for (int n = 1; n <= MBNo; ++n) {
    const int c = MBSkjot[n];
    if (c < 1 || c > x) continue;
    for (int j = 2; j <= y - 1; ++j)
      zval[c][j][0] += 0.25 * (b(c, j) + b(c, j + 1) - b(c + 1, j + 1) - b(c + 1, j));
    zval[c][1][0] += 0.5 * (b(c, 2) - b(c + 1, 2));
    zval[c][y][0] += 0.5 * (b(c, y) - b(c + 1, y));
  }
}

// Moves the bed by the changes of one block and re-spaces every column.
void applyBlock(double dmin) {
  const int x = xnumber, y = ynumber;
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j) {
      const double d = nodeChange(i, j);
      // No erosion takes the bed node or the bed below the non-erodible level;
      // deposition is never limited (as when the changes were logged), also
      // where the bed already lies below that level.
      const double lowest = std::fmin(zval[i][j][1], zval[i][j][0]);
      if (d >= 0.0 || lowest + d >= Surfaces[3][i][j]) zval[i][j][0] += d;
    }
  if (MBNo > 0) jointNodes();
  for (int i = 1; i <= x; ++i)
    for (int j = 1; j <= y; ++j) respaceColumn(i, j, dmin);
}

void clearChanges() {
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j) bedlevchange[0][i][j] = 0.0;
}

}  // namespace

void bed_logg() {
  FILE *log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie' ");
    show();
    return;
  }
  FILE *in = std::fopen("loggfil.pre", "r");
  if (in == nullptr) {
    setStatus(mc_message, "have not used 'loggfil.pre' ");
    std::fputs("\nNo loggfile observed\n\n", log);
    show();
    std::fclose(log);
    return;
  }
  // At set-up the joint maps are not built yet.
  if (MBNo > 0) buildJointMaps();

  const double dmin = kRestartDepthFraction * columnDepthMeasure();
  const long blockBudget = 2L * xnumber * ynumber - 1;
  Scanner s(in, -1);
  int c = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    if (c != 'T') c = s.next();
    if (c == EOF) break;
    if (c != 'T') continue;
    // " %lf\n\n": the time, then white space.
    s.readDouble(stime);
    skipSpace(s);
    std::fprintf(log, "\nLoggfile, time = %lf \n\n", stime);
    clearChanges();
    c = 0;
    for (long n = 0; n < blockBudget; ++n) {
      c = s.next();
      if (c == EOF || c == 'T') break;
      if (c == 'a') readRecord(s);
    }
    applyBlock(dmin);
    if (c == EOF) break;
  }
  std::fclose(in);
  std::fclose(log);
}
