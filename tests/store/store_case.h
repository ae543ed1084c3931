// A small allocated store for the file tests: a rectangular plan grid with
// 10 m by 5 m cells, a sloping bed and even layers, and the options that
// decide which arrays exist set explicitly.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "store/model.h"
#include "tests/support/fixture.h"

// The value a number has after it was printed with format and read back.
inline double printedAs(const char *format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return std::strtod(text, nullptr);
}

class StoreCase : public SmallStore {
 protected:
  // Allocates an x by y by z grid with l sizes; the log qzalloc starts is removed
  // so that each test sees only the lines of the routine under test.
  void build(int x, int y, int z, int l = 1) {
    plainStore(x, y, z, l);
    FlagTFS = 0;
    FlagInterpolVal = 0;
    ASSERT_EQ(qzalloc(), 0);
    std::remove("boogie");
    gFlagWriteR = 1;
    gFlagRead = 1;
    FlagInitialized = 0;
    mc_message[0] = '\0';
    mc_program[0] = '\0';
    // Nodes of every line 0..n+1, so the ghost lines lie where a copy would put them.
    for (int i = 0; i <= x + 1; ++i)
      for (int j = 0; j <= y + 1; ++j) {
        xval[i][j] = 10.0 * (i - 1);
        yval[i][j] = 5.0 * (j - 1);
        const double bed = 0.1 * i + 0.01 * j;
        const double depth = 2.0;
        zval[i][j][0] = bed;
        for (int k = 1; k <= z; ++k) zval[i][j][k] = bed + depth * (k - 1) / (z - 1);
      }
  }

  // The lines of a text file.
  static std::vector<std::string> lines(const std::string &name) {
    std::vector<std::string> out;
    std::string text = readFile(name), line;
    for (char c : text) {
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line.push_back(c);
      }
    }
    if (!line.empty()) out.push_back(line);
    return out;
  }
};
