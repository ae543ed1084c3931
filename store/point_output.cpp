// Values at chosen points ("interpol" -> "interres") by inverse-distance
// weights of the four nodes or cells nearest in plan, and the water-level
// line "spillmid".
#include "store/point_output.h"

#include <cmath>

#include "store/model.h"
#include "store/scanner.h"

namespace {

constexpr long kInterpolBudget = 30000;  // characters scanned in "interpol"
constexpr double kSearchStart = 10000.0; // m: a candidate must lie closer than this

struct Point {
  double x, y;
};

double planDistance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point node(int i, int j) { return {xval[i][j], yval[i][j]}; }

// Centre of cell (i, j): the mean of its corner nodes (i, j), (i-1, j), (i, j-1), (i-1, j-1).
Point cellCentre(int i, int j) {
  return {0.25 * (xval[i][j] + xval[i - 1][j] + xval[i][j - 1] + xval[i - 1][j - 1]),
          0.25 * (yval[i][j] + yval[i - 1][j] + yval[i][j - 1] + yval[i - 1][j - 1])};
}

double weight(double d) { return 1.0 / (d + 1e-6); }

// Points of "interpol": each capital M followed by x and y. An M whose two
// numbers do not read gives no point. -1 when the file does not exist.
int readInterpol() {
  FILE *fp = std::fopen("interpol", "r");
  if (fp == nullptr) return -1;
  Scanner s(fp, kInterpolBudget);
  int n = 0;
  int c;
  while (n < kInterpolMax && (c = s.next()) != EOF) {
    if (c != 'M') continue;
    double x = 0.0, y = 0.0;
    if (s.readDouble(x) && s.readDouble(y)) {
      xint[n] = x;
      yint[n] = y;
      ++n;
    }
  }
  std::fclose(fp);
  return n;
}

// Level of layer k at node (I, J), k = znumber+1 down to 1: the surface at
// the top, the bed node at the bottom, else the middle of the layer.
double layerLevel(int I, int J, int k) {
  if (k == znumber + 1) return zval[I][J][znumber];
  if (k == 1) return zval[I][J][1];
  return 0.5 * (zval[I][J][k] + zval[I][J][k - 1]);
}

// FlagInterpolVal 1: bed level from the four corner nodes of the nearest cell.
void writeBedLevel(FILE *out, Point p) {
  double best = kSearchStart;
  int I = -1, J = -1;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double d = planDistance(p, cellCentre(i, j));
      if (d < best) {
        best = d;
        I = i;
        J = j;
      }
    }
  if (I < 0) {
    std::fprintf(out, "M %lf %lf not inside geometry\n", p.x, p.y);
    return;
  }
  const int ni[4] = {I, I - 1, I, I - 1};
  const int nj[4] = {J, J, J - 1, J - 1};
  double w[4], sum = 0.0;
  for (int n = 0; n < 4; ++n) {
    w[n] = weight(planDistance(p, node(ni[n], nj[n])));
    sum += w[n];
  }
  double bed = 0.0;
  for (int n = 0; n < 4; ++n) bed += w[n] / sum * zval[ni[n]][nj[n]][0];
  std::fprintf(out, "M %lf %lf %lf\n", p.x, p.y, bed);
}

// Weighted mean over the four cells around the node, at layer k.
double cellMean(double ***a, const int *ci, const int *cj, const double *w, double sum, int k) {
  double s = 0.0;
  for (int n = 0; n < 4; ++n) s += w[n] * a[ci[n]][cj[n]][k];
  return s / sum;
}

// FlagInterpolVal 2 (profiles of u, v, w, k, epsilon) and 3 (concentration
// profiles) from the four cells around the nearest inner node.
void writeProfiles(FILE *out, Point p) {
  double best = kSearchStart;
  int I = -1, J = -1;
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      const double d = planDistance(p, node(i, j));
      if (d < best) {
        best = d;
        I = i;
        J = j;
      }
    }
  if (!(I > 1 && I < xnumber && J > 1 && J < ynumber)) {
    std::fprintf(out, "M %lf %lf not inside geometry\n", p.x, p.y);
    return;
  }
  const int ci[4] = {I, I + 1, I, I + 1};
  const int cj[4] = {J, J, J + 1, J + 1};
  double w[4], sum = 0.0;
  for (int n = 0; n < 4; ++n) {
    w[n] = weight(planDistance(p, cellCentre(ci[n], cj[n])));
    sum += w[n];
  }
  if (FlagInterpolVal == 2) {
    std::fprintf(out, "M %lf %lf\n", p.x, p.y);
    for (int k = znumber + 1; k >= 1; --k)
      std::fprintf(out, "%lf %lf %lf %lf %lf %lf\n", layerLevel(I, J, k),
                   cellMean(xvel, ci, cj, w, sum, k), cellMean(yvel, ci, cj, w, sum, k),
                   cellMean(zvel, ci, cj, w, sum, k), cellMean(kinen, ci, cj, w, sum, k),
                   cellMean(epsilon, ci, cj, w, sum, k));
  } else if (FlagInterpolVal == 3) {
    for (int l = 0; l <= lnumber; ++l) {
      std::fprintf(out, "C %lf %lf, size = %d\n", p.x, p.y, l);
      for (int k = znumber + 1; k >= 1; --k)
        std::fprintf(out, "%lf %e\n", layerLevel(I, J, k), cellMean(conc[l], ci, cj, w, sum, k));
    }
  }
}

}  // namespace

bool writeInterres() {
  const int points = readInterpol();
  if (points < 0) return false;
  FILE *out = std::fopen("interres", "w");
  if (out == nullptr) fatalNoLog("cannot open file 'interres' ", kExitFile);
  for (int n = 0; n < points; ++n) {
    const Point p{xint[n], yint[n]};
    if (FlagInterpolVal == 1)
      writeBedLevel(out, p);
    else if (FlagInterpolVal > 1)
      writeProfiles(out, p);
    // Other values write nothing for the point.
  }
  std::fclose(out);
  return true;
}

void writeSpillmid(FILE *fp) {
  // Grid line 6 (a ghost line when ynumber is 5) lies outside the arrays
  // when ynumber < 5; the last grid line stands in for it there.
  const int jFar = ynumber >= 5 ? 6 : ynumber;
  for (int i = 1; i <= xnumber; ++i)
    std::fprintf(fp, "%lf %lf %lf\n", xval[i][2],
                 0.78 * zval[i][2][znumber] + 0.22 * zval[i][1][znumber], zval[i][jFar][znumber]);
}
