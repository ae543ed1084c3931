// Residual norms: the scales by which the residual of each equation is
// divided. [1..3] a momentum flux (N), [4] a mass flux (kg/s), [5], [6] the
// mass flux times a typical k and epsilon, [7] the mass flux times 20.
#include "flow3d/residual_norms.h"

#include <cmath>

#include "store/model.h"

namespace {

constexpr double kRho = 1000.0;  // kg/m3

void setNorms(double momentum, double mass, double k, double eps) {
  NormResidual[1] = NormResidual[2] = NormResidual[3] = momentum;
  NormResidual[4] = mass;
  NormResidual[5] = mass * k;
  NormResidual[6] = mass * eps;
  NormResidual[7] = 20.0 * mass;
}

// Adds one face's mass flux, momentum flux and k, epsilon to the sums.
void addFace(double A, const double *n, double u, double v, double &mass, double &momentum) {
  mass += std::fabs(A * (u * n[0] + v * n[1]));
  momentum += std::fabs(A * (u * u * n[0] + v * v * n[1]));
}

}  // namespace

void defaultResidualNorms(FILE *log) {
  double mass = 0.0, momentum = 0.0, ks = 0.0, es = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) {
      addFace(m_ar_x[1][j][k], m_vec_x[1][j], xvel[1][j][k], yvel[1][j][k], mass, momentum);
      ks += kinen[1][j][k];
      es += epsilon[1][j][k];
    }
  // With a moving surface the outflow counts as well.
  if (FlagTFS != 0) {
    const int x = xnumber;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        addFace(m_ar_x[x][j][k], m_vec_x[x][j], xvel[x + 1][j][k], yvel[x + 1][j][k], mass,
                momentum);
        ks += kinen[x][j][k];
        es += epsilon[x][j][k];
      }
  }
  mass *= kRho;
  momentum *= kRho;
  const double cells = static_cast<double>(znumber) * ynumber;
  const double kMean = ks / cells, epsMean = es / cells;
  // A mean that is not a number cannot scale a residual either.
  if (!(kMean >= 1e-20) || !(epsMean >= 1e-22)) {
    std::fputs("Error in setting of residual (sinit)\n", log);
    std::fprintf(log, "average k, eps = %e %e\n", kMean, epsMean);
    fatal(log, kExitLimits);
  }
  setNorms(momentum, mass, kMean, epsMean);
}

void openingResidualNorms(FILE *log, double momentum, double outflux) {
  const double vMean = momentum / (outflux + 1e-5);  // m/s
  const double area = 0.001 * outflux / vMean;       // m2
  double k = 0.0025 * vMean * vMean;
  if (k <= 0.001) k = 0.001;
  // Without outflow (all openings inflows) there is no area: the norms stay 0.
  const double eps = area > 0.0 ? 0.8 * k * std::sqrt(k / area) : 0.0;
  setNorms(momentum, outflux, k, eps);
  if (FlagPrint != 0) return;
  std::fprintf(log, "ImpTot = %lf, FluxTot = %lf, avgK = %lf, avgE = %lf\n", momentum, outflux, k,
               eps);
  for (int n = 0; n <= 6; ++n) std::fprintf(log, "NormResidual(%d) = %lf\n", n, NormResidual[n]);
}
