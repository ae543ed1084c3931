/*
 * Builds a straight channel in the global store and fills its arrays with known values for flow
 * tests. SetUp sets the options, then channel() makes the arrays, and only after that may the
 * fillers, centre() and volume() run, as they read the current grid sizes and geometry.
 */
#include "tests/support/flow_channel.h"

#include <algorithm>
#include <cstdio>

#include "store/model.h"

void FlowChannel::SetUp() {
  InTempDir::SetUp();
  plainOptions();
  IONo = 0;
  OutBlockNo = 0;
  FlagRoof = 1;
  FlagTFS = 0;
  FlagInitPoros = 0;
  RelaxRhieChow = 0.5;
  relaxVelocity = 0.8;
  Equation = 1;
  StressDiff = 0.0;
  ArtDiff = 0.0;
  TurbulenceModel = 0;
  ArtEddyVisc = 0.0;
  Schmidt = 1.0;
  relaxDensityTurb = 0.0;
  SourDens = 0.0;
  Xkappa = 0.4;
  XksWall = 0.01;
}

void FlowChannel::TearDown() {
  // The options are globals that outlive the fixture, so later tests would inherit these values.
  for (int &s : sou) s = 0;
  MBNo = 0;
  IONo = 0;
  OutBlockNo = 0;
  FlagTSC = 0;
  FlagBedPoros = 0;
  FlagInitPoros = 0;
  TurbulenceModel = 0;
  FreeArrays();
  InTempDir::TearDown();
}

void FlowChannel::channel(int x, int y, int z, const ChannelShape &shape) {
  resetStore(x, y, z);
  ASSERT_TRUE(buildChannel(shape));
  std::remove("boogie");
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j) twoD[i][j] = 1;
}

void FlowChannel::startFields() {
  fillField(xvel, 0.0);
  fillField(yvel, 0.0);
  fillField(zvel, 0.0);
  fillField(kinen, 0.01);
  fillField(epsilon, 0.001);
  fillCells(gama, 0.5);
  std::fill(&Xks[0][0], &Xks[0][0] + (xnumber + 2) * (ynumber + 2), 0.05);
}

void FlowChannel::fillField(double ***a, double value) {
  // One fill covers the array because its elements lie in one block: a 7 by 5 by 5 grid has 10 * 8
  // * 8 = 640 of them.
  const long n = long(xnumber + 3) * (ynumber + 3) * (znumber + 3);
  std::fill(&a[0][0][0], &a[0][0][0] + n, value);
}

void FlowChannel::fillCells(double ***a, double value) {
  const long n = long(xnumber + 2) * (ynumber + 2) * (znumber + 2);
  std::fill(&a[0][0][0], &a[0][0][0] + n, value);
}

void FlowChannel::centre(int i, int j, int k, double c[3]) {
  const int x = xnumber, y = ynumber, z = znumber;
  // Ghost indices borrow the nearest inner cell's geometry: with x = 7, i = 1 gives ii = 2 and i =
  // 8 gives ii = 7.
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

void FlowChannel::setVelocity(const std::function<void(const double c[3], double vel[3])> &g) {
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) {
        // g must set all three components, since v starts uninitialised.
        double c[3], v[3];
        centre(i, j, k, c);
        g(c, v);
        xvel[i][j][k] = v[0];
        yvel[i][j][k] = v[1];
        zvel[i][j][k] = v[2];
      }
}

double FlowChannel::volume(int i, int j, int k) {
  // m_dist_z is a half height: 10 m2 with 0.1 m gives 2 m3.
  return 2.0 * m_armap[i][j] * m_dist_z[i][j][k];
}
