// Test support of the free-surface updates: the open channel of FlowChannel
// (100 m x 10 m x 1 m by default) carrying a uniform flow u along x through
// every cell and ghost cell, with face fluxes and walls as the solver leaves
// them, and the options of a steady surface run.
#pragma once

#include <cmath>
#include <vector>

#include "flow3d/startup.h"
#include "flow3d/waterflow.h"
#include "tests/support/flow_channel.h"

class SurfaceCase : public FlowChannel {
 protected:
  void SetUp() override {
    FlowChannel::SetUp();
    Flag2Dim = 0;
    FlagPrint = 0;
    FlagInitialized = 1;
    FlagGridChange = 0;
    FlagPresGrad = 0;
    RelaxSurface = 1.0;
    iSurf = jSurf = 0;
    TimeInNo = 0;
    stime = 0.0;
    Iter = 1;
    XksWall = 0.01;
    relax[1] = relax[2] = relax[3] = 0.8;
    relax[4] = 0.2;
    relax[5] = relax[6] = 0.5;
    twoDratio = 0.0;
    TFStopvelocity = 0.0;
    TFSmovewall = 0;
    TFSfroudeforward = 1;
    TFSdiffratio = 0.02;
    TFSdampwall = 2.0;
    TFSdampobs = 2.0;
    TFSuslope = 0.0;
  }
  void TearDown() override {
    TimeInNo = 0;
    Flag2Dim = 0;
    FlowChannel::TearDown();
  }

  // Channel of x*y*z lines with velocity u (m/s) along x, k = 0.01, epsilon
  // 0.001, pressure 0, the walls of the start-up and fluxes from waterflow.
  void flowing(int x, int y, int z, double u, const ChannelShape &shape = {}) {
    channel(x, y, z, shape);
    fillField(xvel, [u](int, int, int) { return u; });
    fillField(kinen, [](int, int, int) { return 0.01; });
    fillField(epsilon, [](int, int, int) { return 0.001; });
    for (int i = 0; i <= x + 1; ++i) {
      ManArray[i] = 30.0;
      for (int j = 0; j <= y + 1; ++j) kblok[i][j] = 1;
    }
    ManningInit = 30.0;
    startup();
    waterflow();
    std::remove("boogie");
  }

  // Sum of flow1 over the face on grid line i (kg/s).
  static double faceFlux(int i) {
    double q = 0.0;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) q += flow1[i][j][k];
    return q;
  }

  // The node levels zval[i][j][k] of every node, k = 0..znumber.
  static std::vector<double> levels() {
    std::vector<double> z;
    for (int i = 1; i <= xnumber; ++i)
      for (int j = 1; j <= ynumber; ++j)
        for (int k = 0; k <= znumber; ++k) z.push_back(zval[i][j][k]);
    return z;
  }

  // Side j = 1: ghost velocity v = 0.1 m/s into the channel, and side-face
  // fluxes of `factor` times what it carries. Returns their sum (kg/s).
  static double sideInflow(double factor) {
    double side = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int k = 2; k <= znumber; ++k) {
        yvel[i][1][k] = 0.1;
        flow2[i][1][k] = factor * 1000.0 * 0.1 * m_ar_y[i][1][k];
        side += flow2[i][1][k];
      }
    return side;
  }
  // What the side ghost velocities carry through the side faces j = 1 (kg/s).
  static double sideGhostFlux() {
    double q = 0.0;
    for (int i = 2; i <= xnumber; ++i)
      for (int k = 2; k <= znumber; ++k) q += 1000.0 * yvel[i][1][k] * m_ar_y[i][1][k];
    return q;
  }

  static void series(std::initializer_list<TimeInRecord> records) {
    TimeInNo = 0;
    for (const TimeInRecord &r : records) TimeIn[TimeInNo++] = r;
  }

  static std::string log() { return readFile("boogie"); }
};
