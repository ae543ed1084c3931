/*
 * Fixture that puts the solver's global options into a known state, builds a channel grid and
 * fills its fields. The helpers work directly on the global arrays and grid sizes, so build has to
 * succeed before they are used. setVelocity takes its positions from centre, which reads the
 * current grid nodes.
 */
#include "tests/flow3d/flow_case.h"

#include <algorithm>
#include <filesystem>

#include "store/model.h"

void FlowCase::SetUp() {
  InTempDir::SetUp();
  MBNo = 0;
  TimeStep = 1e-20;
  FlagTemp = 0;
  NoComponents = 0;
  FlagTSC = 0;
  SedimentScheme = 0;
  for (int &s : sou) s = 0;
  FlagBedPoros = 0;
  FlagInitPoros = 0;
  FlagRoof = 1;
  TurbulenceModel = 0;
  Xkappa = 0.4;
  XksWall = 0.01;
  Equation = 1;
}

void FlowCase::TearDown() {
  MBNo = 0;
  FlagTSC = 0;
  FlagBedPoros = 0;
  FlagInitPoros = 0;
  TurbulenceModel = 0;
  FreeArrays();
  InTempDir::TearDown();
}

// The fills need the grid sizes and arrays in place, so they come last; on false none of them has
// run.
bool FlowCase::build(int x, int y, int z, const ChannelShape &shape) {
  resetStore(x, y, z, 1);
  if (!buildChannel(shape)) return false;
  fillField(xvel, 0.0);
  fillField(yvel, 0.0);
  fillField(zvel, 0.0);
  fillField(kinen, 0.01);
  fillField(epsilon, 0.001);
  fillCells(gama, 0.5);
  std::fill(&Xks[0][0], &Xks[0][0] + (x + 2) * (y + 2), 0.05);
  return true;
}

// Writes through one pointer, so the field must be a single contiguous block: a 5 x 4 x 4 grid
// gives 8 * 7 * 7 = 392 values.
void FlowCase::fillField(double ***field, double value) {
  const long n = long(xnumber + 3) * (ynumber + 3) * (znumber + 3);
  std::fill(&field[0][0][0], &field[0][0][0] + n, value);
}

void FlowCase::fillCells(double ***field, double value) {
  const long n = long(xnumber + 2) * (ynumber + 2) * (znumber + 2);
  std::fill(&field[0][0][0], &field[0][0][0] + n, value);
}

void FlowCase::centre(int i, int j, int k, double c[3]) {
  const int x = xnumber, y = ynumber, z = znumber;
  // Clamping gives ghost cells, corners included, the nodes of the nearest inner cell: with x = 5,
  // i = 6 reads column 5.
  const int ii = std::clamp(i, 2, x), jj = std::clamp(j, 2, y), kk = std::clamp(k, 2, z);
  if (i <= 1)
    c[0] = xval[1][jj] - m_dist_x[1][jj][kk];
  else if (i > x)
    c[0] = xval[x][jj] + m_dist_x[x + 1][jj][kk];
  else
    c[0] = 0.5 * (xval[i - 1][jj] + xval[i][jj]);
  if (j <= 1)
    c[1] = yval[ii][1] - m_dist_y[ii][1][kk];
  else if (j > y)
    c[1] = yval[ii][y] + m_dist_y[ii][y + 1][kk];
  else
    c[1] = 0.5 * (yval[ii][j - 1] + yval[ii][j]);
  auto face = [&](int n) {
    return 0.25 * (zval[ii][jj][n] + zval[ii - 1][jj][n] + zval[ii][jj - 1][n] +
                   zval[ii - 1][jj - 1][n]);
  };
  if (k <= 1)
    c[2] = face(1) - m_dist_z[ii][jj][1];
  else if (k > z)
    c[2] = face(z) + m_dist_z[ii][jj][z + 1];
  else
    c[2] = 0.5 * (face(k - 1) + face(k));
}

// Covers indices 1 to N + 1 only; index 0 and N + 2 keep their earlier values.
void FlowCase::setVelocity(const std::function<void(const double c[3], double vel[3])> &g) {
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) {
        double c[3], v[3];
        centre(i, j, k, c);
        g(c, v);
        xvel[i][j][k] = v[0];
        yvel[i][j][k] = v[1];
        zvel[i][j][k] = v[2];
      }
}

void FlowCase::blockLog() {
  // An existing log file must go first, since create_directory cannot replace it.
  std::filesystem::remove("boogie");
  std::filesystem::create_directory("boogie");
}

double FlowCase::volume(int i, int j, int k) { return 2.0 * m_armap[i][j] * m_dist_z[i][j][k]; }
