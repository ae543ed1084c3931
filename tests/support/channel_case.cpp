/*
 * Writes the input files of the small channel and runs the set-up steps on the files in the
 * current folder, so the files must be there before setUpCase is called.
 */
#include "tests/support/channel_case.h"

#include <cstdio>

#include "flow3d/initial.h"
#include "flow3d/multiblock.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "store/kread.h"
#include "tests/support/fixture.h"

void writeChannelCase(const std::string &extra) {
  writeFile("control",
            "T test channel\n"
            "G 1 21 11 6 1\n"
            "G 3 0 20 40 60 80 100\n"
            "W 1 40.0 5.0 1.0\n"
            "W 2 3 1 11 21\n"
            "K 2 0 1\n"
            "S 1 0.0002 0.02\n" +
                extra);
  // The node counts must agree with the "G 1 21 11" data set above.
  writeFile("koordina", channelNodes(21, 11));
}

std::string channelNodes(int lines, int width) {
  std::string grid;
  char line[80];
  for (int i = 1; i <= lines; ++i)
    for (int j = 1; j <= width; ++j) {
      const double x = 5.0 * (i - 1);
      std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, x, 1.0 * (j - 1),
                    0.05 - 0.0005 * x);
      grid += line;
    }
  return grid;
}

void setUpCase() {
  kread();
  initial();
  MultiBlockInit();
  smetric();
  startup();
}
