/*
 * Builds the discrete equations of the flow solution term by term. The add functions accumulate
 * into two shared arrays, wap (central coefficient) and source, which clearCentralAndSource has to
 * zero first because every term is added to what is already there. relaxEquation then folds in the
 * neighbour coefficients and divides by the relaxation factor, so a term added later is not
 * relaxed. setFlowCoefficients inverts the finished wap. The remaining functions block boxes,
 * reset or floor whole fields, and sum up source.
 */
#include "flow3d/flow_assembly.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Cell volume, m3.
inline double volume(int i, int j, int k) { return 2.0 * m_armap[i][j] * m_dist_z[i][j][k]; }

// Limits are inclusive and border cells 0 and xnumber + 1 can be reached, unlike in forInnerCells.
// A box whose first index exceeds its last runs no cell.
template <class Body>
void forBox(int i1, int i2, int j1, int j2, int k1, int k2, Body body) {
  // Boxes come from the control file: keep them within the arrays.
  i1 = std::max(i1, 0), j1 = std::max(j1, 0), k1 = std::max(k1, 0);
  i2 = std::min(i2, xnumber + 1), j2 = std::min(j2, ynumber + 1), k2 = std::min(k2, znumber + 1);
  for (int i = i1; i <= i2; ++i)
    for (int j = j1; j <= j2; ++j)
      for (int k = k1; k <= k2; ++k) body(i, j, k);
}

}  // namespace

// Null is a valid answer: addTransientTerm takes it and adds nothing.
double ***oldField(int equation) {
  switch (equation) {
    case 1: return xvel_old;
    case 2: return yvel_old;
    case 3: return zvel_old;
    case 5: return kinen_old;
    case 6: return epsilon_old;
    case 7: return temp_old;
    default: return nullptr;
  }
}

void clearCentralAndSource() {
  // One fill covers the array only because its cells lie in one contiguous block of exactly this
  // shape.
  const size_t n = static_cast<size_t>(xnumber + 2) * (ynumber + 2) * (znumber + 2);
  std::fill_n(&wap[0][0][0], n, 0.0);
  std::fill_n(&source[0][0][0], n, 0.0);
}

void addJointTerms() {
  if (MBFlow == nullptr) return;
  for (int n = 1; n <= IONo && n < 20; ++n) {
    const IORecord &r = IO[n];
    if (r.side <= 3) continue;
    // Sides from 11 up name a joint: side 11 is joint 1, whose cells lie at i = MBSkjot[1].
    const int b = r.side - 10;
    if (b < 1 || b > MBNo) continue;
    const int i = MBSkjot[b];
    for (int j = std::max(r.a1, 0); j <= std::min(r.a2, ynumber + 1); ++j)
      for (int k = std::max(r.b1, 0); k <= std::min(r.b2, znumber + 1); ++k) {
        source[i][j][k] += MBFlow[b][Equation][j][k];
        // Only a negative flux in slot 0 reaches wap: -5 adds 5, while +5 adds 0. This keeps the
        // central coefficient from shrinking.
        wap[i][j][k] += std::max(0.0, -MBFlow[b][0][j][k]);
      }
  }
}

void addTransientTerm(double ***phiOld) {
  if (phiOld == nullptr) return;  // arrives with the next qzalloc
  const double perStep = 1000.0 / TimeStep;
  forInnerCells([&](int i, int j, int k) {
    // The same weight goes to both sides, so with no other terms the solution is phiOld.
    const double t = perStep * volume(i, j, k);
    wap[i][j][k] += t;
    source[i][j][k] += t * phiOld[i][j][k];
  });
}

void addDensityCurrent() {
  if (conc == nullptr) return;
  const double factor = 1000.0 * 9.81 * density * SourDens;
  forInnerCells([&](int i, int j, int k) {
    double ***h = m_dist_z;
    double height;
    if (j == 2)
      height = h[i][2][k] + h[i][3][k];
    else if (j == ynumber)
      height = h[i][j][k] + h[i][j - 1][k];
    else
      height = 0.5 * (h[i][j - 1][k] + h[i][j + 1][k] + 2.0 * h[i][j][k]);
    source[i][j][k] -= m_armap[i][j] * height * factor * conc[0][i][j][k];
  });
}

