// bedchange: the change d of cell column (i, j) goes to its four corner
// nodes, node c taking d F(c) with F(c) = A(i, j) / (A(i, j) + the plan areas
// of the other active inner cells around node c), so that a node takes the
// area-weighted mean of the changes around it. Erosion a corner cannot take
// (its bed would go below the non-erodible level) is handed to the corners
// that still can. The cells are visited in order, each moving the nodes in
// place.
#include "sediment/bedchange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "sediment/bed_avalanche.h"
#include "sediment/column_respacing.h"
#include "store/model.h"

namespace {

struct Corner {
  int i, j;          // the node
  int cells[3][2];   // the other cells that share it
};

// Area of cell (i, j) when it is an active inner cell, else 0.
double activeArea(int i, int j) {
  if (i < 2 || i > xnumber || j < 2 || j > ynumber || OBlok[i][j][2] == 0) return 0.0;
  return m_armap[i][j];
}

void corners(int i, int j, Corner c[4]) {
  c[0] = {i, j, {{i + 1, j}, {i, j + 1}, {i + 1, j + 1}}};
  c[1] = {i, j - 1, {{i + 1, j}, {i, j - 1}, {i + 1, j - 1}}};
  c[2] = {i - 1, j - 1, {{i - 1, j}, {i, j - 1}, {i - 1, j - 1}}};
  c[3] = {i - 1, j, {{i, j + 1}, {i - 1, j + 1}, {i - 1, j}}};
}

[[noreturn]] void noLog() {
  setStatus(mc_message, "cannot open file 'boogie' ");
  show();
  fatal(nullptr, kExitFile);
}

// Node changes M of cell (i, j) for its change d.
void distribute(int i, int j, double d, const Corner c[4], double M[4]) {
  const double A = m_armap[i][j];
  double F[4], E[4], sumF = 0.0;
  for (int n = 0; n < 4; ++n) {
    double around = A;
    for (const auto &cell : c[n].cells) around += activeArea(cell[0], cell[1]);
    F[n] = A / around;
    sumF += F[n];
    M[n] = d >= 0.0 ? d * F[n] : 0.0;
    E[n] = std::max(zval[c[n].i][c[n].j][0] - Surfaces[3][c[n].i][c[n].j], 0.0);
  }
  if (d >= 0.0) return;
  double rest = d;
  for (int iter = 0; iter < 1000; ++iter) {
    // (+ 0.0: a corner held at its limit moves by 0, not by -0.)
    for (int n = 0; n < 4; ++n) M[n] = std::max(M[n] + rest * F[n], -E[n]) + 0.0;
    rest = d * sumF - (M[0] + M[1] + M[2] + M[3]);
    if (std::fabs(rest) < 1e-10) return;
  }
  FILE *log = openLog();
  if (log == nullptr) noLog();
  std::fprintf(log, "Error in bed change, i,j,rest = %d %d %lf\n", i, j, rest);
  for (int n = 0; n < 4; ++n)
    std::fprintf(log, "move, factor, minmove = %lf %lf %lf\n", M[n], F[n], E[n]);
  std::fclose(log);
}

void distributeChanges(double dmin) {
  Corner c[4];
  double M[4];
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      corners(i, j, c);
      distribute(i, j, bedlevchange[0][i][j], c, M);
      for (int n = 0; n < 4; ++n) {
        const int a = c[n].i, b = c[n].j;
        zval[a][b][0] += M[n];
        Surfaces[1][a][b] += M[n];
        respaceColumn(a, b, dmin);
      }
    }
}

// Transient method: the outlet nodes where water leaves stay just below
// their bed node.
void outletRule() {
  const int kk = Flag2Dim == 1 ? 0 : znumber, X = xnumber;
  for (int j = 2; j <= ynumber; ++j) {
    if (std::fabs(flow1[X][j][kk]) + std::fabs(flow1[X][j + 1][kk]) <= 1e-9) continue;
    for (const int b : {j, j - 1}) zval[X][b][0] = std::min(zval[X][b][0], zval[X][b][1] - 1e-6);
  }
}

// Transient method with the transient free surface: the pressure of a column
// follows its bed change as hydrostatic weight, shared over the depth.
void pressureRule() {
  for (int i = 2; i <= xnumber - 1; ++i)
    for (int j = 2; j <= ynumber - 1; ++j) {
      const double *h = m_dist_z[i][j];
      double S = 0.0;
      for (int k = 2; k <= znumber; ++k) S += h[k];
      double depth = 2.0 * h[znumber];
      for (int k = znumber; k >= 2; --k) {
        Pres[i][j][k] -= 9810.0 * bedlevchange[0][i][j] * depth / S;
        depth += h[k] + h[k - 1];
      }
    }
}

}  // namespace

void writeLoggfil() {
  FILE *file = std::fopen("loggfil", "a");
  if (file == nullptr) {
    setStatus(mc_message, "cannot open file 'loggfil' ");
    show();
    return;
  }
  std::fprintf(file, "T  %lf seconds\n\n", stime);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      std::fprintf(file, "a %4d %4d %9.6lf ", i, j, bedlevchange[0][i][j]);
      for (int l = 1; l <= lnumber; ++l) std::fprintf(file, "%5.3lf ", bedgrain[l][i][j]);
      std::fputs("\n", file);
    }
  std::fputs("\n\n", file);
  std::fclose(file);
}

void bedchange() {
  const double dmin = 0.03 * columnDepthMeasure();
  distributeChanges(dmin);
  if (IterAvalanche > 0) {
    segmentLengths();
    avalanche();
  }
  if (FlagTSC == 1) {
    outletRule();
    if (FlagTFS == 1) pressureRule();
  }
  if (FlagTSC == 0) writeLoggfil();
  metric();
  smetric();
  // The next flow iteration takes up the moved grid (openings and their
  // velocities on the new face areas).
  FlagGridChange = 1;
}
