// Test support of the solver start-up: a flat channel 5 m long, 4 m wide and
// 1 m deep (6 x 5 x 5 grid lines, 1 m x 1 m x 0.25 m cells; other sizes keep
// the 1 m plan cells) with the option
// defaults of a fresh control file, a uniform 1 m/s inflow and Manning 50.
#pragma once

#include <string>

#include "store/model.h"
#include "tests/support/channel.h"
#include "tests/support/fixture.h"

class StartupTest : public InTempDir {
 protected:
  static constexpr int X = 6, Y = 5, Z = 5;

  void SetUp() override {
    InTempDir::SetUp();
    resetStore(X, Y, Z);
    defaults();
  }
  void TearDown() override {
    MBNo = 0;
    IONo = 0;
    InTempDir::TearDown();
  }

  // Options as a control file without the data sets under test leaves them.
  static void defaults() {
    FlagInitialized = 0;
    FlagPrint = 0;
    FlagRoof = 1;
    FlagTFS = 0;
    Flag2Dim = 0;
    FlagInZero = 1;
    IONo = OutBlockNo = MWallNo = MBNo = MInitNo = 0;
    twoDratio = 0.0;
    relax[1] = relax[2] = relax[3] = 0.8;
    relax[4] = 0.2;
    relax[5] = relax[6] = 0.5;
    XksWall = -2.0;
    XksWallManning = 0.0;
    EddyMult = 1.0;
    InitPres = 0.0;
  }

  // Builds the channel and the initial values the initial conditions give.
  void channel() {
    ASSERT_TRUE(buildChannel({xnumber - 1.0, ynumber - 1.0, 1.0, 0.0, 0.0}));
    for (int i = 0; i <= xnumber + 1; ++i) {
      ManArray[i] = 50.0;
      avvelocity[i] = 1.0;
      radius[i] = 4.0 / 6.0;  // m: 4 m2 over the wetted perimeter 6 m
      for (int j = 0; j <= ynumber + 1; ++j) kblok[i][j] = 1;
    }
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 2; j <= ynumber; ++j)
        for (int k = 2; k <= znumber; ++k) xvel[i][j][k] = 1.0;
    clearLog();
  }

  static void clearLog() { writeFile(kLogName, ""); }
  static std::string log() { return readFile(kLogName); }
};