void addDragBoxes(double ***vel) {
  for (int n = 1; n <= VolSourceNo && n < 20; ++n) {
    const VolSourceRecord &r = VolSource[n];
    forBox(r.i1, r.i2, r.j1, r.j2, r.k1, r.k2, [&](int i, int j, int k) {
      // The drag is d * vel whatever the exponent, but split for stability: exponent 2 puts 2d in
      // wap and d * vel in source, and 2d * vel - d * vel leaves d * vel once vel has converged.
      const double d = 1000.0 * m_dist_z[i][j][k] * std::fabs(vel[i][j][k]) * r.coefficient;
      wap[i][j][k] += r.exponent * d;
      source[i][j][k] += (r.exponent - 1.0) * d * vel[i][j][k];
    });
  }
}

void addGravity() {
  forInnerCells([](int i, int j, int k) {
    double ***h = m_dist_z;
    const double a = m_armap[i][j];
    // m_dist_z is half a cell height. At the top, the bottom or a wall the sum uses only the
    // neighbour on the open side; elsewhere it averages both. With h = 0.1 everywhere each branch
    // gives 1962 * a, so the weights agree.
    if (k == znumber || WallK[i][j][k] == -1)
      source[i][j][k] -= 9810.0 * a * (h[i][j][k] + h[i][j][k - 1]);
    else if (k == 2 || WallK[i][j][k] == 1)
      source[i][j][k] -= 9810.0 * a * (h[i][j][k] + h[i][j][k + 1]);
    else
      source[i][j][k] -= 4905.0 * a * (h[i][j][k + 1] + h[i][j][k - 1] + 2.0 * h[i][j][k]);
  });
}

void addDepositDrag(double ***vel, double ***velOld) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      const double z1 =
          0.25 * (zval[i][j][1] + zval[i][j - 1][1] + zval[i - 1][j][1] + zval[i - 1][j - 1][1]);
      const double z0 =
          0.25 * (zval[i][j][0] + zval[i][j - 1][0] + zval[i - 1][j][0] + zval[i - 1][j - 1][0]);
      // Only columns whose level 0 surface, averaged over the four corners, lies above level 1 get
      // drag.
      if (!(z0 > z1)) continue;
      const double depth2 = 2.0 * m_dist_z[i][j][0];
      const double r = depth2 > 0.0 ? std::min(1.0, (z0 - z1) / depth2) : 1.0;
      // The fifth power keeps thin deposits nearly free of drag: a ratio of 0.5 gives 0.03125, a
      // full one 1.
      const double r2 = r * r, r5 = r2 * r2 * r;
      const double ks = std::max(Xks[i][j], 1e-10);
      for (int k = 2; k <= znumber; ++k) {
        // Without a previous time level the current velocity stands for it.
        const double prev = velOld != nullptr ? velOld[i][j][k] : vel[i][j][k];
        // The 0.001 keeps some drag on a cell at rest, which would otherwise get none.
        const double u = std::fabs(0.5 * (prev + vel[i][j][k])) + 0.001;
        const double d = 2.0 * 45300.0 * u * m_armap[i][j] * m_dist_z[i][j][k] / ks;
        wap[i][j][k] += d * r5;
      }
    }
}

void addSurfaceForcing() {
  if (zvel_old == nullptr) return;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      if (OBlok[i][j][znumber] == 0) continue;
      double ***h = m_dist_z;
      double s = 0.0;
      for (int k = 2; k <= znumber; ++k) s += h[i][j][k];
      if (s <= 0.0) continue;
      double w = h[i][j][2];
      const double push = TFSforcesource / TimeStep * (zvel_old[i][j][0] - zvel[i][j][0]);
      // w is the running sum of heights up to level k, so the push grows towards the surface. With
      // three equal levels the shares w / s are 1/3, 2/3 and 1.
      for (int k = 2; k <= znumber; ++k) {
        source[i][j][k] += push * (w / s) * 2.0 * h[i][j][k];
        w += h[i][j][k + 1];
      }
    }
}

void relaxEquation(double ***phi, double r, int scheme) {
  const bool second = sou[scheme] == 1 && aee != nullptr;
  const double keep = 1.0 - r;
  forInnerCells([&](int i, int j, int k) {
    double sum = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] + wat[i][j][k] +
                 wab[i][j][k];
    if (second)
      sum += aee[i][j][k] + aww[i][j][k] + ass[i][j][k] + ann[i][j][k] + abb[i][j][k] +
             att[i][j][k];
    // Dividing by r strengthens the diagonal, and the source term balances that once phi stops
    // changing. With wap + sum = 8 and r = 0.8, a is 10 and source gains 2 * phi. A second call
    // would add the neighbour sum again.
    const double a = (wap[i][j][k] + sum) / r;
    wap[i][j][k] = a;
    source[i][j][k] += keep * a * phi[i][j][k];
  });
}

