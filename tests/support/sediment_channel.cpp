/*
 * Writes the two input files of a small sediment case, replacing earlier ones; the grid lines are
 * generated in a loop.
 */
#include "tests/support/sediment_channel.h"

#include <cstdio>

namespace {

void writeText(const char *name, const std::string &text) {
  if (FILE *f = std::fopen(name, "w")) {
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
}

}  // namespace

void writeSedimentChannel(const std::string &extra) {
  writeText("control",
            "T sediment channel\n"
            "G 1 7 5 5 1\n"
            "G 3 0 25 50 75 100\n"
            "W 1 40.0 1.0 1.0\n"
            "W 2 2 1 7\n"
            "K 2 0 1\n"
            "S 1 0.0002 0.01\n"
            "I 1 0.5\n"
            "F 4 0.5 20 0.0001\n" +
                extra);
  std::string grid;
  char line[80];
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 5; ++j) {
      // The last line reads "7 5 30.000000 4.000000 0.047000": the bed has fallen 6 * 0.0005 from
      // 0.05, which six decimals hold exactly.
      std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, 5.0 * (i - 1), 1.0 * (j - 1),
                    0.05 - 0.0005 * (i - 1));
      grid += line;
    }
  writeText("koordina", grid);
}
