// Test support of the depth-averaged driver: a straight channel of 100 m x
// 10 m (20 x 10 columns, 5 levels), 5 m3/s at a downstream level of 1 m, set
// up from its control and grid files as the program's set-up does.
#pragma once

#include <cstdio>
#include <string>

#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "store/kread.h"
#include "store/model.h"
#include "tests/support/fixture.h"

class DepthAveragedCase : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    resetStore(4, 4, 4);
  }
  void TearDown() override {
    FreeArrays();
    FlagTSC = 0;
    InTempDir::TearDown();
  }
  // The control file with `extra` appended; the bed falls by `slope` from
  // `bed` at the inlet.
  void setUp(const std::string &extra, double slope = 0.0005, double bed = 0.05) {
    writeFile("control",
              "T depth-averaged channel\n"
              "F 44 1\n"
              "G 1 21 11 6 1\n"
              "G 3 0 20 40 60 80 100\n"
              "W 1 40.0 5.0 1.0\n"
              "W 2 3 1 11 21\n"
              "K 2 0 1\n"
              "S 1 0.0002 0.02\n" +
                  extra);
    std::string grid;
    char line[80];
    for (int i = 1; i <= 21; ++i)
      for (int j = 1; j <= 11; ++j) {
        const double x = 5.0 * (i - 1);
        std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, x, 1.0 * (j - 1),
                      bed - slope * x);
        grid += line;
      }
    writeFile("koordina", grid);
    kread();
    initial();
    MultiBlockInit();
    smetric();
    startup();
    gFlagFlow = 1;
  }
  static size_t countOf(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
};