bool setFlowCoefficients() {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        const double a = wap[i][j][k];
        // Written as a negated comparison so that NaN fails too. The first bad cell ends the
        // routine, leaving invAP set only for the cells before it.
        if (!(a >= 1e-30)) {
          FILE *log = openLog();
          if (log != nullptr) {
            std::fprintf(log, "Error, wap(%d,%d,%d) = %e\n", i, j, k, a);
            std::fclose(log);
          }
          setStatus(mc_message, "Error, wap(%d,%d,%d) = %e\n", i, j, k, a);
          FlagErrorBreak = 1;
          show();
          return false;
        }
        invAP[i][j][k] = 1.0 / a;
      }
  if (RelaxRhieChow < 0.0 && invFlow != nullptr)
    forInnerCells([](int i, int j, int k) {
      // Inflow and outflow are both counted, hence the 2: fluxes of 3 in and 3 out give 2 / 6 =
      // 1/3. The 1e-20 avoids a division by zero in still water.
      invFlow[i][j][k] =
          2.0 / (std::fabs(flow1[i - 1][j][k]) + std::fabs(flow1[i][j][k]) +
                 std::fabs(flow2[i][j - 1][k]) + std::fabs(flow2[i][j][k]) +
                 std::fabs(flow3[i][j][k - 1]) + std::fabs(flow3[i][j][k]) + 1e-20);
    });
  if (simple != 'Y' && invAPC != nullptr) {
    const bool all = sou[1] == 1 && aee != nullptr;
    forInnerCells([all](int i, int j, int k) {
      double s = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] + wat[i][j][k] +
                 wab[i][j][k];
      if (all)
        s += aee[i][j][k] + aww[i][j][k] + ass[i][j][k] + ann[i][j][k] + abb[i][j][k] +
             att[i][j][k];
      // Expects wap after relaxEquation, which already holds the neighbour sum. With a = 10 and s
      // = 8 the result is 0.5.
      invAPC[i][j][k] = 1.0 / (wap[i][j][k] - s);
    });
  }
  return true;
}

void blockOutBoxes() {
  for (int n = 1; n <= OutBlockNo && n < 50; ++n) {
    const OutBlockRecord &b = OutBlock[n];
    // The huge coefficient swamps the other terms, so the solved value is almost 0; zeroInOutBoxes
    // then makes it exactly 0.
    forBox(b.i1, b.i2, b.j1, b.j2, b.k1, b.k2, [](int i, int j, int k) { wap[i][j][k] += 1e30; });
  }
}

void zeroInOutBoxes(double ***vel) {
  for (int n = 1; n <= OutBlockNo && n < 50; ++n) {
    const OutBlockRecord &b = OutBlock[n];
    forBox(b.i1, b.i2, b.j1, b.j2, b.k1, b.k2, [vel](int i, int j, int k) { vel[i][j][k] = 0.0; });
  }
}

void zeroField(double ***phi) {
  // Transported fields are one cell longer in each direction than wap and source, so an array of
  // the smaller shape must not be passed here or to floorField.
  const size_t n = static_cast<size_t>(xnumber + 3) * (ynumber + 3) * (znumber + 3);
  std::fill_n(&phi[0][0][0], n, 0.0);
}

void floorField(double ***phi, double floor) {
  const size_t n = static_cast<size_t>(xnumber + 3) * (ynumber + 3) * (znumber + 3);
  double *p = &phi[0][0][0];
  // The negated test also replaces NaN by the floor.
  for (size_t m = 0; m < n; ++m)
    if (!(p[m] > floor)) p[m] = floor;
}

void massImbalance(double &cont, double &defMax, int cell[3]) {
  cont = 0.0;
  defMax = 0.0;
  forInnerCells([&](int i, int j, int k) {
    const double s = source[i][j][k];
    cont += s;
    // The strict comparison keeps the first of equal maxima. If source is 0 everywhere, cell is
    // left untouched, so the caller has to preset it. Opposite signs cancel in cont but not in
    // defMax: +2 and -2 give 0 and 2.
    if (std::fabs(s) > defMax) {
      defMax = std::fabs(s);
      cell[0] = i, cell[1] = j, cell[2] = k;
    }
  });
}
