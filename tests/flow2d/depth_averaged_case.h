// Test support of the depth-averaged driver: a straight channel of 100 m x
// 10 m (20 x 10 columns, 5 levels), 5 m3/s at a downstream level of 1 m, set
// up from its control and grid files as the program's set-up does.
#pragma once

#include <string>

#include "store/model.h"
#include "tests/support/channel_case.h"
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
  // The channel case with F 44 1 and `extra` appended to its control file.
  void setUp(const std::string &extra) {
    writeChannelCase("F 44 1\n" + extra);
    setUpCase();
    gFlagFlow = 1;
  }
  static size_t countOf(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
};
